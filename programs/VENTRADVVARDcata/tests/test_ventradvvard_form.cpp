// VENTRA DV VARD's configuration form, reached from the model chart with real modal loops:
// the drawing area and unit picture of the size, the price lines and QC code, repricing and
// redrawing on the option groups, and the way back to the chart (offscreen).
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <CatalogueStartForm.h>
#include <DvVardForm.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <VentraDvVardProfile.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace kv;
using ventradvvard::DvVardForm;

namespace {
struct Dialogs {
    QStringList seen;
    Dialogs() { ui::setDialogRunner([this](QMessageBox& d) { seen << d.text(); return int(QMessageBox::Ok); }); }
    ~Dialogs() { ui::setDialogRunner({}); }
};

struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, QStringLiteral("VENTRA DV VARD Catalog"), QStringLiteral("DatasVENTRADVVARDcata")};
    ProgramProfile p;
    ProgramRun run;
    Program() {
        tree.buildSampleDatabases();
        QDir().mkpath(tree.programDir + "Drawings");
        QDir pictures(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRADVVARDcata");
        for (const QString& f : pictures.entryList({"*.svg"}))
            QFile::copy(pictures.filePath(f), tree.programDir + "Drawings/" + f);
        p = ventradvvard::ventraDvVardProfile();
        run = startProgram(p, StartEnvironment{tree.programDir, tree.appData});
        form().show();
        QTRY_VERIFY_WITH_TIMEOUT(!chart().unrolling(), 3000);
    }
    TDM1& dm() { return *run.DM1; }
    TFrm_Menu& form() { return *static_cast<TFrm_Menu*>(run.mainForm.get()); }
    ModelChart& chart() { return *form().findChild<ModelChart*>("PanelModel"); }
    QString T(const char* key) { return dm().Text(QString::fromLatin1(key)); }

    // Clicks the chart bar `bar` and runs `inForm` inside the configuration form's own modal
    // loop; true when the form was reached.
    bool openFromChart(const QString& bar, const std::function<void(DvVardForm&)>& inForm) {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<DvVardForm*>(QApplication::activeModalWidget());
            if (!f) {
                if (QWidget* w = QApplication::activeModalWidget()) w->close();
                return;
            }
            reached = true;
            EXPECT_FALSE(form().isVisible()); // the chart waits hidden
            inForm(*f);
            if (f->isVisible()) f->BitBtnWithColor3->click();
        });
        QLabel* panel = chart().panel(bar);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(5, 5));
        return reached;
    }
};

QStringList codes(const DvVardForm& f) {
    QStringList out;
    for (int r = 0; r < f.StringGridDetail->rowCount(); ++r) out << f.StringGridDetail->cell(0, r);
    return out;
}
} // namespace

// Each layout's drawing area and unit picture; the first price line's article code begins
// the QC code; back shows the chart again and keeps the choices.
TEST(VentraDvVardForm, ChartClickOpensTheSizeWithPictureLinesAndCode) {
    struct Case {
        const char* bar;
        const char* model;
        QSize picture;
        int left;
        const char* dessin;
    };
    for (Case c : {Case{"PanelM12tC", "VOZId12", QSize(318, 280), 350, "DVVU0B_0"},
                   Case{"PanelM05tC", "ZURUv05", QSize(314, 274), 352, "DVVU0A_0"}}) {
        Program r;
        const int before = int(r.dialogs.seen.size()); // the sample tree has no start logo
        const bool reached = r.openFromChart(c.bar, [&](DvVardForm& f) {
            EXPECT_EQ(r.dm().S.ModeleHR, c.model);
            EXPECT_EQ(f.windowTitle(), r.T("txt0661") + " Catalog");
            EXPECT_EQ(f.Image0->size(), c.picture) << c.model;
            EXPECT_EQ(f.PanelDessin->x(), c.left) << c.model;
            EXPECT_FALSE(f.Image0->pixmap().isNull()) << c.model;
            EXPECT_EQ(f.Image0->property("dessin").toString(), c.dessin);
            const QString article = f.StringGridDetail->cell(0, 0);
            ASSERT_EQ(article.size(), 6) << c.model;
            EXPECT_EQ(f.Label3->text().size(), 23);
            EXPECT_TRUE(f.Label3->text().startsWith(article));
            EXPECT_EQ(r.dm().S.CodeBarreQC, f.Label3->text());
            EXPECT_EQ(CatalogueData::of(r.dm()).S.StringGridDetail.lines.first().code, article);
            // Placed beyond the client area, never seen; the warning label stays hidden.
            EXPECT_GE(f.wwCheckBoxSilencieux->x(), f.width());
            EXPECT_GE(f.wwRadioGroupKitCA->x(), f.width());
            EXPECT_FALSE(f.LabelWarningAF1->isVisibleTo(&f));
        });
        EXPECT_TRUE(reached) << c.model;
        EXPECT_TRUE(r.form().isVisible());
        EXPECT_TRUE(r.dm().S.GardeChoix);
        EXPECT_EQ(r.dialogs.seen.size(), before) << r.dialogs.seen.join("|").toStdString();
    }
}

// The main groups reprice and redraw: post-heating adds its heater line and changes the unit
// number; the cold climate adds its line; the hand redraws the unit, renames the groups
// around it and changes the QC code; each picture is read once per opening.
TEST(VentraDvVardForm, MainGroupsRepriceAndRedraw) {
    Program r;
    const bool reached = r.openFromChart("PanelM12tC", [&](DvVardForm& f) {
        const int plain = f.NoDessinImage0;
        const double total = CatalogueData::of(r.dm()).S.StringGridDetail.total;
        const QString code = f.Label3->text();
        EXPECT_GT(total, 0);

        f.wwRadioGroup8->clickItem(ventradvvard::kPhWater4r);
        EXPECT_EQ(f.NoDessinImage0, plain + 54);
        EXPECT_GT(CatalogueData::of(r.dm()).S.StringGridDetail.total, total);
        bool heater = false;
        for (int row = 0; row < f.StringGridDetail->rowCount(); ++row)
            heater = heater || f.StringGridDetail->cell(1, row).startsWith("IBA ");
        EXPECT_TRUE(heater);
        EXPECT_NE(f.Label3->text(), code);

        EXPECT_FALSE(codes(f).contains("100005"));
        f.wwRadioGroupClimate->clickItem(1);
        EXPECT_TRUE(codes(f).contains("100005"));

        const QString rightTitle = f.wwRadioGroupConnection[0]->title();
        EXPECT_EQ(rightTitle, " " + r.T("txt0508") + " ");
        f.wwRadioGroupRL->clickItem(1);
        EXPECT_EQ(f.NoDessinImage0, plain + 54 + 12);
        EXPECT_EQ(f.Image0->property("dessin").toString(), "DVVU1B_0");
        EXPECT_EQ(f.wwRadioGroupConnection[0]->title(), " " + r.T("txt0509") + " ");
        f.wwRadioGroupRL->clickItem(0);
        EXPECT_EQ(f.Image0->property("dessin").toString(), "DVVU0B_0");
        EXPECT_EQ(f.pictureLoads, 2);

        // Removing the heater gives the first lines back.
        f.wwRadioGroup8->clickItem(ventradvvard::kPhNone);
        f.wwRadioGroupClimate->clickItem(0);
        EXPECT_EQ(f.NoDessinImage0, plain);
        EXPECT_DOUBLE_EQ(CatalogueData::of(r.dm()).S.StringGridDetail.total, total);
        EXPECT_EQ(f.Label3->text(), code);
    });
    EXPECT_TRUE(reached);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
