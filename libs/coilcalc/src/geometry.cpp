// Coil geometries, tube steps, headers and small price helpers.
#include <cmath>
#include <cstring>

#include "CoilCalcInternal.h"

namespace coilcalc {
namespace {

// One catalogue entry. Lengths are in millimetres, and GetGeometryData converts them to metres.
struct GeometryRow {
  int index;
  const char* name;
  double tubeOD, tubeStep, rowPitch;  // mm
  int kind, inLine;
  char letter;
};

// The index is a fixed identifier with gaps, not a position, so rows are found by searching.
// Letters repeat (19 and 55 both have E), so a letter alone does not identify a geometry.
const GeometryRow kGeometries[] = {
    {1, "S22-8", 7.9375, 25, 21.65, 1, 0, '5'},       {2, "S22-10", 9.525, 25, 21.65, 1, 0, '6'},
    {3, "S30-12", 12.7, 35, 30.31, 2, 0, '8'},        {4, "S22-7", 7, 25, 21.65, 1, 0, '7'},
    {9, "L35-10", 9.525, 35, 35, 3, 1, '9'},          {11, "S35-12", 12, 40.5, 34.92, 4, 0, 'B'},
    {12, "L35-12", 12, 35, 35, 3, 1, 'A'},            {16, "S40-16", 15.875, 42, 36.37, 4, 0, 'X'},
    {17, "S30-16", 15.875, 60, 30, 4, 0, 'R'},        {19, "S50-16", 15.875, 50, 35, 4, 0, 'E'},
    {20, "S35-16", 15.875, 40, 34.65, 4, 0, 'F'},     {21, "L35-16", 15.875, 35, 35, 3, 1, 'G'},
    {23, "S22-3", 5, 19, 16.45, 1, 0, '3'},           {24, "52017", 5, 20, 17.32, 1, 0, 'H'},
    {25, "51916", 5, 19, 16.45, 1, 0, 'I'},           {26, "51816", 5, 18, 15.59, 1, 0, 'J'},
    {27, "52522", 5, 25, 21.65, 1, 0, 'K'},           {28, "52512", 5, 25, 12.5, 1, 0, 'L'},
    {29, "52525", 5, 25, 25, 1, 1, 'M'},              {30, "51913", 5, 19.05, 12.7, 1, 0, 'N'},
    {31, "S30-L3012_0", 12, 35, 30.31, 2, 0, 'O'},    {51, "S23-10", 9.525, 25.4, 22, 1, 0, '1'},
    {52, "S25-12", 12, 50, 25, 3, 0, 'C'},            {53, "L55-16", 15.875, 55, 55, 3, 1, 'H'},
    {54, "S28-12", 12, 31.75, 27.5, 2, 0, 'K'},       {55, "S28-16", 15.875, 55, 27.5, 3, 0, 'E'},
    {60, "S39-16", 15.875, 45, 38.97, 2, 0, 'L'},     {61, "S32-12", 12, 37.5, 32.47, 2, 0, 'M'},
    {62, "L45-16", 15.875, 45, 45, 3, 1, 'U'},        {63, "S67-16", 15.875, 77.94, 67.5, 2, 0, 'W'},
    {64, "L50-16", 15.875, 50, 50, 3, 0, 'P'},        {65, "S25-16", 15.875, 50, 25, 2, 0, 'S'},
    {66, "S57-22", 22.22, 65.42, 56.66, 2, 0, 'T'},
};

// Linear search; the null result for an unknown number is what each caller tests before using the
// row.
const GeometryRow* FindGeometry(int g) {
  for (const auto& r : kGeometries)
    if (r.index == g) return &r;
  return nullptr;
}

// Geometries whose tube size key is rounded in whole millimetres; the others are rounded in
// sixteenths of an inch. See GetAutoHeaderIndex.
bool MillimetreKeyed(int g) { return g == 4 || (g >= 23 && g <= 30) || g == 64 || g == 65 || g == 66; }
// Geometries whose automatically chosen header is moved up by two sizes.
bool LargerHeader(int g) { return g == 53 || g == 55 || g == 60 || (g >= 62 && g <= 66); }

// Outside diameter and wall in millimetres, first for copper, then for steel.
struct HeaderRow { const char* name; double cuOD, cuWall, stOD, stWall; };
const HeaderRow kFluidHeaders[13] = {
    {"5/16", 7.94, 0.5, 7.94, 0.5},   {"3/8", 16, 1, 17.2, 2.35},       {"1/2", 18, 1, 21.3, 2.65},
    {"3/4", 22, 1, 26.9, 2.65},       {"1", 28, 1.5, 33.7, 3.25},       {"1 1/4", 35, 1.5, 42.4, 3.25},
    {"1 1/2", 42, 1.5, 48.3, 3.25},   {"2", 54, 1.5, 60.3, 3.65},       {"2 1/2", 76.1, 2, 76.1, 3.65},
    {"3", 88.9, 2, 88.9, 4.05},       {"4", 108, 2.5, 114.3, 4.5},      {"NW125", 139.7, 5.35, 139.7, 5.35},
    {"NW150", 168.3, 5.65, 168.3, 5.65}};
// Outside diameter and wall in millimetres. Row 0 is a marker: GetHeaderData then takes the coil
// tube's own dimensions instead of the zeros.
const double kRefrigerantHeaders[12][2] = {{0, 0},      {12, 1},     {16, 1},     {22, 1},
                                           {28, 1.5},   {35, 1.5},   {42, 1.5},   {54, 2},
                                           {76.1, 2},   {88.9, 2},   {108, 2.5},  {114.3, 2.5}};

int ClampRow(int i, int rows) {
  // a choice beyond the table takes its last row, a negative one the first
  if (i < 0) return 0;
  if (i >= rows) return rows - 1;
  return i;
}

}  // namespace

// An unknown geometry returns the default-constructed record, not an error.
GeometryData GetGeometryData(int geometry) {
  GeometryData d;
  if (const GeometryRow* r = FindGeometry(geometry)) {
    d.tubeOutsideDiameter = r->tubeOD / 1000.0;
    d.tubeStep = r->tubeStep / 1000.0;
    d.rowPitch = r->rowPitch / 1000.0;
    d.geometryKind = r->kind;
    d.inLine = r->inLine;
  }
  return d;
}

void GetGeometryData(int geometry, double& tubeOutsideDiameter, double& tubeStep, double& rowPitch,
                     double& geometryKind, double& inLine) {
  const GeometryData d = GetGeometryData(geometry);
  tubeOutsideDiameter = d.tubeOutsideDiameter;
  tubeStep = d.tubeStep;
  rowPitch = d.rowPitch;
  geometryKind = d.geometryKind;
  inLine = d.inLine;
}

// Returns the zero character, not the digit 0, for an unknown geometry.
char GeometryCodeLetter(int geometry) {
  const GeometryRow* r = FindGeometry(geometry);
  return r ? r->letter : 0;
}

// Counts how many circuit thresholds have been reached, and that count is the header row.
// Refrigerant modes 3 and 4 use one list, the other modes choose a list by tube size.
int GetAutoHeaderIndex(int mode, int geometry, int circuits, double tubeSize, double sizeInMetres) {
  if (mode == 3 || mode == 4) {
    // Ten circuits reach 2, 5 and 8, giving row 3, the 22 mm header. A single circuit gives 0,
    // meaning the header is the tube itself.
    static const int thresholds[7] = {2, 5, 8, 13, 25, 38, 51};
    int n = 0;
    while (n < 7 && circuits >= thresholds[n]) ++n;
    return n;
  }
  double key;
  // sizeInMetres is used as a flag: nonzero means tubeSize is in metres and must be turned into a
  // key, zero means it already is one. A size of 0.010 m gives 10 * 16 / 25.4 = 6.3, so key 6, or
  // key 10 for a millimetre-keyed geometry.
  if (sizeInMetres != 0.0) {
    key = MillimetreKeyed(geometry) ? RoundHalfEven(tubeSize * 1000.0)
                                    : RoundHalfEven(tubeSize * 1000.0 * 16.0 / 25.4);
  } else {
    key = tubeSize;
  }
  static const int tableA[10] = {2, 5, 8, 15, 23, 39, 53, 84, 141, 193};
  static const int tableB[10] = {0, 2, 6, 10, 16, 27, 37, 58, 96, 132};
  static const int tableC[10] = {0, 0, 2, 6, 9, 15, 20, 32, 54, 73};
  const int* table = nullptr;
  if (key == 5 || key == 7) table = tableA;
  else if (key == 6) table = tableB;
  else if (key == 8 || key == 10 || key == 17 || key == 23) table = tableC;
  // A tube size without a table ends on index 0, the smallest header.
  if (!table) return 0;
  int n = 0;
  // The lists ascend, so the count is also the position. Key 6 with 12 circuits passes 0, 2, 6 and
  // 10 and gives row 4, the size named 1. The leading zeros set a minimum size for larger tubes.
  for (int i = 0; i < 10; ++i)
    if (table[i] <= circuits) ++n;
  return n;
}

// Chooses a header row, automatically or from sizeIndex, and converts it to metres. Modes 3 and 4
// use the refrigerant table and always copper; other modes use the fluid table in copper or steel.
HeaderData GetHeaderData(int mode, int geometry, int sizeIndex, int circuits, int material, double tubeSize,
                         int sizeInMetres, double ownTubeWall, int upsizeHeader) {
  HeaderData h;
  h.chosenIndex = 0;
  if (mode == 3 || mode == 4) {
    const bool automatic = sizeIndex == -1 || sizeIndex == 10;
    int idx;
    if (automatic) {
      idx = GetAutoHeaderIndex(mode, geometry, circuits, tubeSize, sizeInMetres);
      // Index 0 is left alone because it stands for the tube itself. Ten circuits on a 0.0167 m
      // tube go from 3 to 5, the 35 mm header. With the extra 2 for larger geometries the highest
      // automatic index is 7 + 2 + 2 = 11, the last row.
      if (upsizeHeader != 0 && idx != 0) idx += tubeSize < 0.012 ? 1 : 2;
      if (LargerHeader(geometry)) idx += 2;
    } else {
      idx = sizeIndex;
    }
    // The index is reported before clamping, so it can lie outside the table while the dimensions
    // come from the nearest row.
    h.chosenIndex = idx;
    const int row = ClampRow(idx, 12);
    double od, wall;
    // These values are already in metres, unlike the table, so they are not divided by 1000.
    if (row == 0) {
      od = tubeSize;
      wall = ownTubeWall;
    } else {
      od = kRefrigerantHeaders[row][0] / 1000.0;
      wall = kRefrigerantHeaders[row][1] / 1000.0;
    }
    h.outsideDiameter = od;
    h.wallThickness = wall;
    h.insideDiameter = od - 2.0 * wall;
    h.density = 8960;
    return h;
  }
  // In this branch 13, one past the last row, also means automatic. The highest automatic result
  // is 10 + 2 = 12, still inside the table.
  const bool automatic = sizeIndex == -1 || sizeIndex == 13;
  int idx = automatic ? GetAutoHeaderIndex(mode, geometry, circuits, tubeSize, sizeInMetres) : sizeIndex;
  if (automatic && LargerHeader(geometry)) idx += 2;
  h.chosenIndex = idx;
  const HeaderRow& r = kFluidHeaders[ClampRow(idx, 13)];
  if (material != 1) {
    h.outsideDiameter = r.stOD / 1000.0;
    h.wallThickness = r.stWall / 1000.0;
    h.sizeName = r.name;
    h.density = 7850;
  } else {
    // A single 7 mm circuit takes the tube's own size as its header. This overrides an explicitly
    // chosen size as well, while chosenIndex keeps the table index.
    if (geometry == 4 && circuits == 1) {
      h.outsideDiameter = 0.007;
      h.wallThickness = 0.0005;
      h.sizeName = "7";
    } else if (geometry >= 23 && geometry <= 30 && circuits == 1) {
      h.outsideDiameter = 0.003;
      h.wallThickness = 0.0005;
      h.sizeName = "5";
    } else {
      h.outsideDiameter = r.cuOD / 1000.0;
      h.wallThickness = r.cuWall / 1000.0;
      h.sizeName = r.name;
    }
    h.density = 8960;
  }
  h.insideDiameter = h.outsideDiameter - 2.0 * h.wallThickness;
  return h;
}

void GetHeaderData(int mode, int geometry, int sizeIndex, int circuits, int material, double tubeSize,
                   int sizeInMetres, double ownTubeWall, int upsizeHeader, double& outsideDiameter,
                   double& wallThickness, double& insideDiameter, char* sizeName, double& density,
                   int& chosenIndex) {
  const HeaderData h =
      GetHeaderData(mode, geometry, sizeIndex, circuits, material, tubeSize, sizeInMetres, ownTubeWall, upsizeHeader);
  outsideDiameter = h.outsideDiameter;
  wallThickness = h.wallThickness;
  insideDiameter = h.insideDiameter;
  density = h.density;
  chosenIndex = h.chosenIndex;
  // The caller's buffer must hold six characters, since the longest names, such as NW125, have
  // five plus the terminator. In modes 3 and 4 it is not written at all.
  if (sizeName && !(mode == 3 || mode == 4)) std::strcpy(sizeName, h.sizeName.c_str());
}

void GetTypeFactors(int headerConfiguration, double& bendShare, double& bendAngle) {
  bendShare = headerConfiguration == 1 ? 0.5 : (headerConfiguration == 2 ? 0.33 : 0.0);
  bendAngle = 90.0;
}

// Diameter and thickness are in millimetres, so dividing by 1000000 brings the ring area to square
// metres. A 22 x 1 mm pipe of density 8960 weighs about 0.59 kg per metre. An unknown item gives
// 0.
double GetPipeMass(int item, double length) {
  int found = 0;
  const PriceItem p = GetPriceItemData(item, found);
  if (!found) return 0.0;
  const double od = p.diameter, id = p.diameter - 2.0 * p.thickness;
  return p.density / 1000000.0 * length * 3.14159265359 / 4.0 * (od * od - id * id);
}

double AddFivePercent(double x) { return x * 1.05; }

}  // namespace coilcalc

extern "C" {

// The comparison is exact and case-sensitive. Null and unknown names give 0, an index no catalogue
// row uses.
int GetGeometryCodeFromString(const char* name) {
  if (!name) return 0;
  for (const auto& r : coilcalc::kGeometries)
    if (std::strcmp(r.name, name) == 0) return r.index;
  return 0;
}

// Returns millimetres straight from the table, whereas GetGeometryData gives the same step in
// metres: 25 against 0.025 for geometry 1.
double GetTubeStep(int geometry) {
  const auto* r = coilcalc::FindGeometry(geometry);
  return r ? r->tubeStep : 0.0;
}

}  // extern "C"
