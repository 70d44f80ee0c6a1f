// Correlations of the coil model, circuit checks, ranks, code readers and the diameter text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "CoilCalcTestHooks.h"
#include "CoilCalcInternal.h"
#include "CoilModel.h"

using namespace coilcalc;

TEST(Correlations, TubeFrictionSwitch) {
  const double d = 0.0086, eps = 2e-6;
  EXPECT_DOUBLE_EQ(TubeFrictionFactor(500, d, eps), 64.0 / 500);
  const double f2000 = TubeFrictionFactor(2000, d, eps);
  EXPECT_GT(f2000, 64.0 / 2000);
  double f = 0.03;
  for (int i = 0; i < 15; ++i) f = std::pow(-2 * std::log10(2.51 / (2000 * std::sqrt(f)) + (eps / 3.71) / d), -2.0);
  EXPECT_DOUBLE_EQ(f2000, f);
  EXPECT_DOUBLE_EQ(TubeFrictionFactor(900, d, eps), 64.0 / 900);
  EXPECT_GT(TubeFrictionFactor(1200, d, eps), 64.0 / 1200);
}

TEST(Correlations, TwoPhaseIntegralAndGrooves) {
  // K = 0 when the liquid viscosity ratio term vanishes: G = 0
  double sum = 0;
  for (int i = 0; i < 10; ++i) sum += 0.1 * std::pow(0.05 + 0.1 * i, 1.75);
  EXPECT_NEAR(TwoPhaseFrictionIntegral(2e-4, 1e-5, 1200, 30, 0), sum, 1e-12);
  EXPECT_NEAR(sum, 0.3629, 5e-5);
  // smooth tubes: groove efficiency 1, so the resistance is R / h
  EXPECT_DOUBLE_EQ(TubeSideResistance(1e-3, 4000, 0.6, 10000, 0.01, 1, 0, 0, 401, 0, 0.0314, 20, 0, 5000), 20.0 / 5000);
}

TEST(Correlations, HeaderDrops) {
  const double v = 1.0, di = 0.02, rho = 1000, mu = 1e-3, lh = 0.6, vb = 0.5, z = 0.3;
  const double re = v * di * rho / mu;
  const double full = z * rho * v * v + (lh + 0.15) * 0.316 * std::pow(re, -0.25) / di * rho * v * v + rho * vb * vb;
  EXPECT_DOUBLE_EQ(HeaderPressureDrop(1, v, di, rho, mu, lh, vb, z, 3), full);
  EXPECT_DOUBLE_EQ(HeaderPressureDrop(4, v, di, rho, mu, lh, vb, z, 3), full / 2);
  // the coil's own tube as header ignores the header length and the branch velocity
  EXPECT_DOUBLE_EQ(HeaderPressureDrop(3, v, di, rho, mu, 5.0, 9.0, z, 0),
                   HeaderPressureDrop(3, v, di, rho, mu, 0.1, 0.0, z, 0));
}

TEST(Correlations, AirSide) {
  EXPECT_EQ(WavyFinLengthRatio(0, 0.03), 1.0);
  EXPECT_EQ(WavyFinFrictionFactor(0, 0.03, 0.00012, 0.0025, 1, 0.2), 1.0);
  EXPECT_GT(WavyFinFrictionFactor(1, 0.02165, 0.00012, 0.0025, 1, 0.2), 1.0);
  // dry coil: no wet factor; wet coil with ce = cs: factor 1
  const double dry = AirSidePressureDrop(1, 1010, 1.8e-5, 2.5, 0.00012, 0.0083, 0.025, 0.02165, 0.0025, 1.2, 1, 4, 1,
                                         1, 1005, 1, 0.2);
  const double wetEqual = AirSidePressureDrop(2, 1010, 1.8e-5, 2.5, 0.00012, 0.0083, 0.025, 0.02165, 0.0025, 1.2, 1,
                                              4, 1, 1, 1010, 1, 0.2);
  EXPECT_DOUBLE_EQ(dry, wetEqual);
  const double wet = AirSidePressureDrop(2, 2000, 1.8e-5, 2.5, 0.00012, 0.0083, 0.025, 0.02165, 0.0025, 1.2, 1, 4, 1,
                                         1, 1010, 1, 0.2);
  EXPECT_GT(wet, dry);
  // more rows, more drop
  EXPECT_GT(AirSidePressureDrop(1, 1010, 1.8e-5, 2.5, 0.00012, 0.0083, 0.025, 0.02165, 0.0025, 1.2, 1, 6, 1, 1, 1010, 1,
                                0.2),
            dry);
}

TEST(Correlations, MoistAir) {
  EXPECT_NEAR(SaturationPressure(20), 2339, 15);
  EXPECT_NEAR(SaturationPressure(-10), 260, 3);
  EXPECT_EQ(HumidityRatio(20, 0, 101325), 0);
  EXPECT_NEAR(HumidityRatio(20, 1, 101325), 0.0147, 0.0003);
  EXPECT_EQ(HumidityRatio(100, 1.0, 50000), 1000.0);
  EXPECT_NEAR(AirDensity(20, 0, 101325), 1.204, 0.002);
  EXPECT_NEAR(AirEnthalpy(20, 0.0073), 38600, 300);
}

TEST(Correlations, MeanTemperatureDifference) {
  // balanced counterflow: the arithmetic difference
  const double balanced = MeanTemperatureDifference(1, 80, 60, 20, 40, 0, 12, 12);
  EXPECT_NEAR(balanced, 40.0, 0.5);
  // one row: the one-mixed cross-flow value
  const double oneRow = MeanTemperatureDifference(1, 80, 70, 10, 40, 0, 1, 4);
  const double P1 = 10.0 / 70, P2 = 30.0 / 70;
  const double F1 = 1 - (P2 / P1) * std::log(1 / (1 - P1));
  EXPECT_NEAR(oneRow, 70 * P2 / std::log(1 / F1), 1e-9);
  // never above the counterflow log mean for these streams
  const double lm = (40.0 - 60.0) / std::log(40.0 / 60.0);
  EXPECT_LE(MeanTemperatureDifference(1, 80, 70, 10, 40, 0, 4, 8), lm + 1e-9);
  EXPECT_EQ(MeanTemperatureDifference(3, 80, 70, 10, 40, 0, 4, 8), 0.0);
  const double cool = MeanTemperatureDifference(2, 27, 13, 7, 12, 0, 1, 4);
  EXPECT_GT(cool, 0);
}

TEST(Correlations, WetProfile) {
  const double p = 101325;
  // surfaces above the dew point: no condensate, no frost
  const double xin = HumidityRatio(25, 0.3, p);
  WetProfile w = WetCoilHumidityProfile(2, 1, 25, 20, 18, 16, 0, 0.3, 0, 20, p, xin, HumidityRatio(20, 1, p),
                                        HumidityRatio(22.5, 1, p), 1, SaturationPressure(20));
  EXPECT_EQ(w.xout, xin);
  EXPECT_EQ(w.frost, 0);
  EXPECT_NEAR(w.outletHumidity, RelativeHumidityFromRatio(xin, 20, p), 1e-12);
  // condensing coil: half the dehumidification with percentual 0.5, none with 0
  const double xw = HumidityRatio(28, 0.6, p);
  auto run = [&](double pct, double tf) {
    return WetCoilHumidityProfile(2, 0, 28, 14, tf + 5, tf, 0, 0, 0, 20, p, xw, HumidityRatio(14, 1, p),
                                  HumidityRatio(21, 1, p), pct, SaturationPressure(14));
  };
  const WetProfile full = run(1, 6), half = run(0.5, 6), none = run(0, 6);
  EXPECT_LT(full.xout, xw);
  EXPECT_NEAR(half.xout, xw + (full.xout - xw) * 0.5, 1e-15);
  EXPECT_EQ(none.xout, xw);
  EXPECT_EQ(full.frost, 0);
  const WetProfile frosty = run(1, -15);
  EXPECT_GT(frosty.frost, 0);
}

TEST(Circuits, CheckCCCCases) {
  double used = -1;
  EXPECT_EQ(CheckCCC(1, 1, 4, 8, 1, 8, 1, &used), 0);
  EXPECT_EQ(used, 32);
  EXPECT_EQ(CheckCCC(1, 1, 3, 2, 1, 5, 1, &used), 0);
  EXPECT_EQ(used, 14);
  EXPECT_EQ(CheckCCC(4, 6, 2, 3, 1, 8, 0, &used), -1);
  EXPECT_EQ(used, 16);
  EXPECT_EQ(CheckCCC(1, 1, 24, 97, 1, 24, 1, &used), -1);
  for (double c = 1; c <= 20; ++c) EXPECT_EQ(CheckCCC(1, 1, 4, c, 0, 24, 1, &used), -1);
  EXPECT_EQ(CheckCCCRecovery(1, 4, 8, 1, 8, 1, &used), 0);
  EXPECT_EQ(used, 32);
  EXPECT_EQ(MaxRank(), 24);
  EXPECT_EQ(SimpleRank(7), 0);
  EXPECT_EQ(SimpleRank(16), 1);
  EXPECT_EQ(SimpleRank(25), 0);
}

TEST(Circuits, FormatDiameter) {
  struct { double v; const char* t; } rows[] = {{22, "22"}, {16.0, "16"}, {12.7, "12.7"}, {9.525, "9.53"},
                                                {15.875, "15.88"}, {28.575, "28.58"}, {76.1, "76.1"}};
  char buf[64];
  for (auto r : rows) {
    EXPECT_EQ(FormatDiameter(buf, r.v), 1);
    EXPECT_STREQ(buf, r.t) << r.v;
  }
  // a value without a text is reported, never written as a number
  for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300}) {
    std::strcpy(buf, "x");
    EXPECT_EQ(FormatDiameter(buf, v), 0) << v;
    EXPECT_STREQ(buf, "") << v;
  }
}

TEST(Circuits, CodeReaders) {
  const char* code = "5.35.CU.12.AL.24.04.1200.21.W.X.X.008.096.R 1\" L";
  EXPECT_DOUBLE_EQ(CodeFinSpacing(code), 2.1);
  EXPECT_EQ(CodeFinSpacingCode(code), 21);
  EXPECT_DOUBLE_EQ(CodeFinThickness(code), 0.12);
  EXPECT_EQ(CodeFinThicknessCode(code), 12);
  EXPECT_EQ(CodeTubeCount(code), 96);
  EXPECT_EQ(CodeKindLetter(code), 'W');
  EXPECT_EQ(CodeTubesPerRow(code), 24);
  EXPECT_EQ(CodeRows(code), 4);
  EXPECT_EQ(CodeLength(code), 1200);
  EXPECT_EQ(CodeCircuits(code), 8);
  EXPECT_DOUBLE_EQ(CodeTubeWall(code), 0.35);
  EXPECT_DOUBLE_EQ(CodeTubeWall("6.28.cu.12.AL.24.04.1200.21.W.X.X.008.096.R 1\" L"), 0.3);
  EXPECT_EQ(CodeGeometry(code), 1);
  EXPECT_EQ(CodeGeometry("E.35"), 55);
  EXPECT_EQ(CodeGeometry("H.35"), 24);
  EXPECT_EQ(CodeIntAt(code, 0, 100), -1);
  EXPECT_EQ(CodeIntAt(code, 20, 4), 1200);
  char* sub = CodeSubstring(code, 44, 10);
  ASSERT_NE(sub, nullptr);
  EXPECT_STREQ(sub, "1\" L");
  std::free(sub);
  // a wider code: spacing 22.5 tenths on geometry 12, five-digit length, 150 circuits
  const char* wide = "A.35.CU.12.AL.100.12.12500.22.5.W.X.X.150.1200.R 4\" L";
  EXPECT_DOUBLE_EQ(CodeFinSpacing(wide), 2.25);
  EXPECT_EQ(CodeLength(wide), 12500);
  EXPECT_EQ(CodeCircuits(wide), 150);
  EXPECT_EQ(CodeTubeCount(wide), 1200);
  EXPECT_DOUBLE_EQ(CodeFinSpacing("5.35.CU.12.AL.24.04.1200.2.25.W.X.X.008.096.R 1\" L"), 2.25);
  EXPECT_DOUBLE_EQ(CodeFinSpacing("A.35.CU.12.AL.24.04.1200.A5.W.X.X.008.096.R 1\" L"), 10.5);
  EXPECT_EQ(CodeCircuits("not a code"), -1);
}

namespace {
double gNow = 0;
double Tick() { return gNow += 1.0; }
}  // namespace

TEST(Circuits, SurfaceMatchingFactor) {
  const double st = 0.025, sl = 0.02165, d = 0.0079375 * 1.05, fin = 0.00012, pitch = 0.0025;
  EXPECT_EQ(SurfaceMatchingFactor(st, sl, d, fin, pitch, 24, 4, 4, 1.2, 1), 1.0);
  const double x = SurfaceMatchingFactor(st, sl, d, fin, pitch, 24, 3.5, 4, 1.2, 1);
  EXPECT_GT(x, 1.0);
  const double A = FinnedSurfaceArea(st, sl, d, fin, pitch, 24, 4, 1.2, 1);
  EXPECT_NEAR(FinnedSurfaceArea(st, sl * x, d, fin, pitch, 24, 3.5, 1.2, 1), A, 2e-6);
  // it ends when the time limit of slot 1 has passed, with the factor reached so far
  CoilCalcTestSetClock(&Tick);
  gNow = 0;
  StartTimeLimit(1, 3);
  const double early = SurfaceMatchingFactor(st, sl, d, fin, pitch, 24, 3.5, 4, 1.2, 1);
  StartTimeLimit(1, 0);
  CoilCalcTestSetClock(nullptr);
  EXPECT_NE(early, x);
  EXPECT_GE(early, 1.0);
}

TEST(Availability, RecordsStartEmptyAndOwnTheirElements) {
  auto* a = new Availability();
  for (auto* e : a->elements) EXPECT_EQ(e, nullptr);
  a->elements[0] = new AvailabilityElement();
  a->elements[17] = new AvailabilityElement();
  a->elements[17]->holds = 1;
  a->elements[17]->status = 300;
  delete a;  // deletes the two elements; ASan reports a leak or double free otherwise
}
