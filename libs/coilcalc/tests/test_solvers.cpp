// Design and rating solvers: result codes, search behaviour and the physics of the model.
#include <gtest/gtest.h>

#include <cmath>

#include "CoilCalcTestHooks.h"
#include "CoilCalcInternal.h"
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

double WaterEnthalpyDuty(const CoilArgs& a, const CoilResults& r) {
  // fluid side: mass flow x specific heat at the mean temperature x temperature change
  return r.fluidMassFlowRate * r.fluidSpecificHeat * std::fabs(a.fluidInletTemperature - a.fluidOutletTemperature);
}

}  // namespace

TEST(Physics, WaterHeatingCoil) {
  const CoilArgs a = HeatingCoil();
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  EXPECT_GT(r.airOutletTemperature, a.airInletTemperature);
  EXPECT_LT(r.airOutletTemperature, a.fluidInletTemperature);
  EXPECT_NEAR(r.airSideHeat, r.nominalCapacity, 0.01 * r.nominalCapacity);
  EXPECT_NEAR(WaterEnthalpyDuty(a, r), r.nominalCapacity, 0.01 * r.nominalCapacity);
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
  EXPECT_NEAR(r.airSideHeat, r.nominalCapacity, 0.01 * r.nominalCapacity);
  EXPECT_NEAR(WaterEnthalpyDuty(a, r), r.nominalCapacity + r.frostDuty, 0.01 * r.nominalCapacity);
  EXPECT_NEAR(r.condensedWater, (r.inletWaterOnAir - r.outletWaterOnAir) * r.airMassFlowRate, 1e-12);
}

TEST(Physics, Evaporator) {
  const CoilArgs a = Evaporator();
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  EXPECT_LT(r.airOutletTemperature, a.airInletTemperature);
  EXPECT_GT(r.airOutletTemperature, a.tEvaporationOrCondensation);
  EXPECT_NEAR(r.airSideHeat, r.nominalCapacity, 0.01 * r.nominalCapacity);
  // refrigerant side: mass flow x (two-phase share of the latent heat + superheat)
  RefrigerantProps cond, p;
  GetFluidProperties(a.fluid, a.tCondensation, a.tCondensation, cond);
  GetFluidProperties(a.fluid, a.tCondensation - cond.glide - a.fluidSubcooling, a.tEvaporationOrCondensation, p);
  const double x = (p.liquidEnthalpyAtTL - p.liquidEnthalpy) / p.latentHeat;
  EXPECT_NEAR(r.inletVaporFraction, x, 1e-12);
  EXPECT_GT(x, 0);
  const double q = (1 - x) * p.latentHeat + a.fluidSuperheating * p.vapourSpecificHeat;
  EXPECT_NEAR(r.fluidFlowRate * q, r.nominalCapacity + r.frostDuty, 0.01 * r.nominalCapacity);
  EXPECT_NEAR(r.fluidMassFlowRate, r.fluidFlowRate * 3600, 1e-9);
  EXPECT_NEAR(r.condensedWater, (r.inletWaterOnAir - r.outletWaterOnAir) * r.airMassFlowRate, 1e-12);
  EXPECT_EQ(r.fluidSuperheating, 10);   // the vapour outlet temperature
  EXPECT_EQ(r.fluidSubcooling, 42 - cond.glide);  // the liquid line
  EXPECT_EQ(r.headerText, "22/28");     // liquid side, then suction side
}

TEST(Physics, Condenser) {
  const CoilArgs a = Condenser();
  CoilResults r;
  ASSERT_EQ(RateFlowUnknown(a, r, false, false), 0);
  EXPECT_GT(r.airOutletTemperature, a.airInletTemperature);
  EXPECT_LT(r.airOutletTemperature, a.tEvaporationOrCondensation);
  EXPECT_NEAR(r.airSideHeat, r.nominalCapacity, 0.01 * r.nominalCapacity);
  RefrigerantProps p;
  GetFluidProperties(a.fluid, a.tEvaporationOrCondensation, a.tEvaporationOrCondensation, p);
  const double q = a.fluidSuperheating * p.vapourSpecificHeat + p.latentHeat + a.fluidSubcooling * p.liquidSpecificHeat;
  EXPECT_NEAR(r.fluidFlowRate * q, r.nominalCapacity, 0.01 * r.nominalCapacity);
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
  EXPECT_NEAR(r.airSideHeat, r.nominalCapacity, 1e-9 * r.nominalCapacity);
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

TEST(ResultCodes, ImpossibleHeatingCoil) {
  CoilArgs a = HeatingCoil();
  a.airInletTemperature = 20;
  a.propsTemperature = 20;
  a.fluidInletTemperature = 15;
  a.fluidOutletTemperature = 10;
  CoilResults r;
  EXPECT_EQ(RateFlowUnknown(a, r, false, false), -500);
  EXPECT_EQ(RateFlowUnknown(a, r, true, false), 1002);
}

TEST(ResultCodes, CapacityBounds) {
  CoilArgs a = HeatingCoil();
  a.minCapacity = 1e7;
  CoilResults r;
  EXPECT_EQ(RateFlowUnknown(a, r, false, true), 1041);
  a.minCapacity = 0;
  a.maxCapacity = 1000;
  EXPECT_EQ(RateFlowUnknown(a, r, false, true), 1042);
  CoilResults u;
  ASSERT_EQ(RateFlowUnknown(HeatingCoil(), u, false, false), 0);
  CoilArgs k = HeatingCoil();
  k.fluidFlowRate = u.fluidFlowRate;
  k.maxCapacity = 1000;
  EXPECT_EQ(RateFlowKnown(k, r, false, true), 1042);
  k.maxCapacity = 0;
  k.minCapacity = 1e7;
  EXPECT_EQ(RateFlowKnown(k, r, false, true), 1041);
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
  CoilResults r;
  EXPECT_EQ(DesignCoil(a, r, false, nullptr), 1002);
  EXPECT_EQ(DesignCoil(a, r, true, nullptr), 1002);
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
  EXPECT_NEAR(r.airSideHeat, r.nominalCapacity, 0.01 * r.nominalCapacity);   // frost not in the capacity
  EXPECT_NEAR(r.totalDuty, r.nominalCapacity + r.frostDuty, 1e-9 * r.totalDuty);
  RefrigerantProps cond, p;
  GetFluidProperties(a.fluid, a.tCondensation, a.tCondensation, cond);
  GetFluidProperties(a.fluid, a.tCondensation - cond.glide - a.fluidSubcooling, a.tEvaporationOrCondensation, p);
  const double x = (p.liquidEnthalpyAtTL - p.liquidEnthalpy) / p.latentHeat;
  const double q = (1 - x) * p.latentHeat + a.fluidSuperheating * p.vapourSpecificHeat;
  EXPECT_NEAR(r.fluidFlowRate * q, r.nominalCapacity + r.frostDuty, 0.01 * r.nominalCapacity);
  EXPECT_LT(r.shf, 1.0);
  EXPECT_NEAR(r.condensedWater, (r.inletWaterOnAir - r.outletWaterOnAir) * r.airMassFlowRate, 1e-12);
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
  EXPECT_NEAR(r.fluidMassFlowRate * r.fluidSpecificHeat * (r.fluidOutletTemperature - r.fluidInletTemperature),
              r.nominalCapacity + r.frostDuty, 0.01 * r.nominalCapacity);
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
