// PARIO DV's documents. Goals: a quotation with technical, price and plan pages (counting pass
// included) under 0.5 s; with every section (external coil, PEB, Ecodesign with its
// working-point page and graph, sound detail) under 0.7 s; the Ecodesign figures of one
// configuration under 20 ms.

#include <DocWorld.h>
#include <KvFonts.h>
#include <ParioEcodesign.h>

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_Quotation(benchmark::State& state)
{
    pariodoc::DocWorld w;
    w.configure(QStringLiteral("450 GT R"));
    const bool all = state.range(0) != 0;
    if (all) w.addCoil();
    for (auto _ : state) {
        bool ok = false;
        w.print(0, all, all, all, all, QStringLiteral("bench.pdf"), &ok);
        if (!ok) state.SkipWithError("the quotation failed");
    }
}
BENCHMARK(BM_Quotation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EcodesignFigures(benchmark::State& state)
{
    pariodoc::DocWorld w;
    w.configure(QStringLiteral("450 GT R"));
    for (auto _ : state) {
        const auto f = kv::eco::CalculEcodesignAuPtFct(pario::EcodesignConfigOf(*w.dm, w.st(), w.choices()));
        benchmark::DoNotOptimize(f.sfpInt.ok);
    }
}
BENCHMARK(BM_EcodesignFigures)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::registerSuiteFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
