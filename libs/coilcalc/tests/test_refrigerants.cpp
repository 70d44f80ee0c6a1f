// Refrigerant properties: reference values, the fitted sets against the reference tables,
// and saturation pressures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <algorithm>
#include <set>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "CoilCalcInternal.h"
#include "RefrigerantTables.h"

using namespace coilcalc;

namespace {

using coiltest::ReadTable;
using coiltest::Row;

RefrigerantProps Props(int index, double tl, double t) {
  RefrigerantProps p;
  GetFluidProperties(index, tl, t, p);
  return p;
}

// The saturation (dew) temperature whose saturated liquid is at tLiquid: the T whose bubble
// point D = T - G(T) is tLiquid (tLiquid itself without a glide).
double SaturationForLiquid(int index, double tLiquid) {
  double t = tLiquid;
  for (int i = 0; i < 50; ++i) t = tLiquid + Props(index, 0, t).glide;
  return t;
}

}  // namespace

TEST(Refrigerants, R134aAtZero) {
  const RefrigerantProps p = Props(6, 0, 0);
  EXPECT_NEAR(p.liquidDensity, 1293.398, 1e-9);
  EXPECT_NEAR(p.liquidSpecificHeat, 1338.81, 1e-9);
  // The reference liquid viscosity, vapour density, vapour specific heat and conductivities
  // lay up to 108 % off the table (at -50 degC) and are refitted: at 0 degC they now give the
  // table's values (2.67e-4 Pa s, 14.43 kg/m3) instead of exp(5.581029) / 1e6 and 14.31883.
  const Row zero = ReadTable(6)[50];
  ASSERT_EQ(zero.at("T_C"), 0);
  EXPECT_NEAR(p.liquidViscosity, zero.at("muL"), 0.005 * zero.at("muL"));
  EXPECT_NEAR(p.vapourDensity, zero.at("rhoV"), 0.005 * zero.at("rhoV"));
  EXPECT_NEAR(p.vapourConductivity, zero.at("kV"), 0.05 * zero.at("kV"));
  EXPECT_NEAR(p.latentHeat, 198832.2, 1e-6);
  EXPECT_NEAR(p.surfaceTension, 0.0112292, 1e-7);
  EXPECT_NEAR(p.liquidEnthalpy, 199967, 1e-6);
  EXPECT_EQ(p.glide, 0);
  EXPECT_DOUBLE_EQ(p.liquidPrandtl, p.liquidSpecificHeat * p.liquidViscosity / p.liquidConductivity);
}

TEST(Refrigerants, SetsOfThePart) {
  RefrigerantProps p = Props(10, 0, 0);
  EXPECT_NEAR(p.glide, 0.103999406, 1e-12);
  // the reference liquid density of R410A (1177.36 at 0 degC) lay 9.8 % off its table at
  // 66 degC and is refitted: the liquid at 0 degC
  EXPECT_NEAR(p.liquidDensity, 1170.7, 2.0);
  EXPECT_NEAR(Props(10, 20, 20).glide, 0.1181407, 1e-7);
  p = Props(3, 0, 0);
  EXPECT_NEAR(p.liquidDensity, 926.72467, 1e-9);
  EXPECT_NEAR(p.liquidViscosity, 1.03044e-4, 1e-9);
  // output 12 equals output 11 at the argument output 11 uses (T or D)
  for (int idx : {6, 20, 28, 16, 1}) {
    const double t = -5;
    const RefrigerantProps a = Props(idx, 0, t);
    const RefrigerantProps b = Props(idx, t - a.glide, t);
    EXPECT_NEAR(b.liquidEnthalpyAtTL, b.liquidEnthalpy, 1e-9 * std::fabs(b.liquidEnthalpy)) << idx;
  }
  // enthalpy references: the saturated liquid at 0 degC gives 199.8 to 200.2 kJ/kg (the
  // liquid-side temperature of the set: T, or D for the sets evaluated at D), index 1
  // 47 955.85 J/kg. R407C included: its liquid fits are taken at the liquid's own (bubble)
  // temperature, not at the dew temperature 6.3 K above it.
  for (int idx = 1; idx <= 29; ++idx) {
    const RefrigerantProps a = Props(idx, 0, SaturationForLiquid(idx, 0));
    if (idx == 1) EXPECT_NEAR(a.liquidEnthalpy, 47955.85, 5.0);
    else EXPECT_NEAR(a.liquidEnthalpy, 200000.0, 200.0) << idx;
    EXPECT_NEAR(a.liquidEnthalpyAtTL, a.liquidEnthalpy, 1e-6 * a.liquidEnthalpy) << idx;
  }
  // at a 0 degC dew point the saturated liquid of R407C is the bubble liquid of that pressure,
  // 6,3 K colder: 191 173 J/kg in its table
  EXPECT_NEAR(Props(9, 0, 0).liquidEnthalpy, 191173.2, 500.0);
}

// The saturated liquid at a dew temperature T is the tables' liquid of that pressure (its
// bubble point, one glide below), for every refrigerant with a glide: the enthalpy an
// evaporator's inlet vapour fraction takes. With the liquid fits of R404A, R407C and R410A
// taken at T it was the liquid at T itself (R407C: 8,8 kJ/kg more at 5 degC).
TEST(Refrigerants, SaturatedLiquidOfABlendLiesAtItsBubblePoint) {
  // the blends with a glide of some kelvins (a smaller one is within the fits' own error)
  for (int idx : {9, 16, 18, 21, 22, 26, 27, 29}) {
    const auto table = ReadTable(idx);
    ASSERT_FALSE(table.empty()) << idx;
    for (double t : {-10.0, 5.0, 20.0, 40.0, 50.0}) {
      const RefrigerantProps p = Props(idx, t, t);
      const double hL = coiltest::TableValue(table, "hL", t);
      // the enthalpy of the liquid over the glide: what the dew point's liquid would add
      const double glideEnthalpy = coiltest::TableValue(table, "cpL", t) * coiltest::TableValue(table, "glide_K", t);
      ASSERT_GT(glideEnthalpy, 3000) << idx;
      EXPECT_NEAR(p.liquidEnthalpy, hL, 0.3 * glideEnthalpy) << "index " << idx << " at " << t << " degC";
      // the liquid line's enthalpy at the bubble temperature is that same liquid
      const RefrigerantProps q = Props(idx, t - p.glide, t);
      EXPECT_NEAR(q.liquidEnthalpyAtTL, p.liquidEnthalpy, 1e-9 * p.liquidEnthalpy) << idx;
      // and the latent heat adds up to the tables' vapour
      EXPECT_NEAR(p.liquidEnthalpy + p.latentHeat, coiltest::TableValue(table, "hV", t), 0.3 * glideEnthalpy)
          << "index " << idx << " at " << t << " degC";
    }
  }
}

// The glide at 0 degC: the listed fits' constant term, except for R455A, R454A and R454C, whose
// listed fits lay up to 1,2 K off their tables and were refitted in their own degree (their
// glide is the table's within 0,5 K); pure fluids and azeotropes 0.
TEST(Refrigerants, GlideAndIndexEdges) {
  const double listed[30] = {0, 0, 0, 0, 0, 0, 0, 0, 0.531078191, 6.255607853, 0.103999406, 0, 0, 0, 0, 0,
                             5.71622098520049, 5.71622098520049, 5.64210028791348, 0, 0, 12.0780122286616,
                             3.91419966874288, 0, 0.0207780114403016, 0, 4.05925459212669, 5.66091425475611,
                             1.28616704792941, 7.79755873648562};
  const std::set<int> refitted = {21, 27, 29};
  for (int idx = 1; idx <= 29; ++idx) {
    double g = -1;
    EXPECT_EQ(GLD(idx, 0, 0, 1, 0, &g), 0.0);
    if (!refitted.count(idx)) {
      EXPECT_DOUBLE_EQ(g, listed[idx]) << idx;
      continue;
    }
    EXPECT_EQ(RefrigerantFitOrigin(idx, 14), 3) << idx;
    EXPECT_NEAR(g, ReadTable(idx)[50].at("glide_K"), 0.5) << idx;  // the row of 0 degC
    EXPECT_GT(std::fabs(g - listed[idx]), 0.3) << idx;
  }
  double g = 42;
  GLD(0, 0, 0, 1, 0, &g);
  EXPECT_EQ(g, 42);
  GLD(30, 0, 0, 1, 0, &g);
  EXPECT_EQ(g, 42);
  // index 17 is index 16
  for (double t : {-30.0, 0.0, 35.0}) {
    const RefrigerantProps a = Props(16, t - 3, t), b = Props(17, t - 3, t);
    EXPECT_EQ(a.liquidDensity, b.liquidDensity);
    EXPECT_EQ(a.latentHeat, b.latentHeat);
    EXPECT_EQ(a.vapourPrandtl, b.vapourPrandtl);
  }
  // an unknown index leaves outputs 1 to 14 alone
  double v[16];
  for (double& x : v) x = 7;
  GetFluidProperties(30, 0, 0, 1, 0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10],
                     &v[11], &v[12], &v[13], &v[14], &v[15]);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(v[i], 7);
  EXPECT_EQ(v[14], 7);  // 7 * 7 / 7
}

// Every fit of every set (fitted, kept or refitted) holds over the range it carries: within
// 5 % of its table, the glide within 0.5 K; the range covers the coils' saturation
// temperatures (-40 to 65 degC, as far as the table goes) except for the fits that their
// prescribed form cannot keep within 5 % there (tools/coilfit/fit_report.txt lists them).
TEST(Refrigerants, EveryFitHoldsOverItsRange) {
  const char* column[15] = {nullptr, "rhoL", "cpL", "kL", "muL", "rhoV", "cpV", "kV", "muV",
                            nullptr, "sigma", "hL", nullptr, "dpdT", "glide_K"};
  const std::set<int> estimated = {16, 18, 21, 22, 24, 26, 27, 28, 29};
  // The fits cut to a part of the coils' range (index, output).
  const std::set<std::pair<int, int>> cut = {{8, 6}, {10, 6}, {11, 6}, {12, 2}, {12, 3}, {12, 6}, {12, 7}, {24, 13}};
  int checked = 0;
  for (int idx = 1; idx <= 29; ++idx) {
    if (idx == 17) continue;
    const auto table = ReadTable(idx);
    ASSERT_FALSE(table.empty()) << idx;
    for (int out : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}) {
      if (RefrigerantFitOrigin(idx, out) == 2) continue;  // another index's fit: no table values here
      double lo = 0, hi = 0;
      ASSERT_TRUE(RefrigerantFitRange(idx, out, lo, hi)) << idx << " " << out;
      double worst = 0, tWorst = 0, first = 1e9, last = -1e9;
      for (const Row& r : table) {
        const double t = r.at("T_C");
        const bool liquid = out <= 4 || out == 11;
        const double x = liquid ? t - r.at("glide_K") : t;  // the fit's own argument
        if (x < lo || x > hi) continue;
        const double ts = liquid ? SaturationForLiquid(idx, x) : t;
        const RefrigerantProps p = Props(idx, ts - Props(idx, 0, ts).glide, ts);
        double y, v;
        if (out == 9) {
          y = r.at("hV") - r.at("hL");
          v = p.latentHeat;
        } else {
          std::string c = column[out];
          if (estimated.count(idx) && (c == "kL" || c == "muL" || c == "kV" || c == "muV" || c == "sigma")) c += "_est";
          y = r.at(c);
          if (out == 11 && idx == 1) y += 47955.85 - 200000.0;
          const double vals[15] = {0, p.liquidDensity, p.liquidSpecificHeat, p.liquidConductivity, p.liquidViscosity,
                                   p.vapourDensity, p.vapourSpecificHeat, p.vapourConductivity, p.vapourViscosity,
                                   0, p.surfaceTension, p.liquidEnthalpy, 0, p.pressureSlope, p.glide};
          v = vals[out];
        }
        if (std::isnan(y)) continue;
        first = std::min(first, t);
        last = std::max(last, t);
        const double e = out == 14 ? std::fabs(v - y) : std::fabs(v - y) / std::fabs(y);
        if (e > worst) { worst = e; tWorst = t; }
      }
      if (first > last) continue;  // no table value (a glide of 0 has none to judge)
      EXPECT_LE(worst, out == 14 ? 0.5 : 0.05) << "index " << idx << " output " << out << " at " << tWorst << " degC";
      if (!cut.count({idx, out})) {
        // the rows of the table that hold a value for the output
        double tableFirst = 1e9, tableLast = -1e9;
        for (const Row& r : table) {
          std::string c = column[out] ? column[out] : "hV";
          if (estimated.count(idx) && (c == "kL" || c == "muL" || c == "kV" || c == "muV" || c == "sigma")) c += "_est";
          if (std::isnan(r.at(c))) continue;
          tableFirst = std::min(tableFirst, r.at("T_C"));
          tableLast = std::max(tableLast, r.at("T_C"));
        }
        EXPECT_LE(first, std::max(-40.0, tableFirst)) << "index " << idx << " output " << out;
        EXPECT_GE(last, std::min(65.0, tableLast)) << "index " << idx << " output " << out;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 300);
}

// A property that the library evaluates outside the range of its fit is refused for a coil:
// the coils' check answers on each property's own argument.
TEST(Refrigerants, PropertiesHoldOnlyWithinTheRangesOfTheirFits) {
  double lo = 0, hi = 0;
  ASSERT_TRUE(RefrigerantFitRange(12, 3, lo, hi));  // R290's liquid conductivity, a constant
  EXPECT_TRUE(RefrigerantPropertiesHold(12, lo, lo, true));
  EXPECT_TRUE(RefrigerantPropertiesHold(12, hi, hi, true));
  EXPECT_FALSE(RefrigerantPropertiesHold(12, hi + 1, hi + 1, true));
  EXPECT_FALSE(RefrigerantPropertiesHold(12, lo - 1, lo - 1, true));
  ASSERT_TRUE(RefrigerantFitRange(24, 13, lo, hi));  // R513A's pressure slope: condensers only
  EXPECT_FALSE(RefrigerantPropertiesHold(24, 0, 0, true));
  EXPECT_TRUE(RefrigerantPropertiesHold(24, 0, 0, false));
  ASSERT_TRUE(RefrigerantFitRange(6, 11, lo, hi));  // the liquid line takes output 11 at TL
  EXPECT_TRUE(RefrigerantPropertiesHold(6, hi, 0, false));
  EXPECT_FALSE(RefrigerantPropertiesHold(6, hi + 1, 0, false));
  EXPECT_FALSE(RefrigerantPropertiesHold(0, 0, 0, false));
  EXPECT_FALSE(RefrigerantPropertiesHold(6, 0, std::nan(""), false));
}

// R123's reference liquid viscosity lay 88 % below its table; the refit follows it closely.
TEST(Refrigerants, R123LiquidViscosity) {
  for (const Row& r : ReadTable(5)) {
    const double t = r.at("T_C");
    EXPECT_NEAR(Props(5, t, t).liquidViscosity, r.at("muL"), 0.005 * r.at("muL")) << t;
  }
  EXPECT_EQ(RefrigerantFitOrigin(5, 4), 3);
}

TEST(Saturation, PartValues) {
  EXPECT_NEAR(RefrigerantSaturation(0, 2), 429.38, 1e-9);
  EXPECT_NEAR(RefrigerantSaturation(0, 3), 3485.1, 1e-9);
  EXPECT_NEAR(RefrigerantSaturation(0, 12), 474.46, 1e-9);
  EXPECT_DOUBLE_EQ(RefrigerantSaturation(0, 4), 498.025564155165);
  EXPECT_DOUBLE_EQ(RefrigerantSaturation(0, 20), 812.9992886097477);
  EXPECT_DOUBLE_EQ(RefrigerantSaturation(0, 27), 546.476406931896);
  struct { double t, p; } r717[] = {{-59.5, 23.37}, {-59, 23.37}, {-60, 21.89}, {-61, 20.41}, {59, 2552.4},
                                    {59.5, 2584.0}, {60, 2615.6},  {61, 2678.8},  {-58.9, 24.93}};
  for (auto c : r717) EXPECT_NEAR(RefrigerantSaturation(c.t, 2), c.p, 1e-9) << c.t;
  EXPECT_NEAR(RefrigerantSaturation(29.5, 3), 7132.3, 1e-9);
  for (double t : {-40.0, 0.0, 45.0}) EXPECT_EQ(RefrigerantSaturation(t, 17), RefrigerantSaturation(t, 16));
  EXPECT_NEAR(RefrigerantSaturation(100, 1), 101.32, 0.05);
  EXPECT_NEAR(RefrigerantSaturation(250, 1), 3973.6, 0.5);
  EXPECT_EQ(RefrigerantSaturation(0, 0), 0);
  EXPECT_EQ(RefrigerantSaturation(0, -3), 0);
  EXPECT_EQ(RefrigerantSaturation(0, 30), 0);
}

// Saturation pressure at 0 degC (index 1: at 1 degC, its table's first row) against the tables.
TEST(Saturation, AgainstTablesAtZero) {
  for (int idx = 1; idx <= 29; ++idx) {
    const auto table = ReadTable(idx == 17 ? 16 : idx);
    const double t = idx == 1 ? 1.0 : 0.0;
    double ref = 0;
    for (const Row& r : table)
      if (r.at("T_C") == t) ref = r.at("p_sat_Pa") / 1000.0;
    ASSERT_GT(ref, 0) << idx;
    const double p = RefrigerantSaturation(t, idx);
    const double dev = p / ref - 1;
    std::printf("saturation %2d %-10s at %g degC: %.3f kPa, table %.3f kPa, deviation %+.2f%%\n", idx,
                RefrigerantNameText(idx), t, p, ref, 100 * dev);
    if (idx == 1) {
      // the stored water fit is a high-temperature fit: near 0 degC it gives practically 0
      EXPECT_LT(p, 0.01);
      continue;
    }
    EXPECT_LT(std::fabs(dev), 0.05) << idx;
  }
}

// The two mended fits: the stored ones lie far off their tables, the refits on them.
TEST(Saturation, MendedFits) {
  const auto r123 = ReadTable(5), r452a = ReadTable(22);
  auto at = [](const std::vector<Row>& t, double tc) {
    for (const Row& r : t)
      if (r.at("T_C") == tc) return r.at("p_sat_Pa") / 1000.0;
    return 0.0;
  };
  EXPECT_LT(StoredSaturationFit(-20, 5), 0.0);                           // stored R123 fit goes negative
  EXPECT_NEAR(StoredSaturationFit(0, 5) / at(r123, 0), 0.885, 0.01);     // 11.5 % low at 0 degC
  EXPECT_NEAR(StoredSaturationFit(0, 22) / at(r452a, 0), 1.33, 0.01);    // 33 % high
  for (const auto* t : {&r123, &r452a}) {
    const int idx = t == &r123 ? 5 : 22;
    double worst = 0;
    for (const Row& r : *t) worst = std::fmax(worst, std::fabs(RefrigerantSaturation(r.at("T_C"), idx) /
                                                                 (r.at("p_sat_Pa") / 1000.0) - 1));
    EXPECT_LT(worst, 0.005) << idx;
  }
  // indices 13 and 14 have a fit of their own now
  EXPECT_NEAR(RefrigerantSaturation(0, 13), at(ReadTable(13), 0), 0.005 * at(ReadTable(13), 0));
  EXPECT_NEAR(RefrigerantSaturation(0, 14), at(ReadTable(14), 0), 0.005 * at(ReadTable(14), 0));
}

TEST(Refrigerants, Names) {
  struct { int i; const char* n; } rows[] = {{1, "R718"}, {13, "R600A"}, {15, ""}, {18, "407F"},
                                             {19, "R1233zd(E)"}, {25, "R1234ze(E)"}, {29, "R454C"}, {0, ""}, {30, ""}};
  for (auto r : rows) {
    char* b = GetRefrigerantName(r.i);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b, r.n);
    CoilCalcTaskMemFree(b);
  }
}
