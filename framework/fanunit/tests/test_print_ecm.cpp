#include "Src_Print_ECM.h"
#include "FanUnitProgram.h"
#include "FanUnitState.h"

#include <DmRecords.h>
#include <KvStartedDm.h>
#include <KvSys.h>
#include <QuotationHost.h>
#include <Src_DM1.h>
#include <SplineU.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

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

// A fan curve falling from 400 Pa at no airflow to 0 at 4300 m³/h, and the system curve
// through (2000 m³/h, 150 Pa).
void fanCurve(FanCandidateBase& f) {
    for (int i = 0; i < NbrePoints; ++i) {
        const double q = 4300.0 * i / (NbrePoints - 1);
        f.splineM3HPAOut[size_t(i)] = {q, 400.0 * (1 - (q / 4300) * (q / 4300))};
        const double qs = 3000.0 * i / (NbrePoints - 1);
        f.courbesystOut[size_t(i)] = {qs, 150.0 * (qs / 2000) * (qs / 2000)};
    }
}

struct SheetWorld : kvtest::StartedDm {
    QTemporaryDir out;
    QStringList messages;
    SheetWorld() {
        Clock::setOverride([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); });
        // The range's size codes: the Ecodesign rows are keyed by their model texts.
        Program().profile.sizeCodes = {{"KEV 400", "7"}, {"KEV 500", "9"}, {"KEV 600", "10"}, {"KEV 710", "11"}};
        FanUnitSelection& sel = SelectionOf(*dm);
        TECM_fans f;
        f.codeid = QStringLiteral("740001");
        f.id = QStringLiteral("ZK1");
        f.test = QStringLiteral("2001");
        f.kev = QStringLiteral("KEV 400 EC");
        f.calib_prot = QStringLiteral("5,2");
        f.padispo = QStringLiteral("20");
        f.poids = QStringLiteral("48");
        f.m3h_A = QStringLiteral("2000");
        f.pa_tot = QStringLiteral("150");
        fanCurve(f);
        sel.ECM_fans = {f};
        sel.IndexFan = 0;
        DetailTexts& d = sel.Detail;
        d.codeid = f.id;
        d.Tnumb = f.test;
        for (int i = 1; i <= 45; ++i) d.Label[QStringLiteral("Label%1").arg(i)] = QStringLiteral("L%1").arg(i);
        d.Label[QStringLiteral("Label11LS")] = QStringLiteral("LS11");
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 9; ++c) d.StringGrid[size_t(r)][size_t(c)] = QStringLiteral("G%1%2").arg(r).arg(c);
        // The sound-pressure spectrum that the noise-rating chart draws.
        for (int c = 0; c < 9; ++c) d.StringGrid[3][size_t(c)] = QStringLiteral("%1,5").arg(70 - 4 * c);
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
    ~SheetWorld() {
        Clock::setOverride({});
        Program().profile.sizeCodes.clear();
    }
    QString T(const char* key) { return dm->findText(QString::fromLatin1(key)).value_or(QString()); }
    QString pdf(const char* name = "Sheet.pdf") const { return out.path() + "/" + QString::fromLatin1(name); }
    template <class Sheet, class Call>
    bool run(int tag, const QString& file, Call call) {
        PdfKit& box = AllBox1(*dm);
        box.setChannel(PdfKit::Channel::Pdf);
        box.setFileName(file);
        box.setWantShow(false);
        Sheet f(*dm, values);
        f.Tag = tag;
        f.onMessage = [this](const QString& t) { messages << t; };
        f.onCharts = [this](const SheetChartInfo& c, const SheetChartInfo& n) {
            fanChart = c;
            nrChart = n;
        };
        const bool ok = call(f);
        leftOut = f.accessoriesLeftOut();
        error = f.lastError();
        return ok;
    }
    bool print(int tag, const QString& file, bool lot6 = false) {
        return run<TFrm_Print_ECM>(tag, file, [lot6](TFrm_Print_ECM& f) { return f.PrintSelectionECMPDF(lot6); });
    }
    bool printCharts(int tag, const QString& file) { return print(tag, file); }
    // The AC sheet of an AC candidate built like the EC one.
    bool printAc(int tag, const QString& file) {
        FanUnitSelection& sel = SelectionOf(*dm);
        ZOR_fans a;
        static_cast<FanCandidateBase&>(a) = sel.ECM_fans[0];
        a.pamax = pamax;
        a.tmax = QStringLiteral("60");
        a.pamin = pamin;
        a.tmin = QStringLiteral("40");
        sel.AC_fans = {a};
        return run<TFrm_Print_AC>(tag, file, [](TFrm_Print_AC& f) { return f.PrintSelectionACPDF(); });
    }
    QString pamax = QStringLiteral("300"), pamin = QStringLiteral("100");
    FanUnitSheetValues values;
    SheetChartInfo fanChart, nrChart;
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

// Net prices: the discounted unit price without the discount line, and the quantity it is
// quoted for under it (an order printed net still says how many units it is for).
TEST(PrintEcm, NetPricesTakeTheDiscountAndDropTheDiscountLine) {
    SheetWorld w;
    w.dm->state().ShowPrixBrut = false;
    w.dm->state().CoeffRemise = 0.9;
    ASSERT_TRUE(w.print(0, w.pdf()));
    const QString t = pdfText(w.pdf());
    EXPECT_TRUE(lineWith(t, w.T("txt0777")).contains("900,00")) << t.toStdString();
    EXPECT_FALSE(t.contains("% (2"));
    EXPECT_FALSE(t.contains(w.T("txt0072") + " :"));
    const QString quantity = lineWith(t, w.T("txt0090") + " :");
    EXPECT_TRUE(quantity.contains("2 " + w.T("txt0091"))) << t.toStdString();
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
    // The price counts them: the user is told how many lines are missing.
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_EQ(w.messages[0], w.T("txt9600").replace("%1", "3"));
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

// A size's rows each hold one unit's figures, by casing configuration where the range has
// them: the sheet prints the unit's own row (its article code) of the configuration of the
// selection, whatever the rows' order; the unit's row of another configuration before another
// unit's; a size whose rows name no unit prints its first.
TEST(PrintEcm, EcodesignSheetPrintsTheRowOfTheUnitsOwnCode) {
    struct Row {
        const char* code;
        const char* configuration;
        const char* sfp;
    };
    struct Case {
        const char* what;
        const char* configuration; // of the selection
        std::vector<Row> rows;     // in table order
        const char* printed;
        std::vector<const char*> notPrinted;
    };
    const Case cases[] = {
        {"the unit's row after another unit's", "", {{"740002", "", "311"}, {"740001", "", "227"}}, "227", {"311"}},
        {"the unit's row before another unit's", "", {{"740001", "", "227"}, {"740002", "", "311"}}, "227", {"311"}},
        {"rows without the unit's code", "", {{"", "", "198"}, {"740003", "", "311"}}, "198", {"311"}},
        {"the unit's row of its configuration", "DUO",
         {{"740001", "MONO", "227"}, {"740002", "DUO", "311"}, {"740001", "DUO", "154"}}, "154", {"227", "311"}},
        {"the unit's row of another configuration before another unit's of that one", "QUATTRO",
         {{"740002", "QUATTRO", "311"}, {"740001", "MONO", "227"}}, "227", {"311"}},
    };
    for (const Case& c : cases) {
        SheetWorld w;
        SelectionOf(*w.dm).ECM_fans[0].taille = QStringLiteral("7");
        SelectionOf(*w.dm).ConfigCaisson = QString::fromLatin1(c.configuration);
        writePlan(w.drawings() + "740001.svg");
        w.dm->KalvorGroupSession.exec(w.dm->profile().databaseName,
                                      QStringLiteral("ALTER TABLE CertifLOT6 ADD COLUMN CONFIGURATION VARCHAR(60)"));
        for (const Row& r : c.rows)
            w.dm->KalvorGroupSession.exec(w.dm->profile().databaseName,
                                          QStringLiteral("INSERT INTO CertifLOT6 (CODEID, TYPEHR, TYPOLOGIE, FABRICANT, SFPINT, "
                                                         "CONFIGURATION) VALUES (:c, 'KEV 400', 'txt0746', 'Maker', :s, :k)"),
                                          {{QStringLiteral("c"), QString::fromLatin1(r.code)},
                                           {QStringLiteral("s"), QString::fromLatin1(r.sfp)},
                                           {QStringLiteral("k"), QString::fromLatin1(r.configuration)}});
        ASSERT_TRUE(w.print(0, w.pdf(), true)) << c.what << w.error.toStdString();
        const QStringList words = pdfText(w.pdf()).split(QRegularExpression("\\s+"));
        EXPECT_TRUE(words.contains(c.printed)) << c.what;
        for (const char* n : c.notPrinted) EXPECT_FALSE(words.contains(n)) << c.what << " " << n;
        // The sheet names the unit's own code in every case.
        EXPECT_TRUE(words.contains("740001")) << c.what;
    }
}

TEST(PrintEcm, EcodesignTableByTypologyAndSizeCode) {
    struct Case { const char* taille; const char* typologie; bool table; };
    const Case cases[] = {{"9", "txt0748", true}, {"10", "txt0746", true}, {"11", "txt0799", false}, {"8", "txt0745", false}};
    for (const Case& c : cases) {
        SheetWorld w;
        SelectionOf(*w.dm).ECM_fans[0].taille = QString::fromLatin1(c.taille);
        QString modele; // the model text of the size code, by the range's size codes
        for (const auto& [model, code] : Program().profile.sizeCodes)
            if (code == QLatin1String(c.taille))
                modele = model;
        addCertif(w, modele.isEmpty() ? "KEV 450" : modele.toLatin1().constData(), c.typologie, "MakerOfCase");
        ASSERT_TRUE(w.print(1, w.pdf(), true)) << c.taille;
        EXPECT_EQ(pdfPages(w.pdf()), 2) << c.taille;
        const QString t = pdfText(w.pdf());
        // Both layouts name the row's typology; no layout, no table: the line that says why
        // (a size without its model text has no row; a typology of neither layout).
        const QString typologie = w.T(c.typologie);
        EXPECT_EQ(!typologie.isEmpty() && t.contains(typologie), c.table) << c.taille;
        EXPECT_TRUE(t.contains(w.T("txt0857"))) << c.taille;
        ASSERT_FALSE(w.T("txt9084").isEmpty());
        ASSERT_FALSE(w.T("txt9085").isEmpty());
        EXPECT_EQ(t.simplified().contains(w.T("txt9084")), !c.table && modele.isEmpty()) << c.taille << t.toStdString();
        EXPECT_EQ(t.simplified().contains(w.T("txt9085")), !c.table && !modele.isEmpty()) << c.taille << t.toStdString();
    }
}

} // namespace

// The fan chart: axes from PasEchelle (4300 m³/h → step 1000, 5 divisions), the unit of the
// airflow, and the point labels by the sign of the available pressure.
TEST(PrintEcm, FanChartAxesUnitAndPointsBySignOfTheAvailablePressure) {
    struct Case {
        const char* padispo;
        bool ls;
        QStringList points;
    };
    const Case cases[] = {
        {"20", false, {"(A)", "(B)"}},
        {"-30", false, {"(A)", "(B)"}},
        {"0", false, {"(A=B)"}},
        {"20", true, {"(A)", "(B)"}},
    };
    for (const Case& c : cases) {
        SheetWorld w;
        SelectionOf(*w.dm).ECM_fans[0].padispo = QString::fromLatin1(c.padispo);
        w.dm->settings().writeBool("Commun\\User", "DebitL/S", c.ls);
        ASSERT_TRUE(w.printCharts(1, w.pdf())) << w.error.toStdString();
        EXPECT_EQ(w.fanChart.pointLabels, c.points) << c.padispo;
        const SheetChartInfo& f = w.fanChart;
        if (!c.ls) {
            EXPECT_EQ(f.sx, 1000);
            EXPECT_EQ(f.nx, 5);
            EXPECT_EQ(f.xLabels, QStringList({"0", "1000", "2000", "3000", "4000", "m³/h"}));
        } else {
            EXPECT_EQ(f.xLabels.last(), "l/s");
            EXPECT_GE(f.nx * f.sx, 4300 / 3.6);
            EXPECT_LE(f.nx, 8);
        }
        // 400 Pa with 8 wanted divisions: step 50, 8 divisions.
        EXPECT_EQ(f.sy, 50);
        EXPECT_EQ(f.ny, 8);
        EXPECT_EQ(f.yLabels.last(), "Pa");
        EXPECT_EQ(f.yLabels.first(), "0");
        const QString t = pdfText(w.pdf());
        for (const QString& p : c.points) EXPECT_TRUE(t.contains(p)) << p.toStdString();
        EXPECT_TRUE(t.contains(c.ls ? "l/s" : "m³/h"));
    }
}

// The NR chart: bands 63 Hz to 8000 Hz and "Hz", levels 0 to 100 and "dBL", one labelled
// curve per CourbesNR row, the spectrum line unless a cell has no sound data ("-").
TEST(PrintEcm, NoiseRatingChartAxesCurvesAndSpectrum) {
    for (const bool noSound : {false, true}) {
        SheetWorld w;
        if (noSound)
            for (int c = 0; c < 9; ++c) SelectionOf(*w.dm).Detail.StringGrid[3][size_t(c)] = "-";
        ASSERT_TRUE(w.printCharts(1, w.pdf())) << w.error.toStdString();
        const SheetChartInfo& n = w.nrChart;
        EXPECT_EQ(n.xLabels, QStringList({"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"}));
        QStringList levels;
        for (int k = 0; k <= 100; k += 10) levels << QString::number(k);
        levels << "dBL";
        EXPECT_EQ(n.yLabels, levels);
        EXPECT_EQ(n.sy, 10);
        EXPECT_EQ(n.ny, 11);
        EXPECT_FALSE(n.pointLabels.isEmpty());
        EXPECT_TRUE(n.pointLabels.first().startsWith("NR "));
        EXPECT_EQ(n.spectrum, !noSound);
        const QString t = pdfText(w.pdf());
        EXPECT_TRUE(t.contains("dBL") && t.contains("RF=")) << t.toStdString();
    }
}

// The curves' start labels stand inside the NR chart's box, their white ground clear of the
// frame's left line (pen 5; the ground 4 kit units round the text), read back from the PDF.
TEST(PrintEcm, NoiseRatingStartLabelsStayClearOfTheFramesLeftLine) {
    SheetWorld w;
    ASSERT_TRUE(w.printCharts(1, w.pdf())) << w.error.toStdString();
    const SheetChartBox b = SheetChartBox::of(925, 800, float(PdfKit::kA4Width / 1675.0), float(PdfKit::kA4Height / 2400.0));
    const double pt = 72 / 254.0; // points per kit unit (a tenth of a millimetre)
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), w.pdf(), QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">NR</word>"));
    int starts = 0;
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const double x = it.next().captured(1).toDouble();
        if (x > (b.H + b.W / 2) * pt) continue; // an end label
        ++starts;
        EXPECT_GE(x, (b.H + 2.5 + 4) * pt) << "a start label at " << x << " pt, the frame's line at " << b.H * pt;
    }
    EXPECT_GT(starts, 3);
}

// A number of the fan record that does not convert aborts the document; no file.
TEST(PrintEcm, FanRecordThatIsNoNumberWritesNoFile) {
    SheetWorld w;
    SelectionOf(*w.dm).ECM_fans[0].pa_tot = "abc";
    EXPECT_FALSE(w.printCharts(0, w.pdf()));
    EXPECT_FALSE(QFile::exists(w.pdf()));
    EXPECT_TRUE(w.error.contains("abc")) << w.error.toStdString();
}

// The AC sheet: 9 data rows, no protection line, no EC logo, title box to the right, the
// temperature marks ("0" counts as 1 Pa; a pressure under the whole curve sits on the axis),
// no plan page without the program's drawing.
TEST(PrintAc, NineRowsTemperatureMarksAndNoPlanWithoutTheDrawing) {
    SheetWorld w;
    w.pamax = "0";
    w.pamin = "-5";
    ASSERT_TRUE(w.printAc(0, w.pdf())) << w.error.toStdString();
    EXPECT_EQ(pdfPages(w.pdf()), 1);
    const QString t = pdfText(w.pdf());
    EXPECT_FALSE(lineWith(t, w.T("txt0077") + " " + w.T("txt0671")).isEmpty()) << t.toStdString();
    for (int k : {1, 2, 10, 32, 29, 6, 3, 4, 5})
        EXPECT_FALSE(lineWith(t, QStringLiteral("L%1 ").arg(k)).isEmpty()) << k;
    EXPECT_FALSE(t.contains("L17") || t.contains("L18") || t.contains("L27") || t.contains("L28"));
    EXPECT_FALSE(t.contains("AC3 / 10 kA"));
    EXPECT_TRUE(lineWith(t, w.T("txt0071")).contains("1000,00"));
    EXPECT_EQ(w.fanChart.tmLabels, QStringList({"Tm=60°", "Tm=40°"}));
    ASSERT_EQ(w.fanChart.tmMarks.size(), 2u);
    // pamin under the whole curve: no crossing, the mark on the pressure axis (the box's left
    // edge); pamax "0" is 1 Pa, reached near the end of the curve.
    const SheetChartBox b = SheetChartBox::of(175, 800, float(PdfKit::kA4Width / 1675.0), float(PdfKit::kA4Height / 2400.0));
    EXPECT_NEAR(w.fanChart.tmMarks[1].x(), b.H, 1);
    // The curve 400 (1 - (q/4300)²) is at 1 Pa at q = 4300 √(1 - 1/400); the axis ends at 5000.
    EXPECT_NEAR(w.fanChart.tmMarks[0].x(), b.H + b.W * 4300 * std::sqrt(1 - 1 / 400.0) / 5000, 1);
    EXPECT_TRUE(t.contains("Tm=60") && t.contains("Tm=40"));
    // Axis ranges × 1,02: 4386 m³/h still gives step 1000, 5 divisions.
    EXPECT_EQ(w.fanChart.nx, 5);
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
}

TEST(PrintAc, CurveCrossingOfTheTemperatureLimits) {
    PlotArray fan{};
    const double y[] = {300, 250, 200, 150, 100};
    for (int i = 0; i < 5; ++i) fan[size_t(i)] = {1000.0 * i, y[i]};
    EXPECT_FLOAT_EQ(SheetCurveCrossing(fan, 5, 225), 1500);
    EXPECT_FLOAT_EQ(SheetCurveCrossing(fan, 5, 50), 0);   // under the curve: none
    EXPECT_FLOAT_EQ(SheetCurveCrossing(fan, 5, 400), 0);  // above it: none
    // A point exactly at the pressure counts 0.001 Pa higher: the crossing is just after it.
    EXPECT_NEAR(SheetCurveCrossing(fan, 5, 200), 2000, 0.1);
    EXPECT_GT(SheetCurveCrossing(fan, 5, 200), 2000);
}

// The program options of the sheets: the noise-rating line from 63 Hz on the EC sheet (the AC
// sheet keeps 125 Hz), the AC unit name with the casing configuration, the running axis
// bounds and the limit "0" stored as "1", a fan without a limit drawing no mark for it.
TEST(PrintAc, ProgramOptionsOfTheSpectrumUnitNameBoundsAndLimits) {
    struct Case {
        bool ac, options;
        size_t spectrumPoints;
    };
    const Case cases[] = {{false, false, 7}, {false, true, 8}, {true, false, 7}, {true, true, 7}};
    for (const Case& c : cases) {
        SheetWorld w;
        SelectionOf(*w.dm).ConfigCaisson = QStringLiteral("DUO");
        w.values.ecSpectrumFrom63 = c.options;
        w.values.acUnitWithConfiguration = c.options;
        w.values.acStoreZeroLimits = c.options;
        w.pamax = "0";
        w.pamin = "";
        ASSERT_TRUE(c.ac ? w.printAc(0, w.pdf()) : w.print(0, w.pdf())) << w.error.toStdString();
        const std::string what = std::string(c.ac ? "AC" : "EC") + (c.options ? " options" : "");
        ASSERT_EQ(w.nrChart.spectrumPoints.size(), c.spectrumPoints) << what;
        // The line's first point lies on the vertical of its band (63 Hz = 1, 125 Hz = 2).
        const SheetChartBox b = SheetChartBox::of(925, 800, float(PdfKit::kA4Width / 1675.0), float(PdfKit::kA4Height / 2400.0));
        EXPECT_NEAR(w.nrChart.spectrumPoints.front().x(), b.H + b.W * (9 - c.spectrumPoints) / 9.0, 0.01) << what;
        EXPECT_NEAR(w.nrChart.spectrumPoints.back().x(), b.H + b.W * 8 / 9.0, 0.01) << what;
        const QString t = pdfText(w.pdf());
        EXPECT_EQ(t.contains("L19 / DUO"), c.ac && c.options) << what;
        if (!c.ac) continue;
        // No pamin: one mark; pamax "0" is 1 Pa either way, kept in the candidate with the option.
        EXPECT_EQ(w.fanChart.tmLabels, QStringList{"Tm=60°"}) << what;
        EXPECT_EQ(SelectionOf(*w.dm).AC_fans[0].pamax, c.options ? "1" : "0") << what;
        EXPECT_EQ(SelectionOf(*w.dm).AC_fans[0].pamin, "") << what;
        EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
    }
}

// A unit offered with less pressure than the duty asks (point A above the fan curve): the
// pressure axis reaches A, so that its circle and duty line stand inside the chart.
TEST(PrintAc, ThePressureAxisReachesADutyAboveTheFanCurve) {
    PdfKit kit;
    QTemporaryDir out;
    kit.setFileName(out.filePath("c.pdf"));
    ASSERT_TRUE(kit.beginDoc());
    TECM_fans f;
    f.m3h_A = "1000";
    f.pa_tot = "900";
    f.padispo = "-300";
    for (int i = 0; i < NbrePoints; ++i) {
        const double q = 4000.0 * i / (NbrePoints - 1);
        f.splineM3HPAOut[size_t(i)] = {q, 800 - q / 5};
    }
    const SheetChartBox b = SheetChartBox::of(175, 800, float(PdfKit::kA4Width / 1675.0), float(PdfKit::kA4Height / 2400.0));
    SheetFanChartData d;
    d.fan = &f;
    const SheetChartInfo i = DrawSheetFanChart(kit, b, d);
    EXPECT_GE(i.sy * i.ny, 900);
    EXPECT_EQ(i.yLabels.last(), "Pa");
    kit.abort();
}

// The running bounds of the AC fan chart: a point counts only when it passes 1,02 × the point
// that last set the bound; in l/s every point passes, the bound is 1,02 × the last ÷ 3,6.
TEST(PrintAc, RunningAxisBoundsOfTheFanChart) {
    PdfKit kit;
    QTemporaryDir out;
    kit.setFileName(out.filePath("c.pdf"));
    ASSERT_TRUE(kit.beginDoc());
    ZOR_fans f;
    f.m3h_A = "2000";
    f.pa_tot = "150";
    f.padispo = "20";
    f.pamax = f.pamin = "";
    // Airflow rising to 3920,6 in steps over 2 %, then one point 1 % further: the bound stays
    // 1,02 × 3920,6 = 3999 (step 500 over 8 divisions), where 1,02 × 3960,8 would pass 4000.
    for (int i = 0; i < NbrePoints - 1; ++i) {
        const double q = 3920.6 * i / (NbrePoints - 2);
        f.splineM3HPAOut[size_t(i)] = {q, 400 - q / 10};
    }
    f.splineM3HPAOut[size_t(NbrePoints - 1)] = {3960.8, 4};
    int n = 8;
    const double running = PasEchelle(n, 1.02 * 3920.6);
    int m = 8;
    const double plain = PasEchelle(m, 1.02 * 3960.8);
    ASSERT_NE(running * n, plain * m); // the case tells the two rules apart
    const SheetChartBox b = SheetChartBox::of(175, 800, float(PdfKit::kA4Width / 1675.0), float(PdfKit::kA4Height / 2400.0));
    SheetFanChartData d;
    d.fan = &f;
    d.ac = true;
    d.runningBounds = true;
    SheetChartInfo i = DrawSheetFanChart(kit, b, d);
    EXPECT_EQ(i.sx, running);
    EXPECT_EQ(i.nx, n);
    d.runningBounds = false;
    i = DrawSheetFanChart(kit, b, d);
    EXPECT_EQ(i.sx * i.nx, plain * m);
    // l/s: 1,02 × 3960,8 ÷ 3,6 = 1122,2.
    d.runningBounds = true;
    d.coeffDebit = 3.6f;
    i = DrawSheetFanChart(kit, b, d);
    int k = 8;
    EXPECT_EQ(i.sx, PasEchelle(k, 1.02 * 3960.8 / 3.6));
    EXPECT_EQ(i.nx, k);
    EXPECT_EQ(i.xLabels.last(), "l/s");
    // An airflow label of 10000 or more has more digits than the 4 of its notation.
    for (int j = 0; j < NbrePoints; ++j) f.splineM3HPAOut[size_t(j)] = {15000.0 * j / (NbrePoints - 1), 400 - j * 8.0};
    d.coeffDebit = 1;
    i = DrawSheetFanChart(kit, b, d);
    ASSERT_GE(i.xLabels.size(), 3);
    EXPECT_TRUE(i.xLabels.filter("E").size() > 0) << i.xLabels.join(" ").toStdString();
    EXPECT_EQ(i.xLabels[1], "2000");
    kit.abort();
}
