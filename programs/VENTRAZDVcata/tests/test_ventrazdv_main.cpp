// VENTRA ZDV's configuration form on the sample catalogue (offscreen): presets and remembered
// choices, the option cascades, the drawing zones and hints, the dimension labels, the coil
// and filter section pages, the side view, the options form and the road from the chart to
// the quotation form in real modal loops.
#include "KvTestHelpers.h"
#include "KvTestTree.h"
#include "KvGridShown.h"

#include <CatalogueData.h>
#include <CatalogueOffer.h>
#include <CatalogueQuotation.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <ModelChart.h>
#include <OptionsForm.h>
#include <ProgramBlock.h>
#include <SideDetailForm.h>
#include <Src_Language.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <VentraZdvProfile.h>
#include <ZdvForm.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using ventrazdv::TFrm_Main;

namespace {
using kvtest::Dialogs;

const QByteArray kCustomize = "[Kalvor Group\\VENTRA ZDV Serie\\Customize]\n";

struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, "VENTRA ZDV Catalog", "DatasVENTRAZDVcata"};
    ProgramProfile p;
    ProgramRun run;
    explicit Program(const QByteArray& machine = {}, const QByteArray& user = {}) {
        tree.buildSampleDatabases();
        QDir().mkpath(tree.programDir + "Drawings");
        QDir pictures(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRAZDVcata");
        for (const QString& f : pictures.entryList({"*.svg"}))
            QFile::copy(pictures.filePath(f), tree.programDir + "Drawings/" + f);
        if (!machine.isEmpty()) tree.writeMachineSettings(machine);
        if (!user.isEmpty()) {
            QDir().mkpath(tree.configHome + "/Kalvor Group");
            QFile f(tree.userSettingsFile());
            f.open(QIODevice::WriteOnly);
            f.write(user);
        }
        p = ventrazdv::ventraZdvProfile();
        run = startProgram(p, StartEnvironment{tree.programDir, tree.appData});
        start().show();
        dialogs.seen.clear(); // the start form's (the intro logo is not in the test tree)
    }
    TDM1& dm() { return *run.DM1; }
    CatalogueData& cat() { return CatalogueData::of(dm()); }
    TFrm_Menu& start() { return *static_cast<TFrm_Menu*>(run.mainForm.get()); }
    std::unique_ptr<TFrm_Main> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<TFrm_Main>(dm(), &start());
        f->show();
        return f;
    }
    QString T(const char* key) { return dm().Text(QString::fromLatin1(key)); }
};

ui::KvRadioGroup* group(TFrm_Main& f, int g) { return f.wwRadioGroupSide[size_t(g)]; } // wwRadioGroup3 + g
QString dessin(ui::Image* i) { return i->property("dessin").toString(); }
} // namespace

TEST(VentraZdvMain, FirstOpeningWithoutPresetsTakesTheDesignState) {
    Program pr;
    auto f = pr.open("RIRA12");
    EXPECT_EQ(f->windowTitle(), pr.T("txt0525") + " Catalog");
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 3);
    EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 0);
    EXPECT_EQ(f->wwRadioGroupDUCT->itemIndex(), 1);
    EXPECT_EQ(f->wwRadioGroupSMO->itemIndex(), 1);
    EXPECT_FALSE(f->wwRadioGroupSMO->isItemEnabled(0));
    EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 1);
    EXPECT_FALSE(f->wwRadioGroupBAC->isItemEnabled(0));
    for (int g = 0; g < 4; ++g) EXPECT_EQ(group(*f, g)->itemIndex(), 0) << g;
    for (QWidget* w : {f->PanelKitMontage, f->PanelFireBP, static_cast<QWidget*>(f->wwRadioGroupClimate)})
        EXPECT_TRUE(w->isVisibleTo(f.get())) << w->objectName().toStdString();
    EXPECT_TRUE(f->wwRadioGroupDUCT->isItemEnabled(1));
    EXPECT_TRUE(f->wwRadioGroupDUCT->isItemEnabled(2));
    // The 230 V items wait for an antifreeze choice.
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(3));
    EXPECT_FALSE(f->wwRadioGroup1->isItemEnabled(2));
    EXPECT_EQ(pr.cat().S.FANtypeHR, "ZA");
    EXPECT_EQ(f->NoDessinImage[3], 4006);
    EXPECT_EQ(dessin(f->Image[3]), "ZDU02_0");
    EXPECT_EQ(f->NoDessinImage[1], 4000 + 70 + 200);
    EXPECT_EQ(f->Image[1]->width(), 140);
    EXPECT_TRUE(f->Panel1->isVisible());
    EXPECT_EQ(f->StringGridDetail->cell(0, 0).size(), 6);
    EXPECT_EQ(f->StringGridDetail->rowCount(), 15);
    EXPECT_EQ(f->StringGridDetail->cell(1, 14), "Total");
    EXPECT_EQ(f->GetBarCode().size(), 23);
    EXPECT_EQ(pr.dm().S.CodeBarreQC, f->GetBarCode());
    EXPECT_TRUE(pr.dialogs.seen.isEmpty()) << pr.dialogs.seen.join("|").toStdString();
    // The compact sizes start on ER and show the fixed connection height.
    auto small = pr.open("RIRA05");
    for (int g = 0; g < 4; ++g) EXPECT_EQ(group(*small, g)->itemIndex(), 4) << g;
    EXPECT_EQ(small->LabelOptionsH->text(), "70 mm");
    EXPECT_EQ(small->Image[1]->width(), 140);
}

TEST(VentraZdvMain, MachinePresetsSetHideAndFallBack) {
    Program pr(kCustomize + "wwRadioGroup1.ItemIndex=0\nwwRadioGroupClimate.ItemIndex=1\nwwRadioGroupDUCT.ItemIndex=2\n"
                            "PanelFireBP.Visible=False\nPanelKitMontage.Visible=0\nwwRadioGroupClimate.Visible=false\n"
                            "wwRadioGroupDUCT.Control[1].Enabled=false\n");
    auto f = pr.open("RIRA16");
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 0);
    EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 1);
    EXPECT_EQ(f->wwRadioGroupKitCA->itemIndex(), 0); // the cold climate excludes the airflow kit
    EXPECT_FALSE(f->wwRadioGroupKitCA->isItemEnabled(1));
    EXPECT_EQ(f->wwRadioGroupDUCT->itemIndex(), 2);
    EXPECT_FALSE(f->wwRadioGroupDUCT->isItemEnabled(1));
    EXPECT_TRUE(f->wwRadioGroupDUCT->isItemEnabled(2));
    EXPECT_FALSE(f->PanelFireBP->isVisibleTo(f.get()));
    EXPECT_FALSE(f->PanelKitMontage->isVisibleTo(f.get()));
    EXPECT_FALSE(f->wwRadioGroupClimate->isVisibleTo(f.get()));
    EXPECT_FALSE(f->wwCheckBoxFireBP->isChecked());
    EXPECT_TRUE(pr.dialogs.seen.isEmpty());
    // Unreadable or outside the group: the design index; only the unreadable one is reported.
    Program bad(kCustomize + "wwRadioGroup1.ItemIndex=abc\nwwRadioGroupDUCT.ItemIndex=9\n");
    auto g = bad.open("RIRA16");
    EXPECT_EQ(g->wwRadioGroup1->itemIndex(), 3);
    EXPECT_EQ(g->wwRadioGroupDUCT->itemIndex(), 1);
    const QStringList all = bad.dialogs.seen + bad.dm().pendingMessages;
    EXPECT_EQ(all.filter("wwRadioGroup1.ItemIndex").filter("abc").size(), 1) << all.join("|").toStdString();
    EXPECT_TRUE(all.filter("wwRadioGroupDUCT").isEmpty());
}

TEST(VentraZdvMain, ZolvakBrandDisablesTheDuctItemsTheOtherFanAnd230V) {
    Program pr("[Kalvor Group\\Commun]\nIconName=ZOLVAK.ICO\n" + kCustomize +
               "wwRadioGroupDUCT.ItemIndex=0\nwwRadioGroupDUCT.Control[1].Enabled=true\n");
    auto f = pr.open("RIRA12");
    EXPECT_FALSE(f->wwRadioGroupDUCT->isItemEnabled(1));
    EXPECT_FALSE(f->wwRadioGroupDUCT->isItemEnabled(2));
    EXPECT_EQ(f->wwRadioGroupDUCT->itemIndex(), 0);
    EXPECT_FALSE(f->wwRadioGroupFAN->isItemEnabled(1));
    f->wwRadioGroup1->clickItem(0);
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(3));
    // A stored Slip Clamps choice falls back to the preset.
    f->BitBtnWithColor3Click();
    pr.cat().S.MemoConfig[17] = 1;
    auto g = pr.open("RIRA12");
    EXPECT_EQ(g->wwRadioGroupDUCT->itemIndex(), 0);
}

TEST(VentraZdvMain, BackKeepsTheChoicesForTheRunAndNewDoesNot) {
    Program pr;
    {
        auto f = pr.open("RIRA12");
        f->wwRadioGroupRL->clickItem(1);
        f->wwRadioGroupDUCT->clickItem(0);
        group(*f, 0)->clickItem(1); // MS on the top left
        f->wwRadioGroupT2TB2->clickItem(1);
        f->wwCheckBoxFireBP->click();
        f->Menu1->click(); // new: the choices are not kept
    }
    EXPECT_FALSE(pr.dm().S.GardeChoix);
    {
        auto f = pr.open("RIRA12");
        EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 0);
        EXPECT_EQ(f->wwRadioGroupDUCT->itemIndex(), 1);
        f->wwRadioGroupRL->clickItem(1);
        f->wwRadioGroupDUCT->clickItem(0);
        group(*f, 0)->clickItem(1);
        f->wwCheckBoxFireBP->click();
        f->BitBtnWithColor3->click();
    }
    EXPECT_TRUE(pr.dm().S.GardeChoix);
    auto& b = pr.cat().S.MemoConfig;
    EXPECT_EQ(b[18], 1);
    EXPECT_EQ(b[17], 0);
    EXPECT_EQ(b[3], 1);
    EXPECT_EQ(b[29], 1);
    EXPECT_EQ(b[30], 1);
    {
        // Another size: what it allows comes back; MS is not offered on a compact size.
        auto f = pr.open("RIRA05");
        EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 1);
        EXPECT_EQ(f->wwRadioGroupDUCT->itemIndex(), 0);
        EXPECT_TRUE(f->wwCheckBoxFireBP->isChecked());
        EXPECT_EQ(group(*f, 0)->itemIndex(), 4);
        EXPECT_EQ(group(*f, 0)->title(), " " + pr.T("txt0509") + " "); // left hand
        f->close();
    }
    // A servo-motor or coil application stored as 0 falls back to 1.
    b[30] = 0;
    b[12] = 0;
    auto f = pr.open("RIRA12");
    EXPECT_EQ(f->wwRadioGroupSMO->itemIndex(), 1);
    EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 1);
}

TEST(VentraZdvMain, UnitDrawingNumberFollowsHandFanHeatersAndPreFilter) {
    Program pr;
    auto f = pr.open("RIRA05");
    f->wwRadioGroupRL->clickItem(1);
    f->wwRadioGroup1->clickItem(1);
    f->wwRadioGroup8->clickItem(1);
    f->wwCheckBoxPrefiltre->click();
    EXPECT_EQ(f->NoDessinImage[3], 1123);
    EXPECT_EQ(dessin(f->Image[3]), "ZDU1111_0"); // left, zone set 1, electric pre-heater, hot-water post-heater
    auto g = pr.open("RIRA12");
    g->wwRadioGroupFAN->clickItem(1);
    EXPECT_EQ(pr.cat().S.FANtypeHR, "KVG");
    EXPECT_EQ(g->NoDessinImage[3], 4000);
    auto h = pr.open("RIRA20");
    h->wwRadioGroupFAN->clickItem(1);
    EXPECT_EQ(pr.cat().S.FANtypeHR, "EBM");
}

TEST(VentraZdvMain, Rira18ElectricPreHeaterTakesThePreFilterAway) {
    Program pr;
    auto f = pr.open("RIRA18");
    f->wwCheckBoxPrefiltre->click();
    EXPECT_EQ(f->NoDessinImage[3], 8007);
    for (int frost : {1, 2}) {
        f->wwRadioGroup1->clickItem(3);
        f->wwCheckBoxPrefiltre->setChecked(true);
        f->wwRadioGroup1->setItemEnabled(2, true); // disabled at every activation
        f->wwRadioGroup1->clickItem(frost);
        EXPECT_FALSE(f->wwCheckBoxPrefiltre->isChecked()) << frost;
        EXPECT_FALSE(f->wwCheckBoxPrefiltre->isEnabled()) << frost;
        EXPECT_EQ(f->NoDessinImage[3], 8006 + 100 * frost) << frost;
    }
    f->wwRadioGroup1->clickItem(0);
    EXPECT_TRUE(f->wwCheckBoxPrefiltre->isEnabled());
    // Other sizes keep it.
    auto g = pr.open("RIRA16");
    g->wwCheckBoxPrefiltre->click();
    g->wwRadioGroup1->clickItem(1);
    EXPECT_TRUE(g->wwCheckBoxPrefiltre->isChecked());
    EXPECT_EQ(g->NoDessinImage[3], 6000 + 6 + 100 + 1);
}

TEST(VentraZdvMain, AntifreezeMovesThe230VoltPostHeater) {
    Program pr;
    auto f = pr.open("RIRA12");
    f->wwRadioGroup1->clickItem(0);
    ASSERT_TRUE(f->wwRadioGroup8->isItemEnabled(3));
    f->wwRadioGroup8->clickItem(3);
    f->wwRadioGroup1->clickItem(1); // pre-heating 400 V: the 230 V post-heater becomes 400 V
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 2);
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(3));
    EXPECT_EQ(f->NoDessinImage[3], 4006 + 100 + 2);
    f->wwRadioGroup1->setItemEnabled(2, true);
    f->wwRadioGroup1->clickItem(2); // pre-heating 230 V: back to 230 V
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 3);
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(2));
    EXPECT_EQ(f->NoDessinImage[3], 4006 + 200 + 32);
    // The large sizes have no 230 V heater: the 400 V choice stays, though disabled.
    auto g = pr.open("RIRA20");
    g->wwRadioGroup1->clickItem(0);
    EXPECT_FALSE(g->wwRadioGroup8->isItemEnabled(3));
    g->wwRadioGroup8->clickItem(2);
    g->wwRadioGroup1->setItemEnabled(2, true);
    g->wwRadioGroup1->clickItem(2);
    EXPECT_EQ(g->wwRadioGroup8->itemIndex(), 2);
    EXPECT_FALSE(g->wwRadioGroup8->isItemEnabled(2));
}

TEST(VentraZdvMain, ConnectionItemsByDuctSizeAndHand) {
    Program pr;
    auto f = pr.open("RIRA12");
    const QString none = pr.T("txt0519");
    f->wwRadioGroupDUCT->clickItem(0);
    EXPECT_EQ(group(*f, 0)->itemText(0), none);
    EXPECT_EQ(group(*f, 0)->itemText(3), "CT/MS");
    EXPECT_FALSE(group(*f, 0)->isItemVisible(7));
    EXPECT_EQ(f->NoDessinImage[1], 4000 + 70 + 100);
    // AU on the groups of the hand's side only.
    EXPECT_TRUE(group(*f, 0)->isItemEnabled(5));
    EXPECT_FALSE(group(*f, 3)->isItemEnabled(5));
    f->wwRadioGroupDUCT->clickItem(1);
    EXPECT_EQ(group(*f, 0)->itemText(0), "SC");
    EXPECT_TRUE(group(*f, 0)->isItemVisible(7));
    group(*f, 1)->clickItem(2); // CT/SC with SMO1
    EXPECT_EQ(f->NoDessinImage[2], 4000 + 61 + 20000 + 200);
    f->wwRadioGroupSMO->clickItem(2);
    EXPECT_EQ(f->NoDessinImage[2], 4000 + 61 + 40000 + 200);
    // Compact: only ER (AU on the hand's side), never item 7.
    auto g = pr.open("RIRA05");
    for (int k : {0, 1, 2, 3, 7}) EXPECT_FALSE(group(*g, 1)->isItemEnabled(k)) << k;
    EXPECT_TRUE(group(*g, 1)->isItemEnabled(4));
    EXPECT_EQ(g->NoDessinImage[2], 1000 + 64 + 200); // ER, right hand
    g->wwRadioGroupRL->clickItem(1);
    EXPECT_EQ(g->NoDessinImage[2], 1000 + 69 + 200);
    EXPECT_EQ(g->NoDessinImage[4], 1000 + 86 + 200);
}

TEST(VentraZdvMain, OutdoorMountingProposesAuCtOnTheOutdoorSide) {
    Program pr;
    auto f = pr.open("RIRA12");
    f->wwRadioGroupVEX->clickItem(1); // both at item 0: set without asking
    EXPECT_TRUE(pr.dialogs.seen.isEmpty());
    EXPECT_EQ(group(*f, 0)->itemIndex(), 6);
    EXPECT_EQ(group(*f, 1)->itemIndex(), 6);
    f->wwRadioGroupVEX->clickItem(0);
    group(*f, 0)->clickItem(1);
    pr.dialogs.answer = QMessageBox::Cancel;
    f->wwRadioGroupVEX->clickItem(1);
    EXPECT_EQ(pr.dialogs.seen, QStringList{pr.T("txt0879")});
    EXPECT_EQ(group(*f, 0)->itemIndex(), 1); // cancelled: kept, still outdoors and repriced
    EXPECT_EQ(f->wwRadioGroupVEX->itemIndex(), 1);
    bool roof = false;
    for (const PriceLine& l : pr.cat().S.StringGridDetail.lines) roof = roof || l.code == "991200";
    EXPECT_TRUE(roof);
}

TEST(VentraZdvMain, EcacAtTheCoilSectionEndLocksTheBottomRightGroup) {
    Program pr;
    auto f = pr.open("RIRA12");
    f->wwRadioGroupDUCT->clickItem(0);
    f->wwCheckBox1->click();
    ASSERT_TRUE(f->sectionPageInFront());
    EXPECT_TRUE(f->wwRadioGroupBAL->isItemEnabled(5)); // right hand: ECAc on the left end
    EXPECT_FALSE(f->wwRadioGroupBAR->isItemEnabled(5));
    f->wwRadioGroupBAL->clickItem(5);
    f->BitBtnBA->click();
    ui::KvRadioGroup* paf = group(*f, 2);
    EXPECT_EQ(paf->itemText(7), "ECAc");
    EXPECT_EQ(paf->itemIndex(), 7);
    EXPECT_TRUE(paf->isItemVisible(7));
    for (int k = 0; k < 7; ++k) EXPECT_FALSE(paf->isItemEnabled(k)) << k;
    EXPECT_EQ(f->NoDessinImage[4], 4000 + 88 + 100);
    EXPECT_TRUE(f->Image[7]->isVisibleTo(f.get())); // the support picture beside it
    EXPECT_EQ(paf->button(7)->toolTip(), pr.T("txt0888"));
    // Back to no end option: the none caption, hidden, and the selection falls back to 0.
    f->wwCheckBox1->OnMouseDown(Qt::RightButton);
    f->wwRadioGroupBAL->clickItem(0);
    f->BitBtnBA->click();
    EXPECT_EQ(paf->itemText(7), pr.T("txt0519"));
    EXPECT_FALSE(paf->isItemVisible(7));
    EXPECT_EQ(paf->itemIndex(), 0);
    EXPECT_TRUE(paf->isItemEnabled(0));
}

TEST(VentraZdvMain, ClimateAndAirflowKitExcludeEachOtherAndClearTheHeaters) {
    Program pr;
    auto f = pr.open("RIRA12");
    f->wwRadioGroup8->clickItem(1);
    f->wwRadioGroupKitCA->clickItem(1);
    EXPECT_FALSE(f->wwRadioGroupClimate->isItemEnabled(1));
    EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 0);
    f->wwRadioGroupKitCA->clickItem(0);
    EXPECT_TRUE(f->wwRadioGroupClimate->isItemEnabled(1));
    f->wwCheckBox1->click();
    f->BitBtnBA->click();
    f->wwRadioGroup8->setItemEnabled(1, true);
    f->wwRadioGroup8->clickItem(1);
    f->wwRadioGroupClimate->clickItem(1);
    EXPECT_EQ(f->wwRadioGroupKitCA->itemIndex(), 0);
    EXPECT_FALSE(f->wwRadioGroupKitCA->isItemEnabled(1));
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 0);
    EXPECT_FALSE(f->wwCheckBox1->isChecked());
    EXPECT_FALSE(f->sectionPageInFront());
    bool cold = false;
    for (const PriceLine& l : pr.cat().S.StringGridDetail.lines) cold = cold || l.code == "100050";
    EXPECT_TRUE(cold);
}

TEST(VentraZdvMain, BypassModulationWithAHeatingCoilShowsTheCoilPageAgain) {
    Program pr;
    auto f = pr.open("RIRA12");
    f->wwCheckBox1->click(); // no post-heating: the application "Chaud 4r" heats
    f->BitBtnBA->click();
    ASSERT_FALSE(f->sectionPageInFront());
    f->wwRadioGroup1->clickItem(4);
    EXPECT_TRUE(f->sectionPageInFront());
    f->BitBtnBA->click();
    // A cooling coil: the antifreeze change stays on the main page.
    f->wwCheckBox1->OnMouseDown(Qt::RightButton);
    f->wwRadioGroupBAC->clickItem(2);
    f->BitBtnBA->click();
    f->wwRadioGroup1->clickItem(0);
    f->wwRadioGroup1->clickItem(4);
    EXPECT_FALSE(f->sectionPageInFront());
}

TEST(VentraZdvMain, UnitZonesHintsAndRedraws) {
    Program pr;
    auto f = pr.open("RIRA05");
    f->ImageMouseMove(3, 60, 150);
    EXPECT_EQ(f->ZoneImage[3], 1);
    EXPECT_EQ(f->Image[3]->toolTip(), pr.T("txt0355"));
    EXPECT_EQ(dessin(f->Image[3]), "ZDU01_1");
    const int redraws = f->hoverRedraws;
    f->ImageMouseMove(3, 61, 151); // the same zone: nothing redrawn
    EXPECT_EQ(f->hoverRedraws, redraws);
    auto g = pr.open("RIRA20");
    g->ImageMouseMove(3, 20, 50);
    EXPECT_EQ(g->ZoneImage[3], 2);
    g->wwCheckBoxPrefiltre->click();
    g->ImageMouseMove(3, 20, 50);
    EXPECT_EQ(g->ZoneImage[3], 3);
    EXPECT_EQ(g->Image[3]->toolTip(), pr.T("txt0840"));
    // A zone move keeps the options-shown flag.
    pr.cat().S.OptionsRemplies = true;
    g->ImageMouseMove(3, 150, 150);
    EXPECT_EQ(g->ZoneImage[3], 4);
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
    // RIRA18, left hand: zone 8 only with an electric pre-heater.
    auto h = pr.open("RIRA18");
    h->wwRadioGroupRL->clickItem(1);
    h->ImageMouseMove(3, 235, 50);
    EXPECT_EQ(h->ZoneImage[3], 0);
    h->wwRadioGroup1->clickItem(1);
    h->ImageMouseMove(3, 235, 50);
    EXPECT_EQ(h->ZoneImage[3], 8);
    EXPECT_EQ(h->Image[3]->toolTip(), pr.T("txt0334") + "\n+\n" + pr.T("txt0537"));
}

TEST(VentraZdvMain, ConnectionPictureZonesRedrawTheOldAndTheNewPicture) {
    Program pr;
    auto f = pr.open("RIRA12");
    f->ImageMouseMove(1, 10, 10);
    EXPECT_TRUE(dessin(f->Image[1]).endsWith("_1"));
    EXPECT_TRUE(dessin(f->Image[5]).endsWith("_0"));
    f->ImageMouseMove(5, 10, 10);
    EXPECT_TRUE(dessin(f->Image[1]).endsWith("_0"));
    EXPECT_TRUE(dessin(f->Image[5]).endsWith("_1"));
    // Slip Clamps: item 0 is "SC" and its hint the duct's text.
    EXPECT_EQ(f->Image[5]->toolTip(), " " + pr.T("txt0791"));
    f->Panel1MouseMove();
    EXPECT_TRUE(dessin(f->Image[5]).endsWith("_0"));
}

TEST(VentraZdvMain, HintsOfTheItemsFollowTheDuct) {
    Program pr;
    auto f = pr.open("RIRA12");
    const QString sc = " + " + pr.T("txt0791");
    EXPECT_EQ(group(*f, 0)->button(0)->toolTip(), sc.mid(2));
    EXPECT_EQ(group(*f, 0)->button(4)->toolTip(), pr.T("txt0347") + " / " + pr.T("txt0348") + sc);
    EXPECT_EQ(f->wwRadioGroupBAL->button(3)->toolTip(), sc.mid(2));
    EXPECT_EQ(f->wwRadioGroupBAL->button(4)->toolTip(), pr.T("txt0347") + " / " + pr.T("txt0348"));
    EXPECT_EQ(f->wwRadioGroupSMO->button(2)->toolTip(), pr.T("txt0919"));
    f->wwRadioGroupDUCT->clickItem(0);
    EXPECT_TRUE(group(*f, 0)->button(0)->toolTip().isEmpty());
    EXPECT_EQ(group(*f, 0)->button(6)->toolTip(), pr.T("txt0351") + " / " + pr.T("txt0624"));
    EXPECT_TRUE(f->wwRadioGroupBAL->button(3)->toolTip().isEmpty());
}

TEST(VentraZdvMain, DimensionLabels) {
    Program pr;
    auto f = pr.open("RIRA24");
    const double length = f->GetTailleLONG(f->NoDessinImage[3]);
    ASSERT_GT(length, 1680);
    EXPECT_EQ(f->LabelGroupW->text(), floatToStrFixed(length - 1680, 6, 0) + " + 1680 mm");
    auto g = pr.open("RIRA12");
    EXPECT_EQ(g->LabelGroupW->text(), floatToStrFixed(g->GetTailleLONG(g->NoDessinImage[3]), 6, 0) + " mm");
    EXPECT_EQ(g->LabelOptionsH->y(), 182);
    EXPECT_TRUE(g->LabelOptionsH->text().endsWith(" mm"));
}

TEST(VentraZdvMain, CoilSectionPageDrawingsValveKitsPricesAndReturn) {
    Program pr;
    auto f = pr.open("RIRA12");
    f->wwRadioGroupDUCT->clickItem(0);
    f->wwCheckBox1->click();
    ASSERT_TRUE(f->sectionPageInFront());
    EXPECT_FALSE(f->close()); // no close while the page is in front
    EXPECT_EQ(f->wwRadioGroupBAL->itemIndex(), 0); // large size, Standard: None on both ends
    f->wwRadioGroupBAC->clickItem(5); // reversible (water): the body of "Froid"
    EXPECT_EQ(dessin(f->ImageBAC), "ZDX502");
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 1);
    EXPECT_TRUE(f->wwRadioGroupBAV3V->isItemEnabled(1));
    f->wwRadioGroupBAL->clickItem(5);
    EXPECT_EQ(dessin(f->ImageBAL), "ZDX555");
    EXPECT_EQ(f->ImageBAL->width(), 191); // Trunc(590 / 3.088)
    f->wwRadioGroupBAC->clickItem(3); // condensing: only the EBA control kit
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 2);
    EXPECT_FALSE(f->wwRadioGroupBAV3V->isItemEnabled(1));
    QStringList codes;
    for (const PriceLine& l : pr.cat().S.StringGridBA.lines) codes << l.code;
    EXPECT_TRUE(codes.contains("109001"));
    EXPECT_EQ(f->StringGridBA->cell(1, f->StringGridBA->rowCount() - 1), "Total");
    // Heating confirmed: no post-heating; reversible while ticked the same.
    f->wwRadioGroupBAC->clickItem(1);
    f->BitBtnBA->click();
    EXPECT_FALSE(f->sectionPageInFront());
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 0);
    for (int k : {1, 2, 3}) EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(k)) << k;
    f->wwCheckBox1->OnMouseDown(Qt::RightButton);
    f->wwRadioGroupBAC->clickItem(2); // cooling keeps the post-heaters
    f->BitBtnBA->click();
    EXPECT_TRUE(f->wwRadioGroup8->isItemEnabled(1));
    EXPECT_TRUE(f->wwRadioGroup8->isItemEnabled(3)); // the 230 V rule on RIRA12
    // With a post-heater only the cooling applications; "Froid" is chosen.
    f->wwRadioGroup8->clickItem(1);
    f->wwCheckBox1->click();
    f->wwCheckBox1->click();
    EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 2);
    EXPECT_FALSE(f->wwRadioGroupBAC->isItemEnabled(1));
    EXPECT_TRUE(f->wwRadioGroupBAC->isItemEnabled(4));
    EXPECT_FALSE(f->wwRadioGroupBAC->isItemEnabled(0));
    f->BitBtnBA->click();
    EXPECT_TRUE(f->close());
}

TEST(VentraZdvMain, CompactCoilSectionPresetsErAndTheFilterPageDrawsTheLeftHandBody) {
    Program pr;
    auto f = pr.open("RIRA05");
    f->wwCheckBox1->click();
    EXPECT_EQ(f->wwRadioGroupBAL->itemIndex(), 4);
    EXPECT_EQ(f->wwRadioGroupBAR->itemIndex(), 4);
    // Trunc(558 / 2.788) is 200: drawn to the 180-pixel columns, against the centre.
    for (kv::ui::Image* side : {f->ImageBAL, f->ImageBAR}) {
        EXPECT_EQ(side->size(), QSize(180, 250)) << side->objectName().toStdString();
        EXPECT_TRUE(side->parentWidget()->rect().contains(side->geometry())) << side->objectName().toStdString();
    }
    EXPECT_EQ(f->ImageBAL->x() + f->ImageBAL->width(), f->PanelOptionBALeft->width());
    f->BitBtnBA->click();
    // The filter box is hidden and disabled as designed; enabled here, it opens its page.
    f->wwRadioGroupRL->clickItem(1);
    QFile::remove(pr.tree.programDir + "Drawings/ZDX600.svg");
    f->wwCheckBoxGFext->setEnabled(true);
    f->wwCheckBoxGFext->click();
    EXPECT_TRUE(f->sectionPageInFront());
    EXPECT_FALSE(f->ImageGFC->pixmap().isNull()); // "i" + the row's drawing
    QStringList codes;
    for (const PriceLine& l : pr.cat().S.StringGridGF.lines) codes << l.code;
    EXPECT_TRUE(codes.contains("705000"));
    f->BitBtnGF->click();
    EXPECT_FALSE(f->sectionPageInFront());
}

TEST(VentraZdvMain, SideViewOfAConnectionPicture) {
    Program pr;
    auto f = pr.open("RIRA12");
    f->wwRadioGroupRL->clickItem(1);
    f->wwRadioGroupVEX->clickItem(1);
    group(*f, 0)->setItemIndex(1);
    struct Seen {
        QStringList names, files;
        QString upper, lower, a;
        bool picture = false;
    } seen;
    auto look = [&] {
        auto* d = dynamic_cast<SideDetailForm*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen.names = QStringList(d->layers.names.begin(), d->layers.names.end());
        seen.files = d->layerFilesShown;
        seen.upper = d->LabelT->text();
        seen.lower = d->LabelB->text();
        seen.a = d->DBTextCote[0]->text();
        seen.picture = !d->Image->pixmap().isNull();
        d->close();
    };
    QTimer::singleShot(200, look);
    f->Image[1]->OnClick();
    // Outdoors on the left hand the AU/CT proposal went to the right-hand groups.
    EXPECT_EQ(seen.names, (QStringList{"Di12VEX", "Di12T_MSSC", "Di12B_SC"}));
    for (const QString& file : seen.files) EXPECT_FALSE(file.isEmpty());
    EXPECT_TRUE(seen.picture);
    EXPECT_EQ(seen.upper, pr.T("txt0509"));
    EXPECT_EQ(seen.lower, pr.T("txt0510"));
    EXPECT_EQ(seen.a, sideDimensions(pr.dm(), "RIRA12")[0]);
    EXPECT_FALSE(seen.a.isEmpty());
    // A model without a row under the HR filter shows no dimensions.
    pr.cat().setHRSelection("KVG", "PULSION");
    EXPECT_TRUE(sideDimensions(pr.dm(), "RIRA20")[0].isEmpty());
}

TEST(VentraZdvMain, OptionsFormFillsThenRefreshesAndPresetsTheValveKit) {
    Program pr;
    auto f = pr.open("RIRA12");
    f->openSettings = [](CatalogueConfigForm&, SettingsForm) {};
    QVector<OptionRow> rows;
    auto round = [&](std::function<void(TFrm_Options&)> act) {
        QTimer::singleShot(200, [&, act] {
            auto* o = dynamic_cast<TFrm_Options*>(QApplication::activeModalWidget());
            ASSERT_NE(o, nullptr);
            if (act) act(*o);
            rows = o->tableRows();
            o->findChild<QPushButton*>("BitBtnWithColor1")->click();
        });
        f->BitBtnWithColor2Click();
    };
    auto find = [&](const char* id) {
        for (const OptionRow& r : rows)
            if (r.id == id) return r;
        return OptionRow{};
    };
    f->wwRadioGroup8->clickItem(1); // hot water: the valve kit goes with the unit
    round([](TFrm_Options& o) {
        const auto r = o.tableRows();
        for (int i = 0; i < r.size(); ++i)
            if (r[i].id == "372211") o.setQuantity(i, "3");
    });
    EXPECT_TRUE(find("370005").base);
    EXPECT_EQ(find("372211").prixdev, pr.T("txt0715").left(7));
    // The grid's cell shows the word cut to 7 characters, and its hint gives it whole; a
    // priced option's cell has no hint.
    QString onRequestHint, pricedHint = QStringLiteral("none read");
    round([&](TFrm_Options& o) {
        const auto r = o.tableRows();
        for (int i = 0; i < r.size(); ++i) {
            const QTableWidgetItem* cell = o.wwDBGrid1->item(i, 2);
            if (r[i].id == "372211") onRequestHint = cell->toolTip();
            else if (r[i].prixdev != pr.T("txt0715").left(7)) pricedHint = cell->toolTip();
        }
    });
    EXPECT_EQ(onRequestHint, pr.T("txt0714"));
    EXPECT_FALSE(onRequestHint.isEmpty());
    EXPECT_EQ(pricedHint, QString());
    EXPECT_TRUE(find("372405").id.isEmpty()); // size 5 only
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
    round({}); // refreshed: the quantity stays
    EXPECT_EQ(find("372211").qty.value_or(0), 3);
    f->Menu2Click(); // a currency change keeps the options chosen, repriced
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
    round({});
    EXPECT_EQ(find("372211").qty.value_or(0), 3);
    f->wwRadioGroup8->clickItem(0); // another post-heating keeps the options chosen
    f->wwRadioGroupBAC->setItemIndex(2); // no post-heating, a cooling coil: listed, not with the unit
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
    round({});
    EXPECT_EQ(find("372211").qty.value_or(0), 3); // the user's quantity
    EXPECT_EQ(find("370005").qty.value_or(0), 1);
    EXPECT_FALSE(find("370005").base); // the preset the user left follows the choices
    // The valve kit ticked by the user stays with the unit whatever the post-heating.
    round([](TFrm_Options& o) {
        const auto r = o.tableRows();
        for (int i = 0; i < r.size(); ++i)
            if (r[i].id == "370005") o.setBase(i, true);
    });
    f->wwRadioGroup8->clickItem(1);
    f->wwRadioGroup8->clickItem(0);
    round({});
    EXPECT_TRUE(find("370005").base);
    EXPECT_EQ(find("372211").qty.value_or(0), 3);
}

TEST(VentraZdvMain, AnOptionPriceThatDoesNotReadIsOnRequestAndNamedOnce) {
    Program pr;
    pr.dm().KalvorGroupSession.exec(TDM1::SharedDatabase, "UPDATE listeoptions00 SET PRIX='abc' WHERE ID='372194'");
    auto f = pr.open("RIRA12");
    QVector<OptionRow> rows;
    for (int pass = 0; pass < 2; ++pass) { // the filling, then the refresh
        QTimer::singleShot(200, [&] {
            auto* o = dynamic_cast<TFrm_Options*>(QApplication::activeModalWidget());
            ASSERT_NE(o, nullptr);
            rows = o->tableRows();
            o->findChild<QPushButton*>("BitBtnWithColor1")->click();
        });
        f->BitBtnWithColor2Click();
        QStringList ids;
        for (const OptionRow& r : rows) {
            ids << r.id;
            if (r.id == "372194") {
                EXPECT_EQ(r.prixdev, pr.T("txt0715").left(7)) << pass;
                EXPECT_TRUE(r.base) << pass; // its preset holds
            }
        }
        EXPECT_TRUE(ids.contains("372194")) << pass;
        EXPECT_TRUE(ids.contains("372211")) << pass; // the filling went on
        EXPECT_EQ(pr.dialogs.seen, QStringList{pr.T("txt9880").arg("ZDV-DOC")}) << pass;
        pr.dialogs.seen.clear();
    }
}

TEST(VentraZdvMain, CsvListsOfTheQuotationByteForByte) {
    Program pr("[Kalvor Group\\Commun]\nIconName=ZOLVAK.ICO\n");
    auto f = pr.open("RIRA12");
    f->wwCheckBox1->click(); // the coil section with its lines
    f->BitBtnBA->click();
    auto& chosen = AccessoiresListe(pr.dm().S);
    ASSERT_GE(chosen.size(), 3);
    chosen[0] = {0, "372194", "3", true, "100", "", "", "0", "0"};
    chosen[1] = {0, "372211", "0", true, "0", "", "", "1", "0"}; // quantity 0: no line
    chosen[2] = {0, "370005", "1", false, "150,5", "", "", "0", "0"};
    f->CalculAccessoires();
    CatalogueQuotationHost host(pr.dm(), 0);
    host.externalCoil = [&] { return f->wwCheckBox1->isChecked(); };
    QTemporaryDir dir;
    const QString stem = dir.filePath("offer");
    QString error;
    ASSERT_TRUE(host.exportCsv(stem, error)) << error.toStdString();
    auto read = [](const QString& file) {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    };
    // Each designation as one text: no blank around it, none doubled.
    auto line = [&](const QString& code, const QString& text, const QString& monte) {
        return (pr.dm().IdM3forCSV(code) + ";1;" + text.simplified() + ";" + monte + "\r\n").toLatin1();
    };
    QByteArray base = "Codeid; Qty; Description; Mounted\r\n";
    for (const PriceLine& l : pr.cat().S.StringGridDetail.lines) base += line(l.code, l.text, l.monte);
    for (int k = 0; k < 3; ++k) base += line("372194", AccessoiresBase(pr.dm().S)[0].libelle, "0");
    base += line("883729", "Kit perso ZOLVAK (DV)", "1");
    ASSERT_FALSE(pr.cat().S.StringGridBA.lines.isEmpty());
    for (const PriceLine& l : pr.cat().S.StringGridBA.lines) base += line(l.code, l.text, l.monte);
    EXPECT_EQ(read(stem + "_IdBase.csv"), base);
    EXPECT_EQ(read(stem + "_IdOption.csv"), "Codeid; Qty; Description; Mounted\r\n" +
                                                line("370005", AccessoiresOption(pr.dm().S)[0].libelle, "0"));
    // Without the coil section its grid is left out, though it still holds lines.
    f->wwCheckBox1->click();
    ASSERT_TRUE(host.exportCsv(stem, error));
    const QByteArray again = read(stem + "_IdBase.csv");
    EXPECT_TRUE(again.endsWith(line("883729", "Kit perso ZOLVAK (DV)", "1")));
}

TEST(VentraZdvMain, DatasheetOfTheModelAndLanguageUnderThisProgramsKey) {
    Program pr;
    struct C { const char* model; int lang; const char* file; };
    for (C c : {C{"RIRA12", 2, "RIRA12_fr.pdf"}, C{"RIRA12", 1, "VENTRA_ZDV.pdf"}, C{"RIRA05", 3, "RIRA05.pdf"},
                C{"RIRA26", 4, "VENTRA_ZDV.pdf"}}) {
        const QString src = datasheetSource(pr.dm(), pr.cat().profile(), c.model, c.lang);
        EXPECT_EQ(src, pr.dm().programFolder() + "Cata/" + c.file) << c.model << " " << c.lang;
    }
    // Rows of another program's key are never taken.
    pr.dm().KalvorGroupSession.exec(TDM1::SharedDatabase, "DELETE FROM Documentation WHERE PGM='VENTRAZDV'");
    EXPECT_TRUE(datasheetSource(pr.dm(), pr.cat().profile(), "RIRA12", 1).isEmpty());
}

TEST(VentraZdvMain, DocumentInputsAndTheTranslationEditorsCaption) {
    Program pr;
    auto f = pr.open("RIRA12");
    f->wwRadioGroupFAN->clickItem(1);
    const CatalogueDocInputs in = f->documentInputs();
    EXPECT_EQ(in.fanType, "KVG");
    EXPECT_EQ(in.choices.base, 4000);
    EXPECT_FALSE(in.image[3].file.isEmpty());
    EXPECT_EQ(in.image[3].width, 326);
    EXPECT_EQ(in.image[1].width, 140);
    EXPECT_TRUE(in.image[7].file.isEmpty()); // no ECAc support picture shown
    TFrm_language editor(pr.dm());
    editor.Langue();
    EXPECT_EQ(editor.windowTitle(), pr.T("txt0525") + " Catalog");
}

TEST(VentraZdvMain, FromTheChartThroughTheOptionsToTheQuotationAndBack) {
    Program pr;
    auto& chart = *pr.start().findChild<ModelChart*>("PanelModel");
    QLabel* bar = chart.panel("PanelM16tC");
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 5), bar->mapToGlobal(QPointF(3, 5)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(bar, &e);
    QString model, price, total;
    int width = 0, forms = 0;
    bool coilModal = false;
    QTimer::singleShot(300, [&] {
        auto* f = dynamic_cast<TFrm_Main*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        model = pr.dm().S.ModeleHR;
        width = f->PanelOptionLeft->width();
        f->wwRadioGroup8->clickItem(1);
        // The coil page inside the real modal loop: the loop goes on.
        f->wwCheckBox1->click();
        QCoreApplication::processEvents();
        coilModal = QApplication::activeModalWidget() == f && f->sectionPageInFront();
        f->BitBtnBA->click();
        total = f->StringGridDetail->cell(2, f->StringGridDetail->rowCount() - 1);
        QTimer::singleShot(200, [&] { // the options form first
            auto* o = dynamic_cast<TFrm_Options*>(QApplication::activeModalWidget());
            ASSERT_NE(o, nullptr);
            ++forms;
            o->findChild<QPushButton*>("BitBtnWithColor1")->click();
        });
        QTimer::singleShot(700, [&] { // then the quotation form
            QWidget* dlg = QApplication::activeModalWidget();
            ASSERT_NE(dlg, nullptr);
            ++forms;
            if (auto* ed = dlg->findChild<QLineEdit*>("Edit5")) price = ed->text();
            dlg->close();
        });
        f->BitBtnWithColor1->click();
        f->BitBtnWithColor3->click();
    });
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, 5));
    EXPECT_EQ(model, "RIRA16");
    EXPECT_EQ(width, 140);
    EXPECT_TRUE(coilModal);
    EXPECT_EQ(forms, 2);
    // 372194 (100) and 370005 (150,5) go with the unit, each of quantity 1.
    EXPECT_EQ(price, floatToStrFixed(strToFloatDef(total, 0) + 100 + 150.5, 8, 2));
    EXPECT_TRUE(pr.start().isVisible());
    EXPECT_TRUE(pr.dm().S.GardeChoix);
    EXPECT_EQ(pr.cat().S.MemoConfig[8], 1);
}

// The price grid shows its 15 rows down to the total; the QC code, which gets its text, and
// the unit height stay hidden in this range.
TEST(VentraZdvMain, PriceGridShowsItsTotalRowAndNoCode) {
    Program pr;
    auto f = pr.open("RIRA12");
    EXPECT_TRUE(kvtest::priceGridShown(f->StringGridDetail));
    EXPECT_EQ(f->StringGridDetail->rowCount(), 15);
    EXPECT_EQ(f->StringGridDetail->cell(1, 14), "Total");
    EXPECT_EQ(f->Label3->text().size(), 23);
    EXPECT_FALSE(f->Label3->isVisible());
    EXPECT_FALSE(f->LabelGroupH->isVisible());
}

// Every price line's description shows whole in its column, with the longest this range
// writes (a circular connection on each side of an air path, "… ( Supply air outlet ) ER"),
// on the unit's grid and on the coil page's, the grids clear of the option groups above them.
TEST(VentraZdvMain, EveryPriceLineDescriptionIsWholeInItsColumn) {
    Program pr;
    auto f = pr.open("RIRA12");
    QFont face(QStringLiteral("Tahoma"));
    face.setPointSize(8);
    face.setBold(true);
    const QFontMetrics fm(face);
    auto whole = [&](const kv::ui::StringGrid* g, const char* state) {
        for (int r = 0; r < g->rowCount(); ++r) {
            const QString d = g->cell(1, r);
            if (d.isEmpty()) continue;
            // Drawn one pixel from the cell's left edge, with a blank after it.
            EXPECT_LE(1 + fm.horizontalAdvance(d + u' '), g->columnWidth(1)) << state << ": row " << r << " \"" << d.toStdString() << '"';
        }
        EXPECT_GE(g->columnWidth(1), 420) << state;
        for (QObject* o : g->parentWidget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w != g && w->isVisibleTo(g->parentWidget()) && qobject_cast<kv::ui::KvRadioGroup*>(w)) {
                EXPECT_FALSE(w->geometry().intersects(g->geometry())) << state << ": over " << w->objectName().toStdString();
            }
        }
        EXPECT_TRUE(g->parentWidget()->rect().contains(g->geometry())) << state;
    };
    // Every connection each side takes.
    for (kv::ui::KvRadioGroup* side : f->wwRadioGroupSide)
        for (int i = 0; i < side->count(); ++i)
            if (side->isItemEnabled(i)) {
                side->clickItem(i);
                whole(f->StringGridDetail, "the unit's grid");
            }
    f->wwCheckBox1->click();
    ASSERT_TRUE(f->sectionPageInFront());
    for (int i = 0; i < f->wwRadioGroupBAC->count(); ++i) {
        if (!f->wwRadioGroupBAC->isItemEnabled(i)) continue;
        f->wwRadioGroupBAC->clickItem(i);
        for (kv::ui::KvRadioGroup* side : {f->wwRadioGroupBAL, f->wwRadioGroupBAR})
            for (int k = 0; k < side->count(); ++k)
                if (side->isItemEnabled(k)) {
                    side->clickItem(k);
                    whole(f->StringGridBA, "the coil page's grid");
                }
    }
    f->BitBtnBA->click();
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
