// Geometries, headers, fins and coatings.
#include <gtest/gtest.h>

#include <cmath>

#include "CoilCalcInternal.h"

using namespace coilcalc;

TEST(Geometry, NamesAndSteps) {
  EXPECT_EQ(GetGeometryCodeFromString("S30-L3012_0"), 31);
  EXPECT_EQ(GetGeometryCodeFromString("S22-3"), 23);
  EXPECT_EQ(GetGeometryCodeFromString("s22-3"), 0);
  EXPECT_EQ(GetGeometryCodeFromString("S22-3 "), 0);
  EXPECT_EQ(GetGeometryCodeFromString(""), 0);
  EXPECT_EQ(GetGeometryCodeFromString(nullptr), 0);
  EXPECT_EQ(GetTubeStep(0), 0);
  EXPECT_EQ(GetTubeStep(5), 0);
  EXPECT_EQ(GetTubeStep(30), 19.05);
  EXPECT_EQ(GetTubeStep(51), 25.4);
  const GeometryData g = GetGeometryData(66);
  EXPECT_DOUBLE_EQ(g.tubeOutsideDiameter, 0.02222);
  EXPECT_DOUBLE_EQ(g.tubeStep, 0.06542);
  EXPECT_DOUBLE_EQ(g.rowPitch, 0.05666);
  EXPECT_EQ(g.geometryKind, 2);
  EXPECT_EQ(g.inLine, 0);
  const GeometryData u = GetGeometryData(7);
  EXPECT_EQ(u.tubeOutsideDiameter + u.tubeStep + u.rowPitch + u.geometryKind + u.inLine, 0);
  EXPECT_EQ(GetGeometryData(64).inLine, 0);
  EXPECT_EQ(GetGeometryData(62).inLine, 1);
}

TEST(Geometry, FluidHeaders) {
  const double collar = 0.009525 * 1.05;
  HeaderData h = GetHeaderData(1, 2, -1, 12, 1, collar, 1, 0, 0);
  EXPECT_EQ(h.chosenIndex, 4);
  EXPECT_EQ(h.sizeName, "1");
  EXPECT_NEAR(h.outsideDiameter, 0.028, 1e-12);
  EXPECT_NEAR(h.wallThickness, 0.0015, 1e-12);
  EXPECT_NEAR(h.insideDiameter, 0.025, 1e-12);
  EXPECT_EQ(h.density, 8960);
  h = GetHeaderData(1, 2, -1, 12, 2, collar, 1, 0, 0);
  EXPECT_NEAR(h.outsideDiameter, 0.0337, 1e-12);
  EXPECT_NEAR(h.insideDiameter, 0.0272, 1e-12);
  EXPECT_EQ(h.density, 7850);
  const double c16 = 0.015875 * 1.05;
  EXPECT_EQ(GetAutoHeaderIndex(1, 53, 12, c16, 1), 5);
  h = GetHeaderData(1, 53, 13, 12, 1, c16, 1, 0, 0);
  EXPECT_EQ(h.chosenIndex, 7);
  EXPECT_EQ(h.sizeName, "2");
  h = GetHeaderData(1, 21, -1, 12, 1, c16, 1, 0, 0);
  EXPECT_EQ(h.chosenIndex, 5);
  EXPECT_EQ(h.sizeName, "1 1/4");
  for (int g : {1, 21, 53, 66}) EXPECT_EQ(GetHeaderData(2, g, 3, 12, 1, c16, 1, 0, 0).chosenIndex, 3) << g;
  h = GetHeaderData(1, 25, -1, 1, 1, 0.005 * 1.05, 1, 0, 0);
  EXPECT_NEAR(h.outsideDiameter, 0.003, 1e-12);
  EXPECT_NEAR(h.insideDiameter, 0.002, 1e-12);
  EXPECT_EQ(h.sizeName, "5");
  h = GetHeaderData(1, 4, -1, 1, 1, 0.007 * 1.05, 1, 0, 0);
  EXPECT_EQ(h.sizeName, "7");
  // tube keys of the collar diameters the model passes
  struct { int g; double od; int key_circuits; int expect; } keys[] = {
      {1, 0.0079375, 15, 4}, {2, 0.009525, 16, 5}, {4, 0.007, 15, 4}, {3, 0.0127, 9, 5}, {64, 0.015875, 9, 5}};
  for (auto k : keys) EXPECT_EQ(GetAutoHeaderIndex(1, k.g, k.key_circuits, k.od * 1.05, 1), k.expect) << k.g;
  // a size index beyond the table takes the last row, never a read outside it
  h = GetHeaderData(1, 1, 40, 12, 1, collar, 1, 0, 0);
  EXPECT_EQ(h.sizeName, "NW150");
  h = GetHeaderData(3, 1, 25, 12, 1, collar, 1, 0.0003, 0);
  EXPECT_NEAR(h.outsideDiameter, 0.1143, 1e-12);
  // tube key passed directly
  EXPECT_EQ(GetAutoHeaderIndex(1, 1, 12, 6, 0), 4);
}

TEST(Geometry, RefrigerantHeaders) {
  const double collar10 = 0.009525 * 1.05, collar12 = 0.012 * 1.05;
  HeaderData h = GetHeaderData(4, 2, -1, 1, 1, collar10, 1, 0.00028, 1);
  EXPECT_EQ(h.chosenIndex, 0);
  EXPECT_DOUBLE_EQ(h.outsideDiameter, collar10);
  EXPECT_NEAR(h.insideDiameter, collar10 - 0.00056, 1e-15);
  EXPECT_EQ(GetHeaderData(4, 53, 10, 1, 1, collar10, 1, 0.00028, 1).chosenIndex, 2);
  EXPECT_EQ(GetHeaderData(4, 2, -1, 6, 1, collar10, 1, 0.00028, 0).chosenIndex, 2);
  h = GetHeaderData(4, 2, -1, 6, 1, collar10, 1, 0.00028, 1);
  EXPECT_EQ(h.chosenIndex, 3);
  EXPECT_NEAR(h.outsideDiameter, 0.022, 1e-12);
  EXPECT_NEAR(GetHeaderData(3, 2, -1, 6, 1, collar10, 1, 0.00028, 0).outsideDiameter, 0.016, 1e-12);
  EXPECT_EQ(GetHeaderData(3, 11, -1, 6, 1, collar12, 1, 0.00035, 1).chosenIndex, 4);
  char name[8] = "keep";
  double od, wall, id, rho;
  int chosen;
  GetHeaderData(3, 2, -1, 6, 1, collar10, 1, 0.00028, 0, od, wall, id, name, rho, chosen);
  EXPECT_STREQ(name, "keep");  // no size name for refrigerant coils
  GetHeaderData(1, 2, -1, 12, 1, collar10, 1, 0.00028, 0, od, wall, id, name, rho, chosen);
  EXPECT_STREQ(name, "1");
}

TEST(Geometry, TypeFactorsAndMasses) {
  double share, angle;
  GetTypeFactors(2, share, angle);
  EXPECT_EQ(share, 0.33);
  EXPECT_EQ(angle, 90);
  GetTypeFactors(5, share, angle);
  EXPECT_EQ(share, 0);
  EXPECT_EQ(angle, 90);
  GetTypeFactors(1, share, angle);
  EXPECT_EQ(share, 0.5);
  EXPECT_NEAR(GetPipeMass(820026, 1000), 0.0602, 0.0001);
  EXPECT_EQ(GetPipeMass(999999, 1000), 0);
  EXPECT_LT(GetPipeMass(760001, 1000), 0);  // sheets give a negative value; the price code drops it
  EXPECT_DOUBLE_EQ(AddFivePercent(10), 10.5);
}

TEST(Fins, TablesAndSpacings) {
  EXPECT_EQ(GetFinSpacing(21, 2.75), 2.75);
  EXPECT_EQ(GetFinSpacing(18, 2.75), 0);
  EXPECT_EQ(GetFinSpacing(16, 9), 1.4);
  EXPECT_EQ(GetFinSpacing(17, 9), 3.8);
  EXPECT_EQ(GetFinSpacing(0, 9), 0);
  EXPECT_EQ(GetFinThickness(29), 0.10);
  EXPECT_EQ(GetFinThickness(39), 0.12);
  EXPECT_EQ(GetFinThickness(15), 0);
  int coating, density;
  double k;
  GetFinMaterialData(50, coating, density, k);
  EXPECT_EQ(coating, 0);
  EXPECT_EQ(density, 2660);
  EXPECT_EQ(k, 236);
  GetFinMaterialData(44, coating, density, k);
  EXPECT_EQ(coating, 5);
  EXPECT_EQ(density, 7850);
}

TEST(Fins, PatternFactors) {
  double t, s, f, l, e;
  GetFinPatternFactors(1, 0.02165, 3, 6, 0, t, s, f, l, e);
  EXPECT_NEAR(f, 1.05564, 1e-5);
  EXPECT_NEAR(l, 1.01426, 1e-5);
  EXPECT_NEAR(e, 0.31093, 1e-5);
  EXPECT_NEAR(t, 0.00012, 1e-15);
  EXPECT_NEAR(s, 0.0025, 1e-15);
  GetFinPatternFactors(3, 0.035, 3, 6, 0, t, s, f, l, e);
  EXPECT_NEAR(f, 1.10818, 1e-5);
  EXPECT_NEAR(l, 1.02982, 1e-5);
  EXPECT_NEAR(e, 1.05251, 1e-5);
  GetFinPatternFactors(0, 0.035, 3, 6, 0, t, s, f, l, e);
  EXPECT_EQ(f, 1);
  EXPECT_EQ(l, 1);
  EXPECT_EQ(e, 0);
}

TEST(Fins, CoatingAndTurbulators) {
  double ct = -1, cd = -1, ck = -1, turbo, wexp, wet = -1, eff;
  struct { double pitch, flow, turbo; } cases[] = {
      {0.0025, 0.5, 5.0 / 3.0}, {0.002, 0, 4}, {0.0021, 0, 4}, {0.0018, 0, 4}, {0.0025, 0, 7.0 / 3.0}};
  for (auto c : cases) {
    GetCoatingData(1, 0, 1, c.flow, c.pitch, 1, ct, cd, ck, turbo, wexp, wet, eff);
    EXPECT_NEAR(turbo, c.turbo, 1e-12) << c.pitch;
    EXPECT_EQ(wexp, 1.67);
  }
  GetCoatingData(3, 0, 0, 1, 0.0025, 3, ct, cd, ck, turbo, wexp, wet, eff);
  EXPECT_EQ(wexp, -0.09);
  EXPECT_EQ(eff, 1.15);
  EXPECT_EQ(turbo, 1);
  GetCoatingData(3, 0, 1, 1, 0.0025, 3, ct, cd, ck, turbo, wexp, wet, eff);
  EXPECT_EQ(wexp, 1.67);
  EXPECT_EQ(eff, 1.15);
  GetCoatingData(1, 4, 0, 1, 0.0025, 3, ct, cd, ck, turbo, wexp, wet, eff);
  EXPECT_EQ(wexp, 0.2);
  EXPECT_EQ(eff, 1);
  EXPECT_EQ(wet, 0.9);
  EXPECT_EQ(ct, 0.000005);
  ct = cd = ck = wet = -7;
  GetCoatingData(1, 9, 0, 1, 0.0025, 1, ct, cd, ck, turbo, wexp, wet, eff);
  EXPECT_EQ(ct, -7);  // an unknown coating kind leaves the coating values alone
  EXPECT_EQ(wet, -7);
}

TEST(Fins, PriceHelpers) {
  EXPECT_EQ(GetFinPackMass(5, 24, 4, 12, 1), 0);
  EXPECT_EQ(GetFinPackMass(1, 24, 4, 12, 5), 0);
  EXPECT_NEAR(GetFinPackMass(1, 24, 4, 12, 1), 24 * 25 * (4 * 21.65) * 0.12 * 2.81 / 1e6, 1e-12);
  EXPECT_EQ(CeilTenths(1000, 25), 400);
  EXPECT_EQ(CeilTenths(1001, 25), 401);
}
