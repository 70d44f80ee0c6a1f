// VENTRA KM's configuration form on the sample catalogue (offscreen): presets and saved
// choices, drawings, zones and hints, availability, the air paths, prices and the options.
#include "KvTestTree.h"
#include "KvGridShown.h"

#include <CatalogueData.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <ModelChart.h>
#include <KvUi.h>
#include <OptionsForm.h>
#include <ProgramBlock.h>
#include <RotaryForm.h>
#include <SideDetailForm.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <VentraKmProfile.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;

namespace {
struct Dialogs {
    QStringList seen;
    int answer = QMessageBox::Ok;
    Dialogs() { ui::setDialogRunner([this](QMessageBox& d) { seen << d.text(); return answer; }); }
    ~Dialogs() { ui::setDialogRunner({}); }
};

struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, "VENTRA KM Catalog", "DatasVENTRAKMcata"};
    ProgramProfile p;
    ProgramRun run;
    explicit Program(const QByteArray& user = {}) {
        tree.buildSampleDatabases();
        QDir().mkpath(tree.programDir + "Drawings");
        QDir pictures(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRAKMcata");
        for (const QString& f : pictures.entryList({"*.svg"}))
            QFile::copy(pictures.filePath(f), tree.programDir + "Drawings/" + f);
        if (!user.isEmpty()) {
            QDir().mkpath(tree.configHome + "/Kalvor Group");
            QFile f(tree.userSettingsFile());
            f.open(QIODevice::WriteOnly);
            f.write(user);
        }
        p = ventrakm::ventraKmProfile();
        run = startProgram(p, StartEnvironment{tree.programDir, tree.appData});
        start().show();
        dialogs.seen.clear(); // the start form's (the intro logo is not in the test tree)
    }
    TDM1& dm() { return *run.DM1; }
    CatalogueData& cat() { return CatalogueData::of(dm()); }
    TFrm_Menu& start() { return *static_cast<TFrm_Menu*>(run.mainForm.get()); }
    std::unique_ptr<RotaryCatalogueForm> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<RotaryCatalogueForm>(dm(), &start());
        f->show();
        return f;
    }
};

QString cell(RotaryCatalogueForm& f, int col, int row) { return f.StringGridDetail->cell(col, row); }
ui::KvRadioGroup* side(RotaryCatalogueForm& f, int s) { return f.wwRadioGroupSide[size_t(s)]; }
void moveOver(ui::Image* img, int x, int y) { img->OnMouseMove(x, y); }
} // namespace

TEST(VentraKmMain, FirstOpeningTakesThePresets) {
    Program pr;
    auto f = pr.open("VTKM20");
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 1);   // no preset: the design state
    EXPECT_EQ(f->wwRadioGroupDUCT->itemIndex(), 1);
    EXPECT_TRUE(f->PanelKitMontage->isVisibleTo(f.get()));
    for (int s = 0; s < 4; ++s) EXPECT_EQ(side(*f, s)->itemIndex(), 0) << s;
    EXPECT_EQ(f->wwRadioGroupSMO->itemIndex(), 1);
    EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 1);
    EXPECT_EQ(f->wwRadioGroupROTOR->itemIndex(), 0);
    EXPECT_EQ(f->wwRadioGroupFAN->itemIndex(), 0);
    EXPECT_FALSE(f->wwRadioGroupROTOR->isItemEnabled(1));
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(3)); // no 230 V heater on size 20
    EXPECT_EQ(pr.cat().S.ROTORtypeHR, "PREMIUM");
    EXPECT_EQ(pr.cat().S.FANtypeHR, "ZA");
    EXPECT_EQ(f->NoDessinImage[3], 9106);
    EXPECT_FALSE(f->Image[3]->pixmap().isNull());
    EXPECT_EQ(f->NoDessinImage[1], 9000 + 70 + 200);
    // The main page in front; the first price line is the unit, the total row last.
    EXPECT_TRUE(f->Panel1->isVisible());
    EXPECT_EQ(cell(*f, 0, 0).size(), 6);
    EXPECT_EQ(cell(*f, 1, 13), "Total");
    EXPECT_EQ(f->GetBarCode().size(), 23);
    EXPECT_EQ(f->Label3->text(), f->GetBarCode());
    EXPECT_TRUE(pr.dialogs.seen.isEmpty()) << pr.dialogs.seen.join("|").toStdString();
    // Sizes 05 to 10 start on ER, where item 0 is disabled.
    auto small = pr.open("VTKM08");
    for (int s = 0; s < 4; ++s) EXPECT_EQ(side(*small, s)->itemIndex(), 4) << s;
    EXPECT_TRUE(small->wwRadioGroup8->isItemEnabled(3));
    EXPECT_EQ(small->LabelOptionsH->text(), "70 mm");
}

TEST(VentraKmMain, ReopeningRestoresWhatTheSizeAllows) {
    Program pr;
    {
        auto f = pr.open("VTKM13");
        f->wwRadioGroup8->clickItem(3);
        f->wwRadioGroupRL->clickItem(1); // Left: AU on the right-hand groups
        side(*f, kSideTR)->clickItem(6);
        EXPECT_EQ(side(*f, kSideTR)->itemIndex(), 6);
        f->BitBtnWithColor3Click();
    }
    EXPECT_TRUE(pr.dm().S.GardeChoix);
    auto f = pr.open("VTKM20");
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 0); // 230 V is not offered on size 20
    EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 1);
    EXPECT_EQ(side(*f, kSideTR)->itemIndex(), 6); // kept: the Left hand was known before the sides
    EXPECT_EQ(side(*f, kSideTL)->title(), " " + pr.dm().Text("txt0509") + " ");
    EXPECT_TRUE(pr.dialogs.seen.isEmpty());
}

TEST(VentraKmMain, DrawingNumbersFollowTheChoices) {
    Program pr;
    auto f = pr.open("VTKM20");
    f->wwRadioGroupFAN->setItemEnabled(1, true);
    f->wwRadioGroupFAN->clickItem(1);
    EXPECT_EQ(pr.cat().S.FANtypeHR, "EBM");
    f->wwRadioGroup8->clickItem(1);
    EXPECT_EQ(f->NoDessinImage[3], 9104);
    auto g = pr.open("VTKM12");
    g->wwRadioGroupSMO->clickItem(2);
    side(*g, kSideTL)->clickItem(2);
    EXPECT_EQ(g->NoDessinImage[1], 44273);
    // Side picture widths fill the column: Trunc(LARG / k).
    EXPECT_EQ(g->Image[1]->width(), 75);
    auto h = pr.open("VTKM16");
    h->wwRadioGroupFAN->setItemEnabled(1, true);
    h->wwRadioGroupFAN->clickItem(1);
    EXPECT_EQ(pr.cat().S.FANtypeHR, "KVG");
}

TEST(VentraKmMain, PremiumDisabledWhenNoFanReachesTheAirflow) {
    Program pr("[VENTRA KM Serie\\InitialValues]\ndebitpulsion=7150\n");
    auto f = pr.open("VTKM26");
    EXPECT_FALSE(f->wwRadioGroupROTOR->isItemEnabled(0));
    EXPECT_FALSE(f->wwRadioGroupFAN->isItemEnabled(0));
    EXPECT_EQ(f->wwRadioGroupROTOR->itemIndex(), 1); // although that item is disabled
    auto g = pr.open("VTKM16");
    EXPECT_FALSE(g->wwRadioGroupROTOR->isItemEnabled(0));
}

TEST(VentraKmMain, OutdoorMountingAsksBeforeChangingSides) {
    Program pr;
    auto f = pr.open("VTKM16");
    f->wwRadioGroupVEX->clickItem(1);
    EXPECT_TRUE(pr.dialogs.seen.isEmpty());
    EXPECT_EQ(side(*f, kSideTL)->itemIndex(), 6);
    EXPECT_EQ(side(*f, kSideBL)->itemIndex(), 6);
    EXPECT_FALSE(f->Image[6]->pixmap().isNull());
    f->wwRadioGroupVEX->clickItem(0);
    side(*f, kSideTL)->clickItem(1);
    pr.dialogs.answer = QMessageBox::Cancel;
    f->wwRadioGroupVEX->clickItem(1);
    ASSERT_EQ(pr.dialogs.seen.size(), 1);
    EXPECT_EQ(pr.dialogs.seen[0], pr.dm().Text("txt0879"));
    EXPECT_EQ(side(*f, kSideTL)->itemIndex(), 1);
    EXPECT_EQ(cell(*f, 1, 13), "Total");
}

TEST(VentraKmMain, HandMirrorsTheSides) {
    Program pr;
    auto f = pr.open("VTKM16");
    side(*f, kSideTL)->clickItem(1);
    side(*f, kSideTR)->clickItem(2);
    side(*f, kSideBL)->clickItem(3);
    f->wwRadioGroupRL->clickItem(1);
    EXPECT_EQ(side(*f, kSideTL)->itemIndex(), 2);
    EXPECT_EQ(side(*f, kSideTR)->itemIndex(), 1);
    EXPECT_EQ(side(*f, kSideBR)->itemIndex(), 3);
    EXPECT_EQ(side(*f, kSideBL)->itemIndex(), 0);
    EXPECT_EQ(f->NoDessinImage[3], 6000 + 12 + 106);
}

namespace {
// The coil section as a form shows and prices it: its sides, its price lines, its pictures.
struct CoilSectionSeen {
    int left = -1, right = -1;
    QStringList lines;
    QImage pictureL, pictureR;
};
CoilSectionSeen coilSectionOf(RotaryCatalogueForm& f, CatalogueData& cat) {
    CoilSectionSeen s{f.wwRadioGroupBAL->itemIndex(), f.wwRadioGroupBAR->itemIndex(), {},
                      f.ImageBAL->pixmap().toImage(), f.ImageBAR->pixmap().toImage()};
    for (const PriceLine& l : cat.S.StringGridBA.lines) s.lines << l.code + u' ' + l.text;
    return s;
}
} // namespace

TEST(VentraKmMain, HandMirrorsTheCoilSectionAndDrawsAndPricesItAgain) {
    // Right hand, the end cap on the left and slip clamps on the right, then the left hand with
    // the coil page closed; against a form opened on the left hand with the mirrored sides.
    CoilSectionSeen walked, anew;
    {
        Program pr;
        auto f = pr.open("VTKM16");
        f->wwRadioGroupRL->clickItem(0);
        f->wwCheckBox1->click();
        f->wwRadioGroupBAL->clickItem(5);
        f->wwRadioGroupBAR->clickItem(3);
        f->BitBtnBA->click();
        f->wwRadioGroupRL->clickItem(1);
        EXPECT_FALSE(f->sectionPageInFront());
        walked = coilSectionOf(*f, pr.cat());
    }
    {
        Program pr;
        auto f = pr.open("VTKM16");
        f->wwRadioGroupRL->clickItem(1);
        f->wwCheckBox1->click();
        f->wwRadioGroupBAL->clickItem(3);
        f->wwRadioGroupBAR->clickItem(5);
        f->BitBtnBA->click();
        anew = coilSectionOf(*f, pr.cat());
    }
    EXPECT_EQ(walked.left, 3);
    EXPECT_EQ(walked.right, 5);
    ASSERT_FALSE(anew.lines.isEmpty());
    EXPECT_EQ(walked.lines, anew.lines);
    EXPECT_TRUE(walked.pictureL == anew.pictureL) << "the left side's picture is not the one of a form opened on the left hand";
    EXPECT_TRUE(walked.pictureR == anew.pictureR) << "the right side's picture is not the one of a form opened on the left hand";
}

TEST(VentraKmMain, ZonesReloadOnlyOnAZoneChangeAndGiveHints) {
    Program pr;
    auto f = pr.open("VTKM16");
    const int before = f->hoverRedraws;
    moveOver(f->Image[3], 150, 100); // the wheel
    EXPECT_EQ(f->ZoneImage[3], 4);
    EXPECT_EQ(f->hoverRedraws, before + 1);
    moveOver(f->Image[3], 160, 110);
    EXPECT_EQ(f->hoverRedraws, before + 1);
    EXPECT_EQ(f->Image[3]->toolTip(), pr.dm().Text("txt0568"));
    moveOver(f->Image[3], 20, 50); // extract fan
    EXPECT_EQ(f->ZoneImage[3], 1);
    EXPECT_EQ(f->hoverRedraws, before + 2);
    EXPECT_EQ(f->EditZoneImage[3]->text(), "1");
    moveOver(f->Image[1], 5, 5);
    EXPECT_EQ(f->ZoneImage[1], 1);
    EXPECT_EQ(f->ZoneImage[3], 0);
    EXPECT_EQ(f->Image[1]->toolTip(), " " + pr.dm().Text("txt0791")); // Slip Clamps, item SC
    EXPECT_EQ(f->Image[1]->property("dessin").toString(), "KMS70_1");
    f->Panel1MouseMove();
    EXPECT_EQ(f->ZoneImage[1], 0);
    EXPECT_EQ(f->Image[1]->property("dessin").toString(), "KMS70_0");
    EXPECT_EQ(side(*f, kSideTL)->button(2)->toolTip(), pr.dm().Text("txt0624") + " + " + pr.dm().Text("txt0791"));
}

TEST(VentraKmMain, DimensionCaptions) {
    Program pr;
    auto f = pr.open("VTKM16");
    // The unit's length and height from its price rows (size index 6: 1500 + 540, 800 + 360).
    EXPECT_EQ(f->LabelGroupW->text(), "2040 mm");
    EXPECT_EQ(f->LabelGroupH->text(), "1160 mm");
    EXPECT_EQ(f->LabelOptionsH->text(), "372 / 372 mm");
    EXPECT_FALSE(f->LabelOptionsH->isVisibleTo(f.get()));
    // Small captions: "Small Fonts" 9 pixels high, regular, as drawn.
    for (QLabel* l : {f->LabelGroupW, static_cast<QLabel*>(f->LabelGroupH)}) {
        EXPECT_EQ(QFontInfo(l->font()).family(), "Small Fonts") << l->objectName().toStdString();
        EXPECT_EQ(l->font().pixelSize(), 9);
        EXPECT_FALSE(l->font().bold());
    }
}

namespace {
// Where the unit height's text stands, as the caption draws it (turned or level), in the
// configuration page's coordinates; and what it must keep clear of and stand beside.
void expectHeightBesideTheUnit(RotaryCatalogueForm& f) {
    kv::ui::DimensionCaption* h = f.LabelGroupH;
    ASSERT_TRUE(h->isVisible());
    EXPECT_EQ(h->text().isEmpty(), false);
    const QRect text = h->textRect().translated(h->mapTo(f.Panel1, QPoint(0, 0)));
    const QFontMetrics fm(h->font());
    // Whole in its label: along its height when turned.
    EXPECT_TRUE(h->rect().translated(h->mapTo(f.Panel1, QPoint(0, 0))).contains(text)) << h->text().toStdString();
    EXPECT_GE(h->turned() ? text.height() : text.width(), fm.horizontalAdvance(h->text()));
    // Clear of every picture the frame shows and of every other control of the page.
    for (int p : {1, 2, 3, 4, 5, 7, 8}) {
        ui::Image* img = f.Image[size_t(p)];
        if (!img->isVisibleTo(&f)) continue;
        const QRect pic(img->mapTo(f.Panel1, QPoint(0, 0)), img->size());
        EXPECT_FALSE(pic.intersects(text)) << "Image" << p;
    }
    for (QWidget* w : f.Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != h && w != f.PanelDessin && w->isVisible()) {
            EXPECT_FALSE(w->geometry().intersects(text)) << w->objectName().toStdString();
        }
    EXPECT_TRUE(f.Panel1->rect().contains(text));
    // Right of the unit and level with the middle half of its height, so that it reads as its
    // height, not as a second length beside the length under the frame.
    const QRect unit(f.Image[3]->mapTo(f.Panel1, QPoint(0, 0)), f.Image[3]->size());
    EXPECT_GE(text.left(), unit.right());
    EXPECT_GE(text.center().y(), unit.top() + unit.height() / 4);
    EXPECT_LE(text.center().y(), unit.bottom() - unit.height() / 4);
    EXPECT_TRUE(text.bottom() < f.LabelGroupW->y() || text.top() > f.LabelGroupW->geometry().bottom());
}
} // namespace

TEST(VentraKmMain, TheDrawingFrameHoldsItsColumnsAndTheHeightStandsBesideTheUnitAtEverySize) {
    // Every size (narrow option columns with empty outer ones, and wide option columns that
    // fill the frame), both hands.
    Program pr;
    const std::vector<kv::CatalogueModel> models = pr.cat().profile().models;
    ASSERT_GE(models.size(), 5u);
    for (const kv::CatalogueModel& m : models) {
        for (int hand : {0, 1}) {
            SCOPED_TRACE(m.code.toStdString() + (hand ? " Left" : " Right"));
            auto f = pr.open(m.code);
            f->layOutDrawingForSize();
            if (hand) f->wwRadioGroupRL->clickItem(1);
            for (int s : {kSideBL, kSideBR}) f->sideClick(s, f.get()); // the bottom pictures drawn again, their bases sized
            // Every panel and picture of the frame within its parent, the base pictures that show
            // under a bottom connection (hidden until then) too.
            for (QWidget* c : f->PanelDessin->findChildren<QWidget*>())
                if (!c->size().isEmpty()) {
                    EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry())) << c->objectName().toStdString();
                }
            expectHeightBesideTheUnit(*f);
        }
    }
}

TEST(VentraKmMain, OnAFullFrameTheHeightStaysBesideTheUnitWhileTheRightBaseShows) {
    // A small size with the coil section's left side on ECAc (hand Right): the bottom right
    // connection stands on its base picture, at the unit's foot.
    Program pr;
    auto f = pr.open("VTKM08");
    f->layOutDrawingForSize();
    f->wwRadioGroupBAL->clickItem(5);
    f->sideClick(kSideBR, f.get());
    ASSERT_TRUE(f->Image[7]->isVisible());
    expectHeightBesideTheUnit(*f);
    // Back off ECAc: the base goes, the height stays where it stood.
    const QRect before = f->LabelGroupH->geometry();
    f->wwRadioGroupBAL->clickItem(0);
    f->sideClick(kSideBR, f.get());
    ASSERT_FALSE(f->Image[7]->isVisible());
    expectHeightBesideTheUnit(*f);
    EXPECT_EQ(f->LabelGroupH->geometry(), before);
}

TEST(VentraKmMain, SideClickComputesBothPathsOrReportsTheComponentOnce) {
    Program pr;
    auto f = pr.open("VTKM16");
    QStringList opened;
    f->openSideDetail = [&](CatalogueConfigForm&, const QString& gd) { opened << gd; };
    f->wwRadioGroup8->clickItem(2);
    side(*f, kSideBL)->clickItem(2); // CT/SC on the supply side
    f->ImageClick(2);
    f->ImageClick(5);
    EXPECT_EQ(opened, (QStringList{"D", "G"}));
    const auto& r = pr.cat().S.RotarySING;
    EXPECT_EQ(r[iRSingFILTREpul].sing, "FILTREpul");
    EXPECT_EQ(r[iRSingFILTREpul].txt2, "F7");
    EXPECT_GT(r[iRSingCTbl].PDC, 0.f);
    EXPECT_GT(r[iRSingKWout400].kw, 0.f);
    EXPECT_EQ(r[iRSingKWout400].Tin, 0.f); // no wheel calculation: the heater starts at 0 °C
    double pn = 0;
    ASSERT_TRUE(f->CalculPDCAirNeuf(pn));
    EXPECT_NEAR(pn, r[iRSingFILTREpul].PDC + r[iRSingCTbl].PDC + r[iRSingKWout400].PDC, 1e-3);
    // A row with H 0: one message naming model and component, no detail form.
    pr.dm().KalvorGroupSession.exec(TDM1::SharedDatabase,
                                    "UPDATE singularites SET H=0 WHERE PGM='VENTRAKM' AND groupe='VTKM16' AND sing='FILTREpul'");
    opened.clear();
    f->ImageClick(1);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(pr.dialogs.seen.size(), 1);
    EXPECT_TRUE(pr.dialogs.seen[0].contains("VTKM16") && pr.dialogs.seen[0].contains("FILTREpul"))
        << pr.dialogs.seen[0].toStdString();
    EXPECT_EQ(r[iRSingFILTREext].sing, "FILTREext"); // computed before the failure, kept
}

TEST(VentraKmMain, OptionsPresetAndPriceTheirRows) {
    Program pr("[Commun\\User]\ntaux=1,2\ncoeffNet=0,8\ncoeff=1,1\nMarkupKalvorGroup=1,05\ndecimales=2\n");
    auto f = pr.open("VTKM08");
    QVector<OptionRow> rows;
    // The external section's coil heats (the unit's two coil records stay empty).
    pr.cat().S.Mybatterie[iBatterieExterne2].NVapplication = "HEATING";
    // The real options form in a real modal loop, closed with its close button.
    QTimer::singleShot(200, [&] {
        auto* o = dynamic_cast<TFrm_Options*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        rows = o->tableRows();
        o->findChild<QPushButton*>("BitBtnWithColor1")->click();
    });
    f->BitBtnWithColor2Click();
    auto find = [&](const char* id) {
        for (const OptionRow& r : rows)
            if (r.id == id) return r;
        return OptionRow{};
    };
    EXPECT_EQ(find("372194").prixdev, "138,60");
    EXPECT_TRUE(find("372194").base);
    EXPECT_EQ(find("372210").prixdev, "110,88");
    EXPECT_EQ(find("372210").net, pr.dm().Text("txt0108"));
    EXPECT_EQ(find("372220").prixdev, pr.dm().Text("txt0715").left(7));
    EXPECT_TRUE(find("370005").base); // the external section's coil heats
    EXPECT_EQ(find("372408").id, "372408"); // Taille 8
    EXPECT_TRUE(find("372409").id.isEmpty()); // Taille "08" matches no size
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
}

TEST(VentraKmMain, ExternalCoilBoxShowsItsPageWithoutCloseBox) {
    Program pr;
    auto f = pr.open("VTKM16");
    f->wwRadioGroup8->clickItem(1); // a post-heater: the coil application offers items 2 and 4
    f->wwCheckBox1->click();
    ASSERT_TRUE(f->wwCheckBox1->isChecked());
    EXPECT_TRUE(f->sectionPageInFront());
    EXPECT_FALSE(f->close()); // no way out but the page's button
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 2);
    EXPECT_FALSE(f->wwRadioGroupBAC->isItemEnabled(1));
    EXPECT_TRUE(f->wwRadioGroupBAC->isItemEnabled(4));
    EXPECT_EQ(f->wwRadioGroupBAL->itemIndex(), 3); // Slip Clamps on a large size
    f->BitBtnBA->click();
    EXPECT_FALSE(f->sectionPageInFront());
    f->wwCheckBox1->OnMouseDown(Qt::RightButton); // ticked: the coil page again
    EXPECT_TRUE(f->sectionPageInFront());
    f->wwCheckBox1->click(); // cleared: the sides go back to None
    EXPECT_EQ(f->wwRadioGroupBAL->itemIndex(), 0);
    f->wwCheckBox1->OnMouseDown(Qt::RightButton); // cleared: the main page, the form closes again
    EXPECT_FALSE(f->sectionPageInFront());
}

TEST(VentraKmMain, OptionsShownAgainKeepTheUsersQuantities) {
    Program pr;
    auto f = pr.open("VTKM08");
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
    round([](TFrm_Options& o) {
        const auto r = o.tableRows();
        for (int i = 0; i < r.size(); ++i)
            if (r[i].id == "372210") o.setQuantity(i, "3");
    });
    round({});
    bool found = false;
    for (const OptionRow& r : rows)
        if (r.id == "372210") {
            found = true;
            EXPECT_EQ(r.qty.value_or(0), 3);
        }
    EXPECT_TRUE(found);
    // A choice on the form keeps the options chosen: the next showing has the quantity typed.
    f->wwRadioGroup1->clickItem(0);
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
    round({});
    found = false;
    for (const OptionRow& r : rows)
        if (r.id == "372210") {
            found = true;
            EXPECT_EQ(r.qty.value_or(0), 3);
        }
    EXPECT_TRUE(found);
}

TEST(VentraKmMain, LanguageChangeRetranslatesAndChangesTheArticleCode) {
    Program pr;
    auto f = pr.open("VTKM16");
    const QString before = f->GetBarCode();
    const QString english = side(*f, kSideTL)->title();
    f->wwDBLookupCombo1->chooseRow(1); // Français
    EXPECT_EQ(pr.dm().settings().readString("Commun\\User", "Languageid"), "2");
    EXPECT_EQ(pr.dm().S.InstallManualId, 2);
    EXPECT_NE(side(*f, kSideTL)->title(), english);
    EXPECT_EQ(f->GetBarCode().mid(17, 1), "2");
    EXPECT_NE(f->GetBarCode(), before);
    EXPECT_EQ(f->Label3->text(), f->GetBarCode()); // re-priced with the new code
}

TEST(VentraKmMain, QuotationButtonShowsTheOptionsThenTheQuotationFormWithTheTotal) {
    Program pr;
    auto f = pr.open("VTKM16");
    QString price;
    int forms = 0;
    QTimer::singleShot(200, [&] { // the options form first: closed with its close button
        auto* o = dynamic_cast<TFrm_Options*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        ++forms;
        o->findChild<QPushButton*>("BitBtnWithColor1")->click();
    });
    QTimer::singleShot(700, [&] { // then the quotation form
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        ++forms;
        if (auto* e = dlg->findChild<QLineEdit*>("Edit5")) price = e->text();
        dlg->close();
    });
    f->BitBtnWithColor1Click();
    EXPECT_EQ(forms, 2);
    const double unit = strToFloatDef(cell(*f, 2, 13), 0);
    EXPECT_EQ(price, floatToStrFixed(unit + 100, 8, 2)); // 372194 is a base item of quantity 1
    EXPECT_EQ(pr.dm().S.CodeBarreQC, f->GetBarCode());
}

TEST(VentraKmMain, AccessoryTotals) {
    Program pr;
    auto f = pr.open("VTKM08");
    auto& liste = AccessoiresListe(pr.dm().S);
    ASSERT_FALSE(liste.isEmpty());
    liste[0].id = "370005";
    liste[0].quantite = "2";
    liste[0].prix = "150,5";
    liste[0].base = true;
    f->CalculAccessoires();
    ASSERT_FALSE(AccessoiresBase(pr.dm().S).isEmpty());
    EXPECT_EQ(AccessoiresBase(pr.dm().S)[0].total, "301,00");
}

TEST(VentraKmMain, FromTheChartToTheFormAndBack) {
    Program pr;
    auto& chart = *pr.start().findChild<ModelChart*>("PanelModel");
    QLabel* bar = chart.panel("PanelM18tC");
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 5), bar->mapToGlobal(QPointF(3, 5)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &e);
    QString model, back;
    int width = 0;
    bool stillModal = false;
    QTimer::singleShot(300, [&] {
        auto* f = dynamic_cast<RotaryCatalogueForm*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        model = pr.dm().S.ModeleHR;
        width = f->PanelOptionLeft->width();
        back = f->BitBtnWithColor3->text();
        // The coil page inside the real modal loop: the loop goes on.
        f->wwCheckBox1->click();
        QCoreApplication::processEvents();
        stillModal = QApplication::activeModalWidget() == f && f->sectionPageInFront();
        f->BitBtnBA->click();
        f->BitBtnWithColor3->click();
    });
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, 5));
    EXPECT_EQ(model, "VTKM18");
    EXPECT_EQ(width, 75); // layout group B
    EXPECT_TRUE(stillModal);
    EXPECT_TRUE(pr.start().isVisible());
    EXPECT_TRUE(pr.dm().S.GardeChoix);
}

// The price grids show every row down to the total, the unit's and the two section pages'.
TEST(VentraKmMain, PriceGridsShowTheirTotalRow) {
    Program pr;
    auto f = pr.open("VTKM20");
    EXPECT_TRUE(kvtest::priceGridShown(f->StringGridDetail));
    EXPECT_EQ(cell(*f, 1, f->StringGridDetail->rowCount() - 1), "Total");
    EXPECT_TRUE(f->StringGridDetail->isVisible());
    EXPECT_TRUE(kvtest::priceGridShown(f->StringGridBA));
    EXPECT_TRUE(kvtest::priceGridShown(f->StringGridGF));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

TEST(VentraKmMain, CoilSectionPageLoadsItsPicturesAndPricesItsGrid) {
    Program pr;
    auto f = pr.open("VTKM12");
    f->wwCheckBox1->click();
    ASSERT_TRUE(f->sectionPageInFront());
    // Large size: side columns 191 wide, the panel placed for the drawing.
    EXPECT_EQ(f->PanelOptionBALeft->width(), 191);
    EXPECT_EQ(f->PanelDessinHRdBA->geometry(), QRect(209, 172, 600, 262));
    EXPECT_FALSE(f->ImageBAC->pixmap().isNull());
    EXPECT_FALSE(f->ImageBAL->pixmap().isNull());
    EXPECT_EQ(f->ImageBAL->width(), 191); // LARG 590 / 3.088
    EXPECT_EQ(f->ImageBAL->x() + f->ImageBAL->width(), 191); // against the centre
    // Stretched pictures drawn at their place's size, not a smaller picture scaled up after.
    for (ui::Image* i : {f->ImageBAC, f->ImageBAL, f->ImageBAR})
        EXPECT_EQ(i->pixmap().size(), i->size()) << i->objectName().toStdString();
    f->wwRadioGroupBAC->clickItem(5);
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 2); // Kit EBA control only
    EXPECT_FALSE(f->wwRadioGroupBAV3V->isItemEnabled(1));
    f->wwRadioGroupBAC->clickItem(2);
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 1);
    EXPECT_TRUE(f->wwRadioGroupBAV3V->isItemEnabled(1));
    // Prices: application 2, sides SC / SC, indoor, V3V kit: 4502, 4553, 4563, 4513.
    const auto& g = pr.cat().S.StringGridBA;
    ASSERT_EQ(g.lines.size(), 4);
    EXPECT_EQ(g.lines[0].code, "604002");
    EXPECT_EQ(g.lines[1].code, "604053");
    EXPECT_EQ(g.lines[2].code, "604063");
    EXPECT_EQ(g.lines[3].code, "604013");
    EXPECT_TRUE(g.lines[0].text.endsWith(" (" + pr.dm().Text("txt9338") + ")"))
        << g.lines[0].text.toStdString();
    EXPECT_EQ(f->StringGridBA->rowCount(), 8);
    EXPECT_EQ(f->StringGridBA->cell(1, 7), "Total");
    // No valve kit: no line; outdoors: the roof and the marker over the centre picture.
    f->wwRadioGroupBAV3V->clickItem(0);
    EXPECT_EQ(pr.cat().S.StringGridBA.lines.size(), 3);
    f->wwRadioGroupBAVEX->clickItem(1);
    EXPECT_EQ(pr.cat().S.StringGridBA.lines.back().code, "604498");
    const QImage strip = f->ImageDessinBAVEX->pixmap().toImage();
    ASSERT_EQ(strip.height(), 12);
    const int x0 = 191 - 10, x1 = x0 + f->ImageBAC->width() + 20;
    EXPECT_EQ(strip.pixelColor(x0, 4), QColor(Qt::black));
    EXPECT_EQ(strip.pixelColor(x1, 11), QColor(Qt::black));
    EXPECT_EQ(strip.pixelColor(x0 - 1, 4), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(strip.pixelColor(x0 + 5, 3), QColor(0xF0, 0xF0, 0xF0)); // above the 7-pixel box
    EXPECT_EQ(f->sectionPictureHint(f->ImageDessinBAVEX), pr.dm().Text("txt0353"));
    f->wwRadioGroupBAVEX->clickItem(0);
    EXPECT_EQ(f->ImageDessinBAVEX->pixmap().toImage().pixelColor(x0, 4), QColor(0xF0, 0xF0, 0xF0));
    // Return with application 3: post-heating reset and locked; with 4 offered again.
    f->wwRadioGroupBAC->clickItem(3);
    f->BitBtnBA->click();
    EXPECT_FALSE(f->sectionPageInFront());
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(1));
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 0);
    f->wwCheckBox1->OnMouseDown(Qt::RightButton);
    f->wwRadioGroupBAC->clickItem(4);
    f->BitBtnBA->click();
    EXPECT_TRUE(f->wwRadioGroup8->isItemEnabled(1));
    EXPECT_TRUE(f->wwRadioGroup8->isItemEnabled(3));
    EXPECT_TRUE(pr.dialogs.seen.isEmpty()) << pr.dialogs.seen.join("|").toStdString();
}

TEST(VentraKmMain, SmallSizeSectionsUseTheirScaleAndTheFilterPageWorksBehindItsBox) {
    Program pr;
    auto f = pr.open("VTKM08");
    EXPECT_FALSE(f->wwCheckBoxGFext->isEnabled()); // never chosen in this program
    f->wwCheckBox1->click();
    EXPECT_EQ(f->PanelOptionBALeft->width(), 180);
    EXPECT_EQ(f->wwRadioGroupBAL->itemIndex(), 4);
    // LARG 558 / 2.788 is 200: the side pictures are drawn to their 180-pixel columns, against
    // the centre, over the centre's height.
    for (ui::Image* side : {f->ImageBAL, f->ImageBAR}) {
        EXPECT_EQ(side->size(), QSize(180, 250)) << side->objectName().toStdString();
        EXPECT_TRUE(side->parentWidget()->rect().contains(side->geometry())) << side->objectName().toStdString();
    }
    EXPECT_EQ(f->ImageBAL->x() + f->ImageBAL->width(), f->PanelOptionBALeft->width());
    EXPECT_EQ(f->ImageBAR->x(), 0);
    f->BitBtnBA->click();
    // The filter page, as if its box were enabled: sides preset ER, filter key 2600.
    f->wwCheckBoxGFext->setEnabled(true);
    f->wwCheckBoxGFext->click();
    ASSERT_TRUE(f->sectionPageInFront());
    EXPECT_EQ(f->wwRadioGroupGFL->itemIndex(), 4);
    EXPECT_EQ(f->wwRadioGroupGFR->itemIndex(), 4);
    EXPECT_FALSE(f->ImageGFC->pixmap().isNull());
    const auto& g = pr.cat().S.StringGridGF;
    ASSERT_GE(g.lines.size(), 1);
    EXPECT_EQ(g.lines[0].code, "602100");
    f->BitBtnGF->click();
    EXPECT_FALSE(f->sectionPageInFront());
    f->wwCheckBoxGFext->click();
    EXPECT_EQ(f->wwRadioGroupGFL->itemIndex(), 0);
}

TEST(VentraKmMain, SidePictureClickShowsTheAssembledEndViewModally) {
    Program pr;
    auto f = pr.open("VTKM12");
    f->wwRadioGroupDUCT->clickItem(1);
    side(*f, kSideTL)->clickItem(3);
    side(*f, kSideBL)->clickItem(1);
    struct Seen {
        bool modal = false;
        QStringList names, files;
        QString upper, lower, a, l, title;
        bool picture = false;
    } seen;
    auto look = [&] {
        auto* d = dynamic_cast<SideDetailForm*>(QApplication::activeModalWidget());
        if (!d) return;
        seen.modal = true;
        seen.names = QStringList(d->layers.names.begin(), d->layers.names.end());
        seen.files = d->layerFilesShown;
        seen.upper = d->LabelT->text();
        seen.lower = d->LabelB->text();
        seen.a = d->DBTextCote[0]->text();
        seen.l = d->DBTextCote[11]->text();
        seen.title = d->windowTitle();
        seen.picture = !d->Image->pixmap().isNull();
        d->close();
    };
    QTimer::singleShot(200, look);
    f->ImageClick(2);
    ASSERT_TRUE(seen.modal);
    EXPECT_EQ(seen.names, (QStringList{"D12", "D12T_CTMSSC", "D12B_MSSC"}));
    for (const QString& file : seen.files) EXPECT_FALSE(file.isEmpty());
    EXPECT_TRUE(seen.picture);
    EXPECT_EQ(seen.upper, pr.dm().Text("txt0511"));
    EXPECT_EQ(seen.lower, pr.dm().Text("txt0508"));
    EXPECT_EQ(seen.title, "Détail singularité");
    EXPECT_FALSE(pr.dm().TblHR1->active()); // closing the form closes the product table
    const auto dims = sideDimensions(pr.dm(), "VTKM12");
    EXPECT_FALSE(dims[0].isEmpty());
    EXPECT_EQ(seen.a, dims[0]);
    EXPECT_EQ(seen.l, dims[11]);
    // Left hand, outdoors, right side: the "i" drawings; a missing layer is left out.
    f->wwRadioGroupRL->clickItem(1);
    f->wwRadioGroupVEX->setItemIndex(1);
    QFile::remove(pr.tree.programDir + "Drawings/Gi12VEX.svg");
    QTimer::singleShot(200, look);
    f->ImageClick(4);
    EXPECT_EQ(seen.names[0], "Gi12VEX");
    EXPECT_TRUE(seen.files[0].isEmpty());
    EXPECT_FALSE(seen.files[1].isEmpty());
    EXPECT_TRUE(seen.picture);
    EXPECT_EQ(seen.upper, pr.dm().Text("txt0511"));
    EXPECT_TRUE(f->isVisible());
    // A model without a row under the HR filter shows no dimensions (never another model's).
    pr.cat().S.FANtypeHR = "XX";
    pr.dm().TblHR1->close();
    for (const QString& v : sideDimensions(pr.dm(), "VTKM12")) EXPECT_TRUE(v.isEmpty());
}
