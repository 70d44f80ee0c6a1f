// LUMERA DV MODA's start form and configuration form on the sample catalogue (offscreen).
#include "CatalogueUnitTestProgram.h"
#include "KvModal.h"

#include <CatalogueData.h>
#include <CataloguePrices.h>
#include <DmRecords.h>
#include <CatalogueStartForm.h>
#include <KvUi.h>
#include <LumeraDvModaProfile.h>
#include <ModelChart.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <KvNumber.h>
#include <Src_Menu.h>
#include <ZoneHover.h>
#include <plan/Src_Plan.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace lumeradvmoda;

using cataloguetest::cell;
using cataloguetest::codes;

namespace {

// The program on a fresh run tree with the sample catalogue and its drawings; `range` may
// carry fixture values.
struct Program : cataloguetest::UnitProgram<TFrm_Main> {
    explicit Program(const QByteArray& machine = {}, const kv::CatalogueProfile& range = lumeraDvModaCatalogue())
        : UnitProgram(range, [](const kv::CatalogueProfile& c) { return lumeraDvModaProfile(c); }, machine) {}
};

} // namespace

TEST(LumeraDvModaStart, ChartRowsButtonsAndModelInForce) {
    Program pr;
    EXPECT_EQ(pr.dm().S.ModeleHR, "LMDVf20"); // the last size the chart walks
    auto* part = dynamic_cast<kv::CatalogueStartForm*>(pr.start().part());
    ASSERT_NE(part, nullptr);
    const auto& rows = part->PanelModel->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].caption, "05");
    EXPECT_EQ(rows[3].caption, "20");
    // LMDVf20's supply fans: 900 … 3720 m³/h, the largest of the range; the scale ends 5 % above.
    EXPECT_FLOAT_EQ(rows[3].minimum, 900);
    EXPECT_FLOAT_EQ(rows[3].maximum, 3720);
    EXPECT_FLOAT_EQ(part->PanelModel->scaleEnd(), 1.05f * 3720);
    EXPECT_EQ(part->PanelModel->pos(), QPoint(574, 265));
    ASSERT_EQ(part->SizeButtons.size(), 4u);
    EXPECT_EQ(part->SizeButtons[0]->objectName(), "SpeedButtonDVf05");
    EXPECT_FALSE(part->SizeButtons[0]->isVisible());
    EXPECT_FALSE(pr.start().Edit1->isVisibleTo(&pr.start())); // the duty inputs stay hidden
    // The product picture beside the chart.
    EXPECT_EQ(pr.start().Image1->geometry(), QRect(155, 276, 480, 360));
    EXPECT_FALSE(pr.start().Image1->pixmap().isNull());
}

TEST(LumeraDvModaMain, FirstOpeningLeftHandPumpDrawingPricesAndCode) {
    Program pr;
    auto f = pr.open("LMDVf13");
    EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 1);
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 2); // no preset: the design state
    EXPECT_TRUE(f->wwCheckBoxPompe->isChecked());
    EXPECT_FALSE(f->wwRadioGroupClimate->isVisibleTo(f.get())); // no preset: hidden
    EXPECT_EQ(f->drawingNumber(), 6051);
    EXPECT_EQ(f->pictureShown, "LMDVf13_HL1");
    EXPECT_EQ(codes(*f), QStringList({"030010", "310311"})); // the unit and the pump rows
    EXPECT_EQ(cell(*f, 1, 1), "CP 230 V " + pr.text("txt0878"));
    EXPECT_EQ(cell(*f, 1, f->StringGridDetail->rowCount() - 1), "Total");
    EXPECT_EQ(pr.cat().S.PoidsUnite, "331,6");
    EXPECT_EQ(pr.dm().S.CodeBarreQC, "030010" "4" "0" "00000000" "3" "1" "1" "0000");
    // The chart's largest model: the weight rounds to four significant digits.
    f.reset();
    auto g = pr.open("LMDVf20");
    EXPECT_EQ(pr.cat().S.PoidsUnite, "456,8");
}

TEST(LumeraDvModaMain, HeaterLabelsAndDrawingNumbers) {
    Program pr;
    auto f = pr.open("LMDVf05");
    f->wwRadioGroupRL->clickItem(0);
    f->wwRadioGroupHV->clickItem(1);
    f->wwRadioGroup1->clickItem(1);
    f->wwRadioGroup8->clickItem(1);
    EXPECT_EQ(f->drawingNumber(), 2103);
    EXPECT_EQ(f->pictureShown, "LMDVf05_VR3");
    ASSERT_GE(codes(*f).size(), 3);
    // The heaters' lines say the chosen heater, without the rules' markers.
    EXPECT_EQ(cell(*f, 1, 1), f->wwRadioGroup1->itemText(1));
    // The group's caption without its frame's padding: the line starts with a word.
    EXPECT_EQ(cell(*f, 1, 2), f->wwRadioGroup8->title().trimmed() + " (" + f->wwRadioGroup8->itemText(1) + ")");
    EXPECT_TRUE(f->wwRadioGroup8->title().startsWith(' '));
    EXPECT_FALSE(cell(*f, 1, 2).startsWith(' '));
    f->wwRadioGroupRL->clickItem(1);
    f->wwRadioGroupFAN->clickItem(1);
    EXPECT_EQ(f->drawingNumber(), 2553);
    EXPECT_EQ(pr.cat().S.FANtypeHR, "B");
}

TEST(LumeraDvModaMain, RightHandResetsTheSecondFanMaker) {
    Program pr;
    auto f = pr.open("LMDVf10");
    ASSERT_TRUE(f->wwRadioGroupFAN->isItemEnabled(1)); // the left hand offers "KVG"
    f->wwRadioGroupFAN->clickItem(1);
    EXPECT_EQ(f->wwRadioGroupFAN->itemIndex(), 1);
    f->wwRadioGroupRL->clickItem(0);
    EXPECT_EQ(f->wwRadioGroupFAN->itemIndex(), 0);
    EXPECT_FALSE(f->wwRadioGroupFAN->isItemEnabled(1));
    EXPECT_EQ(f->drawingNumber(), 4001);
    f->wwRadioGroupRL->clickItem(1);
    EXPECT_TRUE(f->wwRadioGroupFAN->isItemEnabled(1));
}

TEST(LumeraDvModaMain, LeftHandAgainTakesTheFanMakerOfAFreshOpening) {
    // At the start's 1000 m³/h the first fans ("ZA") of size 05 fall short: the left hand opens
    // on "KVG"; the right hand and the left one again come back to it, fan type and prices.
    Program pr;
    auto f = pr.open("LMDVf05");
    f->wwRadioGroupHV->clickItem(1);
    f->wwRadioGroupRL->clickItem(1);
    ASSERT_FALSE(f->wwRadioGroupFAN->isItemEnabled(0));
    ASSERT_EQ(f->wwRadioGroupFAN->itemIndex(), 1);
    const QStringList fresh = codes(*f);
    const QString total = cell(*f, 2, f->StringGridDetail->rowCount() - 1);
    f->wwRadioGroupRL->clickItem(0);
    EXPECT_EQ(f->wwRadioGroupFAN->itemIndex(), 0);
    f->wwRadioGroupRL->clickItem(1);
    EXPECT_EQ(f->wwRadioGroupFAN->itemIndex(), 1);
    EXPECT_EQ(pr.cat().S.FANtypeHR, "B");
    EXPECT_EQ(codes(*f), fresh);
    EXPECT_EQ(cell(*f, 2, f->StringGridDetail->rowCount() - 1), total);
}

TEST(LumeraDvModaMain, PostHeatingAndExternalCoilInterlocks) {
    Program pr;
    auto f = pr.open("LMDVf13");
    f->wwRadioGroup8->clickItem(1); // electric post-heating: no external post-heating or reversible coil
    EXPECT_FALSE(f->wwRadioGroup9->isItemEnabled(1));
    EXPECT_FALSE(f->wwRadioGroup9->isItemEnabled(3));
    EXPECT_TRUE(f->wwRadioGroup9->isItemEnabled(2));
    f->wwRadioGroup8->clickItem(0);
    EXPECT_TRUE(f->wwRadioGroup9->isItemEnabled(3));
    // A reversible external coil opens the coil page and leaves no electric post-heating.
    f->wwRadioGroup9->clickItem(3);
    EXPECT_TRUE(f->PanelLPBA->inFront());
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(1));
    EXPECT_EQ(f->PanelLPBA->wwRadioGroupBAC->itemIndex(), 5);
    // No coil-section base in this range: the coil grid holds its total row only.
    EXPECT_EQ(f->PanelLPBA->StringGridBA->cell(0, 0), "");
    f->close(); // refused while the coil page is in front
    EXPECT_TRUE(f->isVisible());
    f->PanelLPBA->BitBtnWithColor4->click();
    EXPECT_FALSE(f->PanelLPBA->inFront());
    // An external post-heating coil chosen first falls back to none with electric post-heating.
    f->wwRadioGroup9->setItemIndexChangeOnly(1);
    f->wwRadioGroup8->setItemEnabled(1, true);
    f->wwRadioGroup8->clickItem(1);
    EXPECT_EQ(f->wwRadioGroup9->itemIndex(), 0);
}

TEST(LumeraDvModaMain, VerticalCaptionsFollowTheModel) {
    Program pr;
    for (const char* model : {"LMDVf20", "LMDVf05"}) {
        auto f = pr.open(model);
        f->wwRadioGroupHV->clickItem(1); // left hand
        const bool plain = QString(model) == "LMDVf20";
        EXPECT_EQ(f->Label3->text(), " " + pr.text(plain ? "txt0508" : "txt0509") + " ") << model;
        EXPECT_EQ(f->Label6->text(), " " + pr.text(plain ? "txt0510" : "txt0511") + " ") << model;
    }
}

TEST(LumeraDvModaMain, SystemCloseRestoresPresetsBackKeepsChoices) {
    Program pr("wwRadioGroup1.ItemIndex=1\nwwRadioGroupClimate.ItemIndex=1\nwwRadioGroupClimate.Visible=true\n");
    {
        auto f = pr.open("LMDVf10");
        EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 1);
        EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 1);
        EXPECT_TRUE(f->wwRadioGroupClimate->isVisibleTo(f.get()));
        EXPECT_TRUE(codes(*f).contains("510000")); // the cold-climate kit
        f->wwRadioGroup1->clickItem(3);
        f->close(); // the system menu's close
    }
    {
        auto f = pr.open("LMDVf10");
        EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 1);
        f->wwRadioGroup1->clickItem(3);
        f->wwRadioGroupClimate->clickItem(0);
        f->BitBtnWithColor3->click();
    }
    auto f = pr.open("LMDVf10");
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 3);
    EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 0);
    EXPECT_FALSE(codes(*f).contains("510000"));
}

TEST(LumeraDvModaMain, UnreadablePresetGivesTheDesignStateAndOneMessage) {
    Program pr("wwRadioGroup1.ItemIndex=two\n");
    auto f = pr.open("LMDVf05");
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 2);
    EXPECT_EQ(pr.dialogs.seen.filter("wwRadioGroup1.ItemIndex").size(), 1) << pr.dialogs.seen.join(" | ").toStdString();
}

// The hidden size buttons' hint: the largest graph airflow of the size's fan type "A" and
// of its other fan type, in the unit in force; a size without rows shows "0".
TEST(LumeraDvModaStart, SizeButtonHintNamesBothFanTypesInTheUnitInForce) {
    Program pr;
    struct Case {
        const char* model;
        bool ls;
        const char *a, *b;
    };
    const QString head = pr.text("txt0759") + ": " + pr.text("txt0844") + "\n" + pr.text("txt0845") + ": ";
    for (const Case& c : {Case{"LMDVf05", false, "900", "1050"}, Case{"LMDVf05", true, "250", "292"},
                          Case{"LMDVf13", true, "639", "722"}, Case{"LMDVf20", false, "3500", "3720"},
                          Case{"LMDVf99", false, "0", "0"}}) {
        pr.dm().S.DebitLS = c.ls;
        const QString u = c.ls ? " l/s" : " m³/h";
        EXPECT_EQ(kv::catalogueSizeHint(pr.cat(), c.model),
                  head + c.a + u + " - " + pr.text("txt0846") + ": " + c.b + u)
            << c.model << " " << c.ls;
    }
    // Pointing at a hidden button sets its size and its hint.
    pr.dm().S.DebitLS = false;
    auto* part = dynamic_cast<kv::CatalogueStartForm*>(pr.start().part());
    ASSERT_NE(part, nullptr);
    kv::ui::SpeedButton* b = part->SizeButtons[1];
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(b, &enter);
    EXPECT_EQ(pr.dm().S.ModeleHR, "LMDVf10");
    EXPECT_EQ(b->toolTip(), head + "1500 m³/h - " + pr.text("txt0846") + ": 1700 m³/h");
}

// Moving over a hidden button selects the supply rows of fan type "A" whatever fan type
// the initial values name.
TEST(LumeraDvModaStart, SizeButtonMoveSelectsTheFirstFanType) {
    Program pr;
    pr.dm().settings().writeString(pr.dm().profile().iniInitialValues(), "FANType", "B");
    pr.cat().S.FANtypeHR = "B";
    pr.cat().S.FLUXHR = "EXTRACTION";
    auto* part = dynamic_cast<kv::CatalogueStartForm*>(pr.start().part());
    ASSERT_NE(part, nullptr);
    kv::ui::SpeedButton* b = part->SizeButtons[2];
    QMouseEvent mv(QEvent::MouseMove, QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(b, &mv);
    EXPECT_EQ(pr.dm().S.ModeleHR, "LMDVf13");
    EXPECT_EQ(pr.cat().S.FANtypeHR, "A");
    EXPECT_EQ(pr.cat().S.FLUXHR, "PULSION");
}

// The language list shows the language in force; a choice stores it, sets the manual
// language, translates the form and reprices (descriptions and quality code).
TEST(LumeraDvModaMain, LanguageListTranslatesAndReprices) {
    Program pr;
    auto f = pr.open("LMDVf13");
    EXPECT_EQ(f->wwDBLookupCombo1->currentText(), "English");
    EXPECT_EQ(f->wwDBLookupCombo1->geometry(), QRect(896, 2, 120, 19));
    const QString english = f->wwRadioGroup1->title();
    const int fr = f->wwDBLookupCombo1->findText(QString::fromUtf8("Français"));
    ASSERT_GE(fr, 0);
    f->wwDBLookupCombo1->chooseRow(fr);
    EXPECT_EQ(pr.dm().settings().readString("Commun\\User", "Languageid"), "2");
    EXPECT_EQ(pr.dm().S.InstallManualId, 2);
    EXPECT_EQ(f->wwRadioGroup1->title(), " " + pr.text("txt0794") + " ");
    EXPECT_NE(f->wwRadioGroup1->title(), english);
    EXPECT_EQ(f->Label3->text(), " " + pr.text("txt0508") + " ");
    EXPECT_EQ(cell(*f, 1, 1), "CP 230 V " + pr.text("txt0878"));
    EXPECT_EQ(pr.dm().S.CodeBarreQC, "030010" "4" "0" "00000000" "3" "2" "1" "0000");
    // The next opening shows the chosen language.
    f.reset();
    auto g = pr.open("LMDVf13");
    EXPECT_EQ(g->wwDBLookupCombo1->currentText(), QString::fromUtf8("Français"));
}

// The drawing defines no zones: the first move turns the empty zone text into "0" and
// redraws once; no hint, and this range writes no diagnostics.
TEST(LumeraDvModaMain, PointerOverTheDrawingIsZoneZero) {
    Program pr;
    auto f = pr.open("LMDVf05");
    EXPECT_EQ(f->EditZoneImage0->text(), "");
    auto move = [&](int x, int y) {
        QMouseEvent mv(QEvent::MouseMove, QPointF(x, y), f->Image0->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f->Image0, &mv);
    };
    f->pictureShown.clear();
    move(100, 60);
    EXPECT_EQ(f->EditZoneImage0->text(), "0");
    EXPECT_EQ(f->pictureShown, "LMDVf05_HL1"); // redrawn
    EXPECT_EQ(f->Image0->toolTip(), "");
    EXPECT_TRUE(f->hover->timer()->isActive());
    f->pictureShown.clear();
    move(300, 200);
    EXPECT_EQ(f->pictureShown, ""); // not again
    EXPECT_EQ(f->Label1->text(), "");
    EXPECT_EQ(f->zone(), 0);
}

// The weight of the unit's lines to four significant digits and one decimal; a weight that
// cannot be read adds nothing.
TEST(LumeraDvModaMain, WeightOfFourSignificantDigits) {
    Program pr;
    // LMDVf13, left hand, airflow modulation, with the pre-filter: 6051 + 25.
    pr.addPrice("LMDVf13", 6076, "030099", "Unit with pre-filter", 7000, 1000.0);
    pr.addPrice("LMDVf13", 6076, "250001", "Pre-filter frame", 120, 234.4);
    pr.addPrice("ALL", 6076, "250002", "Pre-filter cells", 60, "n/a");
    auto f = pr.open("LMDVf13");
    EXPECT_EQ(pr.cat().S.PoidsUnite, "331,6");
    f->wwCheckBoxPrefiltre->setChecked(true);
    EXPECT_EQ(f->drawingNumber(), 6076);
    EXPECT_EQ(codes(*f), QStringList({"030099", "250001", "250002", "310311"}));
    EXPECT_EQ(pr.cat().S.PoidsUnite, "1234,0"); // 1234.4, the pump not counted
}

// The coil page on a fixture coil-section base: section drawings, side widths, valve kit,
// coil pump and the coil price list follow the application and the side sections.
TEST(LumeraDvModaMain, CoilPageOnAFixtureCoilBase) {
    kv::CatalogueProfile range = lumeraDvModaCatalogue();
    for (kv::CatalogueModel& m : range.models)
        if (m.code == "LMDVf13") m.coilBase = 6000;
    Program pr({}, range);
    pr.addPrice("LMDVf13", 6203, "BA0203", "Cooling coil", 850, 40.0);
    pr.addPrice("LMDVf13", 6205, "BA0205", "DX reversible coil", 990, 45.0);
    pr.addPrice("LMDVf13", 6221, "BA0221", "Side section MS", 120, 8.0);
    pr.addPrice("LMDVf13", 6311, "BA0311", "Coil condensate pump", 95, 3.0);
    pr.addDrawing(6203, "LMDVf13_BAC3", 456);
    pr.addDrawing(6205, "LMDVf13_BAC5", 456);
    pr.addDrawing(6221, "LMDVf13_BAL1", 44);
    auto f = pr.open("LMDVf13");
    kv::CatalogueCoilPanel& page = *f->PanelLPBA;
    f->wwRadioGroup9->clickItem(2); // post-cooling
    ASSERT_TRUE(page.inFront());
    EXPECT_EQ(page.wwRadioGroupBAC->itemIndex(), 2);
    EXPECT_EQ(page.pictureBAC, "LMDVf13_BAC3");
    EXPECT_EQ(page.wwRadioGroupBAV3V->itemIndex(), 1); // "Kit V3V+SMO+kit EBA"
    EXPECT_TRUE(page.wwCheckBoxBAPompe->isChecked());
    auto baCodes = [&] {
        QStringList out;
        for (int r = 0; r < page.StringGridBA->rowCount() - 1; ++r)
            if (!page.StringGridBA->cell(0, r).isEmpty()) out << page.StringGridBA->cell(0, r);
        return out;
    };
    EXPECT_EQ(baCodes(), QStringList({"BA0203", "BA0311"}));
    EXPECT_EQ(page.StringGridBA->cell(1, 0), "Cooling coil (" + pr.text("txt0803") + ")");
    EXPECT_EQ(page.StringGridBA->cell(1, 1), "Coil condensate pump " + pr.text("txt0878"));
    page.wwRadioGroupBAL->clickItem(1); // MS on the left: its section drawing at half its width
    EXPECT_EQ(page.pictureBAL, "LMDVf13_BAL1");
    EXPECT_EQ(page.ImageBAL->width(), 22);
    EXPECT_EQ(baCodes(), QStringList({"BA0203", "BA0221", "BA0311"}));
    // A DX reversible application takes the EBA control kit only.
    page.wwRadioGroupBAC->clickItem(4);
    EXPECT_EQ(page.pictureBAC, "LMDVf13_BAC5");
    EXPECT_EQ(page.wwRadioGroupBAV3V->itemIndex(), 2);
    EXPECT_FALSE(page.wwRadioGroupBAV3V->isItemEnabled(1));
    EXPECT_EQ(baCodes(), QStringList({"BA0205", "BA0221", "BA0311"}));
    const int last = page.StringGridBA->rowCount() - 1;
    EXPECT_EQ(page.StringGridBA->rowCount(), 8);
    EXPECT_EQ(page.StringGridBA->cell(1, last), "Total");
    double sum = 0;
    for (int r = 0; r < 3; ++r) sum += kv::strToFloat(page.StringGridBA->cell(2, r));
    EXPECT_NEAR(kv::strToFloat(page.StringGridBA->cell(2, last)), sum, 0.01);
    EXPECT_GT(sum, 0);
    page.BitBtnWithColor4->click();
    EXPECT_FALSE(page.inFront());
}

// The plan button opens the viewer on the first article code as it stands (leading zero
// kept); without an article code a message and no viewer.
TEST(LumeraDvModaMain, PlanButtonOnTheFirstArticleCode) {
    Program pr;
    auto f = pr.open("LMDVf13");
    ASSERT_EQ(cell(*f, 0, 0), "030010");
    QString title, path;
    int viewers = 0;
    auto closeViewer = [&] {
        if (auto* plan = dynamic_cast<kv::TFrm_Plan*>(QApplication::activeModalWidget())) {
            ++viewers;
            title = plan->windowTitle();
            path = plan->planPath();
            plan->close();
        }
    };
    QTimer::singleShot(200, closeViewer);
    QTest::mouseClick(f->BitBtnWithColor5, Qt::LeftButton);
    EXPECT_EQ(viewers, 1);
    EXPECT_EQ(title, pr.text("txt0929") + " Catalog");
    EXPECT_EQ(QFileInfo(path).completeBaseName(), "030010") << path.toStdString();
    f->StringGridDetail->setCell(0, 0, "");
    pr.dialogs.seen.clear();
    QTimer::singleShot(200, closeViewer);
    QTest::mouseClick(f->BitBtnWithColor5, Qt::LeftButton);
    QTest::qWait(300);
    EXPECT_EQ(viewers, 1);
    const QStringList all = pr.dialogs.seen + pr.dm().pendingMessages;
    ASSERT_EQ(all.size(), 1);
    EXPECT_TRUE(all[0].contains(pr.text("txt9840")));
}

// The price grid's look: its column widths and row height, grey lines and the red total
// row, the price right-aligned; the hint over a row is its text.
TEST(LumeraDvModaMain, PriceGridLookAndRowHint) {
    Program pr;
    auto f = pr.open("LMDVf13");
    kv::ui::StringGrid& g = *f->StringGridDetail;
    // The description takes the width the grid leaves beside the other columns.
    auto room = [](const kv::ui::StringGrid& grid) { return std::max(420, grid.width() - 2 * grid.frameWidth() - 55 - 75 - 45); };
    const int widths[6] = {55, room(g), 75, 45, 0, 0};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g.columnWidth(c), widths[c]) << c;
    EXPECT_EQ(g.rowHeight(0), 14);
    EXPECT_EQ(f->PanelLPBA->StringGridBA->columnWidth(1), room(*f->PanelLPBA->StringGridBA));
    const QImage shot = g.grab().toImage();
    auto inks = [&](int row, int col) {
        struct { int red = 0, grey = 0, rightmost = -1; } n;
        const QRect r = g.visualRect(g.model()->index(row, col)).translated(g.viewport()->pos());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++n.red;
                if (c.red() == c.green() && c.green() == c.blue() && c.red() < 170) {
                    ++n.grey;
                    n.rightmost = std::max(n.rightmost, x - r.left());
                }
            }
        return n;
    };
    const int last = g.rowCount() - 1;
    EXPECT_GT(inks(0, 1).grey, 0);
    EXPECT_EQ(inks(0, 1).red, 0);
    EXPECT_GT(inks(last, 1).red, 0); // "Total"
    EXPECT_EQ(inks(last, 1).grey, 0);
    EXPECT_GT(inks(0, 2).rightmost, 75 / 2); // the price stands at the right of its column
    // The hint over the pump row is its text.
    const QRect pump = g.visualRect(g.model()->index(1, 0));
    QMouseEvent mv(QEvent::MouseMove, QPointF(pump.center()), g.viewport()->mapToGlobal(QPointF(pump.center())),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &mv);
    EXPECT_EQ(g.toolTip(), "CP 230 V " + pr.text("txt0878"));
}

// The main road in real modal loops: the chart's click hides the start form and opens the
// configuration form of the row pointed at; a choice redraws and reprices; back shows the
// start form again.
TEST(LumeraDvModaMain, StartChartConfigurationInModalLoops) {
    Program pr;
    QString before, after;
    int number = 0;
    const auto visit = pr.openFromChart("PanelM13tC", "PanelM05b", [&](TFrm_Main& f) {
        before = cell(f, 2, f.StringGridDetail->rowCount() - 1);
        f.wwRadioGroup8->button(1)->click();
        after = cell(f, 2, f.StringGridDetail->rowCount() - 1);
        number = f.drawingNumber();
        QTest::mouseClick(f.BitBtnWithColor3, Qt::LeftButton);
    });
    ASSERT_TRUE(visit.opened);
    EXPECT_EQ(visit.model, "LMDVf13");
    EXPECT_TRUE(visit.startHidden);
    EXPECT_EQ(number, 6056);
    EXPECT_NE(before, after);
    EXPECT_FALSE(after.isEmpty());
    EXPECT_TRUE(pr.start().isVisible());
    EXPECT_TRUE(pr.dm().S.GardeChoix);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

TEST(LumeraDvModaMain, MenuRowRoutesTheSettingsAndRepricesAfterCurrencyAndMarkUp) {
    Program pr;
    auto f = pr.open("LMDVf13");
    EXPECT_FALSE(f->Menu7->isVisibleTo(f.get()));
    EXPECT_EQ(f->Menu2->text(), pr.text("txt0006"));
    QList<kv::SettingsForm> shown;
    f->openSettings = [&](kv::CatalogueUnitForm&, kv::SettingsForm s) {
        shown << s;
        pr.dm().S.Taux = 2; // the user's choice in the dialog
    };
    const int last = f->StringGridDetail->rowCount() - 1;
    const double before = kv::strToFloatDef(cell(*f, 2, last), 0);
    ASSERT_GT(before, 0);
    // The options chosen stay chosen through a currency or mark-up change (repriced).
    pr.cat().S.OptionsRemplies = true;
    QTest::mouseClick(f->Menu2, Qt::LeftButton);
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
    EXPECT_NEAR(kv::strToFloatDef(cell(*f, 2, last), 0), 2 * before, 0.02);
    pr.dm().S.Taux = 1;
    QTest::mouseClick(f->Menu6, Qt::LeftButton);
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
    pr.cat().S.OptionsRemplies = true;
    QTest::mouseClick(f->Menu3, Qt::LeftButton);
    QTest::mouseClick(f->Menu5, Qt::LeftButton);
    QTest::mouseClick(f->Menu4, Qt::LeftButton);
    // Company, units and about leave the options and the prices alone.
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
    EXPECT_EQ(shown, (QList<kv::SettingsForm>{kv::SettingsForm::Currency, kv::SettingsForm::MarkUp, kv::SettingsForm::Company,
                                              kv::SettingsForm::Units, kv::SettingsForm::About}));
    f->show();
    QTest::mouseClick(f->Menu1, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
}

TEST(LumeraDvModaMain, QuotationButtonShowsTheOptionsOnceAndTotalsUnitAndBase) {
    Program pr;
    auto f = pr.open("LMDVf13");
    double total = -1;
    f->openQuotation = [&](kv::CatalogueUnitForm&, double t) { total = t; };
    int shown = 0;
    // The real options form in a real modal loop, closed with its close button.
    kvtest::whenModal([&](QWidget* dlg) {
        ++shown;
        dlg->findChild<QPushButton*>("BitBtnWithColor1")->click();
    });
    pr.dm().S.CodeBarreQC.clear();
    QTest::mouseClick(f->BitBtnWithColor1, Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
    EXPECT_EQ(pr.dm().S.CodeBarreQC, "030010" "4" "0" "00000000" "3" "1" "1" "0000");
    const double unit = kv::strToFloatDef(cell(*f, 2, f->StringGridDetail->rowCount() - 1), 0);
    auto& base = kv::AccessoiresBase(pr.dm().S);
    ASSERT_FALSE(base.isEmpty());
    EXPECT_EQ(base[0].id, "372194");
    EXPECT_NEAR(total, unit + 85, 1e-6); // 372194 is a base item of quantity 1
    total = -1;
    QTest::mouseClick(f->BitBtnWithColor1, Qt::LeftButton); // shown once: no modal form this time
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(total, unit + 85, 1e-6);
}
