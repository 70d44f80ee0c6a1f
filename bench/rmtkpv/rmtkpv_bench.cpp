// The RMTKPV lists: one refill of the EC list of 300 fans at 2000 m³/h and 200 Pa with the
// four mini curves of the page, and the same for the AC list of 300 fans with its bands, on
// the sample fans copied up to 300 rows; the complete document ("Tout") of an EC fan to PDF.

#include <RmtkpvData.h>
#include <RmtkpvProfile.h>
#include <Src_Choix_AC.h>
#include <Src_Choix_ECM.h>
#include <Src_Detail_ECM.h>
#include <Impressions.h>

#include <FanUnitState.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QMessageBox>
#include <benchmark/benchmark.h>

using namespace kv;

namespace {

// Members are destroyed in reverse order: the data module goes first, then the profile it was
// built from, then the run tree whose folders both were set up on.
struct Setup {
    kvtest::RunTree t{true, QStringLiteral("RMTKPV Serie"), QString()};
    ProgramProfile profile = rmtkpvProfile();
    std::unique_ptr<TDM1> dm;
    Setup()
    {
        // Answers Ok to every message box that goes through this runner, so that an unattended run
        // does not wait for a click.
        ui::setDialogRunner([](QMessageBox&) { return int(QMessageBox::Ok); });
        const QString programDir = t.root + "/RMTKPV Serie/";
        kvtest::RunTree::writeEngineIni(t.commonDir);
        kvtest::RunTree::buildDatabase("DatasKalvorGroup", t.commonDir);
        QDir().mkpath(programDir + "Drawings/menu");
        QFile::copy(KV_DATA_DIR "/Drawings/menu/logoIntro.svg", programDir + "Drawings/menu/logoIntro.svg");
        // The documents' pictures: logo, fan drawings and rooms.
        const QDir own(QStringLiteral(KV_DATA_DIR "/Drawings/RMTKPV"));
        for (const QString& f : own.entryList({QStringLiteral("*.svg")}, QDir::Files))
            QFile::copy(own.filePath(f), programDir + QStringLiteral("Drawings/") + f);
        for (const char* f : {"FreeField", "KvgTestRoom", "RoomFloor", "RoomWall", "RoomCorner"})
            QFile::copy(QStringLiteral(KV_DATA_DIR "/Drawings/%1.svg").arg(f), programDir + QStringLiteral("Drawings/%1.svg").arg(f));
        // The order matters: the profile passes through the installer before the data module is
        // built from it, and attachDataModule needs the module to exist. The start forms come
        // last, once DataModuleCreate has run.
        installRmtkpvProgram(profile);
        dm = std::make_unique<TDM1>(profile, StartEnvironment{programDir, t.appData});
        profile.attachDataModule(*dm);
        dm->DataModuleCreate();
        profile.createStartForms(*dm);
        // 300 fans of each kind: the program's sample rows copied under new codes.
        for (const char* table : {"Fan_ecm", "Fan_ac"}) {
            const QString prefix = QString::fromLatin1(table) == "Fan_ecm" ? "RE" : "RA";
            // Counts the whole table, including rows whose code does not begin with the prefix.
            const auto count = [&] {
                return dm->KalvorGroupSession.select(TDM1::SharedDatabase,
                                                     QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table))
                    .rows[0][0]
                    .toInt();
            };
            // SELECT * copies CODEID too, so the copies match the filter and the next round
            // doubles them. With 40 matching rows and no others the table goes 40, 80, 160, 320
            // and stops there: 300 is a minimum, not the exact size. The count grows only if at
            // least one row carries the prefix.
            for (int round = 0; count() < 300; ++round)
                dm->KalvorGroupSession.exec(
                    TDM1::SharedDatabase,
                    QStringLiteral("INSERT INTO \"%1\" SELECT * FROM \"%1\" WHERE substr(CODEID, 1, 2) = '%2'")
                        .arg(table, prefix));
        }
    }
};

Setup& setup()
{
    // Built on the first call, which comes from a benchmark and so after main has created the
    // QApplication that the forms need. All three benchmarks share this one instance, so whatever
    // one leaves in the data module is seen by the next.
    static Setup s;
    return s;
}

void BM_EcListRefillWithFourMiniCurves(benchmark::State& state)
{
    Setup& s = setup();
    s.dm->TblFAN_ECM1->open();
    rmtkpv::TFrm_Choix_ECM form(*s.dm);
    form.FormActivate();
    form.Edit1->setText("2000");
    form.Edit2->setText("200");
    // The loop calls the timer's handler itself; stopping the timer keeps a pending timeout from
    // adding a refill of its own.
    form.Timer1.stop();
    for (auto _ : state) {
        form.Timer1Timer();
        benchmark::DoNotOptimize(fanunit::SelectionOf(*s.dm).ECM_fans.data());
    }
    // Reports the length of the list after the last refill, so that the time can be read against
    // the number of fans it covers.
    state.counters["fans"] = double(fanunit::SelectionOf(*s.dm).ECM_fans.size());
    s.dm->TblFAN_ECM1->close();
}
BENCHMARK(BM_EcListRefillWithFourMiniCurves)->Unit(benchmark::kMillisecond);

void BM_AcListRefillWithFourMiniCurves(benchmark::State& state)
{
    Setup& s = setup();
    // The AC table is reached through Rmtkpv(*s.dm), not as a member of the data module like the
    // EC one. It is opened before the form is built and closed after the last refill.
    Rmtkpv(*s.dm).TblFAN_AC1->open();
    rmtkpv::TFrm_Choix_AC form(*s.dm);
    form.FormActivate();
    form.Edit1->setText("1500");
    form.Edit2->setText("150");
    form.Timer1.stop();
    for (auto _ : state) {
        form.Timer1Timer();
        benchmark::DoNotOptimize(fanunit::SelectionOf(*s.dm).AC_fans.data());
    }
    state.counters["fans"] = double(fanunit::SelectionOf(*s.dm).AC_fans.size());
    Rmtkpv(*s.dm).TblFAN_AC1->close();
}
BENCHMARK(BM_AcListRefillWithFourMiniCurves)->Unit(benchmark::kMillisecond);

void BM_EcToutDocumentToPdf(benchmark::State& state)
{
    Setup& s = setup();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.4.0.0"));
    s.dm->TblFAN_ECM1->open();
    // A reference into the data module's state: the list filled by the form in the block below
    // outlives that form.
    auto& sel = fanunit::SelectionOf(*s.dm);
    {
        rmtkpv::TFrm_Choix_ECM form(*s.dm);
        form.FormActivate();
        form.Edit1->setText("2000");
        form.Edit2->setText("200");
        form.Timer1.stop();
        // One refill by hand, because front() below needs a list that is not empty.
        form.Timer1Timer();
    }
    sel.TypeFan = QStringLiteral("ZEK");
    // Taken as a copy, so later changes to the list do not touch it.
    const fanunit::TECM_fans fan = sel.ECM_fans.front(); // the best feasible fan
    {
        // The detail form writes the texts the sound page prints.
        rmtkpv::TFrm_Detail_ECM detail(*s.dm);
        // The code and test number go in before show(), so that the form is shown for the chosen
        // fan.
        detail.codeid = fan.id;
        detail.Tnumb = fan.test;
        detail.show();
        detail.hide();
    }
    QTemporaryDir out;
    rmtkpv::DocumentRequest r;
    r.choice = 3;
    r.fileName = out.filePath(QStringLiteral("Tout.pdf"));
    r.wantShow = false;
    for (auto _ : state) {
        QString error;
        if (!rmtkpv::PrintDocument(*s.dm, r, error))
            state.SkipWithError(error.toStdString().c_str());
    }
    // Each iteration writes the same path, so this is the size of the last document. It has to be
    // read while the temporary directory still exists.
    state.counters["bytes"] = double(QFileInfo(r.fileName).size());
    s.dm->TblFAN_ECM1->close();
}
BENCHMARK(BM_EcToutDocumentToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Comes after the QApplication, since Qt's font database needs a running application object,
    // and before any benchmark lays out text.
    ui::registerFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
