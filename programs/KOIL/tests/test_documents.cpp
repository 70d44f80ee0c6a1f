// The KOIL documents read back from the PDF: header, description, coil block per duty, price
// block, address and disclaimer lines, the drawing page, the failures of a job, and the CSV
// list. The coil state is set as a calculation leaves it (argument block, texts, record).

#include "KoilFixture.h"

#include <KvNumber.h>
#include <KvSys.h>
#include <PdfTestTools.h>
#include <Src_Impressions.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace koiltest;

namespace {

struct DocRun : KoilRun {
    QTemporaryDir out;
    explicit DocRun(const std::function<void(kvtest::RunTree&)>& before = {}) : KoilRun(before)
    {
        QDir().mkpath(programDir + "Drawings/docs");
        QFile::copy(QStringLiteral(KOIL_DATA_DIR "/Drawings/docs/logoPrint.svg"), programDir + "Drawings/docs/logoPrint.svg");
        for (const QFileInfo& fi : QDir(QStringLiteral(KOIL_DATA_DIR "/Drawings/KOIL")).entryInfoList({"*.svg"}))
            QFile::copy(fi.filePath(), programDir + "Drawings/" + fi.fileName());
        setCoil(2);
        auto& c = dm->state().MyConditions;
        c.PB = "1234,5";
        c.remise = "10";
        c.quantite = "2";
        c.delai = "4 weeks";
        c.paiement = "30 days";
        c.validite = "1 month";
        dm->state().ShowPrixBrut = true;
        dm->state().CoeffRemise = 1;
    }
    // The state of a good calculation of duty `mode` on YC 7-2 (K07200), or on the special coil.
    void setCoil(int mode, bool special = false, const QString& codeId = "K07200")
    {
        auto& c = dm->state().Coil;
        kv::ParametresDllv5 p;
        p.mode = mode;
        p.geometry = 2;
        p.tubesType = 5; // "CR.33" of the six tubes
        p.finSpacing = 6; // "2,5"
        p.finType = 3;    // "AL.12"
        p.amsl = 250;
        p.safetyFactor = 0.1;
        p.foulingFactor = 0.00002;
        p.length = 800;
        p.height = 500;
        p.r_AIRFLOWRATE = 1;
        p.r_AIRVELOCITY = 2.78;
        p.r_AIRINLETTEMPERATURE = 30;
        p.r_AIROUTLETTEMPERATURE = 14.2;
        p.r_AIRINLETHUMIDITY = 0.5;
        p.r_AIROUTLETHUMIDITY = 0.93;
        p.r_AIRPRESSUREDROP = 87;
        p.r_SHF = 0.75;
        p.r_CONDENSEDWATER = 0.0042;
        p.r_FLUIDINLETTEMPERATURE = 7;
        p.r_FLUIDOUTLETTEMPERATURE = 12;
        p.r_FLUIDSUPERHEATING = 5;
        p.r_FLUIDSUBCOOLING = 3;
        p.r_TEVAPORATIONORCONDENSATION = 41.5;
        p.r_FLUIDFLOWRATE = 0.0005;
        p.r_FLUIDVELOCITY = 1.23;
        p.r_FLUIDPRESSUREDROP = 23450;
        p.r_NOMINALCAPACITY = 42000;
        p.r_NROWS = 4;
        p.r_NCIRCUITS = 10;
        p.r_PRIMARYSURFACE = 3.21;
        p.r_SECONDARYSURFACE = 45.67;
        p.r_VOLUME = 6.5;
        p.r_WEIGHT = 31.25;
        p.r_AIRPRESSURE = 98300;
        p.r_FLUIDMASSFLOWRATE = 345.67;
        p.r_EVAPORATIONORCONDENSATIONPRESSURE = 1234.56;
        c.params = p;
        c.code = "SPECIAL-22-10-X";
        c.fluidName = mode <= 2 ? "Water" : "R410A";
        c.calculated = kv::CalculatedCoil{};
        c.calculated.valid = true;
        c.calculated.duty = mode - 1;
        c.calculated.special = special;
        c.calculated.type = special ? QString() : QStringLiteral("YC 7-2");
        c.calculated.codeId = special ? QString() : codeId;
        c.calculated.delaiMin = "4";
        c.calculated.pv = 520;
    }
    QString pdf(const QString& name = "offre.pdf") { return out.filePath(name); }
    // Prints into `name`; the failures of the job are collected.
    bool print(int nochoix, const QString& name = "offre.pdf")
    {
        koil::TFrm_Impressions f(*dm);
        f.AllBox1.setFileName(pdf(name));
        f.AllBox1.setWantShow(false);
        f.onFailure = [this](const QString& t) { failures << t; };
        return f.PrintOffrePDF(nochoix == 0 ? "Offre de prix" : "Fiche technique", nochoix);
    }
    QString raw(const QString& name = "offre.pdf") { return pdftest::text(pdf(name), false); }
    QString T(const char* key) { return dm->Text(QString::fromLatin1(key)); }
    QStringList failures;
};

double topOf(const QVector<pdftest::Word>& w, const QString& text)
{
    const pdftest::Word* x = pdftest::findWord(w, text, 1);
    EXPECT_TRUE(x) << text.toStdString();
    return x ? x->box.top() : -1;
}

constexpr double kUnit = 2970.0 / 674.4 * pdftest::kPt; // one vertical layout unit in points

} // namespace

TEST(KoilDocuments, QuotationOfACatalogueCoilHasTheHeaderCoilPricesAndItsDrawingPage)
{
    DocRun d;
    kv::SettingsStore s;
    s.writeString("Commun\\LastOffre", "Societe", "Acme Coils");
    s.writeString("Commun\\LastOffre", "NomContact", "Smith");
    s.writeString("Commun\\User", "Adresse1", "Rue du Test 1");
    s.writeString("Commun\\User", "Tel", "02 123");
    ASSERT_TRUE(d.print(0)) << d.failures.join("\n").toStdString();
    EXPECT_EQ(pdftest::pageCount(d.pdf()), 2);
    const QString t = d.raw();
    EXPECT_TRUE(t.contains("Offre de prix " + d.T("txt0657")));
    EXPECT_TRUE(t.contains("YC 7-2 - (Codeid: K07200)"));
    EXPECT_TRUE(t.contains(d.T("txt0150"))); // the application of duty 2
    EXPECT_TRUE(t.contains("Acme Coils"));
    EXPECT_TRUE(t.contains(d.T("txt0186") + " :"));
    EXPECT_TRUE(t.contains("1 / 1"));
    EXPECT_TRUE(t.contains("Finned-tube coil KOIL"));
    EXPECT_TRUE(t.contains("1234,50 EUR"));
    EXPECT_TRUE(t.contains("10 % (2 " + d.T("txt0091") + ")"));
    EXPECT_TRUE(t.contains("Rue du Test 1"));
    EXPECT_TRUE(t.contains(d.T("txt0437") + d.T("txt0438")));
    EXPECT_TRUE(t.contains("Printed by " + d.T("txt0657") + " selection program (Version "));
    // Left column: list entries at their 1-based positions, the air properties 0-based.
    for (const char* v : {"S22-10", "CR.33", "AL.12", "2,5", "Inlet air", "98300", "0,000020", "31,25", "45,67"})
        EXPECT_TRUE(t.contains(v)) << v;
    // The page is A4 portrait, the drawing page landscape.
    QVector<pdftest::PageBox> pages;
    pdftest::words(d.pdf(), &pages);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_LT(pages[0].width, pages[0].height);
    EXPECT_GT(pages[1].width, pages[1].height);
}

TEST(KoilDocuments, EdgeCasesOfTheSheet)
{
    struct Case {
        const char* name;
        int nochoix;
        int mode;
        bool special;
        const char* codeId;
        int pages;
    };
    const Case cases[] = {
        {"technical sheet", 1, 2, false, "K07200", 2},
        {"special coil", 0, 2, true, "", 1},
        {"missing drawing", 0, 2, false, "K09401", 1},
    };
    for (const Case& c : cases) {
        DocRun d;
        if (QLatin1String(c.name) == QLatin1String("missing drawing")) { // the sample has every coil's drawing
            ASSERT_TRUE(QFile::remove(d.programDir + "Drawings/" + c.codeId + ".svg"));
        }
        d.setCoil(c.mode, c.special, c.codeId);
        ASSERT_TRUE(d.print(c.nochoix)) << c.name << d.failures.join("\n").toStdString();
        EXPECT_EQ(pdftest::pageCount(d.pdf()), c.pages) << c.name;
        const QString t = d.raw();
        EXPECT_EQ(t.contains(d.T("txt0071") + " :"), c.nochoix == 0) << c.name;
        EXPECT_EQ(t.contains("SPECIAL-22-10-X"), c.special) << c.name;
    }
}

TEST(KoilDocuments, RowsAndKeysOfEachDuty)
{
    struct Case {
        int mode;
        QStringList shown, hidden;
    };
    DocRun keys;
    auto T = [&](const char* k) { return keys.T(k); };
    const Case cases[] = {
        {1, {T("txt0179"), "l/h", "7,0 / 12,0"}, {T("txt0171"), T("txt0202"), T("txt0203"), T("txt0159"), T("txt0160"), "kg/h"}},
        {2, {T("txt0171"), T("txt0202"), T("txt0203"), "75,00", "4,20", "l/h"}, {T("txt0159"), T("txt9569")}},
        {3, {T("txt0160"), T("txt9568"), T("txt0207"), T("txt9567"), "345,67", "kg/h", "1234,56", "41,5"},
         {T("txt0171"), T("txt0179"), T("txt0159"), T("txt9570"), T("txt0204"), T("txt0205")}},
        {4, {T("txt0159"), T("txt9570"), T("txt9569"), T("txt0208"), T("txt0171"), "kg/h"},
         {T("txt0160"), T("txt0179"), T("txt0204"), T("txt0206")}},
    };
    for (const Case& c : cases) {
        DocRun d;
        d.setCoil(c.mode);
        ASSERT_TRUE(d.print(1)) << c.mode;
        const QString t = d.raw();
        for (const QString& s : c.shown) EXPECT_TRUE(t.contains(s)) << c.mode << " shows " << s.toStdString();
        for (const QString& s : c.hidden) EXPECT_FALSE(t.contains(s)) << c.mode << " hides " << s.toStdString();
        if (c.mode >= 3) {
            // The liquid-side and vapour-side temperatures in °C on this page.
            EXPECT_TRUE(t.contains(QStringLiteral("3,0\n°C")) || t.contains(QStringLiteral("3,0 °C"))) << t.toStdString();
        }
    }
}

TEST(KoilDocuments, AirflowOfOneCubicMetreASecondInEitherUnit)
{
    for (bool ls : {true, false}) {
        DocRun d([ls](kvtest::RunTree&) { writeUserSetting("Commun\\User", "DebitL/S", ls ? "1" : "0"); });
        d.dm->state().DebitLS = ls;
        ASSERT_TRUE(d.print(1));
        const QString t = d.raw();
        EXPECT_TRUE(t.contains(ls ? "1000" : "3600")) << ls;
        EXPECT_TRUE(t.contains(ls ? "l/s" : "m³/h")) << ls;
        EXPECT_FALSE(t.contains(ls ? "m³/h" : "l/s")) << ls;
    }
}

TEST(KoilDocuments, DescriptionIsCutAfterThirtyLinesWithoutItsEmptyLine)
{
    DocRun d;
    ASSERT_TRUE(d.print(1));
    const QString t = d.raw();
    EXPECT_TRUE(t.contains("Mounting in a duct"));       // line 30
    EXPECT_FALSE(t.contains("Delivery on a pallet"));    // line 31
    EXPECT_FALSE(t.contains("Line 33 of the description"));
    // 29 lines printed (the empty one dropped): the coil block starts 8 × 29 + 12 below the
    // description's start.
    const auto w = pdftest::words(d.pdf());
    const double first = topOf(w, "Finned-tube");
    const double heading = topOf(w, d.T("txt0162").section(QChar(32), -1));
    EXPECT_NEAR(heading - first, (8 * 29 + 12) * kUnit, 1.5);
}

TEST(KoilDocuments, EmptyDescriptionGivesAFrameOfEightAndMovesTheLineByTwelve)
{
    DocRun d;
    // No "KOIL" row: the description is empty.
    auto& t = *d.dm->TblDescription1;
    if (!t.active()) t.open();
    t.setIndexName("MODEL");
    ASSERT_TRUE(t.findKey({"KOIL"}));
    t.remove();
    ASSERT_TRUE(d.print(1));
    const auto w = pdftest::words(d.pdf());
    const double app = topOf(w, d.T("txt0148").section(' ', 0, 0));   // header line at 95
    const double heading = topOf(w, d.T("txt0162").section(QChar(32), -1)); // 106 + 12 + 4
    EXPECT_NEAR(heading - app, (106 + 12 + 4 - 95) * kUnit, 1.5);
}

TEST(KoilDocuments, PriceBlockVariants)
{
    const QString c100 = QString(100, 'x');
    {
        // Net prices: the net label, gross × coefficient, no discount line.
        DocRun d;
        d.dm->state().ShowPrixBrut = false;
        d.dm->state().CoeffRemise = 0.9;
        ASSERT_TRUE(d.print(0));
        const QString t = d.raw();
        EXPECT_TRUE(t.contains(d.T("txt0777") + " :"));
        EXPECT_FALSE(t.contains(d.T("txt0071") + " :"));
        EXPECT_TRUE(t.contains(kv::floatToStrFixed(1234.5 * 0.9, 8, 2) + " EUR"));
        EXPECT_FALSE(t.contains(" % ("));
    }
    {
        // Comment 2 alone stands at + 38 and is cut at 90 characters, the cut marked.
        DocRun d;
        d.dm->state().MyConditions.commentaires2 = c100;
        ASSERT_TRUE(d.print(0));
        const QString t = d.raw();
        const QString cut = QString(89, 'x') + QChar(0x2026);
        EXPECT_TRUE(t.contains(cut));
        EXPECT_FALSE(t.contains(QString(90, 'x')));
        const auto w = pdftest::words(d.pdf());
        const double label = topOf(w, d.T("txt0071").section(' ', 0, 0));
        const double comment = topOf(w, cut);
        EXPECT_NEAR(comment - label, 34 * kUnit, 1.5);
    }
}

TEST(KoilDocuments, CrmHeaderWithAnEmptyFirstNameShowsTheSalutation)
{
    DocRun d([](kvtest::RunTree&) { writeUserSetting("CrmSQL", "LinkedWithCRMKVG", "1"); });
    kv::SettingsStore s;
    s.writeString("Commun\\LastOffre", "SexeContact", "Mr");
    s.writeString("Commun\\LastOffre", "PrenomContact", "");
    s.writeString("Commun\\LastOffre", "NomContact", "Smith");
    s.writeString("Commun\\LastOffre", "Faxcontact", "02 999");
    ASSERT_TRUE(d.print(1));
    const QString t = d.raw();
    EXPECT_TRUE(t.contains("Mr Smith"));
    EXPECT_TRUE(t.contains("Fax :"));
    EXPECT_TRUE(t.contains("02 999"));
}

TEST(KoilDocuments, AFailingJobWritesNothingAndLeavesAnEarlierFile)
{
    DocRun d;
    QFile old(d.pdf());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    d.dm->state().MyConditions.PB = "abc";
    EXPECT_FALSE(d.print(0));
    ASSERT_EQ(d.failures.size(), 1);
    EXPECT_TRUE(d.failures[0].contains("abc"));
    QFile f(d.pdf());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "earlier");
    EXPECT_EQ(QDir(d.out.path()).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    // No calculation recorded: nothing is printed.
    d.dm->state().Coil.calculated.valid = false;
    d.failures.clear();
    EXPECT_FALSE(d.print(1, "none.pdf"));
    EXPECT_EQ(d.failures.value(0), d.T("txt9510"));
    EXPECT_FALSE(QFileInfo::exists(d.pdf("none.pdf")));
}

TEST(KoilDocuments, MissingLogoAndUnreadableDrawingAreToldAndThePageCompletes)
{
    DocRun d([](kvtest::RunTree&) { writeUserSetting("Commun\\Path", "logopathPrint", "/nowhere/logo.bmp"); });
    QFile bad(d.programDir + "Drawings/K07200.svg");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("this is no svg");
    bad.close();
    ASSERT_TRUE(d.print(0)) << d.failures.join("\n").toStdString();
    EXPECT_EQ(pdftest::pageCount(d.pdf()), 1);
    ASSERT_EQ(d.dmMessages.size(), 2) << d.dmMessages.join("\n").toStdString();
    EXPECT_TRUE(d.dmMessages[0].contains("K07200"));
    EXPECT_TRUE(d.dmMessages[1].contains("logo.bmp"));
    EXPECT_TRUE(d.raw().contains("YC 7-2 - (Codeid: K07200)"));
}

TEST(KoilCsv, BytesOfACatalogueCoilBeforeAndFromTheSwitchDay)
{
    DocRun d;
    const QString stem = d.out.filePath("offre");
    for (auto [day, code] : {std::pair{24, "C_K07200"}, std::pair{25, "K07200"}}) {
        kv::Clock::setOverride([day] { return QDateTime(QDate(2023, 5, day), QTime(9, 0)); });
        koil::TFrm_Impressions f(*d.dm);
        ASSERT_TRUE(f.ExportOffreCSV(stem));
        QFile csv(stem + "_IdBase.csv");
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        EXPECT_EQ(csv.readAll(), QByteArray("Codeid; Qty; Description; Mounted\r\n") + code + ";1;YC 7-2;0\r\n") << day;
        EXPECT_FALSE(QFileInfo::exists(stem + "_IdOption.csv"));
    }
    kv::Clock::setOverride({});
    // ";" of a type is written ",".
    d.dm->state().Coil.calculated.type = "YC;7";
    koil::TFrm_Impressions f(*d.dm);
    ASSERT_TRUE(f.ExportOffreCSV(stem));
    QFile csv(stem + "_IdBase.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().endsWith(";1;YC,7;0\r\n"));
}

TEST(KoilCsv, ASpecialCoilWritesNoListAndRemovesStaleOnes)
{
    DocRun d;
    d.setCoil(2, true);
    const QString stem = d.out.filePath("offre");
    for (const char* suffix : {"_IdBase.csv", "_IdOption.csv"}) {
        QFile f(stem + suffix);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stale");
    }
    koil::TFrm_Impressions f(*d.dm);
    ASSERT_TRUE(f.ExportOffreCSV(stem));
    EXPECT_FALSE(QFileInfo::exists(stem + "_IdBase.csv"));
    EXPECT_FALSE(QFileInfo::exists(stem + "_IdOption.csv"));
}

TEST(KoilDocuments, AListPositionOutsideItsListPrintsEmpty)
{
    DocRun d;
    auto& p = d.dm->state().Coil.params;
    p.geometry = 9;
    p.tubesType = 0;
    p.finType = 12;
    p.finSpacing = 16;
    p.airProperties = 3;
    ASSERT_TRUE(d.print(1)) << d.failures.join("\n").toStdString();
    const QString t = d.raw();
    for (const char* v : {"S22-", "S30-", "CR.33", "CU.", "AL.", "Inlet air", "Air std"})
        EXPECT_FALSE(t.contains(v)) << v;
    EXPECT_TRUE(t.contains(d.T("txt0188")));
}
