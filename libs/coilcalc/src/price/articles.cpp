// Article data of the article-based price: the article table, the article selections,
// production lines and tube cut lengths.
#include "price/PriceInternal.h"

namespace coilcalc {
namespace {

// Fields follow the argument order of the data rows, with base before the two list prices.
// ArticleRecord takes base last, so the conversions below reorder by name.
struct ArticleRow { double article, scrap, base, list1, list2; };
#define ARTICLE_ROW(article, scrap, base, list1, list2) {article, scrap, base, list1, list2},
const ArticleRow kArticles[] = {
#include "../../data/price/articles.def"
};
#undef ARTICLE_ROW

// Tube material codes named in the selection files; the fin table binds its own names.
constexpr int S2A = kTube2A, S4A = kTube4A, AL = kTubeAL, CF = kTubeCF, CR = kTubeCR, CU = kTubeCU, CX = kTubeCX;

struct FinRow { int geometry, material, thickness; double article; };
namespace fin {
// These constants hide the outer tube codes while the fin rows expand, so CU in a fin row means 4
// and not kTubeCU. Callers must pass finMaterial in this numbering.
constexpr int AL = 1, AI = 2, AP = 3, CU = 4, MS = 5;
#define FIN_ROW(g, m, t, a) {g, m, t, a},
const FinRow kRows[] = {
#include "../../data/price/fin_strip_articles.def"
};
#undef FIN_ROW
}  // namespace fin

struct TubeRow { int geometry, material, wall; double article; };
#define TUBE_ROW(g, m, w, a) {g, m, w, a},
const TubeRow kTubeRows[] = {
#include "../../data/price/tube_articles.def"
};
#undef TUBE_ROW

struct ItemRow { int item; double article; };
#define ITEM_ROW(i, a) {i, a},
const ItemRow kItemRows[] = {
#include "../../data/price/item_articles.def"
};
#undef ITEM_ROW
#define SHEET_ROW(i, a) {i, a},
const ItemRow kSheetRows[] = {
#include "../../data/price/sheet_articles.def"
};
#undef SHEET_ROW

// geometry12 is a 0/1 flag, not a geometry number, and outlets is the largest outlet count the row
// serves.
struct OutletRow { int geometry12, outlets; double article; };
#define OUTLET_ROW(g12, o, a) {g12, o, a},
const OutletRow kOutletRows[] = {
#include "../../data/price/distributor_articles.def"
};
#undef OUTLET_ROW

// Both ends of each range are inclusive, and the first row that fits wins, so row order decides
// between overlapping ranges.
struct LineRow { int geometry, tubesFrom, tubesTo, rowsFrom, rowsTo, lengthFrom, lengthTo, line; };
#define LINE_ROW(g, t0, t1, r0, r1, l0, l1, line) {g, t0, t1, r0, r1, l0, l1, line},
const LineRow kLines[] = {
#include "../../data/price/production_lines.def"
};
#undef LINE_ROW

struct CutRow { int geometry, wall, material, line; CutAllowance triples; };
#define CUT_ROW(g, w, m, l, a0, f0, c0, a1, f1, c1, a2, f2, c2) \
  {g, w, m, l, {{a0, f0, c0}, {a1, f1, c1}, {a2, f2, c2}}},
const CutRow kCuts[] = {
#include "../../data/price/cut_allowances.def"
};
#undef CUT_ROW

// Turns a selected article number into its record. A selection row may match and found still end
// as 0, when the article table has no such number or no price for it.
ArticleRecord Found(double article, int& found) { return GetArticleData(article, found); }

}  // namespace

int ArticleTableSize() { return static_cast<int>(sizeof kArticles / sizeof kArticles[0]); }
// The index must lie between 0 and ArticleTableSize() - 1. Rows come back as stored, including
// those with a zero base that GetArticleData reports as absent.
ArticleRecord ArticleTableRow(int index) {
  const ArticleRow& r = kArticles[index];
  return ArticleRecord{r.article, r.scrap, r.list1, r.list2, r.base};
}

int CutAllowanceCount() { return static_cast<int>(sizeof kCuts / sizeof kCuts[0]); }
int ProductionLineCount() { return static_cast<int>(sizeof kLines / sizeof kLines[0]); }

ArticleRecord GetArticleData(double article, int& found) {
  found = 0;
  for (const auto& r : kArticles) {
    // The comparison is exact, so the argument must be the same double as the stored number.
    if (r.article != article) continue;
    if (r.base == 0) return ArticleRecord{};  // only the first row counts; no price: absent
    found = 1;
    return ArticleRecord{r.article, r.scrap, r.list1, r.list2, r.base};
  }
  return ArticleRecord{};
}

// Geometry, material and thickness must all match; there is no nearest thickness. The first
// matching row settles the result, even if its article then proves absent.
ArticleRecord GetFinStripArticle(int geometry, int finMaterial, int finThickness, int& found) {
  for (const auto& r : fin::kRows)
    if (r.geometry == geometry && r.material == finMaterial && r.thickness == finThickness)
      return Found(r.article, found);
  found = 0;
  return ArticleRecord{};
}

ArticleRecord GetTubeArticle(int geometry, int tubeMaterial, int tubeWall, int& found) {
  for (const auto& r : kTubeRows)
    if (r.geometry == geometry && r.material == tubeMaterial && r.wall == tubeWall) return Found(r.article, found);
  found = 0;
  return ArticleRecord{};
}

ArticleRecord GetItemArticle(int item, int& found) {
  for (const auto& r : kItemRows)
    if (r.item == item) return Found(r.article, found);
  found = 0;
  return ArticleRecord{};
}

ArticleRecord GetSheetArticle(int item, double& thickness, int& found) {
  thickness = 0;
  // Both outputs are cleared first because the early returns below leave them untouched.
  found = 0;
  for (const auto& r : kSheetRows) {
    if (r.item != item) continue;
    int itemFound = 0;
    const PriceItem data = GetPriceItemData(item, itemFound);
    if (!itemFound) return ArticleRecord{};
    // Set before the article lookup, so the caller gets the sheet thickness even when the article
    // itself has no price.
    thickness = data.thickness;
    return Found(r.article, found);
  }
  return ArticleRecord{};
}

// The bend article is a property of the geometry record, so no selection table is searched here.
ArticleRecord GetBendArticle(int geometry, int& found) {
  int geometryFound = 0;
  const PriceGeometry g = GetPriceGeometryData(geometry, geometryFound);
  if (!geometryFound) {
    found = 0;
    return ArticleRecord{};
  }
  return Found(g.bendArticle, found);
}

// Returns an article number, not a record, and 0 when no row is large enough. The first row with
// enough outlets is taken, so rows must ascend by outlets within each flag value to yield the
// smallest fit.
double GetDistributorArticleNumber(int geometry, int outlets) {
  const int g12 = geometry == 12 ? 1 : 0;
  for (const auto& r : kOutletRows)
    if (r.geometry12 == g12 && outlets <= r.outlets) return r.article;
  return 0;
}

int GetProductionLine(int geometry, int tubesPerRow, int rows, int length, int& found) {
  for (const auto& r : kLines) {
    if (r.geometry == geometry && tubesPerRow >= r.tubesFrom && tubesPerRow <= r.tubesTo && rows >= r.rowsFrom &&
        rows <= r.rowsTo && length >= r.lengthFrom && length <= r.lengthTo) {
      found = 1;
      return r.line;
    }
  }
  found = 0;
  return 4;
}

// A row of the cut table overrides the built-in defaults, but only if geometry, wall, material and
// line all match. The defaults ignore wall and material.
CutAllowance GetCutAllowance(int geometry, int tubeWall, int tubeMaterial, int line, int& found) {
  for (const auto& r : kCuts) {
    if (r.geometry == geometry && r.wall == tubeWall && r.material == tubeMaterial && r.line == line) {
      found = 1;
      return r.triples;
    }
  }
  // defaults by geometry and line
  found = 1;
  const bool l13 = line == 1 || line == 3;
  if (geometry == 1) {
    if (l13) return {{27, 1.04, 2e-6}, {34, 1.042, 2e-6}, {45, 1.042, 2e-6}};
    if (line == 2 || line == 4) return {{50, 1.02, 0}, {50, 1.02, 0}, {45, 1.02, 0}};
  } else if (geometry == 2 || geometry == 4) {
    if (l13) return {{29, 1.04, 2e-6}, {34, 1.04, 2e-6}, {45, 1.04, 2e-6}};
    if (line == 2) return {{40, 1.02, 0}, {36, 1.02, 0}, {40, 1.02, 0}};
    if (line == 4) return {{50, 1.02, 0}, {50, 1.02, 0}, {55, 1.02, 0}};
  } else if (geometry == 3) {
    if (line == 1) return {{29, 1.04, 4e-6}, {34, 1.04, 4e-6}, {45, 1.04, 4e-6}};
    if (line == 3) return {{29, 1.04, 5e-6}, {34, 1.04, 5e-6}, {45, 1.04, 5e-6}};
    if (line == 2 || line == 4) return {{50, 1.02, 0}, {50, 1.02, 0}, {55, 1.02, 0}};
  }
  // Reached for geometries outside 1 to 4 and for lines outside 1 to 4; it undoes the found = 1
  // set before the defaults.
  found = 0;
  return CutAllowance{};
}

double GetTubeCutLength(int geometry, int length, double bendPitch, int tubesPerRow, int rows, int tubeWall,
                        int tubeMaterial, int slot) {
  const double L = length;
  // Geometries 11 and 12 use a fixed formula without line or cut table. Geometry 12 with length
  // 2000 and pitch 35 gives 2020 * 1.06 + 35 = 2176.2.
  if (geometry == 11 || geometry == 12) {
    const double k = bendPitch == 35 ? 35.0 : 45.0;
    const double stretch = (geometry == 12 && length <= 2800) ? 1.06 : 1.05;
    return (L + 20.0) * stretch + k;
  }
  int lineFound = 0;
  const int line = GetProductionLine(geometry, tubesPerRow, rows, length, lineFound);
  int found = 0;
  const CutAllowance a = GetCutAllowance(geometry, tubeWall, tubeMaterial, line, found);
  // A result of 0 means that no allowance is known, not a tube of zero length.
  if (!found) return 0;
  const CutTriple& t = slot == 0 ? a.straight : (slot == 1 ? a.slot1 : a.other);
  // With allowance 27, factor 1.04 and coefficient 2e-6, a length of 1000 gives 27 + 1040 + 2 =
  // 1069.
  return t.allowance + L * t.factor + t.coefficient * L * L;
}

}  // namespace coilcalc
