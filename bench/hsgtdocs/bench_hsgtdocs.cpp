// One VENTRA HS GT quotation with every page: description and technical pages, prices with
// both option lists and the IRS block, the plan and the PEB certificate. Goal: under 0.5 s.

#include <DocFixture.h>
#include <HsgtFormState.h>
#include <KvFonts.h>
#include <Src_Impressions.h>

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_QuotationAllPages(benchmark::State& state) {
    docstest::DocWorld w;
    w.configure(QStringLiteral("1300 GT R"), true);
    const QString pdf = w.out + "/Bench.pdf";
    for (auto _ : state) {
        hsgt::TFrm_Impressions f(*w.dm, w.S());
        f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        f.AllBox1.setFileName(pdf);
        f.AllBox1.setWantShow(false);
        const bool ok = f.PrintOffreHRzPDF(QStringLiteral("Quotation"), 0, true, false, false);
        if (!ok) state.SkipWithError("the quotation failed");
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_QuotationAllPages)->Unit(benchmark::kMillisecond);

void BM_ArticleLists(benchmark::State& state) {
    docstest::DocWorld w;
    w.configure();
    for (auto _ : state) {
        hsgt::TFrm_Impressions f(*w.dm, w.S());
        benchmark::DoNotOptimize(f.ExportOffreCSV(w.out + "/Bench"));
    }
}
BENCHMARK(BM_ArticleLists)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::registerSuiteFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
