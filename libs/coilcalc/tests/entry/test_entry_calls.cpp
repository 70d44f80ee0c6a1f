// DLLv5 end to end as the coil form calls it: heating, cooling and evaporating coils of a
// catalogue-like geometry, texts, warnings and the floating-point environment.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <string>

#include "CoilCalcTestHooks.h"
#include "EntryCall.h"

namespace {

std::string Text(const char* t) { return t ? t : "(null)"; }

}  // namespace

TEST(Dllv5, HeatingCoil) {
  Dllv5Call c;
  ASSERT_EQ(c.Run(), 0);
  const double q = c.r[Dllv5Call::NOMINALCAPACITY];
  EXPECT_GT(q, 1000);
  EXPECT_GT(c.r[Dllv5Call::AIROUTLETTEMPERATURE], 0);
  EXPECT_LT(c.r[Dllv5Call::AIROUTLETTEMPERATURE], 80);
  // air side: dry-air mass flow x cp x temperature rise matches the capacity within 3 %
  const double dt = c.r[Dllv5Call::AIROUTLETTEMPERATURE] - c.airInletTemperature;
  EXPECT_NEAR(c.r[Dllv5Call::AIRMASSFLOWRATE] * 1006 * dt, q, 0.03 * q);
  EXPECT_EQ(c.r[Dllv5Call::MAXCAPACITY], q);  // the end rule
  EXPECT_EQ(c.r[Dllv5Call::NROWS], 2);
  EXPECT_EQ(c.r[Dllv5Call::NCIRCUITS], 8);
  EXPECT_GT(c.r[Dllv5Call::FLUIDFLOWRATE], 0);
  EXPECT_EQ(c.r[Dllv5Call::AIRPRESSURE], 101325);
  EXPECT_EQ(c.warnings, 0);
  // heating coils do not produce a saturation pressure: the caller's value stays
  EXPECT_EQ(c.evaporationOrCondensationPressure, Dllv5Call::kUntouched);
  ASSERT_NE(c.code, nullptr);
  ASSERT_NE(c.fluidName, nullptr);
  EXPECT_EQ(std::string(c.code).substr(0, 7), "6.30.CU") << c.code;  // geometry 2, copper tube type 2
  EXPECT_NE(std::string(c.code).find(".24.02.1200."), std::string::npos) << c.code;
  EXPECT_EQ(Text(c.fluidName), "Water");
}

TEST(Dllv5, CoolingCoilDesign) {
  Dllv5Call c;
  c.Cooling();
  c.nRows = 0;
  c.nCircuits = 0;
  c.circuitsType = 1;
  c.airOutletTemperature = 16;
  ASSERT_EQ(c.Run(), 0);
  EXPECT_LE(c.r[Dllv5Call::AIROUTLETTEMPERATURE], 16.0);
  EXPECT_GE(c.r[Dllv5Call::NROWS], 1);
  EXPECT_GE(c.r[Dllv5Call::NCIRCUITS], 1);
  EXPECT_GT(c.r[Dllv5Call::CONDENSEDWATER], 0);
  EXPECT_LT(c.r[Dllv5Call::SHF], 1);
  EXPECT_GE(c.r[Dllv5Call::MAXCAPACITY], c.r[Dllv5Call::NOMINALCAPACITY]);
  // the code carries the designed rows
  char rows[8];
  std::snprintf(rows, sizeof rows, ".%02d.", static_cast<int>(c.r[Dllv5Call::NROWS]));
  EXPECT_NE(std::string(c.code).find(std::string(".24") + rows), std::string::npos) << c.code;
  EXPECT_EQ(c.warnings, 0);
}

TEST(Dllv5, EvaporatingCoil) {
  Dllv5Call c;
  c.Evaporating();
  ASSERT_EQ(c.Run(), 0);
  EXPECT_LT(c.r[Dllv5Call::AIROUTLETTEMPERATURE], 28);
  EXPECT_GT(c.r[Dllv5Call::AIROUTLETTEMPERATURE], 5);
  EXPECT_GT(c.r[Dllv5Call::FLUIDMASSFLOWRATE], 0);
  EXPECT_NEAR(c.evaporationOrCondensationPressure, 349.9, 10.0);  // R134a at 5 degC, kPa
  EXPECT_EQ(Text(c.fluidName), "R134a");
  EXPECT_NE(std::string(c.code).find(".E.X.X."), std::string::npos) << c.code;
  const bool high = c.r[Dllv5Call::FLUIDPRESSUREDROP] > 0.4 * c.evaporationOrCondensationPressure * 1000;
  EXPECT_EQ(c.warnings, high ? 2 : 0);
}

TEST(Dllv5, VelocityAndReferenceAir) {
  Dllv5Call c;
  c.airFlowRate = 0;
  c.airVelocity = 2.5;
  c.height = 610;  // 24 tubes of 25 mm: 600
  c.airProperties = 1;
  ASSERT_EQ(c.Run(), 0);
  EXPECT_DOUBLE_EQ(c.r[Dllv5Call::AIRFLOWRATE], 2.5 * 1.2 * 0.6);
  EXPECT_DOUBLE_EQ(c.r[Dllv5Call::AIRVELOCITY], 2.5);
  EXPECT_DOUBLE_EQ(c.r[Dllv5Call::HEIGHT], 0.6);
}

TEST(Dllv5, TextsAreNewBuffersEveryCall) {
  Dllv5Call c;
  ASSERT_EQ(c.Run(), 0);
  char* first = c.code;
  c.code = nullptr;  // keep it
  ASSERT_EQ(c.Run(), 0);
  EXPECT_NE(c.code, first);
  EXPECT_STREQ(c.code, first);
  // 500 bytes each: the tail is zero
  for (int i = static_cast<int>(std::strlen(first)); i < 500; ++i) ASSERT_EQ(first[i], 0);
  CoilCalcTaskMemFree(first);
}

TEST(Dllv5, NoTextBufferGives1003) {
  Dllv5Call c;
  // the rating itself allocates nothing for a water coil; the first text buffer fails
  CoilCalcTestSetAllocFailure(0);
  const int code = c.Run();
  CoilCalcTestSetAllocFailure(-1);
  EXPECT_EQ(code, 1003);
  EXPECT_EQ(c.code, nullptr);
}

TEST(FloatingPoint, CallerEnvironmentComesBack) {
  Dllv5Call c;
  std::fesetround(FE_DOWNWARD);
  feclearexcept(FE_ALL_EXCEPT);
  ASSERT_EQ(c.Run(), 0);
  EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
  EXPECT_EQ(fetestexcept(FE_ALL_EXCEPT), 0);  // what the calculation raised stays inside
  std::fesetround(FE_TONEAREST);
#if defined(__GLIBC__)
  // a caller that traps division by zero keeps its trap, and the calculation runs masked
  feenableexcept(FE_DIVBYZERO);
  Dllv5Call d;
  d.amsl = 7001;
  d.checkInput = 0;
  EXPECT_EQ(d.Run(), 1022);
  EXPECT_EQ(fegetexcept() & FE_DIVBYZERO, FE_DIVBYZERO);
  fedisableexcept(FE_ALL_EXCEPT);
#endif
}

TEST(FloatingPoint, DivisionAfterACallGivesInfinity) {
  Dllv5Call c;
  ASSERT_EQ(c.Run(), 0);
  volatile double zero = 0.0;
  EXPECT_TRUE(std::isinf(1.0 / zero));
}

TEST(Dllv5, FluidFlowSearchMeetsTheAirOutlet) {
  Dllv5Call c;
  c.inverse = 3;
  c.fluidFlowRate = 0.0005;
  c.fluidOutletTemperature = 0;
  c.airOutletTemperature = 30;
  const int code = c.Run();
  ASSERT_EQ(code, 0);
  EXPECT_NEAR(c.r[Dllv5Call::AIROUTLETTEMPERATURE], 30, 0.005);
  EXPECT_LT(c.r[Dllv5Call::FLUIDFLOWRATE], 0.0005);  // 30 degC takes less water than the start
}

TEST(Dllv5, FluidOutletSearchMeetsTheAirOutlet) {
  Dllv5Call c;
  c.Cooling();
  c.inverse = 2;
  c.fluidOutletTemperature = 12;
  c.airOutletTemperature = 17;
  const int code = c.Run();
  ASSERT_EQ(code, 0);
  EXPECT_NEAR(c.r[Dllv5Call::AIROUTLETTEMPERATURE], 17, 0.005);
}

TEST(Dllv5, SafetyFactorSearchKeepsTheCallersCapacity) {
  Dllv5Call c;
  ASSERT_EQ(c.Run(), 0);
  c.inverse = 4;
  const double unlimited = c.r[Dllv5Call::AIROUTLETTEMPERATURE];
  c.airOutletTemperature = unlimited - 2;  // the coil heats 2 K too much
  ASSERT_EQ(c.Run(), 0);
  EXPECT_LT(c.r[Dllv5Call::NOMINALCAPACITY], c.r[Dllv5Call::MAXCAPACITY]);
  EXPECT_LT(c.r[Dllv5Call::AIROUTLETTEMPERATURE], unlimited);
}

TEST(Dllv5, TimeLimitInsideTheDesign) {
  static double clock = 0;
  CoilCalcTestSetClock([] { return clock += 10; });
  Dllv5Call c;
  c.Cooling();
  c.nRows = 0;
  c.nCircuits = 0;
  c.circuitsType = 1;
  c.airOutletTemperature = 16;
  c.timeout = 30;
  const int code = c.Run();
  CoilCalcTestSetClock(nullptr);
  EXPECT_EQ(code, -1001);
  EXPECT_EQ(c.code, nullptr);
}

TEST(Dllv5, FormRefrigerantsWithAndWithoutTheCheck) {
  // the coil form passes R32 as refrigerant 20
  Dllv5Call c;
  c.Evaporating();
  c.fluid = 20;
  c.checkInput = 0;
  ASSERT_EQ(c.Run(), 0);
  EXPECT_STREQ(c.fluidName, "R32");
  EXPECT_GT(c.r[Dllv5Call::NOMINALCAPACITY], 0);
  // the forms run with the input check: it must rate every refrigerant the library has
  c.checkInput = 1;
  ASSERT_EQ(c.Run(), 0);
  EXPECT_GT(c.r[Dllv5Call::NOMINALCAPACITY], 0);
  // condensing on R134a with the form's defaults: 40 degC, 55 K hot gas, 2 K subcooling
  Dllv5Call d;
  d.Evaporating();
  d.mode = 3;
  d.airInletTemperature = 25;
  d.airInletHumidity = 0.4;
  d.tEvaporationOrCondensation = 40;
  d.fluidSuperheating = 55;
  d.fluidSubcooling = 2;
  d.tCondensation = 0;
  ASSERT_EQ(d.Run(), 0);
  EXPECT_GT(d.r[Dllv5Call::AIROUTLETTEMPERATURE], 25);
  EXPECT_LT(d.r[Dllv5Call::AIROUTLETTEMPERATURE], 40);
  EXPECT_NE(std::string(d.code).find(".C.X.X."), std::string::npos) << d.code;
}

// A fixed air outlet the coil cannot reach: the safety-factor search only raises the caller's
// safety factor, so the coil's own rating at that factor bounds what it can meet.
namespace {

struct FixedOutletCase {
  const char* name;
  bool cooling;
  double target;  // the fixed outlet, as an absolute temperature or relative to the free rating
  bool relative;
  int code;
};

// 3000 m3/h of 10 degC air (50 %) over a 1200 x 600 mm coil on 80/60 water, or 28 degC air on
// 7/12 water.
void Duty(Dllv5Call& c, bool cooling) {
  if (cooling) c.Cooling();
  else c.airInletTemperature = 10;
  c.airFlowRate = 3000.0 / 3600.0;
}

}  // namespace

TEST(Dllv5, FixedAirOutletBeyondTheCoilIsRefused) {
  const FixedOutletCase cases[] = {
      {"above the water's inlet", false, 85, false, 1046},
      {"just below the water's inlet", false, 79, false, 1046},
      {"0,5 K above the free rating", false, 0.5, true, 1046},
      {"0,06 K above the free rating", false, 0.06, true, 1046},
      {"0,04 K above the free rating (within the tolerance)", false, 0.04, true, 0},
      {"the free rating itself", false, 0, true, 0},
      {"cooling below the water's inlet", true, 6, false, 1046},
      {"cooling 0,5 K below the free rating", true, -0.5, true, 1046},
      {"cooling 0,04 K below the free rating", true, -0.04, true, 0},
  };
  for (const FixedOutletCase& k : cases) {
    SCOPED_TRACE(k.name);
    Dllv5Call c;
    Duty(c, k.cooling);
    ASSERT_EQ(c.Run(), 0);
    const double free = c.r[Dllv5Call::AIROUTLETTEMPERATURE];
    const double capacity = c.r[Dllv5Call::NOMINALCAPACITY];
    // physics: the free rating lies between the air inlet and the water inlet
    if (k.cooling) {
      EXPECT_GT(free, c.fluidInletTemperature);
      EXPECT_LT(free, c.airInletTemperature);
    } else {
      EXPECT_GT(free, c.airInletTemperature);
      EXPECT_LT(free, c.fluidInletTemperature);
    }
    c.inverse = 4;
    c.airOutletTemperature = k.relative ? free + k.target : k.target;
    c.Reset();
    EXPECT_EQ(c.Run(), k.code);
    // refused or not, the results are those of the rating at the caller's safety factor
    EXPECT_NEAR(c.r[Dllv5Call::AIROUTLETTEMPERATURE], free, 1e-9);
    EXPECT_NEAR(c.r[Dllv5Call::NOMINALCAPACITY], capacity, 1e-6 * capacity);
  }
}

TEST(Dllv5, FixedAirOutletBeyondTheCoilWithoutTheCheckKeepsTheFreeRating) {
  // callers without the input check get the rating at their own safety factor, as before
  Dllv5Call c;
  Duty(c, false);
  c.checkInput = 0;
  ASSERT_EQ(c.Run(), 0);
  const double free = c.r[Dllv5Call::AIROUTLETTEMPERATURE];
  c.inverse = 4;
  c.airOutletTemperature = 79;
  ASSERT_EQ(c.Run(), 0);
  EXPECT_NEAR(c.r[Dllv5Call::AIROUTLETTEMPERATURE], free, 1e-9);
  EXPECT_EQ(c.r[Dllv5Call::MAXCAPACITY], c.r[Dllv5Call::NOMINALCAPACITY]);
}

TEST(Dllv5, FixedAirOutletWithinTheCoilIsMet) {
  // a reachable outlet is met from the hot side (heating) or the cold side (cooling), within
  // the search's safety-factor step of 0.01, and takes less than the coil's own capacity
  for (const bool cooling : {false, true}) {
    SCOPED_TRACE(cooling ? "cooling" : "heating");
    Dllv5Call c;
    Duty(c, cooling);
    ASSERT_EQ(c.Run(), 0);
    const double free = c.r[Dllv5Call::AIROUTLETTEMPERATURE];
    const double capacity = c.r[Dllv5Call::NOMINALCAPACITY];
    c.inverse = 4;
    c.airOutletTemperature = cooling ? free + 3 : free - 5;
    ASSERT_EQ(c.Run(), 0);
    const double met = c.r[Dllv5Call::AIROUTLETTEMPERATURE];
    if (cooling) EXPECT_LE(met, c.airOutletTemperature + 1e-9);
    else EXPECT_GE(met, c.airOutletTemperature - 1e-9);
    // one step of 0.01 of the safety factor takes about 1 % of the coil's temperature change
    EXPECT_NEAR(met, c.airOutletTemperature, 0.012 * std::fabs(free - c.airInletTemperature));
    EXPECT_LT(c.r[Dllv5Call::NOMINALCAPACITY], capacity);
    EXPECT_EQ(c.r[Dllv5Call::MAXCAPACITY], capacity);
  }
}
