// LUMERA DV VARD: one combination change on the configuration form (the dessins lookup and the
// picture, Prix with its price lines, weight and QC code), alternating the hand (target: under
// 10 ms).

#include "LumeraBenchSetup.h"

#include <LumeraDvVardProfile.h>
#include <Src_Main.h>

#include <QApplication>

namespace {

void BM_VardCombinationChange(benchmark::State& state) {
    static lumerabench::Setup s("LUMERA DV VARD Catalog", "DatasLUMERADVVARDcata", "LUMERADVVARDcata",
                                lumeradvvard::lumeraDvVardProfile());
    lumerabench::combinationChange<lumeradvvard::TFrm_Main>(state, s, "LMDVt09");
}
BENCHMARK(BM_VardCombinationChange)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
