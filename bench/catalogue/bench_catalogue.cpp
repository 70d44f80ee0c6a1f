// LUMERA KM VARD: one combination change of the configuration form (drawing row, cached
// picture, price lines and quality code), one build of the start form's model chart, and one
// quotation PDF with every block, the IRS detail, the plan and the coil section.

#include <CatalogueStartForm.h>
#include <DmRecords.h>
#include <LumeraImpressions.h>
#include <LumeraProfile.h>
#include <LumeraQuotation.h>
#include "../catalogue/DeriveBench.h"
#include <Src_Main.h>

#include <KvTestTree.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
        for (const char* d : {"LUMERAKMVARDcata", "docs"}) {
            QDir src(QStringLiteral(KV_DATA_DIR) + "/Drawings/" + d);
            const QString to = tree.programDir + (QLatin1String(d) == "docs" ? "Drawings/docs/" : "Drawings/");
            QDir().mkpath(to);
            for (const QString& f : src.entryList({"*.svg"}, QDir::Files)) QFile::copy(src.filePath(f), to + f);
        }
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

void BM_QuotationDocument(benchmark::State& state) {
    auto& s = setup();
    kv::TDM1& dm = *s.run.DM1;
    // Every block: electric post-heating, cold climate, an IRS article among the base
    // accessories, a post-cooling coil section with its pump.
    s.main->wwRadioGroupRL->setItemIndex(0);
    s.main->wwRadioGroup8->setItemIndex(2);
    s.main->wwRadioGroupClimate->setItemIndex(1);
    s.main->wwRadioGroup8->setItemIndex(2);
    s.main->wwRadioGroup9->setItemIndex(2);
    s.main->PanelLPBA->BitBtnWithColor4Click();
    auto& base = kv::AccessoiresBase(dm.S);
    if (base.isEmpty()) base.resize(1);
    base[0].id = QStringLiteral("372212");
    base[0].quantite = QStringLiteral("1");
    base[0].libelle = QStringLiteral("IRS 12");
    base[0].total = QStringLiteral("120,00");
    dm.S.MyConditions.PB = QStringLiteral("9000,00");
    dm.S.MyConditions.remise = QStringLiteral("10");
    dm.S.MyConditions.quantite = QStringLiteral("1");
    QTemporaryDir dir;
    for (auto _ : state) {
        lumera::TFrm_Impressions f(dm, lumera::documentChoices(*s.main));
        f.AllBox1.setFileName(dir.filePath(QStringLiteral("offer.pdf")));
        f.AllBox1.setWantShow(false);
        const bool ok = f.PrintOffreVTHSPDF(QStringLiteral("Offre de prix"), 0, false, false, false);
        if (!ok) state.SkipWithError("the document was not written");
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_QuotationDocument)->Unit(benchmark::kMillisecond);

// The form's one way to its state at the largest size: a hand change with the external coil
// for cooling (target: at most 200 ms per change).
void BM_HandChangeDerivesAllAtLargestSize(benchmark::State& state) {
    derivebench::handChange<lumera::TFrm_Main>(state, *setup().run.DM1, "LMKMt16", [](lumera::TFrm_Main& f) {
        f.wwRadioGroup9->setItemIndex(2); // the coil page to the front
        f.coilPanel->BitBtnWithColor4->click();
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
