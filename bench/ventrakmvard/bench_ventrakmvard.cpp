// VENTRA KM VARD: one combination change of the configuration form (the unit drawing's
// lookup and picture, the price lines with their total, the QC code; target under 10 ms) and
// one zone change of the unit drawing under the pointer (lookup, picture, hint; under 5 ms);
// one quotation PDF with the coil-section page and the certificate (both air paths, the
// counting pass and the drawing; under 0.5 s).

#include <KmVardForm.h>
#include <KmVardImpressions.h>
#include <VentraKmVardProfile.h>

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
    kvtest::RunTree tree{true, QStringLiteral("VENTRA KM VARD Catalog"), QStringLiteral("DatasVENTRAKMVARDcata")};
    kv::ProgramRun run;
    Setup() {
        kv::ui::setDialogRunner([](QMessageBox&) { return int(QMessageBox::Ok); });
        tree.buildSampleDatabases();
        for (const char* sub : {"VENTRAKMVARDcata", "docs"}) {
            const QString from = QStringLiteral(KV_DATA_DIR) + QStringLiteral("/Drawings/") + QLatin1String(sub);
            const QString to = tree.programDir + QStringLiteral("Drawings/") +
                               (QLatin1String(sub) == QLatin1String("docs") ? QStringLiteral("docs/") : QString());
            QDir().mkpath(to);
            for (const QString& f : QDir(from).entryList(QDir::Files)) QFile::copy(from + u'/' + f, to + f);
        }
        run = kv::startProgram(ventrakmvard::ventraKmVardProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_CombinationChange(benchmark::State& state) {
    kv::TDM1& dm = *setup().run.DM1;
    dm.S.ModeleHR = QStringLiteral("VTKMt 13");
    ventrakmvard::TFrm_Main f(dm);
    f.show();
    f.wwRadioGroup8->setItemIndex(2);
    int hand = 0;
    for (auto _ : state) {
        f.wwRadioGroupRL->setItemIndexChangeOnly(hand);
        f.wwRadioGroupCombiClick(f.wwRadioGroupRL);
        hand = 1 - hand;
        benchmark::DoNotOptimize(dm.S.CodeBarreQC);
    }
}
BENCHMARK(BM_CombinationChange)->Unit(benchmark::kMicrosecond);

void BM_ZoneChange(benchmark::State& state) {
    kv::TDM1& dm = *setup().run.DM1;
    dm.S.ModeleHR = QStringLiteral("VTKMt 13");
    ventrakmvard::TFrm_Main f(dm);
    f.show();
    f.wwCheckBoxPrefiltre->setChecked(true);
    int k = 0;
    // Supply filter, pre-filter, wheel, extract filter in turn (right hand, large picture).
    static const int points[4][2] = {{100, 200}, {60, 200}, {170, 100}, {260, 60}};
    for (auto _ : state) {
        f.Image3MouseMove(points[k][0], points[k][1]);
        k = (k + 1) % 4;
        benchmark::DoNotOptimize(f.zoneOf(3));
    }
}
BENCHMARK(BM_ZoneChange)->Unit(benchmark::kMicrosecond);

void BM_QuotationWithCoilPageAndCertificate(benchmark::State& state) {
    kv::TDM1& dm = *setup().run.DM1;
    dm.S.ModeleHR = QStringLiteral("VTKMt 13");
    ventrakmvard::TFrm_Main f(dm);
    f.show();
    f.wwCheckBox1->click();
    f.BitBtnBA->click();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("offer.pdf"));
    for (auto _ : state) {
        f.computeAirPaths();
        ventrakmvard::TFrm_Impressions d(dm, f.choices());
        d.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        d.AllBox1.setFileName(file);
        d.AllBox1.setWantShow(false);
        benchmark::DoNotOptimize(d.PrintOffreVTKMtPDF(QStringLiteral("Offre de prix"), 0, true, false, false));
    }
}
BENCHMARK(BM_QuotationWithCoilPageAndCertificate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
