// Moist-air functions: the library's own worked values, its fallbacks, and a comparison
// with the ASHRAE (Hyland-Wexler) formulation as the published reference.
#include "MathGuard.h"
#include "MoistAir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace kvg;

namespace {

// ---- Reference: ASHRAE Handbook Fundamentals (2017), ch. 1, eqs. 5, 6, 20, 32, 33, 35.
double RefSaturationPressure(double t) // Pa, over ice below 0 °C
{
    const double T = t + 273.15;
    if (t < 0)
        return std::exp(-5.6745359e3 / T + 6.3925247 - 9.6778430e-3 * T + 6.2215701e-7 * T * T
                        + 2.0747825e-9 * T * T * T - 9.4840240e-13 * T * T * T * T + 4.1635019 * std::log(T));
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T
                    - 1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}
double RefHumidityRatio(double pv, double pPa) { return 621.945 * pv / (pPa - pv); } // g/kg
double RefEnthalpy(double t, double x) { return 1.006 * t + x / 1000 * (2501 + 1.86 * t); }
double RefDewPoint(double pv)
{
    double lo = -100, hi = 200;
    for (int i = 0; i < 200; ++i) {
        const double m = (lo + hi) / 2;
        (RefSaturationPressure(m) > pv ? hi : lo) = m;
    }
    return (lo + hi) / 2;
}
// Thermodynamic wet bulb (adiabatic saturation) temperature from the psychrometric equation.
double RefWetBulb(double t, double x, double pPa)
{
    auto w = [&](double twb) {
        const double ws = RefHumidityRatio(RefSaturationPressure(twb), pPa) / 1000;
        if (twb >= 0) return ((2501 - 2.326 * twb) * ws - 1.006 * (t - twb)) / (2501 + 1.86 * t - 4.186 * twb);
        return ((2830 - 0.24 * twb) * ws - 1.006 * (t - twb)) / (2830 + 1.86 * t - 2.1 * twb);
    };
    double lo = -100, hi = t;
    for (int i = 0; i < 200; ++i) {
        const double m = (lo + hi) / 2;
        (w(m) * 1000 > x ? hi : lo) = m;
    }
    return (lo + hi) / 2;
}

constexpr double kP = 1013.25; // hPa, standard atmosphere
constexpr double kPPa = 101325.0;

} // namespace

TEST(MoistAirReference, OracleMatchesPublishedTableValues)
{
    // ASHRAE Fundamentals table 3: 20 °C 2.3393 kPa; -20 °C over ice 0.10326 kPa.
    EXPECT_NEAR(RefSaturationPressure(20), 2339.3, 0.5);
    EXPECT_NEAR(RefSaturationPressure(-20), 103.26, 0.05);
}

TEST(MoistAir, WorkedValues)
{
    EXPECT_NEAR(SaturationPressure(20), 2336.85, 0.01);
    EXPECT_NEAR(HumidityRatio(20, 50, 1013), 7.258, 0.0005);
    EXPECT_NEAR(ReferenceDensity(), 1.2000, 0.00005);
    EXPECT_NEAR(IsenthalpicTemperature(20, 7.258, 1013, 100), 13.73, 0.005);
    EXPECT_DOUBLE_EQ(SaturationPressure(0), 611.0);
}

TEST(MoistAir, SaturationPressureWithinHalfPercentOfPublishedValues)
{
    // Tolerance 0.5 % from -20 to 90 °C.
    for (double t = -20; t <= 90; t += 5)
        EXPECT_NEAR(SaturationPressure(t) / RefSaturationPressure(t), 1.0, 0.005) << t;
    // The fit over ice departs further at the cold end: 1.0 % at -30 °C (stated tolerance 1.1 %).
    EXPECT_NEAR(SaturationPressure(-30) / RefSaturationPressure(-30), 1.0, 0.011);
}

struct PsychroPoint {
    double t, rh;
};

class MoistAirGrid : public ::testing::TestWithParam<PsychroPoint> {};

TEST_P(MoistAirGrid, HumidityRatioEnthalpyAndDewPointMatchReference)
{
    const auto [t, rh] = GetParam();
    const double pv = RefSaturationPressure(t) * rh / 100;
    const double xRef = RefHumidityRatio(pv, kPPa);
    const double x = HumidityRatio(t, rh, kP);
    EXPECT_NEAR(x / xRef, 1.0, 0.005) << "humidity ratio";                       // 0.5 %
    const double hRef = RefEnthalpy(t, xRef);
    if (std::fabs(hRef) > 5) EXPECT_NEAR(Enthalpy(t, x, kP) / hRef, 1.0, 0.005) << "enthalpy"; // 0.5 %
    else EXPECT_NEAR(Enthalpy(t, x, kP), hRef, 0.025) << "enthalpy near 0";     // 0.5 % of 5 kJ/kg
    EXPECT_NEAR(DewPoint(x, kP), RefDewPoint(pv), 0.2) << "dew point";           // 0.2 K
    EXPECT_NEAR(RelativeHumidity(t, x, kP), rh, 1e-9 * rh) << "round trip";
}

INSTANTIATE_TEST_SUITE_P(Grid, MoistAirGrid,
    ::testing::Values(PsychroPoint{-20, 50}, PsychroPoint{-10, 80}, PsychroPoint{0, 30}, PsychroPoint{5, 90},
        PsychroPoint{10, 10}, PsychroPoint{20, 50}, PsychroPoint{25, 40}, PsychroPoint{30, 70},
        PsychroPoint{40, 20}, PsychroPoint{50, 60}, PsychroPoint{60, 100}, PsychroPoint{80, 30}),
    [](const ::testing::TestParamInfo<PsychroPoint>& info) {
        const auto name = [](double v) { return (v < 0 ? "m" : "") + std::to_string(static_cast<int>(std::fabs(v))); };
        return "t" + name(info.param.t) + "_rh" + name(info.param.rh);
    });

TEST(MoistAir, WetBulbIsTheAdiabaticSaturationTemperature)
{
    // The isenthalpic line leaves out the enthalpy of the water added on the way to
    // saturation. Stated tolerances: 0.2 K from 5 to 40 °C wherever the wet bulb is above
    // 0 °C, 0.6 K where it lies over ice (down to -20 °C).
    for (double t = -20; t <= 40; t += 5)
        for (double rh = 10; rh <= 100; rh += 10) {
            const double x = HumidityRatio(t, rh, kP);
            const double ref = RefWetBulb(t, RefHumidityRatio(RefSaturationPressure(t) * rh / 100, kPPa), kPPa);
            const double tolerance = (t >= 5 && ref > 0 && rh >= 20) ? 0.2 : 0.6;
            EXPECT_NEAR(IsenthalpicTemperature(t, x, kP, 100), ref, tolerance) << t << " °C " << rh << " %";
        }
}

TEST(MoistAir, WetBulbLiesOnTheEnthalpyLineAtSaturation)
{
    const double x = HumidityRatio(30, 40, 1013);
    const double tw = IsenthalpicTemperature(30, x, 1013, 100);
    const double xs = HumidityRatio(tw, 100, 1013);
    EXPECT_NEAR(Enthalpy(tw, xs, 1013), Enthalpy(30, x, 1013), 1e-3);
}

TEST(MoistAir, IsenthalpicTemperatureTargetZeroAndFaults)
{
    const double h = Enthalpy(20, 7.258, 1013);
    EXPECT_DOUBLE_EQ(IsenthalpicTemperature(20, 7.258, 1013, 0), h / 1.007);
    EXPECT_THROW(IsenthalpicTemperature(1000.5, 5, 1013, 100), MathError);
    EXPECT_THROW(IsenthalpicTemperature(20, -0.1, 1013, 100), MathError);
    // Already at the target: the temperature itself.
    EXPECT_DOUBLE_EQ(IsenthalpicTemperature(20, HumidityRatio(20, 100, 1013), 1013, 100), 20.0);
}

TEST(MoistAir, HumidityRatioAndRelativeHumidityFallBackToZero)
{
    EXPECT_EQ(HumidityRatio(20, 0, 1013), 0.0);
    EXPECT_EQ(HumidityRatio(20, -5, 1013), 0.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(HumidityRatio(nan, 50, 1013), 0.0);
    EXPECT_EQ(HumidityRatio(20, nan, 1013), 0.0);
    EXPECT_EQ(HumidityRatio(1e100, 50, 1013), 0.0); // saturation pressure overflows
    EXPECT_EQ(HumidityRatio(0, 100, 6.11), 0.0);    // vapour pressure equal to the total pressure
    EXPECT_EQ(RelativeHumidity(20, 0, 1013), 0.0);
    EXPECT_EQ(RelativeHumidity(-700, 1, 1013), 0.0); // saturation pressure 0
    EXPECT_EQ(RelativeHumidity(nan, 5, 1013), 0.0);
    EXPECT_GT(RelativeHumidity(20, 20, 1013), 100.0); // supersaturated air is returned as it is
}

TEST(MoistAir, DewPointFloorAndFaults)
{
    EXPECT_DOUBLE_EQ(DewPoint(0, 1013), DewPoint(0.01, 1013));
    EXPECT_DOUBLE_EQ(DewPoint(0.00005, 1013), DewPoint(0.01, 1013));
    EXPECT_THROW(DewPointOfVapourPressure(0), MathError);
    EXPECT_THROW(DewPointOfVapourPressure(-1), MathError);
    EXPECT_THROW(DewPoint(-622, 1013), MathError);
    // A vapour pressure far beyond any saturation pressure: the search cannot converge and
    // the first estimate is returned.
    EXPECT_DOUBLE_EQ(DewPointOfVapourPressure(1e300), std::pow(1e302, 0.25));
    // The dew point of saturated air is its temperature.
    EXPECT_NEAR(DewPoint(HumidityRatio(15, 100, 1013), 1013), 15.0, 1e-5);
    EXPECT_NEAR(DewPoint(HumidityRatio(-12, 100, 1013), 1013), -12.0, 1e-5);
}

TEST(MoistAir, EnthalpyOfFog)
{
    const double p = 1013;
    const double xs = HumidityRatio(-5, 100, p);
    const double x = xs + 2;
    const double dry = 1.007 * -5 + xs / 1000 * (2501 + 1.86 * -5);
    EXPECT_DOUBLE_EQ(Enthalpy(-5, x, p), dry + (x - xs) / 1000 * (2.09 * -5 - 344));
    const double xs10 = HumidityRatio(10, 100, p);
    EXPECT_DOUBLE_EQ(Enthalpy(10, xs10 + 3, p), 1.007 * 10 + xs10 / 1000 * (2501 + 1.86 * 10) + 3.0 / 1000 * 4.19 * 10);
    // At or above 100 °C there is no fog term.
    EXPECT_DOUBLE_EQ(Enthalpy(120, 50, p), 1.007 * 120 + 50.0 / 1000 * (2501 + 1.86 * 120));
}

TEST(MoistAir, DensityAndFlows)
{
    EXPECT_NEAR(Density(20, HumidityRatio(20, 50, 1013), 1013), 1.2, 1e-6);
    EXPECT_THROW(Density(-273.15, 0, 1013), MathError);
    const double x = HumidityRatio(20, 50, 1013);
    EXPECT_NEAR(StandardToVolumeFlow(1013, x, 20, 1000), 1000, 1e-9);
    // Warmer and thinner air takes more volume.
    EXPECT_GT(StandardToVolumeFlow(900, HumidityRatio(40, 50, 900), 40, 1000), 1100);
    const double va = StandardToVolumeFlow(1013, 3, -10, 1000);
    EXPECT_NEAR(VolumeToStandardFlow(va, -10, 3, 1013), 1000, 1e-9);
}

TEST(MoistAir, AirFlowsModesAgree)
{
    const double p = 980, t = 12, x = HumidityRatio(12, 60, p), rho = Density(t, x, p);
    AirFlowValues a;
    a.v = 1500;
    AirFlows(0, a, rho, x, t, p);
    EXPECT_NEAR(a.mm, a.md * (1 + x / 1000), 1e-9);
    EXPECT_NEAR(a.mv, x * a.md / 1000, 1e-12);
    for (int mode = 1; mode <= 3; ++mode) {
        AirFlowValues b;
        if (mode == 1) b.va = a.va;
        if (mode == 2) b.md = a.md;
        if (mode == 3) b.mm = a.mm;
        AirFlows(mode, b, rho, x, t, p);
        EXPECT_NEAR(b.v, a.v, 1e-9) << mode;
        EXPECT_NEAR(b.va, a.va, 1e-9) << mode;
        EXPECT_NEAR(b.md, a.md, 1e-9) << mode;
        EXPECT_NEAR(b.mm, a.mm, 1e-9) << mode;
    }
}

TEST(MoistAir, AirStateModesAreConsistent)
{
    const double p = 1013;
    AirStateValues ref;
    ref.t = 24;
    ref.rh = 45;
    AirState(0, ref, p);
    auto expectSame = [&](const AirStateValues& s, int mode, double tolT) {
        EXPECT_NEAR(s.t, ref.t, tolT) << mode;
        EXPECT_NEAR(s.x, ref.x, 0.01) << mode;
        EXPECT_NEAR(s.rh, ref.rh, 0.05) << mode;
        EXPECT_NEAR(s.h, ref.h, 0.02) << mode;
        EXPECT_NEAR(s.density, ref.density, 1e-4) << mode;
    };
    for (int mode = 1; mode <= 12; ++mode) {
        AirStateValues s;
        switch (mode) {
        case 1: s.t = ref.t, s.x = ref.x; break;
        case 2: s.t = ref.t, s.h = ref.h; break;
        case 3: s.x = ref.x, s.h = ref.h; break;
        case 4: s.h = ref.h, s.rh = ref.rh; break;
        case 5: s.x = ref.x, s.rh = ref.rh; break;
        case 6: s.t = ref.t, s.dewPoint = ref.dewPoint; break;
        case 7: s.t = ref.t, s.wetBulb = ref.wetBulb; break;
        case 8: s.h = ref.h, s.dewPoint = ref.dewPoint; break;
        case 9: s.dewPoint = ref.dewPoint, s.wetBulb = ref.wetBulb; break;
        case 10: s.dewPoint = ref.dewPoint, s.rh = ref.rh; break;
        case 11: s.wetBulb = ref.wetBulb, s.rh = ref.rh; break;
        case 12: s.x = ref.x, s.wetBulb = ref.wetBulb; break;
        }
        AirState(mode, s, p);
        expectSame(s, mode, 0.01);
    }
}

TEST(MoistAir, AirStateModeAboveTwelveChangesNothing)
{
    AirStateValues s;
    s.t = 1, s.rh = 2, s.density = 3, s.h = 4, s.wetBulb = 5, s.dewPoint = 6, s.x = 7;
    AirState(13, s, 1013);
    EXPECT_EQ(s.t, 1);
    EXPECT_EQ(s.rh, 2);
    EXPECT_EQ(s.density, 3);
    EXPECT_EQ(s.h, 4);
    EXPECT_EQ(s.wetBulb, 5);
    EXPECT_EQ(s.dewPoint, 6);
    EXPECT_EQ(s.x, 7);
}

TEST(MoistAir, AirStateKeepsWhatWasComputedBeforeAFault)
{
    // Mode 1 with a negative humidity ratio: RH and h are computed, the dew point faults
    // on the logarithm of a negative vapour pressure, and nothing after it is touched.
    AirStateValues s;
    s.t = 20;
    s.x = -1;
    s.dewPoint = 97;
    s.wetBulb = 99;
    s.density = 98;
    EXPECT_THROW(AirState(1, s, 1013), MathError);
    EXPECT_EQ(s.rh, 0.0);
    EXPECT_DOUBLE_EQ(s.h, 1.007 * 20 - 1.0 / 1000 * (2501 + 1.86 * 20));
    EXPECT_EQ(s.dewPoint, 97);
    EXPECT_EQ(s.wetBulb, 99);
    EXPECT_EQ(s.density, 98);
}
