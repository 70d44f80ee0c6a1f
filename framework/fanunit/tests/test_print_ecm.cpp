#include "Src_Print_ECM.h"
#include "FanUnitProgram.h"
#include "FanUnitState.h"

#include <DmRecords.h>
#include <KvStartedDm.h>
#include <KvSys.h>
#include <QuotationHost.h>
#include <Src_DM1.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;
using namespace kv::fanunit;

namespace {

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

QString lineWith(const QString& text, const QString& needle) {
    for (const QString& l : text.split(u'\n'))
        if (l.contains(needle)) return l.simplified();
    return QString();
}

void writePlan(const QString& file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<svg xmlns='http://www.w3.org/2000/svg' width='297' height='210'>"
            "<rect x='10' y='10' width='277' height='190' fill='none' stroke='black'/></svg>");
}

struct SheetWorld : kvtest::StartedDm {
    QTemporaryDir out;
    QStringList messages;
    SheetWorld() {
        Clock::setOverride([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); });
        FanUnitSelection& sel = SelectionOf(*dm);
        TECM_fans f;
        f.codeid = QStringLiteral("740001");
        f.id = QStringLiteral("ZK1");
        f.test = QStringLiteral("2001");
        f.kev = QStringLiteral("KEV 400 EC");
        f.calib_prot = QStringLiteral("5,2");
        f.padispo = QStringLiteral("20");
        f.poids = QStringLiteral("48");
        sel.ECM_fans = {f};
        sel.IndexFan = 0;
        DetailTexts& d = sel.Detail;
        d.codeid = f.id;
        d.Tnumb = f.test;
        for (int i = 1; i <= 45; ++i) d.Label[QStringLiteral("Label%1").arg(i)] = QStringLiteral("L%1").arg(i);
        d.Label[QStringLiteral("Label11LS")] = QStringLiteral("LS11");
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 9; ++c) d.StringGrid[size_t(r)][size_t(c)] = QStringLiteral("G%1%2").arg(r).arg(c);
        TDM1State& st = dm->state();
        AccessoiresBase(st) = QVector<MyAccessories>(24);
        AccessoiresOption(st) = QVector<MyAccessories>(24);
        st.MyConditions.PB = QStringLiteral("1000");
        st.MyConditions.quantite = QStringLiteral("2");
        st.MyConditions.paiement = QStringLiteral("Pay30");
        st.MyConditions.delai = QStringLiteral("Weeks6");
        st.ShowPrixBrut = true;
        st.ShowPrixAvecDetail = true;
        st.CoeffRemise = 1;
        auto& s = dm->settings();
        s.writeString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("Remise"), QStringLiteral("10"));
        s.writeString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("societe"), QStringLiteral("Acme Ventilation"));
        s.writeString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("commentaire1"), QStringLiteral("FirstComment"));
        s.writeString(QStringLiteral("Commun\\User"), QStringLiteral("devise"), QStringLiteral("EUR"));
        s.writeString(QStringLiteral("Commun\\User"), QStringLiteral("adresse1"), QStringLiteral("CompanyStreet"));
        QDir().mkpath(drawings() + "docs");
        writePlan(drawings() + "docs/logoPrint.svg");
        writePlan(drawings() + "docs/logoZEK.svg");
    }
    QString drawings() const { return dm->programFolder() + "Drawings/"; }
    ~SheetWorld() { Clock::setOverride({}); }
    QString T(const char* key) { return dm->findText(QString::fromLatin1(key)).value_or(QString()); }
    QString pdf(const char* name = "Sheet.pdf") const { return out.path() + "/" + QString::fromLatin1(name); }
    bool print(int tag, const QString& file, bool lot6 = false) {
        PdfKit& box = AllBox1(*dm);
        box.setChannel(PdfKit::Channel::Pdf);
        box.setFileName(file);
        box.setWantShow(false);
        TFrm_Print_ECM f(*dm);
        f.Tag = tag;
        f.onMessage = [this](const QString& t) { messages << t; };
        const bool ok = f.PrintSelectionECMPDF(lot6);
        leftOut = f.accessoriesLeftOut();
        error = f.lastError();
        return ok;
    }
    int leftOut = 0;
    QString error;
};

TEST(PrintEcm, QuotationPageCarriesTitleRowsProtectionAndGrossPrice) {
    SheetWorld w;
    ASSERT_TRUE(w.print(0, w.pdf())) << w.error.toStdString();
    EXPECT_EQ(pdfPages(w.pdf()), 1);
    const QString t = pdfText(w.pdf());
    EXPECT_FALSE(lineWith(t, w.T("txt0077") + " " + w.T("txt0671")).isEmpty()) << t.toStdString();
    for (int k : {1, 2, 10, 32, 29, 6, 3, 4, 5, 7, 8})
        EXPECT_FALSE(lineWith(t, QStringLiteral("L%1 ").arg(k)).isEmpty()) << k;
    EXPECT_TRUE(t.contains("L11")) << "airflow in m3/h";
    EXPECT_FALSE(t.contains("LS11"));
    EXPECT_TRUE(t.contains("D5,2 / AC3 / 10 kA"));
    EXPECT_TRUE(t.contains("Acme Ventilation"));
    EXPECT_TRUE(t.contains("G00") && t.contains("G48"));
    // Gross prices: the form's price as it stands and the discount line with the quantity.
    EXPECT_TRUE(lineWith(t, w.T("txt0071")).contains("1000,00")) << t.toStdString();
    EXPECT_TRUE(t.contains("% (2 " + w.T("txt0091") + ")"));
    EXPECT_TRUE(t.contains("Pay30") && t.contains("Weeks6") && t.contains("FirstComment"));
    EXPECT_TRUE(t.contains("CompanyStreet"));
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
}

TEST(PrintEcm, NetPricesTakeTheDiscountAndDropTheDiscountLine) {
    SheetWorld w;
    w.dm->state().ShowPrixBrut = false;
    w.dm->state().CoeffRemise = 0.9;
    ASSERT_TRUE(w.print(0, w.pdf()));
    const QString t = pdfText(w.pdf());
    EXPECT_TRUE(lineWith(t, w.T("txt0777")).contains("900,00")) << t.toStdString();
    EXPECT_FALSE(t.contains("% (2"));
}

TEST(PrintEcm, TechnicalSheetHasNoPriceAndShowsLitresPerSecond) {
    SheetWorld w;
    w.dm->settings().writeBool(QStringLiteral("Commun\\User"), QStringLiteral("DebitL/S"), true);
    ASSERT_TRUE(w.print(1, w.pdf()));
    const QString t = pdfText(w.pdf());
    EXPECT_FALSE(lineWith(t, w.T("txt0078") + " " + w.T("txt0671")).isEmpty()) << t.toStdString();
    EXPECT_FALSE(t.contains("1000,00"));
    EXPECT_FALSE(t.contains("Pay30"));
    EXPECT_TRUE(t.contains("FirstComment") && t.contains("CompanyStreet"));
    EXPECT_TRUE(t.contains("LS11"));
}

TEST(PrintEcm, PlansOfTheCodeIdAndOfTheFanMakerFollowPageOne) {
    SheetWorld w;
    SelectionOf(*w.dm).ECM_fans[0].EBid = QStringLiteral("EBX1");
    const QString drawings = w.drawings();
    writePlan(drawings + "740001.svg");
    writePlan(drawings + "EBX1.svg");
    ASSERT_TRUE(w.print(0, w.pdf()));
    EXPECT_EQ(pdfPages(w.pdf()), 3);
    const QString t = pdfText(w.pdf());
    EXPECT_EQ(t.count("Printed by " + w.T("txt0671") + " selection program"), 2);
    EXPECT_EQ(t.count(w.T("txt0023") + " : 48 kg"), 1);
    // Without the fan maker's drawing only the unit's plan follows.
    QFile::remove(drawings + "EBX1.svg");
    ASSERT_TRUE(w.print(0, w.pdf()));
    EXPECT_EQ(pdfPages(w.pdf()), 2);
}

TEST(PrintEcm, AccessoriesFillEighteenLinesAndTellHowManyAreLeftOut) {
    SheetWorld w;
    auto& base = AccessoiresBase(w.dm->state());
    for (int i = 0; i < 20; ++i) {
        base[i].id = QStringLiteral("A%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        base[i].quantite = QStringLiteral("1");
        base[i].libelle = QStringLiteral("Item%1").arg(i + 1);
        base[i].total = QStringLiteral("10");
    }
    ASSERT_TRUE(w.print(0, w.pdf()));
    const QString t = pdfText(w.pdf());
    EXPECT_TRUE(t.contains("1 x A01 - Item1") && t.contains("1 x A17 - Item17"));
    EXPECT_FALSE(t.contains("A18"));
    EXPECT_EQ(w.leftOut, 3);
    EXPECT_TRUE(lineWith(t, "A01 - Item1").contains("10,00 EUR"));
}

TEST(PrintEcm, NetOptionShowsItsTotalUndiscounted) {
    SheetWorld w;
    w.dm->state().CoeffRemise = 0.5;
    w.dm->state().ShowPrixBrut = false;
    auto& opt = AccessoiresOption(w.dm->state());
    opt[0] = MyAccessories{0, "B1", "1", false, "", "x", "NetOne", "40", "0"};
    opt[1] = MyAccessories{0, "B2", "1", false, "", "", "GrossOne", "40", "0"};
    ASSERT_TRUE(w.print(0, w.pdf()));
    const QString t = pdfText(w.pdf());
    EXPECT_TRUE(lineWith(t, "NetOne").contains("(" + w.T("txt0108") + ") 40 EUR")) << t.toStdString();
    EXPECT_TRUE(lineWith(t, "GrossOne").contains("20,00 EUR"));
}

TEST(PrintEcm, PriceThatIsNoNumberWritesNoFileAndKeepsTheEarlierOne) {
    SheetWorld w;
    ASSERT_TRUE(w.print(0, w.pdf()));
    const QByteArray before = [&] { QFile f(w.pdf()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    w.dm->state().MyConditions.PB = QStringLiteral("12x");
    EXPECT_FALSE(w.print(0, w.pdf()));
    EXPECT_TRUE(w.error.contains("12x")) << w.error.toStdString();
    ASSERT_EQ(w.messages.size(), 1);
    QFile f(w.pdf());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_FALSE(w.print(0, w.pdf("Other.pdf")));
    EXPECT_FALSE(QFile::exists(w.pdf("Other.pdf")));
}

TEST(PrintEcm, MissingLogosAreReportedOnceEachAndThePageGoesOn) {
    SheetWorld w;
    QFile::remove(w.drawings() + "docs/logoPrint.svg");
    QFile::remove(w.drawings() + "docs/logoZEK.svg");
    ASSERT_TRUE(w.print(0, w.pdf()));
    EXPECT_EQ(pdfPages(w.pdf()), 1);
    ASSERT_EQ(w.messages.size(), 2) << w.messages.join("\n").toStdString();
    EXPECT_TRUE(w.messages[0].contains("logoPrint") && w.messages[1].contains("logoZEK"));
    EXPECT_TRUE(pdfText(w.pdf()).contains("D5,2 / AC3 / 10 kA"));
}

TEST(PrintEcm, JobFunctionSetsTheChannelAndReturnsTheMessage) {
    SheetWorld w;
    quotation::DocumentJob job;
    job.channel = quotation::DocumentJob::Channel::Pdf;
    job.fileName = w.pdf("Job.pdf");
    job.nochoix = 1;
    QString error;
    ASSERT_TRUE(PrintEcmDocument(*w.dm, job, error)) << error.toStdString();
    EXPECT_TRUE(pdfText(job.fileName).contains(w.T("txt0078")));
    job.fileName = w.out.path() + "/missing/folder/Job.pdf";
    EXPECT_FALSE(PrintEcmDocument(*w.dm, job, error));
    EXPECT_TRUE(error.contains("Job.pdf")) << error.toStdString();
}

TEST(PrintEcm, UnknownKeyGivesAnEmptyText) {
    SheetWorld w;
    TFrm_Print_ECM f(*w.dm);
    EXPECT_TRUE(f.GetTranslatedStr("txt8999").isEmpty());
    EXPECT_TRUE(f.GetTranslatedStr("").isEmpty());
    EXPECT_EQ(f.GetTranslatedStr("txt0077"), w.T("txt0077"));
    EXPECT_FALSE(f.GetTranslatedStr("txt0077").isEmpty());
}

// The Ecodesign sheet's row of a model text, added to the fixture database.
void addCertif(SheetWorld& w, const char* typehr, const char* typologie, const char* fabricant) {
    w.dm->KalvorGroupSession.exec(w.dm->profile().databaseName,
                                  QStringLiteral("INSERT INTO CertifLOT6 (CODEID, TYPEHR, TYPOLOGIE, FABRICANT, SFPINT) "
                                                 "VALUES ('999999', :t, :y, :f, '220')"),
                                  {{QStringLiteral("t"), QString::fromLatin1(typehr)},
                                   {QStringLiteral("y"), QString::fromLatin1(typologie)},
                                   {QStringLiteral("f"), QString::fromLatin1(fabricant)}});
}

TEST(PrintEcm, EcodesignSheetFollowsThePlansWithTheUnitsArticleCode) {
    SheetWorld w;
    auto& f = SelectionOf(*w.dm).ECM_fans[0];
    f.EBid = QStringLiteral("EBX1");
    f.taille = QStringLiteral("7");
    writePlan(w.drawings() + "740001.svg");
    writePlan(w.drawings() + "EBX1.svg");
    addCertif(w, "KEV 400", "txt0746", "MakerNonRes");
    ASSERT_TRUE(w.print(0, w.pdf(), true)) << w.error.toStdString();
    EXPECT_EQ(pdfPages(w.pdf()), 4);
    const QString t = pdfText(w.pdf());
    EXPECT_TRUE(t.contains("MakerNonRes"));
    EXPECT_TRUE(t.contains("740001"));
    EXPECT_FALSE(t.contains("999999"));
    EXPECT_TRUE(t.contains("KEV 400 EC " + w.T("txt0857"))) << t.toStdString();
}

TEST(PrintEcm, EcodesignTableByTypologyAndSizeCode) {
    struct Case { const char* taille; const char* typologie; bool table; };
    const Case cases[] = {{"9", "txt0748", true}, {"10", "txt0746", true}, {"11", "txt0799", false}, {"8", "txt0745", false}};
    for (const Case& c : cases) {
        SheetWorld w;
        SelectionOf(*w.dm).ECM_fans[0].taille = QString::fromLatin1(c.taille);
        const QString modele = TFrm_Print_ECM::ModeleOfTaille(QString::fromLatin1(c.taille));
        addCertif(w, modele.isEmpty() ? "KEV 450" : modele.toLatin1().constData(), c.typologie, "MakerOfCase");
        ASSERT_TRUE(w.print(1, w.pdf(), true)) << c.taille;
        EXPECT_EQ(pdfPages(w.pdf()), 2) << c.taille;
        const QString t = pdfText(w.pdf());
        // Both layouts name the row's typology; no layout, no table.
        const QString typologie = w.T(c.typologie);
        EXPECT_EQ(!typologie.isEmpty() && t.contains(typologie), c.table) << c.taille;
        EXPECT_TRUE(t.contains(w.T("txt0857"))) << c.taille;
    }
}

} // namespace
