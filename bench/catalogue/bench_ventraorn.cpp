// VENTRA ORN catalogue: one build of the start form's chart (seven figure queries over the
// product database with the shared fan table attached, and the chart's rows).

#include <ComposerStart.h>
#include <VentraOrnProfile.h>

#include <KvTestTree.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct Setup {
    kvtest::RunTree tree{true, QStringLiteral("VENTRA ORN Catalog"), QStringLiteral("DatasVENTRAORNcata")};
    kv::ProgramRun run;
    kv::TFrm_Menu* form = nullptr;
    Setup() {
        kv::ui::setDialogRunner([](QMessageBox&) { return int(QMessageBox::Ok); });
        tree.buildSampleDatabases();
        run = kv::startProgram(ventraorn::ventraOrnProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
        form = qobject_cast<kv::TFrm_Menu*>(run.mainForm.get());
        form->show();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_VentraOrnChartBuild(benchmark::State& state) {
    auto& s = setup();
    auto* part = dynamic_cast<kv::ComposerStartPart*>(s.form->part());
    for (auto _ : state) {
        part->ShowPanelModel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old rows go
    }
}
BENCHMARK(BM_VentraOrnChartBuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
