// The result codes of the input check through DLLv5 (checkInput 1), one row per code in the
// order of the check, and the preparation of the air inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "EntryCall.h"
#include "entry/Entry.h"

using namespace coilcalc::entry;

namespace {

struct CheckRow {
  int code;
  const char* what;
  std::function<void(Dllv5Call&)> change;
};

// Each row breaks one input; a row also breaks every later test only where that shows the order.
const CheckRow kRows[] = {
    {1004, "mode 5", [](Dllv5Call& c) { c.mode = 5; c.geometry = 99; }},
    {1007, "geometry 5", [](Dllv5Call& c) { c.geometry = 5; c.tubesType = 99; }},
    {1017, "tube 1 on geometry 2", [](Dllv5Call& c) { c.tubesType = 1; c.finSpacing = 99; }},
    {1018, "fin code 16 on geometry 2", [](Dllv5Call& c) { c.finSpacing = 16; c.freeFinSpacing = 2; }},
    {1019, "code 21 without a free spacing", [](Dllv5Call& c) { c.geometry = 20; c.tubesType = 3;
                                                                 c.finSpacing = 21; c.nRows = -1; }},
    {1019, "free spacing with a table code", [](Dllv5Call& c) { c.freeFinSpacing = 2.5; }},
    {1026, "25 rows", [](Dllv5Call& c) { c.nRows = 25; c.circuitsType = 4; }},
    {1023, "circuit type 4", [](Dllv5Call& c) { c.circuitsType = 4; c.notUsedTubes = -1; }},
    {1032, "negative unused tubes", [](Dllv5Call& c) { c.notUsedTubes = -1; c.headerValue1 = 3; }},
    {1027, "more circuits than half the tubes", [](Dllv5Call& c) { c.nCircuits = 25; c.headerValue1 = 3; }},
    {1027, "circuits given with circuit type 1", [](Dllv5Call& c) { c.circuitsType = 1; }},
    {1030, "header material 3", [](Dllv5Call& c) { c.headerValue1 = 3; c.headerValue2 = 14; }},
    {1031, "header size 14", [](Dllv5Call& c) { c.headerValue2 = 14; c.headerConfiguration = 3; }},
    {1028, "header configuration 3", [](Dllv5Call& c) { c.headerConfiguration = 3; c.length = 0; }},
    {1008, "length 0", [](Dllv5Call& c) { c.length = 0; c.height = 3000; }},
    {1008, "length 7401", [](Dllv5Call& c) { c.length = 7401; }},
    {1009, "height below one tube step", [](Dllv5Call& c) { c.height = 24; c.nCircuits = 0; c.amsl = 8000; }},
    {1009, "height 2401 (2425 after rounding)", [](Dllv5Call& c) { c.height = 2425; }},
    {1022, "altitude 7001", [](Dllv5Call& c) { c.amsl = 7001; c.airFlowRate = 0; }},
    {1005, "no air flow and no velocity", [](Dllv5Call& c) { c.airFlowRate = 0; c.airOutletTemperature = -1; }},
    {1040, "heating coil with a colder outlet", [](Dllv5Call& c) { c.airOutletTemperature = -1; c.nRows = 0; }},
    {1006, "design without target", [](Dllv5Call& c) { c.nRows = 0; c.airFlowRate = -1; }},
    {1010, "negative air flow", [](Dllv5Call& c) { c.airFlowRate = -1; c.airInletTemperature = -101; }},
    // 1200 x 600 mm: 4,32 m3/s is 6 m/s on the face
    {1045, "6,01 m/s on the face", [](Dllv5Call& c) { c.airFlowRate = 6.01 * 0.72; c.airInletTemperature = -101; }},
    {1011, "air inlet -101", [](Dllv5Call& c) { c.airInletTemperature = -101; c.airOutletTemperature = 121; }},
    {1012, "air outlet 121", [](Dllv5Call& c) { c.airOutletTemperature = 121; c.airInletHumidity = 1.1; }},
    {1013, "humidity 1.1", [](Dllv5Call& c) { c.airInletHumidity = 1.1; c.fluid = 12; }},
    {1021, "liquid 12", [](Dllv5Call& c) { c.fluid = 12; c.fluidSpecification = 5; }},
    {1029, "water with a concentration", [](Dllv5Call& c) { c.fluidSpecification = 30; c.fluidOutletTemperature = 90; }},
    {1039, "heating liquid that warms up", [](Dllv5Call& c) { c.fluidOutletTemperature = 90; c.fluidFlowRate = -1; }},
    {1015, "negative liquid flow", [](Dllv5Call& c) { c.fluidFlowRate = -1; c.capacity = -1; }},
    {1016, "negative capacity", [](Dllv5Call& c) { c.capacity = -1; c.foulingFactor = -1; }},
    {1024, "negative fouling", [](Dllv5Call& c) { c.foulingFactor = -1; c.safetyFactor = -1; }},
    {1033, "negative safety factor", [](Dllv5Call& c) { c.safetyFactor = -1; c.percentualDehumidification = 2; }},
    {1025, "dehumidification 2", [](Dllv5Call& c) { c.percentualDehumidification = 2; c.airProperties = 3; }},
    {1034, "air properties 3", [](Dllv5Call& c) { c.airProperties = 3; }},
};

}  // namespace

TEST(InputCheck, EveryCodeInItsOrder) {
  for (const CheckRow& row : kRows) {
    Dllv5Call c;
    row.change(c);
    EXPECT_EQ(c.Run(), row.code) << row.what;
    EXPECT_EQ(c.code, nullptr) << row.what;  // no text before the check passes
    EXPECT_EQ(c.r[Dllv5Call::NOMINALCAPACITY], Dllv5Call::kUntouched) << row.what;
  }
}

TEST(InputCheck, EdgeCasesThatPass) {
  // 475 mm of a 25 mm step: 19 tubes, 4 rows, 4 unused: 72 usable, up to 36 circuits (cooling)
  EXPECT_EQ(CheckCoilInput(2, 2, 2, 6, 0, 3, 4, 3, 18, 4, 1, -1, 0, 1000, 475, 0, 1, 0, 28, 0, 0.5, 1, 0, 7, 12, 0,
                           0, 0, 0, 1, 0),
            0);
  EXPECT_EQ(CheckCoilInput(2, 2, 2, 6, 0, 3, 4, 3, 37, 4, 1, -1, 0, 1000, 475, 0, 1, 0, 28, 0, 0.5, 1, 0, 7, 12, 0,
                           0, 0, 0, 1, 0),
            1027);
  // 1 000 000 500 stands for 500 m
  EXPECT_EQ(CheckCoilInput(1, 2, 2, 6, 0, 3, 2, 3, 8, 0, 1, -1, 0, 1200, 600, 1000000500.0, 1, 0, 0, 0, 0.5, 1, 0, 80,
                           60, 0, 0, 0, 0, 1, 0),
            0);
  // the geometry 2 example with code 21 and no free spacing
  Dllv5Call c;
  c.finSpacing = 21;
  EXPECT_EQ(c.Run(), 1018);  // geometry 2 takes no code 21: the fin-spacing test comes first
  c.geometry = 11;
  c.tubesType = 11;
  EXPECT_EQ(c.Run(), 1019);
}

// With the input check on, no call succeeds with a state no coil runs at: the face velocity is
// refused before the rating, the rating's air velocity, air pressure drop and liquid velocity
// and pressure drop after it (its results written, for the caller to tell which); with the
// check off the library rates as before.
TEST(InputCheck, AStateNoCoilRunsAtIsRefusedWithItsOwnCode) {
  struct Case {
    const char* what;
    std::function<void(Dllv5Call&)> set;
    int checked;        // the code with the input check on
    bool ratedWhenOff;  // the same call with the check off succeeds
    bool resultsWritten;
  };
  auto coil500x400 = [](Dllv5Call& c, double velocity) {
    c.length = 500;
    c.height = 400;
    c.nCircuits = 4;
    c.airFlowRate = velocity * 0.2;
  };
  const Case cases[] = {
      {"138 m/s on a 500 x 400 mm coil", [&](Dllv5Call& c) { coil500x400(c, 138); }, 1045, true, false},
      {"500 m/s on a 500 x 400 mm coil", [&](Dllv5Call& c) { coil500x400(c, 500); }, 1045, true, false},
      {"6 m/s on a 500 x 400 mm coil", [&](Dllv5Call& c) { coil500x400(c, 6); }, 0, true, true},
      {"5,99 m/s given as a velocity", [&](Dllv5Call& c) { coil500x400(c, 0); c.airVelocity = 5.99; }, 0, true, true},
      {"6,1 m/s given as a velocity", [&](Dllv5Call& c) { coil500x400(c, 0); c.airVelocity = 6.1; }, 1045, true, false},
      // 410 mm is 400 mm of whole 25 mm tube steps: 1,2 m3/s is 6,0 m/s on 500 x 400 mm
      {"6 m/s on the 410 mm typed, 6,15 on the 400 mm of tubes", [&](Dllv5Call& c) { coil500x400(c, 6.0 * 0.205 / 0.2); c.height = 410; }, 1045, true, false},
      {"a user liquid of 1e-9 kg/m3", [](Dllv5Call& c) {
         c.fluid = 10;
         c.userSpecificHeat = 4180;
         c.userSpecificWeight = 1e-9;
         c.userViscosity = 0.0004;
         c.userConductivity = 0.6;
       }, 1045, true, true},
      {"water cooled by 0,05 K", [](Dllv5Call& c) { c.fluidOutletTemperature = 79.95; }, 1045, true, true},
  };
  for (const Case& k : cases) {
    for (int check : {1, 0}) {
      Dllv5Call c;
      k.set(c);
      c.checkInput = check;
      const int code = c.Run();
      const double v = c.r[Dllv5Call::AIRVELOCITY], dp = c.r[Dllv5Call::AIRPRESSUREDROP],
                   fv = c.r[Dllv5Call::FLUIDVELOCITY], fdp = c.r[Dllv5Call::FLUIDPRESSUREDROP];
      if (check == 0) {
        EXPECT_EQ(code == 0, k.ratedWhenOff) << k.what << ": code " << code;
        continue;
      }
      EXPECT_EQ(code, k.checked) << k.what << " (air " << v << " m/s, " << dp << " Pa; liquid " << fv << " m/s, "
                                 << fdp << " Pa)";
      if (k.resultsWritten) EXPECT_NE(c.r[Dllv5Call::NOMINALCAPACITY], Dllv5Call::kUntouched) << k.what;
      else EXPECT_EQ(c.r[Dllv5Call::NOMINALCAPACITY], Dllv5Call::kUntouched) << k.what;
      if (code == 0) {
        // what a success reports lies within what a coil runs at
        EXPECT_LE(v, 6.0 * 1.001) << k.what;
        EXPECT_LE(dp, 5000.0) << k.what;
        EXPECT_LE(fv, 10.0) << k.what;
        EXPECT_LE(fdp, 1e6) << k.what;
      } else if (k.resultsWritten) {
        EXPECT_TRUE(v > 6.0 || dp > 5000 || fv > 10 || fdp > 1e6) << k.what << ": refused without a state beyond";
      }
    }
  }
}

TEST(InputCheck, LiquidConcentrations) {
  struct {
    int fluid;
    double fluidSpec;
    bool ok;
  } rows[] = {{1, 0, true},    {1, 10, false},  {2, 10, true},  {2, 60, true},   {2, 61, false}, {3, 9.9, false},
              {4, 40, true},   {4, 100, true},  {4, 39, false}, {5, 20, true},   {5, 19, false}, {6, 20, true},
              {6, 60, true},   {6, 61, false},  {7, 3, true},   {7, 4, false},   {7, 1.5, false}, {8, 4, true},
              {8, 2.5, false}, {9, 0, true},    {10, 0, true},  {10, 1, false},  {11, 35.5, true}};
  for (const auto& r : rows) EXPECT_EQ(FluidSpecificationAllowed(r.fluid, r.fluidSpec), r.ok) << r.fluid << " " << r.fluidSpec;
}

TEST(InputCheck, TubeTypesOfTheOtherGeometries) {
  // geometry 9 takes the tube types that have a wall on it; 9 and 10 have none
  auto check = [](int geometry, int tube) {
    return CheckCoilInput(1, geometry, tube, 21, 2.5, 3, 2, 3, 1, 0, 1, -1, 0, 1000, 700, 0, 1, 0, 0, 0, 0.5, 1, 0,
                          80, 60, 0, 0, 0, 0, 1, 0);
  };
  EXPECT_EQ(check(9, 2), 1018);  // tube accepted; geometry 9 takes no fin-spacing code
  EXPECT_EQ(check(9, 9), 1017);
  EXPECT_EQ(check(60, 44), 1018);
  EXPECT_EQ(check(60, 45), 1017);
}

TEST(PrepareAir, HeightAndFlow) {
  double flow = 0, height = 1010, t = 0, h = 0;
  PrepareAirInputs(2, 30, 0.4, flow, 2.5, 1000, height, 0, t, h);
  EXPECT_EQ(height, 1000);
  EXPECT_DOUBLE_EQ(flow, 2.5);
  EXPECT_EQ(t, 30);
  EXPECT_EQ(h, 0.4);
  flow = 0;
  height = 500;
  PrepareAirInputs(2, 30, 0.4, flow, 2.5, 1000, height, 1, t, h);
  EXPECT_DOUBLE_EQ(flow, 1.25);
  EXPECT_EQ(t, 15);
  EXPECT_EQ(h, 0);
  flow = 0.7;
  PrepareAirInputs(2, 30, 0.4, flow, 2.5, 1000, height, 2, t, h);
  EXPECT_EQ(flow, 0.7);
  EXPECT_EQ(t, 21);
}

TEST(Driver, UnknownKindWritesNothing) {
  Dllv5Call c;
  c.inverse = 0;
  c.checkInput = 0;
  EXPECT_EQ(c.Run(), 1035);
  for (double x : c.r) EXPECT_EQ(x, Dllv5Call::kUntouched);
  EXPECT_EQ(c.warnings, -1);
  EXPECT_EQ(c.code, nullptr);
}

namespace {

// Every real argument of DLLv5 with the code a value that is not a finite number gives, the
// input check on or off.
struct RealArgument {
  const char* name;
  double Dllv5Call::*field;
  int code;
};
const RealArgument kRealArguments[] = {
    {"freeFinSpacing", &Dllv5Call::freeFinSpacing, 1019},
    {"fluidSpecification", &Dllv5Call::fluidSpecification, 1029},
    {"maxAllowFluidPressureDrop", &Dllv5Call::maxAllowFluidPressureDrop, 1002},
    {"amsl", &Dllv5Call::amsl, 1022},
    {"foulingFactor", &Dllv5Call::foulingFactor, 1024},
    {"safetyFactor", &Dllv5Call::safetyFactor, 1033},
    {"airFlowRate", &Dllv5Call::airFlowRate, 1010},
    {"airVelocity", &Dllv5Call::airVelocity, 1005},
    {"airInletTemperature", &Dllv5Call::airInletTemperature, 1011},
    {"airInletHumidity", &Dllv5Call::airInletHumidity, 1013},
    {"airOutletTemperature", &Dllv5Call::airOutletTemperature, 1012},
    {"fluidInletTemperature", &Dllv5Call::fluidInletTemperature, 1039},
    {"fluidOutletTemperature", &Dllv5Call::fluidOutletTemperature, 1039},
    {"fluidSuperheating", &Dllv5Call::fluidSuperheating, 1044},
    {"fluidSubcooling", &Dllv5Call::fluidSubcooling, 1044},
    {"tEvaporationOrCondensation", &Dllv5Call::tEvaporationOrCondensation, 1044},
    {"fluidFlowRate", &Dllv5Call::fluidFlowRate, 1015},
    {"tCondensation", &Dllv5Call::tCondensation, 1044},
    {"capacity", &Dllv5Call::capacity, 1016},
    {"length", &Dllv5Call::length, 1008},
    {"height", &Dllv5Call::height, 1009},
    {"nRows", &Dllv5Call::nRows, 1026},
    {"nCircuits", &Dllv5Call::nCircuits, 1027},
    {"percentualDehumidification", &Dllv5Call::percentualDehumidification, 1025},
    {"airProperties", &Dllv5Call::airProperties, 1034},
    {"userSpecificHeat", &Dllv5Call::userSpecificHeat, 1021},
    {"userSpecificWeight", &Dllv5Call::userSpecificWeight, 1021},
    {"userViscosity", &Dllv5Call::userViscosity, 1021},
    {"userConductivity", &Dllv5Call::userConductivity, 1021},
};

}  // namespace

TEST(InputCheck, AValueThatIsNoFiniteNumberIsRefusedWithItsCode) {
  const double bad[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
  for (const RealArgument& arg : kRealArguments) {
    for (int check : {0, 1}) {
      for (int mode : {1, 2, 3, 4}) {
        for (double value : bad) {
          Dllv5Call c;
          if (mode == 2) c.Cooling();
          if (mode == 4) c.Evaporating();
          if (mode == 3) {
            c.Evaporating();
            c.mode = 3;
            c.airInletTemperature = 20;
            c.tEvaporationOrCondensation = 45;
            c.tCondensation = 0;
          }
          c.checkInput = check;
          c.*arg.field = value;
          EXPECT_EQ(c.Run(), arg.code) << arg.name << " = " << value << ", mode " << mode << ", check " << check;
          EXPECT_EQ(c.r[Dllv5Call::NOMINALCAPACITY], Dllv5Call::kUntouched) << arg.name;
          EXPECT_EQ(c.code, nullptr) << arg.name;
          // the single run and the design and the searches refuse it the same way
          if (arg.field == &Dllv5Call::nRows || arg.field == &Dllv5Call::nCircuits) {
            for (int inverse : {2, 3, 4, 999}) {
              c.inverse = inverse;
              c.airOutletTemperature = mode == 1 || mode == 3 ? 35 : 15;
              EXPECT_EQ(c.Run(), arg.code) << arg.name << " inverse " << inverse << " mode " << mode;
            }
            c.inverse = 1;
            EXPECT_EQ(c.RunBase(), arg.code) << arg.name << " through DLLvBase, mode " << mode;
          }
        }
      }
    }
  }
}

TEST(InputCheck, RefrigerantCoilsTakeEveryRefrigerantWithAPropertySet) {
  // 1 to 29 have property sets; 15 has none, and 0 and 30 lie outside
  for (int mode : {3, 4}) {
    for (int refrigerant = 0; refrigerant <= 30; ++refrigerant) {
      Dllv5Call c;
      c.Evaporating();
      c.mode = mode;
      c.fluid = refrigerant;
      c.checkInput = 1;
      const bool known = refrigerant >= 1 && refrigerant <= 29 && refrigerant != 15;
      if (known)
        EXPECT_NE(c.Run(), 1021) << "mode " << mode << ", refrigerant " << refrigerant;
      else
        EXPECT_EQ(c.Run(), 1021) << "mode " << mode << ", refrigerant " << refrigerant;
    }
  }
}
