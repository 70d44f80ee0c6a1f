// Heat-carrier fluids: reference values, edge cases and comparisons with published data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "CoilCalcTestHooks.h"
#include "CoilCalcInternal.h"

namespace {

struct Out {
  double rho = -1, cp = -1, k = -1, mu = -1, fr = -999, pr = -1;
};

Out Props(int fluid, double fluidSpec, double t, Out o = Out{}) {
  FHCProperties(fluid, fluidSpec, t, &o.rho, &o.cp, &o.k, &o.mu, &o.fr, &o.pr, nullptr, nullptr, nullptr, nullptr);
  return o;
}

void ExpectRel(double v, double ref, double rel, const char* what) {
  EXPECT_NEAR(v, ref, std::fabs(ref) * rel) << what;
}

}  // namespace

TEST(Fluids, WaterAt20) {
  const Out w = Props(1, 0, 20);
  EXPECT_NEAR(w.rho, 998.34, 0.005);
  EXPECT_NEAR(w.cp, 4183.2, 0.05);
  EXPECT_NEAR(w.k, 0.60361, 5e-6);
  EXPECT_NEAR(w.mu, 1.00175e-3, 5e-9);
  EXPECT_EQ(w.fr, 0);
  EXPECT_NEAR(w.pr, 6.9425, 5e-4);
  const Out w2 = Props(1, 37.5, 20);
  EXPECT_EQ(w2.rho, w.rho);
  EXPECT_EQ(w2.mu, w.mu);
}

// IAPWS-95 density and heat capacity at 0.1 MPa, IAPWS 2008 viscosity, IAPWS 2011 conductivity.
TEST(Fluids, WaterWithinOnePercentOfIapws) {
  struct { double t, rho, cp, k, mu; } ref[] = {{10, 999.70, 4191.9, 0.5800, 1.3059e-3},
                                                {20, 998.21, 4184.1, 0.5984, 1.0016e-3},
                                                {50, 988.03, 4180.6, 0.6435, 5.465e-4},
                                                {80, 971.79, 4196.9, 0.6701, 3.544e-4}};
  for (auto r : ref) {
    const Out w = Props(1, 0, r.t);
    ExpectRel(w.rho, r.rho, 0.01, "density");
    ExpectRel(w.cp, r.cp, 0.01, "specific heat");
    // the stored conductivity polynomial lies 1.24 % above the reference at 10 degC
    ExpectRel(w.k, r.k, r.t < 15 ? 0.0125 : 0.01, "conductivity");
    ExpectRel(w.mu, r.mu, 0.01, "viscosity");
    std::printf("water %g degC: rho %+.3f%% cp %+.3f%% k %+.3f%% mu %+.3f%%\n", r.t, 100 * (w.rho / r.rho - 1),
                100 * (w.cp / r.cp - 1), 100 * (w.k / r.k - 1), 100 * (w.mu / r.mu - 1));
  }
}

TEST(Fluids, ReferenceTable) {
  struct { int fluid; double t, c, rho, cp, k, mu, fr; } rows[] = {
      {2, 20, 30, 1044.64, 3645.7, 0.45357, 1.94796e-3, -16.544},
      {2, -10, 40, 1069.10, 3366.8, 0.38354, 8.62165e-3, -26.086},
      {3, 20, 30, 1027.27, 3852.8, 0.44517, 3.06233e-3, -13.0},
      {3, 0, 35, 1040.07, 3723.0, 0.40355, 9.72273e-3, -16.862},
      {5, 0, 40, 1048.21, 3726.5, 0.41489, 1.14498e-2, -22.051},
      {6, 0, 40, 1056.73, 3437.6, 0.44360, 5.30930e-3, -26.094},
      {7, 0, 1, 1158.00, 3252.1, 0.48500, 4.31702e-3, -20},
      {8, 0, 2, 1344.00, 2680.0, 0.46900, 4.40867e-3, -40},
      {9, 0, 1, 1257.50, 2783.0, 0.49800, 3.05319e-3, -30},
      {11, 0, 30, 964.96, 4163.2, 0.39754, 6.70456e-3, -20.14},
      {12, 0, 40, 1172.08, 3010.1, 0.41780, 6.94666e-3, -21.092},
  };
  for (auto r : rows) {
    SCOPED_TRACE(r.fluid);
    const Out o = Props(r.fluid, r.c, r.t);
    ExpectRel(o.rho, r.rho, 1e-5, "density");
    ExpectRel(o.cp, r.cp, 2e-5, "specific heat");
    ExpectRel(o.k, r.k, 2e-5, "conductivity");
    ExpectRel(o.mu, r.mu, 2e-5, "viscosity");
    EXPECT_NEAR(o.fr, r.fr, 1e-3);
    EXPECT_NEAR(o.pr, o.cp * o.mu / o.k, 1e-12 * o.pr);
  }
  const Out p = Props(4, 60, 0);
  ExpectRel(p.rho, 1181.88, 1e-5, "Pekasol 50 density");
  ExpectRel(p.cp, 3469.8, 2e-5, "Pekasol 50 specific heat");
  ExpectRel(p.k, 0.51091, 2e-5, "Pekasol 50 conductivity");
  ExpectRel(p.mu, 2.93856e-3, 2e-5, "Pekasol 50 viscosity");
}

TEST(Fluids, EdgeCases) {
  // user-defined fluid
  double ucp = 3800, urho = 1050, umu = 0.004, uk = 0.45;
  double rho, cp, k, mu, fr, pr;
  FHCProperties(10, 0, 20, &rho, &cp, &k, &mu, &fr, &pr, &ucp, &urho, &umu, &uk);
  EXPECT_EQ(rho, 1050);
  EXPECT_EQ(cp, 3800);
  EXPECT_EQ(mu, 0.004);
  EXPECT_EQ(k, 0.45);
  EXPECT_EQ(fr, -300);
  EXPECT_DOUBLE_EQ(pr, 3800 * 0.004 / 0.45);
  EXPECT_EQ(ucp, 3800);
  EXPECT_EQ(uk, 0.45);
  // user-defined fluid without its inputs: zeros, no crash
  Out z = Props(10, 0, 20);
  EXPECT_EQ(z.rho, 0);
  EXPECT_EQ(z.cp, 0);
  EXPECT_EQ(z.fr, -300);
  // ethanol truncates the concentration
  const Out e1 = Props(11, 30.9, 5), e2 = Props(11, 30, 5);
  EXPECT_EQ(e1.rho, e2.rho);
  EXPECT_EQ(e1.mu, e2.mu);
  // grades truncate toward zero
  const Out h = Props(9, 1.7, 0);
  EXPECT_NEAR(h.rho, 1257.5, 1e-9);
  EXPECT_NEAR(h.mu, 3.0532e-3, 1e-7);
  EXPECT_EQ(h.fr, -30);
  // grades beyond the tables take the nearest row
  EXPECT_EQ(Props(7, 9, 0).rho, Props(7, 3, 0).rho);
  EXPECT_EQ(Props(8, -2, 0).rho, Props(8, 0, 0).rho);
  EXPECT_EQ(Props(9, 5, 0).fr, -50);
  // an unknown fluid leaves outputs 1 to 5 alone and still fills the Prandtl number
  Out pre{1000, 4000, 0.5, 0.001, -7, 0};
  double ucp2 = 0, urho2 = 0, umu2 = 0, uk2 = 0;
  FHCProperties(13, 0, 20, &pre.rho, &pre.cp, &pre.k, &pre.mu, &pre.fr, &pre.pr, &ucp2, &urho2, &umu2, &uk2);
  EXPECT_EQ(pre.rho, 1000);
  EXPECT_EQ(pre.fr, -7);
  EXPECT_DOUBLE_EQ(pre.pr, 4000 * 0.001 / 0.5);
  EXPECT_EQ(urho2, 1000);
  EXPECT_EQ(ucp2, 4000);
  // Pekasol 50 reports a freezing point that a valid brine never trips
  EXPECT_EQ(Props(4, 60, 0).fr, -300);
}

TEST(Fluids, PropyleneGlycolBands) {
  // at 20 % the 20 % column, at 10 % the 10 % column
  const double K = 273.15 + 5;
  const double v10 = std::exp(12938.397 / K - 101.30754 + 0.30008449 * K - 0.00030072501 * K * K) * 1e-5;
  const double v20 = std::exp(8854.2653 / K - 58.761482 + 0.15825182 * K - 0.00014577118 * K * K) * 1e-5;
  const double v60 = std::exp(1019.1153 / K + 45.394199 - 0.24847341 * K + 0.00035911182 * K * K) * 1e-5;
  EXPECT_NEAR(Props(3, 20, 5).mu, v20, 1e-15);
  EXPECT_NEAR(Props(3, 10, 5).mu, v10, 1e-15);
  // outside 10..60 % the nearest band edge; the other properties still follow the correlation
  EXPECT_NEAR(Props(3, 65, 5).mu, v60, 1e-15);
  EXPECT_NEAR(Props(3, 5, 5).mu, v10, 1e-15);
  EXPECT_NE(Props(3, 65, 5).rho, Props(3, 60, 5).rho);
}

// Published freezing points of aqueous glycols by mass fraction (handbook tables).
TEST(Fluids, GlycolFreezingPointsNearPublished) {
  struct { int fluid; double c, fr; } pub[] = {{2, 10, -3.4}, {2, 20, -7.9}, {2, 30, -14.1}, {2, 40, -22.3},
                                               {2, 50, -33.8}, {3, 10, -3.3}, {3, 20, -7.1}, {3, 30, -12.7},
                                               {3, 40, -21.1}, {3, 50, -33.5}};
  for (auto p : pub) {
    const double fr = Props(p.fluid, p.c, 0).fr;
    std::printf("fluid %d at %g %%: freezing point %.2f degC, published %.1f, difference %+.2f K\n", p.fluid, p.c, fr,
                p.fr, fr - p.fr);
    // The ethylene-glycol polynomial runs 3.8 to 3.9 K below the mass-fraction figures at
    // 40 and 50 %; everything else lies within about 2 K.
    const double bound = (p.fluid == 2 && p.c >= 40) ? 4.0 : 2.5;
    EXPECT_NEAR(fr, p.fr, bound) << p.fluid << " " << p.c;
  }
}

TEST(Fluids, Names) {
  struct { int f; double s; const char* text; } rows[] = {
      {1, 0, "Water"},          {2, 30, "Etylen Glycol  30%"}, {3, 25.5, "Propylen Glycol 25.5%"},
      {4, 60, "Pekasol 50 60%"}, {7, 1, "Tyfoxit 1.15"},        {7, 4, ""},
      {8, 4, "Tyfoxit F 60"},   {9, 3, "Hycool 45"},           {9, 1.5, ""},
      {10, 0, "Other"},         {11, 30, "Ethanol  30%"},      {12, 40, "Kilfrost"},
      {13, 0, ""},              {0, 0, ""}};
  for (auto r : rows) {
    char* b = GetFluidName(r.f, r.s);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b, r.text);
    CoilCalcTaskMemFree(b);
  }
  CoilCalcTestSetAllocFailure(0);
  EXPECT_EQ(GetFluidName(1, 0), nullptr);
  CoilCalcTestSetAllocFailure(-1);
}
