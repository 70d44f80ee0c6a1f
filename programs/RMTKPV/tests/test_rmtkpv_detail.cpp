// The RMTKPV EC detail form, its chart and its sound: the fields of point A or B, the
// airflow in l/s, the supply text, the nominal grid, the tabs without a duty, the worked
// examples of the sound estimate, the chart's scales, and the main road in real modal loops
// (start form -> EC list -> detail -> noise-rating curves -> back).

#include "RmtkpvCandidates.h"
#include "RmtkpvFixture.h"

#include "../RmtkpvSound.h"
#include "../Src_Choix_ECM.h"
#include "../Src_Detail_ECM.h"

#include <KvNumber.h>
#include <Src_Menu.h>
#include <Src_NR_Curves.h>
#include <Src_Verif.h>

#include <QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using namespace rmtkpvtest;
using kv::rmtkpv::TFrm_Detail_ECM;

namespace {

struct Detail {
    Messages messages;
    RmtkpvRun run;
    std::unique_ptr<TFrm_Detail_ECM> form;
    explicit Detail(const fanunit::TECM_fans& r, bool duty = true,
                    const std::function<void(SettingsStore&)>& settings = {})
        : run(settings)
    {
        run.sel().ECM_fans = {r};
        run.sel().SansPointDemande = !duty;
        form = std::make_unique<TFrm_Detail_ECM>(*run.dm);
        form->codeid = r.id;
        form->Tnumb = r.test;
        form->show();
    }
    QString t(const char* label) { return form->L(QString::fromLatin1(label))->text(); }
};

} // namespace

TEST(RmtkpvEcDetail, PointBFieldsWhenTheFanStaysBelowTheDuty)
{
    Detail d(candidate("-12"));
    EXPECT_EQ(d.form->PageControl1->currentIndex(), 1);
    EXPECT_TRUE(d.form->BitBtn3->isEnabled());
    for (const char* l : {"Label1", "Label2", "Label6", "Label3", "Label4", "Label5", "Label7", "Label8", "Label20",
                          "Label29", "Label43"})
        EXPECT_TRUE(d.t(l).endsWith(" (B)")) << l;
    EXPECT_EQ(d.t("Label11"), "1000");
    EXPECT_EQ(d.t("Label12"), "188");
    EXPECT_EQ(d.t("Label16"), "1400");
    EXPECT_EQ(d.t("Label14"), "170");
    EXPECT_EQ(d.t("Label17"), "81,0");
    EXPECT_EQ(d.t("Label18"), "51,0");
    EXPECT_EQ(d.t("Label45"), "56,0");
    EXPECT_EQ(d.t("Label15"), "0,75");
    EXPECT_EQ(d.t("Label33"), "-12");
    EXPECT_EQ(d.t("Label19"), "DD 7/7 EC");
    EXPECT_EQ(d.t("Label44"), "RE0101");
    // The supply as the lists and the sheet show it.
    EXPECT_EQ(d.t("Label13"), "3 x 400");
    EXPECT_EQ(d.t("Label63"), "3 x 400 V - 50 Hz");
    EXPECT_EQ(d.t("Label56"), "M3G112 EC motor");
    // The nominal grid's "Max" row shows the mean columns.
    EXPECT_EQ(d.form->StringGrid6->cell(0, 2), "Max");
    // The largest current, power and motor temperature, not the means (1,10 A, 180 W, 40 °C).
    EXPECT_EQ(d.form->StringGrid6->cell(1, 2), "1,45");
    EXPECT_EQ(d.form->StringGrid6->cell(2, 2), "243");
    EXPECT_EQ(d.form->StringGrid6->cell(3, 2), "60");
    EXPECT_EQ(d.form->StringGrid6->cell(1, 1), "(A)");
    EXPECT_EQ(d.form->StringGrid6->cell(3, 1), "(°C)");
    // What it shows is the selection state's.
    EXPECT_EQ(d.run.sel().Detail.label("Label12"), "188");
    EXPECT_EQ(d.run.sel().Detail.codeid, "RE0101");
    EXPECT_FALSE(d.run.sel().Detail.StringGrid[3][0].isEmpty());
}

TEST(RmtkpvEcDetail, PointAAndTheSinglePhaseSupply)
{
    auto r = candidate("0");
    r.TensionAlim = "230 V";
    Detail d(r);
    EXPECT_TRUE(d.t("Label1").endsWith(" (A)"));
    EXPECT_EQ(d.t("Label12"), "200");
    EXPECT_EQ(d.t("Label45"), "55,0");
    EXPECT_EQ(d.t("Label13"), "230");
    EXPECT_EQ(d.t("Label63"), "230 V - 50 Hz");
}

TEST(RmtkpvEcDetail, WithoutADutyOnlyTheTechnicalPage)
{
    auto r = candidate("0");
    r.m3h_A = r.pa_A = "0";
    Detail d(r, false, [](SettingsStore& s) { s.writeString("Commun\\User", "UpdateFan", "yes"); });
    EXPECT_FALSE(d.form->PageControl1->isTabVisible(1));
    EXPECT_EQ(d.form->PageControl1->currentIndex(), 0);
    EXPECT_FALSE(d.form->BitBtn3->isEnabled());
    EXPECT_FALSE(d.form->BitBtn4->isEnabled());
    EXPECT_TRUE(d.t("Label1").endsWith(" (A)"));
    EXPECT_FALSE(d.form->BitBtn6->isVisible());
    // The chart shows the curve without the duty and no sound is computed.
    EXPECT_FALSE(d.form->chartInfo().blank);
    EXPECT_FALSE(d.form->chartInfo().dutyLines);
    EXPECT_FALSE(d.form->sound().power.ok);
    EXPECT_TRUE(d.messages.seen.isEmpty());
}

TEST(RmtkpvEcDetail, AirflowInLitresPerSecondWithTheSinglePrecisionDivisor)
{
    for (const auto& [m3h, ls] : {std::pair<const char*, const char*>{"1000", "278"}, {"9", "3"}, {"27", "8"}}) {
        auto r = candidate("0");
        r.m3h_A = m3h;
        Detail d(r, true, [](SettingsStore& s) { s.writeBool("Commun\\User", "DebitL/S", true); });
        d.run.dm->S.DebitLS = true;
        d.form->FormActivate();
        EXPECT_EQ(d.t("Label11"), ls) << m3h;
        EXPECT_EQ(d.t("Label21"), "l/s");
        EXPECT_FLOAT_EQ(d.form->CoeffDebit, 3.6f);
    }
}

TEST(RmtkpvEcDetail, ChartOfAnUnreachableDutyIsBlankAndTheSoundStillRuns)
{
    auto r = candidate("0");
    r.m3h_A = r.pa_A = "0";
    Detail d(r, true);
    EXPECT_TRUE(d.form->chartInfo().blank);
    EXPECT_EQ(d.form->chart().pixelColor(264, 334), QColor(240, 240, 240));
    // Its airflow 0 gives no sound: "-" everywhere, said once.
    EXPECT_EQ(d.form->grids[1]->cell(0, 0), "-");
    EXPECT_TRUE(d.t("Label36").endsWith(" : -"));
    EXPECT_EQ(d.messages.seen.size(), 1);
    d.form->FormActivate();
    EXPECT_EQ(d.messages.seen.size(), 1);
}

TEST(RmtkpvEcDetail, SoundGridsOfTheShownFan)
{
    Detail d(candidate("10"));
    const auto& s = d.form->sound();
    ASSERT_TRUE(s.power.ok);
    EXPECT_EQ(d.form->grids[0]->cell(0, 0), "63");
    EXPECT_EQ(d.form->grids[0]->cell(8, 0), "Hz");
    EXPECT_EQ(d.form->grids[1]->cell(8, 0), "dBL");
    EXPECT_EQ(d.form->grids[4]->cell(8, 0), "dBA");
    // Lp = Lw - 3 - z + C with the default z of 20,4.
    const float C[8] = {-8, -7, -1.5f, 3, 1.5f, 4.9f, 2.5f, 3.5f};
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(s.spectra.Lp[size_t(k)], std::max(0.0f, s.spectra.Lw[size_t(k)] - 3 - 20.4f + C[k]), 1e-4) << k;
    EXPECT_EQ(d.t("Label42"), d.run.dm->Text("txt0050") + " : " + s.grids.totalLpA);
    // The check grid: the seven rows, Lw in row 7, row 8 unused.
    auto& v = Frm_Verif(*d.run.dm);
    EXPECT_EQ(v.StringGrid1->cell(0, 1), "L1");
    EXPECT_EQ(v.StringGrid1->cell(1, 7), floatToStrFixed(s.spectra.Lw[0], 5, 1));
    EXPECT_EQ(v.StringGrid1->cell(1, 8), "");
}

TEST(RmtkpvSound, WorkedExamples)
{
    // Size term and weighting.
    auto at = [](float q, float p) { return FanSoundPowerBands(q, p, 1000, 1, 1.0); };
    EXPECT_FLOAT_EQ(float(at(1699.2f, 249).F), 30);
    EXPECT_DOUBLE_EQ(at(1699.2f, 249).w, 1);
    EXPECT_NEAR(at(169.92f, 24.9f).F, 0, 1e-5);
    EXPECT_NEAR(at(169.92f, 24.9f).w, 0.25, 1e-6);
    // Blade-pass bands.
    EXPECT_EQ(BladeFrequencyBand(95), 1);
    EXPECT_EQ(BladeFrequencyBand(6000), 7);
    EXPECT_EQ(BladeFrequencyBand(8 * 1450 / 60.0), 2);
    // Off-peak term without a step, and +9 dB at L = 10, E = 18.
    EXPECT_DOUBLE_EQ(FanSoundPowerBands(1000, 100, 1000, 1, 0.42).C, 18.0);
    EXPECT_NEAR(FanSoundPowerBands(1000, 100, 1000, 1, 0.92).C, 0.0, 1e-9);
    const FanSoundPower ten = FanSoundPowerBands(169.92f * 10, 24.9f, 1000, 1, 0.1);
    EXPECT_NEAR(ten.F, 10, 1e-4);
    EXPECT_NEAR(ten.w * ten.C, 9, 1e-4);
    // The "BW" fans' speed term and their base spectrum with 3 dB at the blade-pass band.
    EXPECT_FLOAT_EQ(rmtkpv::BwSpeedTerm(1600), 2);
    EXPECT_FLOAT_EQ(rmtkpv::BwSpeedTerm(1000), 0);
    EXPECT_FLOAT_EQ(rmtkpv::BwSpeedTerm(2500), 5);
    fanunit::TECM_fans bw = candidate("10"), dd = candidate("10");
    bw.nom = "BW 400 EC";
    bw.rpmA = dd.rpmA = "1600";
    const FanSoundPoint pb = rmtkpv::EcSoundPoint(bw), pd = rmtkpv::EcSoundPoint(dd);
    EXPECT_FLOAT_EQ(pb.X, 2);
    EXPECT_FLOAT_EQ(pb.bladeIncrement, 3);
    EXPECT_FLOAT_EQ(pd.X, 0);
    const FanSoundPower wb = FanSoundPowerBands(1000, 200, 1600, 7, 0.8, pb.X, pb.base, pb.bladeIncrement);
    const FanSoundPower wd = FanSoundPowerBands(1000, 200, 1600, 7, 0.8, pd.X, pd.base, pd.bladeIncrement);
    const float base[8] = {45, 45, 43, 39, 34, 28, 24, 19}, other[8] = {53, 48, 43, 36, 36, 31, 26, 21};
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(wb.Lw[size_t(k)] - wd.Lw[size_t(k)], base[k] - other[k] + 2 + (k == wb.bladeBand ? 1 : 0), 1e-4) << k;
    // AC speed term at A, none at C and for an unknown pole count.
    EXPECT_FLOAT_EQ(rmtkpv::AcSpeedTermAtA("4", 1425), 0.5f);
    EXPECT_FLOAT_EQ(rmtkpv::AcSpeedTermAtA("8", 1425), 0);
    // Totals: all bands 0 give 9,0; a total has 3 digits, a band 4.
    SoundArray zero{};
    EXPECT_EQ(floatToStrFixed(EnergyTotal(zero), 3, 1), "9,0");
    EXPECT_EQ(floatToStrFixed(101.23, 3, 1), "101,0");
    EXPECT_EQ(floatToStrFixed(101.23, 4, 1), "101,2");
}

TEST(RmtkpvFanGraph, ScalesDynamicPressureAndMarks)
{
    const fanunit::TECM_fans r = candidate("10");
    rmtkpv::FanGraphData d;
    d.fan = &r.splineM3HPAOut;
    d.system = &r.courbesystOut;
    d.m3h_A = d.m3h_B = "1000";
    d.pa_A = "200";
    d.pa_B = "210";
    d.padispo = "10";
    d.test = "5000";
    d.id = "RE0101";
    d.nom = "DD 7/7 EC";
    d.sect_h = "200";
    d.sect_l = "250";
    d.graphmin = "800";
    d.graphmax = "2400";
    d.plagemin = "640";
    d.plagemax = "2880";
    d.duty = true;
    QImage img(528, 668, QImage::Format_RGB32);
    QPainter p(&img);
    rmtkpv::FanGraphInfo g = rmtkpv::DrawFanGraph(p, img.size(), d);
    // The running bound lies between 3200 and 1.1 x 3200: steps of 500.
    EXPECT_EQ(g.x.step, 500);
    EXPECT_GE(g.x.range(), 3500);
    const double xr = g.x.range();
    EXPECT_EQ(g.airflowLabels.first(), "500");
    EXPECT_TRUE(g.band);
    EXPECT_TRUE(g.range);
    EXPECT_EQ(g.pointLabels, QStringList({"(A)", "(B)"}));
    EXPECT_EQ(g.A, QPoint(40 + int(1000.0 * 448 / xr), int(628 - 200.0 * 588 / g.y.range())));
    // Yellow inside the graph range, under the curve.
    EXPECT_EQ(img.pixelColor(40 + int(1500.0 * 448 / xr) + 10, 620), QColor(Qt::yellow));
    // The dynamic-pressure ticks stand at the airflows of their pressures.
    ASSERT_FALSE(g.dynamic.airflows.empty());
    const double area = 0.2 * 0.25;
    const double v = g.dynamic.airflows[0] / 3600 / area;
    EXPECT_NEAR(9.81 * (v / 4.04) * (v / 4.04), g.dynamic.axis.step, 1e-9);
    // A triple fan: a ninth of the dynamic pressure at the axis end.
    const double single = g.dynamic.pdMax;
    d.nom = "DM 3x250 EC";
    g = rmtkpv::DrawFanGraph(p, img.size(), d);
    EXPECT_NEAR(g.dynamic.pdMax, single / 9, 1e-9);
    // l/s: the axis is 1.1 x the largest airflow / 3.6.
    d.coeff = 3.6f;
    d.ls = true;
    g = rmtkpv::DrawFanGraph(p, img.size(), d);
    EXPECT_EQ(g.unit, "l/s");
    EXPECT_EQ(g.x.step, 200); // 1.1 x 3200 / 3.6 = 977.8 l/s: 5 x 200
    EXPECT_EQ(g.x.range(), 1000);
    // Access class "C" names the fan after the test number.
    d.accesC = true;
    g = rmtkpv::DrawFanGraph(p, img.size(), d);
    EXPECT_EQ(g.title, "5000/RE0101");
}

TEST(RmtkpvRoad, StartFormEcListDetailAndNoiseRatingCurvesInRealModalLoops)
{
    RmtkpvRun run;
    Messages msgs;
    TFrm_Menu menu(*run.dm);
    menu.show();
    bool listSeen = false, detailSeen = false, nrSeen = false;
    QString shownName;
    QTimer::singleShot(0, [&] {
        auto* list = dynamic_cast<rmtkpv::TFrm_Choix_ECM*>(topDialog());
        ASSERT_TRUE(list);
        listSeen = true;
        QTest::keyClicks(list->Edit1, "2000");
        QTest::keyClicks(list->Edit2, "200");
        waitForRefill(list->Timer1);
        if (run.sel().SansPointDemande) { // never left open on a failure
            ADD_FAILURE() << "the typed duty was not evaluated";
            list->reject();
            return;
        }
        shownName = list->columns[0].but->text();
        QTimer::singleShot(0, [&] {
            auto* detail = dynamic_cast<TFrm_Detail_ECM*>(topDialog());
            ASSERT_TRUE(detail);
            detailSeen = true;
            EXPECT_EQ(detail->L("Label19")->text(), shownName);
            EXPECT_TRUE(detail->sound().power.ok);
            QTimer::singleShot(0, [&] {
                auto* nr = dynamic_cast<TFrm_NR_Curves*>(topDialog());
                ASSERT_TRUE(nr);
                nrSeen = true;
                EXPECT_TRUE(nr->chart().spectrumDrawn);
                nr->reject();
            });
            detail->BitBtn4->click();
            detail->close();
        });
        list->columns[0].but->click();
        // Back on the list: the same duty, filled again.
        EXPECT_EQ(list->Edit1->text(), "2000");
        EXPECT_EQ(list->columns[0].but->text(), shownName);
        list->reject();
    });
    menu.configurationClick(1); // the EC picture
    EXPECT_TRUE(listSeen);
    EXPECT_TRUE(detailSeen);
    EXPECT_TRUE(nrSeen);
    EXPECT_EQ(run.sel().TypeFan, "ZEK");
    EXPECT_FALSE(run.dm->TblFAN_ECM1->active()); // closed after the list
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("|").toStdString();
}
