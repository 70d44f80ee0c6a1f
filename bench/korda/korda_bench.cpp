// The KORDA lists: one fill of the list (the evaluation of the ZEK3 units at 3000 m³/h and
// 200 Pa with the four mini charts of the page; the AC units at 1500 m³/h and 100 Pa) and one activation of the EC detail form
// (chart, sound and accessory sizing), on the sample catalogue; the EC quotation with its
// plan and Ecodesign pages written as a PDF (target: under 0.5 s).

#include <KordaProfile.h>

#include <FanUnitProgram.h>
#include <FanUnitState.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <Src_Choix_AC.h>
#include <Src_Choix_ECM.h>
#include <Src_DM1.h>
#include <Src_Detail_ECM.h>
#include <Src_Menu.h>
#include <Src_Print_ECM.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kv;

namespace {

struct Setup {
    kvtest::RunTree t;
    ProgramProfile profile = kordaProfile();
    std::unique_ptr<TDM1> dm;
    std::unique_ptr<TFrm_Menu> menu;
    Setup()
    {
        ui::setDialogRunner([](QMessageBox&) { return int(QMessageBox::Ok); });
        const QString programDir = t.root + "/KORDA Serie/";
        kvtest::RunTree::writeEngineIni(t.commonDir);
        kvtest::RunTree::buildDatabase("DatasKalvorGroup", t.commonDir);
        kvtest::RunTree::buildDatabase("DatasKORDA", programDir + "Datas");
        QDir().mkpath(programDir + "Drawings/menu");
        QFile::copy(KV_DATA_DIR "/Drawings/menu/logoIntro.svg", programDir + "Drawings/menu/logoIntro.svg");
        for (const char* f : {"KordaMono", "KordaDuo", "KordaQuattro", "Blank", "logoPrint", "logoZEK"})
            QFile::copy(QStringLiteral(KV_DATA_DIR "/Drawings/KORDA/%1.svg").arg(f),
                        programDir + QStringLiteral("Drawings/%1.svg").arg(f));
        installKordaProgram(profile);
        dm = std::make_unique<TDM1>(profile, StartEnvironment{programDir, t.appData});
        dm->DataModuleCreate();
        menu = std::make_unique<TFrm_Menu>(*dm);
        menu->wwEdit1->setText("3000");
        menu->wwEdit2->setText("200");
        auto& sel = fanunit::SelectionOf(*dm);
        sel.TypeFan = "ZEK3";
        sel.ConfigCaisson = "MONO";
    }
};

Setup& setup()
{
    static Setup s;
    return s;
}

void BM_EcListFillWithFourMiniCharts(benchmark::State& state)
{
    Setup& s = setup();
    fanunit::TFrm_Choix_ECM list(*s.dm, s.menu.get());
    for (auto _ : state) {
        list.RemplirDatas();
        list.Button1Click();
        benchmark::DoNotOptimize(fanunit::SelectionOf(*s.dm).ECM_fans.data());
    }
}
BENCHMARK(BM_EcListFillWithFourMiniCharts)->Unit(benchmark::kMillisecond);

void BM_AcListFillWithFourMiniCharts(benchmark::State& state)
{
    Setup& s = setup();
    s.dm->settings().writeString("Commun\\User", "AccesBMG", "C");
    fanunit::SelectionOf(*s.dm).TypeFan = "AC";
    s.menu->wwEdit1->setText("1500");
    s.menu->wwEdit2->setText("100");
    fanunit::TFrm_Choix_AC list(*s.dm, s.menu.get());
    for (auto _ : state) {
        list.RemplirDatas();
        list.Button1Click();
        benchmark::DoNotOptimize(fanunit::SelectionOf(*s.dm).AC_fans.data());
    }
    s.dm->settings().writeString("Commun\\User", "AccesBMG", "A");
    fanunit::SelectionOf(*s.dm).TypeFan = "ZEK3";
    s.menu->wwEdit1->setText("3000");
    s.menu->wwEdit2->setText("200");
}
BENCHMARK(BM_AcListFillWithFourMiniCharts)->Unit(benchmark::kMillisecond);

void BM_EcDetailActivation(benchmark::State& state)
{
    Setup& s = setup();
    {
        fanunit::TFrm_Choix_ECM list(*s.dm, s.menu.get());
        list.RemplirDatas();
    }
    const auto& fans = fanunit::SelectionOf(*s.dm).ECM_fans;
    if (fans.empty()) {
        state.SkipWithError("no candidate");
        return;
    }
    fanunit::TFrm_Detail_ECM f(*s.dm);
    f.codeid = fans[0].id;
    f.Tnumb = fans[0].test;
    for (auto _ : state) {
        f.FormActivate();
        benchmark::DoNotOptimize(f.chart().constBits());
    }
}
BENCHMARK(BM_EcDetailActivation)->Unit(benchmark::kMillisecond);

void BM_EcQuotationWithPlanAndEcodesign(benchmark::State& state)
{
    Setup& s = setup();
    {
        fanunit::TFrm_Choix_ECM list(*s.dm, s.menu.get());
        list.RemplirDatas();
    }
    const auto& fans = fanunit::SelectionOf(*s.dm).ECM_fans;
    if (fans.empty()) {
        state.SkipWithError("no candidate");
        return;
    }
    fanunit::TFrm_Detail_ECM detail(*s.dm);
    detail.codeid = fans[0].id;
    detail.Tnumb = fans[0].test;
    detail.FormActivate();
    s.dm->state().MyConditions.PB = "1000";
    s.dm->state().MyConditions.quantite = "1";
    QTemporaryDir out;
    PdfKit& box = fanunit::AllBox1(*s.dm);
    box.setChannel(PdfKit::Channel::Pdf);
    box.setFileName(out.filePath("Bench.pdf"));
    box.setWantShow(false);
    for (auto _ : state) {
        fanunit::TFrm_Print_ECM f(*s.dm, kordaSheetValues());
        f.Tag = 0;
        f.onMessage = [](const QString&) {};
        const bool ok = f.PrintSelectionECMPDF(true);
        if (!ok)
            state.SkipWithError(f.lastError().toStdString().c_str());
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_EcQuotationWithPlanAndEcodesign)->Unit(benchmark::kMillisecond);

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
