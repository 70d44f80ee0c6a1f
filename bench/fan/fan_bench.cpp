// Speed of the EC-fan evaluation (curves, system curve, operating point, electrical
// data and sound power), of the sound arrays and of the chart.

#include "FanChart.h"
#include "FanEvaluation.h"
#include "FanFixtures.h"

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

void BM_RemplirDatas(benchmark::State& state)
{
    const FanCatalogue c = catalogue().catalogueOf(QStringLiteral("ZK100P"));
    const FanDuty duty{QStringLiteral("1000"), QStringLiteral("220"), QStringLiteral("200")};
    for (auto _ : state) {
        FanEvaluationResult r = FanEvaluation::RemplirDatas(c, duty);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RemplirDatas)->Unit(benchmark::kMicrosecond);

// The form's whole calculation after a pressure edit: evaluation at 0 Pa, then at the
// typed pressure, then the sound arrays of the path.
void BM_PressureEdit(benchmark::State& state)
{
    const FanCatalogue c = catalogue().catalogueOf(QStringLiteral("ZK160E"));
    SoundArrays sound;
    for (auto _ : state) {
        FanEvaluationResult zero = FanEvaluation::RemplirDatas(c, FanDuty{QStringLiteral("1500"), QStringLiteral("200"), QStringLiteral("0")});
        FanEvaluationResult r = FanEvaluation::RemplirDatas(c, FanDuty{QStringLiteral("1500"), QStringLiteral("200"), QStringLiteral("250")});
        ApplyFanSound(sound, r.sound, QStringLiteral("EXTRACTION"), 20.4);
        benchmark::DoNotOptimize(zero);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(sound);
    }
}
BENCHMARK(BM_PressureEdit)->Unit(benchmark::kMicrosecond);

void BM_DessinerCourbe(benchmark::State& state)
{
    const FanEvaluationResult r = FanEvaluation::RemplirDatas(
        catalogue().catalogueOf(QStringLiteral("ZK100P")),
        FanDuty{QStringLiteral("1000"), QStringLiteral("220"), QStringLiteral("200")});
    QImage image(548, 677, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        FanChartInfo info = DessinerCourbe(p, image.size(), r.donnees, 1.0f);
        p.end();
        benchmark::DoNotOptimize(info);
    }
}
BENCHMARK(BM_DessinerCourbe)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
