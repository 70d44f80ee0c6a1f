// VENTRA DV VARD: one repricing of the unit (the price lines with their total over the model's
// prix rows, the QC code, the coil section's lines) as a choice on the configuration form runs
// it; both air paths recomputed from the sample rows with the repricing and the QC code, as a
// click on the drawing runs them (target: under 3 ms); and the reading of the prix rows, done
// once per opening; one mouse move inside a zone of the unit drawing on the configuration
// form (two combination-handler runs: the plain drawing, then the highlighted one; target:
// under 5 ms); one quotation with every block, the silencer, the coil section and the PEB
// page, both air paths computed first, written as a PDF (target: under 0,5 s).

#include <CataloguePrices.h>
#include <DvVardCalc.h>
#include <DvVardForm.h>
#include <DvVardImpressions.h>
#include <DvVardRules.h>
#include <VentraDvVardProfile.h>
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
    kvtest::RunTree tree{true, QStringLiteral("VENTRA DV VARD Catalog"), QStringLiteral("DatasVENTRADVVARDcata")};
    kv::ProgramRun run;
    Setup() {
        kv::ui::setDialogRunner([](QMessageBox&) { return int(QMessageBox::Ok); });
        tree.buildSampleDatabases();
        // The drawings and the documents' pictures, as an installation holds them.
        for (const auto& [from, to] : {std::pair<QString, QString>{"/Drawings/VENTRADVVARDcata", "Drawings"},
                                       {"/Drawings/docs", "Drawings/docs"}}) {
            QDir().mkpath(tree.programDir + to);
            QDir d(QStringLiteral(KV_DATA_DIR) + from);
            for (const QString& f : d.entryList(QDir::Files)) QFile::copy(d.filePath(f), tree.programDir + to + "/" + f);
        }
        run = kv::startProgram(ventradvvard::ventraDvVardProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_PrixWithQcCodeAndCoilSection(benchmark::State& state) {
    auto& s = setup();
    kv::TDM1& dm = *s.run.DM1;
    ventradvvard::DvVardChoices c;
    c.silencer = true;
    c.antifreeze = ventradvvard::kAfPre230;
    c.postHeating = ventradvvard::kPhElectric400;
    c.connection = {ventradvvard::kCTSC, ventradvvard::kER, ventradvvard::kCTMSSC, ventradvvard::kMSSC};
    c.climate = 1;
    c.coilApplication = 5;
    c.valveKit = 1;
    const kv::TextOf T = [&](const QString& k) { return dm.Text(k); };
    const ventradvvard::PriceInputs right{"VOZId12", kv::priceSettings(dm), T, ventradvvard::dvvardCaptions(0, T)};
    const ventradvvard::PriceInputs left{"VOZId12", kv::priceSettings(dm), T, ventradvvard::dvvardCaptions(1, T)};
    const QVector<kv::PrixRow> rows = kv::readPrixRows(dm, right.model);
    for (auto _ : state) {
        c.hand = 1 - c.hand;
        const auto& in = c.hand == 1 ? left : right;
        const kv::PriceGrid g = ventradvvard::dvvardPrix(rows, c, in);
        kv::BarCodeInputs b;
        b.firstArticle = g.lines.isEmpty() ? QString() : g.lines[0].code;
        b.installManualId = dm.S.InstallManualId;
        benchmark::DoNotOptimize(ventradvvard::dvvardBarCode(c, b));
        benchmark::DoNotOptimize(ventradvvard::dvvardPrixBA(rows, c, in));
    }
}
BENCHMARK(BM_PrixWithQcCodeAndCoilSection)->Unit(benchmark::kMicrosecond);

void BM_BothPathsWithPrixAndQcCode(benchmark::State& state) {
    auto& s = setup();
    kv::TDM1& dm = *s.run.DM1;
    dm.S.ModeleHR = QStringLiteral("VOZId12");
    ventradvvard::DvVardChoices c;
    c.silencer = true;
    c.prefilter = true;
    c.antifreeze = ventradvvard::kAfPre400;
    c.postHeating = ventradvvard::kPhElectric230;
    c.connection = {ventradvvard::kCTMSSC, ventradvvard::kCTSC, ventradvvard::kER, ventradvvard::kMSSC};
    const kv::TextOf T = [&](const QString& k) { return dm.Text(k); };
    const ventradvvard::PriceInputs in{"VOZId12", kv::priceSettings(dm), T, ventradvvard::dvvardCaptions(0, T)};
    const QVector<kv::PrixRow> rows = kv::readPrixRows(dm, in.model);
    QStringList bad;
    for (auto _ : state) {
        const kv::CalcResult r = ventradvvard::recomputePaths(dm, c, bad);
        if (!r.ok()) state.SkipWithError(r.message.toStdString().c_str());
        const kv::PriceGrid g = ventradvvard::dvvardPrix(rows, c, in);
        kv::BarCodeInputs b;
        b.firstArticle = g.lines.isEmpty() ? QString() : g.lines[0].code;
        benchmark::DoNotOptimize(ventradvvard::dvvardBarCode(c, b));
    }
}
BENCHMARK(BM_BothPathsWithPrixAndQcCode)->Unit(benchmark::kMillisecond);

void BM_ReadPrixRows(benchmark::State& state) {
    kv::TDM1& dm = *setup().run.DM1;
    for (auto _ : state) benchmark::DoNotOptimize(kv::readPrixRows(dm, QStringLiteral("VOZId12")));
}
BENCHMARK(BM_ReadPrixRows)->Unit(benchmark::kMillisecond);

void BM_MoveInsideAUnitZone(benchmark::State& state) {
    kv::TDM1& dm = *setup().run.DM1;
    dm.S.ModeleHR = QStringLiteral("VOZId12");
    ventradvvard::DvVardForm f(dm);
    f.show();
    f.Image0MouseMove(100, 150); // into the exchanger zone
    const int before = f.hoverRedraws;
    int k = 0;
    for (auto _ : state) {
        f.Image0MouseMove(100 + (k++ % 2), 150);
        benchmark::DoNotOptimize(f.ZoneImage[3]);
    }
    if (f.hoverRedraws - before != 2 * int(state.iterations())) state.SkipWithError("a move did not redraw twice");
    f.close();
}
BENCHMARK(BM_MoveInsideAUnitZone)->Unit(benchmark::kMillisecond);

void BM_QuotationWithEveryBlock(benchmark::State& state) {
    kv::TDM1& dm = *setup().run.DM1;
    dm.S.ModeleHR = QStringLiteral("RORIr08");
    ventradvvard::DvVardForm f(dm);
    f.show();
    f.wwRadioGroup1->clickItem(ventradvvard::kAfPre400);
    f.wwRadioGroup8->clickItem(ventradvvard::kPhElectric400);
    f.wwCheckBoxSilencieux->click();
    f.wwCheckBoxPrefiltre->click();
    f.wwRadioGroupClimate->clickItem(1);
    f.wwRadioGroupT2TB2->clickItem(1);
    f.wwCheckBoxKitMontage->setChecked(true);
    f.wwRadioGroupSide[0]->clickItem(ventradvvard::kCTMSSC);
    f.wwCheckBox1->click();
    f.wwRadioGroupBAL->clickItem(1);
    f.wwRadioGroupBAR->clickItem(4);
    f.BitBtnBA->click();
    dm.S.CodeBarreQC = f.GetBarCode();
    // The offer conditions as the quotation form leaves them.
    auto& c = dm.S.MyConditions;
    c.PB = QStringLiteral("8000,00");
    c.remise = QStringLiteral("25");
    c.quantite = QStringLiteral("1");
    c.devise = QStringLiteral("EUR");
    QTemporaryDir dir;
    for (auto _ : state) {
        ventradvvard::TFrm_Impressions d(dm, f.documentInputs(), f.dvDocumentInputs());
        d.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        d.AllBox1.setFileName(dir.filePath(QStringLiteral("offer.pdf")));
        d.AllBox1.setWantShow(false);
        QString failure;
        d.onFailure = [&](const QString& t) { failure = t; };
        if (!d.PrintOffreVTDVtPDF(QStringLiteral("Offre de prix"), 0, true, false, false))
            state.SkipWithError(("the quotation was not written: " + failure).toStdString().c_str());
    }
    f.close();
}
BENCHMARK(BM_QuotationWithEveryBlock)->Unit(benchmark::kMillisecond);

// The form's one way to its state at the largest size: a hand change with the coil section
// ticked (target: at most 200 ms per change).
void BM_HandChangeDerivesAllAtLargestSize(benchmark::State& state) {
    derivebench::handChange<ventradvvard::DvVardForm>(state, *setup().run.DM1, "RADOd18", [](ventradvvard::DvVardForm& f) {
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
