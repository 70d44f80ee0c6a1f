// Design and rating solvers: result codes, search behaviour and the physics of the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CoilCalcTestHooks.h"
#include "CoilCalcInternal.h"
#include "RefrigerantTables.h"
#include "Solvers.h"

using namespace coilcalc;

namespace {

CoilArgs HeatingCoil() {
  CoilArgs a;
  a.mode = 1; a.geometry = 1; a.tubesType = 1; a.finSpacing = 6; a.finType = 3; a.fluid = 1;
  a.headerValue1 = 1; a.headerValue2 = -1;
  a.airFlowRate = 1.0; a.airInletTemperature = 0; a.airInletHumidity = 0.5;
  a.propsTemperature = 0; a.propsHumidity = 0.5;
  a.fluidInletTemperature = 80; a.fluidOutletTemperature = 60;
  a.length = 1200; a.height = 600; a.nRows = 2; a.nCircuits = 8;
  return a;
}

CoilArgs CoolingCoil() {
  CoilArgs a = HeatingCoil();
  a.mode = 2; a.airInletTemperature = 28; a.airInletHumidity = 0.5; a.propsTemperature = 28; a.propsHumidity = 0.5;
  a.fluidInletTemperature = 7; a.fluidOutletTemperature = 12; a.nRows = 4;
  return a;
}

CoilArgs Evaporator() {
  CoilArgs a = CoolingCoil();
  a.mode = 4; a.fluid = 6; a.tEvaporationOrCondensation = 5; a.fluidSuperheating = 5; a.tCondensation = 45;
  a.fluidSubcooling = 3; a.headerValue1 = -1;
  return a;
}

CoilArgs Condenser() {
  CoilArgs a = HeatingCoil();
  a.mode = 3; a.fluid = 6; a.airInletTemperature = 30; a.propsTemperature = 30; a.airInletHumidity = 0.4;
  a.tEvaporationOrCondensation = 45; a.fluidSuperheating = 20; a.fluidSubcooling = 3; a.headerValue1 = -1;
  a.nRows = 3;
  return a;
}

// ---- references that owe nothing to the model --------------------------------------------------

// Moist air after ASHRAE Handbook Fundamentals (2017), chapter 1: saturation pressure over ice
// (eq. 5) and over liquid water (eq. 6) by Hyland and Wexler, humidity ratio (eq. 20),
// enthalpy (eq. 32) and specific volume (eq. 26).
double AshraeSaturationPressure(double t) {  // Pa
  const double T = t + 273.15;
  if (t < 0)
    return std::exp(-5.6745359e3 / T + 6.3925247 - 9.6778430e-3 * T + 6.2215701e-7 * T * T +
                    2.0747825e-9 * T * T * T - 9.4840240e-13 * T * T * T * T + 4.1635019 * std::log(T));
  return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                  1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}
double AshraeHumidityRatio(double t, double rh, double p) {
  const double pw = rh * AshraeSaturationPressure(t);
  return 0.621945 * pw / (p - pw);
}
double AshraeEnthalpy(double t, double w) { return 1000.0 * (1.006 * t + w * (2501.0 + 1.86 * t)); }  // J/kg dry air
double AshraeSpecificVolume(double t, double w, double p) {  // m3 per kg dry air
  return 287.042 * (t + 273.15) * (1 + 1.607858 * w) / p;
}

// The air side of a rating from its reported inlet and outlet states: dry-air flow (the flow
// refers to the inlet state), heat taken up by the air (W, positive when heated) and the
// water the air lost (kg/s).
struct AirBalance {
  double dryAir, heat, condensate;
};
AirBalance AirSide(const CoilArgs& a, const CoilResults& r) {
  const double p = r.airPressure;
  const double win = AshraeHumidityRatio(r.airInletTemperature, r.airInletHumidity, p);
  const double wout = AshraeHumidityRatio(r.airOutletTemperature, r.airOutletHumidity, p);
  const double m = a.airFlowRate / AshraeSpecificVolume(a.propsTemperature,
                                                         AshraeHumidityRatio(a.propsTemperature, a.propsHumidity, p), p);
  return {m, m * (AshraeEnthalpy(r.airOutletTemperature, wout) - AshraeEnthalpy(r.airInletTemperature, win)),
          m * (win - wout)};
}

// Liquid water at 0.1 MPa after IAPWS-IF97 (region 1): density (kg/m3) and isobaric specific
// heat (J/(kg K)) every 5 K from 5 to 95 degC, linear in between.
double WaterProperty(double t, bool density) {
  static const double kRho[19] = {999.97, 999.70, 999.10, 998.21, 997.05, 995.65, 994.03, 992.22, 990.21, 988.03,
                                  985.69, 983.20, 980.55, 977.76, 974.84, 971.79, 968.61, 965.31, 961.89};
  static const double kCp[19] = {4205.0, 4195.5, 4188.8, 4184.4, 4181.6, 4180.1, 4179.5, 4179.6, 4180.4, 4181.5,
                                 4183.1, 4185.1, 4187.4, 4190.2, 4193.3, 4196.9, 4200.9, 4205.3, 4210.2};
  const double* v = density ? kRho : kCp;
  const double x = (t - 5.0) / 5.0;
  const int i = std::clamp(static_cast<int>(std::floor(x)), 0, 17);
  return v[i] + (v[i + 1] - v[i]) * (x - i);
}

// Heat given up (or taken up) by the water of a liquid coil: rho cp V dT at the mean temperature.
double WaterSide(const CoilResults& r) {
  const double tm = (r.fluidInletTemperature + r.fluidOutletTemperature) / 2;
  return WaterProperty(tm, true) * WaterProperty(tm, false) * r.fluidFlowRate *
         std::fabs(r.fluidInletTemperature - r.fluidOutletTemperature);
}

// Refrigerant enthalpy change from the reference tables (glide-free refrigerants): the
// saturated liquid at the liquid temperature, the saturated vapour at the saturation
// temperature plus superheat at the table's vapour specific heat.
double VapourEnthalpy(const std::vector<coiltest::Row>& t, double tSat, double superheat) {
  return coiltest::TableValue(t, "hV", tSat) + superheat * coiltest::TableValue(t, "cpV", tSat + superheat / 2);
}

}  // namespace

TEST(Physics, WaterHeatingCoil) {
  const CoilArgs a = HeatingCoil();
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  EXPECT_GT(r.airOutletTemperature, a.airInletTemperature);
  EXPECT_LT(r.airOutletTemperature, a.fluidInletTemperature);
  // the heat the air takes up and the heat the water gives up, each from its own physics
  EXPECT_NEAR(AirSide(a, r).heat, r.nominalCapacity, 0.01 * r.nominalCapacity);
  EXPECT_NEAR(WaterSide(r), r.nominalCapacity, 0.01 * r.nominalCapacity);
  // heating keeps the water content (the reported outlet humidity gives it back within 1 %)
  const AirBalance air = AirSide(a, r);
  EXPECT_NEAR(air.condensate, 0, 0.01 * air.dryAir * AshraeHumidityRatio(0, 0.5, 101325));
  EXPECT_NEAR(r.secondarySurface, r.requiredSurface, 1e-4 * r.secondarySurface);  // surface matched
  EXPECT_EQ(r.condensedWater, 0);
  EXPECT_EQ(r.headerText, "3/4");
  EXPECT_GT(r.weight, 0);
  EXPECT_GT(r.volume, 0);
  EXPECT_GT(r.airPressureDrop, 0);
  EXPECT_GT(r.fluidPressureDrop, 0);
}

TEST(Physics, ChilledWaterCoilDehumidifiesWithoutFrost) {
  const CoilArgs a = CoolingCoil();
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  EXPECT_LT(r.airOutletTemperature, a.airInletTemperature);
  EXPECT_GT(r.condensedWater, 0);
  EXPECT_EQ(r.frostDuty, 0);
  EXPECT_LT(r.shf, 1);
  const AirBalance air = AirSide(a, r);
  EXPECT_NEAR(-air.heat, r.nominalCapacity, 0.015 * r.nominalCapacity);
  EXPECT_NEAR(WaterSide(r), r.nominalCapacity + r.frostDuty, 0.015 * r.nominalCapacity);
  EXPECT_NEAR(air.condensate, r.condensedWater, 0.03 * r.condensedWater);
}

TEST(Physics, Evaporator) {
  const CoilArgs a = Evaporator();
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  EXPECT_LT(r.airOutletTemperature, a.airInletTemperature);
  EXPECT_GT(r.airOutletTemperature, a.tEvaporationOrCondensation);
  const AirBalance air = AirSide(a, r);
  EXPECT_NEAR(-air.heat, r.nominalCapacity, 0.015 * r.nominalCapacity);
  EXPECT_NEAR(air.condensate, r.condensedWater, 0.03 * r.condensedWater);
  // refrigerant side from the R134a table: liquid at the liquid line (45 - 3 degC) in,
  // vapour 5 K superheated at 5 degC out
  const auto table = coiltest::ReadTable(6);
  const double dh = VapourEnthalpy(table, 5, 5) - coiltest::TableValue(table, "hL", 42);
  EXPECT_NEAR(r.fluidFlowRate * dh, r.nominalCapacity + r.frostDuty, 0.02 * r.nominalCapacity);
  // the fraction flashed at the expansion valve, from the same table
  const double flash = (coiltest::TableValue(table, "hL", 42) - coiltest::TableValue(table, "hL", 5)) /
                       (coiltest::TableValue(table, "hV", 5) - coiltest::TableValue(table, "hL", 5));
  EXPECT_NEAR(r.inletVaporFraction, flash, 0.01);
  RefrigerantProps cond, p;
  GetFluidProperties(a.fluid, a.tCondensation, a.tCondensation, cond);
  GetFluidProperties(a.fluid, a.tCondensation - cond.glide - a.fluidSubcooling, a.tEvaporationOrCondensation, p);
  const double x = (p.liquidEnthalpyAtTL - p.liquidEnthalpy) / p.latentHeat;
  EXPECT_NEAR(r.inletVaporFraction, x, 1e-12);
  EXPECT_GT(x, 0);
  EXPECT_NEAR(r.fluidMassFlowRate, r.fluidFlowRate * 3600, 1e-9);
  EXPECT_EQ(r.fluidSuperheating, 10);   // the vapour outlet temperature
  EXPECT_EQ(r.fluidSubcooling, 42 - cond.glide);  // the liquid line
  EXPECT_EQ(r.headerText, "22/28");     // liquid side, then suction side
}

// An evaporator on a blend (R407C, glide 6,2 K at 5 degC): the refrigerant flow times the
// tables' enthalpy change (the liquid line at 50 degC less the condensing glide and 3 K
// subcooling in, the vapour 5 K superheated out) is the capacity. It came out about 5 % low
// while the saturated liquid was taken at the dew temperature.
TEST(Physics, EvaporatorOnABlend) {
  CoilArgs a = Evaporator();
  a.fluid = 9;
  a.tCondensation = 50;
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  const auto table = coiltest::ReadTable(9);
  // the liquid line: the bubble liquid at 50 degC (dew) less 3 K at the liquid's specific heat
  const double hLine = coiltest::TableValue(table, "hL", 50) - 3 * coiltest::TableValue(table, "cpL", 50);
  const double dh = VapourEnthalpy(table, 5, 5) - hLine;
  EXPECT_NEAR(r.fluidFlowRate * dh, r.nominalCapacity + r.frostDuty, 0.02 * r.nominalCapacity);
  // the fraction flashed at the valve: from the liquid line to the bubble liquid at 5 degC dew
  const double flash = (hLine - coiltest::TableValue(table, "hL", 5)) /
                       (coiltest::TableValue(table, "hV", 5) - coiltest::TableValue(table, "hL", 5));
  EXPECT_NEAR(r.inletVaporFraction, flash, 0.015);
}

TEST(Physics, Condenser) {
  const CoilArgs a = Condenser();
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  EXPECT_GT(r.airOutletTemperature, a.airInletTemperature);
  EXPECT_LT(r.airOutletTemperature, a.tEvaporationOrCondensation);
  EXPECT_NEAR(AirSide(a, r).heat, r.nominalCapacity, 0.01 * r.nominalCapacity);
  // refrigerant side from the R134a table: vapour 20 K superheated at 45 degC in, liquid
  // 3 K subcooled out
  const auto table = coiltest::ReadTable(6);
  const double dh = VapourEnthalpy(table, 45, 20) - coiltest::TableValue(table, "hL", 42);
  EXPECT_NEAR(r.fluidFlowRate * dh, r.nominalCapacity, 0.02 * r.nominalCapacity);
  EXPECT_EQ(r.condensedWater, 0);
}

TEST(Physics, MoreRowsNeverLessCapacity) {
  for (const CoilArgs& base : {HeatingCoil(), CoolingCoil(), Evaporator(), Condenser()}) {
    double previous = 0;
    for (int rows = 1; rows <= 6; ++rows) {
      CoilArgs a = base;
      a.nRows = rows;
      // The evaporator keeps its tubes per circuit: with a fixed circuit count its refrigerant
      // pressure drop, and with it the saturation shift, grows with every row.
      if (base.mode == 4) a.nCircuits = 3 * rows;
      CoilResults r;
      ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0) << base.mode << " " << rows;
      EXPECT_GE(r.nominalCapacity, previous) << "mode " << base.mode << " rows " << rows;
      previous = r.nominalCapacity;
    }
  }
  // at a fixed fluid flow as well
  CoilResults ref;
  CoilArgs a = HeatingCoil();
  ASSERT_EQ(RateFlowUnknown(a, ref, false, false), 0);
  double previous = 0;
  for (int rows = 1; rows <= 4; ++rows) {
    CoilArgs k = a;
    k.nRows = rows;
    k.fluidFlowRate = ref.fluidFlowRate;
    CoilResults r;
    ASSERT_EQ(RateFlowKnown(k, r, false, false), 0);
    EXPECT_GE(r.nominalCapacity, previous) << rows;
    previous = r.nominalCapacity;
  }
}

TEST(Solvers, KnownFlowReproducesUnknownFlow) {
  const CoilArgs a = HeatingCoil();
  CoilResults u;
  ASSERT_EQ(RateFlowUnknown(a, u, false, false), 0);
  for (bool newRule : {false, true}) {
    CoilArgs k = a;
    k.fluidFlowRate = u.fluidFlowRate;
    k.fluidOutletTemperature = 0;
    CoilResults r;
    ASSERT_EQ(RateFlowKnown(k, r, newRule, false), 0) << newRule;
    EXPECT_NEAR(r.fluidFlowRate, u.fluidFlowRate, 1e-6) << newRule;
    EXPECT_NEAR(r.fluidOutletTemperature, a.fluidOutletTemperature, 1e-3) << newRule;
    EXPECT_NEAR(r.nominalCapacity, u.nominalCapacity, 1e-3 * u.nominalCapacity) << newRule;
  }
  CoilResults n;
  ASSERT_EQ(RateFlowUnknown(a, n, true, false), 0);
  EXPECT_NEAR(n.airOutletTemperature, u.airOutletTemperature, 1e-4);
}

TEST(Solvers, KeepAirOutletEvaluatesOnce) {
  CoilArgs a = HeatingCoil();
  a.keepAirOutlet = 1;
  a.airOutletTemperature = 30;
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  EXPECT_EQ(r.evaluations, 1);
  EXPECT_EQ(r.airOutletTemperature, 30);
  // the duty of heating the air from 0 to 30 degC
  EXPECT_NEAR(AirSide(a, r).heat, r.nominalCapacity, 0.01 * r.nominalCapacity);
}

TEST(Solvers, SafetyFactorRaisesTheRequiredSurface) {
  CoilArgs a = HeatingCoil();
  a.keepAirOutlet = 1;
  a.airOutletTemperature = 30;
  CoilResults r0, r1;
  ASSERT_EQ(RateFlowUnknown(a, r0, false, false), 0);
  a.safetyFactor = 0.1;
  ASSERT_EQ(RateFlowUnknown(a, r1, false, false), 0);
  EXPECT_NEAR(r1.requiredSurface, r0.requiredSurface / 0.9, 1e-9 * r0.requiredSurface);
  // and a rated coil with a reserve delivers less
  CoilArgs b = HeatingCoil();
  CoilResults s0, s1;
  ASSERT_EQ(RateFlowUnknown(b, s0, false, false), 0);
  b.safetyFactor = 0.1;
  ASSERT_EQ(RateFlowUnknown(b, s1, false, false), 0);
  EXPECT_LT(s1.nominalCapacity, s0.nominalCapacity);
}

TEST(Solvers, CapacityTarget) {
  CoilArgs a = HeatingCoil();
  a.capacity = 30000;
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  EXPECT_NEAR(r.nominalCapacity, 30000, 1e-3);
}

TEST(ResultCodes, FreezingBrine) {
  CoilArgs a = CoolingCoil();
  a.fluid = 2;
  a.fluidSpecification = 30;  // freezes at -16.5 degC
  a.fluidInletTemperature = -20;
  a.fluidOutletTemperature = -15;
  CoilResults r;
  EXPECT_EQ(RateFlowUnknown(a, r, false, false), 1);
  // Pekasol 50 has no freezing point of its own and never trips the check
  a.fluid = 4;
  a.fluidSpecification = 60;
  EXPECT_NE(RateFlowUnknown(a, r, false, false), 1);
}

// A refrigerant coil whose properties lie outside the range where their fits hold is refused
// with 1044 by the rating and the design, in the mode that needs them: R290's liquid
// conductivity (a constant, as its set prescribes) holds from -26 to -5 degC only, R513A's
// pressure slope (also a constant, read by the condensers only) from 32 to 37 degC.
TEST(ResultCodes, RefrigerantOutsideTheRangeOfItsFits) {
  struct Case {
    int mode, fluid;
    double t, tCondensation;
    bool refused;
  };
  const Case cases[] = {
      {4, 12, -15, 45, false}, {4, 12, 5, 45, true},  {4, 12, -30, 45, true}, {3, 12, 45, 0, true},
      {3, 24, 35, 0, false},   {3, 24, 45, 0, true},  {4, 24, 5, 45, false},  // the evaporator needs no slope
      {4, 6, 5, 45, false},    {4, 6, 5, 75, true},   // a liquid line beyond R134a's table
      {4, 6, -55, 45, true},   {3, 6, 45, 0, false},
  };
  for (const Case& c : cases) {
    CoilArgs a = c.mode == 4 ? Evaporator() : Condenser();
    a.fluid = c.fluid;
    a.tEvaporationOrCondensation = c.t;
    if (c.mode == 4) {
      a.tCondensation = c.tCondensation;
      a.airInletTemperature = a.propsTemperature = std::max(28.0, c.t + 20);
    } else {
      a.airInletTemperature = a.propsTemperature = std::min(30.0, c.t - 10);
    }
    CoilResults r;
    const int rated = RateFlowUnknown(a, r, false, false);
    EXPECT_EQ(rated == kRefrigerantOutOfRange, c.refused) << c.mode << " " << c.fluid << " " << c.t << ": " << rated;
    CoilResults d;
    CoilArgs design = a;
    design.nRows = 0;
    design.nCircuits = 0;
    design.capacity = 5000;
    const int designed = DesignCoil(design, d, false, nullptr);
    EXPECT_EQ(designed == kRefrigerantOutOfRange, c.refused) << c.mode << " " << c.fluid << " " << c.t << ": " << designed;
  }
}

TEST(ResultCodes, ImpossibleHeatingCoil) {
  CoilArgs a = HeatingCoil();
  a.airInletTemperature = 20;
  a.propsTemperature = 20;
  a.fluidInletTemperature = 15;
  a.fluidOutletTemperature = 10;
  for (bool newRule : {false, true}) {
    CoilResults r;
    EXPECT_EQ(RateFlowUnknown(a, r, newRule, false), newRule ? 1002 : -500);
    // the last trial's results: the inputs echoed, the coil's surfaces, and an outlet
    // temperature beyond the fluid's, which is what made the trial impossible
    EXPECT_EQ(r.airInletTemperature, 20);
    EXPECT_EQ(r.fluidInletTemperature, 15);
    EXPECT_EQ(r.nRows, 2);
    EXPECT_EQ(r.nCircuits, 8);
    EXPECT_DOUBLE_EQ(r.length, 1.2);
    EXPECT_GT(r.airOutletTemperature, 15);
    // the first rule steps down to outlets the model evaluates before it gives up; the New
    // rule never leaves the impossible side, so no trial reached the model
    if (!newRule) EXPECT_GT(r.secondarySurface, 0);
    else EXPECT_EQ(r.secondarySurface, 0);
    EXPECT_GT(r.volume, 0);
    EXPECT_TRUE(std::isfinite(r.nominalCapacity)) << newRule;
  }
}

TEST(ResultCodes, CapacityBounds) {
  CoilResults u;
  ASSERT_EQ(RateFlowUnknown(HeatingCoil(), u, false, false), 0);
  // the rating that stopped on a bound reports the coil of its last trial: a capacity on the
  // wrong side of the bound, the air heated, water flowing, the model's air balance
  auto check = [&](const CoilResults& r, int code, const CoilArgs& a) {
    if (code == 1041) EXPECT_LT(r.nominalCapacity, a.minCapacity);
    else EXPECT_GT(r.nominalCapacity, a.maxCapacity);
    EXPECT_GT(r.nominalCapacity, 0);
    EXPECT_GT(r.airOutletTemperature, a.airInletTemperature);
    EXPECT_LT(r.airOutletTemperature, a.fluidInletTemperature);
    EXPECT_GT(r.fluidFlowRate, 0);
    EXPECT_GT(r.airPressureDrop, 0);
    EXPECT_EQ(r.nRows, 2);
    EXPECT_NEAR(AirSide(a, r).heat, r.nominalCapacity, 0.01 * r.nominalCapacity);
  };
  for (bool knownFlow : {false, true}) {
    CoilArgs a = HeatingCoil();
    if (knownFlow) a.fluidFlowRate = u.fluidFlowRate;
    auto rate = [&](CoilResults& r) {
      return knownFlow ? RateFlowKnown(a, r, false, true) : RateFlowUnknown(a, r, false, true);
    };
    CoilResults r;
    a.minCapacity = 2 * u.nominalCapacity;
    ASSERT_EQ(rate(r), 1041) << knownFlow;
    check(r, 1041, a);
    a.minCapacity = 0;
    a.maxCapacity = 0.5 * u.nominalCapacity;
    CoilResults s2;
    ASSERT_EQ(rate(s2), 1042) << knownFlow;
    check(s2, 1042, a);
  }
}

TEST(ResultCodes, NoTextBufferForRefrigerantHeaders) {
  CoilResults r;
  CoilCalcTestSetAllocFailure(0);
  const int code = RateFlowUnknown(Evaporator(), r, false, false);
  CoilCalcTestSetAllocFailure(-1);
  EXPECT_EQ(code, 1003);
  CoilCalcTestSetAllocFailure(1);  // the second buffer fails
  const int code2 = RateFlowUnknown(Condenser(), r, false, false);
  CoilCalcTestSetAllocFailure(-1);
  EXPECT_EQ(code2, 1003);
}

TEST(Design, FindsTheSmallestCoil) {
  CoilArgs a = HeatingCoil();
  a.nRows = 0;
  a.nCircuits = 0;
  a.airOutletTemperature = 40;
  a.maxAllowFluidPressureDrop = 50000;
  CoilResults r;
  DesignInfo info;
  ASSERT_EQ(DesignCoil(a, r, false, &info), 0);
  EXPECT_FALSE(info.pressureDropExceeded);
  EXPECT_GE(r.airOutletTemperature, 40 - 1e-9);
  EXPECT_LE(r.fluidPressureDrop, 50000);
  EXPECT_EQ(r.maxCapacity, r.nominalCapacity);
  // one row fewer cannot reach 40 degC with any circuit count
  const int rows = static_cast<int>(r.nRows);
  ASSERT_GT(rows, 1);
  int fewer = rows - 1;
  while (!SimpleRank(fewer)) --fewer;
  CoilArgs b = a;
  b.nRows = fewer;
  CoilResults rb;
  EXPECT_EQ(DesignCoil(b, rb, false, nullptr) == 0 && rb.fluidPressureDrop <= 50000, false);
  CoilResults rn;
  ASSERT_EQ(DesignCoil(a, rn, true, nullptr), 0);
  EXPECT_EQ(rn.nRows, r.nRows);
}

TEST(Design, PressureDropLimitBrokenIsReportedInternally) {
  CoilArgs a = HeatingCoil();
  a.nRows = 0;
  a.nCircuits = 0;
  a.airOutletTemperature = 40;
  a.maxAllowFluidPressureDrop = 1;  // no coil meets it
  CoilResults r;
  DesignInfo info;
  ASSERT_EQ(DesignCoil(a, r, false, &info), 0);
  EXPECT_TRUE(info.pressureDropExceeded);
  EXPECT_GT(r.fluidPressureDrop, 1);
  EXPECT_GE(r.airOutletTemperature, 40 - 1e-9);
}

TEST(Design, UnreachableOutletGives1002) {
  CoilArgs a = HeatingCoil();
  a.nRows = 0;
  a.nCircuits = 0;
  a.airOutletTemperature = 85;  // above the water inlet temperature
  a.maxAllowFluidPressureDrop = 1e9;
  for (bool newRule : {false, true}) {
    CoilResults r;
    EXPECT_EQ(DesignCoil(a, r, newRule, nullptr), 1002);
    // the last trial rating's coil: the largest rows tried, an outlet short of the target
    EXPECT_EQ(r.nRows, 24) << newRule;
    EXPECT_GE(r.nCircuits, 1);
    EXPECT_LT(r.airOutletTemperature, 80);
    EXPECT_GT(r.airOutletTemperature, a.airInletTemperature);
    EXPECT_GT(r.nominalCapacity, 0);
  }
}

namespace {
double gClock = 0;
double Advance() { return gClock += 0.5; }
}  // namespace

TEST(Design, TimeLimitCodes) {
  CoilArgs a = HeatingCoil();
  a.nRows = 0;
  a.nCircuits = 0;
  a.airOutletTemperature = 85;
  a.maxAllowFluidPressureDrop = 1e9;
  CoilResults r;
  CoilCalcTestSetClock(&Advance);
  gClock = 0;
  {
    TimeLimitGuard limit(200);
    EXPECT_EQ(DesignCoil(a, r, false, nullptr), -1001);
  }
  gClock = 0;
  {
    TimeLimitGuard limit(200);
    EXPECT_EQ(DesignCoil(a, r, true, nullptr), 1001);
  }
  // disarmed again: a direct call runs without a deadline
  EXPECT_EQ(TimeLimitReached(1), 0);
  EXPECT_EQ(DesignCoil(a, r, false, nullptr), 1002);
  CoilCalcTestSetClock(nullptr);
}

TEST(Physics, DryCoolingCoilKeepsItsHumidity) {
  CoilArgs a = CoolingCoil();
  a.airInletHumidity = 0.05;  // dew point far below every surface
  a.propsHumidity = 0.05;
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  EXPECT_EQ(r.condensedWater, 0);
  EXPECT_DOUBLE_EQ(r.shf, 1.0);
  EXPECT_EQ(r.inletWaterOnAir, r.outletWaterOnAir);
}

TEST(Physics, FrostingEvaporator) {
  CoilArgs a = Evaporator();
  a.airInletTemperature = 4;
  a.propsTemperature = 4;
  a.airInletHumidity = 0.9;
  a.propsHumidity = 0.9;
  a.tEvaporationOrCondensation = -12;
  a.nCircuits = 12;
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  EXPECT_GT(r.frostDuty, 0);
  const AirBalance air = AirSide(a, r);
  EXPECT_NEAR(-air.heat, r.nominalCapacity, 0.015 * r.nominalCapacity);  // frost not in the capacity
  EXPECT_NEAR(r.totalDuty, r.nominalCapacity + r.frostDuty, 1e-9 * r.totalDuty);
  // the refrigerant also takes the heat of fusion of the frost (333.1 kJ/kg of deposit)
  const auto table = coiltest::ReadTable(6);
  const double dh = VapourEnthalpy(table, -12, 5) - coiltest::TableValue(table, "hL", 42);
  EXPECT_NEAR(r.fluidFlowRate * dh, r.nominalCapacity + r.frostDuty, 0.02 * r.nominalCapacity);
  EXPECT_LT(r.shf, 1.0);
  EXPECT_NEAR(air.condensate, r.condensedWater, 0.03 * r.condensedWater);
}

TEST(Physics, LiquidLineAtSaturationHasNoFlashGas) {
  CoilArgs a = Evaporator();
  a.tCondensation = a.tEvaporationOrCondensation;
  a.fluidSubcooling = 0;
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  EXPECT_NEAR(r.inletVaporFraction, 0.0, 1e-12);
}

TEST(Physics, CoolingCoilWithKnownFlowIsConsistent) {
  CoilArgs a = CoolingCoil();
  CoilResults u;
  ASSERT_EQ(RateFlowUnknown(a, u, false, false), 0);
  CoilArgs k = a;
  k.fluidFlowRate = u.fluidFlowRate * 0.8;  // less water: a warmer return, less duty
  CoilResults r;
  ASSERT_EQ(RateFlowKnown(k, r, false, false), 0);
  EXPECT_NEAR(r.fluidFlowRate, k.fluidFlowRate, 1e-6);
  EXPECT_LT(r.nominalCapacity, u.nominalCapacity);
  EXPECT_GT(r.fluidOutletTemperature, a.fluidOutletTemperature);
  EXPECT_NEAR(WaterSide(r), r.nominalCapacity + r.frostDuty, 0.015 * r.nominalCapacity);
  EXPECT_NEAR(-AirSide(k, r).heat, r.nominalCapacity, 0.015 * r.nominalCapacity);
}

TEST(Solvers, BothRulesAgreeForEveryMode) {
  for (const CoilArgs& a : {HeatingCoil(), CoolingCoil(), Evaporator(), Condenser()}) {
    CoilResults first, second;
    ASSERT_EQ(RateFlowUnknown(a, first, false, false), 0) << a.mode;
    ASSERT_EQ(RateFlowUnknown(a, second, true, false), 0) << a.mode;
    EXPECT_NEAR(second.airOutletTemperature, first.airOutletTemperature, 1e-3) << a.mode;
    EXPECT_NEAR(second.nominalCapacity, first.nominalCapacity, 1e-3 * first.nominalCapacity) << a.mode;
  }
}

TEST(Design, RefrigerantCoilsByCapacity) {
  for (CoilArgs a : {Evaporator(), Condenser()}) {
    a.nRows = 0;
    a.nCircuits = 0;
    a.capacity = a.mode == 4 ? 15000 : 12000;
    a.maxAllowFluidPressureDrop = 1e9;
    CoilResults r;
    ASSERT_EQ(DesignCoil(a, r, false, nullptr), 0) << a.mode;
    EXPECT_GE(r.nominalCapacity, a.capacity) << a.mode;
    EXPECT_EQ(r.maxCapacity, r.nominalCapacity);
    double used = 0;
    EXPECT_EQ(CheckCCC(a.mode, a.fluid, r.nRows, r.nCircuits, GetX(a.circuitsType), 24, 0, &used), 0);
  }
}

// A cooling coil whose liquid enters just below the air: the known-flow search has no
// answer to converge on. Without a deadline it must still end, with a failure code.
TEST(Solvers, KnownFlowSearchWithoutAnswerEndsWithoutADeadline) {
  for (bool newRule : {false, true}) {
    CoilArgs k = CoolingCoil();
    k.airInletTemperature = 22; k.propsTemperature = 22;
    k.fluidInletTemperature = 19.5; k.fluidOutletTemperature = 0;
    k.fluidFlowRate = 0.3;
    CoilResults r;
    const int code = RateFlowKnown(k, r, newRule, false);
    if (code == 0) {
      EXPECT_NEAR(r.fluidFlowRate, k.fluidFlowRate, 1e-3) << newRule;
    }
    EXPECT_LT(r.evaluations, 10000000) << newRule;
  }
}

// The evaporator of the tests with its circuit count fixed at 8, over 1 to 8 rows, as the
// model rates it today: every row adds refrigerant path to the same circuits, so the
// pressure drop and with it the saturation shift grow, and the capacity peaks after a few
// rows (here at 3) and then falls. A change of the model shows in this table.
TEST(Physics, FixedCircuitEvaporatorOverRows) {
  struct Row {
    int rows;
    double capacity, airOutlet, pressureDrop;
  };
  const Row expected[] = {{1, 7893.7, 23.3568, 8870.8},     {2, 15801.3, 19.1563, 67205.0},
                          {3, 16934.0, 17.8046, 111433.1},  {4, 15810.4, 17.9062, 123794.3},
                          {5, 14767.1, 18.3476, 130453.9},  {6, 13846.6, 18.7983, 133927.4},
                          {7, 13099.9, 19.2029, 136871.2},  {8, 12455.3, 19.5562, 138888.7}};
  for (const Row& e : expected) {
    CoilArgs a = Evaporator();
    a.nRows = e.rows;
    ASSERT_EQ(a.nCircuits, 8);
    CoilResults r;
    ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0) << e.rows;
    EXPECT_NEAR(r.nominalCapacity, e.capacity, 0.002 * e.capacity) << e.rows;
    EXPECT_NEAR(r.airOutletTemperature, e.airOutlet, 0.01) << e.rows;
    EXPECT_NEAR(r.fluidPressureDrop, e.pressureDrop, 0.005 * e.pressureDrop) << e.rows;
  }
}

TEST(ResultCodes, CountsThatAreNoFiniteNumbersAreRefused) {
  // rows and circuits of every duty, not a number or infinite: the code of the count, for the
  // ratings of both rules and the design, and no result written
  const CoilArgs duties[] = {HeatingCoil(), CoolingCoil(), Evaporator(), Condenser()};
  for (const CoilArgs& duty : duties) {
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
      for (int which = 0; which < 2; ++which) {
        CoilArgs a = duty;
        (which == 0 ? a.nRows : a.nCircuits) = bad;
        const int expected = which == 0 ? 1026 : 1027;
        for (bool newRule : {false, true}) {
          CoilResults r;
          r.nominalCapacity = -7;
          EXPECT_EQ(RateFlowUnknown(a, r, newRule, true), expected) << a.mode << " " << bad << " " << which;
          EXPECT_EQ(r.nominalCapacity, -7);
          EXPECT_EQ(RateFlowKnown(a, r, newRule, true), expected) << a.mode << " " << bad << " " << which;
          EXPECT_EQ(r.nominalCapacity, -7);
        }
      }
      CoilArgs a = duty;
      a.airOutletTemperature = a.mode == 1 || a.mode == 3 ? a.airInletTemperature + 10 : a.airInletTemperature - 8;
      a.length = bad;
      CoilResults r;
      EXPECT_EQ(DesignCoil(a, r, false, nullptr), 1008) << a.mode << " " << bad;
    }
  }
}
