// Search trajectories of the calculation driver, run against a stand-in for the single run
// whose air outlet temperature is a simple function of the adjusted input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "CoilCalcTestHooks.h"
#include "entry/Entry.h"

using namespace coilcalc::entry;

namespace {

// Runs the calculation driver with FakeRun in place of the single run and checks the inputs it
// tries, its return code and its results. FakeRun logs each trial to g_trials and advances a
// simulated clock, so a test can replay a search step by step and let a time limit expire without
// waiting. A test first assigns g_airOutlet as its coil model and then calls Drive. The globals
// outlive a test, so SetUp resets all of them but the model.
struct Trial {
  double fluidOutlet, fluidFlow, safetyFactor, circuits;
};

std::vector<Trial> g_trials;
// An empty std::function throws when called and SetUp does not clear this one, so each test
// assigns its own model before driving.
std::function<double(const Inputs&)> g_airOutlet;
std::function<int(const Inputs&)> g_code;
double g_clock = 0;
double g_msPerRun = 0;

double TestClock() { return g_clock; }

// Logs the trial before asking g_code, so a failing run counts as a trial too but leaves the
// outputs as they were. It does not write maxCapacity, which lets the tests see what the driver
// puts there.
int FakeRun(Inputs& in, const Outputs& out, int, int, int, double, double) {
  g_trials.push_back({in.fluidOutletTemperature, in.fluidFlowRate, in.safetyFactor, in.nCircuits});
  g_clock += g_msPerRun;
  const int code = g_code ? g_code(in) : 0;
  if (code != 0) return code;
  *out.airOutletTemperature = g_airOutlet(in);
  *out.fluidOutletTemperature = in.fluidOutletTemperature;
  *out.fluidFlowRate = in.fluidFlowRate;
  *out.nominalCapacity = 1000 - 100 * in.safetyFactor;
  return 0;
}

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_trials.clear();
    g_code = nullptr;
    g_clock = 0;
    g_msPerRun = 0;
    SetBaseRunner(&FakeRun);
    CoilCalcTestSetClock(&TestClock);
    in.mode = 2;
    in.geometry = 2;
    in.height = 600;
    in.nRows = 2;
    in.nCircuits = 8;
  }
  // Hooks set through free functions outlast the fixture, so they are put back for tests that need
  // the real run and clock.
  void TearDown() override {
    SetBaseRunner(nullptr);
    CoilCalcTestSetClock(nullptr);
  }
  // The tests pass 2 to search the fluid outlet, 3 the fluid flow and 4 the safety factor; with 1
  // they look at the return code of a plain calculation.
  int Drive(int inverse, int timeout = 0) {
    return Driver(in, scratch.out, inverse, timeout, 0, 1, 0, 0, true);
  }
  double Result(double* Outputs::*member) { return *(scratch.out.*member); }
  // Gives the rounded power of ten of each change between neighbouring trials. Going from 9 back
  // to 8.1 changes the value by 0.9, which still counts as exponent 0. Repeated values are left
  // out, because log10(0) is minus infinity.
  std::vector<double> Steps(double Trial::*field) {
    std::vector<double> s;
    for (size_t i = 1; i < g_trials.size(); ++i) {
      const double d = std::fabs(g_trials[i].*field - g_trials[i - 1].*field);
      if (d > 0) s.push_back(std::round(std::log10(d)));
    }
    return s;
  }
  Inputs in;
  ScratchOutputs scratch;
};

}  // namespace

TEST_F(DriverTest, FluidOutletSearchHitsTheTarget) {
  in.fluidOutletTemperature = 7;
  in.airOutletTemperature = 14.123;
  g_airOutlet = [](const Inputs& i) { return 10 + 0.5 * i.fluidOutletTemperature; };
  ASSERT_EQ(Drive(2), 0);
  // The air outlet is 14.0 at 8 and 14.5 at 9, past the target, so the search resumes from 8 in
  // tenths, and from 8.2 in hundredths. At 8.24 the air is 14.12, the target to two decimals, and
  // that input is run once more.
  const std::vector<double> expected = {7, 8, 9, 8.1, 8.2, 8.3, 8.21, 8.22, 8.23, 8.24, 8.24};
  ASSERT_EQ(g_trials.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(g_trials[i].fluidOutlet, expected[i], 1e-9) << i;
  EXPECT_NEAR(Result(&Outputs::airOutletTemperature), 14.12, 1e-9);
  EXPECT_EQ(Result(&Outputs::maxCapacity), 1000);
}

TEST_F(DriverTest, FluidOutletSearchWithoutHitGives1002) {
  in.fluidOutletTemperature = 7;
  in.airOutletTemperature = 14.123;
  // One hundredth of a degree of fluid moves the air by 0.07 here: 3.44 gives 14.08 and 3.45 gives
  // 14.15, so the finest step jumps over 14.12.
  g_airOutlet = [](const Inputs& i) { return 7 * i.fluidOutletTemperature - 10; };
  EXPECT_EQ(Drive(2), 1002);
  // steps of 1, then 0.1, then 0.01, never finer
  for (double s : Steps(&Trial::fluidOutlet)) EXPECT_TRUE(s == 0 || s == -1 || s == -2) << s;
  EXPECT_NEAR(g_trials.back().fluidOutlet, 3.45, 1e-9);
  EXPECT_EQ(Result(&Outputs::maxCapacity), 0);  // the end rule does not run
}

TEST_F(DriverTest, FlowSearchStartsFromTheFlowsDecade) {
  in.fluidFlowRate = 0.0005;
  in.airOutletTemperature = 14.0;
  // more chilled-water flow, colder air; no trial meets 14.00 exactly
  g_airOutlet = [](const Inputs& i) { return 20 - 11000.7 * i.fluidFlowRate; };
  Drive(3);
  std::vector<double> steps = Steps(&Trial::fluidFlow);
  ASSERT_FALSE(steps.empty());
  // A flow of 0.0005 is 5 x 10^-4, so the first step is 0.0001.
  EXPECT_EQ(steps.front(), -4);
  for (double s : steps) EXPECT_TRUE(s == -4 || s == -5 || s == -6) << s;
}

TEST_F(DriverTest, SafetyFactorSearchStepsUpThenBackOnce) {
  in.mode = 1;
  in.safetyFactor = 0;
  in.airOutletTemperature = 28.5;
  g_airOutlet = [](const Inputs& i) { return 30 - 100 * i.safetyFactor; };
  ASSERT_EQ(Drive(4), 0);
  // The air outlets are 30, 30, 29, 28 and 29: 0.02 is the first factor past 28.5, and the last
  // trial returns to 0.01. That factor gives the capacity of 1000 - 100 x 0.01 = 999.
  const std::vector<double> expected = {0, 0, 0.01, 0.02, 0.01};
  ASSERT_EQ(g_trials.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(g_trials[i].safetyFactor, expected[i], 1e-12) << i;
  EXPECT_EQ(Result(&Outputs::maxCapacity), 1000);  // capacity at the caller's safety factor
  EXPECT_NEAR(Result(&Outputs::nominalCapacity), 999, 1e-9);
}

TEST_F(DriverTest, SafetyFactorSearchAlreadyOnTargetRunsThreeTimes) {
  in.mode = 1;
  in.safetyFactor = 0.1;
  in.airOutletTemperature = 20;
  g_airOutlet = [](const Inputs& i) { return 30 - 100 * i.safetyFactor; };
  ASSERT_EQ(Drive(4), 0);
  EXPECT_EQ(g_trials.size(), 3u);
  EXPECT_EQ(Result(&Outputs::maxCapacity), Result(&Outputs::nominalCapacity));
}

TEST_F(DriverTest, SafetyFactorNeverBelowTheCallers) {
  in.mode = 1;
  in.safetyFactor = 0.05;
  // At 0.05 the model gives 25 degC, and 29 would take a factor of 0.01, below the caller's.
  in.airOutletTemperature = 29;  // the coil heats too little already
  g_airOutlet = [](const Inputs& i) { return 30 - 100 * i.safetyFactor; };
  ASSERT_EQ(Drive(4), 0);
  for (const Trial& t : g_trials) EXPECT_GE(t.safetyFactor, 0.05);
}

TEST_F(DriverTest, CircuitSearchTakesTheClosestCount) {
  in.nCircuits = 0;
  in.fluidOutletTemperature = 7;
  in.airOutletTemperature = 13.6;
  // the fluid outlet that meets the target moves away from 7 by 0.2 + 0.3 |c - 3|
  g_airOutlet = [](const Inputs& i) {
    return 10 + 0.5 * i.fluidOutletTemperature - 0.15 * std::fabs(i.nCircuits - 3) - 0.1;
  };
  ASSERT_EQ(Drive(2), 0);
  // Only changes of the count are kept, since each count takes several trials of the fluid outlet.
  // Count 4 is worse than 3, so the search ends there and goes back to 3.
  std::vector<double> counts;
  for (const Trial& t : g_trials)
    if (counts.empty() || counts.back() != t.circuits) counts.push_back(t.circuits);
  EXPECT_EQ(counts, (std::vector<double>{1, 2, 3, 4, 3}));
  EXPECT_EQ(g_trials.back().circuits, 3);
}

TEST_F(DriverTest, CircuitSearchWithoutRowsGives1002) {
  in.nCircuits = 0;
  in.nRows = 0;
  in.airOutletTemperature = 13.6;
  g_airOutlet = [](const Inputs&) { return 0.0; };
  EXPECT_EQ(Drive(2), 1002);
  EXPECT_TRUE(g_trials.empty());
}

TEST_F(DriverTest, NominalAboveMaximumGives1036) {
  g_airOutlet = [](const Inputs&) { return 15.0; };
  g_code = [](const Inputs&) { return 0; };
  // a run that reports its own maximum below the capacity
  SetBaseRunner([](Inputs& i, const Outputs& o, int a, int b, int c, double d, double e) {
    const int code = FakeRun(i, o, a, b, c, d, e);
    *o.maxCapacity = 10;
    return code;
  });
  EXPECT_EQ(Drive(1), 1036);
}

TEST_F(DriverTest, TimeLimitIsOneDeadlineForTheWholeSearch) {
  in.nCircuits = 0;
  in.nRows = 4;
  in.fluidOutletTemperature = 7;
  in.airOutletTemperature = 14.123;
  g_msPerRun = 100;
  g_airOutlet = [](const Inputs& i) { return 7 * i.fluidOutletTemperature - 10 + 0.001 * i.nCircuits; };
  const int code = Drive(2, 1000);
  // a nested search does not re-arm the deadline: about ten runs in 1000 ms, not ten per count
  EXPECT_LE(g_trials.size(), 12u);
  EXPECT_TRUE(code == 1001 || code == 1002) << code;
  // the deadline is disarmed when the call returns
  EXPECT_FALSE(coilcalc::TimeLimitExpired(1));
}

TEST_F(DriverTest, ExpiredAfterASuccessfulRunGives1001) {
  g_msPerRun = 300;
  g_airOutlet = [](const Inputs&) { return 15.0; };
  // The only run ends at 300 ms, after the limit of 250, so its success is not passed on. A
  // timeout of 0 sets no limit.
  EXPECT_EQ(Drive(1, 250), 1001);
  EXPECT_EQ(Drive(1, 0), 0);
}

TEST_F(DriverTest, SafetyFactorSearchRefusesAnOutletTheCoilDoesNotReach) {
  // the coil gives 30 degC at the caller's safety factor and less above it
  in.mode = 1;
  in.safetyFactor = 0;
  g_airOutlet = [](const Inputs& i) { return 30 - 100 * i.safetyFactor; };
  struct Case {
    double target;
    int checked, unchecked;
  } cases[] = {{35, 1046, 0}, {30.06, 1046, 0}, {30.04, 0, 0}, {30, 0, 0}, {28.5, 0, 0}};
  // The fifth Driver argument is 1 in the checked calls and 0 in Drive. With it, 30.06 is refused
  // and 30.04 accepted against the coil's 30, so the tolerance lies between 0.04 and 0.06 degC.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.target);
    in.airOutletTemperature = k.target;
    EXPECT_EQ(Driver(in, scratch.out, 4, 0, 1, 1, 0, 0, true), k.checked);
    EXPECT_EQ(Drive(4), k.unchecked);
  }
  // cooling: an outlet colder than the coil's own is not reached either
  in.mode = 2;
  g_airOutlet = [](const Inputs& i) { return 14 + 100 * i.safetyFactor; };
  in.airOutletTemperature = 13;
  EXPECT_EQ(Driver(in, scratch.out, 4, 0, 1, 1, 0, 0, true), 1046);
  // The refused call still reports the outlet the coil reaches at the caller's safety factor.
  EXPECT_EQ(Result(&Outputs::airOutletTemperature), 14);
  in.airOutletTemperature = 15;
  EXPECT_EQ(Driver(in, scratch.out, 4, 0, 1, 1, 0, 0, true), 0);
}
