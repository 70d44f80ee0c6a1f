// The RMTKPV AC detail form and its chart: points A and C, the supply and capacitor texts,
// the nominal limits, the sound at C or at A, the limit parabolas with their temperatures,
// the bands and the warning; and the AC road in real modal loops.

#include "RmtkpvCandidates.h"
#include "RmtkpvFixture.h"

#include "../Src_Choix_AC.h"
#include "../Src_Detail_AC.h"

#include <KvNumber.h>
#include <Src_Menu.h>
#include <Src_NR_Curves.h>

#include <QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using namespace rmtkpvtest;
using kv::rmtkpv::TFrm_Detail_AC;

namespace {

// Members are built from top to bottom and destroyed in reverse, so the form goes before the run
// whose data module it was given.
struct AcDetail {
    Messages messages;
    RmtkpvRun run;
    std::unique_ptr<TFrm_Detail_AC> form;
    // The settings function is handed to the run's constructor, so its values are in place before
    // the form is built. With duty false the selection counts as one without a requested point.
    explicit AcDetail(const fanunit::ZOR_fans& r, bool duty = true, const std::function<void(SettingsStore&)>& settings = {})
        : run(settings)
    {
        // The selection is filled before the form is built, and codeid and Tnumb are copied from
        // that same record before show(), so the form can only be asked for a fan that is in the
        // list.
        run.sel().AC_fans = {r};
        run.sel().SansPointDemande = !duty;
        form = std::make_unique<TFrm_Detail_AC>(*run.dm);
        form->codeid = r.id;
        form->Tnumb = r.test;
        form->show();
    }
    QString t(const char* l) { return form->L(QString::fromLatin1(l))->text(); }
};

} // namespace

// A can be chosen only while its airflow does not exceed that of C: 800 and 850 against 850 enable
// the button, 900 disables it.
TEST(RmtkpvAcDetail, PointAChoiceFollowsTheAirflowsOfAAndC)
{
    for (const auto& [a, c, enabled] : {std::tuple<const char*, const char*, bool>{"800", "850", true},
                                        {"850", "850", true}, {"900", "850", false}}) {
        AcDetail d(acCandidate(a, c));
        EXPECT_EQ(d.form->RadioButton2->isEnabled(), enabled) << a << "/" << c;
    }
}

TEST(RmtkpvAcDetail, ThreePhaseAndSinglePhaseTexts)
{
    {
        // The inner block destroys this form and its run before the single-phase ones are built.
        AcDetail d(acCandidate("800", "850"));
        EXPECT_EQ(d.t("Label13"), "3 x 400");
        EXPECT_EQ(d.t("Label63"), "3 x 400 V - 50 Hz");
        EXPECT_EQ(d.t("Label49"), "");
        // A three-phase fan shows dashes in these two labels; the single-phase fan below shows 4
        // and ESB1 there.
        EXPECT_EQ(d.t("Label57"), "-");
        EXPECT_EQ(d.t("Label61"), "-");
        EXPECT_EQ(d.t("Label11"), "850");
        EXPECT_EQ(d.t("Label33"), "800");
        EXPECT_EQ(d.t("Label12"), "220");
        EXPECT_EQ(d.t("Label45"), "200");
        EXPECT_EQ(d.t("Label66"), "45,0");
        EXPECT_TRUE(d.t("Label3").endsWith(" (C)"));
        // cell() takes the column first, then the row. Row 0 belongs to the lower limit and row 1
        // to the upper one, so cell(4, 1) is the upper limit's 70 °C.
        EXPECT_EQ(d.form->StringGrid7->cell(0, 0), "2800");
        EXPECT_EQ(d.form->StringGrid7->cell(2, 0), "1,6"); // the maximum current with the lower limit
        EXPECT_EQ(d.form->StringGrid7->cell(4, 1), "70");
        EXPECT_EQ(d.form->StringGrid6->cell(0, 1), "(m³/h)");
    }
    // Only three fields differ from the fan above, so the changed texts come from them. The speed
    // 2 shows up as the "(S2)" behind the fan's name.
    auto one = acCandidate("800", "850");
    one.tri = false;
    one.tension = "230";
    one.speed = "2";
    AcDetail d(one);
    EXPECT_EQ(d.t("Label49"), "(4)");
    EXPECT_EQ(d.t("Label57"), "4");
    EXPECT_EQ(d.t("Label61"), "ESB1");
    EXPECT_EQ(d.t("Label63"), "230 V - 50 Hz");
    EXPECT_EQ(d.t("Label19"), "DD 7/7 4P (S2)");
}

TEST(RmtkpvAcDetail, TheRadioButtonsChooseThePointOfTheSound)
{
    AcDetail d(acCandidate("800", "850"));
    // C is the operating point (850 m3/h on the curve), A the requested point (800 m3/h).
    EXPECT_EQ(d.form->RadioButton1->text(), "Operating point (C)");
    EXPECT_EQ(d.form->RadioButton2->text(), "Requested point (A)");
    ASSERT_TRUE(d.form->sound().power.ok);
    EXPECT_FLOAT_EQ(d.form->sound().power.Q, 850);
    // The speed term X is 0 at C; it comes in only when the sound is taken at A.
    EXPECT_FLOAT_EQ(d.form->sound().power.X, 0);
    // Kept as text so that the check after the click can tell that the grid was really filled
    // again and not just the internal result.
    const QString atC = d.form->grids[3]->cell(0, 0);
    d.form->RadioButton2->click();
    EXPECT_FLOAT_EQ(d.form->sound().power.Q, 800);
    // 1500 rpm is the synchronous speed of a 4-pole motor at 50 Hz. At 1300 rpm the term is 10 -
    // 8.667 = 1.333.
    EXPECT_NEAR(d.form->sound().power.X, 10 - 10 * 1300.0 / 1500, 1e-4);
    EXPECT_NE(d.form->grids[3]->cell(0, 0), atC);
    EXPECT_EQ(d.form->RadioButton2->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(d.run.sel().Detail.StringGrid[3][0], d.form->grids[3]->cell(0, 0)); // the NR chart's spectrum
}

TEST(RmtkpvAcDetail, TheSoundHeaderHoldsItsChoicesAndTheCheckButtonInEveryLanguage)
{
    // In each language of the texts, with the check button shown (a user who keeps the fan
    // data) and without: the heading, both point choices, the check and help buttons and the
    // grids of the sound panel each whole, none over another, all inside the page.
    for (int language = 1; language <= 4; ++language)
        for (const bool check : {true, false}) {
            // Eight combinations run through the same checks, so each message carries the language
            // and the state of the check button.
            const std::string at = "language " + std::to_string(language) + (check ? ", check button" : "");
            // Both values must be in the settings before the form exists, because the layout is
            // examined as soon as the constructor has shown it.
            AcDetail d(acCandidate("800", "850"), true, [language, check](SettingsStore& s) {
                s.writeInteger("Commun\\User", "Languageid", language);
                s.writeString("Commun\\User", "UpdateFan", check ? "YES" : "no");
            });
            QWidget* panel = d.form->Panelson;
            ASSERT_EQ(d.form->BitBtn6->isVisible(), check) << at;
            // A button narrower than its size hint would cut off its text in the longer languages.
            for (QRadioButton* b : {d.form->RadioButton1, d.form->RadioButton2})
                EXPECT_GE(b->width(), b->sizeHint().width()) << at << ": " << b->text().toStdString();
            QLabel* heading = d.form->L(QStringLiteral("Label43"));
            // A QLabel clips a long text without any sign, so the width of the text itself is
            // measured in the label's own font.
            EXPECT_GE(heading->width(), heading->fontMetrics().horizontalAdvance(heading->text())) << at;
            QList<QWidget*> shown;
            // Only direct children are taken, since geometry() is relative to the parent and
            // deeper widgets would be measured in other coordinates. Hidden ones, such as the
            // check button when it is switched off, may lie under others and are left out.
            for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible()) shown << w;
            for (int i = 0; i < shown.size(); ++i) {
                EXPECT_TRUE(panel->rect().contains(shown[i]->geometry())) << at << ": " << shown[i]->objectName().toStdString();
                // Starting at i + 1 compares each pair once and no widget with itself. Rectangles
                // that merely touch share no pixel and do not count as intersecting.
                for (int j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                        << at << ": " << shown[i]->objectName().toStdString() << " over " << shown[j]->objectName().toStdString();
            }
            EXPECT_TRUE(d.form->TabSheet2->rect().contains(panel->geometry())) << at;
        }
}

TEST(RmtkpvAcDetail, WithoutADutyTheTechnicalPageLimitsAndBands)
{
    // A fan without a duty has zeros for both airflows and for the pressure of A, in line with the
    // false passed to the constructor.
    auto r = acCandidate("0", "0");
    r.pa_A = "0";
    AcDetail d(r, false);
    EXPECT_FALSE(d.form->PageControl1->isTabVisible(1));
    EXPECT_FALSE(d.form->BitBtn4->isEnabled());
    const auto& g = d.form->chartInfo();
    // No duty is not an error for the chart: the curve, the limits and the bands are still drawn,
    // and just the duty lines and the warning are left out.
    EXPECT_FALSE(g.blank);
    EXPECT_FALSE(g.dutyLines);
    EXPECT_FALSE(g.warning);
    EXPECT_EQ(g.temperatureLabels, QStringList({"Tm=45°C", "Tm=70°C"}));
    EXPECT_TRUE(d.form->SpeedButton1->isVisible());
    for (const auto& b : g.bands)
        EXPECT_FALSE(b.empty);
    EXPECT_FALSE(d.form->sound().power.ok); // no sound without a duty
    EXPECT_EQ(d.form->StringGrid7->cell(1, 1), "360");
}

TEST(RmtkpvAcGraph, LimitsWarningAndBands)
{
    // The chart data below keep plain pointers to this record's curves, so it must live as long as
    // d is used for drawing.
    const fanunit::ZOR_fans r = acCandidate("800", "850");
    rmtkpv::AcGraphData d;
    d.fan = &r.splineM3HPAOut;
    d.system = &r.courbesystOut;
    d.amp = &r.splineM3HAOut;
    d.watt = &r.splineM3HWOut;
    d.rpm = &r.splineM3HRPMOut;
    // Values go in as the texts the form shows, with a decimal comma where needed, which is why a
    // limit can also be something that is not a number.
    d.m3h_A = "800";
    d.pa_A = "200";
    d.m3h_C = "850";
    d.pa_C = "220";
    d.padispo = "0";
    d.test = "6000";
    d.nom = "DD 7/7 4P";
    d.sect_h = "200";
    d.sect_l = "250";
    d.amp_C = "1,28";
    d.watt_C = "235";
    d.rpmC = "1372";
    d.pamin = "0";
    d.pamax = "360";
    d.tmin = "45";
    d.tmax = "70";
    d.warning = "W";
    d.duty = true;
    // The image is just a surface to paint on here; the checks read the returned AcGraphInfo and
    // no pixels.
    QImage img(528, 668, QImage::Format_RGB32);
    QPainter p(&img);
    rmtkpv::AcGraphInfo g = rmtkpv::DrawAcFanGraph(p, img.size(), d);
    // pamin 0: the parabola ends at the curve's last airflow.
    ASSERT_TRUE(g.qMin.has_value());
    EXPECT_DOUBLE_EQ(*g.qMin, 3000);
    ASSERT_TRUE(g.qMax.has_value());
    // The expected value treats the fan curve as p = 420 x (1 - (q / 3000)²). At 360 Pa this gives
    // q = 3000 x 0.378, about 1134 m3/h, with 20 m3/h of tolerance.
    EXPECT_NEAR(*g.qMax, 3000 * std::sqrt(1 - 360.0 / 420), 20);
    EXPECT_EQ(g.pointLabels, QStringList({"(A=C)"}));
    // The three bands together use exactly the divisions of the pressure axis.
    EXPECT_EQ(g.bandDivisions[0] + g.bandDivisions[1] + g.bandDivisions[2], g.y.n);
    // C below the upper limit's airflow: the warning.
    EXPECT_TRUE(g.warning);
    // About 1234 m3/h, between the upper limit's 1134 and the lower limit's 3000, so the warning
    // must go.
    d.m3h_C = floatToStrFixed(*g.qMax + 100, 5, 0);
    g = rmtkpv::DrawAcFanGraph(p, img.size(), d);
    EXPECT_FALSE(g.warning);
    d.m3h_C = "3000"; // on the lower limit's airflow: excluded
    g = rmtkpv::DrawAcFanGraph(p, img.size(), d);
    EXPECT_TRUE(g.warning);
    // A limit that is not a number draws nothing for it, and no warning.
    d.pamax = "x";
    // C still stands at 3000, which gave the warning just before, so its absence now comes from
    // the unreadable limit alone.
    g = rmtkpv::DrawAcFanGraph(p, img.size(), d);
    EXPECT_FALSE(g.qMax.has_value());
    EXPECT_FALSE(g.warning);
    EXPECT_EQ(g.temperatureLabels, QStringList({"Tm=45°C"}));
    // A band of 5 divisions falling from 6 to 2: 8,0 6,0 4,0 2,0.
    PlotArray falling{};
    // The values fall evenly from 6 at 100 m3/h to 2 at 5000 m3/h; dividing by 49 puts the last of
    // the 50 points exactly on 2.
    for (int i = 0; i < 50; ++i)
        falling[size_t(i)] = PlotPoint{100.0 * (i + 1), 6 - 4.0 * i / 49};
    const rmtkpv::BandScale b = rmtkpv::BandScaleOf(falling, 50, 5);
    EXPECT_EQ(b.step, 2);
    EXPECT_EQ(b.lower, 0);
    EXPECT_EQ(b.span, 10);
    // Five divisions of 2 reach from 0 to 10. The labels run from the top down and name the four
    // inner lines, not the ends 0 and 10.
    EXPECT_EQ(b.labels, QStringList({" 8,0", " 6,0", " 4,0", " 2,0"}));
}

TEST(RmtkpvRoad, AcPictureListDetailAndNoiseRatingCurvesInRealModalLoops)
{
    RmtkpvRun run;
    Messages msgs;
    TFrm_Menu menu(*run.dm);
    menu.show();
    // The checks inside the callbacks are worth something only if the callbacks ran, so each sets
    // its flag and the flags are tested at the end.
    bool listSeen = false, detailSeen = false, nrSeen = false;
    // configurationClick blocks in the list's modal loop, so the steps for the list are queued
    // beforehand and run inside that loop. The detail form and the curves are handled the same
    // way, one level deeper each time.
    QTimer::singleShot(0, [&] {
        auto* list = dynamic_cast<rmtkpv::TFrm_Choix_AC*>(topDialog());
        ASSERT_TRUE(list);
        listSeen = true;
        QTest::keyClicks(list->Edit1, "1500");
        QTest::keyClicks(list->Edit2, "150");
        // The typed duty is evaluated with a delay through Timer1; reading the columns earlier
        // would show the state before the typing.
        waitForRefill(list->Timer1);
        if (run.sel().SansPointDemande) { // never left open on a failure
            ADD_FAILURE() << "the typed duty was not evaluated";
            list->reject();
            return;
        }
        // Read before the click, to prove that the detail form opens for the fan of the first
        // column.
        const QString code = list->columns[0].val[9]->text();
        QTimer::singleShot(0, [&, code] {
            auto* detail = dynamic_cast<TFrm_Detail_AC*>(topDialog());
            ASSERT_TRUE(detail);
            detailSeen = true;
            EXPECT_EQ(detail->L("Label20")->text(), code);
            EXPECT_TRUE(detail->chartInfo().dutyLines);
            QTimer::singleShot(0, [&] {
                auto* nr = dynamic_cast<TFrm_NR_Curves*>(topDialog());
                ASSERT_TRUE(nr);
                nrSeen = true;
                nr->reject();
            });
            // Returns once the callback above has rejected the curves; closing the detail form
            // then lets the click on the list's button return.
            detail->BitBtn4->click();
            detail->close();
        });
        list->columns[0].but->click();
        // Back from the detail form, the list must still hold the airflow that was typed.
        EXPECT_EQ(list->Edit1->text(), "1500");
        list->reject();
    });
    menu.configurationClick(0); // the AC picture
    EXPECT_TRUE(listSeen);
    EXPECT_TRUE(detailSeen);
    EXPECT_TRUE(nrSeen);
    EXPECT_EQ(run.sel().TypeFan, "AC");
    // The AC fan table must be closed again once the list has gone.
    EXPECT_FALSE(kv::Rmtkpv(*run.dm).TblFAN_AC1->active());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("|").toStdString();
}
