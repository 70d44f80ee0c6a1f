// LUMERA KM VARD's configuration form on the sample catalogue (offscreen).
#include "LumeraTestProgram.h"
#include "KvGridShown.h"
#include "KvListChoice.h"

#include <CatalogueData.h>
#include <DmRecords.h>
#include <LumeraProfile.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <Src_Menu.h>
#include <KvUi.h>
#include <KvNumber.h>
#include <CataloguePrices.h>
#include <ModelChart.h>
#include <OptionsForm.h>
#include <CatalogueFormParts.h>
#include <ZoneHover.h>

#include <QRadioButton>
#include <QToolButton>

#include <QApplication>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace lumera;

namespace {
using lumeratest::Program;

QString cell(TFrm_Main& f, int col, int row) { return f.StringGridDetail->cell(col, row); }
} // namespace

TEST(LumeraMain, FirstOpeningPresetsDrawingAndPrices) {
    Program pr;
    auto f = pr.open("LMKMt12");
    EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 1); // Left
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 1);  // no preset: wheel-speed modulation
    EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 0);
    EXPECT_FALSE(f->wwRadioGroupClimate->isVisibleTo(f.get()));
    EXPECT_TRUE(f->wwCheckBoxPompe->isChecked());
    EXPECT_GE(f->wwRadioGroupHV->x(), 1018); // off the client area
    f->wwRadioGroup8->setItemIndex(2);       // electric
    f->wwRadioGroupRL->setItemIndex(0);      // Right
    EXPECT_EQ(f->drawingNumber(), 6006);
    EXPECT_EQ(f->pictureShown, "LMKMt12_R6");
    f->wwRadioGroupRL->setItemIndex(1);
    EXPECT_EQ(f->drawingNumber(), 6056);
    EXPECT_EQ(f->pictureShown, "LMKMt12_L6");
    // Price lines of 6056: the unit and its electric heater, then the pump (6310).
    EXPECT_EQ(cell(*f, 0, 0), "300016");
    EXPECT_EQ(cell(*f, 0, 1), "860306");
    EXPECT_TRUE(cell(*f, 1, 1).startsWith(f->wwRadioGroup8->title() + "(")) << cell(*f, 1, 1).toStdString();
    EXPECT_TRUE(cell(*f, 1, 1).endsWith(f->wwRadioGroup8->itemText(2) + ")"));
    EXPECT_EQ(cell(*f, 0, 2), "310310");
    EXPECT_EQ(f->StringGridDetail->rowCount(), 14);
    EXPECT_EQ(cell(*f, 1, 13), "Total");
    const double total = 7340 + (520 + 70 * 3) + 295;
    EXPECT_EQ(cell(*f, 2, 13), kv::floatToStrFixed(total, 8, 2));
    EXPECT_EQ(cell(*f, 3, 13), "EUR");
    const QString code = pr.dm().S.CodeBarreQC;
    EXPECT_EQ(code.size(), 23);
    EXPECT_TRUE(code.startsWith("300016" "0" "1" "00000000" "3")) << code.toStdString();
    EXPECT_TRUE(code.endsWith("0000"));
    EXPECT_EQ(pr.dm().Catalogue->S.PoidsUnite, "467,0"); // unit 455 kg and its heater 12 kg
}

// The language list on the page shows the user's language; choosing another one by the
// mouse stores it with its manual language and translates the form; the next opening shows it.
TEST(LumeraMain, LanguageListTranslatesTheForm) {
    Program pr;
    kvtest::expectLanguageListRoad<TFrm_Main>(
        pr.dm(), [&] { return pr.open("LMKMt12"); }, [](TFrm_Main& f) { return f.wwRadioGroup1->title(); }, "txt0794",
        QString::fromUtf8("Français"), 2);
}

TEST(LumeraMain, InterlocksOfHeatingCoilClimateAndFanControl) {
    Program pr;
    auto f = pr.open("LMKMt05");
    f->wwRadioGroup9->setItemIndex(1); // post-heating coil: hot water and electric off
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(1));
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(2));
    f->wwRadioGroup9->setItemIndex(0);
    EXPECT_TRUE(f->wwRadioGroup8->isItemEnabled(1));
    f->wwRadioGroup9->setItemIndex(3);
    f->wwRadioGroup9->setItemIndex(2); // post-cooling leaves post-heating free
    f->wwRadioGroup8->setItemIndex(1); // hot water: coil items 1 and 3 off
    EXPECT_FALSE(f->wwRadioGroup9->isItemEnabled(1));
    EXPECT_FALSE(f->wwRadioGroup9->isItemEnabled(3));
    EXPECT_EQ(f->wwRadioGroup9->itemIndex(), 2);
    f->wwRadioGroup8->setItemIndex(0);
    f->wwRadioGroup9->setItemIndex(3);
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 0);
    f->wwRadioGroup9->setItemIndex(0);
    f->wwRadioGroup8->setItemIndex(1);
    EXPECT_EQ(f->wwRadioGroup9->itemIndex(), 0);
    // LMKMt05, Left, hot water: 4057.
    EXPECT_EQ(cell(*f, 0, 0), "200017");
    // Cold climate forces constant airflow and adds the cold-climate line.
    f->wwRadioGroupKitCA->setItemIndex(1);
    EXPECT_FALSE(f->wwRadioGroupClimate->isItemEnabled(1));
    EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 0);
    f->wwRadioGroupKitCA->setItemIndex(0);
    EXPECT_TRUE(f->wwRadioGroupClimate->isItemEnabled(1));
    f->wwRadioGroupClimate->setItemIndex(1);
    EXPECT_EQ(f->wwRadioGroupKitCA->itemIndex(), 0);
    EXPECT_FALSE(f->wwRadioGroupKitCA->isItemEnabled(1));
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 0); // the climate resets the heating choices
    bool cold = false;
    for (int r = 0; r < 13; ++r) cold = cold || cell(*f, 0, r) == "410000";
    EXPECT_TRUE(cold);
    // Every combination change clears the component records.
    pr.dm().Catalogue->S.MySING[kv::iMySINGKWout].sing = "KWout";
    f->wwRadioGroupRL->setItemIndex(0);
    EXPECT_TRUE(pr.dm().Catalogue->S.MySING[kv::iMySINGKWout].sing.isEmpty());
    EXPECT_EQ(cell(*f, 0, 0), "200001"); // 4001: Right, no post-heating
}

TEST(LumeraMain, FanAvailabilityFromTheStartFormAirflows) {
    struct Case { const char* model; const char* airflow; bool enabled; };
    for (Case c : {Case{"LMKMt04", "1000", false}, Case{"LMKMt04", "950", true}, Case{"LMKMt05", "1400", true},
                   Case{"LMKMt05", "1401", false}}) {
        Program pr;
        pr.start().Edit1->setText(c.airflow);
        pr.start().Edit4->setText("900");
        auto f = pr.open(c.model);
        EXPECT_EQ(f->wwRadioGroupFAN->isItemEnabled(0), c.enabled) << c.model << " " << c.airflow;
        EXPECT_FALSE(f->wwRadioGroupFAN->isItemEnabled(1));
    }
}

TEST(LumeraMain, PresetsMissingUnreadableAndSet) {
    const QByteArray base = "[Kalvor Group\\LUMERA KM VARD Serie\\Customize]\n";
    struct Case { QByteArray ini; int frost, climate; bool visible; };
    for (Case c : {Case{base + "wwRadioGroup1.ItemIndex=abc\nwwRadioGroupClimate.ItemIndex=\n", 1, 0, false},
                   Case{base + "wwRadioGroup1.ItemIndex=0\nwwRadioGroupClimate.ItemIndex=1\nwwRadioGroupClimate.Visible=true\n", 0, 1, true}}) {
        Program pr(c.ini);
        auto f = pr.open("LMKMt16");
        EXPECT_EQ(f->wwRadioGroup1->itemIndex(), c.frost);
        EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), c.climate);
        // Beyond the client area the group is never offered, whatever the preset says.
        EXPECT_FALSE(f->wwRadioGroupClimate->isVisibleTo(f.get())) << c.visible;
        // An unreadable number is reported once, naming the value and its text.
        const QStringList all = pr.dialogs.seen + pr.dm().pendingMessages;
        const bool reported = all.filter("wwRadioGroup1.ItemIndex").filter("abc").size() == 1;
        EXPECT_EQ(reported, c.frost == 1) << all.join(" | ").toStdString();
    }
}

TEST(LumeraMain, BackButtonKeepsTheChoicesForTheNextSize) {
    Program pr;
    {
        auto f = pr.open("LMKMt12");
        f->wwRadioGroupRL->setItemIndex(0);
        f->wwRadioGroup8->setItemIndex(1);
        f->BitBtnWithColor3Click();
    }
    auto g = pr.open("LMKMt16");
    EXPECT_EQ(g->wwRadioGroupRL->itemIndex(), 0);
    EXPECT_EQ(g->wwRadioGroup8->itemIndex(), 1);
    EXPECT_EQ(g->drawingNumber(), 8007);
}

TEST(LumeraMain, QuotationButtonShowsTheOptionsOnceAndTotalsUnitAndBase) {
    Program pr;
    auto f = pr.open("LMKMt05");
    double total = -1;
    f->openQuotation = [&](kv::CatalogueDrawingForm&, double t) { total = t; };
    int shown = 0;
    // The real options form in a real modal loop, closed with its close button.
    QTimer::singleShot(200, [&] {
        auto* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        ++shown;
        dlg->findChild<QPushButton*>("BitBtnWithColor1")->click();
    });
    f->BitBtnWithColor1Click();
    EXPECT_EQ(shown, 1);
    const double unit = kv::strToFloatDef(cell(*f, 2, 13), 0);
    EXPECT_NEAR(total, unit + 85, 1e-6); // 372194 is a base item of quantity 1
    auto& base = kv::AccessoiresBase(pr.dm().S);
    ASSERT_FALSE(base.isEmpty());
    EXPECT_EQ(base[0].id, "372194");
    EXPECT_EQ(base[0].libelle, "LK-DOC Documentation and commissioning set");
    // Options of the size and of every size only: 5 rows for size 5.
    EXPECT_EQ(kv::AccessoiresListe(pr.dm().S).size(), 5);
    total = -1;
    f->BitBtnWithColor1Click(); // shown once: no modal form this time
    EXPECT_NEAR(total, unit + 85, 1e-6);
}

TEST(LumeraMain, QuotationButtonOpensTheQuotationFormWithTheTotal) {
    Program pr;
    auto f = pr.open("LMKMt12");
    QString price;
    QString title;
    QTimer::singleShot(200, [&] { // the options form: closed with its close button
        auto* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        dlg->findChild<QPushButton*>("BitBtnWithColor1")->click();
    });
    QTimer::singleShot(600, [&] { // then the quotation form
        auto* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        title = dlg->objectName();
        if (auto* e = dlg->findChild<QLineEdit*>("Edit5")) price = e->text();
        dlg->close();
    });
    f->BitBtnWithColor1Click();
    const double unit = kv::strToFloatDef(cell(*f, 2, 13), 0);
    EXPECT_EQ(price, kv::floatToStrFixed(unit + 85, 8, 2)) << title.toStdString();
}

TEST(LumeraMain, ExternalCoilBringsTheCoilPanelAndItsCloseButtonSendsItBack) {
    Program pr;
    auto f = pr.open("LMKMt12");
    kv::CatalogueCoilPanel& p = *f->PanelLPBA;
    EXPECT_FALSE(p.inFront());
    // The coil section of LMKMt12 is numbered from 7000: coil 7201 (2 rows) or 7203 (cooling,
    // reversible), the coil's pump 7311; the side parts at none have no price lines.
    struct Case { int coil; std::vector<int> on; int app; bool pump; QStringList codes; double total; QString picture; };
    for (const Case& c : {Case{1, {0, 1, 3}, 0, false, {"930201"}, 1450 + 160 * 3, "BA_2r"},
                          Case{2, {2, 4}, 2, true, {"930203", "930311"}, 1880 + 160 * 3 + 310, "BA_cool"},
                          Case{3, {5, 6}, 5, true, {"930203", "930311"}, 1880 + 160 * 3 + 310, "BA_cool"}}) {
        f->wwRadioGroup9->setItemIndex(c.coil);
        ASSERT_TRUE(p.inFront()) << c.coil;
        EXPECT_EQ(f->children().indexOf(&p), f->children().size() - 1) << "raised above the page";
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(p.wwRadioGroupBAC->isItemEnabled(i), std::count(c.on.begin(), c.on.end(), i) == 1) << c.coil << " " << i;
        EXPECT_EQ(p.wwRadioGroupBAC->itemIndex(), c.app);
        // Items 0 and 1 keep the pump off; post-cooling (2) and reversible (5) take it.
        EXPECT_EQ(p.wwCheckBoxBAPompe->isChecked(), c.pump);
        EXPECT_EQ(p.wwCheckBoxBAPompe->isEnabled(), c.pump);
        EXPECT_EQ(p.wwRadioGroupBAV3V->itemIndex(), 1);
        // The coil section's lines, priced, and the total row last of eight.
        EXPECT_EQ(p.coilNumber(201), 7201);
        for (int r = 0; r < c.codes.size(); ++r) {
            EXPECT_EQ(p.StringGridBA->cell(0, r), c.codes[r]) << c.coil << " row " << r;
            EXPECT_FALSE(p.StringGridBA->cell(1, r).isEmpty());
            EXPECT_EQ(p.StringGridBA->cell(3, r), "EUR");
        }
        EXPECT_TRUE(p.StringGridBA->cell(0, int(c.codes.size())).isEmpty()) << c.coil;
        EXPECT_EQ(p.StringGridBA->cell(2, 0), kv::floatToStrFixed(c.coil == 1 ? 1930.0 : 2360.0, 8, 2));
        EXPECT_EQ(p.StringGridBA->rowCount(), 8);
        EXPECT_EQ(p.StringGridBA->cell(1, 7), "Total");
        EXPECT_EQ(p.StringGridBA->cell(2, 7), kv::floatToStrFixed(c.total, 8, 2));
        EXPECT_EQ(p.pictureBAC, c.picture);
        EXPECT_EQ(p.ImageBAL->width(), 0); // "None" beside the coil has a picture of no width
        // While the panel is in front the form does not close.
        f->close();
        EXPECT_TRUE(f->isVisible());
        QTest::mouseClick(p.BitBtnWithColor4, Qt::LeftButton);
        EXPECT_FALSE(p.inFront());
        f->wwRadioGroup9->setItemIndex(0);
        EXPECT_FALSE(p.inFront());
    }
    // A mixing section left of the coil adds its line (7221) and its picture's width.
    f->wwRadioGroup9->setItemIndex(1);
    p.wwRadioGroupBAL->setItemIndex(1);
    EXPECT_EQ(p.StringGridBA->cell(0, 1), "930221");
    EXPECT_TRUE(p.StringGridBA->cell(1, 1).startsWith(pr.dm().Text("txt0650") + " (MS)")) << p.StringGridBA->cell(1, 1).toStdString();
    EXPECT_EQ(p.StringGridBA->cell(2, 7), kv::floatToStrFixed(1930.0 + 520 + 40 * 3, 8, 2));
    EXPECT_EQ(p.ImageBAL->width(), 22);
    EXPECT_EQ(p.pictureBAL, "BA_MS");
    p.wwRadioGroupBAL->setItemIndex(0);
    EXPECT_EQ(p.StringGridBA->cell(2, 7), kv::floatToStrFixed(1930.0, 8, 2));
    // Application items 3, 4 and 6 take the EBA control kit only.
    p.wwRadioGroupBAC->setItemIndex(3);
    EXPECT_EQ(p.wwRadioGroupBAV3V->itemIndex(), 2);
    EXPECT_FALSE(p.wwRadioGroupBAV3V->isItemEnabled(1));
    p.wwRadioGroupBAC->setItemIndex(1);
    EXPECT_EQ(p.wwRadioGroupBAV3V->itemIndex(), 1);
    EXPECT_TRUE(p.wwRadioGroupBAV3V->isItemEnabled(1));
    QTest::mouseClick(p.BitBtnWithColor4, Qt::LeftButton);
    // A reversible coil whose second record is filled keeps post-heating at none.
    f->wwRadioGroup9->setItemIndex(3);
    pr.dm().Catalogue->S.Mybatterie[kv::iBatterieExterne2].NVapplication = "Reversible";
    QTest::mouseClick(p.BitBtnWithColor4, Qt::LeftButton);
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(1));
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(2));
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 0);
    // The coil choices are remembered at close.
    f->close();
    EXPECT_FALSE(f->isVisible());
    const auto& c = pr.dm().Catalogue->S.MyChoix;
    EXPECT_EQ(c[10], 3);
    EXPECT_EQ(c[11], 5);
    EXPECT_EQ(c[22], 1);
}

TEST(LumeraMain, PressingTheCheckedHeatingItemRunsTheCombinationAgain) {
    Program pr;
    auto f = pr.open("LMKMt04");
    auto& rec = pr.dm().Catalogue->S.MySING[kv::iMySINGFILTREpul];
    rec.sing = "F7";
    QTest::mousePress(f->wwRadioGroup8->button(1), Qt::LeftButton, {}, QPoint(6, 8)); // not checked: nothing yet
    EXPECT_EQ(rec.sing, "F7");
    QTest::mouseRelease(f->wwRadioGroup8->button(1), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 1);
    EXPECT_TRUE(rec.sing.isEmpty()); // the click ran the combination
    rec.sing = "F7";
    QTest::mousePress(f->wwRadioGroup8->button(1), Qt::LeftButton, {}, QPoint(6, 8)); // the checked item
    EXPECT_TRUE(rec.sing.isEmpty());
    QTest::mouseRelease(f->wwRadioGroup8->button(1), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 1);
    EXPECT_TRUE(f->wwRadioGroup8->button(1)->isChecked());
}

TEST(LumeraMain, HintsRunOnTheHintTimer) {
    Program pr;
    auto f = pr.open("LMKMt12");
    auto move = [](QWidget* w, QPoint at) {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    f->EditZoneImage0->setText("3");
    move(f->Image0, {20, 20});
    EXPECT_EQ(f->EditZoneImage0->text(), "0");
    EXPECT_TRUE(f->hover->timer()->isActive());
    EXPECT_EQ(f->hover->timer()->interval(), 100);
    EXPECT_TRUE(f->hover->hint().isEmpty());
    move(f->Panel1, {500, 20}); // the page background stops it
    EXPECT_FALSE(f->hover->timer()->isActive());
    // Coil pictures: the application's caption, "txt0791" over a side option at none.
    f->wwRadioGroup9->setItemIndex(2);
    kv::CatalogueCoilPanel& p = *f->PanelLPBA;
    EXPECT_EQ(p.hintBAC(), p.wwRadioGroupBAC->itemText(2));
    p.wwRadioGroupBAL->setItemIndex(0);
    EXPECT_EQ(p.hintSide(p.wwRadioGroupBAL), pr.dm().Text("txt0791"));
    p.wwRadioGroupBAL->setItemIndex(1);
    EXPECT_TRUE(p.hintSide(p.wwRadioGroupBAL).isEmpty());
    EXPECT_TRUE(p.hintBAVEX().isEmpty());
    p.wwRadioGroupBAVEX->setItemIndex(1);
    EXPECT_EQ(p.hintBAVEX(), pr.dm().Text("txt0353"));
    move(p.ImageBAC, {5, 5});
    EXPECT_EQ(p.ImageBAC->toolTip(), p.wwRadioGroupBAC->itemText(2));
}

TEST(LumeraMain, MenuBarCurrencyAndMarkUpRepriceKeepingTheOptionsChosen) {
    Program pr;
    auto f = pr.open("LMKMt12");
    EXPECT_FALSE(f->Menu7->isVisibleTo(f.get()));
    EXPECT_EQ(f->Menu7->text(), pr.dm().Text("txt0897"));
    EXPECT_EQ(f->Menu1->x(), 0);
    EXPECT_EQ(f->Menu3->x(), f->Menu1->x() + f->Menu1->width());
    EXPECT_EQ(f->Menu4->x(), f->Menu6->x() + f->Menu6->width());
    QList<kv::SettingsForm> shown;
    double rate = 1, markup = 1;
    f->openSettings = [&](kv::CatalogueDrawingForm&, kv::SettingsForm s) {
        shown << s;
        // The user's choice in the dialog.
        if (s == kv::SettingsForm::Currency) pr.dm().S.Taux = rate = 2;
        if (s == kv::SettingsForm::MarkUp) pr.dm().S.Markup = markup = 1.5;
    };
    // The options chosen on the options form: a quantity of 3 for an option apart.
    kv::CatalogueData& cat = *pr.dm().Catalogue;
    {
        kv::TFrm_Options o(pr.dm(), kv::catalogueFormOptionsProfile(cat), cat.S.OptionsRemplies, f.get());
        o.show();
        ASSERT_GE(o.tableRows().size(), 2);
        o.setQuantity(1, "3");
        o.BitBtnWithColor1Click();
    }
    cat.S.OptionsRemplies = true;
    kv::CalculAccessoires(pr.dm());
    const kv::MyAccessories chosen = kv::AccessoiresListe(pr.dm().S)[1];
    ASSERT_EQ(chosen.quantite, "3");
    const double optionPrice = kv::strToFloatDef(chosen.prix, 0);
    ASSERT_GT(optionPrice, 0);
    const double before = kv::strToFloatDef(cell(*f, 2, 13), 0);
    // A currency or mark-up change keeps the options chosen with their quantities and prices
    // them anew, as the grid.
    for (QToolButton* menu : {f->Menu2, f->Menu6}) {
        QTest::mouseClick(menu, Qt::LeftButton);
        EXPECT_TRUE(cat.S.OptionsRemplies);
        const kv::MyAccessories now = kv::AccessoiresListe(pr.dm().S)[1];
        EXPECT_EQ(now.id, chosen.id);
        EXPECT_EQ(now.quantite, "3");
        EXPECT_NEAR(kv::strToFloatDef(now.prix, 0), optionPrice * rate * markup, 0.02);
        bool apart = false;
        for (const kv::MyAccessories& a : kv::AccessoiresOption(pr.dm().S))
            apart = apart || (a.id == chosen.id && std::abs(kv::strToFloatDef(a.total, 0) - 3 * optionPrice * rate * markup) < 0.05);
        EXPECT_TRUE(apart) << "the option's total in the list apart";
        EXPECT_NEAR(kv::strToFloatDef(cell(*f, 2, 13), 0), before * rate * markup, 0.05);
    }
    QTest::mouseClick(f->Menu3, Qt::LeftButton);
    QTest::mouseClick(f->Menu5, Qt::LeftButton);
    QTest::mouseClick(f->Menu4, Qt::LeftButton);
    EXPECT_EQ(shown, (QList<kv::SettingsForm>{kv::SettingsForm::Currency, kv::SettingsForm::MarkUp, kv::SettingsForm::Company,
                                              kv::SettingsForm::Units, kv::SettingsForm::About}));
    QString plan;
    f->openPlan = [&](kv::CatalogueDrawingForm&, const QString& code) { plan = code; };
    QTest::mouseClick(f->BitBtnWithColor5, Qt::LeftButton);
    EXPECT_EQ(plan, cell(*f, 0, 0));
}

TEST(LumeraMain, AccessoryLabelsFromTheOptionListByBrand) {
    for (bool zolvak : {false, true}) {
        Program pr(zolvak ? QByteArray("[Kalvor Group\\Commun]\nIconName=zolvak.ico\n") : QByteArray());
        auto f = pr.open("LMKMt05");
        auto& chosen = kv::AccessoiresListe(pr.dm().S);
        ASSERT_GE(chosen.size(), 2);
        chosen.fill(kv::MyAccessories{});
        chosen[0] = {0, "372194", "1", true, "85,00", "", "old label", "", "0"};
        chosen[1] = {0, "999999", "2", false, "10,00", "", "Own accessory", "", "0"}; // not in the option list
        kv::CalculAccessoires(pr.dm());
        const QString doc = "Documentation and commissioning set";
        EXPECT_EQ(chosen[0].libelle, zolvak ? doc : "LK-DOC " + doc);
        EXPECT_EQ(chosen[1].libelle, "Own accessory");
        EXPECT_EQ(kv::AccessoiresOption(pr.dm().S)[0].libelle, "Own accessory");
        EXPECT_EQ(kv::AccessoiresOption(pr.dm().S)[0].total, kv::floatToStrFixed(20.0, 8, 2));
        EXPECT_EQ(kv::AccessoiresBase(pr.dm().S)[0].id, "372194");
        // The options form shows the same labels.
        QString shownLabel;
        QTimer::singleShot(200, [&] {
            auto* dlg = QApplication::activeModalWidget();
            ASSERT_NE(dlg, nullptr);
            auto* grid = dlg->findChild<QTableWidget*>();
            ASSERT_NE(grid, nullptr);
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (grid->item(r, c) && grid->item(r, c)->text().contains(doc)) shownLabel = grid->item(r, c)->text();
            dlg->findChild<QPushButton*>("BitBtnWithColor1")->click();
        });
        f->BitBtnWithColor2Click();
        EXPECT_EQ(shownLabel, zolvak ? doc : "LK-DOC " + doc);
    }
}

// The main road in real modal loops: the chart's click hides the start form and opens the
// configuration form; a choice reprices; the quotation button shows the options form, then
// the quotation form with the total; back shows the start form again.
TEST(LumeraMain, StartChartConfigurationOptionsAndQuotationInModalLoops) {
    Program pr;
    auto& chart = *pr.start().findChild<kv::ModelChart*>("PanelModel");
    QWidget* bar = chart.panel("PanelM12tC");
    ASSERT_NE(bar, nullptr);
    QMouseEvent mv(QEvent::MouseMove, QPointF(10, 5), bar->mapToGlobal(QPointF(10, 5)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &mv);
    QString model, price, afterChoice, startVisible;
    bool optionsSeen = false;
    QTimer::singleShot(200, [&] {
        auto* f = dynamic_cast<TFrm_Main*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        startVisible = pr.start().isVisible() ? "shown" : "hidden";
        model = pr.dm().S.ModeleHR;
        const QString before = f->StringGridDetail->cell(2, 13);
        f->wwRadioGroup8->button(2)->click(); // electric post-heating
        afterChoice = f->StringGridDetail->cell(2, 13) != before ? "repriced" : "same";
        QTimer::singleShot(200, [&] {
            auto* o = QApplication::activeModalWidget();
            ASSERT_NE(o, nullptr);
            optionsSeen = o->objectName() == "Frm_Options";
            o->findChild<QPushButton*>("BitBtnWithColor1")->click();
            QTimer::singleShot(300, [&] {
                auto* q = QApplication::activeModalWidget();
                ASSERT_NE(q, nullptr);
                if (auto* e = q->findChild<QLineEdit*>("Edit5")) price = e->text();
                q->close();
                QTimer::singleShot(100, [&] {
                    auto* g = dynamic_cast<TFrm_Main*>(QApplication::activeModalWidget());
                    ASSERT_NE(g, nullptr);
                    QTest::mouseClick(g->BitBtnWithColor3, Qt::LeftButton);
                });
            });
        });
        QTest::mouseClick(f->BitBtnWithColor1, Qt::LeftButton);
    });
    QTest::mouseClick(chart.panel("PanelM04b"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(model, "LMKMt12");
    EXPECT_EQ(startVisible, "hidden");
    EXPECT_EQ(afterChoice, "repriced");
    EXPECT_TRUE(optionsSeen);
    EXPECT_FALSE(price.isEmpty());
    EXPECT_TRUE(pr.start().isVisible());
    EXPECT_TRUE(pr.dm().S.GardeChoix);
    EXPECT_EQ(pr.dm().Catalogue->S.MyChoix[7], 2);
}

// The price grid's 14 rows are all in sight, the total last.
TEST(LumeraMain, PriceGridShowsItsTotalRow) {
    Program pr;
    auto f = pr.open("LMKMt12");
    EXPECT_TRUE(kvtest::priceGridShown(f->StringGridDetail));
    EXPECT_EQ(f->StringGridDetail->rowCount(), 14);
    EXPECT_FALSE(f->StringGridDetail->cell(2, 13).isEmpty());
    EXPECT_TRUE(kvtest::priceGridShown(f->PanelLPBA->StringGridBA));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The post-heater the form draws lies on the supply stream, beside the caption that names the
// supply-air outlet, for both hands and both heaters: clicked on the form, read off the
// picture it shows (the heater's colour) and against the captions' own places.
TEST(LumeraMain, PostHeaterDrawnBesideTheSupplyOutletForBothHands) {
    Program pr;
    auto f = pr.open("LMKMt04");
    const QString supply = pr.dm().Text(QStringLiteral("txt0510")).trimmed();
    struct Case {
        int hand, post;
        QRgb colour; // the hot-water coil red, the electric heater orange
    };
    for (const Case c : {Case{0, 1, qRgb(0xd9, 0x53, 0x4f)}, Case{1, 1, qRgb(0xd9, 0x53, 0x4f)}, Case{0, 2, qRgb(0xf0, 0xad, 0x4e)},
                         Case{1, 2, qRgb(0xf0, 0xad, 0x4e)}}) {
        f->wwRadioGroupRL->clickItem(c.hand);
        f->wwRadioGroup8->clickItem(c.post);
        QApplication::processEvents();
        const std::string what = "hand " + std::to_string(c.hand) + ", post-heating " + std::to_string(c.post);
        // The heater's pixels on the picture, in the form's coordinates.
        const QImage img = f->PanelDessin->grab().toImage().convertToFormat(QImage::Format_RGB32);
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == c.colour) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        ASSERT_GT(n, 500) << what << ": no heater drawn (" << f->pictureShown.toStdString() << ")";
        const QPointF heater = QPointF(f->PanelDessin->mapTo(f.get(), QPoint(0, 0))) + QPointF(sx / n, sy / n);
        // The caption nearest the heater is the supply outlet's.
        QLabel* nearest = nullptr;
        double best = 1e9;
        for (QLabel* l : {f->Label3, f->Label4, f->Label5, f->Label6}) {
            const QPointF centre = QRectF(QRect(l->mapTo(f.get(), QPoint(0, 0)), l->size())).center();
            const double d = std::hypot(centre.x() - heater.x(), centre.y() - heater.y());
            if (d < best) {
                best = d;
                nearest = l;
            }
        }
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(nearest->text().trimmed(), supply) << what << ": the heater stands by \"" << nearest->text().toStdString() << "\"";
    }
}
