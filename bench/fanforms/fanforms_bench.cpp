// Speed of the air-handling units' fan forms: one library-form evaluation (the evaluation,
// both calls of the fan selection library and the sound grids) and one catalogue-form
// evaluation with its chart and sound.

#include "FanChart.h"
#include "FanFixtures.h"
#include "FanLibrary.h"
#include "FanSelectionBinding.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace kv;

namespace {

const fixtures::Catalogue& catalogue()
{
    static const fixtures::Catalogue cat = fixtures::load(QStringLiteral(KV_FAN_FIXTURES));
    return cat;
}

const FanDuty kDuty{QStringLiteral("1000"), QStringLiteral("220"), QStringLiteral("200")};

void BM_LibraryFormEvaluation(benchmark::State& state)
{
    const FanCatalogue c = catalogue().catalogueOf(QStringLiteral("ZK100P"));
    FanSelectionBinding lib;
    const FanLibraryAir air{QStringLiteral("FSM-190-K1"), 1013, 18.5, 37.6, QStringLiteral(KV_FAN_SELECTION_DATA)};
    for (auto _ : state) {
        FanFormEvaluation e = EvaluateLibraryFan(lib, c, kDuty, air, 20.4);
        if (!e.feasible)
            state.SkipWithError("the library form found no point");
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_LibraryFormEvaluation)->Unit(benchmark::kMicrosecond);

void BM_CatalogueFormEvaluationWithChart(benchmark::State& state)
{
    const FanCatalogue c = catalogue().catalogueOf(QStringLiteral("ZK100P"));
    QImage img(548, 677, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        FanFormEvaluation e = EvaluateCatalogueFan(c, kDuty, 20.4);
        img.fill(QColor(240, 240, 240));
        QPainter p(&img);
        FanChartInfo info = DessinerCourbe(p, img.size(), e.eval.donnees, 1.0f);
        p.end();
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(info);
    }
}
BENCHMARK(BM_CatalogueFormEvaluationWithChart)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
