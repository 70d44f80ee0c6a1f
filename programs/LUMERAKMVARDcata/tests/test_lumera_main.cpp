// LUMERA KM VARD's configuration form on the sample catalogue (offscreen).
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <DmRecords.h>
#include <LumeraProfile.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <Src_Menu.h>
#include <KvUi.h>
#include <KvNumber.h>

#include <QApplication>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace lumera;

namespace {
struct Dialogs {
    QStringList seen;
    Dialogs() { kv::ui::setDialogRunner([this](QMessageBox& d) { seen << d.text(); return int(QMessageBox::Ok); }); }
    ~Dialogs() { kv::ui::setDialogRunner({}); }
};

struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, "LUMERA KM VARD Catalog", "DatasLUMERAKMVARDcata"};
    kv::ProgramProfile p;
    kv::ProgramRun run;
    explicit Program(const QByteArray& machine = {}) {
        tree.buildSampleDatabases();
        QDir().mkpath(tree.programDir + "Drawings");
        QDir pictures(QStringLiteral(KV_DATA_DIR) + "/Drawings/LUMERAKMVARDcata");
        for (const QString& f : pictures.entryList({"*.svg"}))
            QFile::copy(pictures.filePath(f), tree.programDir + "Drawings/" + f);
        if (!machine.isEmpty()) tree.writeMachineSettings(machine);
        p = lumeraKmVardProfile();
        run = kv::startProgram(p, kv::StartEnvironment{tree.programDir, tree.appData});
        start().show(); // loads the duty inputs
    }
    kv::TDM1& dm() { return *run.DM1; }
    kv::TFrm_Menu& start() { return *static_cast<kv::TFrm_Menu*>(run.mainForm.get()); }
    std::unique_ptr<TFrm_Main> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<TFrm_Main>(dm(), &start());
        f->show();
        return f;
    }
};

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
    EXPECT_TRUE(cell(*f, 1, 1).startsWith("KW_OUT " + f->wwRadioGroup8->title() + "(")) << cell(*f, 1, 1).toStdString();
    EXPECT_TRUE(cell(*f, 1, 1).endsWith(f->wwRadioGroup8->item(2)->text() + ")"));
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

TEST(LumeraMain, InterlocksOfHeatingCoilClimateAndFanControl) {
    Program pr;
    auto f = pr.open("LMKMt05");
    f->wwRadioGroup9->setItemIndex(1); // post-heating coil: hot water and electric off
    EXPECT_FALSE(f->wwRadioGroup8->item(1)->isEnabled());
    EXPECT_FALSE(f->wwRadioGroup8->item(2)->isEnabled());
    f->wwRadioGroup9->setItemIndex(0);
    EXPECT_TRUE(f->wwRadioGroup8->item(1)->isEnabled());
    f->wwRadioGroup9->setItemIndex(3);
    f->wwRadioGroup9->setItemIndex(2); // post-cooling leaves post-heating free
    f->wwRadioGroup8->setItemIndex(1); // hot water: coil items 1 and 3 off
    EXPECT_FALSE(f->wwRadioGroup9->item(1)->isEnabled());
    EXPECT_FALSE(f->wwRadioGroup9->item(3)->isEnabled());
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
    EXPECT_FALSE(f->wwRadioGroupClimate->item(1)->isEnabled());
    EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 0);
    f->wwRadioGroupKitCA->setItemIndex(0);
    EXPECT_TRUE(f->wwRadioGroupClimate->item(1)->isEnabled());
    f->wwRadioGroupClimate->setItemIndex(1);
    EXPECT_EQ(f->wwRadioGroupKitCA->itemIndex(), 0);
    EXPECT_FALSE(f->wwRadioGroupKitCA->item(1)->isEnabled());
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
        EXPECT_EQ(f->wwRadioGroupFAN->item(0)->isEnabled(), c.enabled) << c.model << " " << c.airflow;
        EXPECT_FALSE(f->wwRadioGroupFAN->item(1)->isEnabled());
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
        EXPECT_EQ(f->wwRadioGroupClimate->isVisibleTo(f.get()), c.visible);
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
    f->openQuotation = [&](TFrm_Main&, double t) { total = t; };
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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
