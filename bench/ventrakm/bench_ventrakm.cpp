// VENTRA KM: one zone change under the pointer on the configuration form: the unit picture
// (redraw, price lines, dimensions, article code) and a side picture (redraw, then the same);
// one quotation PDF with every block of the technical and the price part, both passes.

#include <RotaryForm.h>
#include <VentraKmImpressions.h>
#include <VentraKmProfile.h>
#include "../catalogue/DeriveBench.h"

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
    kvtest::RunTree tree{true, QStringLiteral("VENTRA KM Catalog"), QStringLiteral("DatasVENTRAKMcata")};
    kv::ProgramRun run;
    kv::TFrm_Menu* form = nullptr;
    std::unique_ptr<kv::RotaryCatalogueForm> main;
    Setup() {
        kv::ui::setDialogRunner([](QMessageBox&) { return int(QMessageBox::Ok); });
        tree.buildSampleDatabases();
        QDir src(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRAKMcata");
        QDir().mkpath(tree.programDir + "Drawings");
        for (const QString& f : src.entryList({"*.svg", "*.png"}, QDir::Files))
            QFile::copy(src.filePath(f), tree.programDir + "Drawings/" + f);
        QDir docs(QStringLiteral(KV_DATA_DIR) + "/Drawings/docs");
        QDir().mkpath(tree.programDir + "Drawings/docs");
        for (const QString& f : docs.entryList(QDir::Files)) QFile::copy(docs.filePath(f), tree.programDir + "Drawings/docs/" + f);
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

// A quotation of a unit with every block: electric post-heating, pre-filter, dampers with
// their servo-motors, slip clamps, MS sections, the assembly kit, thermal class T2/TB2, the
// STANDARD wheel's frost protection, outdoor mounting, options, the external coil and filter
// sections and the certificate page; the counting pass and the drawing.
void BM_QuotationWithEveryBlock(benchmark::State& state) {
    auto& s = setup();
    auto& f = *s.main;
    f.wwRadioGroup8->clickItem(2);
    if (!f.wwCheckBoxPrefiltre->isChecked()) f.wwCheckBoxPrefiltre->click();
    f.wwRadioGroupDUCT->clickItem(1);
    f.wwRadioGroupSide[kv::kSideTL]->clickItem(3);
    if (!f.wwCheckBoxKitMontage->isChecked()) f.wwCheckBoxKitMontage->click();
    f.wwRadioGroupT2TB2->clickItem(1);
    f.wwRadioGroup1->clickItem(1);
    f.wwRadioGroupVEX->clickItem(1);
    if (!f.wwCheckBox1->isChecked()) f.wwCheckBox1->click();
    if (!f.wwCheckBoxGFext->isChecked()) f.wwCheckBoxGFext->click();
    auto& st = s.run.DM1->S;
    st.ShowPrixAvecDetail = true;
    st.MyConditions.PB = "8000,00";
    st.MyConditions.remise = "25";
    st.MyConditions.quantite = "1";
    st.MyConditions.devise = "EUR";
    QTemporaryDir dir;
    const QString file = dir.filePath("offer.pdf");
    bool ok = true;
    for (auto _ : state) {
        f.computeAirPaths();
        ventrakm::TFrm_Impressions d(*s.run.DM1, f.documentInputs());
        d.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        d.AllBox1.setFileName(file);
        d.AllBox1.setWantShow(false);
        ok = d.PrintOffreVTKMPDF(QStringLiteral("Offre de prix"), ventrakm::TFrm_Impressions::kOffre, true, false, false) && ok;
        benchmark::DoNotOptimize(d.NbrePage);
    }
    if (!ok) state.SkipWithError("the quotation was not written");
}
BENCHMARK(BM_QuotationWithEveryBlock)->Unit(benchmark::kMillisecond);

// The form's one way to its state at the largest size: a hand change with the coil section
// ticked (target: at most 200 ms per change).
void BM_HandChangeDerivesAllAtLargestSize(benchmark::State& state) {
    derivebench::handChange<kv::RotaryCatalogueForm>(state, *setup().run.DM1, "VTKM26", [](kv::RotaryCatalogueForm& f) {
        f.wwCheckBox1->setChecked(true); // the coil page to the front
        f.BitBtnBA->click();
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
