// ORN's fan module: two fans in parallel, the outlet of a "DP" fan, the room step of the sound,
// the chart and the fan form with its plan, test room and help.
#include "OrnTestProgram.h"

#include <ComposerRules.h>
#include <FanChart.h>
#include <FanLibrary.h>
#include <FanMessages.h>
#include <KvNumber.h>
#include <OrnFan.h>
#include <Src_Main.h>
#include <fanform/FanCatalogueRead.h>
#include <fanform/Src_Detail_ZEK.h>
#include <plan/Src_Plan.h>
#include <settingsforms/Src_Company.h>
#include <testroom/Src_Test_Room.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace orntest;
using kv::strToFloat;

namespace {

// Runs `step` on the next modal window that opens. Arm it before the call that opens the window:
// that call blocks in the dialog's event loop, and the 10 ms timer fires inside it. `notThis`
// names a window that may already be modal and must be passed over. Whatever `step` captures by
// reference has to live until the blocking call returns.
void whenModal(std::function<void(QWidget*)> step, QWidget* notThis = nullptr) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, step, notThis] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == notThis) return;
        // Stopped before `step`, which may open further dialogs or wait; a timer still running
        // would then fire again and call `step` twice. It is deleted later, not at once, because
        // this lambda and its captures still belong to the timer's connection.
        t->stop();
        t->deleteLater();
        step(w);
    });
    t->start();
}

// Steps through the group's rows until the wanted one is shown, at most 30 times, so an unknown
// code ends in a failure and not in an endless loop. The ASSERT leaves only this helper; the
// calling test goes on.
void pickRow(kv::TFrm_Main& f, int group, const char* dessin) {
    f.groupClick(group);
    for (int i = 0; i < 30 && !(f.browserRow() && f.browserRow()->dessin == dessin); ++i) f.nextClick();
    ASSERT_TRUE(f.browserRow() && f.browserRow()->dessin == dessin) << dessin;
}

// The room step of the range, band by band: factor a, offset b (dB) and pressure correction D (dB).
constexpr double kA[8] = {1, 0.98, 0.9014, 0.9629, 1.056, 0.968, 0.968, 0.968};
constexpr double kB[8] = {0, 2.74, 1.94, 10.5, 20.28, 21.95, 21.95, 21.95};
constexpr double kD[8] = {-8, -7, -1.5, 3, 1.5, 4.9, 2.5, 3.5};

// Returned by value, so a test can alter names, voltages or powers in its own copy.
kv::FanCatalogue fanRows(Program& pr, const char* code) {
    return kv::ReadFanRows(pr.dm(), code, code).catalogue;
}

// Builds the duty from the airflow, an internal drop of 100 Pa unless told otherwise, and "0" as
// third value. The model name decides the calculation, so the same catalogue rows can be run as
// one fan or as a pair.
kv::FanFormEvaluation evaluate(const kv::FanCatalogue& c, const QString& model, const char* airflow,
                               const char* pdcInt = "100", double z = 20.4) {
    return kv::EvaluateCatalogueFan(c, kv::FanDuty{airflow, pdcInt, "0"}, z, orn::FanVariant(model).calculation);
}

double num(const QString& s) { return strToFloat(s); }

} // namespace

TEST(OrnFanCalculation, TwoFansInParallelAreOneFanAtHalfTheAirflow) {
    Program pr;
    const kv::FanCatalogue c = fanRows(pr, "ZO0701"); // "DP ZEK M6 EC", 4300 m³/h at most
    ASSERT_FALSE(c.fan.CODEID.isEmpty());
    // Both evaluations use the same rows: 3000 m³/h through one fan and 6000 m³/h through two put
    // each fan at the same point.
    const kv::FanFormEvaluation one = evaluate(c, "ORN M4", "3000");
    const kv::FanFormEvaluation two = evaluate(c, "ORN M6", "6000");
    ASSERT_TRUE(one.feasible);
    ASSERT_TRUE(two.feasible) << two.failureKey.toStdString();
    const kv::TZEK_fans& d1 = one.eval.donnees;
    const kv::TZEK_fans& d2 = two.eval.donnees;
    // Same pressures and speeds, twice the power.
    EXPECT_NEAR(num(d2.pa_B), num(d1.pa_B), 0.01 * num(d1.pa_B));
    EXPECT_NEAR(num(d2.rpmA), num(d1.rpmA), 0.01 * num(d1.rpmA));
    EXPECT_NEAR(num(d2.watt_A), 2 * num(d1.watt_A), 0.02 * num(d2.watt_A));
    EXPECT_NEAR(d2.splineM3HPAOut[49].x, 2 * 5590, 1e-6); // the curve ends at free delivery, 1,3 x 4300 m³/h
    // Chart range of both fans; the name shows the pair.
    EXPECT_EQ(d1.graphmin, "860");
    EXPECT_EQ(d1.graphmax, "4300");
    EXPECT_EQ(d2.graphmin, "1720");
    EXPECT_EQ(d2.graphmax, "8600");
    EXPECT_EQ(two.eval.display.nom, "2 x DP ZEK M6 EC");
    EXPECT_EQ(one.eval.display.nom, "DP ZEK M6 EC");
    // Outlets: two for "DP", twice again for the pair, so both see 4,04 m/s → 9,81 Pa laws alike.
    const double s1 = 0.290 * 0.690 * 2;
    const double v1 = 3000 / (3600 * s1);
    EXPECT_EQ(d1.padyn, kv::floatToStrFixed(9.81 * (v1 / 4.04) * (v1 / 4.04), 5, 0));
    EXPECT_EQ(d2.padyn, d1.padyn);
    // Sound: one fan at half the airflow, plus 3 dB in every band.
    ASSERT_TRUE(two.power.ok);
    // Works on a copy of the pair's data with only the airflow halved, then calls the sound
    // calculation directly, so the expected level does not come from the pair's own path.
    kv::TZEK_fans half = d2;
    half.m3h_A = kv::floatToStrFixed(num(d2.m3h_A) / 2, 8, 0);
    const kv::FanSoundPower single = kv::CalculSonVentilo(half, c.ad);
    ASSERT_TRUE(single.ok);
    for (int k = 0; k < 8; ++k)
        if (single.Lw[size_t(k)] > 0) {
            EXPECT_FLOAT_EQ(two.power.Lw[size_t(k)], single.Lw[size_t(k)] + 3.0f) << k;
        }
}

TEST(OrnFanCalculation, SoundPressureTakesTheRoomStep) {
    Program pr;
    const kv::FanCatalogue c = fanRows(pr, "ZO0301");
    // Two different room steps show that the given value enters the result, not a fixed one.
    for (double z : {20.4, 8.0}) {
        const kv::FanFormEvaluation e = evaluate(c, "ORN U3", "3000", "100", z);
        ASSERT_TRUE(e.feasible);
        ASSERT_TRUE(e.soundOk);
        double sum = 0;
        for (int k = 0; k < 8; ++k) {
            const double lw = e.power.Lw[size_t(k)];
            // Recomputes the level by hand and cuts it at 0. Example for band 1 with a power level
            // of 80 dB and z = 20,4: 0,98 x 80 - 2,74 - 3 - 20,4 - 7 = 45,26 dB.
            const double lp = std::max(0.0, kA[k] * lw - kB[k] - 3 - z + kD[k]);
            EXPECT_NEAR(e.spectra.Lp[size_t(k)], lp, 1e-3) << "band " << k << " z " << z;
            // The grid text is made from the unrounded level, so the expected text starts from the
            // spectrum and not from another text.
            EXPECT_EQ(e.grids.lp[size_t(k)], kv::floatToStrFixed(e.spectra.Lp[size_t(k)], 4, 1));
            // Levels add as energies: two bands of 40 dB make 43,0 dB, not 80. A band cut to 0 dB
            // still adds 1 to the sum, so the logarithm never gets zero.
            sum += std::pow(10.0, e.spectra.Lp[size_t(k)] / 10);
        }
        EXPECT_EQ(e.grids.totalLp, kv::floatToStrFixed(10 * std::log10(sum), 3, 1));
    }
}

// Each case puts a name and a voltage on a copy of the same rows, so differences in outlet area,
// shown voltage and current come from these two texts alone.
TEST(OrnFanCalculation, DpOutletsVoltageAndTheSmallestPower) {
    Program pr;
    const kv::FanCatalogue base = fanRows(pr, "ZO0301");
    struct Case {
        const char* name;
        const char* tension;
        int outlets;
        const char* voltage;
        bool threePhase;
    };
    const Case cases[] = {
        {"ZEK U3 EC fan", "230 V", 1, "230", false},
        {"DP ZEK U3 EC fan", "400 V", 2, "3 x 400", true},
        {"ZEK U3 EC fan", "400V 3~", 1, "3 x 400", true}, // shown as the current is computed
        {"XDP ZEK", "230 V", 1, "230", false},             // "DP" only at the start of the name
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        kv::FanCatalogue c = base;
        c.fan.LIBELLE = k.name;
        c.fan.TENSION = k.tension;
        const kv::FanFormEvaluation e = evaluate(c, "ORN U3", "3000");
        ASSERT_TRUE(e.feasible);
        const kv::TZEK_fans& d = e.eval.donnees;
        // The section is in millimetres, hence the two divisions by 1000. A second outlet halves
        // the velocity, which leaves a quarter of the dynamic pressure.
        const double s = num(d.sect_h) / 1000 * num(d.sect_l) / 1000 * k.outlets;
        const double v = 3000 / (3600 * s);
        EXPECT_EQ(d.padyn, kv::floatToStrFixed(9.81 * (v / 4.04) * (v / 4.04), 5, 0));
        EXPECT_EQ(e.eval.display.voltage, k.voltage);
        const double p = num(d.watt_A), cosphi = num(d.cosphi);
        // The power factor is a percentage, hence the 0.01. For 1000 W at 90, one phase gives 1000
        // / (230 x 0,9) = 4,83 A and three phases give 1000 / (1,732 x 400 x 0,9) = 1,60 A.
        const double amp = k.threePhase ? p / (std::sqrt(3.0) * 400 * cosphi * 0.01) : p / (230 * cosphi * 0.01);
        // The tolerance is just above 0,005, the largest rounding error of a current written with
        // two decimals.
        EXPECT_NEAR(num(d.amp), amp, 0.006);
    }
    // A fan whose power at A rounds to nothing is written 1 W, and still reaches its point.
    kv::FanCatalogue tiny = base;
    // Only filled points are replaced; an empty entry stays empty, so the power curve keeps the
    // points it had.
    for (QString& w : tiny.fan.WATT)
        if (!w.isEmpty()) w = "0,2";
    const kv::FanFormEvaluation e = evaluate(tiny, "ORN U3", "3000");
    ASSERT_TRUE(e.feasible) << e.failureKey.toStdString();
    EXPECT_EQ(e.eval.donnees.watt_A, "1");
    // The same rows and duty fail with the default calculation, which shows that the smallest
    // power of 1 W comes with the variant's calculation.
    EXPECT_FALSE(kv::EvaluateCatalogueFan(tiny, kv::FanDuty{"3000", "100", "0"}, 20.4).feasible);
}

TEST(OrnFanChart, BandUnderTheCurveAndTheSystemCurveInGreen) {
    Program pr;
    // The factor turns m³/h into the shown unit: 1 keeps m³/h, 3.6 gives l/s.
    for (float factor : {1.0f, 3.6f}) {
        SCOPED_TRACE(factor);
        const kv::FanFormEvaluation e = evaluate(fanRows(pr, "ZO0701"), "ORN M6", "6000");
        ASSERT_TRUE(e.feasible);
        QImage img(548, 677, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        const kv::FanChartInfo info =
            kv::DessinerCourbe(p, img.size(), e.eval.donnees, factor, kv::FanChartStyle::composerFanForm());
        // The painter has to be finished before the pixels of its image are read.
        p.end();
        ASSERT_TRUE(info.band);
        // Rebuilds the chart's frame from the picture size, the factor and the scales handed back,
        // so that px() turns an airflow into the column the drawing used.
        kv::FanChartFrame fr;
        fr.width = 548;
        fr.height = 677;
        fr.scaleX = info.scaleX;
        fr.scaleY = info.scaleY;
        fr.facteurDebit = factor;
        // The pair's range from graphmin to graphmax bounds the band: yellow left of x0 or right
        // of x1 counts as outside.
        const int x0 = fr.px(1720), x1 = fr.px(8600);
        int yellow = 0, green = 0, brightGreen = 0, outside = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Colours are compared exactly, so blended pixels at smoothed edges count for none
                // of them. That is why the totals below are checked against a minimum and not an
                // exact number.
                if (c == QColor(255, 255, 0)) {
                    ++yellow;
                    if (x < x0 || x > x1) ++outside;
                }
                if (c == QColor(0, 128, 0)) ++green;
                if (c == QColor(0, 255, 0)) ++brightGreen;
            }
        EXPECT_GT(yellow, 1000);
        EXPECT_EQ(outside, 0);
        EXPECT_GT(green, 50);
        // This chart style draws the system curve in dark green; a single pixel of the bright
        // green would mean another style's colour was used.
        EXPECT_EQ(brightGreen, 0);
        // The duty line stands at the airflow in the shown unit.
        EXPECT_EQ(info.pointA.x(), int(std::lround(6000 * info.scaleX / factor + 35)));
    }
}

namespace {
// An ORN M6 row with a filter and a fan, the fan form open on it; `inForm` runs in the form.
void withFanForm(Program& pr, std::function<void(kv::TFrm_Main&, kv::TFrm_Detail_ZEK&)> inForm,
                 const char* model = "ORN M6", const char* airflow = "6000") {
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.dm().S.ModeleHR = model;
    pr.part().Edit1->setText(airflow);
    f.show();
    pickRow(f, 5, "450030"); f.BitBtn1Click(); // 1 G4
    pickRow(f, 8, "450001"); f.BitBtn1Click(); // 2 fan
    bool seen = false;
    // The references captured here stay valid because panelS1Click returns only once the fan form
    // has closed.
    whenModal([&](QWidget* w) {
        auto* z = dynamic_cast<kv::TFrm_Detail_ZEK*>(w);
        ASSERT_NE(z, nullptr);
        seen = true;
        inForm(f, *z);
        // Closing ends the form's event loop and lets panelS1Click return. It also runs after a
        // failed ASSERT in `inForm`, since that leaves only `inForm`.
        z->close();
    }, &f);
    f.panelS1Click(2);
    // Without this check a form that never opened would skip every expectation in `inForm`
    // unnoticed.
    EXPECT_TRUE(seen);
}
} // namespace

TEST(OrnFanForm, TwoFansShowTheirPointCaptionsAndRoomSound) {
    Program pr;
    auto& S = pr.S();
    // The room step is stored before the form opens, with a decimal comma; the levels below must
    // then follow 12,4 and not the 20,4 used in the calculation tests.
    pr.dm().settings().writeString("ORN Serie\\SoundTestRoom", "z", "12,40");
    QStringList lw;
    QString total;
    withFanForm(pr, [&](kv::TFrm_Main&, kv::TFrm_Detail_ZEK& z) {
        EXPECT_TRUE(z.feasible());
        EXPECT_EQ(z.Label19->text(), "2 x DP ZEK M6 EC");
        EXPECT_EQ(z.Label20->text(), "ZO0701");
        EXPECT_EQ(z.Label13->text(), "3 x 400");
        EXPECT_EQ(z.Label32->text(), pr.dm().Text("txt0219") + " (B-A)");
        EXPECT_EQ(z.Label39->text(), pr.dm().Text("txt0225"));
        EXPECT_EQ(z.Label40->text(), pr.dm().Text("txt0227"));
        EXPECT_TRUE(z.Label41->text().startsWith(pr.dm().Text("txt0226") + " : ")) << z.Label41->text().toStdString();
        EXPECT_TRUE(z.Label42->text().startsWith(pr.dm().Text("txt0228") + " : "));
        EXPECT_EQ(z.StringGrid2->cell(8, 0), "dBL");
        for (int k = 0; k < 8; ++k) {
            const double l = num(z.StringGrid2->cell(k, 0));
            // The shown level is rounded to 0,1 dB: the pressure follows within that.
            const double lp = std::max(0.0, kA[k] * l - kB[k] - 3 - 12.4 + kD[k]);
            EXPECT_NEAR(num(z.StringGrid4->cell(k, 0)), lp, 0.1) << k;
            lw << z.StringGrid2->cell(k, 0);
        }
        // Cuts off the caption and " : " so that the bare figure can be compared with the stored
        // total after the form has closed.
        total = z.Label42->text().mid((pr.dm().Text("txt0228") + " : ").size());
        // The chart is the form's picture.
        EXPECT_TRUE(z.chartInfo().band);
    });
    EXPECT_TRUE(S.FanConfirmed[2]);
    ASSERT_EQ(lw.size(), 8);
    EXPECT_EQ(S.Ventilo3.dbL63, lw[0]);
    EXPECT_EQ(S.Ventilo3.dbL8000, lw[7]);
    EXPECT_EQ(S.Ventilo3.dbATot, total);
    EXPECT_EQ(S.Ventilo3.graphmax, "8600");
    kv::Frm_Main(pr.dm()).hide();
    kv::composer::NouveauGroupe(S);
}

TEST(OrnFanForm, PlanTestRoomAndHelpFromTheForm) {
    Program pr;
    auto& S = pr.S();
    withFanForm(pr, [&](kv::TFrm_Main& main, kv::TFrm_Detail_ZEK& z) {
        // Plan: the drawing of the fan, under the range's caption; the form comes back.
        bool plan = false;
        // The fan form is itself modal here. Passing it as `notThis` makes the poll wait for the
        // plan; otherwise the first tick would hand the fan form to the step.
        whenModal([&](QWidget* w) {
            auto* p = dynamic_cast<kv::TFrm_Plan*>(w);
            ASSERT_NE(p, nullptr);
            plan = true;
            EXPECT_EQ(p->windowTitle(), pr.dm().Text("txt0925") + " Serie");
            EXPECT_TRUE(p->planExists());
            EXPECT_TRUE(p->planPath().endsWith("Drawings/ZO0701.svg")) << p->planPath().toStdString();
            EXPECT_FALSE(z.isVisible());
            p->close();
        }, &z);
        z.BitBtnWithColor1->click();
        EXPECT_TRUE(plan);
        EXPECT_TRUE(z.isVisible());
        // Test room: its closing refreshes the composer's markers.
        S.FanConfirmed[2] = true; // what the refresh must show
        // Setting the flag alone does not repaint the marker, so it must still be red here. Only
        // then does its change further down prove that closing the test room did the refresh.
        ASSERT_TRUE(main.markerRed(2));
        bool room = false;
        whenModal([&](QWidget* w) {
            ASSERT_NE(dynamic_cast<kv::TFrm_Test_Room*>(w), nullptr);
            room = true;
            w->close();
        }, &z);
        z.BitBtnWithColor3->click();
        EXPECT_TRUE(room);
        EXPECT_FALSE(main.markerRed(2));
        // Help on the units: closes as soon as another window is activated.
        bool help = false;
        QWidget other;
        whenModal([&](QWidget* w) {
            auto* h = dynamic_cast<kv::TFrm_Help_Unit*>(w);
            ASSERT_NE(h, nullptr);
            help = true;
            EXPECT_EQ(h->Label1->text(), pr.dm().Text("txt0323"));
            EXPECT_EQ(h->Label3->text(), pr.dm().Text("txt0324"));
            // The help must first be the active window and have its events handled; otherwise
            // activating the other window would not count as the help losing its activation.
            QApplication::setActiveWindow(h);
            QApplication::processEvents();
            other.show();
            QApplication::setActiveWindow(&other);
        }, &z);
        auto* guard = new QTimer; // the help would otherwise stay open
        guard->setSingleShot(true);
        // The click below blocks until the help closes. If it does not close by itself, this
        // records a failure after 3 s and closes it, so the test run cannot hang.
        QObject::connect(guard, &QTimer::timeout, [&] {
            if (auto* h = dynamic_cast<kv::TFrm_Help_Unit*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the help stayed open";
                h->close();
            }
        });
        guard->start(3000);
        z.BitBtnWithColor5->click();
        // The help normally closes long before the 3 s are over; deleting the guard keeps it from
        // firing later.
        delete guard;
        EXPECT_TRUE(help);
        other.hide();
    });
    kv::Frm_Main(pr.dm()).hide();
    kv::composer::NouveauGroupe(S);
}

TEST(OrnFanForm, TypedPressuresWithoutAPointAreRefused) {
    Program pr;
    auto& S = pr.S();
    // The U0 fan tops at 1000 m³/h: 5000 m³/h has no point even without external pressure.
    withFanForm(pr, [&](kv::TFrm_Main&, kv::TFrm_Detail_ZEK& z) {
        EXPECT_FALSE(z.feasible());
        // Forgets the messages from opening the form, so that the count below covers only the
        // typed pressure.
        pr.dialogs.seen.clear();
        z.EditPDCExterne->setText("10");
        // A typed pressure is evaluated after a short delay. Until then the button is disabled and
        // close() has no effect, so the form cannot hand back figures that do not match the field.
        EXPECT_FALSE(z.BitBtnWithColor2->isEnabled()); // pending: no close
        z.close();
        EXPECT_TRUE(z.isVisible());
        // Waits with the event loop running, long enough for the delayed evaluation to take place.
        QTest::qWait(400);
        EXPECT_TRUE(z.BitBtnWithColor2->isEnabled());
        // The message names the field; with no point the form keeps no external pressure.
        const QString field = pr.dm().Text("txt0254");
        ASSERT_EQ(pr.dialogs.seen.size(), 1) << pr.dialogs.seen.join(" | ").toStdString();
        EXPECT_EQ(pr.dialogs.seen[0], field + ": 10 Pa " + pr.dm().Text("txt0317"));
        EXPECT_EQ(z.EditPDCExterne->text(), "");
        pr.dialogs.seen.clear();
        // The second character is the letter O, so the text is not a number. It gets another
        // message than the unreachable 10 Pa, but the field is emptied just the same.
        z.EditPDCExterne->setText("1O");
        QTest::qWait(400);
        EXPECT_EQ(pr.dialogs.seen, QStringList{field + ": " + pr.dm().Text("txt9068").replace("%1", "1O")});
        EXPECT_EQ(z.EditPDCExterne->text(), "");
        EXPECT_TRUE(z.BitBtnWithColor2->isEnabled());
    }, "ORN U0", "5000");
    // Closing without a reachable point leaves the line unconfirmed and Ventilo3 at an airflow of
    // "0".
    EXPECT_FALSE(S.FanConfirmed[2]);
    EXPECT_EQ(S.Ventilo3.m3h_A, "0");
    kv::Frm_Main(pr.dm()).hide();
    kv::composer::NouveauGroupe(S);
}

TEST(OrnFanForm, ARefusedPressureNamesTheFieldAndKeepsTheFanAtTheLastOne) {
    Program pr;
    auto& S = pr.S();
    QStringList at50;
    withFanForm(pr, [&](kv::TFrm_Main&, kv::TFrm_Detail_ZEK& z) {
        ASSERT_TRUE(z.feasible());
        const QString available = z.Label33->text().trimmed(); // at 0 Pa
        // Makes sure that 50 Pa lies within reach of this fan; the rest of the test needs it as an
        // accepted value.
        ASSERT_GT(num(available), 50.0);
        // A snapshot of four labels and the first sound band; comparing two of them shows whether
        // the fan was evaluated anew.
        auto shown = [&] {
            return QStringList{z.Label16->text(), z.Label14->text(), z.Label15->text(), z.Label33->text(),
                               z.StringGrid2->cell(0, 0)};
        };
        const QStringList at0 = shown();
        // Replaces the field's content with real key presses and then waits out the delayed
        // evaluation, so every call ends with the form settled.
        auto type = [&](const QString& text) {
            z.EditPDCExterne->setFocus();
            z.EditPDCExterne->selectAll();
            QTest::keyClick(z.EditPDCExterne, Qt::Key_Backspace);
            QTest::keyClicks(z.EditPDCExterne, text);
            QTest::qWait(400);
        };
        pr.dialogs.seen.clear();
        type("50");
        EXPECT_TRUE(pr.dialogs.seen.isEmpty()) << pr.dialogs.seen.join(" | ").toStdString();
        at50 = shown();
        ASSERT_NE(at50, at0);
        const QString field = pr.dm().Text("txt0254");
        // One more than the available pressure, written without decimals: 123,4 gives "124".
        // Rounding takes off at most 0,5, so the value always stays above the limit.
        const QString justAbove = QString::number(num(available) + 1, 'f', 0);
        for (const QString& typed : {justAbove, QStringLiteral("1O"), QStringLiteral("-30")}) {
            SCOPED_TRACE(typed.toStdString());
            pr.dialogs.seen.clear();
            type(typed);
            // Too high, not a number and negative get the same message: the field, the typed text,
            // the limit read at 0 Pa, and the 50 Pa that stay in force.
            EXPECT_EQ(pr.dialogs.seen, QStringList{pr.dm().Text("txt9548").arg(field, typed, available, "50")});
            EXPECT_EQ(z.EditPDCExterne->text(), "50");
            EXPECT_EQ(shown(), at50);
            EXPECT_TRUE(z.BitBtnWithColor2->isEnabled());
        }
    });
    EXPECT_TRUE(S.FanConfirmed[2]);
    // The closing hands back the fan at 50 Pa (the point shown is A: some pressure is left).
    ASSERT_EQ(at50.size(), 5);
    EXPECT_EQ(S.Ventilo3.watt_A, at50[1]);
    EXPECT_EQ(S.Ventilo3.pa_A, "50");
    kv::Frm_Main(pr.dm()).hide();
    kv::composer::NouveauGroupe(S);
}

// Widgets need an application object, so it is created before the tests run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
