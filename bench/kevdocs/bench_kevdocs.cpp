// Speed of the KEV EC quotation: page 1 with the fan and noise-rating charts, the plan pages
// of the unit and of its fan, and the Ecodesign sheet, written as a PDF (wanted: under 0.5 s).

#include "KevRun.h"

#include <FanUnitProgram.h>
#include <KvUi.h>
#include <Src_Print_ECM.h>

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace kv;
using namespace kv::fanunit;

namespace {

void BM_EcQuotationWithPlansAndLot6(benchmark::State& state)
{
    kevtest::KevRun k;
    kevtest::selectSampleUnit(*k.dm, false);
    QTemporaryDir out;
    const QString pdf = out.filePath("Bench.pdf");
    for (auto _ : state) {
        PdfKit& box = AllBox1(*k.dm);
        box.setChannel(PdfKit::Channel::Pdf);
        box.setFileName(pdf);
        box.setWantShow(false);
        TFrm_Print_ECM f(*k.dm);
        f.Tag = 0;
        f.onMessage = [](const QString&) {};
        const bool ok = f.PrintSelectionECMPDF(true);
        if (!ok)
            state.SkipWithError(f.lastError().toStdString().c_str());
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_EcQuotationWithPlansAndLot6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::registerFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
