// VENTRA HS: one combination change on the configuration form (the dessins lookup and the
// picture, Prix with its price lines, weight and QC code), alternating the hand (target:
// under 10 ms); one quotation PDF with every section: unit pages, price pages, plan,
// coil-section page and certificate (target: under 0,5 s).

#include <CatalogueUnitImpressions.h>
#include <Src_Main.h>
#include <VentraHsProfile.h>
#include "../catalogue/DeriveBench.h"

#include <KvTestTree.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

struct Setup {
    kvtest::RunTree tree{true, QStringLiteral("VENTRA HS Catalog"), QStringLiteral("DatasVENTRAHScata")};
    kv::ProgramRun run;
    Setup() {
        kv::ui::setDialogRunner([](QMessageBox&) { return int(QMessageBox::Ok); });
        tree.buildSampleDatabases();
        for (const char* sub : {"VENTRAHScata", "docs"}) {
            const QString from = QStringLiteral(KV_DATA_DIR) + QStringLiteral("/Drawings/") + QString::fromLatin1(sub);
            const QString to = tree.programDir + QStringLiteral("Drawings/") +
                               (QString::fromLatin1(sub) == QLatin1String("docs") ? QStringLiteral("docs/") : QString());
            QDir().mkpath(to);
            for (const QString& f : QDir(from).entryList(QDir::Files)) QFile::copy(from + u'/' + f, to + f);
        }
        run = kv::startProgram(ventrahs::ventraHsProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
    }
};

void BM_CombinationChange(benchmark::State& state) {
    static Setup s;
    kv::TDM1& dm = *s.run.DM1;
    dm.S.ModeleHR = QStringLiteral("VTHS10");
    ventrahs::TFrm_Main f(dm);
    f.show();
    f.wwRadioGroup1->setItemIndex(1);
    f.wwRadioGroup8->setItemIndex(3);
    int hand = 0;
    for (auto _ : state) {
        f.wwRadioGroupRL->setItemIndexChangeOnly(hand);
        f.wwRadioGroupCombiClick(f.wwRadioGroupRL);
        hand = 1 - hand;
        benchmark::DoNotOptimize(dm.S.CodeBarreQC);
    }
}
BENCHMARK(BM_CombinationChange)->Unit(benchmark::kMicrosecond);

void BM_QuotationWithEverySection(benchmark::State& state) {
    static Setup s;
    kv::TDM1& dm = *s.run.DM1;
    dm.S.ModeleHR = QStringLiteral("VTHS12");
    ventrahs::TFrm_Main f(dm);
    f.show();
    f.wwRadioGroup1->setItemIndex(3);
    f.wwCheckBoxPompe->setChecked(true);
    f.wwRadioGroup9->setItemIndex(2);
    f.PanelHSBA->BitBtnWithColor4Click();
    const QString file = QDir(s.tree.appData).filePath(QStringLiteral("bench.pdf"));
    for (auto _ : state) {
        kv::CatalogueUnitImpressions d(dm, f.documentInputs());
        d.AllBox1.setFileName(file);
        d.AllBox1.setWantShow(false);
        benchmark::DoNotOptimize(d.PrintOffreVTHSPDF(QStringLiteral("Offre de prix"), 0, true, false, false));
    }
}
BENCHMARK(BM_QuotationWithEverySection)->Unit(benchmark::kMillisecond);

// The form's one way to its state at the largest size: a hand change with the external coil
// for cooling (target: at most 200 ms per change).
void BM_HandChangeDerivesAllAtLargestSize(benchmark::State& state) {
    static Setup s;
    derivebench::handChange<ventrahs::TFrm_Main>(state, *s.run.DM1, "VTHS18", [](ventrahs::TFrm_Main& f) {
        f.wwRadioGroup9->setItemIndex(2); // the coil page to the front
        f.PanelHSBA->BitBtnWithColor4->click();
    });
}
BENCHMARK(BM_HandChangeDerivesAllAtLargestSize)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
