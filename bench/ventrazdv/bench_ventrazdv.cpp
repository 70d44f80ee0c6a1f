// VENTRA ZDV: one repricing of the unit (the price lines with their total over the model's prix
// rows, then the article code), as a zone move runs it; the reading of those rows from the
// sample catalogue, which the configuration form does once per opening; a zone change over the
// form's unit drawing (cached picture, prices, article code); an activation of the form
// with the restore of its choices; and one quotation PDF with every technical block, the
// fire-bypass page, the coil section page and the PEB page.

#include <CataloguePrices.h>
#include <VentraZdvProfile.h>
#include <ZdvForm.h>
#include <ZdvImpressions.h>
#include <ZdvRules.h>
#include "../catalogue/DeriveBench.h"

#include <KvTestTree.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Setup {
    kvtest::RunTree tree{true, QStringLiteral("VENTRA ZDV Catalog"), QStringLiteral("DatasVENTRAZDVcata")};
    kv::ProgramRun run;
    Setup() {
        kv::ui::setDialogRunner([](QMessageBox&) { return int(QMessageBox::Ok); });
        tree.buildSampleDatabases();
        QDir().mkpath(tree.programDir + "Drawings");
        QDir pictures(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRAZDVcata");
        for (const QString& f : pictures.entryList({"*.svg"}))
            QFile::copy(pictures.filePath(f), tree.programDir + "Drawings/" + f);
        run = kv::startProgram(ventrazdv::ventraZdvProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_PrixWithBarCode(benchmark::State& state) {
    auto& s = setup();
    kv::TDM1& dm = *s.run.DM1;
    ventrazdv::ZdvChoices c;
    c.postHeating = 2;
    c.connection = {1, 4, 2, 3};
    c.smo = 1;
    c.climate = 1;
    c.mounting = 1;
    const kv::TextOf T = [&](const QString& k) { return dm.Text(k); };
    // The form's captions of both hands, as its translation shows them.
    const ventrazdv::PriceInputs right{"RIRA16", kv::priceSettings(dm), T, ventrazdv::zdvCaptions(0, T)};
    const ventrazdv::PriceInputs left{"RIRA16", kv::priceSettings(dm), T, ventrazdv::zdvCaptions(1, T)};
    const QVector<kv::PrixRow> rows = kv::readPrixRows(dm, right.model);
    for (auto _ : state) {
        c.hand = 1 - c.hand;
        const kv::PriceGrid g = ventrazdv::zdvPrix(rows, c, c.hand == 1 ? left : right);
        kv::BarCodeInputs b;
        b.firstArticle = g.lines.isEmpty() ? QString() : g.lines[0].code;
        b.installManualId = dm.S.InstallManualId;
        benchmark::DoNotOptimize(ventrazdv::zdvBarCode(c, b));
    }
}
BENCHMARK(BM_PrixWithBarCode)->Unit(benchmark::kMicrosecond);

void BM_ReadPrixRows(benchmark::State& state) {
    kv::TDM1& dm = *setup().run.DM1;
    for (auto _ : state) benchmark::DoNotOptimize(kv::readPrixRows(dm, QStringLiteral("RIRA16")));
}
BENCHMARK(BM_ReadPrixRows)->Unit(benchmark::kMillisecond);

void BM_UnitZoneChange(benchmark::State& state) {
    kv::TDM1& dm = *setup().run.DM1;
    dm.S.ModeleHR = QStringLiteral("RIRA16");
    ventrazdv::TFrm_Main f(dm);
    f.show();
    int k = 0;
    for (auto _ : state) {
        // Between the exchanger (zone 4) and the supply fan (zone 1): a redraw each time.
        const bool fan = (k++ % 2) == 0;
        f.ImageMouseMove(3, fan ? 40 : 150, fan ? 150 : 160);
        benchmark::DoNotOptimize(f.ZoneImage[3]);
    }
    f.close();
}
BENCHMARK(BM_UnitZoneChange)->Unit(benchmark::kMillisecond);

void BM_ActivationWithRestore(benchmark::State& state) {
    kv::TDM1& dm = *setup().run.DM1;
    dm.S.ModeleHR = QStringLiteral("RIRA16");
    dm.S.GardeChoix = true;
    ventrazdv::TFrm_Main f(dm);
    f.show();
    for (auto _ : state) f.FormActivate();
    f.close();
}
BENCHMARK(BM_ActivationWithRestore)->Unit(benchmark::kMillisecond);

void BM_QuotationWithEveryPart(benchmark::State& state) {
    kv::TDM1& dm = *setup().run.DM1;
    dm.S.ModeleHR = QStringLiteral("RIRA06");
    ventrazdv::TFrm_Main f(dm);
    f.show();
    f.wwCheckBoxFireBP->click();
    f.wwCheckBox1->click();
    f.BitBtnBA->click();
    f.wwRadioGroupVEX->clickItem(1);
    f.wwRadioGroupSide[0]->clickItem(1);
    f.wwRadioGroupT2TB2->clickItem(1);
    f.wwCheckBoxKitMontage->setChecked(true);
    f.wwRadioGroupClimate->clickItem(1);
    f.wwRadioGroup8->clickItem(1);
    QTemporaryDir dir;
    for (auto _ : state) {
        ventrazdv::TFrm_Impressions d(dm, f.documentInputs(), f.zdvChoices());
        d.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        d.AllBox1.setFileName(dir.filePath(QStringLiteral("offer.pdf")));
        d.AllBox1.setWantShow(false);
        benchmark::DoNotOptimize(d.PrintOffreVTDVPDF(QStringLiteral("Offre de prix"), 0, true, false, false));
    }
    f.close();
}
BENCHMARK(BM_QuotationWithEveryPart)->Unit(benchmark::kMillisecond);

// The form's one way to its state at the largest size: a hand change with the coil section
// ticked (target: at most 200 ms per change).
void BM_HandChangeDerivesAllAtLargestSize(benchmark::State& state) {
    derivebench::handChange<ventrazdv::TFrm_Main>(state, *setup().run.DM1, "RIRA26", [](ventrazdv::TFrm_Main& f) {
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
