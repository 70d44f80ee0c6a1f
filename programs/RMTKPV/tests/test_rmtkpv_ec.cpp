// The RMTKPV EC fans at a typed duty: one candidate per fan row, no unit table, the curves
// alone without a duty, outlets of double and triple fans, the impeller efficiencies, the
// ranking on total efficiency, and the physics of the operating point.

#include "../RmtkpvProfile.h"
#include "../../../framework/fanunit/tests/FanUnitFixtures.h"

#include <CurveReadOff.h>

#include <gtest/gtest.h>

using namespace fut;

namespace {

FanUnitProfile rp() { return kv::rmtkpvFanUnitProfile(); }

UnitInput<FanEcmRow> fan(const QString& code, const QString& name, const Curve& k = {}, const QString& tension = "400 V")
{
    FanEcmRow f = ecFan(code, k);
    f.LIBELLE = name;
    f.TENSION = tension;
    for (int i = 0; i < 15; ++i)
        f.AMP[size_t(i)] = c(num(f.WATT[size_t(i)]) / 400, 2);
    return {FanUnitRow{}, f};
}

TECM_fans eval(const UnitInput<FanEcmRow>& u, const QString& q, const QString& p)
{
    return EvaluateEc(rp(), u, ecTables(), Duty{q, p});
}

} // namespace

TEST(RmtkpvEc, FirstFittedAirflowIsInfeasibleAndSortsLast)
{
    Curve k;
    k.q1 = 500; // the curve starts at 500 m3/h
    const auto edge = fan("F1", "DD 1", k), good = fan("F2", "DD 2");
    const TECM_fans r = eval(edge, "500", "200");
    EXPECT_EQ(r.NTotFan, "0");
    EXPECT_EQ(r.m3h_A, "0");
    const auto list = RemplirDatasEc(rp(), {edge, good}, ecTables(), Duty{"500", "200"}, "A").fans;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "F2");
    EXPECT_EQ(list[1].id, "F1");
}

TEST(RmtkpvEc, PressureMarginAboveTheFirstPointAndPointB)
{
    const auto f = fan("F1", "DS 1"); // p0 600 at 0 m3/h, falling
    const TECM_fans in = eval(f, "1000", c(600 * 1.015));
    ASSERT_NE(in.NTotFan, "0");
    // Above the curve: point B is reported.
    EXPECT_LT(num(in.padispo), 0);
    EXPECT_EQ(in.m3h_B, "1000");
    const double W = num(in.watt_B);
    EXPECT_EQ(in.NstatFan, floatToStrFixed(100.0 * 1000 * num(in.pa_B) / (3600 * W), 6, 1));
    EXPECT_EQ(in.NTotFan, floatToStrFixed(100.0 * 1000 * (num(in.pa_B) + num(in.padyn)) / (3600 * W), 6, 1));
    EXPECT_EQ(in.NAerStat_B, floatToStrFixed(num(in.NstatFan) / (num(in.NstatMot_B) / 100), 6, 1));
    EXPECT_EQ(in.NAerTot_B, floatToStrFixed(num(in.NTotFan) / (num(in.NstatMot_B) / 100), 6, 1));
    EXPECT_EQ(in.amp, floatToStrFixed(W / (std::sqrt(3.0) * 400 * num(in.cosphi) * 0.01), 6, 2));
    EXPECT_EQ(eval(f, "1000", c(600 * 1.03)).NTotFan, "0");
}

TEST(RmtkpvEc, OutletOfDoubleAndTripleFans)
{
    const double one = num(eval(fan("F1", "DD 1"), "2500", "100").padyn);
    ASSERT_GT(one, 30);
    EXPECT_NEAR(num(eval(fan("F1", "DM 1"), "2500", "100").padyn), one / 9, 1);
    EXPECT_NEAR(num(eval(fan("F1", "DF 1"), "2500", "100").padyn), one / 4, 1);
    EXPECT_NEAR(num(eval(fan("F1", "DP 1"), "2500", "100").padyn), one / 4, 1);
}

TEST(RmtkpvEc, SinglePhaseCurrentOnlyForTheExactSupplyText)
{
    for (const char* t : {"230 V", "230V"}) {
        const TECM_fans r = eval(fan("F1", "DD 1", {}, t), "1500", "200");
        ASSERT_NE(r.NTotFan, "0");
        const double W = num(r.watt_A), cos = num(r.cosphi);
        const double expected = QString(t) == "230 V" ? W / (230 * cos * 0.01) : W / (std::sqrt(3.0) * 400 * cos * 0.01);
        EXPECT_EQ(r.amp, floatToStrFixed(expected, 6, 2)) << t;
    }
}

TEST(RmtkpvEc, WithoutADutyOnlyTheCurves)
{
    for (const Duty& d : {Duty{"1500", ""}, Duty{"", "200"}, Duty{"", ""}}) {
        const TECM_fans r = EvaluateEc(rp(), fan("F1", "DD 1"), ecTables(), d);
        for (const QString* s : {&r.m3h_A, &r.pa_A, &r.m3h_C, &r.pa_B, &r.watt_A, &r.rpmA, &r.NTotFan, &r.NAerTot_A,
                                 &r.NAerStat_B, &r.cosphi, &r.amp})
            EXPECT_EQ(*s, "0");
        EXPECT_NEAR(r.splineM3HPAOut[49].x, 3000, 1e-6);
        EXPECT_NEAR(r.splineM3HPAOut[0].y, 600, 1e-6);
    }
    // The list keeps the table order then.
    const auto list = RemplirDatasEc(rp(), {fan("F2", "DD 2"), fan("F1", "DD 1")}, ecTables(), Duty{}, "A").fans;
    EXPECT_EQ(list[0].id, "F2");
}

TEST(RmtkpvEc, TiesKeepTheTableOrder)
{
    const auto list =
        RemplirDatasEc(rp(), {fan("F3", "DD 3"), fan("F1", "DD 1"), fan("F2", "DD 2")}, ecTables(), Duty{"1500", "200"}, "A")
            .fans;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].NTotFan, list[2].NTotFan);
    EXPECT_EQ(list[0].id, "F3");
    EXPECT_EQ(list[1].id, "F1");
    EXPECT_EQ(list[2].id, "F2");
}

TEST(RmtkpvEc, OperatingPointLiesOnBothCurvesAndTheFanLawsHold)
{
    const TECM_fans r = eval(fan("F1", "DD 1"), "1500", "200");
    ASSERT_NE(r.NTotFan, "0");
    const double qC = num(r.m3h_C), pC = num(r.pa_C);
    EXPECT_NEAR(pC, ReadOffCurve(r.splineM3HPAOut, 50, qC), 1.0);
    EXPECT_NEAR(pC, 200 * (qC / 1500) * (qC / 1500), 0.02 * pC);
    EXPECT_GT(qC, 1500); // the fan's curve lies above A
    // The speed at A follows the airflow along the system curve.
    EXPECT_NEAR(num(r.rpmA), num(r.rpmC) * 1500 / qC, 1.0);
    EXPECT_LT(num(r.watt_A), num(r.watt_C));
    // The impeller alone is better than the fan with its motor.
    EXPECT_GT(num(r.NAerTot_A), num(r.NTotFan));
    EXPECT_GT(num(r.NTotFan), num(r.NstatFan));
}

TEST(RmtkpvEc, ExactHitReadsThePointAndNothingIsShifted)
{
    const TECM_fans r = eval(fan("F1", "DD 1"), c(3000.0 * 7 / 14), "100");
    ASSERT_NE(r.NTotFan, "0");
    // The fitted curve's points are the catalogue's here (15 points fitted into 50 are not),
    // so compare with the fitted curve read at the same airflow.
    EXPECT_EQ(r.pa_B, floatToStrFixed(ReadOffCurve(r.splineM3HPAOut, 50, 1500), 5, 0));
    const TECM_fans again = eval(fan("F1", "DD 1"), c(3000.0 * 7 / 14), "100");
    EXPECT_EQ(again.splineM3HPAOut[10].x, r.splineM3HPAOut[10].x);
}

TEST(RmtkpvEc, UnusableFiguresMakeTheFanInfeasible)
{
    // No motor row.
    auto noMotor = fan("F1", "DD 1");
    noMotor.fan->MOTEUR = "NONE";
    EXPECT_EQ(eval(noMotor, "1500", "200").NTotFan, "0");
    // A power curve of 0: no efficiency from a division by zero.
    auto noPower = fan("F2", "DD 2");
    for (auto& w : noPower.fan->WATT)
        w = "0";
    EXPECT_EQ(eval(noPower, "1500", "200").NTotFan, "0");
    // Fewer than two points: no curve.
    auto onePoint = fan("F3", "DD 3");
    for (int i = 1; i < 15; ++i)
        onePoint.fan->M3H[size_t(i)] = "";
    EXPECT_EQ(eval(onePoint, "1500", "200").NTotFan, "0");
    // A text that is not a number: the fan is named once.
    auto bad = fan("F4", "DD 4");
    bad.fan->PSTAT[3] = "x";
    const auto e = RemplirDatasEc(rp(), {bad, fan("F5", "DD 5")}, ecTables(), Duty{"1500", "200"}, "A");
    EXPECT_EQ(e.badCatalogueUnits, QStringList({"F4"})); // no unit row: the fan code
    EXPECT_EQ(e.fans[0].id, "F5");
}

TEST(RmtkpvEc, PressureZeroCountsAsOnePascal)
{
    auto f = fan("F1", "DD 1");
    f.fan->SECT_H = f.fan->SECT_L = "600"; // little dynamic pressure at this airflow
    const TECM_fans r = eval(f, "2900", "0");
    EXPECT_EQ(r.pa_A, "1");
    EXPECT_NE(r.NTotFan, "0");
}
