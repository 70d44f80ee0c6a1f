// VENTRA DV VARD's start: data module, settings, databases, the installation-manual language,
// the start form with its hidden duty inputs and size buttons, the six-row model chart in both
// units, and the prices, accessory lists and QC code on the sample catalogue (offscreen).
#include "CatalogueTestRun.h"

#include <CatalogueData.h>
#include <CataloguePrices.h>
#include <CatalogueStartForm.h>
#include <DmRecords.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <DvVardCalc.h>
#include <KvNumber.h>
#include <VentraDvVardProfile.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace kv;

namespace {
const QString kFolder = QStringLiteral("VENTRA DV VARD Catalog");
const QString kDb = QStringLiteral("DatasVENTRADVVARDcata");
const QString kIni = QStringLiteral("VENTRA DV VARD Serie\\InitialValues");

// The program started on its own run tree; the configuration opening records the model.
struct Program : kvtest::CatalogueTestRun {
    explicit Program(std::function<void(kvtest::RunTree&)> before = {})
        : CatalogueTestRun({kFolder, kDb, ventradvvard::ventraDvVardProfile, {}, {}}, std::move(before)) {}
    QString T(const char* key) { return dm().Text(QString::fromLatin1(key)); }
};

using kvtest::moveOver;
using kvtest::writeUserSettings;
} // namespace

TEST(VentraDvVardStart, IdentitySectionsDatabasesAndManualLanguage) {
    Program r([](kvtest::RunTree& t) { writeUserSettings(t, "[Commun\\User]\nLanguageid=2\n"); });
    ASSERT_TRUE(r.dm().createdOk());
    EXPECT_EQ(kv::ui::messageTitle(), kFolder); // the messages' title; no window caption is appended with it
    EXPECT_EQ(r.dm().profile().applicationTitle(), kFolder);
    EXPECT_EQ(r.dm().profile().title, "VENTRA DV VARD Serie");
    EXPECT_EQ(r.dm().profile().productColumn, "VENTRADVVARD");
    EXPECT_EQ(r.dm().profile().airflowLimit, 3660);
    struct V {
        const char* section;
        const char* name;
        const char* value;
    };
    for (V v : {V{"VENTRA DV VARD Serie\\PDF", "jpgquality", "70"}, V{"VENTRA DV VARD Serie\\PDF", "jpgdpi", "200"},
                V{"VENTRA DV VARD Serie\\InitialValues", "DebitPulsion", "1000"},
                V{"VENTRA DV VARD Serie\\InitialValues", "TempPulsion", "-10"},
                V{"VENTRA DV VARD Serie\\InitialValues", "HRPulsion", "90"},
                V{"VENTRA DV VARD Serie\\InitialValues", "TempExtraction", "22"},
                V{"VENTRA DV VARD Serie\\InitialValues", "Patm", "1013"}})
        EXPECT_EQ(r.user(v.section, v.name), v.value) << v.section << "\\" << v.name;
    EXPECT_EQ(*r.dm().KalvorGroupEngine.databasePath(kDb), r.tree.programDir + "Datas");
    // The installation manual's language is that of the user's language row from the start.
    auto& t = *r.dm().TblTraductions;
    t.setIndexName("LANGUEID");
    ASSERT_TRUE(t.findKey({2}));
    EXPECT_EQ(r.dm().S.InstallManualId, t.value("INSTALLMANUALID").toInt());
    EXPECT_NE(r.dm().S.InstallManualId, 0);
    EXPECT_NO_THROW(r.cat().CalculGS());
    EXPECT_NO_THROW(r.cat().CalculRECUTECH());
}

TEST(VentraDvVardStart, StartFormHidesItsDutyAndSizesAndBuildsSixRows) {
    Program r;
    r.form().show();
    EXPECT_EQ(r.cat().S.FANtypeHR, "ZA");
    EXPECT_EQ(r.cat().S.FLUXHR, "PULSION");
    EXPECT_EQ(r.form().size(), QSize(1024, 768));
    EXPECT_EQ(r.form().windowTitle(), r.T("txt0661") + " Catalog (PROGRAMMATION)");
    EXPECT_FALSE(r.form().GroupBox1->isVisibleTo(&r.form()));
    ASSERT_EQ(r.part().SizeButtons.size(), 6u);
    for (ui::SpeedButton* b : r.part().SizeButtons) EXPECT_FALSE(b->isVisibleTo(&r.form()));
    auto* b18 = r.form().findChild<ui::SpeedButton*>("SpeedButton18");
    ASSERT_NE(b18, nullptr);
    EXPECT_EQ(b18->text(), r.T("txt0661") + "\n18");

    auto& c = r.chart();
    EXPECT_FLOAT_EQ(c.scaleEnd(), 3800.f * 1.05f);
    EXPECT_EQ(r.dm().S.ModeleHR, "RADOd18");
    EXPECT_EQ(r.panel("PanelM0tC")->text(), "m³/h");
    EXPECT_EQ(r.panel("PanelM0tR")->text(), "3800 ");
    EXPECT_EQ(r.panel("PanelM99tC")->text(), "l/s");
    EXPECT_EQ(r.panel("PanelM99tR")->text(), "1056 ");
    ASSERT_EQ(c.rows().size(), 6u);
    const double f = 300.0 / (3800 * 1.05);
    int y = 30;
    for (const char* n : {"05", "08", "10", "12", "14", "18"}) {
        QLabel* row = r.panel(QString("PanelM") + n);
        ASSERT_NE(row, nullptr) << n;
        EXPECT_EQ(row->y(), y) << n;
        EXPECT_EQ(r.panel(QString("PanelM") + n + "tC")->text(), n);
        y += 30;
    }
    struct S {
        const char* n;
        double mn, mx, lim;
    };
    for (S s : {S{"05", 150, 1000, 850}, S{"10", 300, 2000, 1700}, S{"18", 600, 3800, 3230}}) {
        const QString n = QString("PanelM") + s.n;
        EXPECT_EQ(r.panel(n + "tL")->width(), int(std::nearbyint(s.mn * f))) << s.n;
        EXPECT_EQ(r.panel(n + "tR")->width(), int(std::nearbyint((3800 * 1.05 - s.mx) * f))) << s.n;
        EXPECT_EQ(r.panel(QString("ShapeM") + s.n + "tc")->x(), int(std::nearbyint((s.lim - s.mn) * f))) << s.n;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!c.unrolling(), 3000);
    EXPECT_EQ(c.height(), 30 + 6 * 30 + 50);
    // The missing picture folder (and with it the intro logo) is reported once and the chart is
    // built all the same.
    EXPECT_EQ(r.dialogs.seen.size(), 1) << r.dialogs.seen.join("|").toStdString();
    EXPECT_EQ(r.dialogs.seen.filter("Drawings").size(), 1) << r.dialogs.seen.join("|").toStdString();
}

// The sample catalogue's tables the later steps read: HR with the main dimensions, the
// silencer rows, the energy-performance certificates of the unit article codes.
TEST(VentraDvVardStart, SampleTablesOfTheRange) {
    Program r;
    auto rows = [&](const char* sql, const QString& v) {
        return r.dm().KalvorGroupSession.select(kDb, QString::fromLatin1(sql), {{QStringLiteral("v"), v}});
    };
    const db::Rows hr = rows("SELECT * FROM HR WHERE MODELE = :v", "RORIr08");
    ASSERT_EQ(hr.rows.size(), 2u); // ZA and KVG supply rows
    EXPECT_EQ(hr.value(0, "FLUX").toString(), "PULSION");
    EXPECT_FALSE(hr.value(0, "CoteI").toString().isEmpty());
    EXPECT_EQ(rows("SELECT * FROM CertifPEB WHERE CODEID = :v", "120000").rows.size(), 1u);
    EXPECT_EQ(rows("SELECT * FROM Silencieux WHERE TYPEHR = :v", "RADOd18").rows.size(), 1u);
}

// Read-outs on a bar: X 0 and 1 read the minimum, the last pixel the maximum; the limit line
// shows the limit in both units; the hint gives the range.
TEST(VentraDvVardStart, ReadoutsInBothUnits) {
    for (bool ls : {false, true}) {
        Program r([&](kvtest::RunTree& t) {
            if (ls) writeUserSettings(t, "[Commun\\User]\nDebitL/S=1\n");
        });
        r.form().show();
        QTRY_VERIFY_WITH_TIMEOUT(!r.chart().unrolling(), 3000);
        if (ls) {
            EXPECT_EQ(r.panel("PanelM0tR")->text(), "1056 ");
            EXPECT_EQ(r.panel("PanelM99tR")->text(), "3800 ");
        }
        QLabel* bar = r.panel("PanelM10tC");
        // The read-outs carry their units.
        const QString top = ls ? "83 l/s" : "300 m³/h", bottom = ls ? "300 m³/h" : "83 l/s";
        for (int x : {0, 1}) {
            moveOver(bar, x);
            EXPECT_EQ(r.panel("PanelM0tC")->text(), top) << ls << " " << x;
            EXPECT_EQ(r.panel("PanelM99tC")->text(), bottom) << ls << " " << x;
        }
        EXPECT_EQ(r.dm().S.ModeleHR, "VOVAz10");
        EXPECT_EQ(bar->toolTip(), ls ? "83 - 556  l/s" : "300 - 2000  m³/h");
        moveOver(bar, bar->width() - 1);
        EXPECT_EQ(r.panel("PanelM0tC")->text(), ls ? "556 l/s" : "2000 m³/h");
        moveOver(r.panel("ShapeM10tc"), 0);
        EXPECT_EQ(r.panel("PanelM0tC")->text(), ls ? "472 l/s" : "1700 m³/h");
        EXPECT_EQ(r.panel("PanelM99tC")->text(), ls ? "1700 m³/h" : "472 l/s");
    }
}

TEST(VentraDvVardStart, GapClickOpensTheSizeLastPointedAt) {
    Program r;
    r.form().show();
    QTRY_VERIFY_WITH_TIMEOUT(!r.chart().unrolling(), 3000);
    QTest::mouseClick(r.panel("PanelM08b"), Qt::LeftButton, {}, QPoint(5, 2)); // right after the build: RADOd18
    moveOver(r.panel("PanelM12tC"), 5);
    QTest::mouseClick(r.panel("PanelM12tC"), Qt::LeftButton, {}, QPoint(5, 5));
    moveOver(r.panel("PanelM05tL"), 1);
    QTest::mouseClick(r.panel("PanelM14b"), Qt::LeftButton, {}, QPoint(5, 2));
    EXPECT_EQ(r.opened, (QStringList{"RADOd18", "VOZId12", "ZURUv05"}));
    EXPECT_TRUE(r.form().isVisible());
}

TEST(VentraDvVardStart, StoredAirflowAboveTheLimit) {
    Program r([](kvtest::RunTree& t) { writeUserSettings(t, "[VENTRA DV VARD Serie\\InitialValues]\ndebitpulsion=4000\n"); });
    r.form().show();
    EXPECT_TRUE(r.dialogs.seen.contains(r.T("txt0326") + " 3660 m³/h")) << r.dialogs.seen.join("|").toStdString();
    EXPECT_EQ(r.form().Edit1->text(), "3660");
    EXPECT_EQ(r.user(kIni, "debitpulsion"), "3660");
}

TEST(VentraDvVardStart, SizeButtonCaptionsFollowTheBrand) {
    struct Case {
        const char* icon;
        const char* b05;
        const char* b12;
    };
    for (Case c : {Case{"ZOLVAK.ICO", "900", "2500"}, Case{"bramsel.ico", "950", "2550"}}) {
        Program r([&](kvtest::RunTree& t) {
            t.writeMachineSettings("[Kalvor Group\\Commun]\nIconName=" + QByteArray(c.icon) + "\n");
        });
        const QString title = r.T("txt0661");
        EXPECT_EQ(r.form().findChild<ui::SpeedButton*>("SpeedButton05")->text(), title + "\n" + c.b05) << c.icon;
        EXPECT_EQ(r.form().findChild<ui::SpeedButton*>("SpeedButton12")->text(), title + "\n" + c.b12) << c.icon;
    }
}

// The unit grid of the sample catalogue: the unit with its heater and silencer rows, the four
// connections, the cold climate and the insulation; the seven rows of VOVAz10's plain unit;
// the QC code from the first article code; the coil section grid.
TEST(VentraDvVardStart, PricesAndQcCodeFromTheSampleCatalogue) {
    Program r;
    const auto T = [&](const QString& k) { return r.dm().Text(k); };
    ventradvvard::DvVardChoices c;
    c.silencer = true;
    c.antifreeze = ventradvvard::kAfPre400;
    c.postHeating = ventradvvard::kPhWater4r;
    c.climate = 1;
    c.insulation = 1;
    c.connection = {ventradvvard::kCTSC, ventradvvard::kSC, ventradvvard::kMSSC, ventradvvard::kER};
    const ventradvvard::PriceInputs in{"RADOd18", priceSettings(r.dm()), T, {}};
    const QVector<PrixRow> rows = readPrixRows(r.dm(), "RADOd18");
    const PriceGrid g = ventradvvard::dvvardPrix(rows, c, in);
    // Unit (with KW_IN, IBA and GD rows), four connections, cold climate, T2/TB2.
    ASSERT_EQ(g.lines.size(), 4 + 4 + 1 + 1);
    EXPECT_EQ(g.lines[0].code.size(), 6);
    EXPECT_EQ(g.lines[0].text, "VENTRA DV VARD 18");
    // The heater lines say the chosen heater, without the rules' markers; the labels are in
    // the user's language with their codes.
    EXPECT_FALSE(g.lines[1].text.contains("KW_IN")) << g.lines[1].text.toStdString();
    EXPECT_TRUE(g.lines[1].text.endsWith(")")) << g.lines[1].text.toStdString();
    EXPECT_FALSE(g.lines[2].text.contains("IBA")) << g.lines[2].text.toStdString();
    EXPECT_TRUE(g.lines[2].text.endsWith(T("txt0619") + " (4r))"));
    EXPECT_EQ(g.lines[3].text, "GD " + T("txt0340") + " " + T("txt0912"));
    EXPECT_EQ(g.lines[4].text, T("txt0624") + " + " + T("txt0791") + " ( " + T("txt0508") + " ) CT/SC");
    EXPECT_EQ(g.lines[8].code, "100005");
    EXPECT_EQ(g.lines[8].text, T("txt0826") + " " + T("txt0821"));
    EXPECT_EQ(g.lines[9].code, "921800");
    double sum = 0;
    for (const PriceLine& l : g.lines) sum += QString(l.price).replace(',', '.').toDouble();
    EXPECT_NEAR(g.total, sum, 1e-9);
    EXPECT_EQ(GridCells(g, ventradvvard::kUnitGridRows).size(), 15);
    BarCodeInputs b;
    b.firstArticle = g.lines[0].code;
    b.installManualId = r.dm().S.InstallManualId;
    const QString code = ventradvvard::dvvardBarCode(c, b);
    ASSERT_EQ(code.size(), 23);
    EXPECT_TRUE(code.startsWith(g.lines[0].code));
    EXPECT_EQ(code.mid(6, 2), "58"); // pre-heater; constant torque, cold climate, hot water
    // VOVAz10's plain right-hand unit with ZA fans has seven rows.
    ventradvvard::DvVardChoices plain;
    plain.antifreeze = ventradvvard::kAfAirflow;
    plain.connection = {-1, -1, -1, -1};
    const PriceGrid seven =
        ventradvvard::dvvardPrix(readPrixRows(r.dm(), "VOVAz10"), plain, {"VOVAz10", priceSettings(r.dm()), T, {}});
    ASSERT_EQ(seven.lines.size(), 7);
    EXPECT_EQ(seven.lines[4].text, T("txt9329"));
    // The sixth and seventh rows take no description but keep their labels.
    EXPECT_EQ(seven.lines[5].text, T("txt9319"));
    EXPECT_EQ(seven.lines[6].text, T("txt9339"));
    // The coil section with the valve kit of application 5.
    c.coilApplication = 5;
    c.bal = 1;
    c.bar = 3;
    c.valveKit = 1;
    const PriceGrid ba = ventradvvard::dvvardPrixBA(rows, c, in);
    ASSERT_EQ(ba.lines.size(), 4);
    EXPECT_EQ(ba.lines[3].code, "691820");
    EXPECT_EQ(GridCells(ba, ventradvvard::kSectionGridRows).size(), 8);
}

TEST(VentraDvVardStart, AccessoryListsOfTheSizesOptions) {
    Program r;
    auto& chosen = AccessoiresListe(r.dm().S);
    chosen.fill(MyAccessories{}, 5);
    chosen[0] = {0, "370005", "2", true, "150,5", "", "old", "", "0"};
    chosen[1] = {0, "373418", "1", false, "198", "", "old 18", "", "0"}; // a filter set of size 18
    chosen[2] = {0, "373405", "1", false, "86", "", "old 05", "", "0"};  // of size 5
    r.dm().S.ModeleHR = "ZURUv05"; // the options of size 5
    CalculAccessoires(r.dm());
    EXPECT_EQ(chosen[0].libelle, "DVV-V3V Three-way valve kit for the coil");
    EXPECT_EQ(chosen[1].libelle, "old 18"); // not an option of this size
    EXPECT_EQ(chosen[2].libelle, "DVV-FLT05 Spare filter set 05");
    const auto& priced = AccessoiresChoisis(r.dm().S);
    EXPECT_EQ(priced[0].total, "301,00");
    EXPECT_EQ(AccessoiresBase(r.dm().S)[0].id, "370005");
    EXPECT_EQ(AccessoiresOption(r.dm().S)[0].id, "373418");
}

// Both air paths of the sample catalogue at the start form's duty: the records of the sample
// rows, the pre-heater at its full power (the hooks compute nothing) and the hooks run; a duty
// text that is not a number takes its default and is named.
TEST(VentraDvVardStart, AirPathsOnTheSampleCatalogue) {
    Program r;
    r.form().show();
    r.dm().S.ModeleHR = "VOVAz10";
    ventradvvard::DvVardChoices c;
    c.antifreeze = ventradvvard::kAfPre400;
    c.postHeating = ventradvvard::kPhElectric230;
    c.silencer = true;
    c.connection = {ventradvvard::kCTSC, ventradvvard::kSC, ventradvvard::kER, ventradvvard::kMSSC};
    QStringList bad;
    const int runs = r.cat().gsRuns;
    ASSERT_TRUE(ventradvvard::recomputePaths(r.dm(), c, bad).ok());
    EXPECT_TRUE(bad.isEmpty()) << bad.join("|").toStdString();
    EXPECT_GT(r.cat().gsRuns, runs);
    const auto& rec = r.cat().S.PlateSING;
    auto at = [&](const char* code) -> const MySING& { return rec[size_t(ventradvvard::componentIndex(code))]; };
    // Supply filter of VOVAz10: 580 × 700 mm, 70 Pa at 2,5 m/s to the power 1,5, at 1000 m³/h.
    const double v = 1000 / (0.58 * 0.70 * 3600);
    EXPECT_NEAR(at("FILTREpul").Vitesse, v, 1e-4);
    EXPECT_NEAR(at("FILTREpul").PDC, 70 * std::pow(v / 2.5, 1.5), 1e-3);
    EXPECT_EQ(at("FILTREpul").D, QString::number(std::lround(70 * std::pow(v / 2.5, 1.5) + 60)));
    EXPECT_EQ(at("FILTREpul").txt3, "ePM1 55%");
    EXPECT_EQ(at("FILTREext").txt3, "ePM10 50%");
    // Right hand: supply on connections 2 (damper) and 4 (ER), extract on 3 (MS) and 1 (SC).
    EXPECT_EQ(at("CT2").sing, "CT2");
    EXPECT_GT(at("CT2").PDC, 0.0f);
    EXPECT_EQ(at("ER4").DIA, "250");
    EXPECT_EQ(at("MS3").sing, "MS3");
    EXPECT_EQ(at("CT1").sing, "");
    EXPECT_NEAR(at("KWin400").kw, 6.0, 1e-5); // 3 + 1,5 × 2 kW, nothing to optimise against
    EXPECT_EQ(at("KWin400").Tin, -10.0f);
    EXPECT_NEAR(r.cat().S.RecutechInput[10], at("KWin400").Tout, 1e-4);
    EXPECT_NEAR(at("KWout230").Tout, 860.0 * 4 / (0.29 * 1000), 1e-3); // from the 0 °C exchanger outlet
    EXPECT_EQ(at("GD").sing, "GD");
    EXPECT_FALSE(r.cat().S.GSOutputCalculated);
    // A duty text that is not a number: its default, named for the message.
    r.form().Edit2->setText("froid");
    bad.clear();
    ASSERT_TRUE(ventradvvard::recomputePaths(r.dm(), c, bad).ok());
    EXPECT_EQ(bad, QStringList{"froid"});
    EXPECT_EQ(at("KWin400").Tin, -10.0f);
}

// The hidden size buttons' hover: the model in force and the hint of the fans' largest
// airflows (RADOd18 names its ZA fans only); a click opens that size.
TEST(VentraDvVardStart, SizeButtonsHoverHintAndClick) {
    Program r;
    r.form().show();
    const QString head = r.T("txt0759") + ": " + r.T("txt0844") + "\n" + r.T("txt0845") + ": ";
    auto* b12 = r.form().findChild<ui::SpeedButton*>("SpeedButton12");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(b12, &enter);
    EXPECT_EQ(r.dm().S.ModeleHR, "VOZId12");
    EXPECT_EQ(b12->toolTip(), head + "2650 m³/h - " + r.T("txt0846") + ": 2600 m³/h");
    auto* b18 = r.form().findChild<ui::SpeedButton*>("SpeedButton18");
    QApplication::sendEvent(b18, &enter);
    EXPECT_EQ(b18->toolTip(), head + "3800 m³/h");
    b18->click();
    EXPECT_EQ(r.opened, QStringList{"RADOd18"});
}

TEST(VentraDvVardStart, SilencerAttenuationOfTheModel) {
    Program r;
    const auto a = ventradvvard::readSilencerAttenuation(r.dm(), "REZAz14");
    EXPECT_DOUBLE_EQ(a[0], 5.0);  // 3 + 0,5 × 4
    EXPECT_DOUBLE_EQ(a[4], 26.0); // 1000 Hz
    EXPECT_EQ(r.cat().S.SilencerAttenuation, a);
    const auto none = ventradvvard::readSilencerAttenuation(r.dm(), "RIRA12");
    EXPECT_EQ(none, (std::array<double, 8>{}));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
