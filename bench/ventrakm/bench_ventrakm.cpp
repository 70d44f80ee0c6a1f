// VENTRA KM: one zone change under the pointer on the configuration form: the unit picture
// (redraw, price lines, dimensions, article code) and a side picture (redraw, then the same).

#include <RotaryForm.h>
#include <VentraKmProfile.h>

#include <KvTestTree.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

struct Setup {
    kvtest::RunTree tree{true, QStringLiteral("VENTRA KM Catalog"), QStringLiteral("DatasVENTRAKMcata")};
    kv::ProgramRun run;
    kv::TFrm_Menu* form = nullptr;
    std::unique_ptr<kv::RotaryCatalogueForm> main;
    Setup() {
        kv::ui::setDialogRunner([](QMessageBox&) { return int(QMessageBox::Ok); });
        tree.buildSampleDatabases();
        QDir src(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRAKMcata");
        QDir().mkpath(tree.programDir + "Drawings");
        for (const QString& f : src.entryList({"*.svg"}, QDir::Files)) QFile::copy(src.filePath(f), tree.programDir + "Drawings/" + f);
        run = kv::startProgram(ventrakm::ventraKmProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
        form = qobject_cast<kv::TFrm_Menu*>(run.mainForm.get());
        form->show();
        run.DM1->S.ModeleHR = QStringLiteral("VTKM16");
        main = std::make_unique<kv::RotaryCatalogueForm>(*run.DM1, form);
        main->show();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_UnitZoneChange(benchmark::State& state) {
    auto& s = setup();
    bool wheel = false;
    for (auto _ : state) {
        wheel = !wheel;
        // The wheel (zone 4) and the extract fan (zone 1), one zone change each move.
        s.main->ImageMouseMove(3, wheel ? 150 : 20, wheel ? 100 : 50);
        benchmark::DoNotOptimize(s.run.DM1->S.CodeBarreQC);
    }
}
BENCHMARK(BM_UnitZoneChange)->Unit(benchmark::kMillisecond);

void BM_SidePictureZoneChange(benchmark::State& state) {
    auto& s = setup();
    bool over = false;
    for (auto _ : state) {
        over = !over;
        if (over) s.main->ImageMouseMove(1, 5, 5);
        else s.main->Panel1MouseMove();
        benchmark::DoNotOptimize(s.run.DM1->S.CodeBarreQC);
    }
}
BENCHMARK(BM_SidePictureZoneChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
