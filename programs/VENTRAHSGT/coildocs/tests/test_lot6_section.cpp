// The Ecodesign section of the VENTRA HS GT documents with the sample catalogue: information
// sheet per typology, compliance page with its graph, machine presets, a configuration that
// fails its limit, a refused rating, and the same pages on a counting kit.

#include "CoilWorld.h"

#include <EcodesignProgram.h>
#include <FanSound.h>
#include <HsgtFormState.h>
#include <KvEcodesignSheetCheck.h>
#include <KvNumber.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace coiltest;

namespace {
struct Printed {
    int pages = 0;
    QString sheet, compliance; // pages 2 and 3
};

Printed printLot6(CoilWorld& w, bool graph, kv::PdfKit::Mode mode = kv::PdfKit::Mode::Draw)
{
    QTemporaryDir dir;
    Page pg(w, dir.path(), mode);
    Printed out;
    if (!pg.begin()) return out;
    hsgt::PrintSectionLOT6PDF(pg.ctx, pg.hooks, *w.dm, w.state, w.job, graph);
    EXPECT_EQ(pg.noPage, 1); // the certificate pages are not numbered
    if (!pg.end()) return out;
    if (mode == kv::PdfKit::Mode::Count) {
        out.pages = pg.kit.pageCount();
        return out;
    }
    out.pages = pdfPages(pg.file);
    if (qEnvironmentVariableIsSet("COILDOCS_KEEP")) QFile::copy(pg.file, qEnvironmentVariable("COILDOCS_KEEP"));
    out.sheet = pdfText(pg.file, 2);
    if (out.pages >= 3) out.compliance = pdfText(pg.file, 3);
    return out;
}

const QByteArray kPresetsOn = "[Kalvor Group\\VENTRA HS GT Serie\\Customize]\n"
                              "PrintSFPintLimiteYesNo.Visible=True\nPrintLot6ComplianceYesNo.Visible=1\n";
const QByteArray kPresetsOff = "[Kalvor Group\\VENTRA HS GT Serie\\Customize]\n"
                               "PrintSFPintLimiteYesNo.Visible=False\nPrintLot6ComplianceYesNo.Visible=0\n";

// A rating with fixed results (state, dry efficiency, drops on both sides).
std::function<void(double*, double*)> fixedLibrary(double state, double eta, double dp)
{
    return [=](double* in, double* out) {
        for (int i = 0; i < 37; ++i) out[i] = 0;
        for (int i = 0; i < 9; ++i) out[i + 1] = in[i];
        out[0] = state;
        out[13] = 15;
        out[16] = eta;
        out[22] = dp;
        out[26] = 4;
        out[35] = dp;
    };
}
} // namespace

TEST(Lot6Section, NonResidentialUnitGetsTheSheetAndTheCompliancePage)
{
    CoilWorld w(kPresetsOff);
    w.configure(QStringLiteral("450 GT R"), 450);
    const Printed p = printLot6(w, true);
    ASSERT_EQ(p.pages, 3);
    EXPECT_TRUE(p.sheet.contains(w.T("txt0724")));
    EXPECT_TRUE(p.sheet.contains(w.T("txt0857")));
    EXPECT_TRUE(p.sheet.contains(w.job.detail[0][1]));
    EXPECT_TRUE(rowWith(p.sheet, w.T("txt0728")).contains(w.T("txt0745")));
    EXPECT_TRUE(lineWith(p.sheet, w.T("txt0729")).contains(w.T("txt9080")));
    EXPECT_TRUE(lineWith(p.sheet, w.T("txt0727")).contains("604501"));
    EXPECT_TRUE(lineWith(p.sheet, w.T("txt0744")).contains("www.kalvor.example"));
    EXPECT_TRUE(p.sheet.contains("Kalvor Group"));
    EXPECT_TRUE(p.compliance.contains(w.T("txt0778")));
    const QString eta = lineWith(p.compliance, w.T("txt0779"));
    EXPECT_FALSE(eta.endsWith(" -")) << eta.toStdString();
    EXPECT_TRUE(lineWith(p.compliance, w.T("txt0780")).endsWith(" 73"));
    EXPECT_FALSE(lineWith(p.compliance, w.T("txt0783")).endsWith(" -"));
    EXPECT_TRUE(p.compliance.contains(w.T("txt0786")));
    // The machine settings say no: the limit and verdict rows stay empty.
    EXPECT_FALSE(p.compliance.contains(w.T("txt0784")));
    EXPECT_FALSE(p.compliance.contains(w.T("txt0856")));
    EXPECT_EQ(printLot6(w, false).compliance.contains(w.T("txt0786")), false);
    EXPECT_EQ(printLot6(w, true, kv::PdfKit::Mode::Count).pages, 3);
}

TEST(Lot6Section, ModelWithoutGraphPicture)
{
    CoilWorld w(kPresetsOn);
    // This copy of the catalogue lacks the model's graph.
    ASSERT_TRUE(QFile::remove(w.drawingFile(QStringLiteral("EcodesignArea1600 GT L 2018.png"))));
    w.configure(QStringLiteral("1600 GT L"), 1600);
    const Printed p = printLot6(w, true);
    ASSERT_EQ(p.pages, 3);
    EXPECT_TRUE(p.compliance.contains(w.T("txt0779")));
    EXPECT_FALSE(p.compliance.contains(w.T("txt0786")));
}

TEST(Lot6Section, ResidentialAndMissingRows)
{
    CoilWorld w;
    // This copy of the catalogue gives one unit the residential layout and another no row.
    const QString db = w.dm->profile().databaseName;
    w.dm->KalvorGroupSession.exec(db, QStringLiteral(
        "UPDATE CertifLOT6 SET TYPOLOGIE='txt0747', FOURNISSEUR='Kalvor Group', TYPEctrl='txt9083', FACTEURctrl='0,65', "
        "DEBITmax='1550', DEBITref='0,301', PRESSIONextRef='50', SPI='0,28', SECfr='-79,5', SECmoy='-39,8', "
        "SECch='-15,2', CLASSEenergetique='A+' WHERE CODEID='613002'"));
    w.dm->KalvorGroupSession.exec(db, QStringLiteral("DELETE FROM CertifLOT6 WHERE CODEID='620002'"));
    w.configure(QStringLiteral("1300 GT L"), 1300);
    Printed p = printLot6(w, true);
    EXPECT_EQ(p.pages, 2);
    EXPECT_TRUE(lineWith(p.sheet, w.T("txt0728")).contains(w.T("txt0747")));
    EXPECT_TRUE(lineWith(p.sheet, w.T("txt0757")).contains(w.T("txt9083")));
    EXPECT_TRUE(p.sheet.contains("EN 13141-7"));
    EXPECT_EQ(printLot6(w, true, kv::PdfKit::Mode::Count).pages, 2);

    // Without a row: the sheet's page says so instead of its table, and no working-point page.
    w.configure(QStringLiteral("2000 GT L"), 2000);
    p = printLot6(w, true);
    EXPECT_EQ(p.pages, 2);
    EXPECT_TRUE(p.sheet.simplified().contains(w.T("txt9084"))) << p.sheet.toStdString();
    EXPECT_FALSE(p.sheet.contains(w.T("txt0753")));
    EXPECT_FALSE(p.sheet.contains(w.T("txt0727")));
    EXPECT_EQ(printLot6(w, true, kv::PdfKit::Mode::Count).pages, 2);
}

TEST(Lot6Section, PresetsAllowTheLimitAndVerdict)
{
    CoilWorld w(kPresetsOn);
    w.configure(QStringLiteral("450 GT R"), 450);
    const Printed p = printLot6(w, false);
    const QString limit = lineWith(p.compliance, w.T("txt0784"));
    EXPECT_FALSE(limit.isEmpty());
    EXPECT_FALSE(limit.endsWith(" -"));
    const QString verdict = lineWith(p.compliance, w.T("txt0856"));
    EXPECT_TRUE(verdict.endsWith(" " + w.T("txt0086")) || verdict.endsWith(" " + w.T("txt0087"))) << verdict.toStdString();
}

// A machine setting of the page that is missing (read as empty) or not a Boolean is a
// conversion error that leaves the page unfinished for the document's caller to report.
TEST(Lot6Section, PresetsMissingOrNotBooleanAreAConversionError)
{
    struct Case {
        const char* machine;
        const char* name; // the setting the message names
        bool inTheFile;   // the value is in the machine settings of the tree (else in none)
    };
    for (const Case c : {Case{"", "PrintSFPintLimiteYesNo.Visible", false},
                         Case{"[Kalvor Group\\VENTRA HS GT Serie\\Customize]\n"
                              "PrintSFPintLimiteYesNo.Visible=maybe\nPrintLot6ComplianceYesNo.Visible=True\n",
                              "PrintSFPintLimiteYesNo.Visible", true},
                         Case{"[Kalvor Group\\VENTRA HS GT Serie\\Customize]\n"
                              "PrintSFPintLimiteYesNo.Visible=True\nPrintLot6ComplianceYesNo.Visible=\n",
                              "PrintLot6ComplianceYesNo.Visible", true}}) {
        SCOPED_TRACE(c.machine);
        CoilWorld w{QByteArray(c.machine)};
        w.configure(QStringLiteral("450 GT R"), 450);
        // The message names the setting, its section and the file that holds it, or the
        // installation's own machine settings where it belongs.
        const QString file = c.inTheFile ? w.tree.configDirs + "/Kalvor Group/machine.ini"
                                         : kv::SettingsStore::installationMachineFile(w.tree.programDir);
        const QString expected = w.dm->Text("txt9431")
                                     .replace("%1", c.name)
                                     .replace("%2", "Kalvor Group\\VENTRA HS GT Serie\\Customize")
                                     .replace("%3", QDir::toNativeSeparators(file));
        try {
            printLot6(w, false);
            ADD_FAILURE() << "the page was finished";
        } catch (const kv::ConvertError& e) {
            EXPECT_EQ(e.message().toStdString(), expected.toStdString());
        }
    }
}

TEST(Lot6Section, ConfigurationThatFailsItsLimit)
{
    CoilWorld w(kPresetsOn);
    w.configure(QStringLiteral("1000 GT R"), 1000);
    // Coarse filters on both sides (F = 360) and a poor exchanger (E = −390): limit 308.
    w.state.sing.SingFILTREpul.txt3 = QStringLiteral("G4");
    w.state.sing.SingFILTREext.txt3 = QStringLiteral("G4");
    w.dm->GS_CALCULATION = fixedLibrary(0, 60, 80);
    const Printed p = printLot6(w, false);
    EXPECT_TRUE(lineWith(p.compliance, w.T("txt0781")).endsWith(" -390"));
    EXPECT_TRUE(lineWith(p.compliance, w.T("txt0782")).endsWith(" 360"));
    EXPECT_TRUE(lineWith(p.compliance, w.T("txt0784")).endsWith(" 308"));
    EXPECT_EQ(lineWith(p.compliance, w.T("txt0856")), w.T("txt0856") + " " + w.T("txt0087"));
}

namespace {
// The number at the end of a line of the compliance page; none for "-" or no line.
std::optional<int> valueOf(const QString& page, const QString& label)
{
    const QString line = lineWith(page, label);
    bool ok = false;
    const int v = line.section(QLatin1Char(' '), -1).toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}
} // namespace

TEST(Lot6Section, ShippedCatalogueFiltersGiveTheCorrectionAndAVerdict)
{
    for (const auto& [model, q] : {std::pair{QStringLiteral("450 GT R"), 450}, std::pair{QStringLiteral("1000 GT R"), 1000}}) {
        SCOPED_TRACE(model.toStdString());
        CoilWorld w(kPresetsOn);
        w.configure(model, q);
        // The catalogue's filter rows: the ISO 16890 class shown, the EN 779 class read here.
        EXPECT_EQ(w.state.sing.SingFILTREpul.txt2, "ePM1 55%");
        EXPECT_EQ(w.state.sing.SingFILTREpul.txt3, "F7");
        EXPECT_EQ(w.state.sing.SingFILTREext.txt2, "ePM10 50%");
        EXPECT_EQ(w.state.sing.SingFILTREext.txt3, "M5");
        const Printed p = printLot6(w, false);
        ASSERT_EQ(p.pages, 3);
        EXPECT_EQ(valueOf(p.compliance, w.T("txt0782")), 0); // fine and medium filter: F = 0
        const auto eta = valueOf(p.compliance, w.T("txt0779"));
        const auto e = valueOf(p.compliance, w.T("txt0781"));
        const auto sfp = valueOf(p.compliance, w.T("txt0783"));
        const auto limit = valueOf(p.compliance, w.T("txt0784"));
        ASSERT_TRUE(eta && e && sfp && limit);
        EXPECT_EQ(*e, int(std::lround((*eta * 0.01 - 0.73) * 3000)));
        EXPECT_EQ(*limit, int(std::lround(*e + 1100 - q * 150.0 / 3600.0)));
        const bool compliant = *eta >= 73 && *sfp <= *limit;
        EXPECT_EQ(lineWith(p.compliance, w.T("txt0856")),
                  w.T("txt0856") + " " + w.T(compliant ? "txt0086" : "txt0087"));
    }
}

TEST(Lot6Section, FilterClassesOfThe2018Correction)
{
    struct Case { const char *supply, *extract; int f; };
    for (const Case& c : {Case{"F7", "G4", 160}, Case{"M5", "M5", 200}, Case{"G4", "G4", 360}, Case{"G4", "F7", 0}}) {
        SCOPED_TRACE(std::string(c.supply) + "/" + c.extract);
        CoilWorld w(kPresetsOn);
        w.configure(QStringLiteral("1000 GT R"), 1000);
        w.state.sing.SingFILTREpul.txt3 = QString::fromLatin1(c.supply);
        w.state.sing.SingFILTREext.txt3 = QString::fromLatin1(c.extract);
        w.dm->GS_CALCULATION = fixedLibrary(0, 78, 80);
        const Printed p = printLot6(w, false);
        EXPECT_EQ(valueOf(p.compliance, w.T("txt0782")), c.f);
        // E 150: 150 + 1100 − 1000 × 150 / 3600 − F.
        EXPECT_EQ(valueOf(p.compliance, w.T("txt0784")), int(std::lround(150 + 1100 - 1000 * 150.0 / 3600.0 - c.f)));
    }
}

// A filter class that is missing makes "any other pair": F = 0, with its limit and verdict
// (a unit with one filter class missing prints the 2018 correction of its pair, here none).
TEST(Lot6Section, FilterWhoseClassIsMissingTakesNoCorrection)
{
    CoilWorld w(kPresetsOn);
    w.configure(QStringLiteral("1000 GT R"), 1000);
    w.state.sing.SingFILTREext.txt3.clear(); // one filter class missing
    w.dm->GS_CALCULATION = fixedLibrary(0, 78, 80);
    const Printed p = printLot6(w, false);
    ASSERT_EQ(p.pages, 3);
    EXPECT_EQ(valueOf(p.compliance, w.T("txt0781")), 150);
    const auto sfp = valueOf(p.compliance, w.T("txt0783"));
    ASSERT_TRUE(sfp.has_value());
    EXPECT_EQ(valueOf(p.compliance, w.T("txt0782")), 0);
    const int limit = int(std::lround(150 + 1100 - 1000 * 150.0 / 3600.0));
    EXPECT_EQ(valueOf(p.compliance, w.T("txt0784")), limit);
    EXPECT_EQ(lineWith(p.compliance, w.T("txt0856")),
              w.T("txt0856") + " " + w.T(*sfp <= limit ? "txt0086" : "txt0087"));
}

TEST(Lot6Section, UnitBelowTheMinimumEfficiencyIsNotCompliant)
{
    CoilWorld w(kPresetsOn);
    w.configure(QStringLiteral("1000 GT R"), 1000);
    // ηt 72 % with the shipped filters: E = −30, the limit stays far above the unit's SFPint.
    w.dm->GS_CALCULATION = fixedLibrary(0, 72, 20);
    const Printed p = printLot6(w, false);
    ASSERT_EQ(p.pages, 3);
    EXPECT_EQ(valueOf(p.compliance, w.T("txt0779")), 72);
    EXPECT_EQ(valueOf(p.compliance, w.T("txt0781")), -30);
    const auto sfp = valueOf(p.compliance, w.T("txt0783"));
    const auto limit = valueOf(p.compliance, w.T("txt0784"));
    ASSERT_TRUE(sfp && limit);
    EXPECT_LT(*sfp, *limit);
    EXPECT_EQ(lineWith(p.compliance, w.T("txt0856")), w.T("txt0856") + " " + w.T("txt0087"));
}

TEST(Lot6Section, RefusedRatingPrintsDashesAndNoVerdict)
{
    CoilWorld w(kPresetsOn);
    w.configure(QStringLiteral("1000 GT R"), 1000);
    w.dm->GS_CALCULATION = fixedLibrary(1, 78, 100);
    const Printed p = printLot6(w, false);
    EXPECT_TRUE(lineWith(p.compliance, w.T("txt0779")).endsWith(" -"));
    EXPECT_TRUE(lineWith(p.compliance, w.T("txt0781")).endsWith(" -"));
    EXPECT_TRUE(lineWith(p.compliance, w.T("txt0783")).endsWith(" -"));
    EXPECT_TRUE(lineWith(p.compliance, w.T("txt0784")).endsWith(" -"));
    EXPECT_EQ(lineWith(p.compliance, w.T("txt0856")), w.T("txt0856") + " -");
    EXPECT_FALSE(p.compliance.contains("-2190"));
}

namespace {
// The configuration form's program state: its records (components, exchanger, fans, coil)
// are the data module's.
hsgt::HsgtState& programState(CoilWorld& w)
{
    hsgt::HsgtState& st = w.state;
    st.MemoChoix[hsgt::MemoOrientation] = 1;
    return st;
}

hsgt::HsgtPrintJob job(CoilWorld& w)
{
    hsgt::HsgtPrintJob j = w.job;
    j.conditions = hsgt::ConditionsOffre(w.S());
    return j;
}
} // namespace

TEST(Lot6Section, ProgramStateGivesTheSamePages)
{
    CoilWorld w(kPresetsOn);
    w.configure(QStringLiteral("1000 GT R"), 1000);
    w.addCoil();
    const hsgt::HsgtState& st = programState(w);
    const hsgt::HsgtPrintJob j = job(w);
    QTemporaryDir dir;
    Page a(w, dir.path() + "/a", kv::PdfKit::Mode::Count), b(w, dir.path(), kv::PdfKit::Mode::Draw);
    QDir().mkpath(dir.path() + "/a");
    ASSERT_TRUE(b.begin());
    hsgt::PrintSectionBAPDF(b.ctx, b.hooks, *w.dm, st, j);
    hsgt::PrintSectionLOT6PDF(b.ctx, b.hooks, *w.dm, st, j, true);
    ASSERT_TRUE(b.end());
    ASSERT_TRUE(a.begin());
    hsgt::PrintSectionBAPDF(a.ctx, a.hooks, *w.dm, st, j);
    hsgt::PrintSectionLOT6PDF(a.ctx, a.hooks, *w.dm, st, j, true);
    ASSERT_TRUE(a.end());
    EXPECT_EQ(pdfPages(b.file), 4);
    EXPECT_EQ(a.kit.pageCount(), 4);
    EXPECT_EQ(b.noPage, 2); // the coil page is numbered, the certificate pages are not
    const QString coil = pdfText(b.file, 2);
    EXPECT_TRUE(coil.contains(w.T("txt0286") + " - BAext+"));
    EXPECT_TRUE(coil.contains("400 mm (H)"));
    const QString page = pdfText(b.file, 4);
    const hsgt::EcodesignFigures f = hsgt::CalculEcodesignAuPtFct(hsgt::EcodesignConfigOf(*w.dm, w.state, w.job.preChauffage));
    EXPECT_TRUE(lineWith(page, w.T("txt0783")).endsWith(" " + f.compliance.sfpInt)) << page.toStdString();
    EXPECT_TRUE(lineWith(page, w.T("txt0779")).endsWith(" " + f.compliance.etaT));
}

// The information sheet of a unit configured at its row's nominal point (both airflows, the
// nominal 200 Pa on both fans, the sample's exchanger) prints the program's own figures there
// (KvEcodesignSheetCheck.h).
TEST(Lot6Section, TheSheetPrintsTheUnitsOwnFiguresAtItsNominalPoint)
{
    CoilWorld w(kPresetsOn);
    const kv::eco::CertifLOT6Row row = kv::eco::ReadCertifLOT6(*w.dm, QStringLiteral("CODEID"), QStringLiteral("610001"));
    ASSERT_EQ(row.value(QStringLiteral("TYPOLOGIE")), QStringLiteral("txt0745"));
    kvtest::NominalFigures unit = kvtest::NominalPointOf(row);
    ASSERT_EQ(unit.pressure, 200.0); // the external pressure the configuration gives both fans
    w.configure(QStringLiteral("1000 GT R"), int(std::lround(unit.airflow)));
    const Printed p = printLot6(w, true);
    ASSERT_EQ(p.pages, 3);
    std::array<kv::eco::Figure, 3> pdc{};
    const std::array<kv::eco::Figure, 3> kw = kv::eco::CalculKWSFP_intLot6(hsgt::EcodesignConfigOf(*w.dm, w.state, w.job.preChauffage), &pdc);
    ASSERT_TRUE(kvtest::TakeRoutineFigures(unit, pdc, kw));
    kvtest::ExpectSheetOfTheUnitAtItsNominalPoint(p.sheet, p.compliance, [&](const char* k) { return w.T(QString::fromLatin1(k)); },
                                                  unit);
    // The casing's sound power: the sound the fan form's steps radiate through the casing from
    // both catalogue fans evaluated at that point (the sound block's "radiated" row).
    const kv::FanCatalogue cat = hsgt::FanCatalogueOf(*w.dm, QStringLiteral("1000 GT R"));
    kv::SoundArrays sound;
    const QString q = kv::floatToStrFixed(unit.airflow, 6, 0);
    for (const auto& [flux, drop] : {std::pair{QStringLiteral("PULSION"), unit.dropSupply},
                                     std::pair{QStringLiteral("EXTRACTION"), unit.dropExtract}}) {
        const kv::FanEvaluationResult r =
            kv::FanEvaluation::RemplirDatas(cat, {q, kv::floatToStrFixed(drop, 6, 0), QStringLiteral("200")});
        ASSERT_TRUE(r.feasible && r.sound.ok) << flux.toStdString();
        kv::ApplyFanSound(sound, r.sound, flux, 20.4);
    }
    const QString casing = lineWith(p.sheet, w.T(QStringLiteral("txt0742"))).section(u' ', -1);
    EXPECT_NEAR(kv::strToFloat(casing), sound.LwARayonne[8], 0.5) << casing.toStdString();
    // Physics: the casing radiates less than the fans put into the ducts.
    EXPECT_LT(sound.LwARayonne[8], sound.LwAPulsion2[8]);
}
