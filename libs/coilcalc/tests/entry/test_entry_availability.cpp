// Manufacturing availability: code families, the statuses of each production line and the result.
#include <gtest/gtest.h>

#include "CoilCalc.h"
#include "entry/Availability.h"

using namespace coilcalc::entry;

namespace {

const char* kFamily7 = "6.28.CU-.28.AL-.12.24.02.1200.2.5.W.X.X.008.048.R 1\" L";
const char* kFamily1 = "7.27.CU-.27.AL-.12.20.02.1000.2.5.W.X.X.006.040.R 7mm L";

struct Lines {
  int s[3][6] = {};
  int family = 0;
  Lines(const char* code, int tubes, int rows, double length, int finType, int finSpacing, double weight) {
    family = EvaluateAvailability(code, tubes, rows, length, finType, finSpacing, weight, s);
  }
};

}  // namespace

TEST(Availability, Families) {
  EXPECT_EQ(FamilyOfCode(kFamily7), 7);
  EXPECT_EQ(FamilyOfCode("7.27.CU"), 1);
  EXPECT_EQ(FamilyOfCode("6.60.CU.xx"), 49);
  EXPECT_EQ(FamilyOfCode("6.30.CU-.30"), 0);
  EXPECT_EQ(Calculate("6.30.CU-.30.AL", 24, 2, 1200, 3, 6, 0, 40), -1);
  EXPECT_EQ(Calculate(nullptr, 24, 2, 1200, 3, 6, 0, 40), -1);
}

TEST(Availability, LinesThatDoNotMakeTheFamily) {
  // family 1 is made on line 3 only: lines 1 and 2 are absent and fail their rows
  const Lines l(kFamily1, 20, 2, 1000, 3, 6, 50);
  ASSERT_EQ(l.family, 1);
  for (int line : {0, 1}) {
    EXPECT_EQ(l.s[line][0], kNotMet);
    EXPECT_EQ(l.s[line][1], kNotMet);
  }
  for (int k = 0; k < 6; ++k) EXPECT_EQ(l.s[2][k], kMet) << k;
  EXPECT_EQ(Calculate(kFamily1, 20, 2, 1000, 3, 6, 0, 50), 1);
  EXPECT_EQ(Calculate(kFamily1, 20, 2, 1000, 3, 6, 0, 300), 0);  // above line 3's 200 kg
}

TEST(Availability, WeightToVerifyNeverFailsALine) {
  const Lines heavy(kFamily7, 24, 2, 1200, 3, 6, 1000);
  EXPECT_EQ(heavy.s[1][5], kToVerify);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(heavy.s[1][k], kMet) << k;
  EXPECT_EQ(Calculate(kFamily7, 24, 2, 1200, 3, 6, 0, 1000), 1);
  const Lines tooHeavy(kFamily7, 24, 2, 1200, 3, 6, 2000);
  EXPECT_EQ(tooHeavy.s[1][5], kNotMet);
  EXPECT_EQ(Calculate(kFamily7, 24, 2, 1200, 3, 6, 0, 2000), 0);
}

TEST(Availability, FinSpacing) {
  // code 21 has no table value: the fin check fails on every line
  const Lines free(kFamily7, 24, 2, 1200, 3, 21, 40);
  for (int line = 0; line < 3; ++line) EXPECT_EQ(free.s[line][2], kNotMet);
  EXPECT_EQ(Calculate(kFamily7, 24, 2, 1200, 3, 21, 2.5, 40), 0);
  // fin type 1 (column 1): lines 1 and 2 up to 2.8 mm, line 3 does not make it
  const Lines plain(kFamily7, 24, 2, 1200, 1, 7, 40);
  EXPECT_EQ(plain.s[0][2], kMet);
  EXPECT_EQ(plain.s[1][2], kMet);
  EXPECT_EQ(plain.s[2][2], kNotMet);
  const Lines wide(kFamily7, 24, 2, 1200, 1, 9, 40);  // 3.2 mm
  EXPECT_EQ(wide.s[1][2], kNotMet);
  EXPECT_EQ(FinTypeColumn(11), 0);
  EXPECT_EQ(FinTypeColumn(21), 2);
  EXPECT_EQ(FinTypeColumn(33), 84);
  EXPECT_EQ(AvailabilityFinSpacing(10), 0);
  EXPECT_EQ(AvailabilityFinSpacing(25), 12);
}

TEST(Availability, TubesOnEveryLineByTheSameRule) {
  // a single-row coil of 5 tubes: "to verify" by cells 11..12 on lines 2 and 3
  const Lines l(kFamily7, 5, 1, 1200, 3, 6, 40);
  EXPECT_EQ(l.s[1][3], kToVerify);
  EXPECT_EQ(l.s[2][3], kToVerify);
  EXPECT_EQ(l.s[0][3], kMet);  // line 1: 2..52 tubes for one row
  // two rows of 24 tubes: line 1 only makes 1 tube per row for such coils
  const Lines two(kFamily7, 24, 2, 1200, 3, 6, 40);
  EXPECT_EQ(two.s[0][3], kNotMet);
  EXPECT_EQ(two.s[2][3], kMet);
}

TEST(Availability, LineThreeDetailRows) {
  // one row, 50 tubes, 2000 mm: outside the main detail range, inside the alternative pair
  const Lines alt(kFamily7, 50, 1, 2000, 3, 6, 40);
  EXPECT_EQ(alt.s[2][3], kMet);
  EXPECT_EQ(alt.s[2][4], kMet);
  // 2800 mm leaves the alternative: the length still lies in the main range, the tubes do not
  const Lines partial(kFamily7, 50, 1, 2800, 3, 6, 40);
  EXPECT_EQ(partial.s[2][3], kNotMet);
  EXPECT_EQ(partial.s[2][4], kMet);
  // beyond the line's own length: the detail row is not consulted
  const Lines longCoil(kFamily7, 20, 2, 3100, 3, 6, 40);
  EXPECT_EQ(longCoil.s[2][4], kNotMet);
  EXPECT_EQ(longCoil.s[2][3], kMet);
}

TEST(Availability, CalculateFillsTheExportedRecord) {
  // family 7 on line 2 with 1000 kg: a "to verify" weight, and the record carries it
  struct Case {
    const char* code;
    int tubes, rows;
    double length, weight;
  };
  for (const Case& k : {Case{kFamily7, 24, 2, 1200, 40}, Case{kFamily7, 24, 2, 1200, 1000},
                        Case{kFamily7, 24, 2, 1200, 2000}, Case{kFamily1, 20, 2, 1000, 50}}) {
    const Lines l(k.code, k.tubes, k.rows, k.length, 3, 6, k.weight);
    Availability record;
    ASSERT_EQ(FillAvailability(k.code, k.tubes, k.rows, k.length, 3, 6, k.weight, record), l.family);
    for (int line = 0; line < 3; ++line)
      for (int c = 0; c < 6; ++c) {
        const AvailabilityElement* e = record.elements[line * 6 + c];
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->status, l.s[line][c]) << line << " " << c;
        EXPECT_EQ(e->holds, l.s[line][c] == kNotMet ? 0 : 1);
      }
    // the export's result is the record's
    EXPECT_EQ(AvailabilityResult(record), AvailabilityResult(l.s));
    EXPECT_EQ(Calculate(k.code, k.tubes, k.rows, k.length, 3, 6, 0, k.weight), AvailabilityResult(record));
  }
  Availability none;
  EXPECT_EQ(FillAvailability("6.30.CU-.30.AL", 24, 2, 1200, 3, 6, 40, none), -1);
  for (const AvailabilityElement* e : none.elements) EXPECT_EQ(e, nullptr);
}
