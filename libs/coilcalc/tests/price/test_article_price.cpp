// The article-based price: reading the code, the parts lists, the material price, the
// labour time and the combination for the two plants.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "price/PriceInternal.h"

using namespace coilcalc;

namespace {

// Water coil of geometry 1: 12 tubes x 4 rows, 1200 mm, 6 circuits over 48 tubes, 1/2" headers.
const std::string kWater = "5.28.CU.10.AL.12.04.1200.25.W.X.X.006.048.R 1/2\" L";
// In a refrigerant code the header field holds two diameters separated by a slash, one for each
// header, where a water code has a single size in inches. The field is one character longer than
// in kWater, so the last letter sits at position 50 instead of 49.
const std::string kEvaporator = "5.28.CU.10.AL.12.04.1200.25.E.X.X.006.048.R 12/16 L";
const std::string kCondenser = "5.28.CU.10.AL.12.04.1200.25.C.X.X.006.048.R 16/12 T";

// Overwrites as many characters as the text has, so the later fields keep their positions.
// With(kWater, 20, "2100") changes the length from 1200 to 2100. The positions used most are 17
// for the rows, 20 for the length, 34 for the circuits and 38 for the utilized tubes.
std::string With(std::string code, size_t position, const std::string& text) {
  code.replace(position, text.size(), text);
  return code;
}

struct Parsed {
  int result = 0;
  PriceCode code;
  std::string message;
};

// Copies the message into a string and releases the parser's buffer, so that no test has to own
// it. An empty message means the parser set none. The defaults describe an order that passes every
// check with the codes above.
Parsed Parse(const std::string& code, int headerMaterial = 1, const char* frame = "LZ150", int qty = 1) {
  Parsed p;
  char* message = nullptr;
  p.result = ParsePriceCode(qty, code.c_str(), headerMaterial, frame, p.code, &message);
  if (message) {
    p.message = message;
    CoilCalcTaskMemFree(message);
  }
  return p;
}

struct Built {
  int result = 0;
  PriceCode code;
  CoilParts parts;
  std::string message;
};

// Parses first, then builds the parts from the parsed code, and returns both because the material
// and labour calculations need the pair. A code the parser refuses is reported as a test failure
// here, so only codes with valid fields belong in this helper.
Built Build(const std::string& code, int headerMaterial = 1, const char* frame = "LZ150", int extraPart = 0) {
  Built b;
  const Parsed p = Parse(code, headerMaterial, frame);
  // An EXPECT and not an ASSERT, since the ASSERT macros can only be used in functions that return
  // void.
  EXPECT_EQ(p.result, 1) << code << " " << p.message;
  b.code = p.code;
  char* message = nullptr;
  b.result = BuildCoilParts(extraPart, b.code, b.parts, &message);
  if (message) {
    b.message = message;
    CoilCalcTaskMemFree(message);
  }
  return b;
}

struct Priced {
  double price = 0;
  std::string message;
};

// Runs the whole way from code text to price. The price doubles as the error result: a negative
// value such as -1 or -3 is a failure explained by the message. The quantity and the extra part
// come last here, though the called function takes them first, so that most tests can leave them
// out.
Priced PriceOf(const std::string& code, int headerMaterial = 1, const char* frame = "LZ150", int qty = 1,
               int plant = 0, double surcharge = 0, int extraPart = 0) {
  Priced r;
  char* message = nullptr;
  r.price = PriceFromArticles(extraPart, qty, code.c_str(), headerMaterial, frame, plant, surcharge, &message);
  if (message) {
    r.message = message;
    CoilCalcTaskMemFree(message);
  }
  return r;
}

// Counts the records of one kind without adding up their quantity fields, so a single record with
// a quantity of two would count as one.
int CountSheets(const CoilParts& parts, int kind) {
  int n = 0;
  for (const auto& s : parts.sheets) n += s.kind == kind ? 1 : 0;
  return n;
}

}  // namespace

TEST(ParsePriceCode, EachCheckAndItsMessage) {
  struct Case {
    std::string code;
    int headerMaterial;
    const char* frame;
    int qty;
    const char* message;
  };
  const std::string w = kWater, e = kEvaporator;
  // Each case spoils one thing in an otherwise accepted order, so its message can be tied to one
  // check. 25 circuits fail because 48 tubes allow at most 48 / 2 = 24, and cutting kWater after
  // 44 characters removes the whole header field.
  const Case cases[] = {
      {w, 1, "LZ150", 0, "Quantity must be greater than zero"},
      {w, 1, nullptr, 1, "Frame type not specified"},
      {w.substr(0, 44), 1, "LZ150", 1, "Invalid code"},
      {With(w, 0, "Z"), 1, "LZ150", 1, "Invalid geometry"},
      {With(w, 2, "-1"), 1, "LZ150", 1, "Invalid tube thickness"},
      {With(w, 2, "00"), 1, "LZ150", 1, "Invalid tube thickness"},
      {With(w, 5, "XX"), 1, "LZ150", 1, "Invalid tube material"},
      {With(w, 8, "-1"), 1, "LZ150", 1, "Invalid fin thickness"},
      {With(w, 11, "QQ"), 1, "LZ150", 1, "Invalid fin material"},
      {With(w, 14, "-1"), 1, "LZ150", 1, "Invalid number of tubes for row"},
      {With(w, 17, "00"), 1, "LZ150", 1, "Invalid number of rows"},
      {With(w, 17, "-4"), 1, "LZ150", 1, "Invalid number of rows"},
      {With(w, 20, "-120"), 1, "LZ150", 1, "Invalid coil length"},
      {With(w, 25, "-2"), 1, "LZ150", 1, "Invalid fin spacing"},
      {With(w, 25, "0x"), 1, "LZ150", 1, "Invalid fin spacing"},
      {With(w, 28, "R"), 1, "LZ150", 1, "Invalid coil type"},
      {With(w, 34, "000"), 1, "LZ150", 1, "Invalid number of circuits"},
      {With(w, 34, "-06"), 1, "LZ150", 1, "Invalid number of circuits"},
      {With(w, 34, "001"), 1, "LZ150", 1, "Cannot calculate price for 1 circuit"},
      {With(w, 38, "-48"), 1, "LZ150", 1, "Invalid number of utilized tubes"},
      {With(w, 34, "025"), 1, "LZ150", 1, "The number of circuits cannot be greater than half of utilized tubes"},
      {With(w, 17, "13"), 1, "LZ150", 1, "Nr. of rows is greater than 12. Please contact technical office"},
      {"5.28.CU.10.AL.12.04.1200.25.W.X.X.006.048.R 5/16\" L", 1, "LZ150", 1,
       "Cannot calculate price for 5/16\" header"},
      {"5.28.CU.10.AL.12.04.1200.25.W.X.X.006.048.R 3/8\" L", 1, "LZ150", 1, "Cannot calculate price for header"},
      {"5.28.CU.10.AL.12.04.1200.25.W.X.X.006.048.R 5\" L", 1, "LZ150", 1, "Cannot calculate price for header"},
      {"5.28.CU.10.AL.12.04.1200.25.W.X.X.006.048.R 1/2 L", 1, "LZ150", 1, "Cannot calculate price for header"},
      {"5.28.CU.10.AL.12.04.1200.25.E.X.X.006.048.R 12/17 L", 1, "LZ150", 1, "Cannot calculate price for header"},
      {"5.28.CU.10.AL.12.04.1200.25.E.X.X.006.048.R 12-16 L", 1, "LZ150", 1, "Cannot calculate price for header"},
      {"5.28.CU.10.AL.12.04.1200.25.E.X.X.006.048.R 12/16", 1, "LZ150", 1, "Cannot calculate price for header"},
      {With(w, 49, "X"), 1, "LZ150", 1, "Cannot calculate price for header"},
      {w + " ", 1, "LZ150", 1, "Cannot calculate price for header"},
      {With(e, 50, "Q"), 1, "LZ150", 1, "Cannot calculate price for header"},
      {w, 1, "LZ100", 1, "Invalid frame material"},
      {w, 1, "lz150", 1, "Invalid frame material"},
  };
  for (const auto& c : cases) {
    // Names the code and the expected message in a failure, as the loop runs the same two lines
    // for every case.
    SCOPED_TRACE(c.code + " / " + c.message);
    const Parsed p = Parse(c.code, c.headerMaterial, c.frame, c.qty);
    EXPECT_EQ(p.result, -1);
    EXPECT_EQ(p.message, c.message);
  }
}

TEST(ParsePriceCode, FieldsAndHeaderChoices) {
  Parsed p = Parse(kWater);
  ASSERT_EQ(p.result, 1) << p.message;
  EXPECT_EQ(p.code.geometry, 1);
  EXPECT_EQ(p.code.tubeWall, 28);
  EXPECT_EQ(p.code.tubeMaterial, kTubeCU);
  EXPECT_EQ(p.code.finThickness, 10);
  EXPECT_EQ(p.code.finMaterial, 1);
  EXPECT_EQ(p.code.tubesPerRow, 12);
  EXPECT_EQ(p.code.rows, 4);
  EXPECT_EQ(p.code.length, 1200);
  EXPECT_EQ(p.code.finSpacing, 25);
  EXPECT_EQ(p.code.exchangerType, 1);
  EXPECT_EQ(p.code.circuits, 6);
  EXPECT_EQ(p.code.utilizedTubes, 48);
  EXPECT_EQ(p.code.frameItem, 760004);
  // A water code gives one header size, which is used for both headers.
  for (const HeaderChoice* h : {&p.code.headerA, &p.code.headerB}) {
    EXPECT_EQ(h->item, 820013);
    EXPECT_EQ(h->diameter, 22);
    EXPECT_EQ(h->flangeArticle, 2250120024);
    EXPECT_EQ(h->sizeIndex, 2);
    EXPECT_EQ(h->kind, 9);
    EXPECT_EQ(h->extraLeg, 0);
  }
  p = Parse(kWater, 2, "CU150");  // steel headers: pipe item, no flange
  EXPECT_EQ(p.code.headerA.item, 700001);
  // The same 1/2" means a 21.3 mm pipe in steel, but a 22 mm tube in copper.
  EXPECT_EQ(p.code.headerB.diameter, 21.3);
  EXPECT_EQ(p.code.headerB.flangeArticle, 0);
  EXPECT_EQ(p.code.headerB.kind, 10);
  EXPECT_EQ(p.code.frameItem, 760016);
  p = Parse("5.28.CU.10.AL.12.04.1200.25.W.X.X.006.048.R 2 1/2\" T");
  EXPECT_EQ(p.code.headerA.item, 820023);
  EXPECT_EQ(p.code.headerA.sizeIndex, 8);
  EXPECT_EQ(p.code.headerA.kind, 18);
  // The letter T in place of L asks for an extra leg on the header. This also changes the
  // connection kind, here 18 where the copper header with L above has 9.
  EXPECT_EQ(p.code.headerA.extraLeg, 1);
  p = Parse("5.28.CU.10.AL.12.04.1200.25.W.X.X.006.048.R 4\" 1/3", 1, "AISI316.150");
  EXPECT_EQ(p.code.headerB.item, 820050);
  EXPECT_EQ(p.code.headerB.flangeArticle, 2250120032);
  EXPECT_EQ(p.code.headerB.kind, 18);
  EXPECT_EQ(p.code.frameItem, 760015);

  p = Parse(kEvaporator, 1, "ALMG150");  // header A is the distributor inlet
  ASSERT_EQ(p.result, 1) << p.message;
  EXPECT_EQ(p.code.exchangerType, 4);
  // The first number of 12/16 goes to header A and the second to header B, so swapping them in the
  // code changes both items.
  EXPECT_EQ(p.code.headerA.item, 820006);
  EXPECT_EQ(p.code.headerA.sizeIndex, 1);
  EXPECT_EQ(p.code.headerA.kind, 4);
  EXPECT_EQ(p.code.headerB.item, 820010);
  EXPECT_EQ(p.code.headerB.diameter, 16);
  EXPECT_EQ(p.code.headerB.kind, 9);
  EXPECT_EQ(p.code.headerB.flangeArticle, 0);
  EXPECT_EQ(p.code.frameItem, 760008);
  // Here T moves the distributor inlet from kind 4 to 5, and header B in steel gets 19 where
  // copper headers with T have 18.
  p = Parse(With(kEvaporator, 50, "T"), 2, "AISI304.150");
  EXPECT_EQ(p.code.headerA.kind, 5);
  EXPECT_EQ(p.code.headerA.extraLeg, 1);
  EXPECT_EQ(p.code.headerB.kind, 19);
  EXPECT_EQ(p.code.frameItem, 760012);
  p = Parse("5.28.CU.10.AL.12.04.1200.25.C.X.X.006.048.R 76.1/88.9 L");
  EXPECT_EQ(p.code.exchangerType, 3);
  // Diameters with decimals are accepted. 76.1 leads to the same item and size index as the 2 1/2"
  // copper water header above.
  EXPECT_EQ(p.code.headerA.item, 820023);
  EXPECT_EQ(p.code.headerA.sizeIndex, 8);
  EXPECT_EQ(p.code.headerB.item, 820024);
  EXPECT_EQ(p.code.headerB.kind, 9);
  EXPECT_EQ(p.code.headerA.kind, 9);
  // fin materials with turbo and ripple letters
  EXPECT_EQ(Parse(With(kWater, 11, "YU")).code.finMaterial, 4);
  EXPECT_EQ(Parse(With(kWater, 11, "ZP")).code.finMaterial, 3);
  // The lower edge of the circuit check: 001 is refused above.
  EXPECT_EQ(Parse(With(kWater, 34, "002")).result, 1);  // two circuits pass
}

// A hairpin covers two tubes, so 48 tubes give 24 of them. Return bends join the hairpins within
// each circuit, which leaves one fewer than the hairpins for every circuit: 24 - 6 = 18.
TEST(BuildCoilParts, HairpinsStraightTubesAndTheOddTube) {
  Built b = Build(kWater);
  ASSERT_EQ(b.result, 1) << b.message;
  EXPECT_EQ(b.parts.pieces[1], 24);
  EXPECT_EQ(GetReturnBendCount(b.parts, 6), 18);
  // 2100 mm is the longest coil made from hairpins. From 2101 on, every tube is a straight piece
  // and the count goes from 24 to 48.
  b = Build(With(kWater, 20, "2100"));
  EXPECT_EQ(b.parts.pieces[1], 24);
  EXPECT_EQ(b.parts.pieces[0], 0);
  b = Build(With(kWater, 20, "2101"));
  EXPECT_EQ(b.parts.pieces[0], 48);
  EXPECT_EQ(b.parts.pieces[1], 0);
  // An odd number of tubes is rounded down to whole hairpins: 47 becomes 46, thus 23 pieces.
  b = Build(With(kWater, 38, "047"));
  EXPECT_EQ(b.parts.utilizedTubes, 46);
  EXPECT_EQ(b.parts.pieces[1], 23);
  // 24 hairpins (48 tubes) and 4 circuits: 20 return bends
  b = Build(With(kWater, 34, "004"));
  EXPECT_EQ(GetReturnBendCount(b.parts, 4), 20);
}

TEST(BuildCoilParts, HeadersFlangeAllowanceAndStubs) {
  const Built b = Build(kWater);
  ASSERT_EQ(b.result, 1);
  double dims[22] = {};
  ASSERT_EQ(CalcExternalDimensions(1, 1, kTubeCU, 0, 2, 90, 1200, 12, 4, 6, 1, dims), 0);
  // The casing height, which the expected header lengths are built on. It is computed by the
  // library rather than typed in, so the checks below cover only what the parts list adds to it.
  const double d = dims[6];
  ASSERT_EQ(b.parts.headers.size(), 2u);
  for (const auto& h : b.parts.headers) {
    EXPECT_EQ(h.item, 820013);
    // The allowance of 150 less the 80 of the flange leaves 70. The header's diameter and the
    // casing height are added to it.
    EXPECT_DOUBLE_EQ(h.length, 70 + 22 + d);  // flange 2250120024 is 80 mm: allowance 70
    EXPECT_EQ(h.brazed, 1);
    ASSERT_EQ(h.attached.size(), 1u);
    EXPECT_EQ(h.attached[0].article.article, 2250120024);
    EXPECT_EQ(h.attached[0].count, 1);
  }
  // The six circuits of each header are shared between two stub items, three each, which makes two
  // records per header.
  ASSERT_EQ(b.parts.tubes.size(), 4u);  // per header: 3 stubs 820004 and 3 stubs 820063
  EXPECT_EQ(b.parts.tubes[0].item, 820004);
  EXPECT_EQ(b.parts.tubes[0].count, 3);
  EXPECT_EQ(b.parts.tubes[0].flag, 1);
  EXPECT_EQ(b.parts.tubes[1].item, 820063);
  EXPECT_EQ(b.parts.tubes[1].count, 3);
  EXPECT_DOUBLE_EQ(b.parts.tubes[1].length, 70);

  // an extra leg: the header runs the casing height, the leg D/2 + allowance
  const Built t = Build("5.28.CU.10.AL.12.04.1200.25.W.X.X.007.048.R 1 1/4\" T");
  ASSERT_EQ(t.result, 1) << t.message;
  // With an extra leg each header takes two records, the main tube followed by its leg, so the
  // legs stand at the odd indexes.
  ASSERT_EQ(t.parts.headers.size(), 4u);
  EXPECT_DOUBLE_EQ(t.parts.headers[0].length, d);
  // 42 / 2 + (150 - 85) = 86; the flange of this size takes 85 off the allowance instead of 80.
  EXPECT_DOUBLE_EQ(t.parts.headers[1].length, 42 / 2.0 + (150 - 85));
  EXPECT_EQ(t.parts.headers[1].brazed, 0);
  EXPECT_EQ(t.parts.tubes[0].count, 4);  // ceil(7 / 2)
  // The second stub item gets the rest of the seven circuits, so that the two counts add up to the
  // circuit count again.
  EXPECT_EQ(t.parts.tubes[1].count, 3);
  // steel headers keep the full allowance
  const Built s = Build(kWater, 2);
  // No flange is attached to a steel header, so nothing is taken off the 150.
  EXPECT_DOUBLE_EQ(s.parts.headers[0].length, 150 + 21.3 + d);
  EXPECT_TRUE(s.parts.headers[0].attached.empty());
}

TEST(BuildCoilParts, Distributors) {
  // an evaporator of geometry 1 with 60 circuits: 2 distributors of 30 outlets, 60 capillaries
  CoilParts parts;
  // The inlet is filled by hand and the function called directly, because 60 circuits could not
  // come from a code with 48 tubes: the parser stops at half the tubes.
  HeaderChoice inlet;
  inlet.item = 820013;
  inlet.kind = 4;
  ASSERT_TRUE(AddDistributorPart(1, 60, 500, inlet, parts));
  ASSERT_EQ(parts.headers.size(), 1u);
  EXPECT_EQ(parts.headers[0].distributor, 1);
  EXPECT_DOUBLE_EQ(parts.headers[0].length, 300);
  EXPECT_EQ(parts.headers[0].attached[0].article.article, 2250120076);
  // 60 circuits over 30 outlets make two distributors, entered as a count on one record, while the
  // capillaries are counted per circuit.
  EXPECT_EQ(parts.headers[0].attached[0].count, 2);
  ASSERT_EQ(parts.tubes.size(), 1u);
  EXPECT_EQ(parts.tubes[0].item, 820001);
  EXPECT_EQ(parts.tubes[0].count, 60);
  // The 500 passed in plus 150.
  EXPECT_DOUBLE_EQ(parts.tubes[0].length, 650);
  // Starting from an empty list keeps the first distributor out of index 0, which the next checks
  // read.
  parts = CoilParts{};
  ASSERT_TRUE(AddDistributorPart(1, 45, 500, inlet, parts));  // 45 outlets on one
  EXPECT_EQ(parts.headers[0].attached[0].article.article, 2250120088);
  EXPECT_EQ(parts.headers[0].attached[0].count, 1);
  EXPECT_FALSE(AddDistributorPart(12, 26, 500, inlet, parts));  // 2250120295 has no price

  const Built e = Build(kEvaporator);
  ASSERT_EQ(e.result, 1) << e.message;
  ASSERT_EQ(e.parts.headers.size(), 2u);
  EXPECT_EQ(e.parts.headers[0].item, 820010);  // header B first
  // Header B comes before the distributor in the list, so code that reads the headers by index
  // cannot take the first one for header A.
  EXPECT_EQ(e.parts.headers[1].distributor, 1);
  EXPECT_EQ(e.parts.headers[1].attached[0].article.article, 2250120052);  // 6 outlets
}

// The intermediate supports, kind 9, depend on the coil length and on the frame material, whose
// spacing is 1800 for LZ150 and 1500 for CU150. The two records each of kinds 8 and 12 are found
// at this length as well.
TEST(BuildCoilParts, SheetsAndSupports) {
  Built b = Build(With(kWater, 20, "3600"));
  EXPECT_EQ(CountSheets(b.parts, 8), 2);
  EXPECT_EQ(CountSheets(b.parts, 9), 2);  // 3600 / 1800
  EXPECT_EQ(CountSheets(b.parts, 12), 2);
  EXPECT_EQ(CountSheets(b.parts, 0), 0);
  b = Build(With(kWater, 20, "3600"), 1, "CU150");
  EXPECT_EQ(CountSheets(b.parts, 9), 2);  // 3600 / 1500
  // The division is rounded down: 2999 / 1500 is just under 2 and gives one support.
  b = Build(With(kWater, 20, "2999"), 1, "CU150");
  EXPECT_EQ(CountSheets(b.parts, 9), 1);
  // The extra part adds one sheet of kind 0, which the list does not hold without it.
  b = Build(kWater, 1, "LZ150", 1);
  EXPECT_EQ(CountSheets(b.parts, 0), 1);
  for (const auto& s : b.parts.sheets) {
    EXPECT_EQ(s.item, 760004);
    EXPECT_EQ(s.quantity, 1);
    EXPECT_GT(s.width, 0);
    EXPECT_GT(s.height, 0);
  }
  EXPECT_DOUBLE_EQ(b.parts.sheets.back().height, 1200 + 2 * 25.0);  // length + 2 flanges
}

// These codes pass the parser and fail only when the parts are built. The first stops at the
// hairpins with -1, the others at the headers with -3.
TEST(BuildCoilParts, GeometriesWithoutPartsFail) {
  struct Case { std::string code; int result; const char* message; };
  const Case cases[] = {
      {"9.28.CU.12.AL.12.04.1200.25.W.X.X.006.048.R 1/2\" L", -1, "Geometry hairpins undefined"},
      {"7.25.CU.10.AL.12.04.1200.25.W.X.X.006.048.R 1/2\" L", -3, "Cannot retrieve header"},
      {"B.35.CU.15.AL.12.04.1200.25.W.X.X.006.048.R 1/2\" L", -3, "Cannot retrieve header"},
      {"A.35.CU.15.AL.12.04.1200.25.W.X.X.006.048.R 1/2\" L", -3, "Cannot retrieve header"},
  };
  for (const auto& c : cases) {
    const Built b = Build(c.code);
    EXPECT_EQ(b.result, c.result) << c.code;
    EXPECT_EQ(b.message, c.message);
    // The error of the parts step must come through unchanged as the price, with its own message,
    // and not be replaced by the message of the material price.
    const Priced p = PriceOf(c.code);
    EXPECT_EQ(p.price, c.result);
    EXPECT_EQ(p.message, c.message);
  }
}

TEST(ArticlePrice, WaterCoilMaterialAndLabour) {
  const Built b = Build(kWater);
  ASSERT_EQ(b.result, 1);
  PriceTotals totals;
  ASSERT_TRUE(CalcMaterialPrice(b.code, b.parts, totals));
  EXPECT_GT(totals.base, 0);
  EXPECT_GT(totals.total1, 0);
  EXPECT_GT(totals.total2, 0);
  // The two plants have different material totals, so using the wrong one would show in the prices
  // below.
  EXPECT_NE(totals.total1, totals.total2);
  double d = 0, e = 0;
  ASSERT_TRUE(CalcLabourTime(b.code, b.parts, d, e));
  // slot 1 set-up 0.15, 0.25 + 0.14, line 4 0.3, 0.12 + 0.12, the two equal headers once
  // (0.13 + 0.08), 4 stub records x 0.01, 4 sheet records x 0.27
  EXPECT_NEAR(d, 2.41, 1e-12);
  // connection 0.24216, coil 0.6223125, bend brazing 0.11196, circuits 0.0657,
  // test 0.04971..., sheets 2 x 0.04634 + 2 x 0.1028, and the packing of the casing box
  const double A = b.parts.casingA, B = b.parts.casingB, C = b.parts.casingC;
  // The inner cross section of the tube in square mm: 7.9375 widened by 4 % is 8.255, less two
  // walls of 0.28 leaves 7.695, which gives about 46.5.
  const double K = std::pow(1.04 * 7.9375 - 0.56, 2) * kPi / 4;
  // The water content in litres, as square mm times mm over 1e6. The tubes and the half-circle
  // bends of diameter 25 hold about 2.79, the second term adds 0.42, so V is about 3.21.
  const double V = K * (48 * 1205 + 54 * kPi * 25 / 2) / 1e6 + 6 * 1.0 * K * 12 * 125 / 1e6;
  const double test = 5 * 0.005 + 0.012 + 0.001 * V + std::pow(1200, 1.2) * 0.02 * std::pow(300, 0.8) / 1e6;
  // One minute in hours plus a share for the surface of the casing box, all six sides in square
  // mm.
  const double packing = 1.0 / 60 + 2 * (A * B + B * C + C * A) / 7610000;
  EXPECT_NEAR(e, 0.24216 + 0.6223125 + 0.11196 + 0.0657 + test + 2 * 0.04634 + 2 * 0.1028 + packing, 1e-9);

  const Priced p = PriceOf(kWater, 1, "LZ150", 1, 0, 0);
  // Both times are in hours: they are multiplied by the plant's hourly rate, the first material
  // total is added and 3 % goes on the sum. Plant 1 has its own rate and takes the second total.
  EXPECT_NEAR(p.price, ((d + e) * 24.86 + totals.total1) * 1.03, 1e-9);
  const Priced p1 = PriceOf(kWater, 1, "LZ150", 1, 1, 0);
  EXPECT_NEAR(p1.price, ((d + e) * 12.21 + totals.total2) * 1.03, 1e-9);
  // the surcharge is added per hour; the order hours are spread over the quantity class
  EXPECT_NEAR(PriceOf(kWater, 1, "LZ150", 1, 0, 10).price - p.price, 10 * (d + e), 1e-9);
  // 600 pieces fall in quantity class 500, so each piece carries only d / 500 of the order hours.
  // The hours per piece and the material stay the same and drop out of the difference.
  EXPECT_NEAR(p.price - PriceOf(kWater, 1, "LZ150", 600, 0, 0).price, d * (1 - 1.0 / 500) * 24.86 * 1.03, 1e-9);
  // A quantity between two classes uses the lower one: 7 pieces divide the 2.41 order hours by 5,
  // not by 7, which gives 0.482 per piece.
  EXPECT_NEAR(PriceOf(kWater, 1, "LZ150", 7, 0, 0).price, ((d / 5 + e) * 24.86 + totals.total1) * 1.03, 1e-9);
}

TEST(ArticlePrice, EveryTypeAndMaterialGivesAPrice) {
  const std::string codes[] = {kWater, kEvaporator, kCondenser, With(kWater, 20, "2400"),
                               "6.28.CU.10.AL.16.06.1500.20.W.X.X.008.096.R 1\" L",
                               "8.35.CU.12.AL.10.04.2000.30.C.X.X.010.040.R 28/22 L",
                               "F.50.CU.15.AL.10.04.2000.30.W.X.X.010.040.R 1 1/2\" L"};
  for (const auto& code : codes) {
    for (int material : {1, 2}) {
      const Priced p = PriceOf(code, material);
      // The finite check is needed beside the comparison, because an infinite price would also be
      // greater than zero.
      EXPECT_TRUE(std::isfinite(p.price) && p.price > 0) << code << " " << material << " " << p.message;
    }
  }
  EXPECT_GT(PriceOf(kWater, 1, "LZ150", 1, 0, 0, 1).price, PriceOf(kWater).price);  // extra part
  // A longer coil must cost more, although 2400 is beyond the hairpin limit and the coil is built
  // from straight tubes instead.
  EXPECT_GT(PriceOf(With(kWater, 20, "2400")).price, PriceOf(kWater).price);
}

TEST(ArticlePrice, MissingArticlesFailTheMaterialPrice) {
  // 2A, 4A and AL tubes need ring articles that have no price
  for (const std::string& code : {std::string("F.50.2A.15.AL.10.04.2000.30.W.X.X.010.040.R 1 1/2\" L"),
                                 std::string("F.50.4A.15.AL.10.04.2000.30.W.X.X.010.040.R 1 1/2\" L"),
                                 std::string("5.60.AL.10.AL.12.04.1200.25.W.X.X.006.048.R 1/2\" L"),
                                 With(kWater, 8, "28"),      // no fin strip of 0.28 mm for geometry 1
                                 With(kWater, 2, "33")}) {   // no CU tube of 0.33 mm
    const Priced p = PriceOf(code);
    // A failed parts list can also give -3, so the message below is what shows that the material
    // price was the step that failed.
    EXPECT_EQ(p.price, -3.0) << code;
    EXPECT_EQ(p.message, "Cannot calculate price [M.P.]");
  }
  // the same body in copper is priced
  EXPECT_GT(PriceOf("F.50.CU.15.AL.10.04.2000.30.W.X.X.010.040.R 1 1/2\" L").price, 0);

  Built b = Build(kWater);
  // The parts are changed by hand, as this test needs a kind that the material and labour steps
  // both refuse.
  b.parts.sheets[0].kind = 14;  // a sheet kind without labour data
  // Preset to -1 to show that a failed calculation writes nothing to the totals. The labour times
  // are checked in the same way below.
  PriceTotals totals{-1, -1, -1};
  EXPECT_FALSE(CalcMaterialPrice(b.code, b.parts, totals));
  EXPECT_EQ(totals.total1, -1);  // untouched
  double d = -1, e = -1;
  EXPECT_FALSE(CalcLabourTime(b.code, b.parts, d, e));
  EXPECT_EQ(d, -1);
  // Built again so that the sheets are valid and only the header kind can cause the failure.
  b = Build(kWater);
  b.parts.headers[0].kind = 20;  // an unknown connection kind
  EXPECT_FALSE(CalcLabourTime(b.code, b.parts, d, e));
}

TEST(CombinePrice, PlantsAndQuantityClass) {
  PriceTotals t;
  // The base total is far from the other two, so it would be noticed at once if it entered the
  // price.
  t.base = 999;
  t.total1 = 100;
  t.total2 = 80;
  // plant 1, 2 order hours over class 10, 1 piece hour, no surcharge: 1.2 hours
  EXPECT_NEAR(CombinePrice(GetQuantityClass(10), t, 2, 1, 1, 0), (1.2 * 12.21 + 80) * 1.03, 1e-12);
  // Any plant here other than 1 takes the rate 24.86 and the first total, as both 0 and 2 show.
  EXPECT_NEAR(CombinePrice(10, t, 2, 1, 0, 0), (1.2 * 24.86 + 100) * 1.03, 1e-12);
  // The surcharge is left out of the 3 %: 1.2 hours at 5 add exactly 6 to the price.
  EXPECT_NEAR(CombinePrice(10, t, 2, 1, 2, 5), 1.2 * 5 + (1.2 * 24.86 + 100) * 1.03, 1e-12);
  // In class 1 a single piece carries all the order hours: 2 / 1 + 1 = 3.
  EXPECT_NEAR(CombinePrice(1, t, 2, 1, 1, 0.5), 3 * 0.5 + (3 * 12.21 + 80) * 1.03, 1e-12);
}
