// TESSEL UNIT DV's documents. Goals: a quotation with every page (technical, price and plan
// pages, PEB, Ecodesign with its working-point page and graph, sound detail; counting pass
// included) and its Ecodesign pass under 0.5 s; the Ecodesign figures alone under 20 ms.

#include <KvFonts.h>
#include <TesselDocWorld.h>
#include <TesselEcodesign.h>

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_TesselQuotationEveryPage(benchmark::State& state)
{
    tesseldoc::World w;
    w.configure(3);
    for (auto _ : state) {
        bool ok = false;
        w.print(0, true, true, true, true, QStringLiteral("bench.pdf"), &ok);
        if (!ok) state.SkipWithError("the quotation failed");
    }
}
BENCHMARK(BM_TesselQuotationEveryPage)->Unit(benchmark::kMillisecond);

void BM_TesselEcodesignFigures(benchmark::State& state)
{
    tesseldoc::World w;
    w.configure(3);
    for (auto _ : state) {
        const auto f = kv::eco::CalculEcodesignAuPtFct(tessel::EcodesignConfigOf(*w.dm, w.st(), w.choices()));
        benchmark::DoNotOptimize(f.sfpInt.ok);
    }
}
BENCHMARK(BM_TesselEcodesignFigures)->Unit(benchmark::kMillisecond);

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
