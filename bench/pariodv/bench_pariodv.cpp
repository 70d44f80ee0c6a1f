// A hover over a size button of the PARIO DV start form with the preview cache cleared each
// time: the HR range check, one exchanger rating (K plate for "300T R", standard plate for
// "1000 GT R") and the preview's labels and outlet boxes.

#include <ParioDvProfile.h>
#include <ParioProgram.h>

#include <KvTestTree.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_Menu.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

struct Setup {
    kvtest::RunTree tree{true, QStringLiteral("PARIO DV Serie"), QStringLiteral("DatasPARIODV")};
    kv::ProgramRun run;
    kv::TFrm_Menu* form = nullptr;
    Setup() {
        tree.buildSampleDatabases();
        QDir src(QStringLiteral(KV_DATA_DIR) + "/Drawings/PARIODV");
        QDir().mkpath(tree.programDir + "Drawings/menu");
        for (const QString& f : src.entryList({"*.svg"}, QDir::Files)) QFile::copy(src.filePath(f), tree.programDir + "Drawings/" + f);
        QFile::copy(QStringLiteral(KV_DATA_DIR) + "/Drawings/menu/logoIntro.svg", tree.programDir + "Drawings/menu/logoIntro.svg");
        tree.writeMachineSettings("[Kalvor Group\\PARIO DV Serie\\Customize]\nSpeedButton300UPECO.Visible=True\n");
        kv::ProgramProfile p = kv::parioDvProfile();
        pario::installProgramSeams(p);
        run = kv::startProgram(p, kv::StartEnvironment{tree.programDir, tree.appData});
        form = qobject_cast<kv::TFrm_Menu*>(run.mainForm.get());
        form->show();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void hover(benchmark::State& state, const char* button) {
    Setup& s = setup();
    auto* b = s.form->sizeButton(QString::fromLatin1(button));
    if (!b || !s.run.DM1->GS_CALCULATION) {
        state.SkipWithError("no size button or no exchanger library");
        return;
    }
    s.form->SpeedButton1000MouseMove(b); // the unit picture is loaded once
    const int before = s.form->previewCalculations;
    for (auto _ : state) {
        s.form->SpeedButton1000MouseMove(b);
        benchmark::DoNotOptimize(s.form->LabelRend1->isVisible());
    }
    if (!s.form->LabelRend1->isVisible()) state.SkipWithError("the preview is not shown");
    state.counters["ratings"] = s.form->previewCalculations - before;
}

void BM_HoverPreviewKPlate300T(benchmark::State& state) { hover(state, "SpeedButton300UPECO"); }
void BM_HoverPreviewStandard1000GT(benchmark::State& state) { hover(state, "SpeedButton1000"); }
BENCHMARK(BM_HoverPreviewKPlate300T)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverPreviewStandard1000GT)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::ui::registerFonts();
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
