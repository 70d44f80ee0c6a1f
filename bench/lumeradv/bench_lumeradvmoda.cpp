// LUMERA DV MODA: one combination change on the configuration form (the dessins lookup and the
// picture, Prix with its price lines, weight and QC code), alternating the hand (target: under
// 10 ms), and one quotation written as PDF with its description, price and plan pages (target:
// under 0,5 s).

#include "LumeraBenchSetup.h"

#include <CatalogueUnitImpressions.h>
#include <CatalogueUnitQuotation.h>
#include <LumeraDvModaProfile.h>
#include <Src_Main.h>
#include "../catalogue/DeriveBench.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

lumerabench::Setup& moda() {
    static lumerabench::Setup s("LUMERA DV MODA Catalog", "DatasLUMERADVMODAcata", "LUMERADVMODAcata",
                                lumeradvmoda::lumeraDvModaProfile());
    return s;
}

void BM_ModaCombinationChange(benchmark::State& state) {
    lumerabench::combinationChange<lumeradvmoda::TFrm_Main>(state, moda(), "LMDVf13");
}
BENCHMARK(BM_ModaCombinationChange)->Unit(benchmark::kMicrosecond);

void BM_ModaQuotationPdf(benchmark::State& state) {
    kv::TDM1& dm = *moda().run.DM1;
    dm.S.ModeleHR = QStringLiteral("LMDVf13");
    lumeradvmoda::TFrm_Main f(dm);
    f.show();
    f.wwRadioGroup8->setItemIndex(1);
    dm.S.MyConditions.PB = QStringLiteral("8000,00");
    QTemporaryDir dir;
    for (auto _ : state) {
        kv::CatalogueUnitImpressions d(dm, kv::catalogueUnitDocInputs(f), lumeradvmoda::documentKeys());
        d.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        d.AllBox1.setFileName(dir.filePath(QStringLiteral("quotation.pdf")));
        d.AllBox1.setWantShow(false);
        benchmark::DoNotOptimize(d.PrintOffreVTHSPDF(QStringLiteral("Offre de prix"), 0, false, false, false));
    }
}
BENCHMARK(BM_ModaQuotationPdf)->Unit(benchmark::kMillisecond);

// The form's one way to its state at the largest size: a hand change with the coil section
// ticked (target: at most 200 ms per change).
void BM_HandChangeDerivesAllAtLargestSize(benchmark::State& state) {
    derivebench::handChange<lumeradvmoda::TFrm_Main>(state, *moda().run.DM1, "LMDVf20", [](lumeradvmoda::TFrm_Main& f) {
        f.wwRadioGroup9->setItemIndex(2); // cooling: the coil page to the front
        f.PanelLPBA->BitBtnWithColor4->click();
    });
}
BENCHMARK(BM_HandChangeDerivesAllAtLargestSize)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
