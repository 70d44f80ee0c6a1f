// Run-around recovery loop: input check, finned lengths, reference coils, the balance of the
// two sides and the per-coil results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "CoilCalcTestHooks.h"
#include "CoilCalc.h"
#include "entry/Recovery.h"

using namespace coilcalc::entry;

namespace {

// Sets up run-around loops in LoopCase, calculates them through Recovery_v2 and checks the heat
// balance, the results per coil and the error codes. A test alters the default two-coil case,
// calls Run, and reads res, whose first index is a result kind from this enum and whose second is
// the coil. The helpers of the recovery calculation are also tested directly. Run can be repeated
// on one case, since it frees the strings of the previous call first.
enum { AIRFLOW = 0, AIROUT = 4, FLUIDIN = 9, FLUIDOUT = 10, FLUIDFLOW = 11, FLUIDDROP = 13, CAPACITY = 14 };

// A supply coil heating outdoor air and an extract coil cooling room air, both geometry 2.
struct LoopCase {
  int direction = 1, loopType = 3, fluid = 2;
  double fluidSpec = 30, amsl = 0, loopFlow = 0.0008, pump = 50000, airProperties = 0, referenceFlow = 50;
  int dimensionFlag = 0, perCoilLimit = 2000, loopLimit = 0;
  // The vectors run in parallel with one entry per coil, and side is 1 for supply and 0 for
  // extract. Run takes the number of coils from side, so the others must not be shorter.
  std::vector<int> side{1, 0}, geometry{2, 2}, finSpacing{6, 6}, circuits{8, 8}, rows{2, 2};
  std::vector<double> fouling{0, 0}, safety{0, 0}, airFlow{1.0, 1.0}, airIn{-15, 22}, humidity{0.8, 0.4},
      length{1000, 1000}, height{300, 300};
  std::vector<std::vector<double>> res;
  std::vector<double*> resPtr;
  // Recovery_v2 allocates both string arrays, and this struct owns them until Release.
  char** codes = nullptr;
  char** names = nullptr;
  int offending = -1, warnings = -1;

  // Extends every per-coil vector by one entry to keep them the same length. With the default
  // inputs, Add(1, -15, 0.8) gives an exact copy of the first supply coil.
  void Add(int s, double t, double h) {
    side.push_back(s);
    geometry.push_back(2);
    finSpacing.push_back(6);
    circuits.push_back(circuits[0]);
    rows.push_back(2);
    fouling.push_back(0);
    safety.push_back(0);
    airFlow.push_back(1.0);
    airIn.push_back(t);
    humidity.push_back(h);
    length.push_back(1000);
    height.push_back(300);
  }
  int Run() {
    // The call below overwrites codes and names, so strings from an earlier run would leak without
    // this.
    Release();
    const int n = static_cast<int>(side.size());
    res.assign(COILCALC_RECOVERY_RESULTS, std::vector<double>(n, 0.0));
    resPtr.clear();
    // The row pointers are collected again on each run, because assigning res can move its
    // storage.
    for (auto& v : res) resPtr.push_back(v.data());
    return Recovery_v2(direction, n, loopType, fluid, fluidSpec, amsl, side.data(), geometry.data(), finSpacing.data(),
                       circuits.data(), fouling.data(), safety.data(), airFlow.data(), airIn.data(), humidity.data(),
                       loopFlow, dimensionFlag, length.data(), height.data(), rows.data(), pump, airProperties,
                       nullptr, 0, 0, 0, 0, perCoilLimit, loopLimit, resPtr.data(), &codes, &names, &offending,
                       &warnings, referenceFlow);
  }
  double Sum(int k, int s) const {
    double t = 0;
    for (size_t i = 0; i < side.size(); ++i)
      if (side[i] == s) t += res[k][i];
    return t;
  }
  // Frees the strings before the arrays that hold them. The loops count by side, so the number of
  // coils must not change between a run and its release. Resetting the pointers makes a second
  // call skip the strings.
  void Release() {
    if (codes)
      for (size_t i = 0; i < side.size(); ++i) CoilCalcTaskMemFree(codes[i]);
    if (names)
      for (size_t i = 0; i < side.size(); ++i) CoilCalcTaskMemFree(names[i]);
    CoilCalcTaskMemFree(codes);
    CoilCalcTaskMemFree(names);
    codes = names = nullptr;
  }
  ~LoopCase() { Release(); }
};

// Relative difference of the two sides' heat: 10000 W against 9980 W gives 20 / 19980, about
// 0.001. If both sums are zero the result is not a number, and the EXPECT_LE checks on it fail.
double Imbalance(const LoopCase& c) {
  const double c1 = c.Sum(CAPACITY, 1), c0 = c.Sum(CAPACITY, 0);
  return std::fabs(c1 - c0) / (c1 + c0);
}


// Checks the direction of heat flow at each coil: on the supply side the fluid warms the air and
// cools down, on the extract side the reverse.
void ExpectPhysics(const LoopCase& c) {
  for (size_t i = 0; i < c.side.size(); ++i) {
    if (c.side[i] == 1) {
      EXPECT_GT(c.res[AIROUT][i], c.airIn[i]) << i;  // the supply air is warmed
      EXPECT_LT(c.res[FLUIDOUT][i], c.res[FLUIDIN][i]) << i;
    } else {
      EXPECT_LT(c.res[AIROUT][i], c.airIn[i]) << i;  // the room air is cooled
      EXPECT_GT(c.res[FLUIDOUT][i], c.res[FLUIDIN][i]) << i;
    }
    EXPECT_GT(c.res[CAPACITY][i], 0) << i;
  }
}

}  // namespace

TEST(Recovery, GivenCircuitsAndFlowBalanceBothSides) {
  LoopCase c;
  ASSERT_EQ(c.Run(), 0);
  EXPECT_GT(c.Sum(CAPACITY, 1), 5000);
  EXPECT_LE(Imbalance(c), 0.0015);  // converged to 0.001 before the final pass
  // the extract side receives the outlet of the supply side, and the loop closes
  EXPECT_NEAR(c.res[FLUIDIN][1], c.res[FLUIDOUT][0], 1e-9);
  EXPECT_NEAR(c.res[FLUIDIN][0], c.res[FLUIDOUT][1], 0.05);
  EXPECT_NEAR(c.res[FLUIDFLOW][0], c.loopFlow, 1e-5);
  ExpectPhysics(c);
  ASSERT_NE(c.codes, nullptr);
  EXPECT_EQ(std::string(c.codes[0]).substr(0, 7), "6.30.CU");
  EXPECT_STREQ(c.names[1], "Etylen Glycol  30%");
  EXPECT_EQ(c.warnings, 0);
  EXPECT_EQ(c.circuits, (std::vector<int>{8, 8}));
}

TEST(Recovery, EveryLoopTypeConverges) {
  struct {
    int type;
    std::vector<int> circuits;
    double flow;
    bool pressureTest;
  } rows[] = {{0, {0, 0}, 0, false}, {1, {0, 0}, 0.0008, true}, {2, {8, 8}, 0, true}};
  for (const auto& r : rows) {
    LoopCase c;
    c.loopType = r.type;
    c.circuits = r.circuits;
    c.loopFlow = r.flow;
    ASSERT_EQ(c.Run(), 0) << r.type;
    EXPECT_LE(Imbalance(c), 0.0015) << r.type;
    ExpectPhysics(c);
    EXPECT_GE(c.circuits[0], 1) << r.type;  // the start phase writes its counts back
    EXPECT_EQ(c.circuits[0], c.circuits[1]) << r.type;  // alike reference coils
    if (r.pressureTest) {
      // Allows one percent above the pump pressure.
      for (int i = 0; i < 2; ++i) EXPECT_LE(c.res[FLUIDDROP][i], 1.01 * c.pump) << r.type;
    }
    if (r.type == 1) {
      EXPECT_NEAR(c.Sum(FLUIDFLOW, 1), 0.0008, 1e-5);
    }
    if (r.type == 0) {
      // alike reference coils: the second trial (fewer circuits) gives less, so the loop runs with
      // the largest count, round(2 x 12 / 2)
      EXPECT_EQ(c.circuits[0], 12);
    }
  }
}

TEST(Recovery, DuplicateCoilsShareTheirResults) {
  LoopCase c;
  c.airFlow[1] = 1.5;  // 5 m/s on its 1000 x 300 mm face (2.0 were 6,7 m/s, more than a coil takes)
  // Twice the default flow, so that each of the two supply coils gets 0.0008.
  c.loopFlow = 0.0016;
  c.Add(1, -15, 0.8);  // a second supply coil, identical to the first
  ASSERT_EQ(c.Run(), 0);
  // Exact equality is meant here: identical coils must agree to the last bit in every result.
  for (int k = 0; k < COILCALC_RECOVERY_RESULTS; ++k) EXPECT_EQ(c.res[k][2], c.res[k][0]) << k;
  EXPECT_STREQ(c.codes[2], c.codes[0]);
  EXPECT_NEAR(c.res[FLUIDFLOW][0], c.loopFlow / 2, 1e-5);  // the side's flow is shared
  EXPECT_LE(Imbalance(c), 0.0015);
  // a coil that differs in its rows only is calculated on its own
  c.rows[2] = 3;
  ASSERT_EQ(c.Run(), 0);
  EXPECT_GT(c.res[CAPACITY][2], c.res[CAPACITY][0]);
}

TEST(Recovery, SideWithoutAdmittedCircuitCount) {
  LoopCase c;
  c.loopType = 0;
  // The input check answers 7 when type 0 comes with circuit counts, so the default 8 has to be
  // cleared to get as far as the search.
  c.circuits = {0, 0};
  c.loopFlow = 0;
  c.referenceFlow = 0.001;  // the first estimate lies above every count the coils can take
  EXPECT_EQ(c.Run(), 1002);
}

TEST(Recovery, LoopTimeLimit) {
  static double clock = 0;
  // Each reading moves the clock on by 50 ms, so the limit of 120 is passed by the third reading
  // after the start. The variable is static so that a lambda without captures can use it.
  CoilCalcTestSetClock([] { return clock += 50; });
  LoopCase c;
  c.perCoilLimit = 0;
  c.loopLimit = 120;
  const int code = c.Run();
  // Restored before the check, so that later tests do not run on this clock.
  CoilCalcTestSetClock(nullptr);
  EXPECT_EQ(code, 98);
}

TEST(Recovery, InputCheck) {
  struct Row {
    int code, coil;
    void (*change)(LoopCase&);
  };
  // Each row spoils the default case, which otherwise calculates with code 0. A coil of -1 means
  // the error belongs to the loop and not to one coil, as with two coils on the same side. Some
  // values sit on a limit: a humidity of exactly 1 is refused, and so is supply air as warm as the
  // room air at 22.
  const Row rows[] = {
      {1, -1, [](LoopCase& c) { c.side = {1}; }},
      {20, -1, [](LoopCase& c) { c.loopLimit = -1; }},
      {3, 1, [](LoopCase& c) { c.side[1] = 2; }},
      {4, -1, [](LoopCase& c) { c.side[0] = 0; }},
      {2, -1, [](LoopCase& c) { c.side[1] = 1; }},
      {5, 1, [](LoopCase& c) { c.geometry[1] = 1; }},
      {6, 0, [](LoopCase& c) { c.finSpacing[0] = 16; }},
      {7, 0, [](LoopCase& c) { c.loopType = 0; }},
      {7, 1, [](LoopCase& c) { c.circuits[1] = 0; }},
      {8, -1, [](LoopCase& c) { c.fluid = 12; }},
      {9, -1, [](LoopCase& c) { c.fluid = 1; c.fluidSpec = 10; }},
      {10, 1, [](LoopCase& c) { c.fouling[1] = -1; }},
      {11, 0, [](LoopCase& c) { c.safety[0] = 1; }},
      {12, 1, [](LoopCase& c) { c.airFlow[1] = 31; }},
      {21, 1, [](LoopCase& c) { c.airIn[1] = 100; }},
      {21, 0, [](LoopCase& c) { c.airIn[0] = 22; }},
      {14, 0, [](LoopCase& c) { c.humidity[0] = 1; }},
      {15, -1, [](LoopCase& c) { c.loopFlow = 0; }},
      {17, 1, [](LoopCase& c) { c.length[1] = -1; }},
      {18, 0, [](LoopCase& c) { c.height[0] = -1; }},
      {19, 1, [](LoopCase& c) { c.rows[1] = 25; }},
      {22, -1, [](LoopCase& c) { c.pump = 19999; }},
  };
  for (const Row& r : rows) {
    LoopCase c;
    r.change(c);
    c.offending = -1;
    EXPECT_EQ(c.Run(), r.code) << r.code;
    EXPECT_EQ(c.offending, r.coil) << r.code;
    EXPECT_EQ(c.codes, nullptr) << r.code;  // nothing allocated
  }
}

TEST(Recovery, FinnedLengthsAndReferenceCoils) {
  EXPECT_EQ(RecoveryFinnedLength(3, 1200, 2, 0, 1), 1090);
  // With a last argument of 0 the length is returned unchanged; with 1 the allowances are taken
  // off, here 110 mm.
  EXPECT_EQ(RecoveryFinnedLength(3, 1200, 2, 0, 0), 1200);
  const double d = RecoveryHeaderDiameter(2, 8);
  EXPECT_GT(d, 0);
  EXPECT_EQ(RecoveryFinnedLength(2, 1200, 3, 8, 1), 1200 - std::nearbyint(30 + 1.6 * d + 35));
  int r1 = 0, r0 = 0;
  const int sides[] = {1, 1, 0, 1};
  RecoveryReferenceCoils(sides, 4, r1, r0);
  // Side 1 has coils 0, 1 and 3 and its reference is the middle one. In the next case it has coils
  // 1 and 2, and the first of the two is taken.
  EXPECT_EQ(r1, 1);
  EXPECT_EQ(r0, 2);
  const int other[] = {0, 1, 1};
  RecoveryReferenceCoils(other, 3, r1, r0);
  EXPECT_EQ(r1, 1);
  EXPECT_EQ(r0, 0);
  EXPECT_EQ(RecoveryFinType(2, 6), 1);
  EXPECT_EQ(RecoveryFinType(2, 17), 3);
  EXPECT_EQ(RecoveryFinType(3, 6), 2);
  EXPECT_EQ(RecoveryFinType(20, 6), 3);
  EXPECT_EQ(RecoveryFinType(20, 14), 5);
  // -1 reports a spacing this geometry has no fin type for, while 17 is still accepted.
  EXPECT_EQ(RecoveryFinType(2, 18), -1);
}

TEST(Recovery, ExternalDimensions) {
  double l = -1, h = -1, d = -1;
  EXPECT_EQ(RecoveryExternalDimensions(5, 1000, 12, 2, 8, &l, &h, &d), 5);
  // A refused geometry leaves the caller's outputs as they were.
  EXPECT_EQ(l, -1);
  ASSERT_EQ(RecoveryExternalDimensions(2, 1000, 12, 4, 8, &l, &h, &d), 0);
  const double hd = RecoveryHeaderDiameter(2, 8);
  EXPECT_DOUBLE_EQ(h, 25 * 12 + 60);
  // These are the allowances RecoveryFinnedLength subtracts for geometry 2, now added to the
  // finned length and not rounded.
  EXPECT_DOUBLE_EQ(l, 1.6 * hd + 35 + 1000 + 30);
  const double p = 21.65, base = 3 * p;
  // Three pitches make 64.95 mm. A header wider than that sets the depth instead, with half a
  // pitch added, so the expected value holds whichever is larger.
  EXPECT_NEAR(d, (hd > base ? p / 2 + hd : base) + hd + p, 1e-9);
}
