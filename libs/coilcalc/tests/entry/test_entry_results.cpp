// What DLLv5 writes: never a success with an impossible or non-finite result, the results of
// failed runs, and the results a mode leaves to the caller.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CoilCalcInternal.h"
#include "Solvers.h"
#include "entry/Entry.h"
#include "EntryCall.h"

using coilcalc::entry::Inputs;
using coilcalc::entry::Outputs;

namespace {

constexpr double kUntouched = Dllv5Call::kUntouched;

bool AllWrittenFinite(const Dllv5Call& c) {
  for (double x : c.r)
    if (!std::isfinite(x)) return false;
  for (double x : c.props)
    if (!std::isfinite(x)) return false;
  return std::isfinite(c.reynoldsNumber) && std::isfinite(c.evaporationOrCondensationPressure);
}

std::string Code(const Dllv5Call& c) { return c.code ? c.code : ""; }

}  // namespace

TEST(Dllv5Results, CircuitTypesOneAndTwoChooseTheCircuitsForGivenRows) {
  for (int checkInput : {0, 1})
    for (int type : {1, 2}) {
      Dllv5Call c;
      c.checkInput = checkInput;
      c.circuitsType = type;
      c.nCircuits = 0;
      c.airOutletTemperature = 30;  // the duty the chosen circuits must meet
      ASSERT_EQ(c.Run(), 0) << type;
      ASSERT_TRUE(AllWrittenFinite(c));
      const double circuits = c.r[Dllv5Call::NCIRCUITS];
      EXPECT_GE(circuits, 1);
      EXPECT_EQ(circuits, std::floor(circuits));
      EXPECT_EQ(c.r[Dllv5Call::NROWS], 2);  // the caller's rows
      EXPECT_GE(c.r[Dllv5Call::AIROUTLETTEMPERATURE], 30 - 1e-6);
      EXPECT_GT(c.r[Dllv5Call::FLUIDVELOCITY], 0);
      EXPECT_GT(c.r[Dllv5Call::VOLUME], 0);
      // the code carries the chosen count, never "000"
      char field[8];
      std::snprintf(field, sizeof field, ".%03d.", static_cast<int>(circuits));
      EXPECT_NE(Code(c).find(field), std::string::npos) << Code(c);
      EXPECT_EQ(Code(c).find(".000."), std::string::npos) << Code(c);
    }
}

TEST(Dllv5Results, NoCircuitCountToRateGives1027) {
  // a fixed circuit type without a count, and a negative count
  for (double circuits : {0.0, -3.0}) {
    Dllv5Call c;
    c.checkInput = 0;
    c.circuitsType = 3;
    c.nCircuits = circuits;
    EXPECT_EQ(c.Run(), 1027) << circuits;
    EXPECT_EQ(c.code, nullptr);
  }
  // types 1 and 2 where no count meets the duty: an air outlet beyond the fluid
  Dllv5Call c;
  c.checkInput = 0;
  c.circuitsType = 1;
  c.nCircuits = 0;
  c.airOutletTemperature = 79;
  EXPECT_EQ(c.Run(), 1027);
}

TEST(Dllv5Results, RefrigerantDropReachingTheSaturationPressureHasNoSolution) {
  // an evaporator of one circuit over 8 rows at -20 degC: the computed drop exceeds the
  // absolute saturation pressure of about 133 kPa
  Dllv5Call c;
  c.Evaporating();
  c.checkInput = 0;
  c.tEvaporationOrCondensation = -20;
  c.nRows = 8;
  c.nCircuits = 1;
  c.height = 1200;
  c.length = 2000;
  ASSERT_EQ(c.Run(), 1002);
  const double saturation = coilcalc::RefrigerantSaturation(-20, 6) * 1000;
  EXPECT_NEAR(saturation, 133e3, 3e3);
  EXPECT_GE(c.r[Dllv5Call::FLUIDPRESSUREDROP], saturation);  // the last trial's results
  EXPECT_GT(c.r[Dllv5Call::NOMINALCAPACITY], 0);
  EXPECT_EQ(c.code, nullptr);
  // at -10 degC the same coil's drop stays just below the pressure: a warning, no failure
  c.tEvaporationOrCondensation = -10;
  ASSERT_EQ(c.Run(), 0);
  EXPECT_LT(c.r[Dllv5Call::FLUIDPRESSUREDROP], c.evaporationOrCondensationPressure * 1000);
  EXPECT_EQ(c.warnings, 2);
}

TEST(Dllv5Results, TheDesignSearchPassesOverCoilsWithoutPressure) {
  // one circuit through every tube: at -20 degC each row count's drop exceeds the saturation
  // pressure, so no coil is a candidate although one row would give the 200 W
  Dllv5Call c;
  c.Evaporating();
  c.checkInput = 0;
  c.tEvaporationOrCondensation = -20;
  c.height = 1200;
  c.length = 2000;
  c.nRows = 0;
  c.nCircuits = 1;
  c.capacity = 200;
  c.maxAllowFluidPressureDrop = 1e9;
  ASSERT_EQ(c.Run(), 1002);
  EXPECT_GE(c.r[Dllv5Call::FLUIDPRESSUREDROP], coilcalc::RefrigerantSaturation(-20, 6) * 1000);
  // at 5 degC the pressure is high enough for the coil of one row
  c.tEvaporationOrCondensation = 5;
  ASSERT_EQ(c.Run(), 0);
  EXPECT_GE(c.r[Dllv5Call::NOMINALCAPACITY], 200 - 1e-3);
  EXPECT_LT(c.r[Dllv5Call::FLUIDPRESSUREDROP], c.evaporationOrCondensationPressure * 1000);
}

TEST(Dllv5Results, CapacityBoundsWriteTheRunsResults) {
  // the unknown-flow path: results of the trial that stopped the search
  Dllv5Call c;
  ASSERT_EQ(c.Run(), 0);
  const double q = c.r[Dllv5Call::NOMINALCAPACITY];
  const double flow = c.r[Dllv5Call::FLUIDFLOWRATE];
  struct Case {
    double minCapacity, maxCapacity;
    int code;
  };
  for (const Case& k : {Case{2 * q, 0, 1041}, Case{0, 0.5 * q, 1042}}) {
    for (double knownFlow : {0.0, flow}) {
      Dllv5Call b;
      b.fluidFlowRate = knownFlow;
      ASSERT_EQ(b.RunBase(0, k.minCapacity, k.maxCapacity), k.code) << knownFlow;
      const double capacity = b.r[Dllv5Call::NOMINALCAPACITY];
      ASSERT_NE(capacity, kUntouched);
      if (k.code == 1041) EXPECT_LT(capacity, k.minCapacity);
      else EXPECT_GT(capacity, k.maxCapacity);
      EXPECT_GT(capacity, 0);
      EXPECT_GT(b.r[Dllv5Call::AIROUTLETTEMPERATURE], b.airInletTemperature);
      EXPECT_LT(b.r[Dllv5Call::AIROUTLETTEMPERATURE], 80);
      EXPECT_GT(b.r[Dllv5Call::FLUIDFLOWRATE], 0);
      EXPECT_GT(b.r[Dllv5Call::AIRPRESSUREDROP], 0);
      EXPECT_GT(b.r[Dllv5Call::SECONDARYSURFACE], 0);
      EXPECT_EQ(b.r[Dllv5Call::NROWS], 2);
      EXPECT_EQ(b.r[Dllv5Call::NCIRCUITS], 8);
      EXPECT_DOUBLE_EQ(b.r[Dllv5Call::LENGTH], 1.2);
      EXPECT_TRUE(AllWrittenFinite(b));
      EXPECT_EQ(b.code, nullptr);
    }
  }
}

TEST(Dllv5Results, AnImpossibleHeatingCoilWritesItsLastTrial) {
  // fluid below the air: every trial outlet the model could evaluate cools the air
  Dllv5Call c;
  c.checkInput = 0;
  c.airInletTemperature = 20;
  c.fluidInletTemperature = 15;
  c.fluidOutletTemperature = 10;
  ASSERT_EQ(c.Run(), -500);
  EXPECT_EQ(c.r[Dllv5Call::AIRINLETTEMPERATURE], 20);
  EXPECT_EQ(c.r[Dllv5Call::AIRINLETHUMIDITY], 0.5);
  EXPECT_EQ(c.r[Dllv5Call::FLUIDINLETTEMPERATURE], 15);
  EXPECT_EQ(c.r[Dllv5Call::FLUIDOUTLETTEMPERATURE], 10);
  EXPECT_EQ(c.r[Dllv5Call::NROWS], 2);
  EXPECT_EQ(c.r[Dllv5Call::NCIRCUITS], 8);
  EXPECT_DOUBLE_EQ(c.r[Dllv5Call::LENGTH], 1.2);
  EXPECT_DOUBLE_EQ(c.r[Dllv5Call::HEIGHT], 0.6);
  // the last trial's outlet lies beyond the fluid inlet: that is why it failed
  EXPECT_GT(c.r[Dllv5Call::AIROUTLETTEMPERATURE], 15);
  EXPECT_GT(c.r[Dllv5Call::SECONDARYSURFACE], 0);
  EXPECT_GT(c.r[Dllv5Call::AIRFLOWRATE], 0);
  EXPECT_TRUE(AllWrittenFinite(c));
  EXPECT_EQ(c.code, nullptr);
}

TEST(Dllv5Results, FailedNewRatingWritesItsLastTrial) {
  coilcalc::CoilArgs a;
  a.mode = 1; a.geometry = 1; a.tubesType = 1; a.finSpacing = 6; a.finType = 3; a.fluid = 1;
  a.airFlowRate = 1.0; a.airInletTemperature = 20; a.airInletHumidity = 0.5;
  a.propsTemperature = 20; a.propsHumidity = 0.5;
  a.fluidInletTemperature = 15; a.fluidOutletTemperature = 10;
  a.length = 1200; a.height = 600; a.nRows = 2; a.nCircuits = 8;
  coilcalc::CoilResults r;
  ASSERT_EQ(coilcalc::RateFlowUnknown(a, r, true, false), 1002);
  EXPECT_EQ(r.airInletTemperature, 20);
  EXPECT_EQ(r.nRows, 2);
  EXPECT_DOUBLE_EQ(r.height, 0.6);
  EXPECT_GT(r.airOutletTemperature, 15);
  EXPECT_TRUE(std::isfinite(r.nominalCapacity));
}

TEST(Dllv5Results, ResultsAModeDoesNotProduceKeepTheCallersValue) {
  // heating coil: no refrigerant temperatures, no condensate
  Dllv5Call heating;
  ASSERT_EQ(heating.Run(), 0);
  EXPECT_EQ(heating.r[Dllv5Call::FLUIDSUPERHEATING], kUntouched);
  EXPECT_EQ(heating.r[Dllv5Call::FLUIDSUBCOOLING], kUntouched);
  EXPECT_EQ(heating.r[Dllv5Call::SHF], kUntouched);
  EXPECT_EQ(heating.r[Dllv5Call::CONDENSEDWATER], kUntouched);
  EXPECT_EQ(heating.r[Dllv5Call::FLUIDINLETTEMPERATURE], 80);
  // cooling coil: condensate, no refrigerant temperatures
  Dllv5Call cooling;
  cooling.Cooling();
  ASSERT_EQ(cooling.Run(), 0);
  EXPECT_EQ(cooling.r[Dllv5Call::FLUIDSUPERHEATING], kUntouched);
  EXPECT_EQ(cooling.r[Dllv5Call::FLUIDSUBCOOLING], kUntouched);
  EXPECT_GT(cooling.r[Dllv5Call::CONDENSEDWATER], 0);
  EXPECT_GT(cooling.r[Dllv5Call::SHF], 0);
  // evaporator: refrigerant temperatures, condensate, no liquid temperatures
  Dllv5Call evaporator;
  evaporator.Evaporating();
  ASSERT_EQ(evaporator.Run(), 0);
  EXPECT_EQ(evaporator.r[Dllv5Call::FLUIDINLETTEMPERATURE], kUntouched);
  EXPECT_EQ(evaporator.r[Dllv5Call::FLUIDOUTLETTEMPERATURE], kUntouched);
  EXPECT_EQ(evaporator.r[Dllv5Call::FLUIDSUPERHEATING], 10);  // the vapour outlet temperature
  EXPECT_GT(evaporator.r[Dllv5Call::SHF], 0);
  // condenser: refrigerant temperatures only
  Dllv5Call condenser;
  condenser.Evaporating();
  condenser.mode = 3;
  condenser.checkInput = 0;
  condenser.airInletTemperature = 25;
  condenser.tEvaporationOrCondensation = 40;
  condenser.fluidSuperheating = 30;
  condenser.tCondensation = 0;
  ASSERT_EQ(condenser.Run(), 0);
  EXPECT_EQ(condenser.r[Dllv5Call::FLUIDINLETTEMPERATURE], kUntouched);
  EXPECT_EQ(condenser.r[Dllv5Call::FLUIDOUTLETTEMPERATURE], kUntouched);
  EXPECT_EQ(condenser.r[Dllv5Call::SHF], kUntouched);
  EXPECT_EQ(condenser.r[Dllv5Call::CONDENSEDWATER], kUntouched);
  EXPECT_EQ(condenser.r[Dllv5Call::FLUIDSUPERHEATING], 70);  // the vapour inlet temperature
}

namespace {

// A single run that reports success with one result not a number.
int NotANumberRun(Inputs&, const Outputs& out, int, int, int, double, double) {
  *out.nominalCapacity = 1000;
  *out.fluidVelocity = std::numeric_limits<double>::quiet_NaN();
  *out.volume = std::numeric_limits<double>::infinity();
  return 0;
}

}  // namespace

TEST(Dllv5Results, ANonFiniteResultIsNeverASuccess) {
  coilcalc::entry::SetBaseRunner(&NotANumberRun);
  for (int checkInput : {0, 1}) {
    Dllv5Call c;
    c.checkInput = checkInput;
    const int code = c.Run();
    EXPECT_EQ(code, 1002);
    EXPECT_EQ(c.r[Dllv5Call::FLUIDVELOCITY], 0);  // never handed out as a number
    EXPECT_EQ(c.r[Dllv5Call::VOLUME], 0);
    EXPECT_EQ(c.r[Dllv5Call::NOMINALCAPACITY], 1000);
  }
  coilcalc::entry::SetBaseRunner(nullptr);
  // a caller's own non-finite value in a result the run leaves alone is not the run's
  Dllv5Call c;
  c.r[Dllv5Call::FLUIDSUPERHEATING] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(c.Run(), 0);
}

TEST(Dllv5Results, NoSuccessWithAnOutletStateNoAirCanHave) {
  // Cooling and evaporating coils whose outlet lies below the dew point, with less water
  // condensed than that takes: with the share of the dehumidification at 0 the air would leave
  // above saturation. Whatever share, a success has an outlet humidity of at most 100 % and no
  // negative condensate.
  struct Row {
    const char* what;
    int mode;
    double share;
    bool possible;
  } rows[] = {{"evaporator, no dehumidification", 4, 0, false},
              {"evaporator, a tenth", 4, 0.1, false},
              {"evaporator, full", 4, 1, true},
              {"chilled water, no dehumidification", 2, 0, false},
              {"chilled water, full", 2, 1, true}};
  for (const Row& row : rows) {
    for (int check : {0, 1}) {
      Dllv5Call c;
      if (row.mode == 4) c.Evaporating();
      else c.Cooling();
      c.airInletHumidity = 0.6;
      c.percentualDehumidification = row.share;
      c.checkInput = check;
      const int code = c.Run();
      if (row.possible) {
        EXPECT_EQ(code, 0) << row.what;
      } else {
        EXPECT_EQ(code, 1002) << row.what << ", check " << check;
      }
      if (code == 0) {
        EXPECT_LE(c.r[Dllv5Call::AIROUTLETHUMIDITY], 1.0) << row.what;
        EXPECT_GE(c.r[Dllv5Call::CONDENSEDWATER], 0.0) << row.what;
      }
    }
  }
}
