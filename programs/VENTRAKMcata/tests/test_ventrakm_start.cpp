// VENTRA KM's start: data module, settings, databases, the start form with its hidden duty
// inputs and size buttons, and the model chart, on the sample catalogue (offscreen).
#include "CatalogueTestRun.h"

#include <CatalogueData.h>
#include <KvTestHelpers.h>
#include <CatalogueStartForm.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <VentraKmProfile.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;

namespace {
// Also the title that the first test expects from the profile, and the last part of the run tree's
// program folder.
const QString kFolder = QStringLiteral("VENTRA KM Catalog");
const QString kDb = QStringLiteral("DatasVENTRAKMcata");
const QString kIni = QStringLiteral("VENTRA KM Serie\\InitialValues");

// The program started on its own run tree with its drawings; the configuration opening records
// the model and its layout group.
struct Program : kvtest::CatalogueTestRun {
    // The callback receives the run tree so that a test can write settings or move folders that
    // the start then reads. Passing false for the second argument gives the installed layout, with
    // its databases under the application data folder.
    explicit Program(std::function<void(kvtest::RunTree&)> before = {}, bool development = true)
        : CatalogueTestRun({kFolder, kDb, ventrakm::ventraKmProfile, QStringLiteral("VENTRAKMcata"),
                            [](TDM1& dm) {
                                // The lookup can return null for a model the profile does not
                                // list; the record then ends at the slash instead of dereferencing
                                // it. A listed model gives for example "VTKM08/A".
                                const CatalogueModel* m = CatalogueData::of(dm).profile().model(dm.S.ModeleHR);
                                return dm.S.ModeleHR + "/" + (m ? m->layoutGroup : QString());
                            }},
                           std::move(before), development) {}
};

using kvtest::moveOver;
using kvtest::writeUserSettings;
} // namespace

// Checks the written defaults by value, then starts again on the same tree and compares the whole
// user settings text, so a default that is rewritten, added or reordered by the second start shows
// up.
TEST(VentraKmStart, FirstStartWritesTheFourSectionsOnceAndRegistersBothDatabases) {
    Program r;
    ASSERT_TRUE(r.dm().createdOk());
    EXPECT_EQ(r.dm().profile().applicationTitle(), kFolder);
    EXPECT_EQ(r.dm().profile().title, "VENTRA KM Serie");
    struct V { const char* section; const char* name; const char* value; };
    for (V v : {V{"VENTRA KM Serie\\SoundTestRoom", "LAST", "1"}, V{"VENTRA KM Serie\\SoundTestRoom", "z", "20,40"},
                V{"VENTRA KM Serie\\SoundTestRoom", "R", "600000000"}, V{"VENTRA KM Serie\\PDF", "jpgdpi", "200"},
                V{"VENTRA KM Serie\\InitialValues", "TempPulsion", "-10"},
                V{"VENTRA KM Serie\\InitialValues", "HRExtraction", "50"}, V{"VENTRA KM Serie\\InitialValues", "Patm", "1013"},
                V{"VENTRA KM Serie\\DefaultValues", "TFluidOutExternalCooling", "12"},
                V{"VENTRA KM Serie\\DefaultValues", "ExternalStaticPressure", "200"}})
        EXPECT_EQ(r.user(v.section, v.name), v.value) << v.section << "\\" << v.name;
    // No antifreeze value; the duty is written stream by stream.
    EXPECT_FALSE(r.dm().settings().user().valueNames("VENTRA KM Serie\\DefaultValues").contains("TAntifreeze"));
    // Order matters here, not just presence: the first seven names must be supply airflow,
    // temperature and humidity, then the same three for extract, then the pressure. Names after
    // the seventh are left unchecked.
    EXPECT_EQ(r.dm().settings().user().valueNames("VENTRA KM Serie\\InitialValues").mid(0, 7),
              (QStringList{"DebitPulsion", "TempPulsion", "HRPulsion", "DebitExtraction", "TempExtraction",
                           "HRExtraction", "Patm"}));
    EXPECT_EQ(*r.dm().KalvorGroupEngine.databasePath("DatasKalvorGroup"), r.tree.commonDir);
    EXPECT_EQ(*r.dm().KalvorGroupEngine.databasePath(kDb), r.tree.programDir + "Datas");
    EXPECT_TRUE(r.tree.programDir.endsWith("/VENTRA KM Catalog/"));
    const QByteArray first = r.tree.userSettings();
    // The right side of the later assignment runs before the old run is replaced, so without these
    // two resets the second start would overlap the first one's open form and data module. The
    // form goes before the data module.
    r.run.mainForm.reset();
    r.run.DM1.reset();
    r.run = startProgram(r.p, StartEnvironment{r.tree.programDir, r.tree.appData});
    EXPECT_EQ(r.tree.userSettings(), first);
}

TEST(VentraKmStart, ACaseOnlyFolderDifferenceIsRepointed) {
    Program r;
    // A stored folder that differs in letter case only is another folder on this file system:
    // the next start runs the ALTER statement and names the real folder again.
    const QString real = r.tree.programDir + "Datas";
    const QString other = r.tree.programDir + "DATAS";
    {
        // The query lives in its own block so that it is destroyed before the data module whose
        // session it uses is reset below.
        db::Query q(r.dm().KalvorGroupSession, "Configuration");
        q.setSql("ALTER DATABASE \"DatasVENTRAKMcata\" PATH :path");
        q.setParam("path", other);
        q.execSql();
    }
    // Proves that the altered path was really stored; otherwise the last check could pass without
    // the start having repaired anything.
    EXPECT_EQ(*r.dm().KalvorGroupEngine.databasePath(kDb), other);
    r.run.mainForm.reset();
    r.run.DM1.reset();
    r.run = startProgram(r.p, StartEnvironment{r.tree.programDir, r.tree.appData});
    ASSERT_TRUE(r.dm().createdOk());
    EXPECT_EQ(*r.dm().KalvorGroupEngine.databasePath(kDb), real);
}

TEST(VentraKmStart, InstalledFoldersFollowTheBrandIcon) {
    struct Case { const char* icon; const char* group; };
    // The two icon names differ in letter case on purpose, and the callback compares in upper case
    // for the same reason.
    for (Case c : {Case{"KALVOR.ICO", "Kalvor Group"}, Case{"bramsel.ico", "Bramsel Group"}}) {
        const QString icon = c.icon;
        Program r([&](kvtest::RunTree& t) {
            t.writeMachineSettings("[Kalvor Group\\Commun]\nIconName=" + icon.toLatin1() + "\n");
            if (icon.toUpper() == "BRAMSEL.ICO") { // the sample databases where that brand keeps them
                // Moves the whole group folder, so both the catalogue database and the common one
                // are found under the brand's name. For bramsel.ico the expected path becomes
                // "Bramsel Group/VENTRA KM Catalog/Datas" below the application data folder.
                QDir().rename(t.appData + "/Kalvor Group", t.appData + "/Bramsel Group");
            }
        }, false);
        ASSERT_TRUE(r.dm().createdOk()) << c.icon << " " << r.dialogs.seen.join("\n").toStdString();
        r.form().show();
        EXPECT_EQ(*r.dm().KalvorGroupEngine.databasePath(kDb), r.tree.appData + "/" + c.group + "/VENTRA KM Catalog/Datas");
        EXPECT_EQ(*r.dm().KalvorGroupEngine.databasePath("DatasKalvorGroup"), r.tree.appData + "/" + c.group + "/Common Files");
        // The settings stay under the group key whatever the brand.
        EXPECT_TRUE(r.tree.userSettingsFile().contains("/Kalvor Group/"));
        EXPECT_EQ(r.form().windowTitle(), r.dm().Text("txt0716") + " Catalog"); // no development marker
    }
}

TEST(VentraKmStart, HRRowsOfTheWheelFanAndStreamWithBoundValues) {
    Program r;
    auto& hr = *r.dm().TblHR1;
    struct C { const char* rotor; const char* fan; const char* flux; const char* model; const char* mapping; };
    // The first three cases each name a wheel, fan and size that must give a row with the stated
    // mapping. The other three must open without error and find nothing: one has no stream, two
    // carry an apostrophe, which would end a quoted literal if the value were pasted into the SQL
    // text.
    for (C c : {C{"PREMIUM", "ZA", "PULSION", "VTKM08", "KM08PZ"}, C{"STANDARD", "KVG", "PULSION", "VTKM16", "KM16SK"},
                C{"STANDARD", "EBM", "PULSION", "VTKM26", "KM26SE"}, C{"PREMIUM", "ZA", "", "VTKM08", ""},
                C{"PRE'MIUM", "ZA", "PULSION", "VTKM08", ""}, C{"PREMIUM", "Z'A", "PULSION", "VTKM08", ""}}) {
        // Closed before the selection fields change, so that each open() below runs the query
        // afresh with the wheel, fan and stream of its own case.
        hr.close();
        r.cat().S.ROTORtypeHR = c.rotor;
        r.cat().S.FANtypeHR = c.fan;
        r.cat().S.FLUXHR = c.flux;
        ASSERT_NO_THROW(hr.open()) << c.rotor << c.fan;
        const bool found = hr.findKey({QString(c.model)});
        // Tests the first character of the expected mapping: a case with a mapping such as
        // "KM08PZ" must be found, one without must not.
        EXPECT_EQ(found, *c.mapping != 0) << c.rotor << " " << c.fan << " " << c.flux;
        if (found) {
            EXPECT_EQ(hr.value("MAPPING").toString(), c.mapping);
        }
    }
    hr.close();
}

TEST(VentraKmStart, StartFormSetsTheSupplyZARowsAndHidesItsDutyAndSizes) {
    Program r;
    r.form().show();
    EXPECT_EQ(r.cat().S.FANtypeHR, "ZA");
    EXPECT_EQ(r.cat().S.FLUXHR, "PULSION");
    EXPECT_EQ(r.form().size(), QSize(1024, 768));
    EXPECT_EQ(r.form().windowTitle(), r.dm().Text("txt0716") + " Catalog (PROGRAMMATION)");
    // isVisibleTo asks whether the widget would show along with the form, so it catches a widget
    // hidden in its own right or through a parent.
    for (QWidget* w : std::initializer_list<QWidget*>{r.form().GroupBox1, r.form().GroupBox2, r.form().Menu2})
        EXPECT_FALSE(w->isVisibleTo(&r.form())) << w->objectName().toStdString();
    ASSERT_EQ(r.part().SizeButtons.size(), 11u);
    for (ui::SpeedButton* b : r.part().SizeButtons) EXPECT_FALSE(b->isVisibleTo(&r.form()));
    auto* b08 = r.form().findChild<ui::SpeedButton*>("SpeedButton08");
    ASSERT_NE(b08, nullptr);
    EXPECT_EQ(b08->text(), r.dm().Text("txt0716") + "\n08");
    EXPECT_FALSE(r.form().Image1->pixmap().isNull()); // the unit picture
    // The compliance check has no working-point figures: "no".
    EXPECT_EQ(r.part().CalculLOT6Compliance(), r.dm().Text("txt0087"));
    // No wheel calculation is bound.
    EXPECT_FALSE(r.cat().CalculROTOR("1000", "-10", "90", "1000", "22", "50", "10"));
    // A refused calculation must also leave no figures behind, since the outputs are read
    // separately from the return value.
    for (double v : r.cat().ROTORout) EXPECT_EQ(v, 0.0);
}

// Checks the chart's geometry without showing the form. The scale ends 5 % beyond the largest
// airflow: 7100 * 1.05 = 7455 m³/h.
TEST(VentraKmStart, ChartOfTheShownSizesAgainstTheLargestAirflow) {
    Program r;
    auto& c = r.chart();
    EXPECT_FLOAT_EQ(c.scaleEnd(), 7100.f * 1.05f);
    EXPECT_EQ(r.dm().S.ModeleHR, "VTKM26");
    EXPECT_EQ(r.panel("PanelM0tR")->text(), "7100 ");
    // The same 7100 m³/h in the other unit: 7100 / 3.6 = 1972.2, shown as 1972.
    EXPECT_EQ(r.panel("PanelM99tR")->text(), "1972 ");
    ASSERT_EQ(c.rows().size(), 11u);
    // Hidden rows are queried like the others and keep their places.
    EXPECT_FLOAT_EQ(c.rows()[0].maximum, 900.f);
    EXPECT_FLOAT_EQ(c.rows()[9].minimum, 1600.f);
    // Pixels per m³/h on a row 300 pixels wide: 300 / 7455, about 0.0402.
    const double f = 300.0 / (7100 * 1.05);
    // Just the shown sizes advance y, so they close up without gaps: 08 stands at 30, 13 at 60, 16
    // at 90, and 26 at 180.
    int y = 30;
    for (const char* n : {"05", "08", "10", "12", "13", "14", "16", "18", "20", "24", "26"}) {
        QLabel* row = r.panel(QString("PanelM") + n);
        const bool shown = QStringList{"08", "13", "16", "18", "20", "26"}.contains(n);
        EXPECT_EQ(row->isVisibleTo(&c), shown) << n;
        if (!shown) continue;
        EXPECT_EQ(row->y(), y) << n;
        y += 30;
    }
    struct S { const char* n; double mn, mx, lim; };
    for (S s : {S{"08", 300, 1400, 1190}, S{"18", 1000, 4000, 3400}, S{"26", 1900, 7100, 6040}}) {
        const QString n = QString("PanelM") + s.n;
        // For size 18 the left spacer is 1000 * 0.0402 = 40 pixels and the right one (7455 - 4000)
        // * 0.0402 = 139.
        const int left = int(std::nearbyint(s.mn * f)), right = int(std::nearbyint((7100 * 1.05 - s.mx) * f));
        EXPECT_EQ(r.panel(n + "tL")->width(), left) << s.n;
        EXPECT_EQ(r.panel(n + "tR")->width(), right) << s.n;
        // The bar takes what the two rounded spacers leave, here 300 - 40 - 139 = 121, so the
        // three parts always add up to the row width.
        EXPECT_EQ(r.panel(n + "tC")->width(), 300 - left - right) << s.n;
        // The limit mark is placed from the bar's left end, not from airflow zero: for size 18,
        // (3400 - 1000) * 0.0402 = 96.6, so x is 97.
        EXPECT_EQ(r.panel(QString("ShapeM") + s.n + "tc")->x(), int(std::nearbyint((s.lim - s.mn) * f))) << s.n;
    }
    // Unrolls one row per step, hidden rows included: 13 steps, 410 pixels.
    EXPECT_TRUE(c.unrolling());
    // The macro runs the event loop while it waits, which lets the unrolling advance; the step
    // count and height are final after this.
    QTRY_VERIFY_WITH_TIMEOUT(!c.unrolling(), 3000);
    EXPECT_EQ(c.unrollStep(), 13);
    EXPECT_EQ(c.height(), 410);
}

TEST(VentraKmStart, ReadoutInBothUnits) {
    struct Case { bool ls; const char* upperAt0; const char* lowerAt0; const char* hint; };
    // With DebitL/S set the two units swap panels: PanelM0 carries l/s and PanelM99 m³/h. Size 18
    // starts at 1000 m³/h, which is 277.8 and reads 278 l/s; its end, 4000, reads 1111 l/s.
    for (Case k : {Case{false, "1000 m³/h", "278 l/s", "1000 - 4000  m³/h"}, Case{true, "278 l/s", "1000 m³/h", "278 - 1111  l/s"}}) {
        Program r([&](kvtest::RunTree& t) {
            if (k.ls) writeUserSettings(t, "[Commun\\User]\nDebitL/S=1\n");
        });
        r.form().show();
        EXPECT_EQ(r.panel("PanelM0tC")->text(), k.ls ? "l/s" : "m³/h");
        EXPECT_EQ(r.panel("PanelM0tR")->text(), k.ls ? "1972 " : "7100 ");
        QLabel* bar = r.panel("PanelM18tC");
        // Pointer positions count from the bar's own left edge, so the spacer's width has to be
        // added before a position can be turned into an airflow.
        const int w = bar->width(), left = r.panel("PanelM18tL")->width();
        moveOver(bar, 0);
        EXPECT_EQ(r.dm().S.ModeleHR, "VTKM18");
        EXPECT_EQ(bar->toolTip(), k.hint);
        EXPECT_EQ(r.panel("PanelM0tC")->text(), k.upperAt0);
        EXPECT_EQ(r.panel("PanelM99tC")->text(), k.lowerAt0);
        moveOver(bar, 1);
        // One pixel in still reads the minimum, although (1 + 40) / 0.0402 would give about 1019.
        // The pixel before the right end likewise reads the full 4000 below, so the exact limits
        // can be reached with the pointer.
        EXPECT_EQ(r.panel("PanelM0tC")->text(), k.upperAt0);
        moveOver(bar, w - 1);
        EXPECT_EQ(r.panel(k.ls ? "PanelM99tC" : "PanelM0tC")->text(), "4000 m³/h");
        moveOver(bar, 30);
        // (30 + 40) / 0.0402 comes to about 1739.5, right on a rounding boundary, so the expected
        // text is worked out from the chart's own factor and not from a recomputed one.
        const double v = (30 + left) / double(r.chart().factor());
        EXPECT_EQ(r.panel(k.ls ? "PanelM99tC" : "PanelM0tC")->text(), QString::number(std::llround(std::nearbyint(v))) + " m³/h");
        moveOver(r.panel("ShapeM18tc"), 0);
        // The mark answers with the exact limit; its rounded position, 97 pixels, would read about
        // 3404.
        EXPECT_EQ(r.panel(k.ls ? "PanelM99tC" : "PanelM0tC")->text(), "3400 m³/h");
        // Leaving the bar: colour and unit names come back.
        r.chart().PanelModelOnMouseEnter(bar);
        EXPECT_EQ(bar->palette().color(QPalette::Window), ModelChart::kBarPointed);
        r.chart().PanelModelOnMouseLeave(bar);
        EXPECT_EQ(bar->palette().color(QPalette::Window), ModelChart::kBar);
        EXPECT_EQ(r.panel("PanelM0tC")->text(), k.ls ? "l/s" : "m³/h");
        EXPECT_EQ(r.panel("PanelM99tC")->text(), k.ls ? "m³/h" : "l/s");
        // The chart selects no HR rows of its own.
        EXPECT_EQ(r.cat().S.FANtypeHR, "ZA");
        EXPECT_TRUE(r.cat().S.ROTORtypeHR.isEmpty());
    }
}

TEST(VentraKmStart, ClickOpensTheSizeUnderThePointerWithItsLayoutGroup) {
    Program r;
    r.form().show();
    // The move comes first because the pointer's position, not the click, chooses the size.
    moveOver(r.panel("PanelM08tC"), 5);
    QTest::mouseClick(r.panel("PanelM08tC"), Qt::LeftButton, {}, QPoint(5, 5));
    // Pointing at the spacer left of the bar is enough to select size 20, so the click on the
    // strip of size 26 opens 20.
    moveOver(r.panel("PanelM20tL"), 2);
    QTest::mouseClick(r.panel("PanelM26b"), Qt::LeftButton, {}, QPoint(5, 2)); // strip: the size last pointed at
    EXPECT_EQ(r.opened, (QStringList{"VTKM08/A", "VTKM20/B"}));
    EXPECT_TRUE(r.form().isVisible());
}

TEST(VentraKmStart, DutyLimitsOfTheRange) {
    Program r([](kvtest::RunTree& t) {
        // The key names are spelled in other letter case than the start writes them, and must
        // still be found. Each value probes a limit of the range: 9000 and -25 lie outside, 7200
        // and 100 exactly on it.
        writeUserSettings(t, "[VENTRA KM Serie\\InitialValues]\ndebitpulsion=9000\nTemppulsion=-25\nHRpulsion=100\n"
                     "debitextraction=7200\nTempextraction=-1\nHRextraction=101\n");
    });
    r.form().show();
    const QString m = r.dm().Text("txt0326");
    EXPECT_TRUE(r.dialogs.seen.contains(m + " 7200 m³/h")) << r.dialogs.seen.join("|").toStdString();
    EXPECT_EQ(r.form().Edit1->text(), "7200");
    // The corrected airflow must reach the settings as well as the field; otherwise the next start
    // would meet 9000 again.
    EXPECT_EQ(r.user(kIni, "debitpulsion"), "7200");
    // The l/s field follows the corrected value, 7200 / 3.6 = 2000, not the stored 9000.
    EXPECT_EQ(r.form().Edit1LS->text(), "2000");
    EXPECT_EQ(r.form().Edit4->text(), "7200"); // the limit itself is accepted
    EXPECT_EQ(r.form().Edit2->text(), "-20");
    EXPECT_EQ(r.form().Edit3->text(), "100");
    EXPECT_EQ(r.form().Edit5->text(), "0");
    // A stored humidity out of range falls back to 50, whereas the airflow and temperatures above
    // go to the nearest limit.
    EXPECT_EQ(r.form().Edit6->text(), "50");
    EXPECT_TRUE(r.dialogs.seen.contains("   0 < % < 100   "));
    // Typed beyond the range: answered, the value before kept.
    kvtest::typeAndLeave(r.form().Edit2, "60");
    EXPECT_EQ(r.form().Edit2->text(), "-20");
    kvtest::typeAndLeave(r.form().Edit3, "101");
    EXPECT_EQ(r.form().Edit3->text(), "100");
    // The rejected entries must not have reached the settings either.
    EXPECT_EQ(r.user(kIni, "Temppulsion"), "-20");
    EXPECT_EQ(r.user(kIni, "HRpulsion"), "100");
}

TEST(VentraKmStart, SizeButtonHintHoverAndClick) {
    Program r([](kvtest::RunTree& t) { writeUserSettings(t, "[VENTRA KM Serie\\InitialValues]\nROTORType=STANDARD\n"); });
    r.form().show();
    auto* b = r.form().findChild<ui::SpeedButton*>("SpeedButton18");
    ASSERT_NE(b, nullptr);
    QEvent enter(QEvent::Enter);
    // sendEvent calls the handler before it returns, so the model can be checked on the next line.
    QApplication::sendEvent(b, &enter);
    EXPECT_EQ(r.dm().S.ModeleHR, "VTKM18");
    const QString head = r.dm().Text("txt0759") + ": " + r.dm().Text("txt0844") + "\n" + r.dm().Text("txt0845") + ": ";
    EXPECT_EQ(b->toolTip(), head + "4000 m³/h - " + r.dm().Text("txt0846") + ": 3800 m³/h");
    // Over the hidden button: the size, the registry's wheel and fan, the supply stream; HR closed.
    r.dm().TblHR1->open();
    moveOver(b, 3);
    EXPECT_EQ(r.cat().S.ROTORtypeHR, "STANDARD");
    EXPECT_EQ(r.cat().S.FANtypeHR, "ZA");
    EXPECT_EQ(r.cat().S.FLUXHR, "PULSION");
    EXPECT_FALSE(r.dm().TblHR1->active());
    for (double v : r.cat().ROTORout) EXPECT_EQ(v, 0.0);
    // click() triggers the button from code, so it needs no visible widget or real pointer
    // position.
    b->click();
    EXPECT_EQ(r.opened, QStringList{"VTKM18/B"});
}

TEST(VentraKmStart, SizeButtonHintInLitresPerSecond) {
    Program r([](kvtest::RunTree& t) { writeUserSettings(t, "[Commun\\User]\nDebitL/S=1\n"); });
    r.form().show();
    auto* b = r.form().findChild<ui::SpeedButton*>("SpeedButton05");
    // Calls the hover handler directly, without an event. 860 / 3.6 = 238.9 must be rounded up to
    // 239, not cut to 238.
    r.part().SpeedButton05MouseEnter(b);
    // 900 and 860 m³/h
    EXPECT_TRUE(b->toolTip().endsWith(": 250 l/s - " + r.dm().Text("txt0846") + ": 239 l/s")) << b->toolTip().toStdString();
}

TEST(VentraKmStart, WideTextConversion) {
    EXPECT_EQ(StringToPWideChar("VTKM08 m³/h"), std::wstring(L"VTKM08 m³/h"));
    EXPECT_EQ(StringToPWideChar(""), std::wstring());
    // The first half of a surrogate pair without its second half is no valid character, so the
    // conversion must throw rather than return damaged text. The length is passed explicitly
    // because the array has no terminator.
    const QChar lone[] = {QChar(0xD800)};
    EXPECT_THROW(StringToPWideChar(QString(lone, 1)), std::runtime_error);
}

int main(int argc, char** argv) {
    // Widgets need an application object, so it is created before the first test and outlives the
    // whole run.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
