// Coil codes: the writer, the shared reader, the circuit helpers and locale independence.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "CoilCalcTestHooks.h"
#include "CoilCalcInternal.h"

using namespace coilcalc;

namespace {

std::string Code(int geometry, int tubes, int fin, int ripple, int turbo, int spacing, int config, double freeSpacing,
                 double height, double rows, double length, double circuits, int unused, const char* header,
                 int mode) {
  char* b = GetCoilCode(geometry, tubes, fin, ripple, turbo, spacing, config, freeSpacing, height, rows, length,
                        circuits, unused, header, mode);
  if (!b) return "<null>";
  std::string s(b);
  CoilCalcTaskMemFree(b);
  return s;
}

std::string FinMaterial(int geometry, int fin, int ripple, int turbo) {
  return Code(geometry, 3, fin, ripple, turbo, 4, 0, 0, 600, 4, 1200, 8, 0, "1", 1).substr(11, 2);
}

std::string Spacing(int geometry, double free) {
  CoilCodeFields f;
  const std::string c = Code(geometry, 3, 3, 0, 0, 21, 0, free, 600, 4, 1200, 8, 0, "1", 1);
  EXPECT_TRUE(ReadCoilCode(c, f)) << c;
  return f.finSpacing;
}

}  // namespace

TEST(CoilCode, WorkedExample) {
  EXPECT_EQ(Code(1, 3, 3, 0, 0, 4, 0, 0, 600, 4, 1200, 8, 0, "1", 1), "5.35.CU.12.AL.24.04.1200.21.W.X.X.008.096.R 1\" L");
  const std::string e = Code(1, 3, 3, 0, 0, 4, 0, 0, 600, 4, 1200, 8, 0, "22/16", 4);
  EXPECT_EQ(e.substr(e.size() - 24), ".E.X.X.008.096.R 22/16 L");
  EXPECT_EQ(Code(1, 3, 3, 0, 0, 4, 0, 0, 600, 4, 1200, 8, 0, "1", 5), "");
}

TEST(CoilCode, FinLetterRule) {
  EXPECT_EQ(FinMaterial(1, 3, 0, 1), "XL");
  EXPECT_EQ(FinMaterial(1, 3, 1, 1), "YL");
  EXPECT_EQ(FinMaterial(1, 3, 1, 0), "ZL");
  EXPECT_EQ(FinMaterial(1, 10, 0, 0), "CU");
  EXPECT_EQ(FinMaterial(1, 44, 0, 0), "AE");
  EXPECT_EQ(FinMaterial(64, 44, 1, 1), "FE");
  EXPECT_EQ(FinMaterial(65, 6, 0, 1), "AP");
}

TEST(CoilCode, SpacingRules) {
  EXPECT_EQ(Spacing(1, 2.25), "2.25");
  EXPECT_EQ(Spacing(12, 2.25), "22.5");
  EXPECT_EQ(Spacing(1, 10.5), "10.5");
  EXPECT_EQ(Spacing(12, 10.5), "A5");
  EXPECT_EQ(Spacing(1, 12), "12");
  EXPECT_EQ(Spacing(12, 12), "C0");
  EXPECT_EQ(Spacing(12, 12.5), "125");
  EXPECT_EQ(Spacing(12, 11.2), "B2");
  EXPECT_EQ(Spacing(1, 2), "20");
  EXPECT_EQ(Spacing(12, 2.1), "21");
  EXPECT_EQ(Spacing(12, 0.5), "05");  // one character after the rule, padded to two
}

TEST(CoilCode, CountsAndHeaders) {
  CoilCodeFields f;
  ASSERT_TRUE(ReadCoilCode(Code(1, 3, 3, 0, 0, 4, 0, 0, 610, 4, 1200, 8, 0, "1", 1), f));
  EXPECT_EQ(f.tubesPerRow, "24");
  EXPECT_EQ(f.tubes, "097");
  ASSERT_TRUE(ReadCoilCode(Code(1, 3, 3, 0, 0, 4, 0, 0, 1562.5, 2.5, 1200, 8, 0, "1", 1), f));
  EXPECT_EQ(f.tubesPerRow, "62");
  EXPECT_EQ(f.rows, "02");
  const std::string t40 = Code(1, 40, 3, 0, 0, 4, 0, 0, 600, 4, 1200, 8, 0, "1", 1);
  EXPECT_EQ(t40.substr(0, 7), "5.0.2A.");  // the gauge of "2A-A0" is its fifth character on
  ASSERT_TRUE(ReadCoilCode(t40, f));
  EXPECT_EQ(f.tubeMaterial, "2A");
  EXPECT_EQ(f.tubeGauge, "0");
  EXPECT_FALSE(f.standardWidths);
  const std::string g4 = Code(4, 3, 3, 0, 0, 4, 0, 0, 600, 4, 1200, 1, 0, "7", 1);
  EXPECT_NE(g4.find("R 7mm L"), std::string::npos) << g4;
  const std::string g1 = Code(1, 3, 3, 0, 0, 4, 0, 0, 600, 4, 1200, 1, 0, "7", 1);
  EXPECT_NE(g1.find("R 7\" L"), std::string::npos) << g1;
  const std::string t2 = Code(1, 3, 3, 0, 0, 4, 2, 0, 600, 4, 1200, 1, 0, "1", 2);
  EXPECT_EQ(t2.substr(t2.size() - 3), "1/3");
  CoilCalcTestSetAllocFailure(0);
  EXPECT_EQ(GetCoilCode(1, 3, 3, 0, 0, 4, 0, 0, 600, 4, 1200, 8, 0, "1", 1), nullptr);
  CoilCalcTestSetAllocFailure(-1);
}

TEST(CoilCode, ReaderFixedAndWideFields) {
  CoilCodeFields f;
  ASSERT_TRUE(ReadCoilCode("5.35.CU.12.AL.24.04.1200.21.W.X.X.008.096.R 1\" L", f));
  EXPECT_TRUE(f.standardWidths);
  EXPECT_EQ(f.geometryLetter, '5');
  EXPECT_EQ(f.tubeField, "35.CU");
  EXPECT_EQ(f.length, "1200");
  EXPECT_EQ(f.kind, 'W');
  EXPECT_EQ(f.circuits, "008");
  EXPECT_EQ(f.header, "1\" L");
  // wider fields: a fin spacing with a point, a length of five digits, circuits above 99
  const std::string wide = Code(12, 3, 3, 0, 0, 21, 0, 2.25, 3500, 12, 12500, 150, 0, "4", 1);
  ASSERT_TRUE(ReadCoilCode(wide, f)) << wide;
  EXPECT_FALSE(f.standardWidths);
  EXPECT_EQ(f.tubesPerRow, "100");
  EXPECT_EQ(f.length, "12500");
  EXPECT_EQ(f.finSpacing, "22.5");
  EXPECT_EQ(f.circuits, "150");
  EXPECT_EQ(f.tubes, "1200");
  EXPECT_EQ(f.header, "4\" L");
  EXPECT_FALSE(ReadCoilCode("5.35.CU.12.AL.24.04.1200.21.W.X.X.008.096.R ", f));
  EXPECT_FALSE(ReadCoilCode("garbage", f));
  EXPECT_FALSE(ReadCoilCode("5.35.CU.12.AL.2x.04.1200.21.W.X.X.008.096.R 1\" L", f));
}

TEST(CoilCode, CircuitHelpers) {
  EXPECT_EQ(GetMaxCCC(4, 24), 48);
  EXPECT_EQ(GetMaxCCC(8, 24), 48);
  EXPECT_EQ(GetMaxCCC(6, 24), 36);
  EXPECT_EQ(GetMaxCCC(1, 24), 12);
  EXPECT_EQ(GetMaxCCC(1, 5), 3);
  EXPECT_EQ(GetX(1), 1);
  EXPECT_EQ(GetX(2), 3);
  EXPECT_EQ(GetX(3), 1);
  EXPECT_EQ(GetX(4), 0);
}

// Texts are written and read with "." under a comma-decimal locale too.
TEST(CoilCode, IndependentOfProcessLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 locale not available";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", 2.25);
  EXPECT_STREQ(buf, "2,25");  // the locale is really active
  EXPECT_EQ(FormatNumber(2.25), "2.25");
  EXPECT_EQ(Spacing(1, 2.25), "2.25");
  EXPECT_EQ(Spacing(12, 2.25), "22.5");
  char* name = GetFluidName(3, 25.5);
  EXPECT_STREQ(name, "Propylen Glycol 25.5%");
  CoilCalcTaskMemFree(name);
  double v = 0;
  EXPECT_TRUE(ParseNumber("76.1", v));
  EXPECT_EQ(v, 76.1);
  double hd = 0, hcd = 0;
  double d[22];
  EXPECT_EQ(CoilGetExternalDimensions_FromString("5.35.CU.12.AL.24.04.1200.21.C.X.X.008.096.R 76.1/54 L", 90, 1,
                                                 nullptr, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7],
                                                 &d[8], &d[9], &d[10], &d[11], &d[12], &d[13], &d[14], &d[15], &hd,
                                                 nullptr, &d[16], &d[17], &hcd, &d[18]),
            0);
  EXPECT_EQ(hcd, 76.1);  // 76.1 read as 76.1 whatever the locale
  EXPECT_EQ(hd, 88.9);   // and the header one standard size up
  char diameter[32];
  FormatDiameter(diameter, 9.525);
  EXPECT_STREQ(diameter, "9.53");
  std::setlocale(LC_ALL, saved.c_str());
}
