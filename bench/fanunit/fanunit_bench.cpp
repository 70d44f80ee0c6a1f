// The fan-unit list's evaluation over a range of 100 units (target: under 20 ms) and the
// four mini charts of a page (target: under 10 ms).

#include "FanUnitFixtures.h"

#include <MiniChart.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace fut;

namespace {

std::vector<UnitInput<FanEcmRow>> range(int n)
{
    std::vector<UnitInput<FanEcmRow>> u;
    for (int i = 0; i < n; ++i) {
        Curve k;
        k.qmax = 2400 + 40 * i;
        k.p0 = 500 + 5 * i;
        k.eta = 0.45 + 0.002 * i;
        const QString code = QStringLiteral("ZE%1").arg(i, 4, 10, QChar(u'0'));
        FanEcmRow f = ecFan(code, k);
        f.TENSION = i % 2 ? "230 V" : "400 V";
        u.push_back({unit("KEV 500 EC", QStringLiteral("7%1").arg(i, 5, 10, QChar(u'0')), code), f});
    }
    return u;
}

void BM_RemplirDatasOverAHundredUnits(benchmark::State& state)
{
    const auto units = range(100);
    const EcTables tables = ecTables();
    const FanUnitProfile p = profile();
    for (auto _ : state) {
        auto e = RemplirDatasEc(p, units, tables, Duty{"2000", "150"}, "A");
        benchmark::DoNotOptimize(e.fans.data());
    }
}
BENCHMARK(BM_RemplirDatasOverAHundredUnits)->Unit(benchmark::kMillisecond);

void BM_FourMiniCharts(benchmark::State& state)
{
    const auto units = range(4);
    const EcTables tables = ecTables();
    std::vector<TECM_fans> fans;
    for (const auto& u : units)
        fans.push_back(EvaluateEc(profile(), u, tables, Duty{"2000", "150"}));
    QImage img(250, 313, QImage::Format_RGB32);
    for (auto _ : state) {
        for (const TECM_fans& f : fans) {
            QPainter p(&img);
            MiniChartData d;
            d.fan = &f.splineM3HPAOut;
            d.system = &f.courbesystOut;
            d.m3h_A = f.m3h_A;
            d.pa_tot = f.pa_tot;
            d.padispo = f.padispo;
            d.test = f.test;
            d.graphmin = f.graphmin;
            d.graphmax = f.graphmax;
            benchmark::DoNotOptimize(DessinerCourbeMini(p, img.size(), d));
        }
    }
}
BENCHMARK(BM_FourMiniCharts)->Unit(benchmark::kMillisecond);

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
