// The counterflow plate model: its laws, its branches and the physics of its results.
#include "MoistAir.h"
#include "PlateModel.h"
#include "SizeTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kvg;

namespace {

// One operating point for the exchanger, with defaults that are themselves the dry winter case.
// Extract air at 22 °C and 20 % holds about 530 Pa of vapour, below the 611 Pa of saturation at 0
// °C, so the supply air cannot cool it to its dew point. A test that changes a default here moves
// the winter duties built on it.
struct Duty {
    double p = 1013;
    double v1 = 1500, t1 = 0, rh1 = 50;  // supply side (outdoor air)
    double v2 = 1500, t2 = 22, rh2 = 20; // extract side
    int key = 45, width = 1000, plate = kStandardPlate;
};

// Copies the duty into a fresh object, rates it and returns the result by value. It does not look
// at Faulted, so a test has to assert that itself before it trusts the numbers.
TDatenGS Rate(const Duty& d)
{
    TDatenGS gs;
    gs.Pressure = d.p;
    gs.In1.v = d.v1;
    gs.In1.t = d.t1;
    gs.In1.rh = d.rh1;
    gs.In2.v = d.v2;
    gs.In2.t = d.t2;
    gs.In2.rh = d.rh2;
    gs.SizeKey = d.key;
    gs.Width = d.width;
    gs.PlateType = static_cast<std::uint8_t>(d.plate);
    gs.CalculateExchanger();
    return gs;
}

Duty Winter() { return Duty{}; }                                          // dry extract, no condensation
// Extract air at 22 °C and 50 % has its dew point near 11 °C, far above the -5 °C supply inlet.
Duty WinterWet() { Duty d; d.t1 = -5; d.rh1 = 80; d.rh2 = 50; return d; } // condensing extract
// The warm, humid stream is now on the supply side: 32 °C at 80 % has its dew point near 28 °C,
// above the 22 °C extract air, so side 1 condenses.
Duty Summer() { Duty d; d.t1 = 32; d.rh1 = 80; d.t2 = 22; d.rh2 = 50; return d; }

// Heat capacity flow of dry air plus vapour; dividing kJ/(h K) by 3.6 gives W/K. The tests use it
// only as a ratio of two streams, where the unit cancels.
double HeatCapacityFlow(const AirBlock& b) { return (1.007 * b.md + 1.86 * b.mv) / 3.6; }

// Heat gained by a stream from its inlet and outlet states, kW.
double StreamPower(const AirBlock& in, const AirBlock& out) { return in.md * (out.h - in.h) / 3600.0; }

} // namespace

TEST(PlateModelLaws, CounterflowEffectiveness)
{
    // Kays & London: (1 - e^(-N(1-C))) / (1 - C e^(-N(1-C))).
    EXPECT_NEAR(CounterflowEffectiveness(0.5, 2), 0.7746, 5e-5);
    // With a ratio of 0 the denominator becomes 1 and the law shrinks to 1 - e^-N.
    EXPECT_NEAR(CounterflowEffectiveness(0, 1), 1 - std::exp(-1.0), 1e-12);
    // C = 1 is taken as 0.9999, within 1e-4 of the limit N / (1 + N).
    for (double n : {0.5, 2.0, 6.0}) {
        // At C = 1 the formula itself is 0 / 0, hence the replacement ratio. N = 2 must come out
        // near 2/3.
        EXPECT_NEAR(CounterflowEffectiveness(1.0, n), n / (1 + n), 1e-4);
        // Exact equality shows that a ratio slightly above 1 is replaced too, not merely evaluated
        // close by.
        EXPECT_EQ(CounterflowEffectiveness(1.00005, n), CounterflowEffectiveness(0.9999, n));
    }
}

TEST(PlateModelLaws, CondensationFactorIsClamped)
{
    EXPECT_EQ(CondensationFactor(50, -10), 1.0);
    EXPECT_EQ(CondensationFactor(100, 100), 1.25);
    // An interior point, so that neither clamp hides the law: (8 - 4.48) * 60 / 100 / 24 = 0.088,
    // a factor of 1.088 between the limits 1.0 and 1.25.
    const double f = CondensationFactor(60, 8);
    EXPECT_NEAR(f, 1 + (8 - 0.0028 * 1600) * 60 * (1.15 - 0.15) / 100 / 24, 1e-12);
}

TEST(PlateModelChain, CreationAndSwaps)
{
    TDatenGS gs;
    EXPECT_EQ(gs.Kind, "GS");
    EXPECT_EQ(gs.PlateType, 1);
    EXPECT_EQ(gs.Status, 0);
    gs.In1.t = 1;
    gs.In2.t = 2;
    gs.Out1.t = 3;
    gs.Out2.t = 4;
    gs.PressureDrop1 = 5;
    gs.FaceVelocity2 = 6;
    gs.ChannelVelocity1 = 7;
    gs.DryEfficiency1 = 8;
    gs.Condensate2 = 9;
    gs.CondensationFlag = 1;
    TDaten& base = gs;
    // Called through the base type, the swap must still reach the pressure drops, velocities,
    // efficiencies and condensate. The distinct numbers set above show where each value lands.
    base.SwapResults();
    EXPECT_EQ(gs.In1.t, 2);
    EXPECT_EQ(gs.In2.t, 1);
    EXPECT_EQ(gs.Out1.t, 4);
    EXPECT_EQ(gs.Out2.t, 3);
    EXPECT_EQ(gs.PressureDrop2, 5);
    EXPECT_EQ(gs.FaceVelocity1, 6);
    EXPECT_EQ(gs.ChannelVelocity2, 7);
    EXPECT_EQ(gs.DryEfficiency2, 8);
    EXPECT_EQ(gs.Condensate1, 9);
    EXPECT_EQ(gs.CondensationFlag, 1); // describes the exchanger as a whole
    // A second exchange of the inlets restores them while the outlets stay swapped. SwapSides
    // followed by SwapResults therefore leaves the inlets where they began and moves the results
    // to the other side.
    base.SwapSides();
    EXPECT_EQ(gs.In1.t, 1);
    EXPECT_EQ(gs.Out1.t, 4); // SwapSides exchanges the inlets only
}

// Feeds the same duty through UpdateAll instead of CalculateExchanger. PlateType is left at its
// creation value, so this also depends on that default matching the plate in Duty.
TEST(PlateModelChain, UpdateAllGivesTheSameRating)
{
    const TDatenGS a = Rate(WinterWet());
    TDatenGS b;
    const Duty d = WinterWet();
    b.Pressure = d.p;
    b.In1.v = d.v1, b.In1.t = d.t1, b.In1.rh = d.rh1;
    b.In2.v = d.v2, b.In2.t = d.t2, b.In2.rh = d.rh2;
    b.SizeKey = d.key, b.Width = d.width;
    b.UpdateAll();
    EXPECT_FALSE(b.Faulted);
    EXPECT_DOUBLE_EQ(b.Out1.t, a.Out1.t);
    EXPECT_DOUBLE_EQ(b.Out2.t, a.Out2.t);
    EXPECT_DOUBLE_EQ(b.PressureDrop2, a.PressureDrop2);
}

TEST(PlateModel, DryBranchBalancesExactly)
{
    const TDatenGS gs = Rate(Winter());
    ASSERT_FALSE(gs.Faulted);
    EXPECT_EQ(gs.CondensationFlag, 0);
    EXPECT_EQ(gs.Condensate1, 0.0);
    EXPECT_EQ(gs.Condensate2, 0.0);
    EXPECT_EQ(gs.Out2.x, gs.In2.x);
    EXPECT_EQ(gs.Out1.x, gs.In1.x);
    EXPECT_EQ(gs.WetEfficiency1, gs.DryEfficiency1);
    // Exact equality: in the dry branch one power is the negated other, not a second calculation
    // that could differ by rounding.
    EXPECT_EQ(gs.Power2, -gs.Power1);
    EXPECT_EQ(gs.DryPower2, -gs.DryPower1);
    // Enthalpy balance of the two streams (only rounding apart).
    const double q1 = StreamPower(gs.In1, gs.Out1), q2 = StreamPower(gs.In2, gs.Out2);
    EXPECT_NEAR(q1, gs.Power1, 1e-9 * std::fabs(gs.Power1));
    EXPECT_NEAR(q1, -q2, 1e-9 * std::fabs(q1));
    // Outlets between the inlets; the cold side gains what its efficiency says.
    EXPECT_GT(gs.Out1.t, gs.In1.t);
    EXPECT_LT(gs.Out1.t, gs.In2.t);
    EXPECT_GT(gs.Out2.t, gs.In1.t);
    EXPECT_LT(gs.Out2.t, gs.In2.t);
    // Efficiency is the temperature change as a percentage of the inlet difference. Over 22 K, 80
    // % would bring the supply air from 0 to 17.6 °C.
    EXPECT_NEAR((gs.Out1.t - gs.In1.t) / (gs.In2.t - gs.In1.t) * 100, gs.DryEfficiency1, 1e-9);
    EXPECT_NEAR((gs.In2.t - gs.Out2.t) / (gs.In2.t - gs.In1.t) * 100, gs.DryEfficiency2, 1e-9);
    // Equal heat on both sides means the temperature changes stand in inverse proportion to the
    // heat capacity flows.
    EXPECT_NEAR(gs.DryEfficiency2, gs.DryEfficiency1 * HeatCapacityFlow(gs.In1) / HeatCapacityFlow(gs.In2), 1e-9);
}

TEST(PlateModel, CondensingBranchBalancesWithinTolerance)
{
    // Count how often each kind of outlet occurs. Duties without condensation are skipped below,
    // so without these counts the sweep could pass having checked nothing.
    int unsaturated = 0, saturated = 0;
    for (int key : {16, 45, 110})
        for (double t1 : {-20.0, -5.0, 5.0})
            for (double t2 : {20.0, 28.0})
                for (double rh2 : {50.0, 90.0})
                    for (double ratio : {0.5, 1.0, 2.0}) {
                        Duty d = WinterWet();
                        d.key = key;
                        d.t1 = t1;
                        d.t2 = t2;
                        d.rh2 = rh2;
                        // Key 16 gets half the flow of the other two keys; the supply flow then
                        // follows from the ratio, 250 to 1000 for key 16 and 500 to 2000 for the
                        // others.
                        d.v2 = key == 16 ? 500 : 1000;
                        d.v1 = d.v2 * ratio;
                        const TDatenGS gs = Rate(d);
                        ASSERT_FALSE(gs.Faulted);
                        if (!gs.CondensationFlag) continue;
                        EXPECT_GT(gs.Condensate2, 0.0);
                        EXPECT_EQ(gs.Condensate1, 0.0);
                        // A dry efficiency already at the 99 % cap leaves no room for a gain, so
                        // the strict comparisons apply only below it.
                        if (gs.DryEfficiency1 < 99.0) {
                            EXPECT_GT(gs.WetEfficiency1, gs.DryEfficiency1);
                            EXPECT_GT(gs.Power1, gs.DryPower1);
                        }
                        EXPECT_LE(gs.WetEfficiency1, 99.0 + 1e-9); // the condensation gain is capped at 99 %
                        EXPECT_EQ(gs.Power2, -gs.Power1);
                        // The cold side gains exactly its stated power.
                        const double gain = StreamPower(gs.In1, gs.Out1);
                        EXPECT_NEAR(gain, gs.Power1, 1e-9 * gs.Power1);
                        const double loss = -StreamPower(gs.In2, gs.Out2);
                        // The relative humidity is a computed value, so saturation is recognised
                        // just under 100 % rather than by equality.
                        if (gs.Out2.rh < 99.99) {
                            // Unsaturated outlet: its humidity ratio closes the balance exactly.
                            EXPECT_NEAR(loss, gain, 1e-9 * gain);
                            ++unsaturated;
                        } else {
                            // Saturated outlet: the walk stops on a 0.05 K step along saturation
                            // below the balance point, so the warm side gives up a little more
                            // than the cold side gains. Stated tolerance: 5 % of the heat.
                            EXPECT_GE(loss, gain * (1 - 1e-9));
                            // A gain of 10 kW thus allows a loss of up to 10.5 kW. The lower bound
                            // above matters as much: the warm side may never give up less than the
                            // cold side takes.
                            EXPECT_LE(loss, gain * 1.05) << key << " " << t1 << " " << t2 << " " << rh2 << " " << ratio;
                            ++saturated;
                        }
                        EXPECT_GT(gs.Out1.t, gs.In1.t);
                        EXPECT_LT(gs.Out1.t, gs.In2.t);
                        EXPECT_GT(gs.Out2.t, gs.In1.t);
                        EXPECT_LT(gs.Out2.t, gs.In2.t);
                        EXPECT_LE(gs.Out2.rh, 100.0 + 1e-6);
                        // Humidity ratio is in g/kg, so a drop of 3 g/kg at 1200 kg/h of dry air
                        // makes 3.6 kg/h of condensate.
                        EXPECT_NEAR(gs.Condensate2, (gs.In2.x - gs.Out2.x) * gs.In2.md / 1000, 1e-12);
                    }
    EXPECT_GT(unsaturated, 10);
    EXPECT_GT(saturated, 10);
}

TEST(PlateModel, UnsaturatedCondensingOutletGivesAWholePercent)
{
    const TDatenGS gs = Rate(WinterWet());
    // The whole-percent result belongs to the condensing, unsaturated branch, so the duty must be
    // shown to land there first.
    ASSERT_EQ(gs.CondensationFlag, 1);
    ASSERT_LT(gs.Out2.rh, 99.0);
    EXPECT_NEAR(gs.WetEfficiency2, std::round(gs.WetEfficiency2), 1e-9);
}

TEST(PlateModel, SummerRunsWithTheOutdoorAirAsTheWarmSide)
{
    const TDatenGS gs = Rate(Summer());
    ASSERT_FALSE(gs.Faulted);
    EXPECT_EQ(gs.In1.t, 32); // the inlets are back on their sides
    EXPECT_EQ(gs.CondensationFlag, 1);
    EXPECT_GT(gs.Condensate1, 0.0);
    EXPECT_EQ(gs.Condensate2, 0.0);
    EXPECT_LT(gs.Power1, 0.0);
    EXPECT_GT(gs.Power2, 0.0);
    // Both powers are negative, so the smaller one is the larger heat flow.
    EXPECT_LT(gs.Power1, gs.DryPower1); // more heat leaves the supply air when it condenses
    EXPECT_NEAR(-StreamPower(gs.In1, gs.Out1) / gs.Power2, 1.0, 0.01);
    EXPECT_LT(gs.Out1.t, 32);
    EXPECT_GT(gs.Out1.t, 22);
    EXPECT_GT(gs.Out2.t, 22);
    EXPECT_LT(gs.Out2.t, 32);
    EXPECT_GT(gs.WetEfficiency2, gs.DryEfficiency2); // the cold (extract) side gains more
    EXPECT_EQ(gs.Out2.x, gs.In2.x);
    // Coefficient, size factor and density scale are common to both sides and cancel. What remains
    // is the wet factor 1.1 on the condensing supply side and the velocity ratio; equal velocities
    // would give exactly 1.1.
    EXPECT_NEAR(gs.PressureDrop1 / gs.PressureDrop2,
                1.1 * std::pow(gs.ChannelVelocity1 / gs.ChannelVelocity2, 1.4), 1e-9);
}

// Without a temperature difference the efficiency cannot be read from temperatures, which would be
// 0 / 0. It must still come from the flows, while powers and temperature changes are zero. The
// unequal humidities make an unwanted swap visible.
TEST(PlateModel, EqualInletTemperatures)
{
    Duty d;
    d.t1 = d.t2 = 20;
    d.rh1 = 40;
    d.rh2 = 60;
    const TDatenGS gs = Rate(d);
    ASSERT_FALSE(gs.Faulted);
    EXPECT_EQ(gs.In1.rh, 40); // no swap
    EXPECT_GT(gs.DryEfficiency1, 50.0);
    EXPECT_EQ(gs.Power1, 0.0);
    EXPECT_EQ(gs.Power2, 0.0);
    EXPECT_EQ(gs.DryPower1, 0.0);
    EXPECT_EQ(gs.Out1.t, 20.0);
    EXPECT_EQ(gs.Out2.t, 20.0);
}

TEST(PlateModel, EfficiencyLawPerKeyAndPlateType)
{
    struct Case {
        int key, plate;
        double exponent, factor;
    };
    // Common factor of the general law, about 0.841. The rows multiply it by a size factor and,
    // for plate 2, by 1.0375; key 18 appears with both plates to separate the two.
    const double base = 0.86 * 0.978;
    const std::vector<Case> cases = {
        {45, 1, -0.06, base},
        {18, 1, -0.06, base * 0.99},
        {62, 1, -0.06, base * 1.055},
        {2080, 1, -0.06, base * 1.055},
        {95, 1, -0.06, base * 1.05},
        {2110, 1, -0.06, base * 1.045},
        {18, 2, -0.06, base * 1.0375 * 0.99},
        {45, 2, -0.06, base * 1.0375},
        {366, 2, -0.06, base * 1.0375 * 0.99},
        {16, 1, -0.066, 0.79},     // type and size factors do not apply
        {5025, 2, -0.076, 0.88786},
    };
    for (const Case& c : cases) {
        Duty d = Winter();
        d.key = c.key;
        d.plate = c.plate;
        d.width = 800;
        d.v1 = d.v2 = c.key == 16 ? 600 : 1200;
        const TDatenGS gs = Rate(d);
        ASSERT_FALSE(gs.Faulted) << c.key;
        ASSERT_EQ(gs.CondensationFlag, 0) << c.key;
        const double eta = std::pow(gs.ChannelVelocity1, c.exponent) * c.factor;
        // Inverts N / (1 + N), the effectiveness at equal capacity flows: eta = 0.8 gives N = 4.
        // That N is then applied at the real capacity ratio.
        const double ntu = 1 / (1 / eta - 1);
        const double r = HeatCapacityFlow(gs.In1) / HeatCapacityFlow(gs.In2);
        EXPECT_NEAR(gs.DryEfficiency1, 100 * CounterflowEffectiveness(r, ntu), 1e-9) << c.key << "/" << c.plate;
    }
}

// Velocities come from the actual volume flow va, not the standard flow v: 1500 m³/h of standard
// air takes only about 1400 m³/h at 0 °C.
TEST(PlateModel, VelocitiesFromFaceAndChannelSections)
{
    const TDatenGS gs = Rate(Winter());
    EXPECT_NEAR(gs.FaceVelocity1, gs.In1.va / 3600 / FaceArea(45, 1000), 1e-12);
    EXPECT_NEAR(gs.ChannelVelocity2, gs.In2.va / ChannelSection(45, 1000) / 3600, 1e-12);
}

TEST(PlateModel, PressureDropLaws)
{
    struct Case {
        int key, plate;
        double coefficient, exponent, sizeFactor;
    };
    // The last column joins size and plate type: key 30 has 1.08, and plate 2 multiplies it by
    // 1.4. Key 366 has its own coefficient and exponent and takes no 1.4.
    const std::vector<Case> cases = {
        {45, 1, 30, 1.4, 1.24},     {30, 1, 30, 1.4, 1.08},  {30, 2, 30, 1.4, 1.08 * 1.4},
        {25, 1, 30, 1.4, 1.0},      {18, 2, 30, 1.4, 1.4},   {110, 1, 30, 1.4, 1.9},
        {16, 1, 30, 1.4, 1.06},     {366, 2, 62, 1.6, 1.0},  {62, 1, 30, 1.4, 1.417},
    };
    for (const Case& c : cases) {
        for (double p : {1013.0, 850.0}) {
            Duty d = WinterWet();
            d.key = c.key;
            d.plate = c.plate;
            d.p = p;
            d.v1 = d.v2 = c.key == 16 ? 500 : 1000;
            const TDatenGS gs = Rate(d);
            ASSERT_FALSE(gs.Faulted);
            ASSERT_GT(gs.Condensate2, 0.0);
            // The density correction uses air at 20 °C and 50 % at the duty's pressure, not the
            // stream's own state. It is 1 at 1013 hPa and about 0.84 at 850 hPa.
            const double scale = Density(20, HumidityRatio(20, 50, p), p) / ReferenceDensity();
            const double dry = c.coefficient * std::pow(gs.ChannelVelocity1, c.exponent) * c.sizeFactor * scale;
            const double wet = c.coefficient * std::pow(gs.ChannelVelocity2, c.exponent) * 1.1 * c.sizeFactor * scale;
            EXPECT_NEAR(gs.PressureDrop1, dry, 1e-9 * dry) << c.key << "/" << c.plate << " at " << p;
            EXPECT_NEAR(gs.PressureDrop2, wet, 1e-9 * wet) << c.key << "/" << c.plate << " at " << p;
        }
    }
}

TEST(PlateModel, DoubledKeysAddTheDynamicPressure)
{
    for (int key : {2062, 2080, 2095, 2110, 5025}) {
        Duty d = Winter();
        d.key = key;
        d.plate = key == 5025 ? kKPlate : kStandardPlate;
        d.v1 = d.v2 = key == 5025 ? 1000 : 4000;
        const TDatenGS gs = Rate(d);
        ASSERT_FALSE(gs.Faulted) << key;
        // Subtracting 2000 gives the single size whose factor applies, so 2062 uses the 1.417 of
        // key 62. Key 5025 is no such pair and keeps its own number.
        const int base = key == 5025 ? 5025 : key - 2000;
        const double sf = key == 5025 ? 1.0 : (base == 62 ? 1.417 : base == 80 ? 1.6 : base == 95 ? 1.75 : 1.9);
        const double coefficient = key == 5025 ? 45 : 30;
        const double m = key == 2062 ? 0.346 : key == 2080 ? 0.446 : key == 2095 ? 0.546 : key == 2110 ? 0.646 : 0;
        // For key 2062 at width 1000 this is 976 * 0.346 / 1000 * 0.35 = 0.118 m². A zero m marks
        // key 5025, which takes its section from the table function.
        const double section = m != 0 ? (d.width - 24.0) * m / 1000 * 0.35 : ChannelSection(key, d.width);
        auto dynamic = [&](const AirBlock& in, const AirBlock& out) {
            // Half the flow passes each section. At 4000 m³/h through 0.118 m² that is about 4.7
            // m/s, or some 13 Pa at a density of 1.2; inlet and outlet values are averaged.
            const double vi = in.va / 2 / section / 3600, vo = out.va / 2 / section / 3600;
            return (vi * vi * in.density / 2 + vo * vo * out.density / 2) / 2;
        };
        const double expected1 = coefficient * std::pow(gs.ChannelVelocity1, 1.4) * sf + dynamic(gs.In1, gs.Out1);
        const double expected2 = coefficient * std::pow(gs.ChannelVelocity2, 1.4) * sf + dynamic(gs.In2, gs.Out2);
        EXPECT_NEAR(gs.PressureDrop1, expected1, 1e-9 * expected1) << key;
        EXPECT_NEAR(gs.PressureDrop2, expected2, 1e-9 * expected2) << key;
        // Keeps the term large enough that leaving it out would break the tight comparisons above.
        EXPECT_GT(dynamic(gs.In1, gs.Out1), 0.1) << key;
    }
    // Key 110 has no dynamic term.
    Duty d = Winter();
    // Shares the size factor 1.9 with key 2110, so the two laws differ only by the dynamic term.
    d.key = 110;
    const TDatenGS gs = Rate(d);
    EXPECT_NEAR(gs.PressureDrop1, 30 * std::pow(gs.ChannelVelocity1, 1.4) * 1.9, 1e-9);
}

// The corner temperature is the mean of the supply inlet and the extract outlet. Both duties have
// it below zero and differ only in extract humidity, so the flag can change only through the
// condensate.
TEST(PlateModel, FreezingNeedsCondensate)
{
    Duty dry;
    dry.t1 = -25;
    dry.rh2 = 5;
    const TDatenGS a = Rate(dry);
    ASSERT_FALSE(a.Faulted);
    EXPECT_EQ(a.Condensate2, 0.0);
    ASSERT_LT((a.In1.t + a.Out2.t) / 2, 0.0); // the corner is below 0 °C ...
    EXPECT_EQ(a.FreezingFlag, 0);              // ... but nothing condenses
    Duty wet = dry;
    wet.rh2 = 50;
    const TDatenGS b = Rate(wet);
    EXPECT_GT(b.Condensate2, 0.0);
    ASSERT_LT((b.In1.t + b.Out2.t) / 2, 0.0);
    EXPECT_EQ(b.FreezingFlag, 1);
}

// Completely dry supply air is raised to 0.01 g/kg, and the outlet carries the same value because
// this side does not condense.
TEST(PlateModel, HumidityFloor)
{
    Duty d = Winter();
    d.rh1 = 0;
    const TDatenGS gs = Rate(d);
    ASSERT_FALSE(gs.Faulted);
    EXPECT_EQ(gs.In1.x, 0.01);
    EXPECT_EQ(gs.Out1.x, 0.01);
}

// Faults are reported through the returned object: Rate comes back normally in both cases. For the
// failed inlet state Status is 100 as well.
TEST(PlateModel, ZeroFlowsAndAFailedInletAreFaults)
{
    Duty d = Winter();
    d.v1 = d.v2 = 0;
    EXPECT_TRUE(Rate(d).Faulted);
    Duty p0 = Winter();
    p0.p = 0; // no density: the inlet state fails
    const TDatenGS gs = Rate(p0);
    EXPECT_EQ(gs.Status, 100);
    EXPECT_TRUE(gs.Faulted);
}
