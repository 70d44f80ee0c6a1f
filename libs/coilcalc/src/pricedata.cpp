// Price data tables shared by the mass routines: tube and sheet items, price geometry
// records and fin densities.
#include <vector>

#include "CoilCalcInternal.h"

namespace coilcalc {
namespace {

// Rows are filled by position, so the field order must match the push_back calls in BuildItems.
// Strips and sheets have no diameter and store 0 there.
struct ItemRow { int item; double density, diameter, thickness; };

// Item numbers are not written in the tables but come from a base plus the position. Inserting or
// removing a pair in the middle would renumber all items after it in that table, and each array
// size must agree with its loop limit.
std::vector<ItemRow> BuildItems() {
  std::vector<ItemRow> v;
  // fin strips
  const double strips[19][2] = {{2.73, 0.1}, {2.73, 0.15}, {2.73, 0.1}, {2.73, 0.1}, {8.93, 0.1}, {8.93, 0.1},
                                {2.73, 0.11}, {2.73, 0.12}, {2.73, 0.12}, {2.73, 0.15}, {2.73, 0.15},
                                {8.93, 0.15}, {8.93, 0.15}, {2.73, 0.18}, {2.73, 0.18}, {2.73, 0.2},
                                {2.73, 0.2}, {2.73, 0.23}, {2.73, 0.25}};
  // A strip pair is density and thickness: strips[4] becomes item 650005 with density 8.93 and
  // thickness 0.1.
  for (int i = 0; i < 19; ++i) v.push_back({650001 + i, strips[i][0], 0.0, strips[i][1]});
  const double steel[11][2] = {{22, 2.35}, {27, 2.35}, {34, 2.9}, {42, 2.9}, {48, 2.9}, {60, 3.25},
                               {76, 3.25}, {89, 3.65}, {114, 4.05}, {139, 4.85}, {168.3, 4}};
  // Here a pair is diameter and thickness, the other order than in the strips, and the density is
  // fixed at 7.9. steel[2] becomes item 700003, 34 by 2.9.
  for (int i = 0; i < 11; ++i) v.push_back({700001 + i, 7.9, steel[i][0], steel[i][1]});
  const double pipes[12][2] = {{22, 2}, {27, 2}, {34, 3}, {42, 3}, {48, 3}, {60, 3},
                               {76, 3}, {89, 4}, {114, 4}, {139, 4}, {168.3, 4}, {16, 0.7}};
  for (int i = 0; i < 12; ++i) v.push_back({732001 + i, 7.9, pipes[i][0], pipes[i][1]});
  // The pipe table is entered a second time under its own numbers, so 732003 and 734003 hold the
  // same data. A change to pipes alters both ranges.
  for (int i = 0; i < 12; ++i) v.push_back({734001 + i, 7.9, pipes[i][0], pipes[i][1]});
  const double sheets[26][2] = {{7.9, 0.6}, {7.9, 1}, {7.9, 1.25}, {7.9, 1.5}, {7.9, 2}, {7.9, 3},
                                {2.73, 1}, {2.73, 1.5}, {2.73, 2}, {2.73, 1.2}, {2.73, 1.5}, {7.9, 1.5},
                                {7.9, 2}, {7.9, 1}, {7.9, 1.5}, {8.93, 1.5}, {8.93, 1.5}, {7.9, 1},
                                {7.9, 1.5}, {8.93, 1.2}, {8.93, 2}, {8.93, 1}, {2.73, 3}, {7.9, 1.5},
                                {7.9, 2}, {7.9, 1.5}};
  // Sheets go back to density and thickness pairs, because their density varies by item.
  for (int i = 0; i < 26; ++i) v.push_back({760001 + i, sheets[i][0], 0.0, sheets[i][1]});
  const double copper[68][2] = {
      {5, 0.7}, {6, 1}, {8, 0.41}, {8, 0.5}, {10, 0.5}, {12, 0.9}, {13, 0.5}, {14, 0.9}, {15, 0.9},
      {16, 0.9}, {18, 0.9}, {20, 0.9}, {22, 0.9}, {24, 0.9}, {26, 0.9}, {28, 0.9}, {35, 1}, {42, 1},
      {48, 1.5}, {54, 1.5}, {60, 1.5}, {66, 1.5}, {76, 2}, {89, 2}, {114, 3}, {7.94, 0.28}, {7.94, 0.28},
      {7.94, 0.41}, {7.94, 0.5}, {9.53, 0.28}, {9.53, 0.3}, {9.53, 0.28}, {9.53, 0.35}, {9.53, 0.5},
      {12.7, 0.35}, {12.7, 0.33}, {12.7, 0.35}, {12.7, 0.34}, {12.7, 0.5}, {12, 0.32}, {12, 0.35},
      {12, 0.5}, {12, 0.7}, {12, 0.32}, {12, 0.35}, {12, 0.5}, {12, 0.7}, {6, 0.7}, {12.7, 0.4},
      {108, 2.5}, {12.7, 0.7}, {64, 2}, {9.53, 0.4}, {22, 1.5}, {24, 1.5}, {28, 1.5}, {35, 1.5}, {7, 0.7},
      {15.88, 0.5}, {30, 0.9}, {15.88, 0.7}, {7, 0.25}, {8, 0.7}, {10, 0.7}, {4, 0.75}, {12, 0.7},
      {10, 0.9}, {7, 0.4}};
  // One item in this run, 820035 (12.7 by 0.35), has density 9.2 instead of 8.93. The test is on
  // the item number, so it has to follow if the table order changes.
  for (int i = 0; i < 68; ++i)
    v.push_back({820001 + i, (820001 + i == 820035) ? 9.2 : 8.93, copper[i][0], copper[i][1]});
  // This number lies outside the consecutive run above and is therefore added by itself.
  v.push_back({821006, 8.93, 12, 0.9});
  const double alu[4][2] = {{9.53, 0.6}, {9.53, 0.5}, {12, 0.8}, {16, 1.5}};
  for (int i = 0; i < 4; ++i) v.push_back({841001 + i, 2.73, alu[i][0], alu[i][1]});
  return v;
}

// The table is built on the first call and then shared. Initialization of a local static is
// thread-safe in C++, and later calls only read it.
const std::vector<ItemRow>& Items() {
  static const std::vector<ItemRow> items = BuildItems();
  return items;
}

}  // namespace

// A linear search over the table. An unknown item gives a default PriceItem, and found is the
// reliable way to tell it from a real one.
PriceItem GetPriceItemData(int item, int& found) {
  for (const auto& r : Items()) {
    if (r.item == item) {
      found = 1;
      return PriceItem{r.item, r.density, r.diameter, r.thickness};
    }
  }
  found = 0;
  return PriceItem{};
}

int PriceItemCount() { return static_cast<int>(Items().size()); }

PriceGeometry GetPriceGeometryData(int geometry, int& found) {
  struct Row {
    int g;
    // The bend article numbers are stored as double: 2872160159 is above the range of a 32-bit
    // int, while a double holds it exactly.
    double d, step, pitch, bend, bend2, width, radius, ring;
    int cls;
    double a, b, c, dd;
    int lt, lr, ll;
    double e, f, gg, nominal;
  };
  // Each row is matched to the fields of Row by position alone. Values of neighbouring fields have
  // the same type, so a swapped pair would compile without an error.
  static const Row rows[] = {
      {1, 7.94, 25, 21.65, 1050010007, 1050010008, 59, 25, 0.75, 4, 0.01018, 0.051, 96, 0.00091, 24, 6, 1000, 0.00311, 0.01095, 5, 7.9375},
      {2, 9.52, 25, 21.65, 1050010015, 1050010016, 59, 12.5, 0.75, 5, 0.01116, 0.051, 96, 0.001, 40, 6, 1400, 0.00341, 0.012, 5, 9.525},
      {3, 12.7, 35, 30.31, 1050010018, 1050010023, 75, 17.5, 0.75, 7, 0.01289, 0.067, 90, 0.00115, 0, 0, 0, 0.00393, 0.01386, 5, 12.7},
      {4, 7, 25, 21.65, 2872160159, 2872160226, 59, 12.5, 0.75, 4, 0.01018, 0.051, 96, 0.00091, 24, 6, 1000, 0.00311, 0.01095, 5, 7.9375},
      {9, 9.52, 35, 35, 2872160237, 2872160238, 75, 17.5, 0.75, 5, 0.01116, 0.067, 90, 0.001, 40, 6, 1400, 0.00341, 0.012, 5, 9.525},
      {11, 12, 40.5, 34.92, 1050010020, 1050010019, 84, 20.25, 0.75, 6, 0.01302, 0.076, 90, 0.00112, 0, 0, 0, 0.00382, 0.01347, 10, 12},
      {12, 12, 35, 35, 1050010019, 1050010021, 75, 17.5, 0.75, 6, 0.01302, 0.067, 90, 0.00112, 0, 0, 0, 0.00382, 0.01347, 10, 12},
      {20, 15.88, 40, 34.65, 1050010769, 1050010770, 83, 20, 0.75, 59, 0.01302, 0.076, 90, 0.00112, 0, 0, 0, 0.00382, 0.01347, 10, 12},
      {21, 15.88, 35, 35, 1050010768, 0, 68, 17.5, 0.75, 59, 0.01302, 0.076, 90, 0.00112, 0, 0, 0, 0.00382, 0.01347, 10, 12},
  };
  for (const auto& r : rows) {
    if (r.g != geometry) continue;
    found = 1;
    // The step is copied to both tubeStep and stepCopy. unit1, unit2 and pressDivisor are not in
    // the table because they are the same for each geometry.
    PriceGeometry p;
    p.tubeDiameter = r.d; p.tubeStep = r.step; p.rowPitch = r.pitch; p.bendArticle = r.bend;
    p.bendArticle2 = r.bend2; p.stepCopy = r.step; p.widthValue = r.width; p.bendRadius = r.radius;
    p.ringWireRadius = r.ring; p.classValue = r.cls; p.unit1 = 1.0; p.unit2 = 1.0;
    p.labourConstA = r.a; p.labourConstB = r.b; p.labourConstC = r.c; p.labourConstD = r.dd;
    p.lineTubes = r.lt; p.lineRows = r.lr; p.lineLength = r.ll; p.labourConstE = r.e; p.labourConstF = r.f;
    p.labourConstG = r.gg; p.nominalTubeDiameter = r.nominal; p.pressDivisor = 288000;
    return p;
  }
  // The table covers fewer geometries than GetCodeGeometry can return. Code letter 'R' gives 17,
  // for example, which has no row and ends here with found at 0.
  found = 0;
  return PriceGeometry{};
}

// Fin materials 1 to 3 share one density. It is separate from the 2.73 of the strip items, so
// changing one does not change the other.
double GetFinDensity(int finMaterial, int& found) {
  if (finMaterial >= 1 && finMaterial <= 3) { found = 1; return 2.81; }
  if (finMaterial == 4) { found = 1; return 8.93; }
  found = 0;
  return 0.0;
}

}  // namespace coilcalc
