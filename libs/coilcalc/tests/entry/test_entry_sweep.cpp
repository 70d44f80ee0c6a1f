// A random sweep of DLLv5 over every mode, geometry and argument, within and just outside
// its range: no call returns success with a result that is not a finite number, nor with a
// state of the air or a flow that no coil can reach, nor (with the input check on) with an air
// face velocity, a pressure drop or a liquid velocity beyond what a coil runs at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "CoilCalcTestHooks.h"
#include "EntryCall.h"

namespace {

// Each clock reading advances a millisecond: a call's time limit ends its searches after a
// bounded number of polls, so that the whole sweep stays short. In a part of the calls the
// clock stands still: their searches run to the solvers' own limits (trial counts, no
// answer to converge on), as a call with a generous time limit does.
double g_clock = 0;
bool g_stopped = false;
long g_reads = 0;
double SweepClock() {
  ++g_reads;
  return g_stopped ? g_clock : g_clock += 1;
}

struct Sweep {
  std::mt19937 rng{20261227u};
  double U(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
  int I(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool P(double p) { return U(0, 1) < p; }
  // within [lo, hi] mostly, now and then a little outside it, on either side
  double Range(double lo, double hi) {
    if (P(0.08)) return P(0.5) ? lo - U(0, 0.1 * (hi - lo) + 1e-3) : hi + U(0, 0.1 * (hi - lo) + 1e-3);
    if (P(0.05)) return P(0.5) ? lo : hi;
    return U(lo, hi);
  }
  int Int(int lo, int hi) {
    if (P(0.05)) return P(0.5) ? lo - 1 : hi + 1;
    return I(lo, hi);
  }
  template <class T>
  T Pick(const std::vector<T>& v) {
    return v[static_cast<size_t>(I(0, static_cast<int>(v.size()) - 1))];
  }
};

const std::vector<int> kGeometries = {1, 2, 3, 4, 9, 11, 12, 16, 17, 20, 21, 23, 24, 25, 26, 27, 28, 29, 30,
                                      60, 61, 62, 63, 64, 65, 66, 5, 0};

void Randomise(Sweep& s, Dllv5Call& c) {
  c.mode = s.Int(1, 4);
  c.geometry = s.Pick(kGeometries);
  // mostly a tube type and fin spacing the geometry takes, now and then any
  const int g = c.geometry;
  std::vector<int> tubes = {1, 5};
  if (g == 2) tubes = {2, 3, 4, 5, 17};
  else if (g == 3) tubes = {3, 4, 8, 18};
  else if (g == 4) tubes = {7};
  else if (g == 11 || g == 12) tubes = {11, 12, 13, 14, 15, 16, 18};
  else if (g == 20 || g == 21) tubes = {3, 4, 8};
  else if (g != 1) tubes = {2, 3, 4, 5, 6, 8};
  c.tubesType = s.P(0.9) ? s.Pick(tubes) : s.Int(1, 44);
  const bool free = (g == 11 || g == 12) ? s.P(0.95) : s.P(0.05);
  c.finSpacing = free ? 21 : s.Int(1, 17);
  c.freeFinSpacing = c.finSpacing == 21 ? s.Range(1.5, 12) : (s.P(0.03) ? 2 : 0);
  c.finType = s.Int(1, 33);
  c.turboFins = s.Int(0, 1);
  const bool liquid = c.mode == 1 || c.mode == 2;
  c.fluid = liquid ? s.Int(1, 12) : s.Int(1, 29);
  c.fluidSpecification = liquid && c.fluid >= 2 ? s.Range(0, 100) : (s.P(0.03) ? 5 : 0);
  if (c.fluid == 7 || c.fluid == 8 || c.fluid == 9) c.fluidSpecification = s.Int(0, 4);
  c.headerValue1 = liquid ? s.Int(1, 2) : s.Int(0, 10);
  c.headerValue2 = liquid ? s.Int(-1, 13) : s.Int(0, 10);
  c.circuitsType = s.Int(1, 3);
  c.notUsedTubes = s.P(0.8) ? 0 : s.Int(0, 6);
  c.maxAllowFluidPressureDrop = s.Range(0, 100000);
  c.amsl = s.P(0.05) ? 1000000000.0 + s.Range(-2000, 7000) : s.Range(-500, 7000);
  c.foulingFactor = s.P(0.7) ? 0 : s.Range(0, 0.001);
  c.safetyFactor = s.P(0.7) ? 0 : s.Range(0, 0.5);
  c.airVelocity = s.Range(0.5, 5);
  c.airFlowRate = s.P(0.3) ? 0 : s.Range(0.05, 15);
  c.airInletHumidity = s.Range(0, 1);
  const double d = (c.mode == 1 || c.mode == 3) ? 1 : -1;
  c.airInletTemperature = d > 0 ? s.Range(-30, 35) : s.Range(15, 45);
  c.airOutletTemperature = s.P(0.5) ? 0 : c.airInletTemperature + d * s.Range(1, 30);
  if (liquid) {
    c.fluidInletTemperature = d > 0 ? s.Range(30, 110) : s.Range(-10, 15);
    c.fluidOutletTemperature = c.fluidInletTemperature - d * s.Range(2, 30);
    c.tEvaporationOrCondensation = 0;
    c.fluidSuperheating = c.fluidSubcooling = c.tCondensation = 0;
  } else {
    c.fluidInletTemperature = c.fluidOutletTemperature = 0;
    c.tEvaporationOrCondensation = c.mode == 3 ? s.Range(25, 60) : s.Range(-30, 15);
    c.fluidSuperheating = s.Range(0, c.mode == 3 ? 60 : 15);
    c.fluidSubcooling = s.Range(0, 10);
    c.tCondensation = c.mode == 4 ? s.Range(25, 60) : 0;
  }
  c.fluidFlowRate = liquid && s.P(0.3) ? s.Range(0, 0.01) : 0;
  c.capacity = s.P(0.6) ? 0 : s.Range(0, 200000);
  c.length = s.Range(0, 4000);
  c.height = s.Range(0, 2400);
  c.nRows = s.P(0.1) ? 0 : s.Int(1, 10);
  c.nCircuits = s.P(0.15) ? 0 : s.Int(1, 40);
  c.headerConfiguration = s.Int(0, 2);
  c.percentualDehumidification = s.Range(0, 1);
  c.airProperties = s.Int(0, 2);
  c.userSpecificHeat = s.Range(0, 4500);
  c.userSpecificWeight = s.Range(0, 1200);
  c.userViscosity = s.Range(0, 0.01);
  c.userConductivity = s.Range(0, 0.7);
  c.inverse = s.P(0.85) ? 1 : s.Pick(std::vector<int>{2, 3, 4, 999, 0});
  c.checkInput = s.P(0.5) ? 1 : 0;
  c.timeout = 20;
}

// The sanitizer build, many times slower, runs a tenth of the sweep. One call in kLongEvery
// runs with the clock stopped.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCalls = 10000;
constexpr int kLongEvery = 500;
#else
constexpr int kCalls = 100000;
constexpr int kLongEvery = 500;
#endif

// What no successful rating can report: the reason, or null when the results are possible.
const char* Impossible(const Dllv5Call& c) {
  const double* r = c.r;
  const bool heats = c.mode == 1 || c.mode == 3;
  const bool wet = c.mode == 2 || c.mode == 4;
  const double rh = r[Dllv5Call::AIROUTLETHUMIDITY];
  if (!(rh >= 0 && rh <= 1 + 1e-9)) return "outlet humidity outside 0..100 %";
  if (wet && !(r[Dllv5Call::CONDENSEDWATER] >= 0)) return "negative condensate";
  if (wet && !(r[Dllv5Call::SHF] >= 0 && r[Dllv5Call::SHF] <= 1 + 1e-9)) return "sensible heat ratio outside 0..1";
  if (!(r[Dllv5Call::AIRFLOWRATE] > 0)) return "no air flow";
  if (!(r[Dllv5Call::NOMINALCAPACITY] >= 0)) return "negative capacity";
  if (!(r[Dllv5Call::AIRPRESSUREDROP] >= 0) || !(r[Dllv5Call::FLUIDPRESSUREDROP] >= 0)) return "negative pressure drop";
  const double tin = r[Dllv5Call::AIRINLETTEMPERATURE], tout = r[Dllv5Call::AIROUTLETTEMPERATURE];
  if (heats ? tout < tin - 1e-6 : tout > tin + 1e-6) return "air outlet on the wrong side of the inlet";
  // With the input check on, the state is one a coil runs at: its air face velocity, the
  // pressure drops and the liquid's velocity within what any coil takes (judged here on the
  // call's own inputs and results).
  if (c.checkInput != 0) {
    const bool liquid = c.mode == 1 || c.mode == 2;
    const double face = c.length * c.height * 1e-6;  // the typed height; whole tube steps are no larger
    const double flow = c.airFlowRate != 0 ? c.airFlowRate : c.airVelocity * face;
    if (!(face > 0) || flow / face > 6.0 * (1 + 1e-6)) return "air face velocity above 6 m/s";
    if (!(r[Dllv5Call::AIRVELOCITY] <= 6.0 * 1.001)) return "air velocity above 6 m/s";
    if (!(r[Dllv5Call::AIRPRESSUREDROP] <= 5000)) return "air pressure drop above 5000 Pa";
    if (liquid && !(r[Dllv5Call::FLUIDVELOCITY] <= 10)) return "liquid velocity above 10 m/s";
    if (liquid && !(r[Dllv5Call::FLUIDPRESSUREDROP] <= 1e6)) return "liquid pressure drop above 1000 kPa";
  }
  return nullptr;
}

}  // namespace

TEST(Dllv5Sweep, NoSuccessWithANonFiniteOrImpossibleResult) {
  CoilCalcTestSetClock(&SweepClock);
  Sweep s;
  Dllv5Call c;
  int successes = 0, failures = 0, impossible = 0, longCalls = 0;
  long longestSearch = 0;  // clock reads of one call with the clock stopped
  for (int call = 0; call < kCalls; ++call) {
    Randomise(s, c);
    for (double& x : c.r) x = 0;
    for (double& x : c.props) x = 0;
    c.reynoldsNumber = c.evaporationOrCondensationPressure = 0;
    c.warnings = 0;
    g_stopped = call % kLongEvery == 0;
    g_reads = 0;
    const int code = c.Run();
    if (g_stopped) {
      ++longCalls;
      longestSearch = std::max(longestSearch, g_reads);
      EXPECT_NE(code, 1001) << "call " << call << ": a stopped clock never ends a call";
      EXPECT_NE(code, -1001) << "call " << call;
    }
    g_stopped = false;
    if (code != 0 && code != 1001) continue;
    ++successes;
    bool finite = std::isfinite(c.reynoldsNumber) && std::isfinite(c.evaporationOrCondensationPressure);
    for (double x : c.r) finite = finite && std::isfinite(x);
    for (double x : c.props) finite = finite && std::isfinite(x);
    if (!finite && ++failures <= 5)
      ADD_FAILURE() << "call " << call << " mode " << c.mode << " geometry " << c.geometry << " code " << code;
    // A success reports a coil's state; a call stopped by its time limit (1001) reports the
    // last run it completed, or nothing when it completed none.
    if (finite && code == 0) {
      if (const char* why = Impossible(c); why && ++impossible <= 5)
        ADD_FAILURE() << "call " << call << " mode " << c.mode << " geometry " << c.geometry << " check "
                      << c.checkInput << " inverse " << c.inverse << " code " << code << ": " << why
                      << " (humidity " << c.r[Dllv5Call::AIROUTLETHUMIDITY] << ", condensate "
                      << c.r[Dllv5Call::CONDENSEDWATER] << ", dehumidification " << c.percentualDehumidification
                      << ")";
    }
  }
  CoilCalcTestSetClock(nullptr);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(impossible, 0);
  EXPECT_GT(successes, kCalls / 100);  // the sweep reaches the calculation, not only the input check
  EXPECT_EQ(longCalls, kCalls / kLongEvery);
  // Some of those searched far longer than a time limit of 20 polls would have let them.
  EXPECT_GT(longestSearch, 1000);
}
