// Speed of the TESSEL UNIT DV fan evaluation with its chart and of a version change of the
// configuration form, on the sample catalogue.

#include <Src_Main.h>
#include <TesselProfile.h>

#include <FanChart.h>
#include <KvTestTree.h>
#include <Src_DM1.h>
#include <fanform/FanCatalogueRead.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace kv;

namespace {

class Duty : public DutyInputs {
public:
    QString dutyText(int index) const override
    {
        // The index counts from 1: dutyText(1) gives "1000" and dutyText(6) gives "50"; only 1 to
        // 6 are valid. The texts are the same six that World passes to CalculGS.
        static const char* t[] = {"1000", "-10", "90", "1000", "22", "50"};
        return QString::fromLatin1(t[index - 1]);
    }
};

// Stands in for the exchanger calculation with fixed arithmetic. It reads 9 values and writes 37,
// so the caller's arrays must be at least that long. Each output starts as its own index, then
// out[1] to out[9] take in[0] to in[8]; out[10], for example, stays 10.
void fakeExchanger(double* in, double* out)
{
    for (int k = 0; k < 37; ++k)
        out[k] = k;
    out[0] = 0;
    for (int k = 0; k < 9; ++k)
        out[k + 1] = in[k];
    out[22] = 90;
    out[35] = 85;
}

struct World {
    kvtest::RunTree tree{true, QStringLiteral("TESSEL UNIT DV Serie"), QStringLiteral("DatasTESSELUNITDV")};
    std::unique_ptr<TDM1> dm;
    Duty duty;
    World()
    {
        tree.buildSampleDatabases();
        dm = std::make_unique<TDM1>(tesselUnitDvProfile(), StartEnvironment{tree.programDir, tree.appData});
        dm->DataModuleCreate();
        // Must be in place before CalculGS below, so that the calculation runs on the stub.
        dm->GS_CALCULATION = fakeExchanger;
        dm->S.Duty = &duty;
        dm->S.ModeleHR = QStringLiteral("1000");
        dm->CalculGS("1000", "-10", "90", "1000", "22", "50");
    }
};

World& world()
{
    static World w;
    return w;
}

void BM_TesselFanWithChart(benchmark::State& state)
{
    // Read once outside the loop: the database access is not part of the measured time.
    const FanCatalogue c = ReadUnitFanRows(*world().dm, QStringLiteral("VARD 1000 VDI")).catalogue;
    FanEvaluationOptions o;
    o.wattAAtLeastOne = true;
    o.lowPowerCorrection = true;
    o.modele = QStringLiteral("VARD 1000 VDI");
    QImage image(548, 677, QImage::Format_RGB32);
    for (auto _ : state) {
        FanEvaluationResult r =
            FanEvaluation::RemplirDatas(c, FanDuty{QStringLiteral("1000"), QStringLiteral("180"), QStringLiteral("40")}, o);
        // Lives for one iteration only; QPainter allows one active painter per image, so it has to
        // end before the next begins.
        QPainter p(&image);
        FanChartInfo info = DessinerCourbe(p, image.size(), r.donnees, 1.0f);
        benchmark::DoNotOptimize(info);
    }
}
BENCHMARK(BM_TesselFanWithChart)->Unit(benchmark::kMillisecond);

void BM_TesselVersionChange(benchmark::State& state)
{
    tessel::TFrm_Main f(*world().dm);
    f.FormActivate();
    int v = 0;
    for (auto _ : state) {
        // Runs 1, 2, 3, 4, 5, 0 and round again, so two iterations in a row never set the same
        // index.
        v = (v + 1) % 6;
        f.wwRadioGroupVARD->setItemIndex(v);
    }
}
BENCHMARK(BM_TesselVersionChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Replaces any value from the environment, and must come before QApplication, which reads it
    // during construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
