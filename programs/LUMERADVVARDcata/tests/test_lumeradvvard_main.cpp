// LUMERA DV VARD's start form and configuration form on the sample catalogue (offscreen).
#include "CatalogueUnitTestProgram.h"

#include <CatalogueData.h>
#include <CatalogueStartForm.h>
#include <KvUi.h>
#include <LumeraDvVardProfile.h>
#include <ModelChart.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <KvNumber.h>
#include <Src_Menu.h>
#include <ZoneHover.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace lumeradvvard;

using cataloguetest::cell;
using cataloguetest::codes;

namespace {

// The program on a fresh run tree with the sample catalogue and its drawings; `range` may
// carry fixture values.
struct Program : cataloguetest::UnitProgram<TFrm_Main> {
    explicit Program(const QByteArray& machine = {}, const kv::CatalogueProfile& range = lumeraDvVardCatalogue())
        : UnitProgram(range, [](const kv::CatalogueProfile& c) { return lumeraDvVardProfile(c); }, machine) {}
};

} // namespace

TEST(LumeraDvVardStart, ChartRowsAndButtons) {
    Program pr;
    EXPECT_EQ(pr.dm().S.ModeleHR, "LMDVt13");
    auto* part = dynamic_cast<kv::CatalogueStartForm*>(pr.start().part());
    ASSERT_NE(part, nullptr);
    const auto& rows = part->PanelModel->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].caption, "09");
    EXPECT_EQ(rows[2].caption, "12");
    EXPECT_EQ(part->PanelModel->pos(), QPoint(606, 330));
    ASSERT_EQ(part->SizeButtons.size(), 4u);
    EXPECT_EQ(part->SizeButtons[3]->objectName(), "SpeedButton13");
    // The product picture beside the chart.
    EXPECT_EQ(pr.start().Image1->geometry(), QRect(144, 252, 350, 327));
    EXPECT_FALSE(pr.start().Image1->pixmap().isNull());
}

TEST(LumeraDvVardMain, FirstOpeningDrawingPricesWeightAndCode) {
    Program pr;
    auto f = pr.open("LMDVt05");
    EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 1);
    EXPECT_EQ(f->wwRadioGroup8->count(), 3);
    EXPECT_EQ(f->drawingNumber(), 2051);
    EXPECT_EQ(f->pictureShown, "LMDVt05_L1");
    // Every LMDVt05 comes with its four parts (feet, collars, label, report), 1 kg each.
    EXPECT_EQ(codes(*f), QStringList({"010011", "900102", "900112", "900122", "900132", "310112"}));
    EXPECT_EQ(cell(*f, 1, 1), pr.text("txt9326") + " ");
    EXPECT_EQ(cell(*f, 1, 5), "CP 230 V " + pr.text("txt0878"));
    EXPECT_EQ(pr.cat().S.PoidsUnite, "225,5");
    EXPECT_EQ(pr.dm().S.CodeBarreQC, "010011" "4" "0" "02020101" "3" "1" "1" "0000");
    // The mounting and fan maker lie off the page.
    EXPECT_GE(f->wwRadioGroupHV->x(), 1018);
    EXPECT_GE(f->wwRadioGroupFAN->x(), 1018);
}

TEST(LumeraDvVardMain, DescriptionsOfTheFirstFourLinesAndTheHeaterMarkers) {
    Program pr;
    auto f = pr.open("LMDVt05");
    f->wwRadioGroupRL->clickItem(0);
    EXPECT_EQ(f->drawingNumber(), 2001);
    ASSERT_EQ(codes(*f).size(), 6); // five unit lines and the pump
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(cell(*f, 1, r).endsWith(' ')) << r; // LIBELLE + " " + no description
    // The fifth line takes no description but keeps its label.
    EXPECT_EQ(cell(*f, 1, 4), pr.text("txt9329") + " ");
    f->wwRadioGroup1->clickItem(1);
    f->wwRadioGroup8->clickItem(1); // hot water
    EXPECT_EQ(f->drawingNumber(), 2004);
    // The heaters' lines say the chosen heater, without the rules' markers.
    EXPECT_EQ(cell(*f, 1, 1), f->wwRadioGroup1->itemText(1));
    EXPECT_EQ(cell(*f, 1, 2), f->wwRadioGroup8->title().trimmed() + " (" + f->wwRadioGroup8->itemText(1) + ")");
    f->wwRadioGroup8->clickItem(2); // electric
    EXPECT_EQ(f->drawingNumber(), 2003);
    EXPECT_EQ(cell(*f, 1, 2), f->wwRadioGroup8->title().trimmed() + " (" + f->wwRadioGroup8->itemText(2) + ")");
    // Both post-heaters leave no external post-heating or reversible coil.
    EXPECT_FALSE(f->wwRadioGroup9->isItemEnabled(1));
    EXPECT_FALSE(f->wwRadioGroup9->isItemEnabled(3));
}

TEST(LumeraDvVardMain, WeightFromTheUnitLinesOnlyAndAnEmptyGrid) {
    Program pr;
    auto f = pr.open("LMDVt09");
    f->wwCheckBoxPrefiltre->setChecked(true); // no price lines for the pre-filter's numbers
    EXPECT_EQ(codes(*f), QStringList({"310212"}));
    EXPECT_EQ(pr.cat().S.PoidsUnite, "0,0");
    f->wwCheckBoxPompe->setChecked(false);
    EXPECT_TRUE(codes(*f).isEmpty());
    EXPECT_EQ(pr.dm().S.CodeBarreQC, ""); // 17 characters
}

TEST(LumeraDvVardMain, ColdClimateLinesAndTheFallbackHand) {
    Program pr("wwRadioGroupClimate.ItemIndex=1\nwwRadioGroupClimate.Visible=true\n");
    auto f = pr.open("LMDVt12");
    EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 1);
    const int kit = codes(*f).indexOf("520000");
    ASSERT_GE(kit, 0);
    EXPECT_EQ(cell(*f, 1, kit), "Cold climate kit " + pr.text("txt0826"));
    f->wwRadioGroupClimate->clickItem(0);
    EXPECT_FALSE(codes(*f).contains("520000"));
    // A hand change keeps the first fan type.
    f->wwRadioGroupRL->clickItem(0);
    EXPECT_EQ(pr.cat().S.FANtypeHR, "A");
    EXPECT_EQ(f->drawingNumber(), 6001);
}

// The drawing defines no zones: every move gives zone 0 and no hint, Label1 the pointer;
// the first move turns the empty zone text into "0" and redraws once. Label2 names the
// drawing loaded last; a missing file leaves it.
TEST(LumeraDvVardMain, PointerOverTheDrawingAndTheDiagnosticLabels) {
    Program pr;
    QFile::remove(pr.tree.programDir + "Drawings/LMDVt13_R1.svg");
    auto f = pr.open("LMDVt13");
    EXPECT_EQ(f->Label2->text(), "8051 - LMDVt13_L1.wmf");
    EXPECT_GE(f->Label1->x(), 1018);
    EXPECT_GE(f->Label2->x(), 1018);
    EXPECT_EQ(f->EditZoneImage0->text(), "");
    auto move = [&](int x, int y) {
        QMouseEvent mv(QEvent::MouseMove, QPointF(x, y), f->Image0->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f->Image0, &mv);
    };
    f->pictureShown.clear();
    move(120, 80);
    EXPECT_EQ(f->EditZoneImage0->text(), "0");
    EXPECT_EQ(f->pictureShown, "LMDVt13_L1"); // redrawn once
    EXPECT_EQ(f->Label1->text(), "X=120 - Y=80 - (0)");
    EXPECT_EQ(f->Image0->toolTip(), "");
    EXPECT_TRUE(f->hover->timer()->isActive());
    f->pictureShown.clear();
    move(200, 150);
    EXPECT_EQ(f->pictureShown, "");
    EXPECT_EQ(f->Label1->text(), "X=200 - Y=150 - (0)");
    // 8001's file is missing: the picture and Label2 stay.
    f->wwRadioGroupRL->clickItem(0);
    EXPECT_EQ(f->drawingNumber(), 8001);
    EXPECT_EQ(f->pictureShown, "");
    EXPECT_EQ(f->Label2->text(), "8051 - LMDVt13_L1.wmf");
    f->wwRadioGroup8->clickItem(1);
    EXPECT_EQ(f->Label2->text(), "8007 - LMDVt13_R7.wmf");
}

// The price grid has max(14, lines + 1) rows: the total row never covers a line and counts
// every line once.
TEST(LumeraDvVardMain, PriceGridGrowsPastThirteenLines) {
    struct Case {
        int unitLines, rows;
    };
    for (const Case c : {Case{12, 14}, Case{13, 15}, Case{15, 17}}) {
        Program pr;
        // LMDVt05, left hand, no heaters, with the pre-filter: 2051 + 25.
        for (int i = 1; i <= c.unitLines; ++i)
            pr.addPrice("LMDVt05", 2076, QString("G%1").arg(i, 5, 10, QChar('0')), "Part", 10 * i, 1.0);
        auto f = pr.open("LMDVt05");
        f->wwCheckBoxPrefiltre->setChecked(true);
        ASSERT_EQ(f->StringGridDetail->rowCount(), c.rows) << c.unitLines;
        const int last = c.rows - 1;
        const QStringList all = codes(*f);
        ASSERT_EQ(all.size(), c.unitLines + 1) << c.unitLines; // and the pump
        EXPECT_EQ(all.last(), "310112");
        EXPECT_EQ(cell(*f, 0, c.unitLines), "310112");
        EXPECT_EQ(cell(*f, 1, c.unitLines), "CP 230 V " + pr.text("txt0878"));
        EXPECT_EQ(cell(*f, 1, last), "Total");
        EXPECT_EQ(cell(*f, 0, last), "");
        double sum = 0;
        for (int r = 0; r < last; ++r) sum += kv::strToFloatDef(cell(*f, 2, r), 0);
        EXPECT_NEAR(kv::strToFloat(cell(*f, 2, last)), sum, 0.01) << c.unitLines;
        EXPECT_EQ(cell(*f, 1, 4), "Part "); // no description from the fifth line on, the label kept
        EXPECT_EQ(pr.cat().S.PoidsUnite, QString::number(c.unitLines) + ",0");
    }
}

// The frame's captions: the range name + " Catalog", or under the ZOLVAK.ICO brand
// "-H Serie" / "-V Serie" by the mounting; the menus and buttons from their keys.
TEST(LumeraDvVardMain, TitleByBrandAndMountingAndTheFrameCaptions) {
    Program pr;
    struct Case {
        const char* icon;
        int mounting;
        const char* suffix;
    };
    for (const Case& c : {Case{"KALVOR.ICO", 0, " Catalog"}, Case{"KALVOR.ICO", 1, " Catalog"},
                          Case{"zolvak.ico", 0, "-H Serie"}, Case{"ZOLVAK.ICO", 1, "-V Serie"}}) {
        pr.dm().S.BrandIcon = c.icon;
        auto f = pr.open("LMDVt09");
        if (c.mounting == 1) f->wwRadioGroupHV->clickItem(1);
        EXPECT_EQ(f->windowTitle(), pr.text("txt0927") + c.suffix) << c.icon << " " << c.mounting;
    }
    auto f = pr.open("LMDVt09");
    EXPECT_EQ(f->Menu1->text(), pr.text("txt0468"));
    EXPECT_EQ(f->Menu6->text(), pr.text("txt0789"));
    EXPECT_EQ(f->Menu7->text(), pr.text("txt0897"));
    EXPECT_EQ(f->BitBtnWithColor1->text(), kv::ui::NoHotkey(pr.text("txt0028")));
    EXPECT_EQ(f->BitBtnWithColor5->text(), kv::ui::NoHotkey(pr.text("txt0027")));
    EXPECT_EQ(f->PanelLPBA->BitBtnWithColor4->text(), pr.text("txt0029")); // its hot-key mark kept
    // The menu row is laid out from the left, each button as wide as its caption.
    EXPECT_EQ(f->Menu1->x(), 0);
    EXPECT_EQ(f->Menu3->x(), f->Menu1->width());
}

// The main road in real modal loops: the chart's click opens the configuration form of the
// row pointed at; a choice redraws and reprices; back shows the start form again.
TEST(LumeraDvVardMain, StartChartConfigurationInModalLoops) {
    Program pr;
    QString before, after;
    int number = 0;
    const auto visit = pr.openFromChart("PanelM09tC", "PanelM05b", [&](TFrm_Main& f) {
        before = cell(f, 2, f.StringGridDetail->rowCount() - 1);
        f.wwRadioGroup1->button(1)->click();
        f.wwRadioGroup8->button(1)->click();
        after = cell(f, 2, f.StringGridDetail->rowCount() - 1);
        number = f.drawingNumber();
        QTest::mouseClick(f.BitBtnWithColor3, Qt::LeftButton);
    });
    ASSERT_TRUE(visit.opened);
    EXPECT_EQ(visit.model, "LMDVt09");
    EXPECT_TRUE(visit.startHidden);
    EXPECT_EQ(number, 4054);
    EXPECT_NE(before, after);
    EXPECT_FALSE(after.isEmpty());
    EXPECT_TRUE(pr.start().isVisible());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
