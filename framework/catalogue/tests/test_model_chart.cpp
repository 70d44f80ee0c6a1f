// The catalogue start form: the framework's start form with the model chart, on the
// sample catalogue.
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <CatalogueStartForm.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <KvUi.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <KvControls.h>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;

namespace {
CatalogueProfile profile() {
    CatalogueProfile c;
    c.programName = "TESTcata";
    c.applicationTitle = "LUMERA KM VARD Catalog";
    c.registryTitle = "TEST Serie";
    c.productKey = "LUMERAKMVARD";
    c.databaseName = "DatasLUMERAKMVARDcata";
    c.titleKey = "txt0928";
    c.models = {{"LMKMt04", "4", "04", 2000}, {"LMKMt05", "5", "05", 4000}, {"LMKMt12", "12", "12", 6000},
                {"LMKMt16", "16", "16", 8000}};
    return c;
}

struct Dialogs {
    QStringList seen;
    Dialogs() {
        ui::setDialogRunner([this](QMessageBox& d) {
            seen << d.text();
            return int(QMessageBox::Ok);
        });
    }
    ~Dialogs() { ui::setDialogRunner({}); }
};

struct Start {
    Dialogs dialogs; // no message blocks a test (the intro logo is not in the test tree)
    kvtest::RunTree tree{true, "LUMERA KM VARD Catalog", "DatasLUMERAKMVARDcata"};
    ProgramProfile p;
    ProgramRun run;
    QStringList opened;
    explicit Start(std::function<void(kvtest::RunTree&)> before = {}) {
        tree.buildSampleDatabases();
        if (before) before(tree);
        p = catalogueProgramProfile(profile());
        installCatalogueStartForm(p);
        p.openConfiguration = [this](TDM1& dm, QWidget* start) {
            opened << dm.S.ModeleHR;
            EXPECT_FALSE(start->isVisible()); // hidden while the configuration runs
        };
        run = startProgram(p, StartEnvironment{tree.programDir, tree.appData});
    }
    TFrm_Menu& form() { return *static_cast<TFrm_Menu*>(run.mainForm.get()); }
    ModelChart& chart() { return *form().findChild<ModelChart*>("PanelModel"); }
    QLabel* panel(const char* n) { return chart().panel(n); }
};

void moveOver(QWidget* w, int x) {
    QMouseEvent e(QEvent::MouseMove, QPointF(x, 5), w->mapToGlobal(QPointF(x, 5)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }
} // namespace

TEST(ModelChart, RowsScalesAndMarkersFromTheTables) {
    Start r;
    auto& c = r.chart();
    EXPECT_FLOAT_EQ(c.scaleEnd(), 3720.f * 1.05f);
    EXPECT_EQ(r.form().DM1.S.ModeleHR, "LMKMt16"); // the last size built
    const double f = 300.0 / (3720 * 1.05);
    struct S { const char* n; double mn, mx, lim; };
    for (S s : {S{"12", 600, 2900, 2450}, S{"04", 250, 1150, 950}, S{"16", 900, 3720, 3300}}) {
        const QString n = QString("PanelM") + s.n;
        const int left = int(std::nearbyint(s.mn * f)), right = int(std::nearbyint((3720 * 1.05 - s.mx) * f));
        EXPECT_EQ(r.panel((n + "tL").toLatin1())->width(), left) << s.n;
        EXPECT_EQ(r.panel((n + "tR").toLatin1())->width(), right) << s.n;
        EXPECT_EQ(r.panel((n + "tC").toLatin1())->width(), 300 - left - right) << s.n;
        EXPECT_EQ(r.panel((n + "tC").toLatin1())->text(), s.n);
        QLabel* m = r.panel((QString("ShapeM") + s.n + "tc").toLatin1());
        EXPECT_EQ(m->x(), int(std::nearbyint((s.lim - s.mn) * f)));
        EXPECT_EQ(m->y(), 4);
        EXPECT_EQ(m->height(), 17);
    }
    EXPECT_EQ(r.panel("PanelM0tL")->text(), " 0");
    EXPECT_EQ(r.panel("PanelM0tC")->text(), "m³/h");
    EXPECT_EQ(r.panel("PanelM0tR")->text(), "3720 "); // the largest graphmax, not the scale end
    EXPECT_EQ(r.panel("PanelM99tC")->text(), "l/s");
    EXPECT_EQ(r.panel("PanelM99tR")->text(), "1033 ");
    EXPECT_FALSE(r.panel("Label99b")->text().isEmpty());
    // Duty boxes hidden; menu row without Menu2.
    r.form().show();
    EXPECT_FALSE(r.form().GroupBox1->isVisibleTo(&r.form()));
    EXPECT_FALSE(r.form().GroupBox2->isVisibleTo(&r.form()));
    EXPECT_FALSE(r.form().Menu2->isVisibleTo(&r.form()));
    EXPECT_EQ(r.form().Menu1->x(), 0);
    EXPECT_EQ(r.form().Menu3->x(), r.form().Menu1->width());
    EXPECT_LT(r.form().Menu5->x(), r.form().Menu6->x());
    EXPECT_LT(r.form().Menu6->x(), r.form().Menu4->x());
}

TEST(ModelChart, UnrollsInSixTimerStepsWithoutBlocking) {
    Start r;
    auto& c = r.chart();
    EXPECT_EQ(c.height(), 0); // nothing drawn before the first tick
    EXPECT_TRUE(c.unrolling());
    QTest::qWait(150);
    EXPECT_EQ(c.height(), 30);
    QTRY_VERIFY_WITH_TIMEOUT(!c.unrolling(), 2000);
    EXPECT_EQ(c.unrollStep(), 6);
    EXPECT_EQ(c.height(), 30 + 4 * 30 + 50);
}

TEST(ModelChart, ReadoutHintsAndHighlight) {
    Start r;
    r.form().show();
    QLabel* bar = r.panel("PanelM05tC");
    QLabel* left = r.panel("PanelM05tL");
    const double f = r.chart().factor();
    moveOver(bar, 0);
    EXPECT_EQ(r.form().DM1.S.ModeleHR, "LMKMt05");
    EXPECT_EQ(r.panel("PanelM0tC")->text(), "300");
    EXPECT_EQ(r.panel("PanelM99tC")->text(), "83");
    EXPECT_EQ(bar->toolTip(), "300 - 1600  m³/h");
    moveOver(bar, 1);
    EXPECT_EQ(r.panel("PanelM0tC")->text(), "300");
    moveOver(bar, bar->width() - 1);
    EXPECT_EQ(r.panel("PanelM0tC")->text(), "1600");
    moveOver(bar, 40);
    EXPECT_EQ(r.panel("PanelM0tC")->text(), QString::number(std::llround(std::nearbyint((40 + left->width()) / f))));
    moveOver(r.panel("ShapeM05tc"), 0);
    EXPECT_EQ(r.panel("PanelM0tC")->text(), "1350");
    // Pointing at another size's spacer makes it the model in force.
    moveOver(r.panel("PanelM12tR"), 3);
    EXPECT_EQ(r.form().DM1.S.ModeleHR, "LMKMt12");
    EXPECT_EQ(r.form().DM1.Catalogue->S.FLUXHR, "PULSION");
    EXPECT_EQ(r.form().DM1.Catalogue->S.FANtypeHR, "A");
    r.chart().PanelModelOnMouseEnter(bar);
    EXPECT_EQ(bar->palette().color(QPalette::Window), ModelChart::kBarPointed);
    r.chart().PanelModelOnMouseLeave(bar);
    EXPECT_EQ(bar->palette().color(QPalette::Window), ModelChart::kBar);
    EXPECT_EQ(QFontInfo(bar->font()).family(), "Tahoma"); // the form's face
    EXPECT_EQ(r.panel("PanelM0tC")->text(), "m³/h");
}

TEST(ModelChart, LitrePerSecondScalesFollowTheUnitDialog) {
    Start r([](kvtest::RunTree& t) {
        QDir().mkpath(t.configHome + "/Kalvor Group");
        QFile f(t.userSettingsFile());
        f.open(QIODevice::WriteOnly);
        f.write("[Commun\\User]\nDebitL/S=1\n");
    });
    EXPECT_EQ(r.panel("PanelM0tC")->text(), "l/s");
    EXPECT_EQ(r.panel("PanelM0tR")->text(), "1033 ");
    EXPECT_EQ(r.panel("PanelM99tC")->text(), "m³/h");
    EXPECT_EQ(r.panel("PanelM99tR")->text(), "3720 ");
    r.form().show();
    QLabel* bar = r.panel("PanelM05tC");
    moveOver(bar, 0);
    EXPECT_EQ(r.panel("PanelM0tC")->text(), "83");
    EXPECT_EQ(r.panel("PanelM99tC")->text(), "300");
    EXPECT_EQ(bar->toolTip(), "83 - 444  l/s");
    // The units dialog (a real modal loop) switches to m³/h: the chart is built again.
    QTimer::singleShot(100, [] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        dlg->findChild<ui::RadioGroup*>("wwRadioGroup1")->setItemIndex(0);
        dlg->close();
    });
    r.form().Menu5Click();
    EXPECT_FALSE(r.form().DM1.S.DebitLS);
    // The rebuilt chart shows its scale rows, unit names and legend again.
    for (const char* row : {"PanelM0", "PanelM99", "PanelM0tC", "PanelM99tC", "Label99b"})
        EXPECT_TRUE(r.panel(row)->isVisibleTo(&r.chart())) << row;
    EXPECT_EQ(r.panel("PanelM0tC")->text(), "m³/h");
    EXPECT_EQ(r.panel("PanelM0tR")->text(), "3720 ");
    EXPECT_TRUE(r.chart().unrolling());
    moveOver(r.panel("PanelM05tC"), 0);
    EXPECT_EQ(r.panel("PanelM0tC")->text(), "300");
    EXPECT_EQ(r.panel("PanelM99tC")->text(), "83");
}

TEST(ModelChart, ClickOpensTheSizeLastPointedAt) {
    Start r;
    r.form().show();
    moveOver(r.panel("PanelM12tC"), 10);
    click(r.panel("PanelM04b")); // the gap under another size's bar
    ASSERT_EQ(r.opened, QStringList{"LMKMt12"});
    EXPECT_TRUE(r.form().isVisible());
    click(r.panel("PanelM0tL")); // scale rows open nothing
    EXPECT_EQ(r.opened.size(), 1);
}

TEST(ModelChart, StoredAirflowAboveTheLimitIsReportedAndPutBack) {
    Start r([](kvtest::RunTree& t) {
        QDir().mkpath(t.configHome + "/Kalvor Group");
        QFile f(t.userSettingsFile());
        f.open(QIODevice::WriteOnly);
        f.write("[TEST Serie\\InitialValues]\nDebitPulsion=4000\n");
    });
    r.form().show();
    EXPECT_EQ(r.form().Edit1->text(), "3720");
    ASSERT_FALSE(r.dialogs.seen.isEmpty());
    EXPECT_TRUE(r.dialogs.seen.filter(" 3720 m³/h").size() == 1) << r.dialogs.seen.join("|").toStdString();
    EXPECT_EQ(r.form().DM1.settings().readString("TEST Serie\\InitialValues", "DebitPulsion"), "3720");
}

TEST(ModelChart, BarReadoutAtTheEndsAndInside) {
    // bar from 300 to 1600 m³/h on a 300-pixel chart of 1.05 × 3720
    const double factor = 300.0 / (3720 * 1.05);
    const int left = int(std::lround(300 * factor)), width = int(std::lround((1600 - 300) * factor));
    struct C { int x; double f; double want; };
    for (C c : {C{0, factor, 300}, C{1, factor, 300}, C{width - 1, factor, 1600}, C{width, factor, 1600},
                C{2, factor, (2 + left) / factor}, C{50, factor, (50 + left) / factor},
                C{width - 2, factor, (width - 2 + left) / factor}, C{50, 0, 300}}) // no scale: nothing under the pointer
        EXPECT_NEAR(chartBarReadout(c.x, width, left, 300, 1600, c.f), c.want, 1e-9) << c.x;
}

TEST(RadioGroupRestore, ChangeOnlySetterLeavesTheClick) {
    ui::RadioGroup g(QStringLiteral("g"), QString(), {"a", "b", "c"}, 1, nullptr);
    QStringList calls;
    g.OnChange = [&](QObject*) { calls << "change"; };
    g.OnClick = [&](QObject*) { calls << "click"; };
    g.setItemIndexChangeOnly(2);
    EXPECT_EQ(g.itemIndex(), 2);
    EXPECT_EQ(calls, QStringList{"change"});
    g.setItemIndexChangeOnly(2); // no change: nothing runs
    EXPECT_EQ(calls, QStringList{"change"});
    g.setItemIndex(0); // the plain setter keeps change then click
    EXPECT_EQ(calls, (QStringList{"change", "change", "click"}));
    ASSERT_TRUE(bool(g.OnClick));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
