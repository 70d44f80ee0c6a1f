// ORN's composer form on the sample catalogue, driven through its real modal loops.
#include "OrnTestProgram.h"

#include <ComposerRules.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <OptionsForm.h>
#include <ComposerQuotation.h>
#include <QuotationCommon.h>
#include <Src_Main.h>
#include <Src_Offert_a.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

using namespace orntest;

namespace {
// Runs `step` once the next modal window is up (polling), then lets the loop go on.
void whenModal(std::function<void(QWidget*)> step, QWidget* notThis = nullptr) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, step, notThis] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == notThis) return;
        t->stop();
        t->deleteLater();
        step(w);
    });
    t->start();
}

int rowOf(kv::TFrm_Main& f, const char* dessin) {
    for (int i = 0; i < 30; ++i) {
        if (f.browserRow() && f.browserRow()->dessin == dessin) return i;
        f.nextClick();
    }
    return -1;
}
void pick(kv::TFrm_Main& f, int group, const char* dessin) {
    f.groupClick(group);
    ASSERT_GE(rowOf(f, dessin), 0) << dessin;
}
} // namespace

TEST(OrnComposer, MainRoadFromTheStartForm) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    auto& S = pr.S();
    pr.part().Edit1->setText("3000");
    bool ran = false;
    whenModal([&](QWidget* w) {
        ASSERT_EQ(w, &f);
        EXPECT_TRUE(f.Label11->text().endsWith("(ORN U3)"));
        ASSERT_NE(f.browserRow(), nullptr); // the heating coils first ("KOIL / (+)")
        EXPECT_EQ(f.browserRow()->type, 3);
        EXPECT_EQ(f.browserRow()->dessin, "450020");
        pick(f, 8, "450001");
        f.BitBtn1Click(); // fan, among the sections ("MS / ER / SR / GA")
        pick(f, 3, "450020");
        f.BitBtn1Click(); // coil
        pick(f, 5, "450030");
        f.BitBtn1Click(); // G4
        pick(f, 6, "450041");
        f.BitBtn1Click(); // MK2
        EXPECT_EQ(S.NbModules, 4);
        EXPECT_TRUE(f.BitBtn2->isVisibleTo(&f));
        pick(f, 5, "450031");
        f.Image1Click(2);
        f.BitBtn2Click(); // F7 before the coil
        EXPECT_EQ(S.NbModules, 5);
        EXPECT_EQ(S.Modules[2].plan, "450031");
        EXPECT_EQ(S.ModuleSelect, 0);
        f.Image1Click(4);
        f.BitBtn3Click(); // the G4 goes
        EXPECT_EQ(S.NbModules, 4);
        EXPECT_EQ(S.NbLignes, 4);
        EXPECT_EQ(f.StringGrid1->cell(0, 0), S.Lignes[1].codeid);
        EXPECT_TRUE(f.StringGrid1->cell(1, 0).startsWith("ORN U3 ")) << f.StringGrid1->cell(1, 0).toStdString();
        double sum = 0;
        for (int r = 0; r < 4; ++r) sum += kv::strToFloat(f.StringGrid1->cell(2, r));
        EXPECT_EQ(f.StringGrid2->cell(2, 0), kv::floatToStrFixed(sum, 8, 2));
        // Markers: the fan and the coil red, the filter and the box green.
        EXPECT_TRUE(f.marker(1)->isVisibleTo(&f));
        EXPECT_TRUE(f.markerRed(1));
        EXPECT_TRUE(f.markerRed(3));
        EXPECT_FALSE(f.markerRed(2));
        EXPECT_FALSE(f.marker(5)->isVisibleTo(&f));
        // The plan: pictures side by side from x 15.
        EXPECT_EQ(f.Images[0]->x(), kv::OrigineX);
        EXPECT_EQ(f.Images[1]->x(), kv::OrigineX + f.Images[0]->width());
        EXPECT_FALSE(f.Images[4]->isVisibleTo(&f));
        // Print: the options form is proposed first, then the red markers refuse.
        whenModal([&](QWidget* o) {
            auto* opt = dynamic_cast<kv::TFrm_Options*>(o);
            ASSERT_NE(opt, nullptr);
            bool preset = false;
            for (const auto& r : opt->tableRows()) preset = preset || (r.id == "370035" && r.qty == 1 && r.base);
            EXPECT_TRUE(preset); // one fan with heating
            // The columns titled in the user's language, code and text in capitals.
            EXPECT_EQ(opt->columnTitle(0), pr.dm().Text("txt0312").toUpper());
            EXPECT_EQ(opt->columnTitle(1), pr.dm().Text("txt0082").toUpper());
            EXPECT_EQ(opt->columnTitle(2), pr.dm().S.Devise);
            opt->BitBtnWithColor1Click();
        }, &f);
        const int before = pr.dialogs.seen.size();
        f.BitBtn6Click();
        ASSERT_EQ(pr.dialogs.seen.size(), before + 1);
        EXPECT_EQ(pr.dialogs.seen.last(), pr.dm().Text("txt0320"));
        EXPECT_TRUE(S.OptionsVues);
        EXPECT_GT(S.PrixTotal, 0.0);
        f.BitBtn7Click(); // the airflow change closes and keeps the row
        ran = true;
    });
    pr.part().sizeClick(3);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(S.RetourComposition);
    EXPECT_EQ(S.NbModules, 4);
    EXPECT_TRUE(S.Lignes[1].codeid.isEmpty());
    // Another airflow and U4: the row comes back with U4's articles.
    pr.part().Edit1->setText("4000");
    ran = false;
    whenModal([&](QWidget*) {
        EXPECT_EQ(S.NbLignes, 4);
        const auto& cat = kv::ComposerOf(pr.dm()).catalogue(pr.dm());
        EXPECT_EQ(S.Lignes[1].codeid, cat.find("ORN U4", "450001")->cid1);
        EXPECT_EQ(f.StringGrid1->cell(0, 0), S.Lignes[1].codeid);
        f.BitBtn4Click(); // close: the unit is emptied
        ran = true;
    });
    pr.part().sizeClick(4);
    ASSERT_TRUE(ran);
    EXPECT_EQ(S.NbModules, 0);
    EXPECT_EQ(S.NbLignes, 0);
    EXPECT_TRUE(pr.part().Edit1->text().isEmpty());
    EXPECT_FALSE(S.RetourComposition);
}

TEST(OrnComposer, RowRulesMessagesAndFcaWarning) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.dm().S.ModeleHR = "ORN U3";
    pr.part().Edit1->setText("1600");
    f.show();
    pick(f, 8, "450001");
    f.BitBtn1Click();
    f.BitBtn1Click(); // a second fan without a 3-way box
    ASSERT_EQ(pr.dialogs.seen.size(), 1);
    EXPECT_EQ(pr.dialogs.seen[0], pr.dm().Text("txt0322"));
    pick(f, 5, "450032");
    f.BitBtn1Click(); // FCA on U3 at 1600 m³/h: warned, added
    ASSERT_EQ(pr.dialogs.seen.size(), 2);
    EXPECT_EQ(pr.dialogs.seen[1], pr.dm().Text("txt0374") + " 1500 m³/h.");
    EXPECT_EQ(pr.S().NbModules, 2);
    f.BitBtn2Click(); // insert with nothing selected
    EXPECT_EQ(pr.dialogs.seen.last(), pr.dm().Text("txt0321"));
    f.BitBtn3Click(); // delete with nothing selected
    EXPECT_EQ(pr.dialogs.seen.last(), pr.dm().Text("txt0273"));
    // The service side offered for 3 seconds.
    f.BitBtn16Click();
    EXPECT_TRUE(f.PanelService->isVisibleTo(&f));
    EXPECT_TRUE(f.Timer2->isActive());
    EXPECT_EQ(f.Timer2->interval(), 3000);
    // The button keeps its caption and shows the side chosen as its arrow.
    const QImage left = f.BitBtn16->icon().pixmap(16).toImage();
    EXPECT_FALSE(left.isNull());
    f.BitBtn13Click();
    EXPECT_TRUE(pr.S().CoteServiceDroit);
    EXPECT_EQ(f.BitBtn16->text(), pr.dm().Text("txt0335"));
    EXPECT_FALSE(f.BitBtn16->icon().isNull());
    EXPECT_NE(f.BitBtn16->icon().pixmap(16).toImage(), left);
    f.BitBtn12Click();
    EXPECT_EQ(f.BitBtn16->text(), pr.dm().Text("txt0335"));
    EXPECT_EQ(f.BitBtn16->icon().pixmap(16).toImage(), left);
    f.BitBtn13Click();
    f.Timer2Timer();
    EXPECT_FALSE(f.PanelService->isVisibleTo(&f));
    EXPECT_FALSE(f.Timer2->isActive());
    f.hide();
}

TEST(OrnComposer, TwentyLinesMarkersAndTheBoxTickRefused) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.dm().S.ModeleHR = "ORN M8";
    pr.part().Edit1->setText("3000");
    f.show();
    pick(f, 5, "450032"); // two lines each
    for (int i = 0; i < 9; ++i) f.BitBtn1Click();
    pick(f, 8, "450010");
    f.BitBtn1Click(); // 19 lines
    EXPECT_EQ(pr.S().NbLignes, 19);
    EXPECT_LT(pr.S().Echelle, 100); // shrunk to fit 950 px
    EXPECT_LE(kv::OrigineX + kv::composer::RowWidth(pr.S()), 950);
    f.wwCheckBox1->click(); // roof: line 20
    EXPECT_EQ(pr.S().NbLignes, 20);
    EXPECT_TRUE(f.marker(19)->isVisibleTo(&f));
    EXPECT_FALSE(f.marker(20)->isVisibleTo(&f)); // the roof has no module code
    // Each marker sits beside its own row, the last ones too, and the whole grid, its total
    // below it, lies inside the form.
    for (int j : {1, 8, 19}) {
        const QRect row(0, f.StringGrid1->y() + 1 + f.StringGrid1->rowViewportPosition(j - 1), 1,
                        f.StringGrid1->rowHeight(j - 1));
        EXPECT_GE(f.marker(j)->y(), row.top()) << j;
        EXPECT_LE(f.marker(j)->geometry().bottom(), row.bottom()) << j;
    }
    EXPECT_LE(f.StringGrid2->geometry().bottom(), f.height() - 1);
    EXPECT_EQ(f.StringGrid1->rowViewportPosition(19) + f.StringGrid1->rowHeight(19), f.StringGrid1->viewport()->height());
    f.wwCheckBox2->click(); // base: would be line 21
    EXPECT_EQ(pr.dialogs.seen.last(), pr.dm().Text("txt9500"));
    EXPECT_FALSE(f.wwCheckBox2->isChecked());
    EXPECT_EQ(pr.S().NbLignes, 20);
    f.hide();
    kv::composer::NouveauGroupe(pr.S());
}

TEST(OrnComposer, MarkerRefreshComputesTheModulePressureDrops) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.dm().S.ModeleHR = "ORN M8";
    pr.part().Edit1->setText("5000");
    f.show();
    pick(f, 5, "450030");
    f.BitBtn1Click(); // G4 of M8: 592 x 592 x 2 cells
    pick(f, 10, "450050");
    f.BitBtn1Click(); // heater, 15 kW
    auto& S = pr.S();
    EXPECT_EQ(S.Filtres[1].VitesseEU, "1,98");
    EXPECT_FALSE(S.Lignes[1].pdc.isEmpty());
    EXPECT_FALSE(f.markerRed(1));
    EXPECT_EQ(S.Resistances[2].KWTotal, "15 kW");
    EXPECT_EQ(S.LigneKW, 2);
    // No valid supply: the lines keep their figures, the markers turn red, a click says why.
    const QString pdc = S.Lignes[1].pdc;
    S.DebitPulsion = "";
    f.MAJPanel();
    EXPECT_TRUE(f.markerRed(1));
    EXPECT_EQ(S.Lignes[1].pdc, pdc);
    const int before = pr.dialogs.seen.size();
    f.panelS1Click(1);
    ASSERT_EQ(pr.dialogs.seen.size(), before + 1);
    EXPECT_TRUE(pr.dialogs.seen.last().contains("G4"));
    EXPECT_TRUE(pr.dialogs.seen.last().contains("ORN M8"));
    f.hide();
    kv::composer::NouveauGroupe(S);
}

TEST(OrnComposer, OptionsOfASizeWithoutSizeCodeShowOnlyTheCommonRows) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    auto ids = [&](const char* model) {
        pr.dm().S.ModeleHR = model;
        pr.S().OptionsVues = false;
        QStringList seen;
        whenModal([&](QWidget* o) {
            auto* opt = dynamic_cast<kv::TFrm_Options*>(o);
            ASSERT_NE(opt, nullptr);
            for (const auto& r : opt->tableRows()) seen << r.id;
            opt->BitBtnWithColor1Click();
        }, &f);
        f.BitBtn5Click();
        return seen;
    };
    const QStringList u1 = ids("ORN U1");
    EXPECT_TRUE(u1.contains("370029"));
    EXPECT_TRUE(u1.contains("005370")); // the net row too
    for (const char* sized : {"371203", "371204", "371208"}) EXPECT_FALSE(u1.contains(sized)) << sized;
    const QStringList u3 = ids("ORN U3");
    EXPECT_TRUE(u3.contains("371203"));
    EXPECT_FALSE(u3.contains("371204"));
    EXPECT_EQ(u3.size(), u1.size() + 1);
}

TEST(OrnComposer, LanguageBoxStoresTheLanguageAndTranslates) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.dm().S.ModeleHR = "ORN U3";
    f.show();
    f.FormActivate();
    const QString english = f.BitBtn4->text();
    const int fr = f.wwDBLookupCombo1->findText(QString::fromUtf8("Français"));
    ASSERT_GE(fr, 0);
    f.wwDBLookupCombo1->chooseRow(fr);
    EXPECT_EQ(pr.dm().settings().readInteger("Commun\\User", "Languageid", 1), 2);
    EXPECT_EQ(pr.dm().S.LangueID, 2);
    EXPECT_EQ(f.BitBtn4->text(), pr.dm().Text("txt0029"));
    EXPECT_NE(f.BitBtn4->text(), english);
    EXPECT_EQ(f.wwDBLookupCombo1->currentText(), QString::fromUtf8("Français"));
    f.hide();
}

TEST(OrnComposer, QuotationArchiveTextAndDeliveryCells) {
    kv::ComposerState s;
    s.NbLignes = 2;
    s.Lignes[1].detail = "A";
    s.Lignes[2].detail = "B";
    s.Lignes[1].delaimin = "4";
    s.Lignes[2].delaimin = "x";
    s.DebitPulsion = "5000";
    EXPECT_EQ(kv::composer::QuotationProductText(s, "ORN M6"), QString::fromUtf8("ORN M6AB - (5000 m³/h)"));
    EXPECT_EQ(kv::composer::DelaiMinCells(s), (QStringList{"4", "x"}));
    s.NbLignes = 0;
    EXPECT_EQ(kv::composer::QuotationProductText(s, "ORN U2"), QString::fromUtf8("ORN U2 - (5000 m³/h)"));
}

TEST(OrnComposer, PrintOpensThePlainQuotationFormWithTheTotal) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.dm().S.ModeleHR = "ORN U3";
    pr.part().Edit1->setText("3000");
    f.show();
    pick(f, 5, "450030");
    f.BitBtn1Click(); // a filter: its marker computed green
    ASSERT_FALSE(f.markerRed(1));
    bool optionsSeen = false, quotationSeen = false;
    QString gross;
    whenModal([&](QWidget* o) {
        auto* opt = dynamic_cast<kv::TFrm_Options*>(o);
        ASSERT_NE(opt, nullptr);
        optionsSeen = true;
        whenModal([&](QWidget* q) {
            auto* form = dynamic_cast<kv::quotation::TFrm_Offert_a*>(q);
            ASSERT_NE(form, nullptr);
            quotationSeen = true;
            gross = form->Edit5->text();
            EXPECT_TRUE(form->windowTitle().endsWith(" Serie"));
            form->close();
        }, opt);
        opt->BitBtnWithColor1Click();
    }, &f);
    f.BitBtn6Click();
    EXPECT_TRUE(optionsSeen);
    ASSERT_TRUE(quotationSeen);
    EXPECT_GT(pr.S().PrixTotal, 0.0);
    EXPECT_EQ(gross, kv::quotation::grossPriceText(pr.dm(), pr.S().PrixTotal));
    f.hide();
    kv::composer::NouveauGroupe(pr.S());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
