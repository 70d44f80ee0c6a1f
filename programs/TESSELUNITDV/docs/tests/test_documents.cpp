// The TESSEL UNIT DV documents written as PDF and read back: every kind with and without its
// separate pages and the real page total, the model line, the fan block without its sound part,
// the measured sound, the supply lines, the certificates by version, the sound detail, the coil
// section and the CSV lists.

#include "TesselDocWorld.h"

#include <TesselQuotation.h>

#include <KvNumber.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tessel;
using namespace tesseldoc;

namespace {
// The pictures pdfimages lists on a page (masks not counted).
int imagesOnPage(const QString& pdf, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), pdf});
    p.waitForFinished(30000);
    int n = 0;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.simplified().split(u' ').value(2) == QLatin1String("image")) ++n;
    return n;
}
} // namespace


TEST(TesselDocuments, EveryKindWithItsSeparatePagesCountsItsRealPages)
{
    World w;
    w.configure(3); // VARD 1000 VDI
    struct Case {
        int kind;
        bool peb, lot6;
        int pages;
    };
    // Quotation and sheet: two technical pages (with the post-heater), price page, plan; order
    // form: the price page. The certificate: one page; Ecodesign of a txt0745 row: two pages.
    const Case cases[] = {{0, false, false, 4}, {0, true, false, 5}, {0, true, true, 7}, {1, false, true, 6},
                          {2, false, false, 1}, {2, true, true, 4}};
    for (const Case& c : cases) {
        bool ok = false;
        const QString pdf = w.print(c.kind, c.peb, false, c.lot6, true, QStringLiteral("k%1%2%3.pdf").arg(c.kind).arg(c.peb).arg(c.lot6), &ok);
        ASSERT_TRUE(ok) << w.messages.join("|").toStdString();
        EXPECT_EQ(pdfPages(pdf), c.pages) << c.kind << c.peb << c.lot6;
        // The headers' total is the document's page count.
        const QStringList fields = pageFields(pdfText(pdf));
        ASSERT_FALSE(fields.isEmpty());
        for (const QString& f : fields) EXPECT_TRUE(f.endsWith(QStringLiteral("/%1").arg(c.pages))) << f.toStdString();
        EXPECT_EQ(fields.first(), QStringLiteral("1/%1").arg(c.pages));
    }
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("|").toStdString();
}

TEST(TesselDocuments, ModelLineFanBlockWithoutSoundAndSupplyOfThePostHeater)
{
    World w;
    w.configure(3);
    const QString text = pdfText(w.print(0));
    EXPECT_NE(lineWith(text, QStringLiteral("Designation")).indexOf(QStringLiteral("TESSEL UNIT DV VARD 1000 VDI (Weight: ")), -1)
        << lineWith(text, QStringLiteral("Designation")).toStdString();
    // The by-pass line beside the voltage row (L + 60), no sound part.
    const QString bypass = lineWith(text, QStringLiteral("Maximum bypass airflow"));
    EXPECT_TRUE(bypass.startsWith(QStringLiteral("Voltage :"))) << bypass.toStdString();
    EXPECT_TRUE(bypass.endsWith(QStringLiteral("950 m³/h"))) << bypass.toStdString();
    EXPECT_EQ(text.indexOf(QStringLiteral("dBL")), -1);
    EXPECT_EQ(text.indexOf(QStringLiteral("dB re.")), -1);
    // The post-heater's supply: its voltage, current (two fans of 1,63 A and the 1,5 kW heater on
    // 230 V) and protection; the production line.
    EXPECT_EQ(lineWith(text, QStringLiteral("Power supply :")), QStringLiteral("Power supply : Unit + Electric KWout"));
    EXPECT_EQ(lineWith(text, QStringLiteral("Current :")).left(20), QStringLiteral("Current : 9,8 A max."));
    EXPECT_EQ(lineWith(text, QStringLiteral("Protection :")), QStringLiteral("Protection : C16"));
    EXPECT_EQ(lineWith(text, QStringLiteral("IG 1 :")), QStringLiteral("IG 1 : Unit + Electric KWout - 9,8 A max. (230 V 1~)"));
    EXPECT_NE(text.indexOf(QStringLiteral("Electric post-heater.")), -1); // description "KWout"
}

TEST(TesselDocuments, WithoutPostHeaterTheSupplyIsTheHrRowsOfTheModel)
{
    World w;
    w.configure(0);
    w.form->wwRadioGroup8->clickItem(0);
    w.setFans(); // the heater change asks for the fans again
    ASSERT_FALSE(w.st().sing.SingKWout.PDC > 0);
    bool ok = false;
    const QString text = pdfText(w.print(0, false, false, false, false, QStringLiteral("plain.pdf"), &ok));
    ASSERT_TRUE(ok) << w.messages.join("|").toStdString();
    EXPECT_EQ(lineWith(text, QStringLiteral("Power supply :")), QStringLiteral("Power supply : Unit"));
    EXPECT_EQ(lineWith(text, QStringLiteral("Voltage :")).left(15), QStringLiteral("Voltage : 230 V"));
    EXPECT_EQ(lineWith(text, QStringLiteral("Protection :")), QStringLiteral("Protection : C10"));
    EXPECT_EQ(lineWith(text, QStringLiteral("IG 1 :")), QStringLiteral("IG 1 : Unit - 3,3 A (230 V)"));
    EXPECT_EQ(text.indexOf(QStringLiteral("Post-heating")), -1);
    // No by-pass limit for the plain version.
    EXPECT_EQ(text.indexOf(QStringLiteral("Maximum bypass airflow")), -1);
}

TEST(TesselDocuments, MeasuredSoundReadsTheLeadingCompletePointsInsideTheirRange)
{
    // "1000 VDI": 7 complete points, then an empty airflow before later filled columns.
    QVector<QPair<QString, QString>> pts = {{"300", "32,4"},  {"450", "35,6"},  {"600", "38,5"}, {"750", "41,1"},
                                            {"900", "43,5"},  {"1050", "45,8"}, {"1200", "48,0"}, {"", "50,1"},
                                            {"1500", "52,0"}};
    // The smallest and the largest measured airflows read their points' levels.
    ASSERT_TRUE(MeasuredSoundLevel(pts, 300).has_value());
    EXPECT_NEAR(*MeasuredSoundLevel(pts, 300), 32.4, 1e-4);
    EXPECT_NEAR(*MeasuredSoundLevel(pts, 1200), 48.0, 1e-4);
    // Between two points the curve's value; beyond point 7 nothing (points 8 and 9 unused).
    EXPECT_NEAR(*MeasuredSoundLevel(pts, 1050), 45.8, 0.05);
    EXPECT_FALSE(MeasuredSoundLevel(pts, 1300).has_value());
    EXPECT_FALSE(MeasuredSoundLevel(pts, 299).has_value());
    // Fewer than two points: no level.
    EXPECT_FALSE(MeasuredSoundLevel({{"300", "33,0"}}, 300).has_value());
    EXPECT_FALSE(MeasuredSoundLevel({{"300", ""}, {"600", "39,4"}}, 450).has_value());
    EXPECT_FALSE(MeasuredSoundLevel({}, 450).has_value());
}

TEST(TesselDocuments, MeasuredSoundBlockOfTheModelAndWithoutValueOutsideTheRange)
{
    World w;
    w.configure(1); // 1000 VDI, 1050 m³/h
    const QString text = pdfText(w.print(0));
    QVector<QPair<QString, QString>> pts = {{"300", "32,4"}, {"450", "35,6"},  {"600", "38,5"}, {"750", "41,1"},
                                            {"900", "43,5"}, {"1050", "45,8"}, {"1200", "48,0"}};
    const QString expected = kv::floatToStrFixed(float(*MeasuredSoundLevel(pts, 1050)), 5, 1);
    EXPECT_EQ(lineWith(text, QStringLiteral("Measured sound level")),
              QStringLiteral("Measured sound level : ") + expected + QStringLiteral(" dBA"));
    EXPECT_NE(text.indexOf(QStringLiteral("Sound pressure level measured in the laboratory")), -1);

    w.duty.texts[0] = QStringLiteral("1300");
    const QString outside = pdfText(w.print(0, false, false, false, false, QStringLiteral("out.pdf")));
    EXPECT_EQ(lineWith(outside, QStringLiteral("Measured sound level")), QStringLiteral("Measured sound level :"));
    EXPECT_EQ(outside.indexOf(QStringLiteral("0,0 dBA")), -1);
}

TEST(TesselDocuments, CertificatesOfTheVersionAndOneGraphForAll)
{
    World w;
    w.configure(3);
    bool ok = false;
    const QString text = pdfText(w.print(0, true, false, true, true, QStringLiteral("cert.pdf"), &ok));
    ASSERT_TRUE(ok);
    // The PEB row of "TESSEL UNIT DV VARD 1000 VDI" (WmaxFANS "2 x 338": its two fans' largest
    // power over the range), the Ecodesign sheet of its txt0745 row (its SFPint) and its
    // working-point page with the graph's labels.
    EXPECT_NE(text.indexOf(QStringLiteral("2 x 338")), -1);
    const kv::db::Rows row = w.dm->KalvorGroupSession.select(
        w.dm->profile().databaseName, QStringLiteral("SELECT SFPINT FROM CertifLOT6 WHERE TYPEHR='TESSEL UNIT DV VARD 1000 VDI'"));
    ASSERT_EQ(row.rows.size(), 1u);
    const QString sfp = row.value(0, QStringLiteral("SFPINT")).toString();
    ASSERT_FALSE(sfp.isEmpty());
    EXPECT_NE(text.indexOf(sfp), -1) << sfp.toStdString();
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("|").toStdString();
    // The graph of the working-point page (its last page) is the one file of the size.
    EXPECT_EQ(imagesOnPage(w.out + QStringLiteral("cert.pdf"), 7), 1);
    w.configure(0);
    w.print(0, false, false, true, true, QStringLiteral("graph0.pdf"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(imagesOnPage(w.out + QStringLiteral("graph0.pdf"), 6), 1);
    // Without it the page has no graph, and says nothing of it.
    QFile::remove(w.tree.programDir + QStringLiteral("Drawings/EcodesignArea1000 2018.png"));
    w.print(0, false, false, true, true, QStringLiteral("nograph.pdf"), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(imagesOnPage(w.out + QStringLiteral("nograph.pdf"), 6), 0);
}

TEST(TesselDocuments, VersionWithoutCertificateRowsAndAnIndexOutsideTheSix)
{
    World w;
    // This copy of the catalogue has no certificate rows for IFP 1000 VDI.
    for (const char* t : {"CertifPEB", "CertifLOT6"})
        w.dm->KalvorGroupSession.exec(w.dm->profile().databaseName,
                                      QStringLiteral("DELETE FROM %1 WHERE TYPEHR='TESSEL UNIT DV IFP 1000 VDI'").arg(QLatin1String(t)));
    w.configure(5); // IFP 1000 VDI: no PEB and no LOT6 row
    bool ok = false;
    const QString pdf = w.print(0, true, false, true, false, QStringLiteral("none.pdf"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(pdfPages(pdf), 4 + 1 + 1); // no working-point page without a txt0745 row
    EXPECT_EQ(VariantName(6), QString());
    EXPECT_EQ(VariantName(-1), QString());
    EXPECT_EQ(VariantName(3), QStringLiteral("TESSEL UNIT DV VARD 1000 VDI"));
    const QString outside =
        w.print(0, true, false, true, false, QStringLiteral("outside.pdf"), &ok, [](DocChoices& c) { c.version = 9; });
    ASSERT_TRUE(ok);
    EXPECT_EQ(pdfPages(outside), 6);
}

TEST(TesselDocuments, SoundDetailSubtractsTheFixedBandCorrections)
{
    World w;
    w.configure(0, QStringLiteral("60"), QStringLiteral("30"));
    bool ok = false;
    const QString text = pdfText(w.print(0, false, true, false, false, QStringLiteral("ns.pdf"), &ok));
    ASSERT_TRUE(ok);
    // Both fans at 60 dB in 1000 Hz: 63,01 - 27,5 + 3 + 20,4 - 1,5 = 57,4; 30 dB at 8000 Hz lies
    // below 37: 0 + 3 + 20,4 - 2,4 = 21,0.
    QString dbl;
    for (const QString& l : text.split(u'\n'))
        if (l.trimmed().endsWith(QStringLiteral("dBL")) && !l.contains(QStringLiteral("Total"))) dbl = l.simplified();
    EXPECT_NE(dbl.indexOf(QStringLiteral("57,4")), -1) << dbl.toStdString();
    EXPECT_NE(dbl.indexOf(QStringLiteral("21,0")), -1) << dbl.toStdString();
}

TEST(TesselDocuments, CsvListsHaveNoCoilRowsNoTotalAndNoStaleOptionFile)
{
    World w;
    w.configure(3);
    kv::PlateUnitState& st = w.st();
    st.Accessoires.resize(2);
    st.AccessoiresBase.resize(2);
    st.AccessoiresOption.resize(2);
    st.AccessoiresBase[0] = {1, QStringLiteral("372146"), QStringLiteral("3"), true, QStringLiteral("145"), QString(),
                             QStringLiteral("Remote control; panel"), QStringLiteral("435,00"), QStringLiteral("0")};
    // A coil section priced: its rows stay out of the lists.
    st.coilGrid.lines = {kv::PriceLine{QStringLiteral("732000"), QStringLiteral("Coil"), QStringLiteral("690,00"),
                                       QStringLiteral("EUR"), QStringLiteral("4"), QStringLiteral("0")}};
    const QString base = w.out + QStringLiteral("offer");
    QFile stale(base + QStringLiteral("_IdOption.csv"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();
    TFrm_Impressions f(*w.dm, st, w.choices());
    ASSERT_TRUE(f.ExportOffreCSV(base));
    QByteArray expected = "Codeid; Qty; Description; Mounted\r\n";
    for (const kv::PriceLine& l : st.detailGrid.lines)
        expected += (l.code + ";1;" + l.text + ";" + l.monte + "\r\n").toLatin1();
    for (int i = 0; i < 3; ++i) expected += "372146;1;Remote control, panel;0\r\n";
    QFile csv(base + QStringLiteral("_IdBase.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), expected);
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("_IdOption.csv")));

    // A quantity that is no whole number: a message and no file.
    st.AccessoiresBase[0].quantite = QStringLiteral("1,5");
    QString error;
    f.onFailure = [&error](const QString& m) { error = m; };
    QFile::remove(base + QStringLiteral("_IdBase.csv"));
    EXPECT_FALSE(f.ExportOffreCSV(base));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("_IdBase.csv")));
}

TEST(TesselDocuments, CoilSectionPageWithTheRangesValues)
{
    World w;
    w.configure(3);
    // The coil page's button (never shown as shipped) pressed, a coil as the coil form leaves it.
    w.form->SpeedButtonBA->setChecked(true);
    w.form->SpeedButtonBAClick();
    kv::Mybatterie& b = w.st().NVBA;
    b.NVapplication = QStringLiteral("COOLING");
    b.NVmodele = QStringLiteral("BAT1000-4 - (Codeid: 811000)");
    b.NVrangs = QStringLiteral("4");
    b.NVcircuits = QStringLiteral("8");
    b.NVPuissanceTotal = QStringLiteral("5,10");
    b.NVPuissanceSensible = QStringLiteral("4,00");
    b.NVTAirIn = QStringLiteral("28,0");
    b.NVTAirOut = QStringLiteral("16,0");
    b.NVHRIn = QStringLiteral("50,0");
    b.NVHROut = QStringLiteral("85,0");
    b.NVAirDebit = QStringLiteral("1050");
    b.NVVitesseAir = QStringLiteral("1,90");
    b.NVPDCAir = QStringLiteral("41");
    b.NVfluide = QStringLiteral("Water");
    b.NVGlycol = QStringLiteral("0");
    b.NVEauTIn = QStringLiteral("7,0");
    b.NVEauTOut = QStringLiteral("12,0");
    b.NVEauDebit = QStringLiteral("877");
    b.NVPDCEau = QStringLiteral("10,20");
    ASSERT_FALSE(w.st().coilGrid.lines.isEmpty());
    const kv::PriceLine first = w.st().coilGrid.lines.first();
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        bool ok = false;
        const QString pdf = w.print(kind, false, false, false, false, QStringLiteral("coil.pdf"), &ok,
                                    [](DocChoices& c) { c.coilMounting = 1; });
        ASSERT_TRUE(ok) << w.messages.join("|").toStdString();
        const int pages = pdfPages(pdf);
        EXPECT_EQ(pages, 5);
        const QString text = pdfText(pdf);
        const QString page = text.split(u'\f').value(pages - 1);
        EXPECT_EQ(pageFields(page).value(0), QStringLiteral("%1/%1").arg(pages));
        // Production entries: code " / " description.
        // (the grid's text ends with the blank before its empty advice)
        EXPECT_EQ(lineWith(page, first.code + QStringLiteral(" / ")),
                  first.code + QStringLiteral(" / ") + first.text.trimmed());
        EXPECT_NE(page.indexOf(QStringLiteral("External coil section in galvanised steel")), -1);
        EXPECT_NE(page.indexOf(QStringLiteral("400 mm (H)")), -1);
        EXPECT_NE(page.indexOf(QStringLiteral("700 mm (B)")), -1);
        EXPECT_NE(page.indexOf(QStringLiteral(" - ER Ø 250 mm")), -1);
        EXPECT_NE(page.indexOf(QStringLiteral(" - VEX")), -1);
        // The price summary, not on the technical sheet.
        EXPECT_EQ(page.indexOf(w.dm->Text(QStringLiteral("txt0124")) + QStringLiteral(" :")) != -1, kind == 0);
    }
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("|").toStdString();
}
