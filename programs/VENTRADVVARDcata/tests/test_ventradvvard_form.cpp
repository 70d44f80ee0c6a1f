// VENTRA DV VARD's configuration form on the sample catalogue (offscreen): the drawing area
// and strip of each layout, prices and QC code, the option cascades, the remembered choices,
// zones, hints and dimension labels, the coil-section page, the strip click with its air
// paths and the top view, and the road from the chart and back in real modal loops.
#include "KvTestHelpers.h"
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <CatalogueStartForm.h>
#include <DvVardCalc.h>
#include <DvVardForm.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <ModelChart.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <TopDetailForm.h>
#include <VentraDvVardProfile.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace kv;
using namespace ventradvvard;

namespace {
using kvtest::Dialogs;

const QByteArray kCustomize = "[Kalvor Group\\VENTRA DV VARD Serie\\Customize]\n";

struct Program {
    Dialogs dialogs;
    QStringList messages;
    kvtest::RunTree tree{true, QStringLiteral("VENTRA DV VARD Catalog"), QStringLiteral("DatasVENTRADVVARDcata")};
    ProgramProfile p;
    ProgramRun run;
    explicit Program(const QByteArray& machine = {}) {
        tree.buildSampleDatabases();
        QDir().mkpath(tree.programDir + "Drawings");
        QDir pictures(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRADVVARDcata");
        for (const QString& f : pictures.entryList({"*.svg"}))
            QFile::copy(pictures.filePath(f), tree.programDir + "Drawings/" + f);
        if (!machine.isEmpty()) tree.writeMachineSettings(machine);
        p = ventraDvVardProfile();
        run = startProgram(p, StartEnvironment{tree.programDir, tree.appData});
        start().show();
        dialogs.seen.clear();
        ui::messageHook() = [this](QWidget*, const QString& t) { messages << t; };
    }
    ~Program() { ui::messageHook() = {}; }
    TDM1& dm() { return *run.DM1; }
    CatalogueData& cat() { return CatalogueData::of(dm()); }
    TFrm_Menu& start() { return *static_cast<TFrm_Menu*>(run.mainForm.get()); }
    ModelChart& chart() { return *start().findChild<ModelChart*>("PanelModel"); }
    QString T(const char* key) { return dm().Text(QString::fromLatin1(key)); }
    std::unique_ptr<DvVardForm> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<DvVardForm>(dm(), &start());
        f->show();
        return f;
    }
    // Clicks the chart bar and runs `inForm` inside the configuration form's own modal loop;
    // true when the form was reached.
    bool openFromChart(const QString& bar, const std::function<void(DvVardForm&)>& inForm) {
        [this] { QTRY_VERIFY_WITH_TIMEOUT(!chart().unrolling(), 3000); }();
        bool reached = false;
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<DvVardForm*>(QApplication::activeModalWidget());
            if (!f) {
                if (QWidget* w = QApplication::activeModalWidget()) w->close();
                return;
            }
            reached = true;
            EXPECT_FALSE(start().isVisible()); // the chart waits hidden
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

ui::KvRadioGroup* group(DvVardForm& f, int g) { return f.wwRadioGroupSide[size_t(g)]; } // wwRadioGroup3 + g
QString dessin(const QWidget* i) { return i->property("dessin").toString(); }
QStringList codes(const PriceGrid& g) {
    QStringList out;
    for (const PriceLine& l : g.lines) out << l.code;
    return out;
}
} // namespace

// Each layout's drawing area, strip and unit picture from a chart click; the first price
// line's article code begins the QC code; back shows the chart again and keeps the choices.
TEST(VentraDvVardForm, ChartClickOpensTheSizeWithItsDrawingLinesAndCode) {
    struct Case {
        const char* bar;
        const char* model;
        QSize picture;
        int left;
        const char* dessin;
        int connectionWidth;
        const char* centre;
    };
    for (Case c : {Case{"PanelM12tC", "VOZId12", QSize(318, 280), 350, "DVVU0B_0", 55, "12_5_PE"},
                   Case{"PanelM05tC", "ZURUv05", QSize(314, 274), 352, "DVVU0A_0", 61, "05_5_PE"}}) {
        Program r;
        const bool reached = r.openFromChart(c.bar, [&](DvVardForm& f) {
            EXPECT_EQ(r.dm().S.ModeleHR, c.model);
            EXPECT_EQ(f.windowTitle(), r.T("txt0661") + " Catalog");
            EXPECT_EQ(f.Image0->size(), c.picture) << c.model;
            EXPECT_EQ(f.PanelDessin->x(), c.left) << c.model;
            EXPECT_EQ(dessin(f.Image0), c.dessin);
            EXPECT_FALSE(f.Image0->pixmap().isNull());
            // The strip: nine pictures side by side over the unit, the connection pictures loaded.
            int x = 0;
            for (kv::ui::Image* i : f.Strip) {
                EXPECT_EQ(i->x(), x) << i->objectName().toStdString();
                x += i->width();
            }
            EXPECT_EQ(x, c.picture.width());
            EXPECT_EQ(f.Strip[3]->objectName(), "Image4g");
            EXPECT_EQ(f.Strip[3]->width(), c.connectionWidth);
            EXPECT_TRUE(dessin(f.Strip[3]).startsWith("DVVC")) << c.model;
            EXPECT_EQ(dessin(f.Strip[4]), c.centre);
            EXPECT_EQ(r.cat().S.UnitPictureWidth, c.picture.width());
            const QString article = f.StringGridDetail->cell(0, 0);
            ASSERT_EQ(article.size(), 6) << c.model;
            EXPECT_EQ(f.Label3->text().size(), 23);
            EXPECT_TRUE(f.Label3->text().startsWith(article));
            EXPECT_EQ(r.dm().S.CodeBarreQC, f.Label3->text());
            EXPECT_GE(f.wwCheckBoxSilencieux->parentWidget()->x(), f.width());
            EXPECT_GE(f.wwRadioGroupKitCA->x(), f.width());
            EXPECT_FALSE(f.LabelWarningAF1->isVisibleTo(&f));
        });
        EXPECT_TRUE(reached) << c.model;
        EXPECT_TRUE(r.start().isVisible());
        EXPECT_TRUE(r.dm().S.GardeChoix);
        EXPECT_TRUE(r.dialogs.seen.isEmpty()) << r.dialogs.seen.join("|").toStdString();
        EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join("|").toStdString();
    }
}

// The design state of a first opening: the small sizes on ER, the 230 V items disabled, the
// servo-motor and coil application 0 never selectable.
TEST(VentraDvVardForm, FirstOpeningTakesTheDesignStateAndTheSizesConnections) {
    Program pr;
    auto f = pr.open("VOZId12");
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), kAfAirflow);
    EXPECT_EQ(f->wwRadioGroupDUCT->itemIndex(), 1);
    EXPECT_EQ(f->wwRadioGroupSMO->itemIndex(), 1);
    EXPECT_FALSE(f->wwRadioGroupSMO->isItemEnabled(0));
    EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 1);
    EXPECT_FALSE(f->wwRadioGroupBAC->isItemEnabled(0));
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(kPhElectric230));
    EXPECT_FALSE(f->wwRadioGroup1->isItemEnabled(kAfPre230));
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(group(*f, g)->itemIndex(), kSC) << g;
        EXPECT_FALSE(group(*f, g)->isItemEnabled(kER));
    }
    EXPECT_EQ(group(*f, 0)->itemText(1), "MS/SC"); // Slip Clamps
    EXPECT_EQ(pr.cat().S.FANtypeHR, "ZA");
    EXPECT_EQ(f->NoDessinImage[3], 4006);
    // wwRadioGroup3 item 0, Slip Clamps: 4000 + 610 + 50.
    EXPECT_EQ(pr.cat().S.ConnectionDrawingNumbers, (std::array<int, 4>{4660, 4650, 4670, 4680}));
    EXPECT_EQ(f->StringGridDetail->rowCount(), kUnitGridRows);
    auto small = pr.open("RORIr08");
    for (int g = 0; g < 4; ++g) EXPECT_EQ(group(*small, g)->itemIndex(), kER) << g;
    EXPECT_EQ(small->LabelOptionsH->text(), "45 mm");
    EXPECT_EQ(small->LabelGroupW->text(), kv::millimetres(small->GetTailleLONG(small->NoDessinImage[3])));
    EXPECT_TRUE(pr.messages.isEmpty()) << pr.messages.join("|").toStdString();
}

TEST(VentraDvVardForm, PresetsZolvakAndTheirFallbacks) {
    Program pr(kCustomize + "wwRadioGroup1.ItemIndex=0\nwwRadioGroupClimate.ItemIndex=1\nwwRadioGroupDUCT.ItemIndex=2\n"
                            "PanelKitMontage.Visible=0\nwwRadioGroupClimate.Visible=false\n"
                            "wwRadioGroupDUCT.Control[1].Enabled=false\n");
    auto f = pr.open("REZAz14");
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), kAfNone);
    EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 1);
    EXPECT_FALSE(f->wwRadioGroupKitCA->isItemEnabled(1)); // the cold climate excludes the airflow kit
    EXPECT_EQ(f->wwRadioGroupDUCT->itemIndex(), 2);
    EXPECT_FALSE(f->wwRadioGroupDUCT->isItemEnabled(1));
    EXPECT_FALSE(f->PanelKitMontage->isVisibleTo(f.get()));
    EXPECT_FALSE(f->wwRadioGroupClimate->isVisibleTo(f.get()));
    // Metu frame: item 0 is none, item 1 MS30.
    EXPECT_EQ(group(*f, 0)->itemText(0), pr.T("txt0519"));
    EXPECT_EQ(group(*f, 0)->itemText(1), "MS30");
    Program z("[Kalvor Group\\Commun]\nIconName=ZOLVAK.ICO\n" + kCustomize + "wwRadioGroupDUCT.ItemIndex=0\n");
    auto g = z.open("VOZId12");
    EXPECT_FALSE(g->wwRadioGroupDUCT->isItemEnabled(1));
    EXPECT_FALSE(g->wwRadioGroupDUCT->isItemEnabled(2));
    g->wwRadioGroup1->clickItem(kAfNone);
    EXPECT_FALSE(g->wwRadioGroup8->isItemEnabled(kPhElectric230));
    g->BitBtnWithColor3->click();
    z.cat().S.MemoConfig[17] = 1; // a stored Slip Clamps falls back to the preset
    auto h = z.open("VOZId12");
    EXPECT_EQ(h->wwRadioGroupDUCT->itemIndex(), 0);
}

// Back keeps the 31 fields for the run; the coil box is stored and never restored; the close
// box alone keeps nothing; fields outside what the form allows take their fallbacks.
TEST(VentraDvVardForm, RememberedChoicesAndTheirRestore) {
    Program pr;
    {
        auto f = pr.open("VOZId12");
        f->wwRadioGroupRL->clickItem(1);
        f->close(); // the close box: nothing kept
    }
    EXPECT_FALSE(pr.dm().S.GardeChoix);
    {
        auto f = pr.open("VOZId12");
        EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 0);
        f->wwRadioGroupRL->clickItem(1);
        f->wwRadioGroupDUCT->clickItem(0);
        group(*f, 0)->clickItem(kMSSC);
        f->wwRadioGroupClimate->clickItem(1);
        f->wwCheckBoxSilencieux->click();
        f->wwCheckBoxPrefiltre->click();
        f->wwRadioGroupSMO->clickItem(2);
        f->wwRadioGroupFAN->clickItem(1);
        f->wwCheckBox1->click();
        f->BitBtnBA->click();
        f->BitBtnWithColor3->click();
    }
    auto& b = pr.cat().S.MemoConfig;
    EXPECT_TRUE(pr.dm().S.GardeChoix);
    EXPECT_EQ(b[18], 1);
    EXPECT_EQ(b[17], 0);
    EXPECT_EQ(b[3], kMSSC);
    EXPECT_EQ(b[19], 1);
    EXPECT_EQ(b[11], 1);
    EXPECT_EQ(b[23], 1);
    EXPECT_EQ(b[24], 1);
    EXPECT_EQ(b[30], 1);
    EXPECT_EQ(b[31], 2);
    for (int i : {2, 7, 20, 21, 22, 25, 26, 27, 28, 29}) EXPECT_EQ(b[size_t(i)], 0) << i;
    {
        auto f = pr.open("VOZId12");
        EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 1);
        EXPECT_EQ(f->wwRadioGroupDUCT->itemIndex(), 0);
        EXPECT_EQ(group(*f, 0)->itemIndex(), kMSSC);
        EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 1);
        EXPECT_TRUE(f->wwCheckBoxSilencieux->isChecked());
        EXPECT_TRUE(f->wwCheckBoxPrefiltre->isChecked());
        EXPECT_EQ(f->wwRadioGroupSMO->itemIndex(), 2);
        EXPECT_EQ(f->wwRadioGroupFAN->itemIndex(), 1);
        EXPECT_EQ(pr.cat().S.FANtypeHR, "KVG");
        EXPECT_FALSE(f->wwCheckBox1->isChecked());
        EXPECT_EQ(f->NoDessinImage[3], 4000 + 12 + 300 + 1);
        f->close();
    }
    // A small size offers ER only; a stored 230 V post-heater, servo-motor 0 and coil
    // application 0 fall back.
    b[8] = kPhElectric230;
    b[31] = 0;
    b[12] = 0;
    auto f = pr.open("ZURUv05");
    EXPECT_EQ(group(*f, 0)->itemIndex(), kER);
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), kPhNone);
    EXPECT_EQ(f->wwRadioGroupSMO->itemIndex(), 1);
    EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 1);
}

// The combination handler's cascades and the unit drawing number.
TEST(VentraDvVardForm, OptionCascadesRedrawAndReprice) {
    Program pr;
    auto f = pr.open("ZURUv05");
    const int plain = f->NoDessinImage[3];
    const double total = pr.cat().S.StringGridDetail.total;
    f->wwRadioGroup8->clickItem(kPhWater4r);
    EXPECT_EQ(f->NoDessinImage[3], plain + 54);
    EXPECT_GT(pr.cat().S.StringGridDetail.total, total);
    // Antifreeze 1 with the 230 V post-heater: item 3 is chosen instead.
    f->wwRadioGroup8->setItemEnabled(kPhElectric230, true);
    f->wwRadioGroup8->clickItem(kPhElectric230);
    f->wwRadioGroup1->clickItem(kAfPre400);
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), kPhElectric400);
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(kPhElectric230));
    EXPECT_EQ(f->NoDessinImage[3], 1000 + 6 + 102);
    // Cold climate: the kit item 1 off, no post-heating, no coil section.
    f->wwRadioGroupClimate->clickItem(1);
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), kPhNone);
    EXPECT_FALSE(f->wwRadioGroupKitCA->isItemEnabled(1));
    EXPECT_TRUE(codes(pr.cat().S.StringGridDetail).contains("100005"));
    // The silencer: + 300 and the model's attenuation; unticked all zero.
    f->wwCheckBoxSilencieux->click();
    EXPECT_EQ(f->NoDessinImage[3], 1000 + 6 + 100 + 300);
    EXPECT_DOUBLE_EQ(pr.cat().S.SilencerAttenuation[7], 12.5);
    f->wwCheckBoxSilencieux->click();
    EXPECT_EQ(pr.cat().S.SilencerAttenuation, (std::array<double, 8>{}));
    // The hand twice gives the six groups' first selections back; the captions follow.
    auto g = pr.open("VOZId12");
    g->wwRadioGroupDUCT->clickItem(0);
    group(*g, 0)->clickItem(kMSSC);
    group(*g, 2)->clickItem(kCTSC);
    g->wwRadioGroupBAL->setItemIndex(1);
    const std::array<int, 4> before = {kMSSC, kSC, kCTSC, kSC};
    g->wwRadioGroupRL->clickItem(1);
    EXPECT_EQ(group(*g, 3)->itemIndex(), kMSSC);
    EXPECT_EQ(group(*g, 1)->itemIndex(), kCTSC);
    EXPECT_EQ(g->wwRadioGroupBAR->itemIndex(), 1);
    EXPECT_EQ(group(*g, 0)->title(), " " + pr.T("txt0509") + " ");
    g->wwRadioGroupRL->clickItem(0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(group(*g, k)->itemIndex(), before[size_t(k)]) << k;
    EXPECT_EQ(g->wwRadioGroupBAL->itemIndex(), 1);
    // Slip Clamps renames the items without changing the selection and allows SC on the ends.
    g->wwRadioGroupDUCT->clickItem(1);
    EXPECT_EQ(group(*g, 0)->itemIndex(), kMSSC);
    EXPECT_EQ(group(*g, 0)->itemText(kCTMSSC), "CT/MS/SC");
    EXPECT_TRUE(g->wwRadioGroupBAL->isItemEnabled(3));
    EXPECT_FALSE(g->wwRadioGroupBAL->isItemEnabled(1));
    // VOZId12, wwRadioGroup3 on CT/MS/SC with SMO1 and Slip Clamps.
    group(*g, 0)->clickItem(kCTMSSC);
    EXPECT_EQ(pr.cat().S.ConnectionDrawingNumbers[0], 24663);
}

// Bypass modulation with a hot-water post-heater clears its coil record and runs as a
// post-heating change; with a heating coil section ticked the coil page comes back.
TEST(VentraDvVardForm, BypassModulationRedirections) {
    Program pr;
    auto f = pr.open("VOZId12");
    f->wwRadioGroup8->clickItem(kPhWater3r);
    pr.cat().S.Mybatterie[iBatteriePostChauffe].NVapplication = "HEATING";
    f->wwRadioGroup8->setItemEnabled(kPhElectric230, true);
    const int runs = f->initAllRuns;
    f->wwRadioGroup1->clickItem(kAfBypass);
    EXPECT_TRUE(pr.cat().S.Mybatterie[iBatteriePostChauffe].NVapplication.isEmpty());
    EXPECT_TRUE(f->wwRadioGroup8->isItemEnabled(kPhElectric230)); // the antifreeze rules did not run
    EXPECT_EQ(f->initAllRuns, runs + 1);
    f->wwRadioGroup8->clickItem(kPhNone);
    f->wwRadioGroup1->clickItem(kAfAirflow);
    f->wwCheckBox1->click();
    ASSERT_TRUE(f->sectionPageInFront());
    f->BitBtnBA->click();
    EXPECT_FALSE(f->sectionPageInFront());
    f->wwRadioGroup1->clickItem(kAfBypass);
    EXPECT_TRUE(f->sectionPageInFront());
    f->BitBtnBA->click();
}

// Zones of the unit drawing: two combination runs per move inside a zone, the hint of the
// zone with the filter class of its record, the options flag kept, no record cleared.
TEST(VentraDvVardForm, UnitZonesHintsAndRedraws) {
    Program pr;
    auto f = pr.open("VOZId12");
    pr.cat().S.OptionsRemplies = true;
    const int cleared = f->initAllRuns;
    const int redraws = f->hoverRedraws;
    f->Image0MouseMove(30, 200); // zone 1 of layout B, right hand
    EXPECT_EQ(f->ZoneImage[3], 1);
    EXPECT_EQ(dessin(f->Image0), "DVVU0B_1");
    EXPECT_EQ(f->Image0->toolTip(), pr.T("txt0355"));
    EXPECT_EQ(f->hoverRedraws, redraws + 1); // 0 was already there
    f->Image0MouseMove(31, 201);
    EXPECT_EQ(f->hoverRedraws, redraws + 3); // 0, then 1 again
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
    EXPECT_EQ(f->initAllRuns, cleared);
    // The filter hint names the class of the record the air paths wrote.
    pr.cat().S.PlateSING[size_t(componentIndex("FILTREpul"))].txt2 = "ePM1 55%";
    f->Image0MouseMove(100, 60);
    EXPECT_EQ(f->Image0->toolTip(), pr.T("txt0296") + " (ePM1 55%)");
    // Zone 9 only with the silencer.
    f->Image0MouseMove(265, 50);
    EXPECT_EQ(f->ZoneImage[3], 0);
    f->wwCheckBoxSilencieux->click();
    f->Image0MouseMove(265, 50);
    EXPECT_EQ(f->ZoneImage[3], 9);
    EXPECT_EQ(f->Image0->toolTip(), pr.T("txt0912"));
    // Leaving the unit takes the plain drawing back.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f->PanelHR, &leave);
    EXPECT_EQ(f->ZoneImage[3], 0);
    EXPECT_TRUE(dessin(f->Image0).endsWith("_0"));
}

// A connection picture under the pointer is drawn highlighted and the one before plain
// again; the hints of the items follow the duct connection.
TEST(VentraDvVardForm, ConnectionPicturesHintsAndHeights) {
    Program pr;
    auto f = pr.open("VOZId12");
    f->Strip[3]->OnMouseMove(5, 5); // Image4g, wwRadioGroup3
    EXPECT_TRUE(dessin(f->Strip[3]).endsWith("_1"));
    const QString sc = " + " + pr.T("txt0791");
    EXPECT_EQ(f->Strip[3]->toolTip(), sc.mid(2));
    f->Strip[5]->OnMouseMove(5, 5); // Image4d, wwRadioGroup6
    EXPECT_TRUE(dessin(f->Strip[3]).endsWith("_0"));
    EXPECT_TRUE(dessin(f->Strip[5]).endsWith("_1"));
    f->Panel1MouseMove();
    EXPECT_TRUE(dessin(f->Strip[5]).endsWith("_0"));
    EXPECT_EQ(group(*f, 0)->button(0)->toolTip(), sc.mid(2));
    EXPECT_EQ(group(*f, 0)->button(3)->toolTip(), pr.T("txt0624") + " + " + pr.T("txt0650") + sc);
    EXPECT_EQ(f->wwRadioGroupBAR->button(4)->toolTip(), pr.T("txt0347") + " / " + pr.T("txt0348"));
    EXPECT_EQ(f->wwRadioGroupBAR->button(1)->toolTip(), f->wwRadioGroupBAR->button(2)->toolTip());
    EXPECT_EQ(f->wwRadioGroupSMO->button(1)->toolTip(), pr.T("txt0918"));
    f->wwRadioGroupDUCT->clickItem(0);
    EXPECT_TRUE(group(*f, 0)->button(0)->toolTip().isEmpty());
    EXPECT_EQ(group(*f, 0)->button(4)->toolTip(), pr.T("txt0347") + " / " + pr.T("txt0348"));
    // Large size: the tallest connection drawing, at least 35 mm.
    double tallest = 35;
    for (int n : pr.cat().S.ConnectionDrawingNumbers) tallest = std::max(tallest, f->GetTailleHAUT(n));
    EXPECT_GT(tallest, 35);
    EXPECT_EQ(f->LabelOptionsH->text(), kv::millimetres(tallest));
    EXPECT_EQ(f->LabelGroupH->text(), kv::millimetres(f->GetTailleHAUT(f->NoDessinImage[3])));
    for (QLabel* l : {f->LabelGroupW, static_cast<QLabel*>(f->LabelGroupH), f->LabelOptionsH})
        EXPECT_EQ(QFontInfo(l->font()).family(), "Small Fonts") << l->objectName().toStdString();
}

// The coil page: section and end numbers, end widths by size, valve kits by application,
// the right button, OK re-enabling the post-heaters, no close while the page is in front.
TEST(VentraDvVardForm, CoilSectionPage) {
    Program pr;
    auto f = pr.open("RORIr08");
    f->wwCheckBox1->click();
    ASSERT_TRUE(f->sectionPageInFront());
    EXPECT_FALSE(f->close());
    EXPECT_EQ(f->wwRadioGroupBAL->itemIndex(), kER); // small: ER on both ends
    EXPECT_EQ(f->PanelDessinHRdBA->geometry(), QRect(259, 197, 500, 212));
    f->wwRadioGroupBAL->setItemEnabled(1, true);
    f->wwRadioGroupBAL->clickItem(1); // MS: 2000 + 811, LARG 150
    EXPECT_EQ(dessin(f->ImageBAL), "DVVBEL1");
    EXPECT_EQ(f->ImageBAL->width(), 53); // 150 / 2,788
    EXPECT_EQ(f->ImageBAL->x() + f->ImageBAL->width(), 100);
    f->wwRadioGroupBAC->clickItem(6);
    EXPECT_EQ(dessin(f->ImageBAC), "DVVBA3");
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 2);
    EXPECT_FALSE(f->wwRadioGroupBAV3V->isItemEnabled(1));
    EXPECT_TRUE(codes(pr.cat().S.StringGridBA).contains("109001"));
    f->wwRadioGroupBAC->clickItem(5);
    EXPECT_EQ(dessin(f->ImageBAC), "DVVBA2");
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 1);
    f->BitBtnBA->click();
    EXPECT_FALSE(f->sectionPageInFront());
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(f->wwRadioGroup8->isItemEnabled(k)) << k;
    // Right button on the ticked box: the page again with its selections.
    f->wwCheckBox1->OnMouseDown(Qt::RightButton);
    EXPECT_TRUE(f->sectionPageInFront());
    EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 5);
    f->BitBtnBA->click();
    // With a post-heater only items 2 and 4.
    f->wwCheckBox1->click();
    f->wwRadioGroup8->clickItem(kPhWater3r);
    f->wwCheckBox1->click();
    EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 2);
    EXPECT_FALSE(f->wwRadioGroupBAC->isItemEnabled(1));
    EXPECT_TRUE(f->wwRadioGroupBAC->isItemEnabled(4));
    f->BitBtnBA->click();
    // Unticked, the right button only resets the ends.
    f->wwCheckBox1->click();
    f->wwCheckBox1->OnMouseDown(Qt::RightButton);
    EXPECT_FALSE(f->sectionPageInFront());
    EXPECT_EQ(f->wwRadioGroupBAL->itemIndex(), 0);
    EXPECT_TRUE(f->close());
    // The same end on VOZId12: 150 / 3,088.
    auto g = pr.open("VOZId12");
    g->wwRadioGroupDUCT->clickItem(0);
    g->wwCheckBox1->click();
    EXPECT_EQ(g->PanelDessinHRdBA->geometry(), QRect(209, 197, 600, 212));
    g->wwRadioGroupBAL->clickItem(1);
    EXPECT_EQ(g->ImageBAL->width(), 48);
    g->BitBtnBA->click();
    auto h = pr.open("RADOd18");
    h->wwCheckBox1->click();
    EXPECT_EQ(h->PanelDessinHRdBA->geometry(), QRect(209, 172, 600, 262));
    h->BitBtnBA->click();
}

// The strip click computes both air paths, then shows the top view inside the form's modal
// loop: the frame of the hand and casing, the four connection layers, the opening names and
// the dimensions A to I of the model's row.
TEST(VentraDvVardForm, StripClickComputesThePathsAndShowsTheTopView) {
    Program pr;
    struct Seen {
        QStringList names, files;
        QStringList openings;
        QString a;
        QString title;
        bool shown = false;
    };
    auto look = [](Seen& s) {
        QTimer::singleShot(100, [&s] {
            auto* d = dynamic_cast<TopDetailForm*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            s.shown = true;
            s.names = QStringList(d->layers.names.begin(), d->layers.names.end());
            s.files = d->layerFilesShown;
            s.openings = {d->Label4g->text(), d->Label2g->text(), d->Label2d->text(), d->Label4d->text()};
            s.a = d->DBTextCote[0]->text();
            s.title = d->windowTitle();
            d->close();
        });
    };
    const bool reached = pr.openFromChart("PanelM14tC", [&](DvVardForm& f) {
        group(f, 0)->clickItem(kCTMSSC);
        Seen right;
        look(right);
        f.Strip[0]->OnClick();
        ASSERT_TRUE(right.shown);
        EXPECT_EQ(right.names, (QStringList{"DVVARDR12_2g_SC", "DVVARDR12_4g_CTMSSC", "DVVARDR12_4d_SC",
                                            "DVVARDR12_2d_SC", "DVVARDR12_CADRE"}));
        for (const QString& file : right.files) EXPECT_FALSE(file.isEmpty());
        EXPECT_EQ(right.openings, (QStringList{pr.T("txt0508"), pr.T("txt0511"), pr.T("txt0510"), pr.T("txt0509")}));
        EXPECT_EQ(right.a, hrDimensions(pr.dm(), "REZAz14", "A")[0]);
        EXPECT_FALSE(right.a.isEmpty());
        // The side view keeps its own caption, accents and all.
        EXPECT_EQ(right.title, QStringLiteral("Détail singularité"));
        // The paths were computed: the damper of wwRadioGroup3 on the supply path.
        EXPECT_GT(pr.cat().S.PlateSING[size_t(componentIndex("FILTREpul"))].PDC, 0.0f);
        // Left hand: only the frame and the names change.
        f.wwRadioGroupRL->clickItem(1);
        group(f, 3)->clickItem(kCTMSSC); // the selection went to wwRadioGroup6; put it back on 3
        group(f, 3)->clickItem(kSC);
        group(f, 0)->clickItem(kCTMSSC);
        Seen left;
        look(left);
        f.Strip[8]->OnClick();
        EXPECT_EQ(left.names[4], "DVVARDL12_CADRE");
        EXPECT_EQ(left.names.mid(0, 4), right.names.mid(0, 4));
        EXPECT_EQ(left.openings, (QStringList{pr.T("txt0509"), pr.T("txt0510"), pr.T("txt0511"), pr.T("txt0508")}));
    });
    EXPECT_TRUE(reached);
    EXPECT_TRUE(pr.messages.isEmpty()) << pr.messages.join("|").toStdString();
}

// A duty text that is not a number gives one message and its default; a supply airflow of 0
// stops the supply path with one message naming model and component, and no top view opens.
TEST(VentraDvVardForm, StripClickMessagesAndTheStoppedPath) {
    Program pr;
    auto f = pr.open("VOVAz10");
    int views = 0;
    f->openTopDetail = [&](DvVardForm&) { ++views; };
    pr.start().Edit2->setText("froid");
    pr.start().Edit5->setText("chaud");
    f->Image1gClick();
    EXPECT_EQ(views, 1);
    ASSERT_EQ(pr.messages.size(), 1);
    EXPECT_TRUE(pr.messages[0].contains("froid") && pr.messages[0].contains("chaud")) << pr.messages[0].toStdString();
    pr.messages.clear();
    pr.start().Edit2->setText("-10");
    pr.start().Edit5->setText("22");
    pr.start().Edit1->setText("0");
    f->Image1gClick();
    EXPECT_EQ(views, 1);
    ASSERT_EQ(pr.messages.size(), 1);
    EXPECT_TRUE(pr.messages[0].contains("VOVAz10")) << pr.messages[0].toStdString();
}

// A model without an HR row under the filter shows no dimensions in the top view; the
// casing groups of the sizes; Metu frame's codes.
TEST(VentraDvVardForm, TopViewFilesAndDimensions) {
    const TopViewRule rule = topViewRule();
    TopViewInputs in;
    in.model = "RADOd18";
    in.duct = 2;
    in.items = {0, 1, 3, 4};
    const TopViewLayers l = topViewLayers(rule, in);
    EXPECT_EQ(l.names[0], "DVVARDR12_2g_MS30");
    EXPECT_EQ(l.names[1], "DVVARDR12_4g_NONE");
    EXPECT_EQ(l.names[2], "DVVARDR12_4d_ER");
    EXPECT_EQ(l.names[3], "DVVARDR12_2d_CTMS30");
    in.model = "VOVAz10";
    EXPECT_EQ(topViewLayers(rule, in).names[4], "DVVARDR10_CADRE");
    in.model = "XX";
    EXPECT_EQ(topViewLayers(rule, in).names[4], "DVVARDR_CADRE");
    Program pr;
    pr.cat().setHRSelection("NONE", "PULSION");
    EXPECT_TRUE(hrDimensions(pr.dm(), "VOZId12", "ABCDEFGHI")[0].isEmpty());
    pr.cat().setHRSelection("ZA", "PULSION");
    const auto d = hrDimensions(pr.dm(), "VOZId12", "ABCDEFGHI");
    EXPECT_EQ(d.size(), 9u);
    EXPECT_FALSE(d[8].isEmpty());
}

// The options form's 370005 rule reads the three coil records only.
TEST(VentraDvVardForm, ValveKitOptionFollowsTheCoilRecords) {
    Program pr;
    auto f = pr.open("REZAz14");
    const OptionsProfile p = f->optionsProfile();
    EXPECT_EQ(p.programColumn, "VENTRADVVARD");
    EXPECT_EQ(p.sizeCode("REZAz14"), "14");
    bool has = false;
    for (const OptionPreset& o : p.presets)
        if (o.id == "370005") has = o.base == OptionPreset::Base::WhenCoilHeatsOrCondenses;
    EXPECT_TRUE(has);
    f->BitBtnWithColor3->click(); // clears the records
    EXPECT_EQ(p.coilApplications(), (QStringList{"", "", ""}));
    pr.cat().S.Mybatterie[iBatterieExterne2].NVapplication = "CONDENSING";
    EXPECT_TRUE(p.coilApplications().contains("CONDENSING"));
}

// The valve kit 370005 is listed only while a water coil is chosen: a hot-water post-heater, or
// the external coil section with a water application; every other article is always listed.
TEST(VentraDvVardForm, ValveKitIsOfferedOnlyBesideAWaterCoil) {
    struct Case {
        int postHeating;     // wwRadioGroup8
        bool coilSection;    // wwCheckBox1
        int coilApplication; // wwRadioGroupBAC
        bool offered;
    };
    const Case cases[] = {{ventradvvard::kPhNone, false, 1, false},     {ventradvvard::kPhWater3r, false, 1, true},
                          {ventradvvard::kPhWater4r, false, 1, true},   {ventradvvard::kPhElectric400, false, 1, false},
                          {ventradvvard::kPhElectric400, true, 0, true}, {ventradvvard::kPhElectric400, true, 2, true},
                          {ventradvvard::kPhElectric400, true, 3, false}, {ventradvvard::kPhNone, true, 5, true},
                          {ventradvvard::kPhNone, true, 6, false},       {ventradvvard::kPhNone, false, 0, false}};
    Program pr;
    auto f = pr.open("REZAz14");
    const OptionsProfile p = f->optionsProfile();
    ASSERT_TRUE(p.offers);
    for (const Case& c : cases) {
        ventradvvard::DvVardChoices d;
        d.postHeating = c.postHeating;
        d.coilSection = c.coilSection;
        d.coilApplication = c.coilApplication;
        SCOPED_TRACE(testing::Message() << c.postHeating << " " << c.coilSection << " " << c.coilApplication);
        EXPECT_EQ(ventradvvard::waterCoilChosen(d), c.offered);
    }
    // The form's own choices decide, as they stand when the options form fills.
    f->wwCheckBox1->setChecked(false);
    f->wwRadioGroup8->setItemIndex(ventradvvard::kPhNone);
    EXPECT_FALSE(p.offers("370005"));
    EXPECT_TRUE(p.offers("372194"));
    f->wwRadioGroup8->setItemIndex(ventradvvard::kPhWater3r);
    EXPECT_TRUE(p.offers("370005"));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The slip clamps of a connection or a coil section side are described by the duct's word alone:
// no price line of the unit or of the coil section starts with the blank that joins the parts.
TEST(VentraDvVardForm, SlipClampLinesStartWithTheirWord) {
    Program pr;
    auto f = pr.open("VOZId12");
    f->wwRadioGroupDUCT->clickItem(1);
    f->wwCheckBox1->click();
    f->wwRadioGroupBAL->clickItem(3);
    f->wwRadioGroupBAR->clickItem(3);
    f->BitBtnBA->click();
    QStringList clamps;
    for (const PriceGrid* g : {&pr.cat().S.StringGridDetail, &pr.cat().S.StringGridBA})
        for (const PriceLine& l : g->lines) {
            EXPECT_FALSE(l.text.startsWith(u' ')) << l.code.toStdString() << " \"" << l.text.toStdString() << '"';
            if (l.text.contains(QLatin1String("Slip Clamps"))) clamps << l.text;
        }
    // Four connections and both coil section sides.
    EXPECT_EQ(clamps.size(), 6) << clamps.join(u'|').toStdString();
    EXPECT_TRUE(clamps.contains(QStringLiteral("Slip Clamps (Coil section side, Left, SC)"))) << clamps.join(u'|').toStdString();
}
