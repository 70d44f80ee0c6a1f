// The exported entry points of libGS_KVG: records, state codes and their precedence.
#include "GS_KVG.h"

#include "MathGuard.h"
#include "MoistAir.h"
#include "PlateModel.h"
#include "Rating.h"
#include "SizeTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <thread>
#include <vector>

namespace {

using Out = std::array<double, GS_OUTPUT_SIZE>;
using In = std::array<double, GS_INPUT_SIZE>;

// The fill value makes a position that the call fails to write stand out, since -999 matches no
// expected result.
Out Calc(const In& in, bool kPlate = false)
{
    Out out;
    out.fill(-999);
    int a = 0, b = 0, c = 0, d = 0;
    if (kPlate) GS_K_CALCULATION(&a, &b, in.data(), &c, &d, out.data());
    else GS_CALCULATION(&a, &b, in.data(), &c, &d, out.data());
    return out;
}

// Pressure comes last here only so that it can have a default; in the record it goes first.
In Duty(double q1, double t1, double rh1, double q2, double t2, double rh2, double key, double width, double p = 1013)
{
    return {p, q1, t1, rh1, q2, t2, rh2, key, width};
}

void ExpectInputCopy(const In& in, const Out& out)
{
    for (int i = 0; i < GS_INPUT_SIZE; ++i) {
        // NaN never compares equal to itself, so an echoed NaN needs its own check.
        if (std::isnan(in[i])) EXPECT_TRUE(std::isnan(out[1 + i])) << i;
        else EXPECT_EQ(out[1 + i], in[i]) << i;
    }
}

void ExpectResultsZero(const Out& out)
{
    for (int i = 10; i < GS_OUTPUT_SIZE; ++i) EXPECT_EQ(out[i], 0.0) << i;
}

// The range is half open: 10 and 37 cover positions 10 to 36.
bool AllResultsFinite(const double* out, int from, int to)
{
    return std::all_of(out + from, out + to, [](double v) { return std::isfinite(v); });
}

// The model's larger pressure drop for an input that passes the input rules.
double ModelPressureDrop(const In& in, int plate = kvg::kStandardPlate)
{
    // Bypasses the exports to get the drop even where they clear it. The inputs must be set as in
    // RateExchanger for the exact comparisons below to hold; the two mode fields keep their
    // default 0, which is also what RateExchanger assigns.
    kvg::TDatenGS gs;
    gs.Pressure = in[0];
    gs.In1.v = in[1], gs.In1.t = in[2], gs.In1.rh = in[3];
    gs.In2.v = in[4], gs.In2.t = in[5], gs.In2.rh = in[6];
    gs.SizeKey = static_cast<int>(in[7]);
    gs.Width = static_cast<int>(in[8]);
    gs.PlateType = static_cast<std::uint8_t>(plate);
    gs.CalculateExchanger();
    return std::max(gs.PressureDrop1, gs.PressureDrop2);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

} // namespace

extern "C" int GsKvgHeaderIsC(void);

TEST(GsCalculation, CallableFromC)
{
    EXPECT_EQ(GsKvgHeaderIsC(), 0);
}

// A mild winter duty that should trigger no warning: cold supply air is heated by dry extract air,
// so the supply outlet must lie between the two inlet temperatures.
TEST(GsCalculation, RatingWithResultsAndInputCopy)
{
    const In in = Duty(1500, 0, 50, 1500, 22, 20, 45, 1000);
    const Out out = Calc(in);
    EXPECT_EQ(out[GS_OUT_STATE], GS_STATE_OK);
    ExpectInputCopy(in, out);
    EXPECT_TRUE(AllResultsFinite(out.data(), 10, 37));
    EXPECT_GT(out[GS_OUT_TPULSIONOUT], 0);
    EXPECT_LT(out[GS_OUT_TPULSIONOUT], 22);
    // Compared exactly, without a tolerance: what one side gains has to be the very number the
    // other side loses, for the dry power and for the total power.
    EXPECT_EQ(out[GS_OUT_PUISSANCEAEXTRACTION], -out[GS_OUT_PUISSANCEAPULSION]);
    EXPECT_EQ(out[GS_OUT_PUISSANCEEXTRACTION], -out[GS_OUT_PUISSANCEPULSION]);
    // Supply air that is only heated keeps its humidity ratio, and the model must pass the value
    // on unchanged.
    EXPECT_EQ(out[GS_OUT_XPULSIONOUT], out[GS_OUT_XPULSIONIN]);
    EXPECT_NEAR(out[GS_OUT_XPULSIONIN], kvg::HumidityRatio(0, 50, 1013), 1e-12);
    EXPECT_DOUBLE_EQ(out[GS_OUT_POIDSECHANGEUR], kvg::ExchangerMass(45, 1000, 1));
    EXPECT_GT(out[GS_OUT_DEBITREELEXTRACTIONIN], 1500); // 22 °C air is thinner than the reference
    EXPECT_LT(out[GS_OUT_DEBITREELPULSIONIN], 1500);
    EXPECT_GT(out[GS_OUT_DPAPULSION], 0);
}

// Each case breaks one rule, several of them narrowly: 599.99 hPa against 600, a flow ratio of
// 3001 / 1500 = 2.0007 against 2, a width of 99 mm against 100. The 9000 m³/h case exceeds the
// face capacity of key 45, which is 4930.2 m³/h at 1000 mm. The NaN and infinity cases show that
// such values land in the state of the rule that meets them first.
TEST(GsCalculation, InputRuleStatesLeaveOnlyTheCopy)
{
    const std::vector<std::pair<In, int>> cases = {
        {Duty(1500, 0, 50, 1500, 22, 20, 45, 1000, 599.99), 1},
        {Duty(-1, 0, 50, 1500, 22, 20, 45, 1000), 2},
        {Duty(1500, -31, 50, 1500, 22, 20, 45, 1000), 3},
        {Duty(1500, 0, 50, 1500, 22, 101, 45, 1000), 4},
        {Duty(3001, 0, 50, 1500, 22, 20, 45, 1000), 5},
        {Duty(1500, 0, 50, 1500, 22, 20, 62.5, 1000), 6},
        {Duty(1500, 0, 50, 1500, 22, 20, 45, 99), 7},
        {Duty(9000, 0, 50, 9000, 22, 20, 45, 1000), 11},
        {Duty(kNaN, 0, 50, 1500, 22, 20, 45, 1000), 2},
        {Duty(1500, 0, 50, 1500, 22, 20, kNaN, 1000), 6},
        {Duty(1500, 0, 50, 1500, 22, 20, 45, kInf), 7},
    };
    for (const auto& [in, state] : cases) {
        const Out out = Calc(in);
        EXPECT_EQ(out[0], state);
        ExpectInputCopy(in, out);
        ExpectResultsZero(out);
    }
}

// Walks up the precedence of the warning states with ever harsher duties. In each case the results
// must stay in the record, because a warning is not a failure.
TEST(GsCalculation, CondensationAndFreezingStates)
{
    const Out wet = Calc(Duty(1500, -5, 80, 1500, 22, 50, 45, 1000));
    EXPECT_EQ(wet[0], GS_STATE_CONDENSATION);
    EXPECT_GT(wet[GS_OUT_CONDENSATEXTRACTION], 0);
    // Condensation on the extract side releases extra heat, so the supply efficiency with
    // condensation exceeds the dry one.
    EXPECT_GT(wet[GS_OUT_RENDTHHUMPULSION], wet[GS_OUT_RENDTHSECPULSION]);

    // Both flags set: 15 over 14, results present.
    const Out frost = Calc(Duty(1000, -20, 80, 1000, 22, 50, 30, 1000));
    EXPECT_EQ(frost[0], GS_STATE_FREEZING);
    // The mean of the cold inlet and the warm outlet temperature is below 0 °C in the freezing
    // case.
    EXPECT_LT((-20 + frost[GS_OUT_TEXTRACTIONOUT]) / 2, 0);
    EXPECT_GT(frost[GS_OUT_CONDENSATEXTRACTION], 0);

    // A pressure drop above the limit as well: 12 over 15, still with results.
    const In high = Duty(1500, -20, 80, 1500, 22, 50, 30, 1000);
    const double dp = ModelPressureDrop(high);
    // These two guards pin the duty between the limit of key 30 and its cut-off at 1.7 × 182 =
    // 309.4 Pa. Outside that window the state or the results would differ and the checks below
    // would test something else.
    ASSERT_GT(dp, 182);
    ASSERT_LT(dp, 1.7 * 182);
    const Out o = Calc(high);
    EXPECT_EQ(o[0], GS_STATE_PRESSURE_DROP);
    EXPECT_EQ(std::max(o[GS_OUT_DPAPULSION], o[GS_OUT_DPAEXTRACTION]), dp);
    EXPECT_GT(o[GS_OUT_CONDENSATEXTRACTION], 0);
}

// With the warm, humid air on the supply side the roles of the sides are reversed: condensate
// appears on side 1 and none on side 2.
TEST(GsCalculation, SummerCondensationShowsOnTheSupplySide)
{
    const Out o = Calc(Duty(1500, 32, 80, 1500, 22, 50, 45, 1000));
    EXPECT_EQ(o[0], GS_STATE_CONDENSATION);
    EXPECT_GT(o[GS_OUT_CONDENSATPULSION], 0);
    EXPECT_EQ(o[GS_OUT_CONDENSATEXTRACTION], 0);
    // Powers are signed from the view of each side. The supply air loses heat, so both values are
    // negative, and the latent share makes the total more negative than the dry power.
    EXPECT_LT(o[GS_OUT_PUISSANCEPULSION], o[GS_OUT_PUISSANCEAPULSION]);
    EXPECT_LT(o[GS_OUT_PUISSANCEAPULSION], 0);
    EXPECT_LT(o[GS_OUT_XPULSIONOUT], o[GS_OUT_XPULSIONIN]);
    EXPECT_GT(o[GS_OUT_RENDTHHUMEXTRACTION], o[GS_OUT_RENDTHSECEXTRACTION]);
    // The supply air leaves warmer than a dry rating would leave it: its condensate gives
    // up latent heat.
    EXPECT_LT(o[GS_OUT_RENDTHHUMPULSION], o[GS_OUT_RENDTHSECPULSION]);
}

// Equal air on both sides rules out heat transfer, condensation and freezing, so the state depends
// on the pressure drop alone.
TEST(GsCalculation, PressureDropLimitAndCutOff)
{
    // Key 30 (limit 182 Pa): sweep the airflow across the limit and 1.7 times the limit.
    bool sawWarning = false, sawCut = false, sawOk = false;
    // Ends at 3200 m³/h because the capacity of key 30 at 1000 mm is 0.163 × 3600 × 5.5 = 3227.4
    // m³/h; a longer sweep would run into state 11.
    for (double q = 1000; q <= 3200; q += 50) {
        const In in = Duty(q, 20, 50, q, 20, 50, 30, 1000);
        const double dp = ModelPressureDrop(in);
        const Out out = Calc(in);
        ExpectInputCopy(in, out);
        if (dp > 1.7 * 182) {
            EXPECT_EQ(out[0], GS_STATE_PRESSURE_DROP) << q;
            ExpectResultsZero(out);
            sawCut = true;
        } else if (dp > 182) {
            EXPECT_EQ(out[0], GS_STATE_PRESSURE_DROP) << q;
            EXPECT_EQ(out[GS_OUT_DPAPULSION], dp) << q;
            EXPECT_GT(out[GS_OUT_POIDSECHANGEUR], 0) << q;
            sawWarning = true;
        } else {
            EXPECT_EQ(out[0], GS_STATE_OK) << q;
            sawOk = true;
        }
    }
    // Without this check the sweep could miss one of the three zones and still pass.
    EXPECT_TRUE(sawOk && sawWarning && sawCut);
    // Fixed points: 1800 m³/h within 1.7 x, 2500 m³/h beyond.
    EXPECT_EQ(Calc(Duty(1800, 20, 50, 1800, 20, 50, 30, 1000))[GS_OUT_DPAPULSION], ModelPressureDrop(Duty(1800, 20, 50, 1800, 20, 50, 30, 1000)));
    // A rated duty would show about 20 °C here, so 0 proves that the results were cleared.
    EXPECT_EQ(Calc(Duty(2500, 20, 50, 2500, 20, 50, 30, 1000))[GS_OUT_TPULSIONOUT], 0.0);
}

// Key 366 is listed for the K plate only and 2062 for the standard plate only, so each must be
// refused with state 6 by the other entry point.
TEST(GsCalculation, KPlateSizes)
{
    const In in = Duty(800, 0, 50, 800, 22, 20, 366, 1000);
    EXPECT_EQ(Calc(in)[0], GS_STATE_SIZE);
    const Out k = Calc(in, true);
    EXPECT_EQ(k[0], GS_STATE_OK);
    EXPECT_DOUBLE_EQ(k[GS_OUT_POIDSECHANGEUR], kvg::ExchangerMass(366, 1000, 2));
    EXPECT_EQ(Calc(Duty(800, 0, 50, 800, 22, 20, 2062, 1000), true)[0], GS_STATE_SIZE);
    // Same key, both plate types: the K plate rates differently.
    const Out s30 = Calc(Duty(800, 0, 50, 800, 22, 20, 30, 1000));
    const Out k30 = Calc(Duty(800, 0, 50, 800, 22, 20, 30, 1000), true);
    EXPECT_NEAR(k30[GS_OUT_DPAPULSION], s30[GS_OUT_DPAPULSION] * 1.4, 1e-9);
    EXPECT_GT(k30[GS_OUT_RENDTHSECPULSION], s30[GS_OUT_RENDTHSECPULSION]);
}

TEST(GsCalculation, HumidityFloorShows001)
{
    const Out o = Calc(Duty(1500, 0, 0, 1500, 22, 0, 45, 1000));
    EXPECT_EQ(o[GS_OUT_XPULSIONIN], 0.01);
    EXPECT_EQ(o[GS_OUT_XEXTRACTIONIN], 0.01);
}

TEST(GsCalculation, ModelFaultAfterTheInputRulesIsAFailure)
{
    // Flows so small that the channel velocity is 0: the input passes every rule, the
    // efficiency law divides by zero.
    const double tiny = std::numeric_limits<double>::denorm_min();
    // Both flows are the same smallest positive double, so the ratio is exactly 1 and neither flow
    // counts as zero or negative.
    const In in = Duty(tiny, 0, 50, tiny, 22, 20, 45, 1000);
    std::uint8_t state = 0;
    // Calling the rules directly proves that the input passes them, which leaves the model as the
    // only source of state 100.
    kvg::ValidateInput(in.data(), 1, state);
    ASSERT_EQ(state, 0);
    const Out out = Calc(in);
    EXPECT_EQ(out[0], GS_STATE_FAILURE);
    ExpectInputCopy(in, out);
    ExpectResultsZero(out);
}

TEST(GsCalculation, EfficiencyLawBeyondItsRangeIsAFailure)
{
    // Key 62 at 1000 mm: below about 0.14 m/s in the channels the law gives a balanced
    // efficiency of 1 or more, which has no positive number of transfer units.
    const In slow = Duty(60, 0, 50, 60, 22, 20, 62, 1000);
    const Out out = Calc(slow);
    EXPECT_EQ(out[0], GS_STATE_FAILURE);
    ExpectResultsZero(out);
    // At 200 m³/h the channel velocity is about 0.23 m/s, back within the range of the law, so the
    // same exchanger must rate normally.
    const Out ok = Calc(Duty(200, 0, 50, 200, 22, 20, 62, 1000));
    EXPECT_EQ(ok[0], GS_STATE_OK);
    EXPECT_LT(ok[GS_OUT_RENDTHSECPULSION], 100);
    EXPECT_LT(ok[GS_OUT_TPULSIONOUT], 22);
}

// Covers a missing input, a missing output and both missing. Only the first call can be checked by
// value, through the 7 that must survive; the others pass by returning.
TEST(GsCalculation, NullRecordsAreIgnored)
{
    Out out;
    out.fill(7);
    GS_CALCULATION(nullptr, nullptr, nullptr, nullptr, nullptr, out.data());
    EXPECT_EQ(out[0], 7);
    const In in = Duty(1500, 0, 50, 1500, 22, 20, 45, 1000);
    GS_CALCULATION(nullptr, nullptr, in.data(), nullptr, nullptr, nullptr);
    GS_HR_CLASS_ERP(nullptr, nullptr);
    THERMCALC(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Runs 2 × 10 × 4 × 5 × 3 × 3 = 3600 duties, many of them refused by a rule on purpose, and
// demands a finite record and a known state code from each. Widths 500 and 501 sit on either side
// of the step from one pack to two.
TEST(GsCalculation, NoNonFiniteResultOverAGridOfDuties)
{
    std::set<int> states;
    const std::set<int> table = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 14, 15, 100};
    for (int plate = 1; plate <= 2; ++plate)
        for (double key : {16.0, 18.0, 25.0, 30.0, 45.0, 62.0, 110.0, 2080.0, 366.0, 5025.0})
            for (double width : {100.0, 500.0, 501.0, 1700.0})
                for (double t1 : {-30.0, -10.0, 5.0, 35.0, 80.0})
                    for (double rh2 : {0.0, 45.0, 100.0})
                        for (double q : {1.0, 300.0, 2500.0}) {
                            // The ratio is 1 / 0.8 = 1.25, so no duty is lost to the flow-ratio
                            // rule.
                            const In in = Duty(q, t1, 90, q * 0.8, 21, rh2, key, width, 950);
                            const Out o = Calc(in, plate == 2);
                            // Applies to refused duties as well, whose results are zeros and not
                            // leftovers of the fill value.
                            ASSERT_TRUE(AllResultsFinite(o.data(), 10, 37)) << key << " " << width << " " << t1;
                            ASSERT_TRUE(table.count(static_cast<int>(o[0]))) << o[0];
                            states.insert(static_cast<int>(o[0]));
                            // State 12 is left out because its results may have been cleared, and
                            // an outlet of 0 °C could then lie outside the inlet temperatures.
                            if (o[0] == 0 || o[0] == 14 || o[0] == 15) {
                                const double lo = std::min(t1, 21.0), hi = std::max(t1, 21.0);
                                EXPECT_GE(o[GS_OUT_TPULSIONOUT], lo - 1e-9);
                                EXPECT_LE(o[GS_OUT_TPULSIONOUT], hi + 1e-9);
                                EXPECT_GE(o[GS_OUT_TEXTRACTIONOUT], lo - 1e-9);
                                EXPECT_LE(o[GS_OUT_TEXTRACTIONOUT], hi + 1e-9);
                            }
                        }
    // Guards against a grid that is refused as a whole: plain ratings, capacity refusals and
    // condensation must all have occurred.
    EXPECT_TRUE(states.count(0) && states.count(11) && states.count(14));
}

TEST(GsCalculation, ConcurrentCallsOnSeparateRecords)
{
    std::vector<In> inputs;
    // Flows run from 800 to 1400 m³/h against 900, so the ratios stay between 0.89 and 1.56 and
    // pass the rule.
    for (int i = 0; i < 16; ++i) inputs.push_back(Duty(800 + 40 * i, -15 + 2 * i, 80, 900, 22, 30 + 3 * i, 45, 1000));
    std::vector<Out> expected;
    // The reference results are computed before any thread starts, so a difference later can come
    // only from running concurrently.
    for (const In& in : inputs) expected.push_back(Calc(in));
    std::vector<std::thread> threads;
    // One counter per thread, so that the threads never write to the same element.
    std::vector<int> mismatches(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            // The offset t starts each thread on a different duty, so that different inputs are
            // rated at the same time; state shared between calls would then show as a mismatch.
            for (int round = 0; round < 50; ++round)
                for (size_t i = 0; i < inputs.size(); ++i)
                    if (Calc(inputs[(i + t) % inputs.size()]) != expected[(i + t) % inputs.size()]) ++mismatches[t];
        });
    // The counters may be read only after all threads have ended.
    for (auto& th : threads) th.join();
    for (int m : mismatches) EXPECT_EQ(m, 0);
}

// ---- Heat-recovery class ----------------------------------------------------------------

TEST(HeatRecoveryClass, Thresholds)
{
    // Pairs of values on a threshold and 0.01 below it show that each lower bound belongs to the
    // better class.
    const std::vector<std::pair<double, int>> cases = {{71.00, 1}, {70.99, 2}, {64.0, 2}, {63.99, 3}, {55.0, 3},
        {54.99, 4}, {45.0, 4}, {36.0, 5}, {35.99, 6}, {0.0, 6}, {-0.01, 0}, {95.0, 1}};
    for (const auto& [eta, cls] : cases) EXPECT_EQ(kvg::HeatRecoveryClass(eta), cls) << eta;
}

// Uses made-up records to reach a rounding boundary that real ratings would hardly hit.
TEST(HeatRecoveryClass, EfficiencyRoundedToHundredthsDecidesTheClass)
{
    // Fan power 1 kW (600 Pa in total at 3600 m³/h); a large recovered power.
    std::array<double, 37> a{}, b{};
    a[GS_OUT_DPAPULSION] = 250;
    a[GS_OUT_DPAEXTRACTION] = 350;
    b[GS_OUT_DEBITREELEXTRACTIONOUT] = 3600;
    b[GS_OUT_PUISSANCEAPULSION] = 1e6;
    b[GS_OUT_RENDTHSECPULSION] = 71.0; // eta = 70.99993 -> 71.00
    std::array<double, 9> erp{};
    kvg::HeatRecoveryFromRatings(a.data(), b.data(), 3600, erp.data());
    EXPECT_EQ(erp[GS_ERP_OUT_EFFICIENCY], 71.00);
    EXPECT_EQ(erp[GS_ERP_OUT_CLASS], 1);
    EXPECT_EQ(erp[GS_ERP_OUT_DPA], 250);
    // 70.99 × (1 - 1 / 1e6) = 70.98993 rounds back to 70.99, just short of class 1.
    b[GS_OUT_RENDTHSECPULSION] = 70.99;
    kvg::HeatRecoveryFromRatings(a.data(), b.data(), 3600, erp.data());
    EXPECT_EQ(erp[GS_ERP_OUT_EFFICIENCY], 70.99);
    EXPECT_EQ(erp[GS_ERP_OUT_CLASS], 2);
    // A fan power of 0 is a fault.
    a[GS_OUT_DPAPULSION] = a[GS_OUT_DPAEXTRACTION] = 0;
    EXPECT_THROW(kvg::HeatRecoveryFromRatings(a.data(), b.data(), 3600, erp.data()), kvg::MathError);
    // A rating point without results leaves positions 5 to 8 alone.
    std::array<double, 9> none{};
    // The state of run b must come through even when its flow of 0 marks a rating without results.
    b[0] = 12;
    b[GS_OUT_DEBITREELEXTRACTIONOUT] = 0;
    kvg::HeatRecoveryFromRatings(a.data(), b.data(), 3600, none.data());
    EXPECT_EQ(none[0], 12);
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(none[i], 0.0);
}

// Rebuilds the two internal duties through the plain rating export and repeats the formula by
// hand, so a change to either fixed air condition in RateHeatRecovery has to be made here too.
TEST(HeatRecoveryErp, RatesThePressureDropAndTheRatingPoint)
{
    const std::array<double, 4> in = {1013, 1500, 45, 1000};
    std::array<double, 9> out{};
    GS_HR_CLASS_ERP(in.data(), out.data());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out[1 + i], in[i]);
    const Out a = Calc(Duty(1500, 20, 50, 1500, 20, 50, 45, 1000));
    const Out b = Calc(Duty(1500, 5, 72, 1500, 25, 23, 45, 1000));
    // The state is that of the rating point b; the state of the pressure-drop run a is not
    // reported.
    EXPECT_EQ(out[0], b[0]);
    const double p = (a[22] + a[35]) * (1500 / 3600.0) / 0.6 / 1000;
    const double eta = (1 - p / b[18]) * b[16];
    // Rounding to hundredths may move the value by up to 0.005, and the next line checks that it
    // really was rounded.
    EXPECT_NEAR(out[GS_ERP_OUT_EFFICIENCY], eta, 0.005 + 1e-9);
    EXPECT_EQ(out[GS_ERP_OUT_EFFICIENCY], std::nearbyint(out[GS_ERP_OUT_EFFICIENCY] * 100) / 100);
    EXPECT_EQ(out[GS_ERP_OUT_CLASS], kvg::HeatRecoveryClass(out[GS_ERP_OUT_EFFICIENCY]));
    EXPECT_EQ(out[GS_ERP_OUT_RENDTHSEC], b[16]);
    EXPECT_EQ(out[GS_ERP_OUT_DPA], a[22]);

    // K plate through GS_K_CALCULATION.
    const std::array<double, 4> kin = {1013, 800, 366, 1000};
    GS_K_HR_CLASS_ERP(kin.data(), out.data());
    EXPECT_EQ(out[0], Calc(Duty(800, 5, 72, 800, 25, 23, 366, 1000), true)[0]);
    EXPECT_GT(out[GS_ERP_OUT_CLASS], 0);
}

TEST(HeatRecoveryErp, SizeOutsideTheListGivesStateSix)
{
    // Key 40 is in neither size list.
    const std::array<double, 4> in = {1013, 1500, 40, 1000};
    std::array<double, 9> out;
    out.fill(-1);
    GS_HR_CLASS_ERP(in.data(), out.data());
    EXPECT_EQ(out[0], 6);
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(out[i], 0.0);
    // Beyond 1.7 times the limit at the rating point: its state, no figures.
    const std::array<double, 4> big = {1013, 3000, 30, 1000};
    GS_HR_CLASS_ERP(big.data(), out.data());
    // Run b was cleared, so its flow is 0 and the efficiency formula is skipped. The state
    // therefore stays 12 and does not turn into 100.
    EXPECT_EQ(out[0], 12);
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(out[i], 0.0);
}

// ---- THERMCALC --------------------------------------------------------------------------

namespace {

std::array<double, 12> Therm(double mode, double p, double t, double value)
{
    const std::array<double, 4> in = {mode, p, t, value};
    std::array<double, 12> out;
    out.fill(-999);
    THERMCALC(nullptr, nullptr, in.data(), nullptr, nullptr, out.data());
    return out;
}

} // namespace

// Takes the state found from temperature and relative humidity, feeds its humidity ratio, dew
// point and wet bulb back in through the other three modes, and expects the same air each time.
TEST(ThermCalc, FourModesDescribeTheSameAir)
{
    const auto a = Therm(1, 1013, 20, 50);
    ASSERT_EQ(a[0], 0);
    EXPECT_EQ(a[1], 1);
    EXPECT_EQ(a[4], 50);
    EXPECT_EQ(a[GS_THERM_OUT_T], 20);
    EXPECT_EQ(a[GS_THERM_OUT_RH], 50);
    EXPECT_NEAR(a[GS_THERM_OUT_X], 7.258, 0.0005);
    EXPECT_NEAR(a[GS_THERM_OUT_WETBULB], 13.73, 0.005);
    EXPECT_NEAR(a[GS_THERM_OUT_H], kvg::Enthalpy(20, a[GS_THERM_OUT_X], 1013), 1e-12);
    EXPECT_NEAR(a[GS_THERM_OUT_DENSITY], 1.2, 1e-6);
    const auto b = Therm(2, 1013, 20, a[GS_THERM_OUT_X]);
    const auto c = Therm(3, 1013, 20, a[GS_THERM_OUT_DEWPOINT]);
    // Position 1 would still echo 4.9, since only the mode selection truncates.
    const auto d = Therm(4.9, 1013, 20, a[GS_THERM_OUT_WETBULB]); // mode truncated to 4
    for (const auto* o : {&b, &c, &d}) {
        ASSERT_EQ((*o)[0], 0);
        EXPECT_NEAR((*o)[GS_THERM_OUT_RH], 50, 0.01);
        EXPECT_NEAR((*o)[GS_THERM_OUT_X], a[GS_THERM_OUT_X], 0.001);
        EXPECT_NEAR((*o)[GS_THERM_OUT_DEWPOINT], a[GS_THERM_OUT_DEWPOINT], 0.01);
        EXPECT_NEAR((*o)[GS_THERM_OUT_H], a[GS_THERM_OUT_H], 0.01);
    }
    EXPECT_EQ(d[GS_THERM_OUT_WETBULB], a[GS_THERM_OUT_WETBULB]); // given value kept
}

// The rows with several errors fix the precedence: mode 5 at 500 hPa gives 1, adding 100 °C gives
// 3, and adding 200 % humidity gives 4. The limits themselves are allowed, as 105 % and -50 °C
// show. A wet bulb of 30 at 20 °C passes the enthalpy check on the input and is refused only by
// the check on the computed state.
TEST(ThermCalc, StatesAndTheirOrder)
{
    struct Case {
        double mode, p, t, value;
        int state;
    };
    const std::vector<Case> cases = {
        {5, 1013, 20, 50, 100},    {0, 1013, 20, 50, 100},   {kNaN, 1013, 20, 50, 100},
        {1, 1013, 20, 106, 4},     {1, 1013, 20, 105, 0},    {1, 1013, 20, -0.1, 4},
        {1, 599, 20, 50, 1},       {1, 1013, 90.5, 50, 3},   {1, 1013, -50, 50, 0},
        {5, 500, 20, 50, 1},       {1, 500, 100, 50, 3},     {1, 500, 100, 200, 4},
        {2, 1013, 20, -1, 4},      {2, 1013, 20, kvg::HumidityRatio(20, 105, 1013) * 1.001, 4},
        {2, 1013, 20, kNaN, 4},    {2, 1013, 20, kInf, 4},   {1, 1013, 20, kNaN, 4},
        {4, 1013, 20, -40, 4},     {4, 1013, 20, kNaN, 4},   {4, 1013, 20, 30, 4},
        {3, 1013, 20, kNaN, 4},    {3, 1013, 20, -kInf, 4},  {3, 1013, 20, 25, 4},
        {1, kNaN, 20, 50, 1},      {1, 1013, kNaN, 50, 3},
        // Saturation pressure above the total pressure: the humidity ratio is negative, the
        // wet bulb faults inside the state calculation (ignored) and the result check fails.
        {1, 600, 90, 100, 4},      {2, 600, 90, 0, 4},
    };
    for (const Case& c : cases) {
        const auto o = Therm(c.mode, c.p, c.t, c.value);
        EXPECT_EQ(o[0], c.state) << c.mode << " " << c.p << " " << c.t << " " << c.value;
        if (c.state != 0) {
            // A refused input must not leave part of a computed state behind.
            for (int i = 5; i < 12; ++i) EXPECT_EQ(o[i], 0.0) << i;
        }
        for (int i = 5; i < 12; ++i) EXPECT_TRUE(std::isfinite(o[i]));
    }
}

TEST(ThermCalc, ModeFiveGivesOnlyTheInputCopy)
{
    const auto o = Therm(5, 1013, 20, 50);
    // An unknown mode is a failure and does not fall back to another mode.
    EXPECT_EQ(o[0], 100);
    EXPECT_EQ(o[1], 5);
    EXPECT_EQ(o[2], 1013);
    EXPECT_EQ(o[3], 20);
    EXPECT_EQ(o[4], 50);
    for (int i = 5; i < 12; ++i) EXPECT_EQ(o[i], 0.0);
}

// ---- Moist-air exports ------------------------------------------------------------------

TEST(MoistAirExports, MatchTheLibrary)
{
    EXPECT_EQ(GS_HUMIDITY_RATIO(35, 40, 980), kvg::HumidityRatio(35, 40, 980));
    EXPECT_EQ(GS_RELATIVE_HUMIDITY(35, 12, 980), kvg::RelativeHumidity(35, 12, 980));
    // Heating air at constant humidity ratio lowers its relative humidity.
    const double x = GS_HUMIDITY_RATIO(-5, 90, 1013);
    // The two exports must invert each other at the same temperature and pressure.
    EXPECT_NEAR(GS_RELATIVE_HUMIDITY(-5, x, 1013), 90, 1e-9);
    // At a constant humidity ratio the vapour pressure stays the same, so relative humidity scales
    // with the ratio of the two saturation pressures.
    EXPECT_NEAR(GS_RELATIVE_HUMIDITY(15, x, 1013), 90 * kvg::SaturationPressure(-5) / kvg::SaturationPressure(15), 0.01);
    // These exports have no state code, so a non-finite argument shows only as a result of 0.
    EXPECT_EQ(GS_HUMIDITY_RATIO(kNaN, 50, 1013), 0.0);
    EXPECT_EQ(GS_RELATIVE_HUMIDITY(20, 5, kInf), 0.0);
    EXPECT_EQ(GS_RELATIVE_HUMIDITY(kNaN, 5, 1013), 0.0);
}
