// Speed of a fan detail form's activation work (the chart with the motor-temperature
// limits, the sound power with the natural spline, the room spectra and the grid texts)
// and of the noise-rating chart with twelve curves and a spectrum.

#include <FanChart.h>
#include <FanRoomSound.h>
#include <FanSound.h>
#include <KvNumber.h>
#include <NrChart.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace kv;

namespace {

struct Candidate {
    PlotArray fan{}, system{};
    ADRow ad;
    Candidate()
    {
        for (int k = 0; k < NbrePoints; ++k) {
            const double q = 200 + 1800.0 * k / (NbrePoints - 1);
            fan[k] = {q, 600.0 * (1 - std::pow((q - 200) / 1800, 2))};
            const double qs = 2000.0 * k / (NbrePoints - 1);
            system[k] = {qs, 300.0 * std::pow(qs / 1200, 2)};
        }
        ad.RPM = 1400;
        const double q[] = {0, 900, 1800, 2700, 3600};
        const double eta[] = {25, 46, 56, 50, 34};
        for (int i = 0; i < 5; ++i) {
            ad.M3[i] = q[i];
            ad.NSTAT[i] = eta[i];
        }
    }
};

void BM_DetailActivation(benchmark::State& state)
{
    const Candidate c;
    QImage image(548, 677, QImage::Format_RGB32);
    for (auto _ : state) {
        MotorTemperatureLimits lim;
        lim.pamax = QStringLiteral("500");
        lim.tmax = QStringLiteral("40");
        lim.pamin = QStringLiteral("150");
        lim.tmin = QStringLiteral("-20");
        lim.m3hC = 1250;
        lim.warning = QStringLiteral("Outside");
        FanChartData d;
        d.fan = &c.fan;
        d.nFan = NbrePoints;
        d.system = &c.system;
        d.nSystem = NbrePoints;
        d.m3hA = QStringLiteral("1200");
        d.paTot = QStringLiteral("300");
        d.padispo = QStringLiteral("50");
        d.test = QStringLiteral("3001");
        d.limits = &lim;
        QPainter p(&image);
        FanChartInfo info = DrawFanChart(p, image.size(), d, FanChartStyle::acSelection());
        p.end();
        FanSoundPoint pt = CandidateSoundPoint(d.padispo, d.m3hA, d.paTot, QStringLiteral("1400"), d.m3hA,
                                               QStringLiteral("350"), QStringLiteral("1420"), QStringLiteral("9"));
        pt.X = AcSpeedTerm(QStringLiteral("4"), pt.N, 50);
        const FanSoundPower w = CalculSonVentilo(pt, c.ad, &natural::Spline);
        const SoundGridTexts g = SoundGrids(w, RoomSpectra(w, 20.4));
        benchmark::DoNotOptimize(info);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_DetailActivation)->Unit(benchmark::kMicrosecond);

void BM_NrChart(benchmark::State& state)
{
    static const double a[] = {35.5, 22.0, 12.0, 4.8, 0.0, -3.5, -6.1, -8.0};
    static const double b[] = {0.790, 0.870, 0.930, 0.974, 1.000, 1.015, 1.025, 1.030};
    std::vector<CourbesNRRow> rows;
    for (int nr = 0; nr <= 110; nr += 10) {
        CourbesNRRow r;
        r.NR = QString::number(nr);
        for (int k = 0; k < 8; ++k)
            r.N[k] = floatToStrFixed(a[k] + b[k] * nr, 5, 1);
        rows.push_back(r);
    }
    const std::array<double, 8> spectrum = {58, 52, 47, 41, 38, 34, 29, 22};
    QImage image(1016, 699, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        NrChartInfo info = DrawNrChart(p, image.size(), rows, spectrum, &natural::Spline);
        p.end();
        benchmark::DoNotOptimize(info);
    }
}
BENCHMARK(BM_NrChart)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
