// LUMERA KM VARD: one combination change of the configuration form (drawing row, cached
// picture, price lines and quality code) and one build of the start form's model chart.

#include <CatalogueStartForm.h>
#include <LumeraProfile.h>
#include <Src_Main.h>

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
    kvtest::RunTree tree{true, QStringLiteral("LUMERA KM VARD Catalog"), QStringLiteral("DatasLUMERAKMVARDcata")};
    kv::ProgramRun run;
    kv::TFrm_Menu* form = nullptr;
    std::unique_ptr<lumera::TFrm_Main> main;
    Setup() {
        kv::ui::setDialogRunner([](QMessageBox&) { return int(QMessageBox::Ok); });
        tree.buildSampleDatabases();
        QDir src(QStringLiteral(KV_DATA_DIR) + "/Drawings/LUMERAKMVARDcata");
        QDir().mkpath(tree.programDir + "Drawings");
        for (const QString& f : src.entryList({"*.svg"}, QDir::Files)) QFile::copy(src.filePath(f), tree.programDir + "Drawings/" + f);
        run = kv::startProgram(lumera::lumeraKmVardProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
        form = qobject_cast<kv::TFrm_Menu*>(run.mainForm.get());
        form->show();
        run.DM1->S.ModeleHR = QStringLiteral("LMKMt12");
        main = std::make_unique<lumera::TFrm_Main>(*run.DM1, form);
        main->show();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_CombinationChange(benchmark::State& state) {
    auto& s = setup();
    int side = 0;
    for (auto _ : state) {
        side = 1 - side;
        s.main->wwRadioGroupRL->setItemIndex(side); // translation, drawing, prices, quality code
        benchmark::DoNotOptimize(s.run.DM1->S.CodeBarreQC);
    }
}
BENCHMARK(BM_CombinationChange)->Unit(benchmark::kMillisecond);

void BM_ChartBuild(benchmark::State& state) {
    auto& s = setup();
    auto* part = dynamic_cast<kv::CatalogueStartForm*>(s.form->part());
    for (auto _ : state) {
        part->ShowPanelModel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old rows go
    }
}
BENCHMARK(BM_ChartBuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
