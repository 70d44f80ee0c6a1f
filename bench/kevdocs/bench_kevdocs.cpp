// Speed of the KEV EC quotation: page 1 with the fan and noise-rating charts, the plan pages
// of the unit and of its fan, and the Ecodesign sheet, written as a PDF (wanted: under 0.5 s).

#include "KevRun.h"

#include <DmRecords.h>
#include <FanUnitProgram.h>
#include <FanUnitState.h>
#include <KvUi.h>
#include <Src_Print_ECM.h>

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace kv;
using namespace kv::fanunit;

namespace {

// A KEV 400 EC unit with plans for its code id and its fan, as a detail form leaves it.
void selectUnit(TDM1& dm)
{
    FanUnitSelection& sel = SelectionOf(dm);
    TECM_fans f;
    f.codeid = "740001";
    f.EBid = "EE4001";
    f.id = "ZK1";
    f.test = "2001";
    f.kev = "KEV 400 EC";
    f.taille = "7";
    f.calib_prot = "5,2";
    f.m3h_A = "2000";
    f.pa_tot = "150";
    f.padispo = "20";
    f.poids = "48";
    for (int i = 0; i < NbrePoints; ++i) {
        const double q = 4300.0 * i / (NbrePoints - 1);
        f.splineM3HPAOut[size_t(i)] = {q, 400.0 * (1 - (q / 4300) * (q / 4300))};
        const double qs = 3000.0 * i / (NbrePoints - 1);
        f.courbesystOut[size_t(i)] = {qs, 150.0 * (qs / 2000) * (qs / 2000)};
    }
    sel.ECM_fans = {f};
    sel.IndexFan = 0;
    sel.CodeidFan = f.codeid;
    DetailTexts& d = sel.Detail;
    d.codeid = f.id;
    d.Tnumb = f.test;
    for (int i = 1; i <= 45; ++i)
        d.Label[QStringLiteral("Label%1").arg(i)] = QStringLiteral("%1,0").arg(i);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 9; ++c)
            d.StringGrid[size_t(r)][size_t(c)] = QStringLiteral("%1,5").arg(70 - 4 * c);
    TDM1State& st = dm.state();
    AccessoiresBase(st) = QVector<MyAccessories>(24);
    AccessoiresOption(st) = QVector<MyAccessories>(24);
    for (int i = 0; i < 6; ++i) {
        MyAccessories& a = AccessoiresBase(st)[i];
        a.id = QStringLiteral("37000%1").arg(i);
        a.quantite = "1";
        a.libelle = "Accessory";
        a.total = "120";
    }
    st.MyConditions.PB = "1320,00";
    st.MyConditions.quantite = "2";
    st.ShowPrixBrut = true;
    st.ShowPrixAvecDetail = true;
    st.CoeffRemise = 1;
}

void BM_EcQuotationWithPlansAndLot6(benchmark::State& state)
{
    kevtest::KevRun k;
    selectUnit(*k.dm);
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
