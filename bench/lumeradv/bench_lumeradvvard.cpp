// LUMERA DV VARD: one combination change on the configuration form (the dessins lookup and the
// picture, Prix with its price lines, weight and QC code), alternating the hand (target: under
// 10 ms).

#include "LumeraBenchSetup.h"

#include <LumeraDvVardProfile.h>
#include <Src_Main.h>
#include "../catalogue/DeriveBench.h"

#include <QApplication>

namespace {

lumerabench::Setup& vard() {
    static lumerabench::Setup s("LUMERA DV VARD Catalog", "DatasLUMERADVVARDcata", "LUMERADVVARDcata",
                                lumeradvvard::lumeraDvVardProfile());
    return s;
}

void BM_VardCombinationChange(benchmark::State& state) {
    lumerabench::combinationChange<lumeradvvard::TFrm_Main>(state, vard(), "LMDVt09");
}
BENCHMARK(BM_VardCombinationChange)->Unit(benchmark::kMicrosecond);

// The form's one way to its state at the largest size: a hand change with the external coil
// for cooling (target: at most 200 ms per change).
void BM_HandChangeDerivesAllAtLargestSize(benchmark::State& state) {
    derivebench::handChange<lumeradvvard::TFrm_Main>(state, *vard().run.DM1, "LMDVt13", [](lumeradvvard::TFrm_Main& f) {
        f.wwRadioGroup9->setItemIndex(2); // the coil page to the front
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
