// Catalogue price estimate: masses, joints, nitrogen volume and labour hours of a coil,
// priced from the built-in material catalogue.
#include <cmath>
#include <string>

#include "price/PriceInternal.h"

namespace coilcalc {
namespace {

// The seven prices are one per catalogue edition, in the column order that CatalogueEditionColumn
// returns.
#define CATALOGUE_ROW(name, density, diameter, thickness, factor, p1, p2, p3, p4, p5, p6, p7) \
  {name, density, diameter, thickness, factor, {p1, p2, p3, p4, p5, p6, p7}},
const CatalogueRow kCatalogue[] = {
#include "../../data/price/catalogue.def"
};
#undef CATALOGUE_ROW
constexpr int kCatalogueSize = sizeof kCatalogue / sizeof kCatalogue[0];

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Compares without regard to ASCII case. With exact false, text need only be the beginning of the
// catalogue name.
bool Matches(const char* name, std::string_view text, bool exact) {
  const std::string_view n(name);
  // The length test also keeps n[i] in range in the loop below.
  if (exact ? n.size() != text.size() : n.size() < text.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (Upper(n[i]) != Upper(text[i])) return false;
  return true;
}

// Three decimal digits, zero-padded ("022", "114").
std::string Three(int v) {
  char buf[16] = {0};
  ZeroPaddedNumber(buf, v, 3);
  return buf;
}

// Lookup helpers of the estimate: each stops it with "Element not found (name)" on a miss.
struct Lookup {
  char** message;
  // Holds what SetPriceError returned for the first miss; the estimate returns it unchanged.
  double failure = 0;
  bool failed = false;
  bool Get(double value, std::string_view name, double& out) {
    // After the first miss, later calls do nothing. The estimate can therefore issue a group of
    // lookups and test failed once, and the message still names the first missing element.
    if (failed) return false;
    // The catalogue getters signal a miss with -1.0, so a negative value counts as missing while 0
    // is accepted. On a miss, out keeps its old value.
    if (value < 0) {
      failed = true;
      failure = SetPriceError(kPriceMissing, "Element not found (" + std::string(name) + ")", message);
      return false;
    }
    out = value;
    return true;
  }
};

}  // namespace

int CatalogueSize() { return kCatalogueSize; }
const CatalogueRow& CatalogueRowAt(int index) { return kCatalogue[index]; }

// The first hit in table order wins. For a prefix search, the order of the catalogue rows thus
// decides which of several entries is used.
int FindCatalogueEntry(std::string_view text, bool exact) {
  for (int i = 0; i < kCatalogueSize; ++i)
    if (Matches(kCatalogue[i].name, text, exact)) return i;
  return -1;
}

// This getter and the three after it return -1.0 for an unknown name, the marker that Lookup::Get
// tests for.
double GetCatalogueDensity(std::string_view text, bool exact) {
  const int i = FindCatalogueEntry(text, exact);
  return i < 0 ? -1.0 : kCatalogue[i].density;
}
double GetCatalogueDiameter(std::string_view text, bool exact) {
  const int i = FindCatalogueEntry(text, exact);
  return i < 0 ? -1.0 : kCatalogue[i].diameter;
}
double GetCatalogueThickness(std::string_view text, bool exact) {
  const int i = FindCatalogueEntry(text, exact);
  return i < 0 ? -1.0 : kCatalogue[i].thickness;
}
double GetCatalogueFactor(std::string_view text, bool exact) {
  const int i = FindCatalogueEntry(text, exact);
  return i < 0 ? -1.0 : kCatalogue[i].factor;
}

// Maps a year and edition to a price column, for example 2011/7 to column 4. The pair -1/-1
// selects the last column, the same one as 2012/4. An unlisted pair gives -1; no neighbouring
// edition is substituted.
int CatalogueEditionColumn(int year, int edition) {
  if (year == -1 && edition == -1) return 6;
  struct Pair { int year, edition; };
  static const Pair pairs[7] = {{2010, 4}, {2010, 10}, {2010, 12}, {2011, 1}, {2011, 7}, {2011, 8}, {2012, 4}};
  for (int i = 0; i < 7; ++i)
    if (pairs[i].year == year && pairs[i].edition == edition) return i;
  return -1;
}

// An unknown edition gives the same -1.0 as an unknown name, so the estimate reports it as a
// missing element.
double GetCataloguePrice(std::string_view text, bool exact, int year, int edition) {
  const int i = FindCatalogueEntry(text, exact);
  const int column = CatalogueEditionColumn(year, edition);
  if (i < 0 || column < 0) return -1.0;
  return kCatalogue[i].prices[column];
}

// Chooses header sizes from the number of circuits. Copper sizes are in mm, with d2 one size below
// d1; other materials get one size in inches and d2 = 0. For 20 circuits in copper, geometry 1
// falls in band 3 (42 and 35), while geometry 3 falls in band 5 (54 and 48).
void GetPriceHeaderSizes(int geometry, int circuits, int headerMaterial, double& d1, double& d2) {
  const bool small = geometry == 1 || geometry == 2 || geometry == 4 || geometry == 9;
  static const int boundsSmall[8] = {5, 9, 15, 26, 35, 57, 95, 131};
  static const int boundsOther[8] = {3, 5, 8, 14, 19, 31, 53, 72};
  const int* bounds = small ? boundsSmall : boundsOther;
  int band = 8;  // above the last bound
  for (int i = 0; i < 8; ++i) {
    if (circuits <= bounds[i]) {
      band = i;
      break;
    }
  }
  if (headerMaterial == 1) {
    static const double copper[9][2] = {{22, 16}, {28, 22}, {35, 28}, {42, 35}, {48, 42},
                                        {54, 48}, {67, 54}, {76, 67}, {108, 76}};
    // Without this test, zero circuits would fall into band 0 and get the smallest header.
    if (circuits < 1) {
      d1 = d2 = 0;
      return;
    }
    d1 = copper[band][0];
    d2 = copper[band][1];
  } else {
    static const double steel[9] = {0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4};
    d1 = circuits < 1 ? 0.75 : steel[band];
    d2 = 0;
  }
}

// Four rows are the reference with factor 1.0. Water coils differ only at odd row counts from 3
// up, such as 0.9 against 0.84 for three rows. A row count outside 1 to 12 gives 0, which makes
// the running hours of the estimate 0.
double GetRowFactor(int rows, bool waterCoil) {
  static const double water[12] = {0.58, 0.68, 0.9, 1.0, 1.22, 1.32, 1.56, 1.64, 1.86, 1.98, 2.24, 2.28};
  static const double other[12] = {0.58, 0.68, 0.84, 1.0, 1.18, 1.32, 1.52, 1.64, 1.82, 1.98, 2.2, 2.28};
  if (rows < 1 || rows > 12) return 0;
  return waterCoil ? water[rows - 1] : other[rows - 1];
}

std::string CatalogueHeaderName(double diameter, int headerMaterial) {
  // Inch sizes are written in hundredths, so 0.75 becomes "075" and 1.25 becomes "125".
  if (headerMaterial != 1) return "TUBIFE." + Three(static_cast<int>(diameter * 100.0));
  int v = static_cast<int>(diameter);
  // The catalogue names carry 066 and 114 for the nominal sizes 67 and 108; other copper sizes go
  // in unchanged.
  if (v == 67) v = 66;
  if (v == 108) v = 114;
  return "TUBICU." + Three(v);
}

// Uses the fewest distributors of at most 30 outlets, then the smallest outlet number that still
// covers the circuits. For 45 circuits, count is 2 and o stops at 23, since 2 x 22 = 44 would be
// too few.
std::string CatalogueDistributor(int circuits, int& count) {
  count = (circuits + 29) / 30;
  int o = 30;
  while (o > 1 && (o - 1) * count >= circuits) --o;  // the largest o with (o - 1) x count < circuits
  return "DISTR.VENT.5." + Three(o);
}

// Picks the alloy entry and the amount counted per utilized tube. The length-dependent factors
// rise without a jump from 1 to 2: geometry 2 at length 1500 gives 1.5, and geometry 11 reaches
// 1.5 at 2500.
void CatalogueBrazing(int geometry, int length, std::string& alloy, double& lengthFactor) {
  const double L = length;
  switch (geometry) {
    case 1: alloy = "LEGASALD.5"; lengthFactor = 1; break;
    case 2: case 9:
      alloy = "LEGASALD.6";
      lengthFactor = L <= 1000 ? 1.0 : (L < 2000 ? L / 1000.0 : 2.0);
      break;
    case 4: alloy = "LEGASALD.7"; lengthFactor = 1; break;
    case 11: case 12:
      alloy = geometry == 11 ? "LEGASALD.B" : "LEGASALD.A";
      lengthFactor = L <= 1000 ? 1.0 : (L < 4000 ? (L - 1000.0) / 3000.0 + 1.0 : 2.0);
      break;
    case 20: alloy = "LEGASALD.F"; lengthFactor = 2; break;
    case 21: alloy = "LEGASALD.G"; lengthFactor = 2; break;
    default: alloy = "LEGASALD.8"; lengthFactor = 2; break;
  }
}

// Returns the price per coil, or the value from SetPriceError at the first missing catalogue
// element. hoursOut may be null and is written only on success. Quantity, length, fin spacing,
// tube and circuit counts are divisors and must not be zero.
double CatalogueEstimate(const CatalogueInput& in, const PriceProfile& profile, double* hoursOut,
                         char** message) {
  const int year = in.year, edition = in.edition;
  const char type = in.coilType;
  const GeometryData geo = GetGeometryData(in.geometry);
  // Geometry data is converted from metres to millimetres, the unit of the lengths below.
  const double D = geo.tubeOutsideDiameter * 1000.0, P = geo.tubeStep * 1000.0;
  // Row distance of tubes staggered in equilateral triangles: a tube step of 25 gives 21.65.
  const double Pr = std::sqrt(3.0) / 2.0 * P;
  const double t = in.tubeWall, tf = in.finThickness, s = in.finSpacing;
  const double n = in.tubesPerRow, r = in.rows, L = in.length, c = in.circuits, u = in.utilizedTubes;

  // k1 multiplies the header length, k2 the stubs per circuit and kb the brazed joints per
  // circuit.
  double k1, k2, kb;
  bool twoSizes, nitrogen, distributor;
  switch (type) {
    case 'W': k1 = 2; k2 = 2; kb = 2; twoSizes = false; nitrogen = false; distributor = false; break;
    case 'E': k1 = 1; k2 = 1; kb = 2; twoSizes = false; nitrogen = true; distributor = true; break;
    case 'C': k1 = 1; k2 = 2; kb = 2; twoSizes = true; nitrogen = true; distributor = false; break;
    // Any letter other than W, E and C is also priced as type R here, but the labour constant k
    // further down tests for 'R' itself.
    default: k1 = 1; k2 = 2; kb = 4; twoSizes = true; nitrogen = true; distributor = true; break;  // 'R'
  }

  Lookup look{message};
  // 1. coil tube
  double rhoT = 0, priceT = 0, factorT = 0;
  look.Get(GetCatalogueDensity(in.tubeName, true), in.tubeName, rhoT);
  look.Get(GetCataloguePrice(in.tubeName, true, year, edition), in.tubeName, priceT);
  look.Get(GetCatalogueFactor(in.tubeName, true), in.tubeName, factorT);
  if (look.failed) return look.failure;
  // Ring section times length in mm³, divided by 1e6, gives dm³, so the density is mass per dm³.
  // Each utilized tube counts with 4 % extra length plus three diameters.
  const double mTube = rhoT * kPi / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t)) * (1.04 * L + 3 * D) * u / 1e6;
  // Mass per millimetre of stub and bend tube, whose wall is taken as 1.6 times the coil tube wall
  // (3.2 t across the diameter).
  const double mb = (D * D - (D - 3.2 * t) * (D - 3.2 * t)) * kPi / 4.0 * rhoT / 1e6;

  // 2. fins
  double rhoF = 0, priceF = 0, factorF = 0;
  look.Get(GetCatalogueDensity(in.finName, true), in.finName, rhoF);
  look.Get(GetCataloguePrice(in.finName, true, year, edition), in.finName, priceF);
  look.Get(GetCatalogueFactor(in.finName, true), in.finName, factorF);
  if (look.failed) return look.failure;
  // Number of fins, L / s, times the full fin rectangle and its thickness.
  const double mFin = (L / s) * n * P * r * Pr * tf * rhoF / 1e6;

  // 3. headers and circuit stubs
  struct Header {
    bool present = false;
    double diameter = 0, wall = 0, density = 0, factor = 0, price = 0, inside = 0, mass = 0;
  } h1, h2;
  double d1 = 0, d2 = 0;
  GetPriceHeaderSizes(in.geometry, in.circuits, in.headerMaterial, d1, d2);
  // With more circuits than rows the header runs along the coil height, otherwise along its depth,
  // plus 150 mm. Twenty tubes at a step of 25 give 650.
  const double Lh = (r < c ? n * P : r * Pr) + 150.0;
  const double ah = k1 * Lh * kPi / 4.0 / 1e6;
  // Header names are searched as prefixes, because CatalogueHeaderName supplies only the size
  // part. After a miss the computed fields are meaningless, so failed must be tested before they
  // are used.
  auto readHeader = [&](Header& h, const std::string& name, double diameterScale) {
    look.Get(GetCatalogueDensity(name, false), name, h.density);
    look.Get(GetCatalogueDiameter(name, false), name, h.diameter);
    look.Get(GetCatalogueThickness(name, false), name, h.wall);
    look.Get(GetCatalogueFactor(name, false), name, h.factor);
    look.Get(GetCataloguePrice(name, false, year, edition), name, h.price);
    h.present = true;
    // Scaling comes before the inside diameter is formed. Only the diameter is converted from
    // inches; the wall is used as stored.
    h.diameter *= diameterScale;
    h.inside = h.diameter - 2 * h.wall;
    h.mass = (h.diameter * h.diameter - h.inside * h.inside) * ah * h.density;
  };
  if (in.headerMaterial == 1) {
    readHeader(h1, CatalogueHeaderName(d1, 1), 1.0);
    if (twoSizes && !look.failed) readHeader(h2, CatalogueHeaderName(d2, 1), 1.0);
  } else {
    readHeader(h1, CatalogueHeaderName(d1, 2), 25.4);
  }
  if (look.failed) return look.failure;
  double Dh = h1.diameter;
  // The heavier header sets the diameter used for stub length and frame depth.
  if (h2.present && h1.mass < h2.mass) Dh = h2.diameter;
  const double mStub = k2 * c * (0.6 * Dh + P) * mb;

  // 4. return bends
  const double mBend = (u / 2.0 - c) * (P * kPi / 2.0 + D) * mb;

  // 5. frame
  const std::string frameName = "LAM." + in.frameType;
  double rhoS = 0, thickS = 0, priceS = 0, factorS = 0;
  look.Get(GetCatalogueDensity(frameName, true), frameName, rhoS);
  look.Get(GetCatalogueThickness(frameName, false), frameName, thickS);
  look.Get(GetCataloguePrice(frameName, true, year, edition), frameName, priceS);
  look.Get(GetCatalogueFactor(frameName, true), frameName, factorS);
  if (look.failed) return look.failure;
  const double H = n * P;
  // The flange width grows with coil size: a height of 1000 and a length of 2000 give 35.
  const double w = (H + L) / 200.0 + 20.0;
  // The second term is the minimum for shallow coils. With one row and Dh = 42 it gives 139
  // against 92 from the first.
  const double depth = std::fmax((r - 1) * Pr + Dh + 50.0, 2 * Dh + 55.0);
  // Four strips, each longer than its coil side by two flange widths, and as wide as the depth
  // plus two flanges and 20 mm.
  const double mFrame = (H + 2 * w + L + 2 * w) * 2 * (2 * w + depth + 20.0) * thickS * rhoS / 1e6;

  // 6. internal volume, pressure-tested with nitrogen
  const double IDx = 1.05 * D - 2 * t;
  // Volume per millimetre of stub or bend, with the same thicker wall as in mb; the 1e6 again
  // converts mm³ to dm³, so V is in litres.
  const double mv = (D - 3.2 * t) * (D - 3.2 * t) * kPi / 4.0 / 1e6;
  double V = u * kPi * IDx * IDx / 4.0 * (L + IDx) / 1e6;
  V += Lh * 2 * h1.inside * h1.inside * kPi / 4.0 / 1e6;
  V += 2 * c * (0.6 * Dh + P) * mv;
  // Every turn between two tubes of a circuit holds gas, hence u - c turns: 48 tubes in 6 circuits
  // make 42. The bend mass counts u / 2 - c, here 18.
  V += (u - c) * (P * kPi / 2.0 + D) * mv;

  // 7. labour hours
  const double X = 4 * n * L / 1000.0;
  // X is the tube length in metres for four rows, matching the reference of GetRowFactor. Twenty
  // tubes of 2000 mm give X = 160 and a base of about 5.05 hours.
  const double base = 0.0294 * X + 0.5 - 6.1633e-6 * X * X;
  const double k = type == 'R' ? 0.38 : 0.28;
  // Corrections for rows, face proportions, share of tubes used, fin spacing and circuit length.
  // Some are neutral at a reference point: a spacing of 2.5 gives 0.15 + 0.85 = 1, and a circuit
  // of 10 m gives 0.28 + 0.72 = 1, or 1.1 for type R.
  double hours = base * GetRowFactor(in.rows, type == 'W') * std::pow(n * P / L, 0.05) * std::pow(u / (r * n), 0.3) *
                 (0.375 / s + 0.85) * (k * std::pow(10.0 / (u * (L / 1000.0) / c), 0.3) + 0.72);
  // Other geometries scale with tube step relative to 25 mm, where the factor is 1.
  if (in.geometry != 1 && in.geometry != 2) hours *= std::sqrt(P / 25.0);

  // 8. labour
  double factorMO = 0, rateMO = 0;
  look.Get(GetCatalogueFactor("M.O.", true), "M.O.", factorMO);
  look.Get(GetCataloguePrice("M.O.", true, year, edition), "M.O.", rateMO);
  if (look.failed) return look.failure;
  const double labourCost = hours * factorMO * rateMO;

  // 9. material
  double material = factorF * priceF * mFin + factorT * priceT * (mTube + mStub + mBend) + factorS * priceS * mFrame +
                    h1.factor * h1.price * h1.mass;
  // A second header exists only for copper with two sizes; otherwise its mass and price are not
  // read.
  if (h2.present) material += h2.factor * h2.price * h2.mass;
  if (nitrogen) {
    double priceN = 0, factorN = 0;
    look.Get(GetCataloguePrice("AZOTO", true, year, edition), "AZOTO", priceN);
    look.Get(GetCatalogueFactor("AZOTO", true), "AZOTO", factorN);
    if (look.failed) return look.failure;
    material += factorN * priceN * V;
  }
  // 10. brazing
  std::string alloy;
  double fb = 0;
  CatalogueBrazing(in.geometry, in.length, alloy, fb);
  double priceB = 0, factorB = 0;
  look.Get(GetCataloguePrice(alloy, true, year, edition), alloy, priceB);
  look.Get(GetCatalogueFactor(alloy, true), alloy, factorB);
  if (look.failed) return look.failure;
  // Joints are counted per circuit and per utilized tube: kb = 2, 6 circuits, 48 tubes and fb = 1
  // give 60.
  material += factorB * priceB * (kb * c + u * fb);

  // 11. distributors and capillaries
  if (distributor) {
    int m = 0;
    // CatalogueDistributor also sets m, the number of distributors, which multiplies the unit
    // price below.
    const std::string name = CatalogueDistributor(in.circuits, m);
    double priceD = 0, factorD = 0;
    look.Get(GetCataloguePrice(name, true, year, edition), name, priceD);
    look.Get(GetCatalogueFactor(name, true), name, factorD);
    if (look.failed) return look.failure;
    material += factorD * priceD * m;
    // The same geometry group as in GetPriceHeaderSizes; keep the two lists in step.
    const bool small = in.geometry == 1 || in.geometry == 2 || in.geometry == 4 || in.geometry == 9;
    const std::string capillary = small ? "CAPCU.005" : "CAPCU.006";
    double priceC = 0, factorC = 0;
    look.Get(GetCataloguePrice(capillary, false, year, edition), capillary, priceC);
    look.Get(GetCatalogueFactor(capillary, false), capillary, factorC);
    if (look.failed) return look.failure;
    // Each circuit gets a capillary of 0.7 times the coil height. A height of 500 with 6 circuits
    // makes 2.1 m in total before the 0.0894 factor.
    material += factorC * priceC * (n * P * 0.7 * c * 0.0894 / 1000.0);
  }

  // 12. results
  const double q = in.qty;
  // Setup hours are spread over the quantity, so small orders show more hours per coil.
  const double hoursResult = hours * profile.labourFactor + profile.setupHours * factorMO / q;
  // The markup applies to labour, material and setup, but not to the order charge, which is added
  // afterwards. An order charge of 100 for 4 coils adds exactly 25 to each.
  const double price = (profile.labourFactor * labourCost + profile.materialFactor * material +
                        profile.setupHours * factorMO * rateMO / q) *
                           profile.markupFactor +
                       profile.orderCharge / q;
  if (hoursOut) *hoursOut = hoursResult;
  return price;
}

}  // namespace coilcalc
