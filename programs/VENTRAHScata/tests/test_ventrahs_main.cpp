// VENTRA HS's start form and configuration form on the sample catalogue (offscreen).
#include "VentraHsTestProgram.h"
#include "KvGridShown.h"
#include "KvListChoice.h"

#include <CatalogueData.h>
#include <KvTestHelpers.h>
#include <CataloguePrices.h>
#include <CatalogueStartForm.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <ModelChart.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <Src_Menu.h>
#include <Src_Plan.h>
#include <VentraHsProfile.h>
#include <ZoneHover.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace ventrahs;

namespace {

using ventrahstest::Program;

QString cell(TFrm_Main& f, int col, int row) { return f.StringGridDetail->cell(col, row); }
QStringList codes(TFrm_Main& f) {
    QStringList out;
    for (int r = 0; r < f.StringGridDetail->rowCount() - 1; ++r)
        if (!cell(f, 0, r).isEmpty()) out << cell(f, 0, r);
    return out;
}
QString money(double v) { return kv::floatToStrFixed(v, 8, 2); }

void moveOver(QWidget* w, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(VentraHsStart, ChartRowsHandAtStartAndModelInForce) {
    Program pr;
    kv::CatalogueData& c = pr.cat();
    EXPECT_EQ(c.S.ORIENTATIONHR, "L");
    EXPECT_EQ(pr.dm().S.ModeleHR, "VTHS18"); // the last size the chart walks
    auto* part = dynamic_cast<kv::CatalogueStartForm*>(pr.start().part());
    ASSERT_NE(part, nullptr);
    const auto& rows = part->PanelModel->rows();
    ASSERT_EQ(rows.size(), 12u);
    int shown = 0;
    for (const auto& r : rows) shown += r.shown ? 1 : 0;
    EXPECT_EQ(shown, 8);
    EXPECT_EQ(rows[0].model, "VTHS02e");
    EXPECT_FALSE(rows[0].shown);
    EXPECT_EQ(rows[0].caption, "02 E supp");
    // VTHS18's supply fans: 1000 … 3720 m³/h; the scale ends 5 % above the largest.
    EXPECT_FLOAT_EQ(rows[11].minimum, 1000);
    EXPECT_FLOAT_EQ(rows[11].maximum, 3720);
    EXPECT_FLOAT_EQ(part->PanelModel->scaleEnd(), 1.05f * 3720);
    // The duty inputs are on this start form.
    EXPECT_TRUE(pr.start().Edit1->isVisibleTo(&pr.start()));
}

TEST(VentraHsStart, AirflowAndDutyLimits) {
    Program pr;
    auto& f = pr.start();
    // Beyond the range: one message, the value before kept.
    struct Case { QLineEdit* e; const char* typed; };
    for (Case c : {Case{f.Edit1, "3721"}, Case{f.Edit2, "-21"}, Case{f.Edit2, "51"},
                   Case{f.Edit5, "-1"}, Case{f.Edit3, "101"}, Case{f.Edit6, "101"}}) {
        pr.dialogs.seen.clear();
        const QString before = c.e->text();
        kvtest::typeAndLeave(c.e, c.typed);
        EXPECT_EQ(c.e->text(), before) << c.typed;
        EXPECT_EQ(pr.dialogs.seen.size(), 1) << c.typed;
    }
    kvtest::typeAndLeave(f.Edit1, "3721");
    EXPECT_TRUE(pr.dialogs.seen.last().endsWith(" 3720 m³/h")) << pr.dialogs.seen.last().toStdString();
    pr.dm().S.DebitLS = true; // the l/s edits check in l/s mode
    kvtest::typeAndLeave(f.Edit1LS, "1033");
    kvtest::typeAndLeave(f.Edit1LS, "1034");
    EXPECT_EQ(f.Edit1LS->text(), "1033");
    EXPECT_TRUE(pr.dialogs.seen.last().endsWith(" 1033 l/s")) << pr.dialogs.seen.last().toStdString();
    pr.dialogs.seen.clear();
    for (const char* ok : {"0", "100"}) {
        kvtest::typeAndLeave(f.Edit3, ok);
        EXPECT_EQ(f.Edit3->text(), ok);
    }
    EXPECT_TRUE(pr.dialogs.seen.isEmpty());
}

TEST(VentraHsMain, FirstOpeningDrawingPricesWeightAndCode) {
    Program pr;
    auto f = pr.open("VTHS06");
    EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 1); // left
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 0);  // no preset: none
    EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 0);
    EXPECT_TRUE(f->wwRadioGroupClimate->isVisibleTo(f.get())); // no preset: shown
    EXPECT_TRUE(f->wwCheckBoxPompe->isChecked());
    EXPECT_FALSE(f->wwRadioGroupHV->isItemEnabled(1));
    EXPECT_GE(f->wwRadioGroupKitCA->x(), 1018);
    EXPECT_FALSE(f->wwCheckBoxPrefiltre->isChecked());
    EXPECT_EQ(pr.cat().S.FANtypeHR, "ZA");
    EXPECT_EQ(f->PanelDessin->geometry(), QRect(271, 205, 476, 300));
    EXPECT_EQ(f->drawingNumber(), 3051);
    EXPECT_EQ(f->pictureShown, "VTHS_BL1");
    // The unit (3051) and the pump (3310).
    EXPECT_EQ(codes(*f), (QStringList{"004010", "310410"}));
    EXPECT_EQ(cell(*f, 1, 0), "VENTRA HS 06 L ");
    // As many rows as the grid shows (11 of 14 pixels), the total last.
    EXPECT_EQ(f->StringGridDetail->rowCount(), 11);
    EXPECT_EQ(cell(*f, 1, 10), "Total");
    EXPECT_EQ(cell(*f, 2, 10), money(2900 + 310 * 4 + 285));
    EXPECT_EQ(cell(*f, 3, 10), "EUR");
    EXPECT_EQ(pr.cat().S.PoidsUnite, "222,0"); // 150 + 18 × 4, the pump's weight is not the unit's
    const QString code = pr.dm().S.CodeBarreQC;
    EXPECT_EQ(code, "004010" "4" "0" "02020101" "3" "1" "1" "0000");

    // Electric pre-heating and hot water 2 rows: 3054 with its two heater lines.
    f->wwRadioGroup1->setItemIndex(1);
    f->wwRadioGroup8->setItemIndex(1);
    EXPECT_EQ(f->drawingNumber(), 3054);
    EXPECT_EQ(f->pictureShown, "VTHS_BL4");
    ASSERT_EQ(codes(*f), (QStringList{"004010", "850400", "870402", "310410"}));
    // The heaters' lines say the chosen heater, without the rules' markers.
    EXPECT_EQ(cell(*f, 1, 1), f->wwRadioGroup1->itemText(1));
    EXPECT_EQ(cell(*f, 1, 2), f->wwRadioGroup8->title().trimmed() + " (" + f->wwRadioGroup8->itemText(1) + ")");
    f->wwRadioGroup8->setItemIndex(2);
    EXPECT_EQ(cell(*f, 1, 2), f->wwRadioGroup8->title().trimmed() + " (" + f->wwRadioGroup8->itemText(2) + ")");
    f->wwRadioGroup1->setItemIndex(0);
    f->wwRadioGroup8->setItemIndex(3);
    EXPECT_EQ(cell(*f, 1, 1), f->wwRadioGroup8->title().trimmed() + " (" + f->wwRadioGroup8->itemText(3) + ")");
}

// The language list on the page shows the user's language; choosing another one by the
// mouse stores it with its manual language and translates the form; the next opening shows it.
TEST(VentraHsMain, LanguageListTranslatesTheForm) {
    Program pr;
    kvtest::expectLanguageListRoad<TFrm_Main>(
        pr.dm(), [&] { return pr.open("VTHS06"); }, [](TFrm_Main& f) { return f.wwRadioGroup1->title(); }, "txt0794",
        QString::fromUtf8("Français"), 2);
}

TEST(VentraHsMain, FiveLineDrawingAndPrices) {
    Program pr;
    pr.dm().S.Taux = 1.1;
    pr.dm().S.Coeff = 0.9;
    pr.dm().S.Markup = 1.2;
    auto f = pr.open("VTHS06");
    f->wwRadioGroupRL->setItemIndex(0); // 3001: the unit and four more lines
    f->wwCheckBoxPompe->setChecked(false);
    ASSERT_EQ(f->drawingNumber(), 3001);
    ASSERT_EQ(codes(*f).size(), 5);
    EXPECT_EQ(cell(*f, 1, 1), pr.dm().Text("txt9326") + " ");
    EXPECT_EQ(cell(*f, 1, 2), pr.dm().Text("txt9327") + " ");
    EXPECT_EQ(cell(*f, 1, 3), pr.dm().Text("txt9329") + " ");
    // A fifth line takes no description but keeps its label: no article without designation.
    EXPECT_EQ(cell(*f, 1, 4), pr.dm().Text("txt9328") + " ");
    // 1000 at rate 1,1, coefficient 0,9 and mark-up 1,2: 1188,00.
    EXPECT_EQ(kv::LinePrice(1000, kv::priceSettings(pr.dm())), "1188,00");
    EXPECT_EQ(cell(*f, 2, 0), kv::LinePrice(2900 + 1240, kv::priceSettings(pr.dm())));
}

// A plain "IBA" row (a hot-water coil without its kind) is a marker row without a text of
// its own, whatever its place.
TEST(VentraHsMain, PlainIbaRowTakesNoText) {
    Program pr;
    pr.addPrice("VTHS06", 3001, "900690", "IBA", 20);
    auto f = pr.open("VTHS06");
    f->wwRadioGroupRL->setItemIndex(0);
    f->wwCheckBoxPompe->setChecked(false);
    ASSERT_EQ(f->drawingNumber(), 3001);
    ASSERT_EQ(codes(*f).size(), 6);
    EXPECT_EQ(cell(*f, 0, 5), "900690");
    EXPECT_EQ(cell(*f, 1, 5), "");
}

TEST(VentraHsMain, ColdClimateLinesAndInterlocks) {
    Program pr;
    auto f = pr.open("VTHS10");
    f->wwRadioGroupClimate->setItemIndex(1);
    EXPECT_EQ(f->wwRadioGroupKitCA->itemIndex(), 0);
    EXPECT_FALSE(f->wwRadioGroupKitCA->isItemEnabled(1));
    EXPECT_TRUE(codes(*f).contains("100000"));
    // By-pass with hot water: the by-pass kit.
    f->wwRadioGroup1->setItemIndex(3);
    f->wwRadioGroup8->setItemIndex(1);
    EXPECT_TRUE(codes(*f).contains("100003"));
    EXPECT_FALSE(codes(*f).contains("100000"));
    const int row = int(codes(*f).indexOf("100003"));
    const QString kit = pr.dm().Text("txt9330") + " + " + pr.dm().Text("txt0625");
    EXPECT_EQ(cell(*f, 1, row), kit + " " + pr.dm().Text("txt0826") + " + " + pr.dm().Text("txt0914"));
    EXPECT_EQ(pr.dm().S.CodeBarreQC.mid(6, 2), "C8");
    f->wwRadioGroup8->setItemIndex(3);
    EXPECT_TRUE(codes(*f).contains("100000"));
    // Mild climate again: the constant-torque kit is offered; choosing it locks the climate.
    f->wwRadioGroupClimate->setItemIndex(0);
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 0); // the climate resets the heating choices
    f->wwRadioGroupKitCA->setItemIndex(1);
    EXPECT_FALSE(f->wwRadioGroupClimate->isItemEnabled(1));
    // Post-heating and external coil exclude each other.
    f->wwRadioGroup8->setItemIndex(2);
    EXPECT_FALSE(f->wwRadioGroup9->isItemEnabled(1));
    EXPECT_FALSE(f->wwRadioGroup9->isItemEnabled(3));
    EXPECT_TRUE(f->wwRadioGroup9->isItemEnabled(2));
    f->wwRadioGroup8->setItemIndex(0);
    f->wwRadioGroup9->setItemIndex(1);
    for (int i : {1, 2, 3}) EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(i)) << i;
    f->PanelHSBA->BitBtnWithColor4Click();
    f->wwRadioGroup9->setItemIndex(2);
    for (int i : {1, 2, 3}) EXPECT_TRUE(f->wwRadioGroup8->isItemEnabled(i)) << i;
}

TEST(VentraHsMain, SizeRulesFanTypesAndHand) {
    {
        Program pr;
        auto f = pr.open("VTHS12"); // right not offered: opens left even when the right was kept
        pr.cat().S.MyChoix[18] = 0;
        EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 1);
        EXPECT_FALSE(f->wwRadioGroupRL->isItemEnabled(0));
        f->wwRadioGroupFAN->setItemIndex(1);
        EXPECT_EQ(pr.cat().S.FANtypeHR, "KVG");
        EXPECT_EQ(f->drawingNumber(), 6451);
        f->BitBtnWithColor3Click();
        pr.cat().S.MyChoix[18] = 0;
        auto g = pr.open("VTHS12");
        EXPECT_EQ(g->wwRadioGroupRL->itemIndex(), 1);
        EXPECT_EQ(g->wwRadioGroupFAN->itemIndex(), 1); // the kept fan type
    }
    {
        Program pr;
        auto f = pr.open("VTHS16");
        f->wwRadioGroupFAN->setItemIndex(1);
        EXPECT_EQ(pr.cat().S.FANtypeHR, "EBM");
    }
    {
        Program pr;
        auto f = pr.open("VTHS02e");
        EXPECT_EQ(pr.cat().S.FANtypeHR, "EBM");
        EXPECT_EQ(f->PanelDessin->geometry(), QRect(329, 205, 360, 300));
    }
    {
        // A hand change: on VTHS08 the right hand takes the KVG fans back to ZA.
        Program pr;
        auto f = pr.open("VTHS08");
        f->wwRadioGroupFAN->setItemIndex(1);
        f->wwRadioGroupRL->setItemIndex(0);
        EXPECT_EQ(pr.cat().S.ORIENTATIONHR, "R");
        EXPECT_EQ(f->wwRadioGroupFAN->itemIndex(), 0);
        EXPECT_FALSE(f->wwRadioGroupFAN->isItemEnabled(1));
        EXPECT_EQ(pr.cat().S.FANtypeHR, "ZA");
        EXPECT_EQ(f->Label3->text().trimmed(), pr.dm().Text("txt0508"));
        f->wwRadioGroupRL->setItemIndex(1);
        EXPECT_TRUE(f->wwRadioGroupFAN->isItemEnabled(1));
        EXPECT_EQ(pr.cat().S.ORIENTATIONHR, "L");
        EXPECT_EQ(f->Label5->text().trimmed(), pr.dm().Text("txt0508"));
    }
}

TEST(VentraHsMain, FanAvailability) {
    struct Case { const char* model; const char* supply; const char* extract; const char* brand; bool za, kvg; };
    const Case cases[] = {
        {"VTHS06", "1200", "1500", "", false, true},  // both test 1500: ZA reaches 1400, KVG 1500
        {"VTHS06", "1500", "1400", "", false, true},
        {"VTHS06", "1200", "1400", "", true, true},
        {"VTHS11", "1200", "1500", "", false, false}, // only a KVG fan reaches it, and item 1 is off
        {"VTHS11", "1400", "900", "", true, false},
        {"VTHS10", "2000", "1000", "ZOLVAK.ICO", true, false},
        {"VTHS02e", "900", "900", "", true, false},   // the EBM fan reaches 900
        {"VTHS02e", "901", "900", "", false, false},
    };
    for (const Case& c : cases) {
        Program pr({}, c.supply, c.extract);
        if (*c.brand) pr.dm().S.BrandIcon = c.brand;
        auto f = pr.open(c.model);
        f->CheckRECFANdispo();
        EXPECT_EQ(f->wwRadioGroupFAN->isItemEnabled(0), c.za) << c.model << " " << c.supply;
        EXPECT_EQ(f->wwRadioGroupFAN->isItemEnabled(1), c.kvg) << c.model << " " << c.supply;
    }
}

TEST(VentraHsMain, ZonesRepaintAndRepriceKeepingRecordsAndOptions) {
    Program pr;
    auto f = pr.open("VTHS04");
    f->wwRadioGroup1->setItemIndex(1); // electric pre-heating: zone 3 exists (left: 274–296; 44–169)
    pr.cat().S.OptionsRemplies = true;
    pr.cat().S.MySING[kv::iMySINGKWin].sing = "KWin";
    moveOver(f->Image0, {280, 100});
    EXPECT_EQ(f->EditZoneImage0->text(), "3");
    EXPECT_EQ(f->zone(), 3);
    EXPECT_EQ(f->pictureShown, "VTHS_AL_z3");
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
    EXPECT_EQ(pr.cat().S.MySING[kv::iMySINGKWin].sing, "KWin");
    EXPECT_EQ(f->hover->hint(), pr.dm().Text("txt0334") + "\n+\n" + pr.dm().Text("txt0537"));
    EXPECT_TRUE(f->hover->timer()->isActive());
    moveOver(f->Image0, {40, 100}); // zone 6: the extract filter, its empty class
    EXPECT_EQ(f->hover->hint(), pr.dm().Text("txt0296") + " ()");
    moveOver(f->Panel1, {5, 600});
    EXPECT_EQ(f->EditZoneImage0->text(), "0");
    EXPECT_FALSE(f->hover->timer()->isActive());
    EXPECT_EQ(f->pictureShown, "VTHS_AL2");
    // Any other choice clears the records; the options chosen stay chosen.
    f->wwRadioGroup8->setItemIndex(1);
    EXPECT_TRUE(pr.cat().S.MySING[kv::iMySINGKWin].sing.isEmpty());
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
}

TEST(VentraHsMain, ExternalCoilPage) {
    Program pr;
    auto f = pr.open("VTHS14");
    kv::CatalogueCoilPanel& p = *f->PanelHSBA;
    f->wwRadioGroup9->setItemIndex(1);
    ASSERT_TRUE(p.inFront());
    EXPECT_FALSE(p.wwRadioGroupBAC->isItemEnabled(0));
    EXPECT_TRUE(p.wwRadioGroupBAC->isItemEnabled(1));
    EXPECT_TRUE(p.wwRadioGroupBAC->isItemEnabled(3));
    EXPECT_EQ(p.wwRadioGroupBAC->itemIndex(), 1);
    EXPECT_FALSE(p.wwCheckBoxBAPompe->isChecked());
    EXPECT_FALSE(p.wwCheckBoxBAPompe->isEnabled());
    EXPECT_EQ(p.PanelDessinLPBA->geometry(), QRect(209, 172, 600, 262));
    EXPECT_EQ(p.pictureBAC, "VTHS_BA_4r");
    EXPECT_EQ(p.ImageBAL->width(), 20); // none: LARG 40 / 2
    // Lines: 8202 (application), the side parts 8220 and 8230 of none have no line, the valve kit 8251.
    EXPECT_EQ(p.StringGridBA->cell(0, 0), "910202");
    // The labels in the user's language: the words of their keys, the codes as they stand.
    const QString coil4 = pr.dm().Text("txt0944") + ", 4 " + pr.dm().Text("txt9311");
    EXPECT_EQ(p.StringGridBA->cell(1, 0), coil4 + " (" + pr.dm().Text("txt0803") + ")");
    EXPECT_EQ(p.StringGridBA->cell(0, 1), "910251");
    EXPECT_EQ(p.StringGridBA->cell(1, 1), pr.dm().Text("txt0723") + ", 4 " + pr.dm().Text("txt9311") + " (" + pr.dm().Text("txt0802") + ")");
    EXPECT_EQ(p.StringGridBA->rowCount(), 8);
    EXPECT_EQ(p.StringGridBA->cell(2, 7), money(1540 + 1500 + 390 + 100 + 25));
    p.wwRadioGroupBAL->setItemIndex(1); // a mixing section: its line and a wider picture
    EXPECT_EQ(p.ImageBAL->width(), 30); // LARG 60 / 2
    EXPECT_EQ(p.pictureBAL, "VTHS_BA_MS");
    // The side pictures against the coil, the choices clear of them and reachable.
    EXPECT_EQ(p.ImageBAL->x() + p.ImageBAL->width(), p.ImageBAC->x());
    EXPECT_EQ(p.ImageBAR->x(), p.ImageBAC->x() + p.ImageBAC->width());
    const QRect right(p.PanelDessinLPBA->mapTo(&p, p.ImageBAR->pos()), p.ImageBAR->size());
    EXPECT_GT(p.wwRadioGroupBAR->x(), right.right());
    EXPECT_GT(p.wwRadioGroupBAR->x(), p.wwRadioGroupBAL->x() + p.wwRadioGroupBAL->width());
    p.wwCheckBoxBAPompe->setEnabled(true);
    std::vector<QWidget*> reach{p.wwCheckBoxBAPompe};
    for (int i = 0; i < 5; ++i) reach.push_back(p.wwRadioGroupBAR->item(i));
    for (int i = 0; i < 7; ++i) reach.push_back(p.wwRadioGroupBAC->item(i));
    for (QWidget* w : reach) {
        const QPoint indicator = w->mapTo(f.get(), QPoint(7, w->height() / 2));
        EXPECT_EQ(f->childAt(indicator), w) << w->objectName().toStdString();
    }
    p.wwCheckBoxBAPompe->setEnabled(false);
    EXPECT_EQ(p.StringGridBA->cell(0, 1), "910221");
    EXPECT_EQ(p.StringGridBA->cell(1, 1), pr.dm().Text("txt0650") + " (MS) ");
    p.wwRadioGroupBAL->setItemIndex(0);
    EXPECT_EQ(p.StringGridBA->cell(1, 0), coil4 + " (" + pr.dm().Text("txt0803") + ")");
    // The window does not close while the page is in front; its back button sends it back.
    f->close();
    EXPECT_TRUE(f->isVisible());
    QTest::mouseClick(p.BitBtnWithColor4, Qt::LeftButton);
    EXPECT_FALSE(p.inFront());
    // Clicking the chosen coil again reopens the page.
    QTest::mousePress(f->wwRadioGroup9->button(1), Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseRelease(f->wwRadioGroup9->button(1), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(p.inFront());
    QTest::mouseClick(p.BitBtnWithColor4, Qt::LeftButton);
    // The by-pass antifreeze with the external post-heating coil clears its records and
    // brings the page to the front again.
    pr.cat().S.Mybatterie[kv::iBatterieExterne1].NVapplication = "HEATING";
    f->wwRadioGroup1->setItemIndex(3);
    EXPECT_TRUE(p.inFront());
    EXPECT_TRUE(pr.cat().S.Mybatterie[kv::iBatterieExterne1].NVapplication.isEmpty());
    QTest::mouseClick(p.BitBtnWithColor4, Qt::LeftButton);
    // Post-cooling: applications 2 and 4, the coil pump ticked and priced (8311).
    f->wwRadioGroup9->setItemIndex(2);
    EXPECT_EQ(p.wwRadioGroupBAC->itemIndex(), 2);
    EXPECT_TRUE(p.wwCheckBoxBAPompe->isChecked());
    EXPECT_EQ(p.StringGridBA->cell(0, 2), "910311");
    // Small sizes take only the "ER" side part.
    QTest::mouseClick(p.BitBtnWithColor4, Qt::LeftButton);
}

namespace {
// What the documents read of the coil section: each picture's file and size.
QStringList coilPicturesOf(TFrm_Main& f) {
    const kv::CatalogueUnitDocInputs in = f.documentInputs();
    QStringList out;
    for (const kv::CoilPicture& p : {in.coilPicture, in.leftPicture, in.rightPicture})
        out << QStringLiteral("%1 %2x%3").arg(QFileInfo(p.file).fileName()).arg(p.width).arg(p.height);
    return out;
}
} // namespace

TEST(VentraHsMain, DocumentsDrawTheCoilSectionOfTheChoicesWhileItsPageIsHidden) {
    // Size 11 with the coil for cooling and its sides, then "New selection" and size 04, whose
    // form restores the coil without showing its page; against size 04 opened anew with it.
    QStringList walked, anew;
    {
        Program pr;
        {
            auto f = pr.open("VTHS11");
            f->wwRadioGroup9->setItemIndex(2);
            f->PanelHSBA->wwRadioGroupBAL->setItemIndex(3);
            f->PanelHSBA->wwRadioGroupBAR->setItemIndex(2);
            f->PanelHSBA->BitBtnWithColor4Click();
            f->BitBtnWithColor3Click();
        }
        auto g = pr.open("VTHS04");
        EXPECT_FALSE(g->PanelHSBA->inFront());
        EXPECT_EQ(g->wwRadioGroup9->itemIndex(), 2);
        walked = coilPicturesOf(*g);
        // The sides the small size offers ("ER" alone), as its page opens them.
        EXPECT_EQ(g->PanelHSBA->wwRadioGroupBAL->itemIndex(), 4);
        EXPECT_EQ(g->PanelHSBA->wwRadioGroupBAR->itemIndex(), 4);
    }
    {
        Program pr;
        auto f = pr.open("VTHS04");
        f->wwRadioGroup9->setItemIndex(2);
        f->PanelHSBA->BitBtnWithColor4Click();
        anew = coilPicturesOf(*f);
    }
    ASSERT_EQ(anew.size(), 3);
    EXPECT_FALSE(anew[0].startsWith(u' ')) << "the coil of size 04 has no picture";
    // Size 04's frame (500 x 172, the strip 22 high): the coil 300 wide between its sides.
    EXPECT_TRUE(anew[0].endsWith(" 300x150")) << anew[0].toStdString();
    EXPECT_EQ(walked, anew);
}

TEST(VentraHsMain, SidePicturesKeepClearOfTheChoicesBesideTheDrawing) {
    // Every side part the size takes, on either side, at every drawing panel size: its picture
    // against the coil and clear of the application, side, valve-kit groups and the pump box.
    for (const char* model : {"VTHS02", "VTHS06", "VTHS10", "VTHS14"}) {
        SCOPED_TRACE(model);
        Program pr;
        auto f = pr.open(model);
        kv::CatalogueCoilPanel& p = *f->PanelHSBA;
        f->wwRadioGroup9->setItemIndex(1);
        ASSERT_TRUE(p.inFront());
        const std::vector<QWidget*> choices{p.wwRadioGroupBAC, p.wwRadioGroupBAL, p.wwRadioGroupBAR, p.wwRadioGroupBAV3V,
                                            p.wwCheckBoxBAPompe};
        int parts = 0;
        for (kv::ui::KvRadioGroup* side : {p.wwRadioGroupBAL, p.wwRadioGroupBAR})
            for (int i = 1; i < 5; ++i) {
                if (!side->isItemEnabled(i)) continue;
                side->setItemIndex(i);
                ++parts;
                for (kv::ui::Image* picture : {p.ImageBAL, p.ImageBAR}) {
                    if (picture->width() <= 0) continue;
                    const QRect at(picture->mapTo(&p, QPoint(0, 0)), picture->size());
                    for (QWidget* c : choices)
                        EXPECT_FALSE(at.intersects(c->geometry()))
                            << side->objectName().toStdString() << " item " << i << ": " << picture->objectName().toStdString()
                            << " over " << c->objectName().toStdString();
                }
                side->setItemIndex(0);
            }
        EXPECT_GT(parts, 0);
    }
}

TEST(VentraHsMain, BackButtonRestoresTheChoices) {
    Program pr;
    {
        auto f = pr.open("VTHS10");
        f->wwRadioGroupRL->setItemIndex(0);
        f->wwRadioGroup1->setItemIndex(1);
        f->wwRadioGroup8->setItemIndex(3);
        f->wwRadioGroupClimate->setItemIndex(1);
        f->wwRadioGroup8->setItemIndex(3);
        f->wwCheckBoxPompe->setChecked(false);
        f->BitBtnWithColor3Click();
        EXPECT_FALSE(f->isVisible());
    }
    auto g = pr.open("VTHS10");
    EXPECT_EQ(g->wwRadioGroupRL->itemIndex(), 0);
    EXPECT_EQ(g->wwRadioGroup1->itemIndex(), 1);
    EXPECT_EQ(g->wwRadioGroup8->itemIndex(), 3);
    EXPECT_EQ(g->wwRadioGroupClimate->itemIndex(), 1);
    EXPECT_FALSE(g->wwCheckBoxPompe->isChecked());
    EXPECT_EQ(g->drawingNumber(), 5003);
    EXPECT_TRUE(codes(*g).contains("100000"));
    // Leaving by the close button forgets them.
    g->close();
    pr.dm().S.GardeChoix = false;
    auto h = pr.open("VTHS10");
    EXPECT_EQ(h->wwRadioGroupRL->itemIndex(), 1);
    EXPECT_EQ(h->wwRadioGroup8->itemIndex(), 0);
}

TEST(VentraHsMain, PresetsMissingUnreadableAndSet) {
    const QByteArray base = "[Kalvor Group\\VENTRA HS Serie\\Customize]\n";
    struct Case { QByteArray ini; int frost, climate; bool visible; bool message; };
    for (Case c : {Case{base + "wwRadioGroup1.ItemIndex=abc\n", 0, 0, true, true},
                   Case{base + "wwRadioGroup1.ItemIndex=2\nwwRadioGroupClimate.ItemIndex=1\nwwRadioGroupClimate.Visible=false\n",
                        2, 1, false, false}}) {
        Program pr(c.ini);
        auto f = pr.open("VTHS14");
        EXPECT_EQ(f->wwRadioGroup1->itemIndex(), c.frost);
        EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), c.climate);
        EXPECT_EQ(f->wwRadioGroupClimate->isVisibleTo(f.get()), c.visible);
        const QStringList all = pr.dialogs.seen + pr.dm().pendingMessages;
        EXPECT_EQ(all.filter("wwRadioGroup1.ItemIndex").size(), c.message ? 1 : 0) << all.join(" | ").toStdString();
    }
}

TEST(VentraHsMain, PlanButtonPassesTheCodeAsText) {
    Program pr;
    auto f = pr.open("VTHS02");
    ASSERT_EQ(cell(*f, 0, 0), "001010"); // leading zeros
    QString shown;
    QTimer::singleShot(200, [&] {
        auto* plan = dynamic_cast<kv::TFrm_Plan*>(QApplication::activeModalWidget());
        ASSERT_NE(plan, nullptr);
        shown = plan->planPath();
        plan->close();
    });
    f->BitBtnWithColor5Click();
    EXPECT_TRUE(QFileInfo(shown).completeBaseName() == "001010") << shown.toStdString();
    // No article code: a message and no viewer.
    f->StringGridDetail->setCell(0, 0, "");
    pr.dialogs.seen.clear();
    f->BitBtnWithColor5Click();
    const QStringList all = pr.dialogs.seen + pr.dm().pendingMessages;
    EXPECT_EQ(all.size(), 1);
    EXPECT_TRUE(all.value(0).contains(pr.dm().Text("txt9840")));
}

TEST(VentraHsMain, StartFormClickRunsTheConfigurationFormModally) {
    Program pr;
    pr.dm().S.ModeleHR = "VTHS04";
    QString title;
    bool startHidden = false;
    QTimer::singleShot(300, [&] {
        auto* f = dynamic_cast<TFrm_Main*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        title = f->windowTitle();
        startHidden = !pr.start().isVisible();
        f->wwRadioGroup8->setItemIndex(2);
        f->BitBtnWithColor3Click();
    });
    auto* part = dynamic_cast<kv::CatalogueStartForm*>(pr.start().part());
    ASSERT_NE(part, nullptr);
    part->PanelModelOnClick();
    EXPECT_EQ(title, pr.dm().Text("txt0643") + " Catalog");
    EXPECT_TRUE(startHidden);
    EXPECT_TRUE(pr.start().isVisible());
    EXPECT_EQ(pr.cat().S.MyChoix[8], 2);
}

// The price grid holds the rows it shows: the total row is in sight.
TEST(VentraHsMain, PriceGridShowsItsTotalRow) {
    Program pr;
    auto f = pr.open("VTHS06");
    EXPECT_TRUE(kvtest::priceGridShown(f->StringGridDetail));
    const int last = f->StringGridDetail->rowCount() - 1;
    EXPECT_FALSE(f->StringGridDetail->cell(2, last).isEmpty()); // the total
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
