// VENTRA ZDV's start: data module, settings, databases, the start form with its hidden duty
// inputs and size buttons, the model chart, and the prices, article code and fan-maker
// availability on the sample catalogue (offscreen).
#include "CatalogueTestRun.h"

#include <CatalogueData.h>
#include <CataloguePrices.h>
#include <CatalogueStartForm.h>
#include <DmRecords.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <VentraZdvProfile.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;

namespace {
// The folder doubles as the application title, kDb is the name the database is opened under, and
// kIni is the settings section of the start form's initial values.
const QString kFolder = QStringLiteral("VENTRA ZDV Catalog");
const QString kDb = QStringLiteral("DatasVENTRAZDVcata");
const QString kIni = QStringLiteral("VENTRA ZDV Serie\\InitialValues");

// The program started on its own run tree with its drawings; the configuration opening records
// the model.
struct Program : kvtest::CatalogueTestRun {
    // The callback receives the run tree and can write settings files that the program is to find
    // when it starts. Changes made after construction go through dm() instead.
    explicit Program(std::function<void(kvtest::RunTree&)> before = {})
        : CatalogueTestRun({kFolder, kDb, ventrazdv::ventraZdvProfile, QStringLiteral("VENTRAZDVcata"), {}},
                           std::move(before)) {}
};

using kvtest::moveOver;
using kvtest::writeUserSettings;
} // namespace

// Starts on an untouched run tree, so the values read here are the ones the program supplies by
// itself.
TEST(VentraZdvStart, IdentitySectionsAndDatabases) {
    Program r;
    ASSERT_TRUE(r.dm().createdOk());
    EXPECT_EQ(kv::ui::messageTitle(), "VENTRA DV Catalog"); // the messages' title; no window caption is appended with it
    EXPECT_EQ(r.dm().profile().applicationTitle(), kFolder);
    EXPECT_EQ(r.dm().profile().title, "VENTRA ZDV Serie");
    EXPECT_EQ(r.dm().profile().productColumn, "VENTRAZDV");
    EXPECT_EQ(r.dm().profile().airflowLimit, 7200);
    EXPECT_EQ(r.dm().S.InstallManualId, 1); // until chosen, the manual of the program's language (English)
    struct V { const char* section; const char* name; const char* value; };
    // Settings are compared as text, in the form in which they are stored.
    for (V v : {V{"VENTRA ZDV Serie\\SoundTestRoom", "LAST", "1"}, V{"VENTRA ZDV Serie\\PDF", "jpgquality", "70"},
                V{"VENTRA ZDV Serie\\PDF", "jpgdpi", "200"}, V{"VENTRA ZDV Serie\\InitialValues", "DebitPulsion", "1000"},
                V{"VENTRA ZDV Serie\\InitialValues", "TempPulsion", "-10"},
                V{"VENTRA ZDV Serie\\InitialValues", "Patm", "1013"},
                V{"VENTRA ZDV Serie\\DefaultValues", "ExternalStaticPressure", "200"}})
        EXPECT_EQ(r.user(v.section, v.name), v.value) << v.section << "\\" << v.name;
    EXPECT_EQ(*r.dm().KalvorGroupEngine.databasePath(kDb), r.tree.programDir + "Datas");
    EXPECT_TRUE(r.tree.programDir.endsWith("/VENTRA ZDV Catalog/"));
    // The exchanger hooks change nothing and raise nothing.
    EXPECT_NO_THROW(r.cat().CalculGS());
    EXPECT_NO_THROW(r.cat().CalculRECUTECH());
}

// The heat recovery rows are selected by fan type and stream, then searched by model. An empty
// mapping in the table marks a combination that must not be found.
TEST(VentraZdvStart, HRRowsOfTheFanTypeAndStreamWithBoundValues) {
    Program r;
    auto& hr = *r.dm().TblHR1;
    struct C { const char* fan; const char* flux; const char* model; const char* mapping; };
    for (C c : {C{"ZA", "PULSION", "RIRA08", "ZD08Z"}, C{"KVG", "PULSION", "RIRA16", "ZD16K"},
                C{"EBM", "PULSION", "RIRA26", "ZD26E"}, C{"KVG", "PULSION", "RIRA26", ""}, C{"ZA", "", "RIRA08", ""},
                C{"Z'A", "PULSION", "RIRA08", ""}, C{"ZA", "PULSION'", "RIRA08", ""}}) {
        // The table is closed first so that the new fan type and stream take effect with the next
        // open.
        hr.close();
        r.cat().setHRSelection(c.fan, c.flux);
        // The values with an apostrophe must open without an error and simply match nothing.
        // Pasted into the query text they would end the string literal early.
        ASSERT_NO_THROW(hr.open()) << c.fan;
        const bool found = hr.findKey({QString(c.model)});
        EXPECT_EQ(found, *c.mapping != 0) << c.fan << " " << c.flux << " " << c.model;
        if (found) {
            EXPECT_EQ(hr.value("MAPPING").toString(), c.mapping);
        }
    }
    hr.close();
}

// Showing the form selects the ZA rows of the supply stream. The duty inputs and size buttons
// exist but stay hidden, and other tests still drive them directly.
TEST(VentraZdvStart, StartFormSetsTheSupplyZARowsAndHidesItsDutyAndSizes) {
    Program r;
    r.form().show();
    EXPECT_EQ(r.cat().S.FANtypeHR, "ZA");
    EXPECT_EQ(r.cat().S.FLUXHR, "PULSION");
    EXPECT_EQ(r.form().size(), QSize(1024, 768));
    EXPECT_EQ(r.form().windowTitle(), r.dm().Text("txt0525") + " Catalog (PROGRAMMATION)");
    // isVisibleTo asks whether the control would show together with its form, so the answer does
    // not depend on the form's own state.
    EXPECT_FALSE(r.form().GroupBox1->isVisibleTo(&r.form()));
    ASSERT_EQ(r.part().SizeButtons.size(), 13u);
    for (ui::SpeedButton* b : r.part().SizeButtons) EXPECT_FALSE(b->isVisibleTo(&r.form()));
    auto* b13 = r.form().findChild<ui::SpeedButton*>("SpeedButton13");
    ASSERT_NE(b13, nullptr);
    EXPECT_EQ(b13->text(), r.dm().Text("txt0525") + "\n13");
    EXPECT_FALSE(r.form().Image1->pixmap().isNull()); // the product picture
    // The missing intro logo is reported and the chart is built all the same.
    EXPECT_TRUE(r.dialogs.seen.filter("logoIntro").size() == 1) << r.dialogs.seen.join("|").toStdString();
    // Two fewer than the size buttons: RIRA10 and RIRA14 have a button but no chart row.
    EXPECT_EQ(r.chart().rows().size(), 11u);
}

TEST(VentraZdvStart, SizeButtonCaptionsFollowTheBrand) {
    struct Case { const char* icon; const char* b13; const char* b04; };
    for (Case c : {Case{"ZOLVAK.ICO", "2700", "750"}, Case{"bramsel.ico", "2500", "800"}}) {
        // A new program for each icon, because the brand comes from the machine settings written
        // before the start.
        Program r([&](kvtest::RunTree& t) {
            t.writeMachineSettings("[Kalvor Group\\Commun]\nIconName=" + QByteArray(c.icon) + "\n");
        });
        const QString title = r.dm().Text("txt0525");
        // With these brands the second line of the caption is the brand's own size figure instead
        // of the "13" or "04" from the model name.
        EXPECT_EQ(r.form().findChild<ui::SpeedButton*>("SpeedButton13")->text(), title + "\n" + c.b13) << c.icon;
        EXPECT_EQ(r.form().findChild<ui::SpeedButton*>("SpeedButton04")->text(), title + "\n" + c.b04) << c.icon;
    }
}

// Checks the chart's geometry against the catalogue's airflow limits. The scale ends 5 % above the
// largest maximum, 7800 * 1.05 = 8190, and that range is drawn over 300 pixels.
TEST(VentraZdvStart, ChartOfTheElevenChartedSizes) {
    Program r;
    auto& c = r.chart();
    EXPECT_FLOAT_EQ(c.scaleEnd(), 7800.f * 1.05f);
    // Building the chart leaves the last size as the current model, which the click test below
    // relies on.
    EXPECT_EQ(r.dm().S.ModeleHR, "RIRA26");
    EXPECT_EQ(r.panel("PanelM0tR")->text(), "7800 ");
    ASSERT_EQ(c.rows().size(), 11u);
    EXPECT_EQ(r.panel("PanelM10"), nullptr);
    EXPECT_EQ(r.panel("PanelM14"), nullptr);
    const double f = 300.0 / (7800 * 1.05);
    // Rows are 30 pixels apart and start below the scale. Sizes without a chart row leave no gap,
    // so 12 follows directly after 08.
    int y = 30;
    for (const char* n : {"04", "05", "06", "08", "12", "13", "16", "18", "20", "24", "26"}) {
        QLabel* row = r.panel(QString("PanelM") + n);
        ASSERT_NE(row, nullptr) << n;
        EXPECT_EQ(row->y(), y) << n;
        EXPECT_EQ(r.panel(QString("PanelM") + n + "tC")->text(), n);
        y += 30;
    }
    struct S { const char* n; double mn, mx, lim; };
    for (S s : {S{"12", 400, 2700, 2300}, S{"26", 1100, 7800, 6630}}) {
        const QString n = QString("PanelM") + s.n;
        // For size 12 the empty part on the left is 400 * 300 / 8190 = 14.65, so 15 pixels, and on
        // the right (8190 - 2700) * 300 / 8190 = 201. The limit mark lies 70 pixels from the bar's
        // start. The same rounding function as here is needed to hit the exact pixel.
        const int left = int(std::nearbyint(s.mn * f)), right = int(std::nearbyint((7800 * 1.05 - s.mx) * f));
        EXPECT_EQ(r.panel(n + "tL")->width(), left) << s.n;
        EXPECT_EQ(r.panel(n + "tR")->width(), right) << s.n;
        EXPECT_EQ(r.panel(QString("ShapeM") + s.n + "tc")->x(), int(std::nearbyint((s.lim - s.mn) * f))) << s.n;
    }
    EXPECT_TRUE(c.unrolling());
    // The rows unroll step by step on a timer. The macro keeps the event loop running while it
    // waits, without which the animation would not advance.
    QTRY_VERIFY_WITH_TIMEOUT(!c.unrolling(), 3000);
    EXPECT_EQ(c.unrollStep(), 13); // the two scale rows and the eleven sizes
    EXPECT_EQ(c.height(), 30 + 11 * 30 + 50);
}

// The strips between the rows have no size of their own, so a click there uses the model the
// pointer last touched.
TEST(VentraZdvStart, GapClickOpensTheSizeLastPointedAt) {
    Program r;
    r.form().show();
    // Waits until the rows have reached their places before any mouse event is sent to them.
    QTRY_VERIFY_WITH_TIMEOUT(!r.chart().unrolling(), 3000);
    QTest::mouseClick(r.panel("PanelM08b"), Qt::LeftButton, {}, QPoint(5, 2)); // right after the build: RIRA26
    moveOver(r.panel("PanelM12tC"), 5);
    QTest::mouseClick(r.panel("PanelM12tC"), Qt::LeftButton, {}, QPoint(5, 5));
    moveOver(r.panel("PanelM05tL"), 1);
    // The strip belongs to row 24 by name, yet RIRA05 opens, since its bar was the last one
    // pointed at.
    QTest::mouseClick(r.panel("PanelM24b"), Qt::LeftButton, {}, QPoint(5, 2));
    EXPECT_EQ(r.opened, (QStringList{"RIRA26", "RIRA12", "RIRA05"}));
    EXPECT_TRUE(r.form().isVisible());
}

// A stored airflow above the limit of 7200 is reported, then lowered both in the field and in the
// settings, so the message does not return at the next start.
TEST(VentraZdvStart, StoredAirflowAboveTheLimit) {
    Program r([](kvtest::RunTree& t) { writeUserSettings(t, "[VENTRA ZDV Serie\\InitialValues]\ndebitpulsion=8000\n"); });
    r.form().show();
    EXPECT_TRUE(r.dialogs.seen.contains(r.dm().Text("txt0326") + " 7200 m³/h")) << r.dialogs.seen.join("|").toStdString();
    EXPECT_EQ(r.form().Edit1->text(), "7200");
    EXPECT_EQ(r.user(kIni, "debitpulsion"), "7200");
}

TEST(VentraZdvStart, SizeButtonsHintAndDiscontinuedNotice) {
    Program r;
    r.form().show();
    auto* b = r.form().findChild<ui::SpeedButton*>("SpeedButton12");
    QEvent enter(QEvent::Enter);
    // Sent directly, the enter event is handled before the next line runs and needs no real
    // pointer.
    QApplication::sendEvent(b, &enter);
    EXPECT_EQ(r.dm().S.ModeleHR, "RIRA12");
    const QString head = r.dm().Text("txt0759") + ": " + r.dm().Text("txt0844") + "\n" + r.dm().Text("txt0845") + ": ";
    // 2500 and 2700 are the limits of the two fan makers for RIRA12, the same figures at which the
    // availability test changes its answer.
    EXPECT_EQ(b->toolTip(), head + "2500 m³/h - " + r.dm().Text("txt0846") + ": 2700 m³/h");
    QLabel* notice = r.part().LabelModelDiscontinued;
    ASSERT_NE(notice, nullptr);
    moveOver(r.form().findChild<ui::SpeedButton*>("SpeedButton14"), 3);
    EXPECT_EQ(r.dm().S.ModeleHR, "RIRA14");
    EXPECT_TRUE(notice->isVisibleTo(&r.form()));
    // The day is formatted with the current locale's short form, so the check holds whatever
    // language the machine runs in.
    EXPECT_EQ(notice->text(), r.dm().Text("txt0926") + " " + QLocale().toString(QDate(2024, 2, 29), QLocale::ShortFormat));
    EXPECT_EQ(r.cat().S.FLUXHR, "PULSION");
    moveOver(b, 3);
    EXPECT_FALSE(notice->isVisibleTo(&r.form()));
    // A click opens the size last pointed at.
    r.form().findChild<ui::SpeedButton*>("SpeedButton10")->click();
    EXPECT_EQ(r.opened, QStringList{"RIRA12"});
}

// The GStype field of the HR row decides which calculation hook runs when a size button is pointed
// at. The stored fan type KVG shows that the row is looked up with the initial values and not with
// ZA.
TEST(VentraZdvStart, SizeButtonHoverRunsTheHookItsGStypeNamesAndTheBackgroundHidesTheNotice) {
    Program r([](kvtest::RunTree& t) {
        writeUserSettings(t, "[VENTRA ZDV Serie\\InitialValues]\nFANType=KVG\n");
    });
    // Done before the form is shown, so that the hover reads the changed row. The other two sizes
    // keep their type and serve as the counter-check.
    r.dm().KalvorGroupSession.exec(kDb, "UPDATE HR SET GStype='RECUTECH' WHERE MODELE='RIRA16' AND FANtype='KVG'");
    r.form().show();
    struct C { const char* button; bool gs, recutech; };
    for (C c : {C{"SpeedButton16", false, true}, C{"SpeedButton12", true, false}, C{"SpeedButton14", true, false}}) {
        // The counters keep growing over the whole run, so each step compares with the values from
        // just before the move.
        const int gs = r.cat().gsRuns, rt = r.cat().recutechRuns;
        moveOver(r.form().findChild<ui::SpeedButton*>(c.button), 3);
        EXPECT_EQ(r.cat().gsRuns > gs, c.gs) << c.button;
        EXPECT_EQ(r.cat().recutechRuns > rt, c.recutech) << c.button;
        // The HR rows of the initial values' fan type and the supply stream.
        EXPECT_EQ(r.cat().S.FANtypeHR, "KVG");
        EXPECT_EQ(r.cat().S.FLUXHR, "PULSION");
    }
    QLabel* notice = r.part().LabelModelDiscontinued;
    EXPECT_TRUE(notice->isVisibleTo(&r.form())); // RIRA14 last
    // A move over an empty spot of the background panel. No size lies under it, so the notice of
    // the last button has to go.
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 700), r.form().Panel1->mapToGlobal(QPointF(5, 700)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(r.form().Panel1, &e);
    EXPECT_FALSE(notice->isVisibleTo(&r.form()));
}

TEST(VentraZdvStart, AccessoryLabelsComeOnlyFromTheProgramsOptionsOfTheSize) {
    Program r;
    r.dm().S.ModeleHR = "RIRA05";
    // A reference into the program's state: CalculAccessoires rewrites the labels in this same
    // list.
    auto& chosen = AccessoiresListe(r.dm().S);
    chosen.fill(MyAccessories{}, 3);
    chosen[0] = {0, "372405", "1", true, "92", "", "kept 05", "", "0"}; // size 5: relabelled
    // The option exists but belongs to another size, so its label must stay as it was entered.
    chosen[1] = {0, "372426", "1", true, "205", "", "kept 26", "", "0"}; // size 26: not this size
    chosen[2] = {0, "372194", "1", true, "100", "", "kept doc", "", "0"}; // every size
    auto& list = *r.dm().TblListeOPTIONS1;
    // Relabelling searches the shared option list. Its filter is noted here because other parts of
    // the program would otherwise see a narrowed list.
    const QString filter = list.filter();
    const bool filtered = list.filtered();
    CalculAccessoires(r.dm());
    EXPECT_EQ(chosen[0].libelle, "ZDV-FLT05 Spare filter set 05");
    EXPECT_EQ(chosen[1].libelle, "kept 26");
    EXPECT_EQ(chosen[2].libelle, "ZDV-DOC Documentation and commissioning set");
    // The option list is left as it was.
    EXPECT_EQ(list.filter(), filter);
    EXPECT_EQ(list.filtered(), filtered);
    EXPECT_EQ(list.indexName(), "CODE");
}

TEST(VentraZdvStart, FireBypassRowsByModelAndFanTypeWithBoundValues) {
    Program r;
    const ventrazdv::FireBypassRow kvg = ventrazdv::fireBypassRow(r.dm(), "RIRA12", "KVG");
    EXPECT_FALSE(kvg.debitNom.isEmpty());
    EXPECT_FALSE(kvg.cotes[3].isEmpty());
    // The same size has different limits for each fan type, so the fan type must take part in the
    // search.
    EXPECT_NE(kvg.debitMax, ventrazdv::fireBypassRow(r.dm(), "RIRA12", "ZA").debitMax);
    EXPECT_FALSE(ventrazdv::fireBypassRow(r.dm(), "RIRA26", "EBM").debitNom.isEmpty());
    for (const char* fan : {"EBM", "K'VG", ""}) // no row: every field empty
        EXPECT_TRUE(ventrazdv::fireBypassRow(r.dm(), "RIRA12", fan).debitNom.isEmpty()) << fan;
}

TEST(VentraZdvStart, FanMakerAvailabilityOnTheSampleCatalogue) {
    Program r;
    struct C { const char* model; const char* supply; const char* extract; bool za, other; };
    // For RIRA12 ZA ends at 2500 and the other maker at 2700, both inclusive. One stream above the
    // limit is enough to close a maker, even if the other stream is far below. Empty airflows
    // close neither.
    for (C c : {C{"RIRA12", "2000", "2500", true, true}, C{"RIRA12", "2501", "", false, true},
                C{"RIRA12", "2000", "2701", false, false}, C{"RIRA13", "3000", "1000", false, true},
                C{"RIRA26", "", "", true, true}}) {
        const ventrazdv::FanAvailability a = ventrazdv::CheckRECFANdispo(r.dm(), c.model, c.supply, c.extract);
        EXPECT_EQ(a.item0, c.za) << c.model << " " << c.supply << "/" << c.extract;
        EXPECT_EQ(a.item1, c.other) << c.model << " " << c.supply << "/" << c.extract;
    }
    r.dm().S.BrandIcon = "ZOLVAK.ICO";
    EXPECT_FALSE(ventrazdv::CheckRECFANdispo(r.dm(), "RIRA12", "1000", "1000").item1);
}

// Runs the rule functions on real catalogue rows and texts, from reading the rows through the grid
// to the article code, which starts with the first line's code.
TEST(VentraZdvStart, PricesAndArticleCodeFromTheSampleCatalogue) {
    Program r;
    const QVector<PrixRow> rows = readPrixRows(r.dm(), "RIRA12");
    ventrazdv::ZdvChoices c;
    c.climate = 1; // six rows under the cold climate
    c.postHeating = 2;
    // The text function captures r by reference, so these inputs must not outlive the program
    // object.
    const ventrazdv::PriceInputs in{"RIRA12", priceSettings(r.dm()), [&](const QString& k) { return r.dm().Text(k); }};
    const PriceGrid g = ventrazdv::zdvPrix(rows, c, in);
    ASSERT_EQ(g.lines.size(), 12); // unit, post-heater, four connections, six cold-climate rows
    EXPECT_EQ(g.lines[0].code.size(), 6);
    // The post-heater's line: its caption and item, without the rules' marker.
    const auto cap = ventrazdv::zdvCaptions(c.hand, in.T);
    // The caption carries blanks at its ends for use in parentheses; the line needs it without
    // them.
    EXPECT_EQ(g.lines[1].text, cap.at("wwRadioGroup8").caption.trimmed() + " (" + cap.at("wwRadioGroup8").items[2] + ")");
    // The cold climate kit's lines in the user's language: its parts' texts, not their keys.
    EXPECT_EQ(g.lines[6].text, r.dm().Text("txt0826") + " " + r.dm().Text("txt9330"));
    EXPECT_EQ(g.lines[7].text, r.dm().Text("txt9320"));
    double sum = 0;
    for (const PriceLine& l : g.lines) sum += QString(l.price).replace(',', '.').toDouble();
    EXPECT_NEAR(g.total, sum, 1e-9);
    EXPECT_EQ(GridCells(g, ventrazdv::kUnitGridRows).size(), 15);
    BarCodeInputs b;
    b.firstArticle = g.lines[0].code;
    b.installManualId = r.dm().S.InstallManualId;
    const QString code = ventrazdv::zdvBarCode(c, b);
    EXPECT_EQ(code.size(), 23);
    EXPECT_TRUE(code.startsWith(g.lines[0].code));
    // Manual 1 is the default set at the start and is coded as "1".
    EXPECT_EQ(code[17], u'1');
}

// The chosen options are priced and then divided by their flag: true goes to the base price, false
// to the list offered apart. Index 3 is left blank on purpose to show that gaps are tolerated.
TEST(VentraZdvStart, AccessoryListsFromTheChosenOptions) {
    Program r;
    auto& chosen = AccessoiresListe(r.dm().S);
    chosen.fill(MyAccessories{}, 5);
    chosen[0] = {0, "370005", "2", true, "12,5", "", "old", "", "0"};
    chosen[1] = {0, "372194", "1", false, "100", "", "old", "", "0"};
    chosen[2] = {0, "999999", "x", true, "10", "", "Own accessory", "", "0"}; // not in the option list
    chosen[4] = {0, "372211", "", true, "0", "1", "", "", "0"};              // no quantity: not priced
    CalculAccessoires(r.dm());
    EXPECT_EQ(chosen[0].libelle, "ZDV-V3V Three-way valve kit for the coil");
    EXPECT_EQ(chosen[2].libelle, "Own accessory");
    const auto& priced = AccessoiresChoisis(r.dm().S);
    // Two pieces at 12,5 each. The price text uses a decimal comma as input as well.
    EXPECT_EQ(priced[0].total, "25,00");
    // A quantity that is not a number gives a total of 0, but the accessory stays in the list.
    EXPECT_EQ(priced[2].total, "0");
    EXPECT_TRUE(priced[3].id.isEmpty());
    // Base, apart, base: the base list holds the first and the last, each list from index 0.
    EXPECT_EQ(AccessoiresBase(r.dm().S)[0].id, "370005");
    EXPECT_EQ(AccessoiresBase(r.dm().S)[1].id, "999999");
    EXPECT_EQ(AccessoiresOption(r.dm().S)[0].id, "372194");
    EXPECT_TRUE(AccessoiresOption(r.dm().S)[1].id.isEmpty());
    // 1000 for the unit plus 25 for the base accessories. The one offered apart, at 100, is not
    // part of the quotation's total.
    EXPECT_DOUBLE_EQ(quotationTotal(PriceGrid{{}, 1000.0, "1000,00", "EUR"}, AccessoiresBase(r.dm().S)), 1025.0);
}

int main(int argc, char** argv) {
    // Has to exist before the first test runs, because each Program creates widgets and Qt
    // requires the application object for that.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
