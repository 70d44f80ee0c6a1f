// The versioned entry points forward to one another with neutral values; DLLv10's availability
// check and dry run; DLLvBase; the wrappers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "VersionCalls.h"
#include "entry/Entry.h"

using namespace coilcalc::entry;

namespace {

// One recorded call of the base runner. The inputs are held by value, so a test can still read
// what an entry point handed down after the call has returned, and can compare two calls.
struct Seen {
  Inputs in;
  int inverse, checkInput, doNotUseStrings;
  double minCapacity, maxCapacity;
};
// Calls are kept in the order they ran: after DLLv10 with the dry option, index 0 is the caller's
// run and index 1 the dry one.
std::vector<Seen> g_seen;
// When not zero, Recorder returns this code instead of success.
int g_failWith = 0;

// Takes the place of the calculation, so the forwarding tests see exactly the arguments that
// arrive. The pressure drop depends on the humidity to tell two runs apart: 100 + 50 * 0.6 = 130
// for the moist run of DryRunOfDllv10, 100 for the dry one.
int Recorder(Inputs& in, const Outputs& out, int inverse, int checkInput, int doNotUseStrings, double minCapacity,
             double maxCapacity) {
  g_seen.push_back({in, inverse, checkInput, doNotUseStrings, minCapacity, maxCapacity});
  // The call is already recorded here, but no output has been written, so a test can check what an
  // entry point does with its own outputs after a failure.
  if (g_failWith) return g_failWith;
  *out.nominalCapacity = 1000;
  *out.airOutletTemperature = 20;
  *out.airPressureDrop = 100 + 50 * in.airInletHumidity;
  *out.nRows = 3;
  *out.nCircuits = 9;
  *out.weight = 40;
  // Texts are written only when wanted. The buffer already in the slot is released before the slot
  // takes the new one, which would otherwise leak it. The code's 24 tubes and 1200 mm are the
  // numbers AvailabilityGetsTheDesignedRows passes to Calculate.
  if (!doNotUseStrings && out.code) {
    CoilCalcTaskMemFree(*out.code);
    *out.code = coilcalc::NewTextBuffer("6.28.CU-.28.AL-.12.24.03.1200.2.5.W.X.X.009.072.R 1\" L");
  }
  return 0;
}

// Installs Recorder around each test and clears what the test before it recorded, so the indexes
// and counts of g_seen refer to the running test alone.
class Forwarding : public ::testing::Test {
 protected:
  void SetUp() override {
    g_seen.clear();
    g_failWith = 0;
    SetBaseRunner(&Recorder);
    c.nRows = 0;  // distinguishes the first run's counts from the ones handed to the dry run
  }
  // The runner is global. Left in place, Recorder would also answer the later tests outside this
  // fixture, which expect calculated results.
  void TearDown() override { SetBaseRunner(nullptr); }
  // Compares exactly, doubles included, because forwarding does no arithmetic on the values. The
  // ripple setting is a separate argument since it comes from VersionExtras and not from the
  // Dllv5Call.
  static void ExpectSameInputs(const Inputs& a, const Dllv5Call& c, int ripple) {
    EXPECT_EQ(a.mode, c.mode);
    EXPECT_EQ(a.geometry, c.geometry);
    EXPECT_EQ(a.rippleEdgeFins, ripple);
    EXPECT_EQ(a.turboFins, c.turboFins);
    EXPECT_EQ(a.fluid, c.fluid);
    EXPECT_EQ(a.maxAllowFluidPressureDrop, c.maxAllowFluidPressureDrop);
    EXPECT_EQ(a.airInletHumidity, c.airInletHumidity);
    EXPECT_EQ(a.length, c.length);
    EXPECT_EQ(a.height, c.height);
    EXPECT_EQ(a.nRows, c.nRows);
    EXPECT_EQ(a.nCircuits, c.nCircuits);
    EXPECT_EQ(a.percentualDehumidification, c.percentualDehumidification);
    EXPECT_EQ(a.airProperties, c.airProperties);
  }
  Dllv5Call c;
  VersionExtras x;
};

}  // namespace

TEST_F(Forwarding, Dllv5PassesCheckInputAndNeutralValues) {
  c.checkInput = 1;
  ASSERT_EQ(c.Run(), 0);
  ASSERT_EQ(g_seen.size(), 1u);
  ExpectSameInputs(g_seen[0].in, c, 0);
  EXPECT_EQ(g_seen[0].checkInput, 1);
  EXPECT_EQ(g_seen[0].doNotUseStrings, 0);
  EXPECT_EQ(g_seen[0].minCapacity, 0);
  EXPECT_EQ(g_seen[0].maxCapacity, 0);
  // Recorder allocates a code only when texts are wanted, so this shows that the output slot was
  // connected too.
  EXPECT_NE(c.code, nullptr);
}

TEST_F(Forwarding, OlderVersionsRunWithoutTheCheck) {
  // Switched on so that a version which passed the caller's setting along would be recorded with 1
  // instead of 0.
  c.checkInput = 1;
  ASSERT_EQ(CallDLLv3(c, x), 0);
  ASSERT_EQ(CallDLLv4(c, x), 0);
  ASSERT_EQ(g_seen.size(), 2u);
  for (const Seen& s : g_seen) {
    ExpectSameInputs(s.in, c, 0);
    EXPECT_EQ(s.checkInput, 0);
    EXPECT_EQ(s.minCapacity, 0);
  }
}

TEST_F(Forwarding, LaterVersionsAddTheirValues) {
  x.minCapacity = 500;
  x.maxCapacity = 1500;
  ASSERT_EQ(CallDLLv6(c, x), 0);
  // The limits are already set in the extras, so the zero shows that DLLv6 does not hand them on;
  // DLLv7 does.
  EXPECT_EQ(g_seen.back().minCapacity, 0);
  ASSERT_EQ(CallDLLv7(c, x), 0);
  EXPECT_EQ(g_seen.back().minCapacity, 500);
  EXPECT_EQ(g_seen.back().maxCapacity, 1500);
  EXPECT_EQ(g_seen.back().in.rippleEdgeFins, 0);
  x.ripple = 1;
  ASSERT_EQ(CallDLLv8(c, x), 0);
  ExpectSameInputs(g_seen.back().in, c, 1);
  EXPECT_EQ(g_seen.back().maxCapacity, 1500);
}

TEST_F(Forwarding, ReservedIntegersChangeNothing) {
  x.reserved = 0;
  ASSERT_EQ(CallDLLv9(c, x), 0);
  const Seen zero = g_seen.back();
  x.reserved = 7;
  x.checkAvailability = 1;  // DLLv10's own argument: not one of DLLv9's
  ASSERT_EQ(CallDLLv9(c, x), 0);
  EXPECT_EQ(g_seen.size(), 2u);
  // DLLv9 leaves the status as it was, although the availability check is requested in the extras.
  EXPECT_EQ(x.availabilityStatus, -777);
  ExpectSameInputs(g_seen.back().in, c, zero.in.rippleEdgeFins);
}

// The second run repeats the first with dry air and with the rows and circuits the first one
// designed, so both drops belong to the same coil. It asks for no texts, which leaves the caller's
// code alone.
TEST_F(Forwarding, DryRunOfDllv10) {
  c.airInletHumidity = 0.6;
  x.calculateDry = 1;
  ASSERT_EQ(CallDLLv10(c, x), 0);
  ASSERT_EQ(g_seen.size(), 2u);
  const Seen& dry = g_seen[1];
  EXPECT_EQ(dry.in.airInletHumidity, 0);
  EXPECT_EQ(dry.in.nRows, 3);  // the first run's results
  EXPECT_EQ(dry.in.nCircuits, 9);
  EXPECT_EQ(dry.in.capacity, 0);
  EXPECT_EQ(dry.doNotUseStrings, 1);
  EXPECT_EQ(x.dryDrop, 100);
  EXPECT_EQ(c.r[Dllv5Call::AIRPRESSUREDROP], 130);  // the wet drop stays the caller's result
}

// With dry air the first run already is the dry run, so its pressure drop is reported as the dry
// drop and the runner is called once.
TEST_F(Forwarding, DryAirNeedsNoSecondRun) {
  c.airInletHumidity = 0;
  x.calculateDry = 1;
  ASSERT_EQ(CallDLLv10(c, x), 0);
  EXPECT_EQ(g_seen.size(), 1u);
  EXPECT_EQ(x.dryDrop, c.r[Dllv5Call::AIRPRESSUREDROP]);
}

// Both extra steps need the results of the first run. When that fails, its code is returned and
// neither step writes its output.
TEST_F(Forwarding, FailedFirstRunLeavesDryDropAndStatus) {
  g_failWith = 1017;
  x.calculateDry = 1;
  x.checkAvailability = 1;
  c.airInletHumidity = 0.5;
  EXPECT_EQ(CallDLLv10(c, x), 1017);
  EXPECT_EQ(x.dryDrop, -777);
  EXPECT_EQ(x.availabilityStatus, -777);
  EXPECT_EQ(c.code, nullptr);
}

TEST_F(Forwarding, AvailabilityGetsTheDesignedRows) {
  x.checkAvailability = 1;
  ASSERT_EQ(CallDLLv10(c, x), 0);
  // 6.28.CU, 24 tubes, 3 designed rows (the caller gave 0), 1200 mm, 40 kg: line 2 makes it
  EXPECT_EQ(x.availabilityStatus, Calculate(c.code, 24, 3, 1200, c.finType, c.finSpacing, 0, 40));
  EXPECT_EQ(x.availabilityStatus, 1);
  // The counter-check: with the caller's 0 rows the answer would be 0, so the 1 above can only
  // come from the designed 3 rows.
  EXPECT_EQ(Calculate(c.code, 24, 0, 1200, c.finType, c.finSpacing, 0, 40), 0);
}

TEST(Dllv10, AvailabilityOfARealCoil) {
  Dllv5Call c;
  c.tubesType = 1;  // gives a 6.28.CU code
  c.checkInput = 0;
  VersionExtras x;
  x.checkAvailability = 1;
  ASSERT_EQ(CallDLLv10(c, x), 0);
  // Checked before the status, because the expected availability holds for a code of this kind.
  ASSERT_EQ(std::string(c.code).substr(0, 7), "6.28.CU");
  EXPECT_EQ(x.availabilityStatus, 1);
}

TEST(DllvBase, WritesThePreparedInputsAndRestoresTheCounts) {
  Dllv5Call c;
  c.height = 610;
  c.airFlowRate = 0;
  c.airVelocity = 2;
  ASSERT_EQ(c.RunBase(), 0);
  // The height comes back in whole tube steps, 610 going down to 600.
  EXPECT_EQ(c.height, 600);
  // The flow is derived from the velocity and the adjusted height: 2 * 1.2 * 0.6 = 1.44, where the
  // typed 610 mm would give 1.464.
  EXPECT_DOUBLE_EQ(c.airFlowRate, 2 * 1.2 * 0.6);
  EXPECT_NE(c.code, nullptr);
  // a design hands the counts back unchanged
  c.Cooling();
  c.nRows = 0;
  c.nCircuits = 0;
  c.circuitsType = 1;
  c.airOutletTemperature = 16;
  ASSERT_EQ(c.RunBase(), 0);
  // The zeros that asked for a design survive in the inputs, so the same call can be repeated as a
  // design. The rows found are reported among the results.
  EXPECT_EQ(c.nRows, 0);
  EXPECT_EQ(c.nCircuits, 0);
  EXPECT_GE(c.r[Dllv5Call::NROWS], 1);
}

TEST(DllvBase, DesignAbovethePressureDropLimitSetsBit4) {
  Dllv5Call c;
  c.Cooling();
  c.nRows = 0;
  c.nCircuits = 0;
  c.circuitsType = 1;
  c.airOutletTemperature = 16;
  c.maxAllowFluidPressureDrop = 1;  // no coil stays below 1 Pa
  ASSERT_EQ(c.RunBase(), 0);
  // Tests the one bit, as other warnings may be set beside it.
  EXPECT_EQ(c.warnings & 4, 4);
  // a limit the search's coils keep (1000 kPa, the most a liquid coil runs at)
  c.maxAllowFluidPressureDrop = 1e6;
  ASSERT_EQ(c.RunBase(), 0);
  EXPECT_EQ(c.warnings, 0);
  EXPECT_LE(c.r[Dllv5Call::FLUIDPRESSUREDROP], 1e6);
  // without a limit the search ends on a coil of two circuits and some 4800 kPa: with the input
  // check on, no coil runs at that
  c.maxAllowFluidPressureDrop = 1e9;
  EXPECT_EQ(c.RunBase(), 1045);
  // The results are filled even though the call returns an error, so a caller must go by the
  // return code and not by the numbers.
  EXPECT_GT(c.r[Dllv5Call::FLUIDPRESSUREDROP], 1e6);
  c.maxAllowFluidPressureDrop = 1e6;
  ASSERT_EQ(c.RunBase(1), 0);  // no texts wanted
  EXPECT_EQ(c.code, nullptr);
  EXPECT_EQ(c.fluidName, nullptr);
}

TEST(DllvBase, RefrigerantPressureDropWarning) {
  // condenser: the limit is 20 % of the saturation pressure, evaporator 40 %
  for (int mode : {3, 4}) {
    Dllv5Call c;
    c.Evaporating();
    if (mode == 3) {
      c.mode = 3;
      c.airInletTemperature = 30;
      c.airInletHumidity = 0.4;
      c.tEvaporationOrCondensation = 45;
      c.fluidSuperheating = 20;
    }
    c.nCircuits = 1;  // one long circuit: a high pressure drop
    c.nRows = 4;
    c.checkInput = 0;
    ASSERT_EQ(c.RunBase(), 0) << mode;
    // The saturation pressure is in kPa and the drop in Pa, hence the 1000: at 500 kPa an
    // evaporator's limit is 0.4 * 500 * 1000 = 200000 Pa.
    const double limit = (mode == 3 ? 0.2 : 0.4) * c.evaporationOrCondensationPressure * 1000;
    EXPECT_EQ(c.warnings, c.r[Dllv5Call::FLUIDPRESSUREDROP] > limit ? 2 : 0) << mode;
    // The comparison above also holds when no warning is raised, so this case makes sure that the
    // warning is really reached.
    if (mode == 4) {
      EXPECT_EQ(c.warnings, 2);  // one circuit of four rows: well above 40 %
    }
    EXPECT_GT(c.r[Dllv5Call::FLUIDPRESSUREDROP], 0) << mode;
  }
}

// The size checks fix a layout without padding, which callers that declare the records themselves
// depend on. The geometry record comes to 12 + 8 + 24 + 32 + 4 + 64 = 144 bytes; the fluid record
// holds a pointer, so its size differs between 32 and 64 bit builds.
TEST(Wrappers, RecordsGiveTheSameResultAsDllv5) {
  static_assert(sizeof(CoilCalcGeometryRecord) == 3 * 4 + 8 + 6 * 4 + 4 * 8 + 4 + 8 * 8);
  static_assert(sizeof(CoilCalcCalculationRecord) == 2 * 4 + 8 * 8 + 3 * 4 + 3 * 8 + 4);
  static_assert(sizeof(CoilCalcFluidRecord) == 7 * 8 + sizeof(void*) + 4 * 8 + 16 * 8);
  Dllv5Call c;
  ASSERT_EQ(c.Run(), 0);
  CoilCalcGeometryRecord g{};
  g.geometry = c.geometry; g.tubesType = c.tubesType; g.finSpacing = c.finSpacing; g.finType = c.finType;
  g.headerValue1 = c.headerValue1; g.headerValue2 = c.headerValue2; g.circuitsType = c.circuitsType;
  g.length = c.length; g.height = c.height; g.nRows = c.nRows; g.nCircuits = c.nCircuits;
  CoilCalcCalculationRecord k{};
  k.mode = c.mode; k.fluid = c.fluid; k.maxAllowFluidPressureDrop = c.maxAllowFluidPressureDrop;
  k.percentualDehumidification = 1; k.inverse = 1; k.Timeout = 5000; k.checkInput = 1;
  CoilCalcAirRecord a{};
  a.airFlowRate = c.airFlowRate; a.airInletTemperature = c.airInletTemperature; a.airInletHumidity = c.airInletHumidity;
  CoilCalcFluidRecord f{};
  f.fluidInletTemperature = c.fluidInletTemperature; f.fluidOutletTemperature = c.fluidOutletTemperature;
  char* code = nullptr;
  char* name = nullptr;
  ASSERT_EQ(VBA_DLLv5(&g, &k, &a, &f, &code, &name), 0);
  // packed fields are read by value
  const double q = k._NOMINALCAPACITY, tout = a._AIROUTLETTEMPERATURE, circuits = g._NCIRCUITS;
  const int warnings = k._WARNINGS;
  EXPECT_EQ(q, c.r[Dllv5Call::NOMINALCAPACITY]);
  EXPECT_EQ(tout, c.r[Dllv5Call::AIROUTLETTEMPERATURE]);
  EXPECT_EQ(circuits, 8);
  EXPECT_EQ(warnings, 0);
  ASSERT_NE(code, nullptr);
  EXPECT_STREQ(code, c.code);
  EXPECT_STREQ(name, "Water");
  // Both texts belong to the caller, who releases them with the library's own function.
  CoilCalcTaskMemFree(code);
  CoilCalcTaskMemFree(name);
  // a failing input check leaves both text outputs untouched
  g.geometry = 5;
  char marker[] = "untouched";
  code = marker;
  EXPECT_EQ(VBA_DLLv5(&g, &k, &a, &f, &code, &name), 1007);
  // Compares the pointers, not the characters: the slot must still hold the caller's own address.
  EXPECT_EQ(code, marker);
}

TEST(Wrappers, PresetUnitTypes) {
  double tout = 0, fout = 0, flow = 0, drop = 0, q = 0;
  // These two calls differ only in the second argument. The 1004 for 3 comes before the 1007 that
  // the first argument, 15, gives on its own, so the order of the two checks is fixed here.
  EXPECT_EQ(FA_DLLv5(15, 3, 1, 0, 0.3, 0, 80, 60, 0, &tout, &fout, &flow, &drop, &q), 1004);
  EXPECT_EQ(FA_DLLv5(15, 1, 1, 0, 0.3, 0, 80, 60, 0, &tout, &fout, &flow, &drop, &q), 1007);
  // A band includes its lower bound: 24 already gives 0.55, while 23.9 still gives 0.60.
  EXPECT_EQ(PresetInletHumidity(24), 0.55);
  EXPECT_EQ(PresetInletHumidity(23.9), 0.60);
  EXPECT_EQ(PresetInletHumidity(5.9), 0.94);
  EXPECT_EQ(PresetInletHumidity(43), 0.20);
  ASSERT_EQ(FA_DLLv5(2, 1, 1, 0, 0.3, 0, 80, 60, 0, &tout, &fout, &flow, &drop, &q), 0);
  EXPECT_GT(tout, 0);
  EXPECT_LT(tout, 80);
  EXPECT_GT(q, 0);
  EXPECT_GT(flow, 0);
  double first = 0, second = 0;
  EXPECT_EQ(OO_DLLv5(&first, &second), 1);
  EXPECT_EQ(first, 1.0);
  EXPECT_EQ(second, 2.0);
}
