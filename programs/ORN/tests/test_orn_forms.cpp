// ORN's extract-airflow and special-execution forms, and the module forms of the markers.
#include "OrnTestProgram.h"

#include <ComposerRules.h>
#include <Src_DebitOut.h>
#include <Src_Main.h>
#include <Src_Special.h>
#include <DetailForms.h>
#include <KvNumber.h>
#include <OrnDetailForms.h>
#include <ComposerPressure.h>
#include <fanform/Src_Detail_ZEK.h>

#include <QTest>

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

using namespace orntest;
using kv::floatToStrFixed;
using kv::tryStrToFloat;

namespace {
// The windows tested here block their caller until closed, so the step is armed first and runs
// from the dialog's own event loop once a modal window other than `notThis` is active. It runs
// once; with no such window the timer keeps polling.
void whenModal(std::function<void(QWidget*)> step, QWidget* notThis = nullptr) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, step, notThis] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == notThis) return;
        // The poll ends before the step, since a step that opens a message would otherwise be
        // entered again from the message's event loop.
        t->stop();
        t->deleteLater();
        step(w);
    });
    t->start();
}
} // namespace

TEST(OrnExtractAirflow, LimitsAndSliderPositions) {
    using kv::composer::ExtractAirflowLimits;
    using kv::composer::ExtractSliderPosition;
    // The limits are 70 % and 120 % of the supply airflow, rounded to whole m³/h.
    EXPECT_EQ(ExtractAirflowLimits(2000).lower, 1400);
    EXPECT_EQ(ExtractAirflowLimits(2000).upper, 2400);
    EXPECT_EQ(ExtractAirflowLimits(1001).lower, 701); // 700,7
    EXPECT_EQ(ExtractAirflowLimits(1001).upper, 1201); // 1201,2
    // The position is the percentage of the supply: 2100 of 2000 is 105. Outside the limits the
    // result is 0, which means "leave the slider alone"; 1300 of 2000 would be 65 %.
    EXPECT_EQ(ExtractSliderPosition(2100, 2000), 105);
    EXPECT_EQ(ExtractSliderPosition(2500, 2000), 0); // 125 %: the slider stays
    EXPECT_EQ(ExtractSliderPosition(1300, 2000), 0);
    EXPECT_EQ(ExtractSliderPosition(1000, 0), 0); // no supply: no division
}

TEST(OrnExtractAirflow, FormAcceptsRefusesAndFollowsTheSlider) {
    Program pr;
    auto& S = pr.S();
    S.DebitPulsion = "2000";
    S.DebitExtraction = 2000;
    struct Case {
        const char* typed;
        bool accepted;
    };
    // Both limits themselves are accepted and one m³/h beyond them is refused. An empty field is
    // accepted too and stands for the supply airflow, 2000.
    for (const Case& c : {Case{"1400", true}, Case{"2400", true}, Case{"1399", false}, Case{"2401", false}, Case{"", true}}) {
        // Set anew before each form is built, because the form shows the stored airflow: 1800 of
        // 2000 is 90 % on the slider and 500 l/s.
        S.DebitExtraction = 1800;
        int rebuilt = 0;
        kv::TFrm_DebitOut f(pr.dm());
        f.rebuild = [&] { ++rebuilt; };
        f.show();
        EXPECT_EQ(f.Edit1->text(), "1800");
        EXPECT_EQ(f.JvxSlider1->value(), 90);
        EXPECT_EQ(f.Edit1LS->text(), "500");
        f.Edit1->setText(c.typed);
        // Counted after the text is set, so that only messages caused by OK are measured.
        const int before = pr.dialogs.seen.size();
        f.BitBtn1Click();
        // An accepted airflow calls `rebuild` once and closes the form; a refused one does
        // neither.
        EXPECT_EQ(rebuilt, c.accepted ? 1 : 0) << c.typed;
        EXPECT_EQ(f.isVisible(), !c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(S.DebitExtraction, *c.typed ? QString(c.typed).toInt() : 2000) << c.typed;
        } else {
            ASSERT_EQ(pr.dialogs.seen.size(), before + 1);
            EXPECT_EQ(pr.dialogs.seen.last(), pr.dm().Text("txt0357"));
            EXPECT_EQ(S.DebitExtraction, 1800) << "a refused airflow keeps the previous one";
        }
    }
    kv::TFrm_DebitOut f(pr.dm());
    f.show();
    f.Edit1->setText("2100");
    EXPECT_EQ(f.JvxSlider1->value(), 105);
    f.Edit1->setText("1999"); // 99,95 %: the slider moves to 100 without rewriting the typing
    EXPECT_EQ(f.JvxSlider1->value(), 100);
    EXPECT_EQ(f.Edit1->text(), "1999");
    // 125 % has no slider position, so the slider keeps the 100 it had.
    f.Edit1->setText("2500");
    EXPECT_EQ(f.JvxSlider1->value(), 100);
    S.DebitPulsion = "1999";
    // Moving the slider writes the field and the state at once, without OK: 80 % of 1999 is
    // 1599,2, stored as 1599.
    f.JvxSlider1->setValue(80);
    EXPECT_EQ(S.DebitExtraction, 1599);
    EXPECT_EQ(f.Edit1->text(), "1599");
    // No supply: typing moves nothing and divides by nothing.
    S.DebitPulsion = "";
    // The slider still stands at 80 from the step before.
    f.Edit1->setText("900");
    EXPECT_EQ(f.JvxSlider1->value(), 80);
}

TEST(OrnExtractAirflow, LitresPerSecond) {
    // `true` selects litres per second. The m³/h field is then hidden but still filled, and the
    // state stays in m³/h.
    Program pr(true);
    pr.S().DebitPulsion = "400";
    pr.S().DebitExtraction = 400;
    kv::TFrm_DebitOut f(pr.dm());
    f.show();
    EXPECT_TRUE(f.Edit1LS->isVisibleTo(&f));
    EXPECT_FALSE(f.Edit1->isVisibleTo(&f));
    EXPECT_EQ(f.Label2->text(), "l/s");
    // 100 l/s x 3,6 = 360 m³/h. The conversion must not come back and rewrite the field being
    // typed in.
    f.Edit1LS->setText("100");
    EXPECT_EQ(f.Edit1->text(), "360");
    EXPECT_EQ(f.Edit1LS->text(), "100");
    f.BitBtn1Click(); // 360 of 400 = 90 %
    EXPECT_EQ(pr.S().DebitExtraction, 360);
}

TEST(OrnExtractAirflow, AddingTheMixingBoxOpensTheForm) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.dm().S.ModeleHR = "ORN U3";
    pr.part().Edit1->setText("2000");
    f.show();
    f.groupClick(6);
    bool found = false;
    // Looks for the row by its kind and not by a drawing code, and gives up after 30 steps. The
    // browser may have no row, hence the check on `r`.
    for (int i = 0; i < 30 && !found; ++i) {
        const kv::DessinRow* r = f.browserRow();
        if (r && kv::composer::KindsOf(*r, kv::ComposerOf(pr.dm()).catalogue(pr.dm())).mk3) found = true;
        else f.nextClick();
    }
    ASSERT_TRUE(found);
    bool opened = false;
    // The extract form opens from inside the click that adds the box, so the step must be waiting
    // before it.
    whenModal([&](QWidget* w) {
        auto* d = dynamic_cast<kv::TFrm_DebitOut*>(w);
        ASSERT_NE(d, nullptr);
        opened = true;
        // 80 % of the 2000 m³/h supply makes the 1600 checked below.
        d->JvxSlider1->setValue(80);
        d->BitBtn1Click();
    }, &f);
    f.BitBtn1Click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(pr.S().DebitExtraction, 1600);
    f.hide();
    kv::composer::NouveauGroupe(pr.S());
}

TEST(OrnSpecial, OkCancelAndAPriceThatIsNotANumber) {
    Program pr;
    auto& S = pr.S();
    struct Case {
        const char* description;
        const char* price;
        bool plan;
        bool ticked;
    };
    // The box ends up ticked only when both the description and the price are given; the second
    // and third case each lack one of them.
    for (const Case& c : {Case{"Coated casing", "1500", false, true}, Case{"Coated casing", "", true, false},
                          Case{"", "1500", false, false}}) {
        // Every pass starts from the same old values, so that what the form shows on opening can
        // be told from what the case types.
        S.DescriptionSpeciale = "old";
        S.PrixSpecial = "1";
        S.PlanSurOffre = true;
        whenModal([&](QWidget* w) {
            auto* f = dynamic_cast<kv::TFrm_Special*>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Edit1->text(), "old"); // filled from the state
            EXPECT_TRUE(f->CheckBox1->isChecked());
            f->Edit1->setText(c.description);
            f->Edit2->setText(c.price);
            f->CheckBox1->setChecked(c.plan);
            f->BitBtn1Click();
        });
        // The result and S.Autre must agree. The description and the plan choice are stored even
        // when the box is not ticked.
        EXPECT_EQ(kv::RunSpecialExecution(pr.dm(), &pr.start()), c.ticked) << c.description << c.price;
        EXPECT_EQ(S.Autre, c.ticked);
        EXPECT_EQ(S.DescriptionSpeciale, c.description);
        EXPECT_EQ(S.PlanSurOffre, c.plan);
    }
    // Cancel: everything emptied, the plan printed, the special line gone.
    whenModal([&](QWidget* w) { static_cast<kv::TFrm_Special*>(w)->BitBtn2Click(); });
    EXPECT_FALSE(kv::RunSpecialExecution(pr.dm(), &pr.start()));
    EXPECT_TRUE(S.DescriptionSpeciale.isEmpty());
    EXPECT_TRUE(S.PrixSpecial.isEmpty());
    EXPECT_TRUE(S.PlanSurOffre);
    // A price that is not a number: told, the form stays open until corrected.
    int messages = pr.dialogs.seen.size();
    whenModal([&](QWidget* w) {
        auto* f = static_cast<kv::TFrm_Special*>(w);
        f->Edit1->setText("Coated casing");
        // Zeros typed as the letter O. The first OK is refused and leaves the form open; the step
        // corrects the price in the same form, and the second OK closes it. The count afterwards
        // shows that only the first one gave a message.
        f->Edit2->setText("15OO");
        f->BitBtn1Click();
        EXPECT_TRUE(f->isVisible());
        f->Edit2->setText("1500");
        f->BitBtn1Click();
    });
    EXPECT_TRUE(kv::RunSpecialExecution(pr.dm(), &pr.start()));
    ASSERT_EQ(pr.dialogs.seen.size(), messages + 1);
    EXPECT_TRUE(pr.dialogs.seen.last().contains("15OO"));
    EXPECT_EQ(S.PrixSpecial, "1500");
}

// The special price typed key by key: 0 to 9 999 999 EUR with the euro's two decimals (a point
// is the comma), or empty, whatever the decimals of the display currency; anything else is
// answered once and the stored price stays. The description takes no more than the price
// lists' designation column prints.
TEST(OrnSpecial, TypedPriceAndDescriptionChecked) {
    Program pr;
    auto& S = pr.S();
    // `refused` means one message is expected; `stored` is the price left in the state afterwards.
    struct Case { QString typed; bool refused; QString stored; };
    // A refused price leaves the "1" set before the form opens. "abc" is not refused: its letters
    // never enter the field, so the price is empty. In the last case only the digits get through
    // and make "12". 9999999 is the highest price taken, 10000000 the first one beyond it, and
    // "1,234" has one decimal too many.
    const Case cases[] = {
        {"1.5", false, "1,5"}, {"1500,25", false, "1500,25"}, {"1234,50", false, "1234,50"},
        {"9999999", false, "9999999"}, {"0", false, "0"},
        {"10000000", true, "1"}, {"-1", true, "1"}, {"2147483647", true, "1"}, {"1,234", true, "1"},
        {QString(300, u'9'), true, "1"}, {"abc", false, ""}, {"'1;2\"", false, "12"},
    };
    // The expectations are the same for both settings, so the decimals of the display currency
    // must not change how the price is read.
    for (const int decimals : {2, 0})
    for (const Case& c : cases) {
        pr.dm().S.Decimales = decimals;
        S.DescriptionSpeciale = "old";
        S.PrixSpecial = "1";
        const int before = int(pr.dialogs.seen.size());
        bool stayed = false;
        whenModal([&](QWidget* w) {
            auto* f = dynamic_cast<kv::TFrm_Special*>(w);
            ASSERT_NE(f, nullptr);
            // Focus changes and the Tab key work only in the active window.
            QApplication::setActiveWindow(f);
            QTest::mouseClick(f->Edit1, Qt::LeftButton);
            f->Edit1->selectAll();
            // Far more characters than fit; the stored description must be cut to
            // SpecialDescriptionLength.
            QTest::keyClicks(f->Edit1, QString(300, u'D'));
            QTest::mouseClick(f->Edit2, Qt::LeftButton);
            f->Edit2->selectAll();
            QTest::keyClick(f->Edit2, Qt::Key_Delete);
            QTest::keyClicks(f->Edit2, c.typed);
            // Leaving the field may already check the price, and the form must still be there
            // after it. OK follows, and both steps together may give at most one message.
            QTest::keyClick(f->Edit2, Qt::Key_Tab);
            stayed = f->isVisible();
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        });
        kv::RunSpecialExecution(pr.dm(), &pr.start());
        // Only the first 20 characters go into the failure text, as one case types 300 digits.
        const std::string what = c.typed.left(20).toStdString() + " (display currency of " + std::to_string(decimals) + " decimals)";
        EXPECT_TRUE(stayed) << what;
        EXPECT_EQ(int(pr.dialogs.seen.size()) - before, c.refused ? 1 : 0) << what;
        EXPECT_EQ(S.PrixSpecial, c.stored) << what;
        EXPECT_EQ(S.DescriptionSpeciale, QString(kv::SpecialDescriptionLength, u'D')) << what;
    }
}

TEST(OrnSpecial, TheSpecialLineIsPricedWhileTheBoxIsTicked) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.dm().S.ModeleHR = "ORN U3";
    pr.part().Edit1->setText("2000");
    f.show();
    f.groupClick(5);
    f.BitBtn1Click();
    // The line count before the special execution; the new line must come directly after it.
    const int lines = pr.S().NbLignes;
    // Ticking the box below opens the special form and blocks until it closes.
    whenModal([&](QWidget* w) {
        auto* s = dynamic_cast<kv::TFrm_Special*>(w);
        ASSERT_NE(s, nullptr);
        s->Edit1->setText("Coated casing");
        s->Edit2->setText("1500");
        s->BitBtn1Click();
    }, &f);
    f.wwCheckBox4->click();
    EXPECT_TRUE(f.wwCheckBox4->isChecked());
    EXPECT_EQ(pr.S().NbLignes, lines + 1);
    // Lines are counted from 1, so the last one has the index NbLignes. The special line carries
    // the description behind a slash.
    EXPECT_EQ(pr.S().Lignes[size_t(lines + 1)].codeid, "845812");
    EXPECT_EQ(pr.S().Lignes[size_t(lines + 1)].libelle, "/Coated casing");
    f.hide();
    kv::composer::NouveauGroupe(pr.S());
}

namespace {
// Finds a row by its code, so the tests do not depend on its place in the group. A row that is not
// reached within 30 steps fails here, but the calling test carries on.
void pickRow(kv::TFrm_Main& f, int group, const char* dessin) {
    f.groupClick(group);
    for (int i = 0; i < 30 && !(f.browserRow() && f.browserRow()->dessin == dessin); ++i) f.nextClick();
    ASSERT_TRUE(f.browserRow() && f.browserRow()->dessin == dessin) << dessin;
}
// Clicks marker j and hands the module form that opens to `check`; false when none opened.
bool clickMarker(kv::TFrm_Main& f, int j, std::function<void(QWidget*)> check) {
    // Set from inside the form's event loop, while panelS1Click below is still waiting for the
    // form to close.
    bool opened = false;
    whenModal([&](QWidget* w) {
        opened = true;
        check(w);
        // Runs even after a failed ASSERT in `check`, which leaves only `check`; the form would
        // otherwise stay open and hold up the test.
        w->close();
    }, &f);
    f.panelS1Click(j);
    // A click that opens nothing leaves the poll running: let it find nothing.
    return opened;
}
QString text(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<none>");
}
// Asks whether the widget would show with its window, so the window's own state does not matter. A
// widget that does not exist counts as not shown, and EXPECT_FALSE accepts that too.
bool shown(QWidget* w, const char* name) {
    auto* l = w->findChild<QWidget*>(QLatin1String(name));
    return l && l->isVisibleTo(w);
}
} // namespace

TEST(OrnModuleForms, EachMarkerOpensItsModuleWithTheFigures) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    auto& S = pr.S();
    pr.dm().S.ModeleHR = "ORN M8";
    pr.part().Edit1->setText("5000");
    f.show();
    pickRow(f, 5, "450030"); f.BitBtn1Click(); // 1 G4
    pickRow(f, 7, "450042"); f.BitBtn1Click(); // 2 CT
    pickRow(f, 6, "450041"); f.BitBtn1Click(); // 3 MK2
    pickRow(f, 6, "450060"); f.BitBtn1Click(); // 4 GD
    pickRow(f, 8, "450010"); f.BitBtn1Click(); // 5 MS
    pickRow(f, 5, "450032"); f.BitBtn1Click(); // 6 FCA, 7 G4
    // The last row adds two lines. This confirms the numbering that the marker clicks below rely
    // on.
    ASSERT_EQ(S.Lignes[6].sing, "FCA");
    EXPECT_TRUE(clickMarker(f, 1, [&](QWidget* w) {
        EXPECT_NE(dynamic_cast<kv::TFrm_detail_filtre*>(w), nullptr);
        EXPECT_EQ(text(w, "Label7a"), "1,98");
        EXPECT_EQ(text(w, "Label1a"), "G4");
        EXPECT_FALSE(shown(w, "Label9a")); // no final drop
        EXPECT_FALSE(shown(w, "Label10a")); // no carbon rows for G4
        EXPECT_FALSE(shown(w, "Label3a")); // brand hidden
    }));
    EXPECT_TRUE(clickMarker(f, 6, [&](QWidget* w) {
        EXPECT_TRUE(shown(w, "Label10a"));
        double qty = 0;
        ASSERT_TRUE(tryStrToFloat(S.Filtres[6].qteEU, qty));
        // The volume follows from the stored quantity, and dividing it by the airflow in m³/s
        // gives seconds. For a quantity of 16 that is 16 x 2,1 / 480 = 0,07, and 0,07 / 1,389 =
        // 0,050.
        const double v = qty * 2.1 / 480;
        EXPECT_EQ(text(w, "Label10a"), floatToStrFixed(v, 6, 2));
        EXPECT_EQ(text(w, "Label11a"), floatToStrFixed(v / (5000.0 / 3600.0), 6, 3));
    }));
    EXPECT_TRUE(clickMarker(f, 2, [&](QWidget* w) {
        EXPECT_NE(dynamic_cast<orn::TFrm_detail_clapet*>(w), nullptr);
        // The cast above would also accept a class derived from the expected one, so the MK2 form
        // is ruled out separately.
        EXPECT_EQ(dynamic_cast<orn::TFrm_detail_MK2*>(w), nullptr);
        EXPECT_EQ(w->windowTitle(), pr.dm().Text("txt0276"));
        EXPECT_EQ(text(w, "Label2a"), S.Clapets[2].debitCT);
        // The labels for both units are filled; only their visibility follows the chosen unit.
        EXPECT_EQ(text(w, "Label2aLS"), "1389"); // 5000 / 3,6
        EXPECT_TRUE(shown(w, "Label2a"));
        EXPECT_FALSE(shown(w, "Label2aLS"));
        EXPECT_EQ(text(w, "Label5a"), S.Clapets[2].DimIntCT);
        EXPECT_EQ(text(w, "Label4a"), S.Clapets[2].PDCCT);
    }));
    EXPECT_TRUE(clickMarker(f, 3, [&](QWidget* w) {
        EXPECT_NE(dynamic_cast<orn::TFrm_detail_MK2*>(w), nullptr);
        EXPECT_EQ(w->windowTitle(), pr.dm().Text("txt0363"));
        // The expected figures come from the state entry with the marker's number, so a form
        // filled from another line would show up here.
        EXPECT_EQ(text(w, "Label3a"), S.ClapetsMK2[3].VitesseCT);
    }));
    EXPECT_TRUE(clickMarker(f, 4, [&](QWidget* w) {
        EXPECT_NE(dynamic_cast<orn::TFrm_Detail_GD*>(w), nullptr);
        EXPECT_EQ(text(w, "Label1a"), S.SilencieuxGD[4].GDDim);
        EXPECT_EQ(text(w, "Label1b"), "mm");
        EXPECT_EQ(text(w, "Label2a"), S.SilencieuxGD[4].GDQty);
    }));
    EXPECT_TRUE(clickMarker(f, 5, [&](QWidget* w) {
        EXPECT_NE(dynamic_cast<orn::TFrm_detail_ms*>(w), nullptr);
        EXPECT_EQ(text(w, "LabelH"), S.SectionsMS[5].DimH);
        EXPECT_EQ(text(w, "LabelP"), S.SectionsMS[5].DimP);
        EXPECT_EQ(text(w, "Label22"), "22");
    }));
    f.hide();
    kv::composer::NouveauGroupe(S);
}

TEST(OrnModuleForms, MixingBoxShowsBothSidesInLitresPerSecond) {
    // `true` selects litres per second, so the airflow is typed into the l/s field below.
    Program pr(true);
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    auto& S = pr.S();
    pr.dm().S.ModeleHR = "ORN U3";
    pr.part().Edit1LS->setText("500"); // 1800 m³/h
    f.show();
    pickRow(f, 6, "450040");
    // Adding the mixing box opens the extract form first. 80 % of 1800 is 1440 m³/h, which the
    // box's form then shows as 400 l/s beside the 500 l/s of the supply.
    whenModal([](QWidget* w) { static_cast<kv::TFrm_DebitOut*>(w)->JvxSlider1->setValue(80); static_cast<kv::TFrm_DebitOut*>(w)->BitBtn1Click(); }, &f);
    f.BitBtn1Click();
    ASSERT_EQ(S.DebitExtraction, 1440);
    EXPECT_TRUE(clickMarker(f, 1, [&](QWidget* w) {
        EXPECT_NE(dynamic_cast<orn::TFrm_detail_mk3*>(w), nullptr);
        EXPECT_EQ(text(w, "Label2aLS"), "500");
        EXPECT_EQ(text(w, "Label2bLS"), "400");
        EXPECT_TRUE(shown(w, "Label2bLS"));
        EXPECT_FALSE(shown(w, "Label2b"));
        EXPECT_EQ(text(w, "Label2c"), "l/s");
        EXPECT_EQ(text(w, "Label4a"), S.Clapets[1].PDCCT);
        EXPECT_EQ(text(w, "Label4c"), S.ClapetsMK3[1].PDCCT);
        // Were the two drops equal, the two checks above could not tell whether the sides had been
        // swapped.
        EXPECT_NE(S.Clapets[1].PDCCT, S.ClapetsMK3[1].PDCCT);
    }));
    // The grille line of the box has no pressure drop: its click opens nothing.
    ASSERT_EQ(S.Lignes[3].sing, "GR");
    // Both counts matter: the click must open no window and must not give a message either.
    const int before = pr.dialogs.seen.size();
    f.panelS1Click(3);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(pr.dialogs.seen.size(), before);
    f.hide();
    kv::composer::NouveauGroupe(S);
}

namespace {
// The heater of line 2 (9 kW, inlet -10 °C) in its form at 1000 m³/h, shown (its activation
// presses OK).
void showHeater(Program& pr, orn::TFrm_detail_kw& f) {
    auto& S = pr.S();
    S.LigneKW = 2;
    S.Resistances[2].KWTotal = "9 kW";
    S.Resistances[2].KWTin = "-10";
    f.fill(2, 1000);
    f.show();
}
} // namespace

TEST(OrnModuleForms, HeaterOutletFollowsTheInletTemperature) {
    Program pr;
    auto& S = pr.S();
    orn::TFrm_detail_kw f(pr.dm());
    showHeater(pr, f);
    // 9 kW warm 1000 m³/h by about 26,7 K, so air entering at -10 °C leaves at 16,7 °C. That is
    // below the 50 °C limit: the whole power is used and the label for a reduced power stays
    // empty.
    EXPECT_EQ(f.LabelTout->text(), "16,7");
    EXPECT_EQ(f.LabelUtil->text(), "");
    EXPECT_EQ(S.Resistances[2].KWTout, "16,7");
    EXPECT_EQ(S.Resistances[2].KWUtil, "9");
    f.Edit1->selectAll();
    QTest::keyClicks(f.Edit1, "30");
    EXPECT_EQ(f.LabelTout->text(), ""); // emptied until OK
    f.SpeedButton1->click();
    // 30 + 26,7 would be 56,7 °C, so the outlet is held at 50. Only 20 of the 26,7 K are usable: 9
    // x 20 / 26,7 = 6,7 kW. The label adds brackets and the unit, the state keeps the bare figure.
    EXPECT_EQ(f.LabelTout->text(), "Max.50");
    EXPECT_EQ(f.LabelUtil->text(), "(6,7 kW)");
    EXPECT_EQ(S.Resistances[2].KWTout, "Max.50");
    EXPECT_EQ(S.Resistances[2].KWUtil, "6,7");
    EXPECT_EQ(S.Resistances[2].KWTin, "30");
    EXPECT_FLOAT_EQ(S.TinKW, 30.0f);
    // Not a number: told, nothing stored.
    f.Edit1->setText("3O");
    f.SpeedButton1->click();
    ASSERT_FALSE(pr.dialogs.seen.isEmpty());
    EXPECT_TRUE(pr.dialogs.seen.last().contains("3O"));
    EXPECT_EQ(S.Resistances[2].KWTin, "30");
    EXPECT_EQ(f.LabelTout->text(), "");
}

TEST(OrnModuleForms, AHeaterInletItCannotHeatIsRefusedAndTheStoredOneKept) {
    Program pr;
    auto& S = pr.S();
    orn::TFrm_detail_kw f(pr.dm());
    showHeater(pr, f);
    // typed, then OK: refused with one message naming the field, the stored inlet back in the
    // field and its outlet shown again
    for (const char* typed : {"50", "75", "2147483647", "-150"}) {
        const qsizetype before = pr.dialogs.seen.size();
        f.Edit1->selectAll();
        QTest::keyClicks(f.Edit1, typed);
        f.SpeedButton1->click();
        ASSERT_EQ(pr.dialogs.seen.size(), before + 1) << typed;
        const QString m = pr.dialogs.seen.last();
        // The message carries the field's caption, both limits and the inlet that stays in force.
        EXPECT_EQ(m, pr.dm().Text("txt9221").arg(f.findChild<QLabel*>("Label9")->text().trimmed(), "-100", "50", "-10"))
            << m.toStdString();
        EXPECT_EQ(f.Edit1->text(), "-10") << typed;
        EXPECT_EQ(S.Resistances[2].KWTin, "-10") << typed;
        EXPECT_EQ(f.LabelTout->text(), "16,7") << typed;
        EXPECT_FLOAT_EQ(S.TinKW, -10.0f) << typed;
    }
    // the highest inlet below the outlet's 50 °C is taken
    f.Edit1->selectAll();
    // Half a degree below the limit is still accepted, though the outlet is then held at 50.
    QTest::keyClicks(f.Edit1, "49,5");
    f.SpeedButton1->click();
    EXPECT_EQ(S.Resistances[2].KWTin, "49,5");
    EXPECT_EQ(f.LabelTout->text(), "Max.50");
}

TEST(OrnFanModule, DutyOfTheFanByTheLastMixingBox) {
    kv::ComposerState s;
    s.DebitPulsion = "3000";
    s.DebitExtraction = 2400;
    s.NbLignes = 5;
    const char* sing[] = {"", "G4", "ZEK", "MK3", "GD", "ZEK"};
    const char* pdc[] = {"", "40", "", "25", "", ""};
    const char* pdcmk3[] = {"", "", "", "30", "12", ""};
    for (int j = 1; j <= 5; ++j) {
        s.Lignes[size_t(j)].sing = sing[j];
        s.Lignes[size_t(j)].pdc = pdc[j];
        s.Lignes[size_t(j)].pdcmk3 = pdcmk3[j];
    }
    const auto before = kv::composer::FanDutyOfLine(s, 2);
    EXPECT_FALSE(before.afterMk3);
    EXPECT_EQ(before.airflow, "3000");
    EXPECT_EQ(before.pdcInt, "65"); // lines 1 up to the box, included
    const auto after = kv::composer::FanDutyOfLine(s, 5);
    EXPECT_TRUE(after.afterMk3);
    EXPECT_EQ(after.airflow, "2400");
    EXPECT_EQ(after.pdcInt, "42"); // extract drops from the box on
    s.Lignes[3].sing = "CT"; // no box: every line's supply drop
    s.Lignes[4].pdc = "7";
    // Without a box the same fan falls back to the supply side: 40 + 25 + 7 = 72.
    const auto none = kv::composer::FanDutyOfLine(s, 5);
    EXPECT_FALSE(none.afterMk3);
    EXPECT_EQ(none.pdcInt, "72");
}

TEST(OrnFanModule, TheFanFormConfirmsAReachablePoint) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    auto& S = pr.S();
    pr.dm().S.ModeleHR = "ORN U3";
    pr.part().Edit1->setText("2000");
    f.show();
    pickRow(f, 5, "450030"); f.BitBtn1Click(); // 1 G4
    pickRow(f, 8, "450001"); f.BitBtn1Click(); // 2 fan
    // A newly added fan is unconfirmed and therefore red; the change after the form has closed
    // depends on this start.
    ASSERT_TRUE(f.markerRed(2));
    bool seen = false;
    whenModal([&](QWidget* w) {
        auto* z = dynamic_cast<kv::TFrm_Detail_ZEK*>(w);
        ASSERT_NE(z, nullptr);
        seen = true;
        EXPECT_EQ(z->Label11->text(), "2000");
        // The only other line is the filter, so its drop is the whole internal pressure.
        EXPECT_EQ(z->Label44->text(), S.Lignes[1].pdc);
        EXPECT_TRUE(z->feasible());
        z->close();
    }, &f);
    f.panelS1Click(2);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(f.markerRed(2));
    EXPECT_TRUE(S.FanConfirmed[2]);
    EXPECT_FALSE(S.Ventilo3.idmapping.isEmpty());
    // The confirmed fan is in Ventilo1 as well as in Ventilo3; with a single fan in the unit
    // Ventilo2 stays empty.
    EXPECT_EQ(S.Ventilo3.idmapping, S.Ventilo1.idmapping);
    EXPECT_TRUE(S.Ventilo2.idmapping.isEmpty());
    // The next rebuild asks for the fan again.
    f.Remplirprix();
    EXPECT_TRUE(f.markerRed(2));
    f.hide();
    kv::composer::NouveauGroupe(S);
}

TEST(OrnFanModule, AFanThatCannotReachItsPointStaysUnconfirmed) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    auto& S = pr.S();
    pr.dm().S.ModeleHR = "ORN U0"; // its fan tops at 1000 m³/h
    // The fan is added at an airflow within its range; only afterwards is the supply in the state
    // raised, so the form opens on a point the fan cannot reach.
    pr.part().Edit1->setText("700");
    f.show();
    pickRow(f, 8, "450001");
    f.BitBtn1Click();
    S.DebitPulsion = "5000"; // far past the fan's curve
    bool seen = false;
    whenModal([&](QWidget* w) {
        auto* z = dynamic_cast<kv::TFrm_Detail_ZEK*>(w);
        ASSERT_NE(z, nullptr);
        seen = true;
        EXPECT_FALSE(z->feasible());
        z->close();
    }, &f);
    f.panelS1Click(1);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(f.markerRed(1));
    EXPECT_FALSE(S.FanConfirmed[1]);
    ASSERT_FALSE(pr.dialogs.seen.isEmpty());
    // Either of the two messages is accepted; what matters is that the user was told.
    EXPECT_TRUE(pr.dialogs.seen.contains(pr.dm().Text("txt9140")) || pr.dialogs.seen.contains(pr.dm().Text("txt9986")))
        << pr.dialogs.seen.join(" | ").toStdString();
    f.hide();
    kv::composer::NouveauGroupe(S);
}

// The application object has to exist before the first test creates a form.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
