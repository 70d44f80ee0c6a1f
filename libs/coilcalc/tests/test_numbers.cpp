// Rounding, number texts, barometric pressure, allocator and time limit.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <atomic>
#include <thread>

#include "CoilCalcTestHooks.h"
#include "CoilCalcInternal.h"

using namespace coilcalc;

TEST(Numbers, RoundHalfEvenTable) {
  struct { double x; int r; } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.6, 3}, {-2.4, -2}, {0.5, 0}, {1.5, 2},
                                         {62.5, 62}, {-3.5, -4}, {0.0, 0}};
  for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.r) << c.x;
}

TEST(Numbers, FloorIntAndRoundDecimals) {
  EXPECT_EQ(FloorInt(-2.5), -3);
  EXPECT_EQ(FloorInt(-3.0), -3);
  EXPECT_EQ(FloorInt(2.9), 2);
  EXPECT_EQ(RoundDecimals(2.5, 0), 3.0);
  EXPECT_EQ(RoundDecimals(-2.5, 0), -2.0);
  EXPECT_DOUBLE_EQ(RoundDecimals(2.345, 1), 2.3);
  EXPECT_EQ(RoundTenDecimals(0.1 + 0.2), 0.3);
  EXPECT_EQ(IsNaN(std::nan("")), 1);
  EXPECT_EQ(IsNaN(1.0), 0);
  EXPECT_DOUBLE_EQ(MulDiv(3, 4, 6), 2.0);
  EXPECT_DOUBLE_EQ(CelsiusToKelvin(20), 293.15);
}

TEST(Numbers, FormatNumber) {
  EXPECT_EQ(FormatNumber(2.5), "2.5");
  EXPECT_EQ(FormatNumber(3), "3");
  EXPECT_EQ(FormatNumber(0), "0");
  EXPECT_EQ(FormatNumber(-1.25), "-1.25");
  EXPECT_EQ(FormatNumber(22.5), "22.5");
  EXPECT_EQ(FormatNumber(1e-7), "0");
  EXPECT_EQ(FormatNumber(100), "100");
}

TEST(Numbers, ZeroPaddedNumber) {
  char b[32];
  std::strcpy(b, "K");
  ZeroPaddedNumber(b, 7, 3);
  EXPECT_STREQ(b, "K007");
  b[0] = 0;
  ZeroPaddedNumber(b, 123, 3);
  EXPECT_STREQ(b, "123");
  b[0] = 0;
  ZeroPaddedNumber(b, 1234, 3);
  EXPECT_STREQ(b, "1234");
  b[0] = 0;
  ZeroPaddedNumber(b, 0, 3);
  EXPECT_STREQ(b, "000");
  b[0] = 0;
  ZeroPaddedNumber(b, -5, 3);
  EXPECT_STREQ(b, "0");
}

TEST(Pressure, AltitudeTable) {
  struct { double h, p, tol; } cases[] = {{0, 101325, 1e-6}, {1000, 89749, 1},     {2050, 78574, 1},
                                          {3000, 69899, 1},  {-25, 101632, 1},     {-500, 107793, 1},
                                          {1000008000, 37646, 1}};
  for (auto c : cases) EXPECT_NEAR(PressureAMSL(c.h), c.p, c.tol) << c.h;
  // the two laws meet half-way in the blending bands
  const double pA = 101325.0 * std::exp(-284.0976 * 2050 / 8314.41 / (15 - 0.0065 * 2050 + 273.16));
  const double pB = 101325.0 * std::pow(0.9877, 20.5);
  EXPECT_NEAR(PressureAMSL(2050), (pA + pB) / 2, 1e-6);
}

TEST(Pressure, OutOfRangeSentinel) {
  EXPECT_EQ(PressureAMSL(7000.1), 1022.0);
  EXPECT_EQ(PressureAMSL(-500.1), 1022.0);
  EXPECT_EQ(PressureAMSL(std::nan("")), 1022.0);
  EXPECT_NE(PressureAMSL(7000), 1022.0);
}

TEST(Allocator, FailureHookAndVersion) {
  char* v = nullptr;
  ASSERT_EQ(Version(&v), &v);
  ASSERT_NE(v, nullptr);
  EXPECT_STREQ(v, "1.3.68");
  for (int i = 7; i < 500; ++i) ASSERT_EQ(v[i], 0) << i;
  CoilCalcTaskMemFree(v);

  CoilCalcTestSetAllocFailure(1);
  char* a = NewTextBuffer("x");
  char* b = NewTextBuffer("y");
  CoilCalcTestSetAllocFailure(-1);
  EXPECT_NE(a, nullptr);
  EXPECT_EQ(b, nullptr);
  CoilCalcTaskMemFree(a);

  CoilCalcTestSetAllocFailure(0);
  char* keep = reinterpret_cast<char*>(0x1);
  char** r = Version(&keep);
  CoilCalcTestSetAllocFailure(-1);
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(keep, reinterpret_cast<char*>(0x1));
}

namespace {
double gFakeNow = 1000.0;
double FakeClock() { return gFakeNow; }
}  // namespace

TEST(TimeLimit, SlotsWithInjectedClock) {
  CoilCalcTestSetClock(&FakeClock);
  gFakeNow = 1000.0;
  StartTimeLimit(1, 5000);
  EXPECT_EQ(TimeLimitReached(1), 0);
  gFakeNow = 5999.0;
  EXPECT_EQ(TimeLimitReached(1), 0);
  gFakeNow = 6000.5;
  EXPECT_EQ(TimeLimitReached(1), 1);
  EXPECT_EQ(TimeLimitReached(2), 0);  // slot 2 not armed
  EXPECT_EQ(TimeLimitReached(3), 0);
  EXPECT_EQ(GetTimeLimitSlot(3), nullptr);
  StartTimeLimit(1, 0);
  EXPECT_EQ(TimeLimitReached(1), 0);
  {
    TimeLimitGuard guard(10);
    gFakeNow += 20;
    EXPECT_EQ(TimeLimitReached(1), 1);
  }
  EXPECT_EQ(TimeLimitReached(1), 0);  // the guard disarmed the slot
  CoilCalcTestSetClock(nullptr);
}

TEST(TimeLimit, EachThreadHasItsOwnDeadline) {
  CoilCalcTestSetClock(&FakeClock);
  gFakeNow = 1000.0;
  StartTimeLimit(1, 100);
  StartTimeLimit(2, 100);
  std::atomic<int> otherSawArmed{-1}, otherExpired{-1};
  std::thread other([&] {
    // a second caller starts with no deadline, arms a long one and disarms it on return
    otherSawArmed = *GetTimeLimitSlot(1) != 0 ? 1 : 0;
    {
      TimeLimitGuard guard(100000);
      gFakeNow = 2000.0;  // past this thread's deadline? no: its own is far away
      otherExpired = TimeLimitReached(1);
    }
    StartTimeLimit(2, 0);
  });
  other.join();
  EXPECT_EQ(otherSawArmed, 0);
  EXPECT_EQ(otherExpired, 0);
  // this thread's deadlines survived the other caller's arming and disarming
  EXPECT_EQ(TimeLimitReached(1), 1);
  EXPECT_EQ(TimeLimitReached(2), 1);
  StartTimeLimit(1, 0);
  StartTimeLimit(2, 0);
  CoilCalcTestSetClock(nullptr);
}

TEST(TubeData, SmoothAndGroovedTubes) {
  TubeData t;
  GetTubeData(0.012, 3, 1, t);
  EXPECT_NEAR(t.wall, 0.00028, 1e-12);
  EXPECT_NEAR(t.innerDiameter, 0.01144, 1e-12);
  EXPECT_NEAR(t.perimeter, 11.44 * kPi, 1e-9);
  EXPECT_NEAR(t.flowArea, (2 * 11.44) * (2 * 11.44) * kPi / 16, 1e-9);
  EXPECT_NEAR(t.hydraulicDiameter, 11.44, 1e-9);
  EXPECT_NEAR(t.roughness, 0.002, 1e-12);
  EXPECT_EQ(t.density, 8960);
  EXPECT_EQ(GetGrooveKind(5), 1);
  EXPECT_NEAR(GetTubeWall(5, 1), 0.00025, 1e-12);
  TubeData g;
  GetTubeData(0.0079375 * 1.05, 1, 5, g);
  const double D = g.innerDiameter * 1000, Dr = D - 0.38;
  const double c = (D + Dr) * kPi / 4 / 54;
  EXPECT_NEAR(g.grooveBottomWidth, c - std::tan(20 * kPi / 180) * 0.19, 1e-9);
  EXPECT_NEAR(g.roughness, std::sin(18 * kPi / 180) * 0.19 + 0.002, 1e-12);
  EXPECT_GT(g.hydraulicDiameter, 0);
  TubeData s;
  GetTubeData(0.016, 1, 44, s);
  EXPECT_NEAR(s.roughness, 0.00327, 1e-12);
  EXPECT_EQ(s.conductivity, 73);
}

TEST(PriceData, Tables) {
  EXPECT_EQ(PriceItemCount(), 153);
  int found = 0;
  PriceItem i = GetPriceItemData(820013, found);
  EXPECT_EQ(found, 1);
  EXPECT_DOUBLE_EQ(i.density, 8.93);
  EXPECT_DOUBLE_EQ(i.diameter, 22);
  EXPECT_DOUBLE_EQ(i.thickness, 0.9);
  EXPECT_DOUBLE_EQ(GetPriceItemData(820035, found).density, 9.2);
  GetPriceItemData(650000, found);
  EXPECT_EQ(found, 0);
  PriceGeometry g = GetPriceGeometryData(5, found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(g.tubeStep, 0);
  g = GetPriceGeometryData(21, found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(g.bendArticle2, 0);
  EXPECT_EQ(g.pressDivisor, 288000);
  EXPECT_DOUBLE_EQ(GetFinDensity(4, found), 8.93);
  GetFinDensity(5, found);
  EXPECT_EQ(found, 0);
  GetFinDensity(6, found);
  EXPECT_EQ(found, 0);
}
