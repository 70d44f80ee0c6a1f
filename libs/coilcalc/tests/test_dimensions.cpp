// External dimensions of a coil.
#include <gtest/gtest.h>

#include <string>

#include "CoilCalcTestHooks.h"
#include "CoilCalcInternal.h"

using namespace coilcalc;

namespace {

const char* kWater = "5.35.CU.12.AL.24.04.1200.21.W.X.X.008.096.R 1\" L";

struct Std {
  double v[22] = {};
  char* type = nullptr;
  char* header = nullptr;
  int rc = 0;
  ~Std() {
    CoilCalcTaskMemFree(type);
    CoilCalcTaskMemFree(header);
  }
};

void FromString(const char* code, Std& s, double tin = 90, int standard = 1) {
  double* v = s.v;
  s.rc = CoilGetExternalDimensions_FromString(code, tin, standard, &s.type, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                                              &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13], &v[14],
                                              &v[15], &v[16], &s.header, &v[17], &v[18], &v[19], &v[20]);
}

struct Fast {
  double v[23] = {};
  double frame = 0;
  int rows = 0;
  char* type = nullptr;
  char* header = nullptr;
  int rc = 0;
  ~Fast() {
    CoilCalcTaskMemFree(type);
    CoilCalcTaskMemFree(header);
  }
};

void FromStringFast(const char* code, Fast& s) {
  double* v = s.v;
  s.rc = CoilGetExternalDimensions_FromString_Fast(code, 90, 1, &s.type, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                                                   &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13], &v[14],
                                                   &v[15], &v[16], &v[17], &s.header, &v[18], &v[19], &v[20], &v[21],
                                                   &s.frame, &s.rows);
}

}  // namespace

TEST(Dimensions, WorkedWaterCode) {
  Std s;
  FromString(kWater, s);
  ASSERT_EQ(s.rc, 0);
  EXPECT_STREQ(s.header, "1\"");
  EXPECT_STREQ(s.type, "W1");
  // the same coil from its values: geometry 1, tube 3, 24 tubes, 4 rows, 1200 mm, 8 circuits, header 2/4
  double v[22];
  ASSERT_EQ(CalcExternalDimensions(1, 1, 3, 2, 4, 90, 1200, 24, 4, 8, 1, v), 0);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(s.v[i], v[i]) << i;
  EXPECT_EQ(s.v[17], v[17]);  // header length
  EXPECT_EQ(v[16], 33.7);     // steel header of size "1"
  EXPECT_EQ(v[6], 600);       // finned height
  EXPECT_EQ(v[17], 525);      // 600 x 7 / 8
  EXPECT_EQ(v[4], 650);
  EXPECT_EQ(v[12], 1200);
  const double H = 33.7;
  EXPECT_EQ(v[3], RoundDecimals(H / 2 + 20, 0));
  EXPECT_EQ(v[2], RoundDecimals(3 * 21.65, 0));  // rows span beats H + 15
  EXPECT_EQ(v[13], 150);
  EXPECT_EQ(v[18], 0);        // 1200 / 2100
  Fast f;
  FromStringFast(kWater, f);
  ASSERT_EQ(f.rc, 0);
  EXPECT_STREQ(f.header, "1\"");
  EXPECT_EQ(f.v[7], 600);     // finned height in the fast list
  EXPECT_EQ(f.v[4], 660);     // 20 + 600 + 40
  EXPECT_EQ(f.frame, 70);
}

TEST(Dimensions, ParserRules) {
  Std s;
  FromString("5.35.CU.12.AL.24.04.1200.21.W.X.X.008.096.R ", s);  // 44 characters
  EXPECT_EQ(s.rc, -1);
  Std bad;
  FromString("5.35.QQ.12.AL.24.04.1200.21.W.X.X.008.096.R 1\" L", bad);
  EXPECT_EQ(bad.rc, -1);
  Std unk;
  FromString("5.35.CU.12.AL.24.04.1200.21.W.X.X.008.096.R 9/7\" L", unk);
  EXPECT_EQ(unk.rc, -1);
  Std seven;
  FromString("5.35.CU.12.AL.24.04.1200.21.W.X.X.008.096.R 7mm L", seven);
  EXPECT_EQ(seven.rc, 0);
  EXPECT_STREQ(seven.header, "7");
  // the fast parser does not know 5/16
  Fast fast;
  FromStringFast("5.35.CU.12.AL.24.04.1200.21.W.X.X.008.096.R 5/16\" L", fast);
  EXPECT_EQ(fast.rc, -1);
  Std small;
  FromString("5.35.CU.12.AL.24.04.1200.21.W.X.X.008.096.R 5/16\" L", small);
  EXPECT_EQ(small.rc, 0);
  // mode letters: lower-case c is a condenser
  Std cond;
  FromString("5.35.CU.12.AL.24.04.1200.21.c.X.X.008.096.R 76.1/54 L", cond);
  EXPECT_EQ(cond.rc, 0);
  EXPECT_STREQ(cond.type, "C1");
  EXPECT_EQ(cond.v[19], 76.1);
  EXPECT_EQ(cond.v[20], 54);
  EXPECT_EQ(cond.header, nullptr);
  Std cond2;
  FromString("5.35.CU.12.AL.24.04.1200.21.C.X.X.008.096.R 15/12 L", cond2);
  EXPECT_EQ(cond2.rc, 0);
  EXPECT_EQ(cond2.v[20], 12);  // 12 is size 1; 15 is unknown: size 0, the coil's own tube
  Std noslash;
  FromString("5.35.CU.12.AL.24.04.1200.21.C.X.X.008.096.R 22-16 L", noslash);
  EXPECT_EQ(noslash.rc, -1);
  // tube type 40 as the writer writes it
  char* c40 = GetCoilCode(1, 40, 3, 0, 0, 4, 0, 0, 600, 4, 1200, 8, 0, "1", 1);
  Std t40;
  FromString(c40, t40);
  CoilCalcTaskMemFree(c40);
  EXPECT_EQ(t40.rc, 0);
  // a wider code (length of five digits) is read by its separators
  Std wide;
  FromString("5.35.CU.12.AL.24.04.12000.21.W.X.X.008.096.R 1\" L", wide);
  EXPECT_EQ(wide.rc, 0);
  EXPECT_EQ(wide.v[12], 12000);
}

TEST(Dimensions, FormulaEdges) {
  double v[22];
  ASSERT_EQ(CalcExternalDimensions(1, 1, 3, 2, 4, 90, 1200, 24, 4, 30, 1, v), 0);
  EXPECT_EQ(v[17], 600);  // more circuits than tubes per row
  ASSERT_EQ(CalcExternalDimensions(1, 1, 3, 2, 7, 90, 4300, 24, 4, 8, 1, v), 0);
  EXPECT_EQ(v[18], 2);
  EXPECT_EQ(v[13], 150);  // H = 60.3 steel "2": 2.5 x 60.3 = 150.75 -> 150
  ASSERT_EQ(CalcExternalDimensions(1, 3, 3, 2, 8, 90, 4300, 24, 4, 8, 1, v), 0);
  EXPECT_EQ(v[18], 2);    // 4300 / 1500
  EXPECT_EQ(v[13], 190);  // H = 76.1: 190.25 -> 190
  EXPECT_EQ(AdjustedRowCount(24, 3), 4);
  EXPECT_EQ(AdjustedRowCount(25, 3), 3);
  // evaporator circuits outside the distributor table
  EXPECT_EQ(CalcExternalDimensions(4, 1, 3, 2, 2, 90, 1200, 24, 4, 56, 1, v), -1);
  EXPECT_EQ(CalcExternalDimensions(4, 1, 3, 2, 2, 90, 1200, 24, 4, 0, 1, v), -1);
  EXPECT_EQ(CalcExternalDimensions(4, 1, 3, 2, 2, 90, 1200, 24, 4, 8, 1, v), 0);
  // evaporator with 8 circuits on geometry 1: distributor 25/27
  EXPECT_EQ(v[19], 16);  // explicit size 2 of the refrigerant table on both sides
  EXPECT_EQ(v[20], 16);
  EXPECT_EQ(v[16], 22);  // the header one standard size above the connection
}

TEST(Dimensions, FastExportsAndFrame) {
  double v[23];
  double frame = 0;
  int rows = 0;
  char* type = nullptr;
  EXPECT_EQ(CoilGetExternalDimensions_FromValues_Fast(1, 5, 3, 2, 4, 90, 1200, 24, 4, 8, 1, &type, &v[0], &v[1], &v[2],
                                                      &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11],
                                                      &v[12], &v[13], &v[14], &v[15], &v[16], &v[17], &v[18], &v[19],
                                                      &v[20], &v[21], &frame, &rows),
            1043);
  EXPECT_EQ(CoilGetExternalDimensions_FromValues_NoIndex_Fast(1, 1, 3, -1500, 4, 90, 1200, 24, 3, 8, 1, &v[0], &v[1],
                                                              &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
                                                              &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &v[16],
                                                              &v[17], &v[18], &v[19], &v[20], &v[21], &v[22], &frame,
                                                              &rows),
            0);
  EXPECT_EQ(frame, 70);
  EXPECT_EQ(rows, 4);
  EXPECT_DOUBLE_EQ(v[22], 0.025);
  CoilCalcTestSetAllocFailure(0);
  EXPECT_EQ(CoilGetExternalDimensions_FromValues(1, 1, 3, 2, 4, 90, 1200, 24, 4, 8, 1, &type, &v[0], &v[1], &v[2],
                                                 &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11],
                                                 &v[12], &v[13], &v[14], &v[15], &v[16], &v[17], &v[18], &v[19],
                                                 &v[20]),
            -2);
  CoilCalcTestSetAllocFailure(-1);
  EXPECT_EQ(v[6], 600);  // the numbers were written before the text failed
}
