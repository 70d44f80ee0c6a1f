// Article-based price: reading the coil code, the coil's parts lists, the material price,
// the labour time and their combination for one plant.
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "price/PriceInternal.h"

namespace coilcalc {
namespace {

// One nominal water header size with its copper and steel pipe. The flange article is used for the
// copper pipe only; ParsePriceCode leaves the steel header's flange at 0, which means none.
struct WaterHeader {
  const char* text;
  int copperItem;
  double copperDiameter;
  int steelItem;
  double steelDiameter;
  double flange;
};
// Row order is part of the data: ParsePriceCode stores index + 2 as the size index handed to
// CalcExternalDimensions, so "1/2" gives 2 and "4" gives 10. Inserting or reordering rows shifts
// those indexes, and the lookup loop has the row count 9 written in.
const WaterHeader kWaterHeaders[] = {
    {"1/2", 820013, 22, 700001, 21.3, 2250120024},     {"3/4", 820016, 28, 700002, 26.9, 2250120025},
    {"1", 820017, 35, 700003, 33.7, 2250120026},       {"1 1/4", 820018, 42, 700004, 42.4, 2250120027},
    {"1 1/2", 820019, 48, 700005, 48.3, 2250120028},   {"2", 820021, 60, 700006, 60.3, 2250120029},
    {"2 1/2", 820023, 76.1, 700007, 76.1, 2250120030}, {"3", 820024, 88.9, 700008, 88.9, 2250120031},
    {"4", 820050, 108, 700009, 114.3, 2250120032},
};

struct RefrigerantHeader { const char* text; int item; double diameter; };
// Here the size index is the row index + 1, so "12" gives 1 and "88.9" gives 9. As with the water
// table, order matters and the lookup loop runs over a fixed 9 rows.
const RefrigerantHeader kRefrigerantHeaders[] = {
    {"12", 820006, 12},  {"16", 820010, 16},  {"22", 820013, 22},     {"28", 820016, 28},     {"35", 820017, 35},
    {"42", 820018, 42},  {"54", 820020, 54},  {"76.1", 820023, 76.1}, {"88.9", 820024, 88.9},
};

// The result is the position in names plus 1, so the order of the names must stay in step with
// TubeMaterialCode ("CU" is sixth, kTubeCU = 6). 0 means unknown and is refused by ParsePriceCode.
int TubeMaterial(std::string_view s) {
  static const char* names[7] = {"2A", "4A", "AL", "CF", "CR", "CU", "CX"};
  for (int i = 0; i < 7; ++i)
    if (s == names[i]) return i + 1;
  return 0;
}

int FinMaterial(std::string_view s) {
  struct Row { const char* text; int code; };
  static const Row rows[] = {{"AL", 1}, {"XL", 1}, {"YL", 1}, {"ZL", 1}, {"AI", 2}, {"XI", 2}, {"YI", 2},
                             {"ZI", 2}, {"AP", 3}, {"XP", 3}, {"YP", 3}, {"ZP", 3}, {"CU", 4}, {"XU", 4},
                             {"YU", 4}, {"ZU", 4}, {"MS", 5}, {"FE", 6}};
  for (const auto& r : rows)
    if (s == r.text) return r.code;
  return 0;
}

// Densities are in g/cm³: with lengths in mm, dividing by 1e6 in CalcMaterialPrice gives kg. The
// four materials without a case of their own (CF, CR, CU, CX) share the default.
double TubeDensity(int material) {
  switch (material) {
    case kTube2A: return 7.93;
    case kTube4A: return 7.98;
    case kTubeAL: return 2.81;
    default: return 8.93;
  }
}

// Brazing ring class: article and alloy density.
struct RingClass { double article, density; };
// The index is not checked, so cls must be 0 to 4. RingClassOfTube and RingClassOfKind return
// nothing else; a new class needs a row here first.
RingClass Ring(int cls) {
  static const RingClass rings[5] = {
      {2150220005, 9.152}, {2150220003, 8.22}, {2152150012, 7.5}, {2152150017, 7.5}, {2150260004, 2.8}};
  return rings[cls];
}
int RingClassOfTube(int material) {
  if (material == kTube2A) return 2;
  if (material == kTube4A) return 3;
  if (material == kTubeAL) return 4;
  return 0;
}
// Of these kinds ParsePriceCode produces 4, 5, 9, 10, 18 and 19. The ones chosen for header
// material 2 (5, 10, 19) get ring class 1, the others fall to class 0.
int RingClassOfKind(int kind) {
  switch (kind) {
    case 0: case 6: case 11: case 15: return 2;
    case 1: case 7: case 12: case 16: return 3;
    case 2: case 8: case 13: case 17: return 4;
    case 5: case 10: case 19: return 1;
    default: return 0;
  }
}

// Exchanger-type labour constants a1..a6.
struct TypeConstants { double a1, a2, a3, a4, a5, a6; };
// a1 scales the brazing rings per circuit in CalcMaterialPrice; the other five enter the piece
// hours in CalcLabourTime. Types other than 1, 3 and 4 give false and leave k unchanged, which
// stops the price in either method.
bool GetTypeConstants(int type, TypeConstants& k) {
  switch (type) {
    case 1: k = {0.04, 0.06, 0.06, 1.0, 1.0, 0.04}; return true;
    case 3: k = {0, 0.04, 0.04, 1.0, 0.65, 0.02}; return true;
    case 4: k = {0, 0.02, 0.04, 1.5, 0.55, 0.02}; return true;
    default: return false;
  }
}

// Base hours and hours per unit of a sheet kind; false for an unknown kind.
bool GetSheetKindLabour(int kind, int geometry, double& base, double& perUnit) {
  const bool large = geometry == 3 || geometry == 12 || geometry == 20 || geometry == 21;
  switch (kind) {
    case 0: base = 0.0548; perUnit = 0.00001; return true;
    case 1: base = 0.1096; perUnit = 0.00008; return true;
    case 2: base = 0.137; perUnit = 0.00004; return true;
    case 3: base = 0.137; perUnit = 0.0001; return true;
    case 4: base = 0.137; perUnit = 0.00012; return true;
    case 5: base = 0.137; perUnit = 0.00014; return true;
    case 6: base = 0.137; perUnit = 0.00018; return true;
    case 7: base = 0.137; perUnit = 0.00021; return true;
    // For kinds 8 and 9 CalcLabourTime multiplies perUnit by the number of utilized tubes, for the
    // other kinds by the coil length in mm. That is why these rates are much larger and must not
    // be compared with the rest.
    case 8: case 9:
      base = 0.0137;
      perUnit = large ? 0.00095 : (geometry == 11 ? 0.00111 : 0.00068);
      return true;
    case 10:
      base = 0.021;
      perUnit = large ? 0.00014 : (geometry == 11 ? 0.00018 : 0.00011);
      return true;
    case 11: base = 0.0685; perUnit = 0.00001; return true;
    case 12: base = 0.0548; perUnit = 0.00004; return true;
    case 13: base = 0.08768; perUnit = 0.00005; return true;
    default: return false;
  }
}

bool GetHeaderKindHours(int kind, double& hours) {
  if (kind < 0 || kind > 19) return false;
  hours = (kind == 6 || kind == 7) ? 0.13 : 0.08;
  return true;
}

// Accumulates quantities of articles into the three price totals.
struct Totals {
  PriceTotals t;
  // Scrap is a percentage added to the quantity: 2 units with scrap 5 count as 2.1. A list price
  // that is not above 0 falls back to the base price, so an article without a list price still
  // adds its cost to total1 and total2.
  void Add(double quantity, const ArticleRecord& a) {
    const double q = quantity * (100.0 + a.scrap) / 100.0;
    t.base += q * a.base;
    t.total1 += q * (a.list1 > 0 ? a.list1 : a.base);
    t.total2 += q * (a.list2 > 0 ? a.list2 : a.base);
  }
};

// Rounds the quotient up for a >= 0 and b > 0: CeilDiv(7, 2) = 4. A zero b would divide by zero.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

bool AddHeaderPart(int geometry, int circuits, int type, int headerMaterial, double casingHeight,
                   const HeaderChoice& h, CoilParts& parts) {
  int stub1, stub2;
  // Each listed geometry has its own pair of stub items. Any other geometry returns false, which
  // BuildCoilParts reports as "Cannot retrieve header".
  switch (geometry) {
    case 1: stub1 = 820004; stub2 = 820063; break;
    case 2: stub1 = 820005; stub2 = 820064; break;
    case 3: stub1 = 820007; stub2 = 820051; break;
    case 20: stub1 = 820010; stub2 = 820065; break;
    case 21: stub1 = 820010; stub2 = 820061; break;
    default: return false;
  }
  // The pipe runs 150 mm past the casing unless a flange takes up part of it. Only copper headers
  // of water coils are shortened, to 70 mm for the three smallest flanges and to 65 mm for the
  // larger ones.
  double allowance = 150;
  if (type == 1 && headerMaterial == 1 && h.flangeArticle != 0) {
    double flangeLength = 0;
    if (h.flangeArticle >= 2250120024 && h.flangeArticle <= 2250120026) flangeLength = 80;
    else if (h.flangeArticle >= 2250120027 && h.flangeArticle <= 2250120032) flangeLength = 85;
    allowance = 150 - flangeLength;
  }
  HeaderRecord record;
  record.item = h.item;
  record.kind = h.kind;
  record.quantity = 1;
  record.brazed = 1;
  // With an extra leg the header pipe covers only the casing height and the outlet becomes a
  // record of its own. For a 60 mm copper header with allowance 65 and casing height 600, one pipe
  // is 65 + 60 + 600 = 725 mm; with a leg it is 600 mm plus a leg of 30 + 65 = 95 mm.
  record.length = h.extraLeg ? casingHeight : allowance + h.diameter + casingHeight;
  if (h.flangeArticle != 0) {
    int found = 0;
    const ArticleRecord flange = GetArticleData(h.flangeArticle, found);
    if (!found) return false;
    record.attached.push_back({flange, 1});
  }
  parts.headers.push_back(record);
  if (h.extraLeg) {
    HeaderRecord leg;
    leg.item = h.item;
    leg.kind = h.kind;
    leg.quantity = 1;
    // The leg is not marked as brazed and carries no flange, so CalcMaterialPrice adds the circuit
    // rings and the flange only once per header.
    leg.brazed = 0;
    leg.length = h.diameter / 2.0 + allowance;
    parts.headers.push_back(leg);
  }
  // The first stub type takes the larger half: 7 circuits give 4 and 3. A single circuit would
  // leave 0 stubs of the second type, and CalcMaterialPrice rejects a tube record with count 0.
  const int first = CeilDiv(circuits, 2);
  parts.tubes.push_back({stub1, 1, first, 70});
  parts.tubes.push_back({stub2, 0, circuits - first, 70});
  return true;
}

bool AddDistributorPart(int geometry, int circuits, double casingHeight, const HeaderChoice& h, CoilParts& parts) {
  HeaderRecord record;
  record.item = h.item;
  record.kind = h.kind;
  record.quantity = 1;
  record.length = 300;
  record.brazed = 1;
  record.distributor = 1;
  const int limit = geometry == 12 ? 30 : 45;
  const int count = CeilDiv(circuits, limit);  // the fewest distributors of at most `limit` outlets
  // The outlets are spread evenly over the distributors and rounded up, and that number picks the
  // article. 100 circuits with limit 45 need 3 distributors of 34 outlets, not two full ones and a
  // small one.
  const int outlets = CeilDiv(circuits, count);
  const double number = GetDistributorArticleNumber(geometry, outlets);
  if (number == 0) return false;
  int found = 0;
  const ArticleRecord distributor = GetArticleData(number, found);
  if (!found) return false;
  record.attached.push_back({distributor, count});
  parts.headers.push_back(record);
  // One capillary per circuit, each 1.3 times the casing height long.
  parts.tubes.push_back({820001, 0, circuits, 1.3 * casingHeight});
  return true;
}

// Returns the largest quantity step not above qty, so 37 pieces fall in class 20. CombinePrice
// divides the order hours by this class, not by qty. Anything below 2, even 0 or a negative
// number, gives 1, so the divisor is never 0.
int GetQuantityClass(int qty) {
  if (qty >= 500) return 500;
  if (qty >= 200) return 200;
  if (qty >= 100) return 100;
  if (qty >= 50) return 50;
  if (qty >= 20) return 20;
  if (qty >= 10) return 10;
  if (qty >= 5) return 5;
  if (qty < 2) return 1;
  return 2;
}

double GetSlotBendPitch(int slot) {
  // Slot 0 stands for straight tubes and has no bend, hence pitch 0. BuildCoilParts fills slot 1,
  // 2 or 4 for hairpins, that is 25, 35 or 40.54 mm. GetSlotSetupHours uses the same slot order.
  static const double pitch[12] = {0, 25, 35, 40, 40.54, 43.3, 49.5, 50, 60, 69.3, 70, 81.08};
  return (slot >= 0 && slot < 12) ? pitch[slot] : 0;
}

double GetSlotSetupHours(int slot) {
  static const double hours[12] = {0.08, 0.15, 0.5, 0.5, 0.5, 0.3, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  return (slot >= 0 && slot < 12) ? hours[slot] : 0;
}

int ParsePriceCode(int qty, const char* code, int headerMaterial, const char* frameType, PriceCode& out,
                   char** message) {
  auto fail = [&](std::string_view text) { return SetPriceError(kPriceInvalid, text, message); };
  if (qty < 1) return fail("Quantity must be greater than zero");
  if (!frameType) return fail("Frame type not specified");
  const std::string_view c = code ? std::string_view(code) : std::string_view();
  // This length check, which also catches a null code, protects the fixed positions read below:
  // substr throws when its start lies past the end, and c[28] is not checked at all. A field moved
  // beyond position 44 needs a larger minimum.
  if (c.size() < 45) return fail("Invalid code");
  // Fields are collected in a local copy and assigned to out only after the last check, so a
  // failed parse leaves out unchanged.
  PriceCode p;
  p.headerMaterial = headerMaterial;
  p.geometry = GetCodeGeometry(c);
  if (p.geometry == 0) return fail("Invalid geometry");
  // Every number field must be written in digits and be above 0.
  if (!ReadCodeNumber(c, 2, 2, p.tubeWall) || p.tubeWall <= 0) return fail("Invalid tube thickness");
  p.tubeMaterial = TubeMaterial(c.substr(5, 2));
  if (p.tubeMaterial == 0) return fail("Invalid tube material");
  if (!ReadCodeNumber(c, 8, 2, p.finThickness) || p.finThickness <= 0) return fail("Invalid fin thickness");
  p.finMaterial = FinMaterial(c.substr(11, 2));
  if (p.finMaterial == 0) return fail("Invalid fin material");
  if (!ReadCodeNumber(c, 14, 2, p.tubesPerRow) || p.tubesPerRow <= 0) return fail("Invalid number of tubes for row");
  if (!ReadCodeNumber(c, 17, 2, p.rows) || p.rows <= 0) return fail("Invalid number of rows");
  if (!ReadCodeNumber(c, 20, 4, p.length) || p.length <= 0) return fail("Invalid coil length");
  if (!ReadCodeNumber(c, 25, 2, p.finSpacing) || p.finSpacing <= 0) return fail("Invalid fin spacing");
  switch (c[28]) {
    case 'W': p.exchangerType = 1; break;
    case 'C': p.exchangerType = 3; break;
    case 'E': p.exchangerType = 4; break;
    default: return fail("Invalid coil type");
  }
  if (!ReadCodeNumber(c, 34, 3, p.circuits) || p.circuits <= 0) return fail("Invalid number of circuits");
  if (p.circuits == 1) return fail("Cannot calculate price for 1 circuit");
  if (!ReadCodeNumber(c, 38, 3, p.utilizedTubes) || p.utilizedTubes <= 0)
    return fail("Invalid number of utilized tubes");
  // Each circuit needs at least two tubes, one out and one back: 6 circuits require 12. The rule
  // also keeps the return bend count from going negative.
  if (2 * p.circuits > p.utilizedTubes)
    return fail("The number of circuits cannot be greater than half of utilized tubes");
  if (p.rows > 12) return fail("Nr. of rows is greater than 12. Please contact technical office");

  // header field from position 44
  static const char kHeaderRefused[] = "Cannot calculate price for header";
  if (p.exchangerType == 1) {
    // The search starts one character after the field, so the size text before the inch mark is
    // never empty.
    const size_t quote = c.find('"', 45);
    if (quote == std::string_view::npos) return fail(kHeaderRefused);
    const std::string_view size = c.substr(44, quote - 44);
    if (size == "5/16") return fail("Cannot calculate price for 5/16\" header");
    int index = -1;
    for (int i = 0; i < 9; ++i)
      if (size == kWaterHeaders[i].text) index = i;
    if (index < 0) return fail(kHeaderRefused);  // also "3/8"
    const WaterHeader& w = kWaterHeaders[index];
    HeaderChoice h;
    h.sizeIndex = index + 2;
    // Any header material other than 1 takes the steel pipe, without a flange.
    if (headerMaterial == 1) {
      h.item = w.copperItem;
      h.diameter = w.copperDiameter;
      h.flangeArticle = w.flange;
    } else {
      h.item = w.steelItem;
      h.diameter = w.steelDiameter;
    }
    p.headerA = p.headerB = h;
  } else {
    const size_t slash = c.find('/', 45);
    if (slash == std::string_view::npos) return fail(kHeaderRefused);
    // The field has the form "28/54 ": the first size goes to header A and the second to header B.
    // Starting at slash + 2 forces at least one character for the second size; a start past the
    // end of the code simply finds nothing.
    const size_t blank = c.find(' ', slash + 2);
    if (blank == std::string_view::npos) return fail(kHeaderRefused);
    const std::string_view s1 = c.substr(44, slash - 44), s2 = c.substr(slash + 1, blank - slash - 1);
    int i1 = -1, i2 = -1;
    for (int i = 0; i < 9; ++i) {
      if (s1 == kRefrigerantHeaders[i].text) i1 = i;
      if (s2 == kRefrigerantHeaders[i].text) i2 = i;
    }
    if (i1 < 0 || i2 < 0) return fail(kHeaderRefused);
    p.headerA.item = kRefrigerantHeaders[i1].item;
    p.headerA.sizeIndex = i1 + 1;
    p.headerA.diameter = kRefrigerantHeaders[i1].diameter;
    p.headerB.item = kRefrigerantHeaders[i2].item;
    p.headerB.sizeIndex = i2 + 1;
    p.headerB.diameter = kRefrigerantHeaders[i2].diameter;
  }

  // connection word: the text after the last blank (the last character is not searched)
  const size_t lastBlank = c.rfind(' ', c.size() - 2);
  if (lastBlank == std::string_view::npos) return fail(kHeaderRefused);
  const std::string_view word = c.substr(lastBlank + 1);
  int kind, leg;
  if (word == "L") {
    kind = headerMaterial == 2 ? 10 : 9;
    leg = 0;
  } else if (word == "T" || word == "1/3") {
    kind = headerMaterial == 2 ? 19 : 18;
    leg = 1;
  } else {
    return fail(kHeaderRefused);
  }
  p.headerB.kind = kind;
  p.headerB.extraLeg = leg;
  // For an evaporator, header A is the distributor side, so it gets kind 4 or 5 instead of the
  // connection kind. Its extraLeg is set as well, but AddDistributorPart does not read it.
  p.headerA.kind = p.exchangerType == 4 ? (headerMaterial == 2 ? 5 : 4) : kind;
  p.headerA.extraLeg = leg;

  const std::string_view frame(frameType);
  if (frame == "LZ150") p.frameItem = 760004;
  else if (frame == "AISI304.150") p.frameItem = 760012;
  else if (frame == "ALMG150") p.frameItem = 760008;
  else if (frame == "AISI316.150") p.frameItem = 760015;
  else if (frame == "CU150") p.frameItem = 760016;
  else return fail("Invalid frame material");
  out = p;
  return 1;
}

int BuildCoilParts(int extraPart, const PriceCode& code, CoilParts& parts, char** message) {
  CoilParts out;
  int u = code.utilizedTubes;
  // An odd tube count is rounded down to whole pairs, 49 to 48. Since twice the circuits is at
  // most 49 and is even, it is still at most 48.
  if (u % 2 != 0) --u;
  out.utilizedTubes = u;
  const int g = code.geometry;
  if (g != 1 && g != 2 && g != 3 && g != 4 && g != 11 && g != 12 && g != 20 && g != 21)
    return SetPriceError(kPriceInvalid, "Geometry hairpins undefined", message);
  // Geometries 3, 20 and 21 are always built from straight tubes; 1 and 2 only above 2100 mm, so a
  // length of exactly 2100 still gets hairpins. Slot 0 counts single tubes, while the hairpin
  // slots count pieces of two tubes each.
  const bool straight = g == 3 || g == 20 || g == 21 || ((g == 1 || g == 2) && code.length > 2100);
  if (straight) {
    out.pieces[0] = u;
  } else {
    const int slot = (g == 12) ? 2 : (g == 11 ? 4 : 1);
    out.pieces[slot] = u / 2;
  }
  const int type = code.exchangerType;
  if (type != 1 && type != 3 && type != 4) return SetPriceError(kPriceInvalid, "Invalid exchanger type", message);

  // A water coil passes 0 and its one header size; the other types pass the sizes of header A and
  // header B in that order.
  const int hv1 = type == 1 ? 0 : code.headerA.sizeIndex;
  const int hv2 = type == 1 ? code.headerA.sizeIndex : code.headerB.sizeIndex;
  double dims[22] = {};
  if (CalcExternalDimensions(type, g, code.tubeMaterial, hv1, hv2, 90.0, code.length, code.tubesPerRow, code.rows,
                             code.circuits, 1, dims) != 0)
    return SetPriceError(kPriceInvalid, "Cannot retrieve external dimensions", message);
  const double h = dims[1] + dims[2] + dims[3];
  const double f = dims[5], d = dims[6], m = dims[11], x = dims[14];
  out.casingA = dims[0];
  out.casingB = dims[4];
  out.casingC = dims[10];

  const int spacing = (code.frameItem == 760016 || code.frameItem == 760022) ? 1500 : 1800;
  // The integer division counts full spacings: a 3000 mm coil gets 1 support at 1800 mm but 2 at
  // 1500 mm, and a coil shorter than one spacing gets none.
  const int supports = code.length / spacing;

  if (!AddHeaderPart(g, code.circuits, type, code.headerMaterial, d, code.headerB, out))
    return SetPriceError(kPriceMissing, "Cannot retrieve header", message);
  if (type == 4) {
    if (!AddDistributorPart(g, code.circuits, d, code.headerA, out))
      return SetPriceError(kPriceMissing, "Cannot retrieve distributor", message);
  } else if (!AddHeaderPart(g, code.circuits, type, code.headerMaterial, d, code.headerA, out)) {
    return SetPriceError(kPriceMissing, "Cannot retrieve header", message);
  }

  const int item = code.frameItem;
  // Equal sheets are entered as separate records, not as one with quantity 2. CalcLabourTime
  // charges its hours per record and ignores quantity, so merging them would lower the labour time
  // while the material price stayed the same.
  out.sheets.push_back({8, item, 1, 2 * m + h, 2 * f + d});
  out.sheets.push_back({8, item, 1, 2 * m + h, 2 * f + d});
  if (extraPart == 1) out.sheets.push_back({0, item, 1, x + 15, 2 * f + d});
  for (int i = 0; i < supports; ++i) out.sheets.push_back({9, item, 1, 2 * m + h, 2 * f + d});
  out.sheets.push_back({12, item, 1, 2 * f + h, code.length + 2 * f});
  out.sheets.push_back({12, item, 1, 2 * f + h, code.length + 2 * f});
  parts = std::move(out);
  return 1;
}

// A circuit of k pieces joined in series needs k - 1 bends, so the sum over all circuits is pieces
// less circuits. With 48 tubes and 6 circuits, 24 hairpins need 18 bends and 48 straight tubes
// need 42.
int GetReturnBendCount(const CoilParts& parts, int circuits) {
  int pieces = 0;
  for (int count : parts.pieces) pieces += count;
  return pieces - circuits;
}

// Each article goes through acc, which builds all three totals side by side. A failed lookup or a
// mass that is not positive returns false at once, and totals is written only at the end, so no
// partial price gets out.
bool CalcMaterialPrice(const PriceCode& code, const CoilParts& parts, PriceTotals& totals) {
  Totals acc;
  int found = 0;
  const int g = code.geometry;
  const PriceGeometry pg = GetPriceGeometryData(g, found);
  if (!found) return false;
  TypeConstants tc;
  if (!GetTypeConstants(code.exchangerType, tc)) return false;
  // The tube wall field is in hundredths of a millimetre: 35 becomes 0.35 mm.
  const double D = pg.tubeDiameter, t = code.tubeWall / 100.0;
  const int u = parts.utilizedTubes;

  // 1. fin strip
  const ArticleRecord finArticle = GetFinStripArticle(g, code.finMaterial, code.finThickness, found);
  if (!found) return false;
  const double finMass = GetFinPackMass(g, code.tubesPerRow, code.rows, code.finThickness, code.finMaterial);
  // Written as a negated comparison so that a NaN is rejected too; the mass checks below do the
  // same.
  if (!(finMass > 0)) return false;
  acc.Add(CeilTenths(code.length, code.finSpacing) * finMass, finArticle);

  // 2. tubes
  const ArticleRecord tubeArticle = GetTubeArticle(g, code.tubeMaterial, code.tubeWall, found);
  if (!found) return false;
  const double density = TubeDensity(code.tubeMaterial);
  double tubeQuantity = 0;
  int hairpins = 0;
  for (int slot = 0; slot < 12; ++slot) {
    const int count = parts.pieces[slot];
    if (slot > 0) hairpins += count;
    if (count <= 0) continue;
    const double pitch = GetSlotBendPitch(slot);
    const double cut = GetTubeCutLength(g, code.length, pitch, code.tubesPerRow, code.rows, code.tubeWall,
                                        code.tubeMaterial, slot);
    // A hairpin's length is two legs plus the half circle of the bend, less the pitch and the tube
    // diameter. With cut 1000, pitch 25 and D = 10 that is 2000 - 25 - 10 + 39.27 = 2004.27 mm.
    // The factor pi / 4 belongs to the ring-shaped section completed in the next line.
    const double o = slot == 0 ? cut * kPi / 4.0 : (2 * cut - pitch - D + kPi * pitch / 2.0) * kPi / 4.0;
    const double pieceMass = density / 1e6 * o * (D * D - (D - 2 * t) * (D - 2 * t));
    if (!(pieceMass > 0)) return false;
    tubeQuantity += count * pieceMass;
  }
  acc.Add(tubeQuantity, tubeArticle);

  // 3. return bends
  const ArticleRecord bend = GetBendArticle(g, found);
  if (!found) return false;
  acc.Add(GetReturnBendCount(parts, code.circuits), bend);

  // 4. brazing rings of the coil body
  const double r = pg.ringWireRadius;
  {
    const RingClass ring = Ring(RingClassOfTube(code.tubeMaterial));
    const ArticleRecord a = GetArticleData(ring.article, found);
    if (!found) return false;
    const double mass =
        kPi * kPi * D * r * r * (code.circuits * tc.a1 + (u - hairpins) * 2.0) * ring.density / 1e6;
    if (!(mass > 0)) return false;
    acc.Add(mass, a);
  }

  // 5. headers with their rings and attached articles
  for (const auto& rec : parts.headers) {
    GetPriceItemData(rec.item, found);
    if (!found) return false;
    const ArticleRecord a = GetItemArticle(rec.item, found);
    if (!found) return false;
    const double mass = GetPipeMass(rec.item, rec.length);
    if (!(mass > 0)) return false;
    acc.Add(rec.quantity * mass, a);
    if (rec.brazed) {
      const RingClass ring = Ring(RingClassOfKind(rec.kind));
      const ArticleRecord ra = GetArticleData(ring.article, found);
      if (!found) return false;
      // One ring per circuit, with the alloy chosen by the connection kind and not by the tube
      // material.
      const double ringMass = kPi * kPi * D * r * r * code.circuits * ring.density / 1e6;
      if (!(ringMass > 0)) return false;
      acc.Add(ringMass, ra);
    }
    for (const auto& att : rec.attached) {
      if (att.count <= 0) return false;
      acc.Add(att.count, att.article);
    }
  }

  // 6. stubs and capillaries
  for (const auto& rec : parts.tubes) {
    GetPriceItemData(rec.item, found);
    if (!found) return false;
    const ArticleRecord a = GetItemArticle(rec.item, found);
    if (!found) return false;
    const double mass = GetPipeMass(rec.item, rec.length);
    if (!(mass > 0) || rec.count <= 0) return false;
    acc.Add(rec.count * mass, a);
  }

  // 7. casing sheets
  for (const auto& rec : parts.sheets) {
    double base = 0, perUnit = 0;
    // Only the result matters here: an unknown sheet kind stops the price. The hours are used in
    // CalcLabourTime.
    if (!GetSheetKindLabour(rec.kind, g, base, perUnit)) return false;
    const PriceItem item = GetPriceItemData(rec.item, found);
    if (!found) return false;
    double thickness = 0;
    const ArticleRecord a = GetSheetArticle(rec.item, thickness, found);
    if (!found) return false;
    const double mass = item.density / 1e6 * rec.width * rec.height * thickness;
    if (!(mass > 0)) return false;
    acc.Add(rec.quantity * mass, a);
  }
  totals = acc.t;
  return true;
}

// Splits labour into orderHours, spent once per order and shared out by CombinePrice, and
// pieceHours, spent on every coil. Both are written only on success.
bool CalcLabourTime(const PriceCode& code, const CoilParts& parts, double& orderHours, double& pieceHours) {
  int found = 0;
  const int g = code.geometry;
  const PriceGeometry pg = GetPriceGeometryData(g, found);
  if (!found) return false;
  TypeConstants tc;
  if (!GetTypeConstants(code.exchangerType, tc)) return false;
  const int u = parts.utilizedTubes, c = code.circuits, n = code.tubesPerRow;
  const double L = code.length, t = code.tubeWall / 100.0, step = pg.tubeStep;

  // order hours
  double d = 0;
  int nStraight = 0, nHairpin = 0;
  for (int slot = 0; slot < 12; ++slot) {
    if (parts.pieces[slot] > 0) d += GetSlotSetupHours(slot);
    if (slot == 0) nStraight = parts.pieces[0];
    else nHairpin += parts.pieces[slot];
  }
  d += 0.25 + 0.14;
  const int line = GetProductionLine(g, n, code.rows, code.length, found);
  d += (line == 1 || line == 3) ? 0.5 : 0.3;
  if (nStraight > 0) d += 1.2;
  d += 0.12 + 0.12;
  std::set<std::tuple<int, double, int>> counted;
  for (const auto& rec : parts.headers) {
    double kindHours = 0;
    if (!GetHeaderKindHours(rec.kind, kindHours)) return false;
    // Headers with the same item, length and distributor flag are set up once. A water coil with
    // two equal "L" headers adds 0.13 + 0.08 = 0.21 hours; with "T" the leg normally differs in
    // length and adds its own share.
    if (counted.insert({rec.item, rec.length, rec.distributor}).second) d += 0.13 + kindHours;
  }
  d += 0.01 * static_cast<double>(parts.tubes.size());
  d += 0.27 * static_cast<double>(parts.sheets.size());

  // piece hours
  double e = c >= 2 ? 2.0 * c * pg.labourConstA + tc.a2 + tc.a3 : tc.a6;
  e += (u * L / 1000.0 + (u - c) * pg.labourConstB) / pg.labourConstC;
  if (nStraight > 0) {
    // Within all three line limits only the straight tubes are charged, once each. Exceeding any
    // one limit charges every piece twice.
    const bool beyondLine = n > pg.lineTubes || code.rows > pg.lineRows || code.length > pg.lineLength;
    e += beyondLine ? 2.0 * (nStraight + nHairpin) * pg.labourConstD : nStraight * pg.labourConstD;
  }
  e += 2.0 * (nStraight + nHairpin - c) * pg.labourConstE;
  if (c >= 2) e += c * pg.labourConstF * tc.a4;
  else if (code.exchangerType == 1) e += 0.02;
  const double K = std::pow(1.04 * pg.nominalTubeDiameter - 2 * t, 2) * kPi / 4.0;
  // K is the inner section of the tube in mm², so dividing by 1e6 gives V in litres. The first
  // part covers the tubes with their half-circle bends, the second the share of the headers.
  const double V = K * (u * (L + pg.labourConstG) + (u + c) * kPi * step / 2.0) / 1e6 +
                   c * tc.a5 * K * n * (step + 100.0) / 1e6;
  e += (c - 1) * 0.005 + 0.012 + 0.001 * V + std::pow(L, 1.2) * 0.02 * std::pow(n * step, 0.8) / 1e6;
  const double A = parts.casingA, B = parts.casingB, C = parts.casingC;
  // Packing time: one minute plus a share for the surface of the casing box. A box of 1000 x 800 x
  // 300 mm has 2680000 mm² and adds about 0.35 hours.
  e += 1.0 / 60.0 + 2.0 * (A * B + B * C + C * A) / 7610000.0;
  for (const auto& rec : parts.sheets) {
    double base = 0, perUnit = 0;
    if (!GetSheetKindLabour(rec.kind, g, base, perUnit)) return false;
    // A kind 8 sheet of geometry 1 with 48 tubes takes 0.0137 + 0.00068 * 48 = 0.04634 hours; a
    // kind 12 sheet at 2000 mm takes 0.0548 + 0.00004 * 2000 = 0.1348.
    e += base + perUnit * ((rec.kind == 8 || rec.kind == 9) ? u : L);
  }
  orderHours = d;
  pieceHours = e;
  return true;
}

double CombinePrice(int quantityClass, const PriceTotals& totals, double orderHours, double pieceHours, int plant,
                    double hourSurcharge) {
  const double hours = orderHours / quantityClass + pieceHours;
  if (plant == 1) return hours * hourSurcharge + (hours * 12.21 + totals.total2) * 1.03;
  return hours * hourSurcharge + (hours * 24.86 + totals.total1) * 1.03;
}

// Runs the steps in their required order, as each needs the result of the one before. Errors come
// back as negative codes in the same double as the price, so a caller must test the sign before
// using the value.
double PriceFromArticles(int extraPart, int qty, const char* code, int headerMaterial, const char* frameType,
                         int plant, double hourSurcharge, char** message) {
  PriceCode parsed;
  const int r = ParsePriceCode(qty, code, headerMaterial, frameType, parsed, message);
  if (r < 0) return r;
  const int qc = GetQuantityClass(qty);
  CoilParts parts;
  const int b = BuildCoilParts(extraPart, parsed, parts, message);
  if (b < 0) return b;
  PriceTotals totals;
  if (!CalcMaterialPrice(parsed, parts, totals))
    return SetPriceError(kPriceMissing, "Cannot calculate price [M.P.]", message);
  double d = 0, e = 0;
  if (!CalcLabourTime(parsed, parts, d, e))
    return SetPriceError(kPriceMissing, "Cannot calculate price [M.O.]", message);
  return CombinePrice(qc, totals, d, e, plant, hourSurcharge);
}

}  // namespace coilcalc
