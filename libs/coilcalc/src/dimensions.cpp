// External dimensions of a coil, from its code or its values.
#include <cmath>
#include <cstring>

#include "CoilCalcInternal.h"

namespace coilcalc {
namespace {

struct Dims {
  double casingDepth = 0, rearMargin = 0, rowSpan = 0, frontMargin = 0, casingHeight = 0, flangeWidth1 = 0,
         flangeWidth2 = 0, finnedHeight = 0, connectionOffset2 = 0, connectionDistance = 0, connectionOffset1 = 0,
         casingLength = 0, endPlateWidth = 0, finnedLength = 0, connectionLength = 0, headerSideLength = 0,
         expansionAllowance = 0, headerDiameter = 0, headerLength = 0, supportCount = 0,
         headerConnectionDiameter = 0, otherConnectionDiameter = 0, tubeStep = 0, frameProfile = 0;
  int adjustedRows = 0;
  double S = 0;  // tube step, mm
};

double Round0(double x) { return RoundDecimals(x, 0); }
double Round1(double x) { return RoundDecimals(x, 1); }

double NextPipeSize(double d) {
  static const double from[11] = {12, 16, 22, 28, 35, 42, 54, 76.1, 88.9, 108, 114.3};
  static const double to[11] = {16, 22, 28, 35, 42, 54, 76.1, 88.9, 108, 114.3, 114.3};
  for (int i = 0; i < 11; ++i)
    if (d == from[i]) return to[i];
  return 22;
}

int DistributorBlock(int g) {
  if (g == 4 || (g >= 23 && g <= 30)) return 0;
  if (g == 1 || g == 2 || g == 9 || g == 11 || g == 12 || g == 31 || g == 51 || g == 52 || g == 54 || g == 61)
    return 1;
  return 2;
}

void Distributor(int block, int circuits, double& size, double& offset) {
  struct Band { int upTo; double size, offset; };
  static const Band first[] = {{1, 0, 0},    {3, 16, 32},  {4, 18, 31},  {5, 20, 30},  {7, 22, 29},
                               {8, 25, 27},  {10, 28, 25}, {12, 32, 23}, {14, 36, 21}, {16, 40, 19},
                               {18, 45, 15}, {22, 50, 13}, {24, 55, 10}, {25, 60, 7},  {28, 65, 3},
                               {30, 70, 0},  {33, 80, 0},  {36, 85, 0},  {39, 90, 0},  {42, 95, 0},
                               {44, 100, 0}, {46, 105, 0}, {48, 110, 0}, {51, 120, 0}, {55, 130, 0}};
  static const Band last[] = {{1, 0, 0},    {2, 19, 32},  {3, 20, 32},  {4, 22, 31},  {5, 25, 30},
                              {7, 28, 29},  {8, 32, 27},  {10, 36, 25}, {12, 40, 23}, {14, 45, 21},
                              {15, 45, 19}, {16, 50, 19}, {18, 55, 15}, {22, 65, 13}, {23, 65, 10},
                              {24, 70, 10}, {25, 70, 7},  {27, 70, 3},  {28, 75, 3},  {37, 90, 0},
                              {41, 100, 0}, {45, 110, 0}, {49, 120, 0}, {53, 130, 0}, {55, 140, 0}};
  const Band* t = block == 2 ? last : first;
  const int n = block == 2 ? sizeof last / sizeof last[0] : sizeof first / sizeof first[0];
  for (int i = 0; i < n; ++i) {
    if (circuits <= t[i].upTo) {
      size = t[i].size;
      offset = t[i].offset;
      return;
    }
  }
  size = offset = 0;
}

bool SupportGroup2100(int g) {
  return g == 1 || g == 2 || g == 4 || g == 9 || (g >= 23 && g <= 30) || (g >= 51 && g <= 55);
}

int TruncInt(double x) {
  if (!(x > -2147483648.0 && x < 2147483647.0)) return 0;
  return static_cast<int>(std::trunc(x));
}

// The two workers. Returns 0 or -1 (invalid input).
int ComputeRaw(bool fast, int mode, int geometry, int headerValue1, int headerValue2, double fluidInletTemperature,
            double length, double tubesForRow, double nRows, double nCircuits, int standardHeader, Dims& d) {
  if (mode < 1 || mode > 4) return -1;
  const int circuits = TruncInt(nCircuits);
  if (mode == 4 && (circuits < 1 || circuits > 55)) return -1;  // outside the distributor table
  const GeometryData g = GetGeometryData(geometry);
  const double S = g.tubeStep * 1000.0, P = g.rowPitch * 1000.0;
  d.S = S;
  const double collar = g.tubeOutsideDiameter * 1.05;
  if (headerValue1 < -1000) headerValue1 = -1;
  d.tubeStep = g.tubeStep;
  d.finnedLength = length;

  double H = 0, D = 0, E = 0;
  if (mode == 1 || mode == 2) {
    H = 1000.0 * GetHeaderData(mode, geometry, headerValue2, circuits, 2, collar, 1, 0.0, 0).outsideDiameter;
  } else {
    const double A =
        Round1(1000.0 * GetHeaderData(mode, geometry, headerValue1, circuits, 1, collar, 1, 0.0, 1).outsideDiameter);
    const double B =
        Round1(1000.0 * GetHeaderData(mode, geometry, headerValue2, circuits, 1, collar, 1, 0.0, 0).outsideDiameter);
    if (mode == 3) { D = A; E = B; }
    else { D = B; E = A; }
    H = NextPipeSize(D);
    d.headerConnectionDiameter = D;
    d.otherConnectionDiameter = E;
  }
  d.headerDiameter = H;

  double distSize = 0, distOffset = 0;
  if (mode == 4) Distributor(DistributorBlock(geometry), circuits, distSize, distOffset);

  // margins and row span
  double margin;
  if (mode == 1 || mode == 2) margin = Round0(H / 2.0 + 20.0);
  else if (mode == 3) margin = Round0(D / 2.0 + 20.0);
  else margin = Round0(std::fmax(distSize, D) / 2.0 + 20.0);
  const double rowsSpan = (nRows - 1.0) * P;
  double minSpan;
  if (mode == 1 || mode == 2) minSpan = H + 15.0;
  else if (mode == 3) minSpan = 0.5 * D + 0.5 * E + 15.0;
  else minSpan = 0.5 * D + 0.5 * distSize + 15.0;
  if (fast && (mode == 1 || mode == 2)) {
    d.rowSpan = rowsSpan >= H ? Round0(rowsSpan) : Round0(H + 10.0);
    d.casingDepth = std::fmax(Round0(d.rowSpan + H + 20.0), Round0(rowsSpan) + 100.0);
    d.frontMargin = d.rearMargin = Round0((d.casingDepth - d.rowSpan) / 2.0);
  } else {
    d.frontMargin = d.rearMargin = margin;
    d.rowSpan = Round0(std::fmax(rowsSpan, minSpan));
    d.casingDepth = d.frontMargin + d.rowSpan + d.rearMargin;
  }

  d.finnedHeight = tubesForRow * S;
  d.headerLength = tubesForRow < nCircuits ? d.finnedHeight : d.finnedHeight * (nCircuits - 1.0) / nCircuits;
  if (fast) {
    d.flangeWidth1 = 20;
    d.flangeWidth2 = 40;
    d.casingHeight = Round0(20.0 + d.finnedHeight + 40.0);
  } else {
    d.flangeWidth1 = 25;
    d.casingHeight = Round0(25.0 + d.finnedHeight + 25.0);
  }

  const double F1 = fast ? 20.0 : 25.0, F2 = fast ? 40.0 : 25.0;
  const double K1 = S / 4.0 + F1 - S / 2.0, K2 = S / 4.0 + F2 - S / 2.0;
  if (mode == 1 || mode == 2) {
    if (fast) {
      d.connectionOffset1 = Round0(H / 2.0 + 20.0 + 10.0);
      d.connectionOffset2 = Round0(H / 2.0 + 40.0 + 10.0);
    } else if (standardHeader == 1) {
      d.connectionOffset1 = d.connectionOffset2 = Round0(K1 + H / 2.0);
    } else {
      d.connectionOffset1 = d.connectionOffset2 = Round0(S / 2.0 + 15.0);
    }
  } else if (mode == 3) {
    d.connectionOffset2 = Round0(K2 + D / 2.0);
    d.connectionOffset1 = Round0(K1 + E / 2.0);
  } else {
    d.connectionOffset2 = Round0(d.finnedHeight / 4.0);
    d.connectionOffset1 = Round0(K1 + D / 2.0);
  }
  d.connectionDistance = d.casingHeight - d.connectionOffset1 - d.connectionOffset2;

  d.expansionAllowance =
      std::fmax((std::fabs(fluidInletTemperature - 20.0) / 4000.0 + 0.02) * d.headerLength, 0.6 * H) + 30.0;

  const double R = d.finnedHeight - 2.0 * S;
  const double c = (mode == 1 || mode == 2) ? 0.01375 + 0.02 : 0.015625 + 0.02;
  const double Q = (mode == 1 || mode == 2) ? H : D;
  const double X = std::fmax(0.6 * Q + 30.0 + R / 100.0, c * R + 30.0);
  double side;
  if (mode == 4) side = std::fmax(Round0(X + D), 2.0 * distSize + distOffset);
  else side = X + Q;
  d.headerSideLength = Round0(side);
  d.endPlateWidth = fast ? 40.0 : 25.0;
  d.casingLength = d.headerSideLength + d.finnedLength + d.endPlateWidth;

  const double cl = Q >= 60.0 ? 2.5 * Q : 150.0;
  d.connectionLength = Round0(cl / 5.0) * 5.0;
  d.supportCount = std::trunc(length / (SupportGroup2100(geometry) ? 2100.0 : 1500.0));

  d.frameProfile = headerValue1 < 68 ? 70.0 : 80.0;
  d.adjustedRows = AdjustedRowCount(tubesForRow, nRows);
  (void)standardHeader;
  return 0;
}

// The dimensions, or 1002 when a dimension comes out as no finite number.
int Compute(bool fast, int mode, int geometry, int headerValue1, int headerValue2, double fluidInletTemperature,
            double length, double tubesForRow, double nRows, double nCircuits, int standardHeader, Dims& d) {
  const int r = ComputeRaw(fast, mode, geometry, headerValue1, headerValue2, fluidInletTemperature, length,
                           tubesForRow, nRows, nCircuits, standardHeader, d);
  if (r != 0) return r;
  const double v[] = {d.casingDepth, d.rearMargin, d.rowSpan, d.frontMargin, d.casingHeight, d.flangeWidth1,
                      d.flangeWidth2, d.finnedHeight, d.connectionOffset2, d.connectionDistance,
                      d.connectionOffset1, d.casingLength, d.endPlateWidth, d.finnedLength, d.connectionLength,
                      d.headerSideLength, d.expansionAllowance, d.headerDiameter, d.headerLength, d.supportCount,
                      d.headerConnectionDiameter, d.otherConnectionDiameter, d.tubeStep, d.frameProfile};
  for (double x : v)
    if (!std::isfinite(x)) return 1002;
  return 0;
}

std::string CoilTypeText(int mode, int standardHeader, const Dims& d) {
  std::string t = mode == 3 ? "C" : (mode == 4 ? "E" : "W");
  if (standardHeader != 0) t += "1";
  else if (mode == 3 || mode == 4 || d.finnedHeight >= d.headerLength + d.headerDiameter + d.S / 2.0) t += "2";
  else t += "3";
  return t;
}

void Put(double* p, double v) {
  if (p) *p = v;
}

int ConnectionSizeIndex(const std::string& s) {
  static const char* names[12] = {"", "12", "16", "22", "28", "35", "42", "54", "76.1", "88.9", "108", "114.3"};
  for (int i = 1; i < 12; ++i)
    if (s == names[i]) return i;
  return 0;
}

int GeometryFromLetter(char c) {
  switch (c) {
    case '5': return 1;  case '6': return 2;  case '3': return 23; case '7': return 4;  case '8': return 3;
    case '9': return 9;  case 'A': return 12; case 'B': return 11; case 'X': return 16; case 'R': return 17;
    case 'E': return 19; case 'F': return 20; case 'G': return 21; case 'H': return 53; case 'I': return 25;
    case 'J': return 26; case 'K': return 54; case 'L': return 60; case 'M': return 61; case 'N': return 30;
    case 'O': return 31; case '1': return 51; case 'C': return 52; case 'P': return 64; case 'S': return 65;
    case 'T': return 66; case 'U': return 62; case 'W': return 63;
    default: return 0;
  }
}

int TubeTypeFromField(const std::string& f, int geometry) {
  struct Row { const char* text; int type; };
  static const Row rows[] = {
      {"28.CU", 1},  {"30.CU", 2},  {"35.CU", 3},  {"50.CU", 4},  {"33.CR", 5},  {"36.CX", 6},  {"25.CU", 7},
      {"40.CR", 8},  {"32.CU", 11}, {"32.CR", 14}, {"35.CR", 15}, {"50.CR", 16}, {"60.AL", 17}, {"80.AL", 18},
      {"50.IN", 19}, {"70.CU", 20}, {"31.CR", 21}, {"41.CU", 22}, {"23.CU", 23}, {"21.CR", 24}, {"23.CR", 25},
      {"40.CU", 26}, {"27.CU", 27}, {"38.CU", 28}, {"38.CR", 29}, {"99.CU", 30}, {"76.CU", 31}, {"63.KU", 32},
      {"60.CU", 33}, {"90.CU", 34}, {"71.CU", 35}, {"50.2A", 36}, {"50.4A", 37}, {"70.2A", 38}, {"70.4A", 39},
      {"A0.2A", 40}, {"A0.4A", 41}, {"0.2A", 40}, {"0.4A", 41}, {"99.2A", 42}, {"99.4A", 43}, {"99.FE", 44}};
  for (const auto& r : rows) {
    if (f == r.text) {
      if (geometry == 11 && r.type == 3) return 12;
      if (geometry == 11 && r.type == 4) return 13;
      return r.type;
    }
  }
  return -1;
}

struct ParsedCode {
  int mode = 1, geometry = 0, tubesType = 0, headerValue1 = 0, headerValue2 = 0;
  double length = 0, tubesForRow = 0, nRows = 0, nCircuits = 0;
  std::string headerText;
  bool water = false;
};

// Reads a coil code for the dimension exports. Returns 0 or -1.
int ParseForDimensions(const char* code, bool fast, ParsedCode& p) {
  if (!code) return -1;
  CoilCodeFields f;
  const std::string_view text(code);
  if (!ReadCoilCode(text, f)) return -1;
  const char k = f.kind;
  p.mode = (k == 'C' || k == 'c') ? 3 : ((k == 'E' || k == 'e') ? 4 : 1);
  p.geometry = GeometryFromLetter(f.geometryLetter);
  if (!ParseNumber(f.length, p.length) || !ParseNumber(f.tubesPerRow, p.tubesForRow) ||
      !ParseNumber(f.rows, p.nRows) || !ParseNumber(f.circuits, p.nCircuits))
    return -1;
  p.tubesType = TubeTypeFromField(f.tubeField, p.geometry);
  if (p.tubesType < 0) return -1;
  const std::string& h = f.header;
  if (p.mode == 1) {
    p.water = true;
    p.headerValue1 = 2;
    std::string field;
    const size_t q = h.find('"', 1);
    if (q == std::string::npos) {
      if (h[0] != '7') return -1;
      field = h.substr(0, 1);
    } else {
      field = h.substr(0, q);
    }
    static const char* names[13] = {"5/16", "3/8", "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2",
                                    "3",    "4",   "NW125", "NW150"};
    int match = -1;
    for (int i = fast ? 1 : 0; i <= (fast ? 10 : 12); ++i)
      if (field == names[i]) match = i;
    if (match < 0 && field[0] != '7') return -1;
    p.headerValue2 = match < 0 ? 0 : match;
    p.headerText = field[0] == '7' ? std::string("7") : std::string(names[match]) + "\"";
  } else {
    if (h.size() < 6) return -1;  // a refrigerant code needs both connection sizes
    const size_t slash = h.find('/', 1);
    if (slash == std::string::npos) return -1;
    const size_t blank = h.find(' ', slash + 1);
    if (blank == std::string::npos) return -1;
    p.headerValue1 = ConnectionSizeIndex(h.substr(0, slash));
    p.headerValue2 = ConnectionSizeIndex(h.substr(slash + 1, blank - slash - 1));
  }
  return 0;
}

}  // namespace

int AdjustedRowCount(double tubesForRow, double nRows) {
  const int c = TruncInt(tubesForRow * nRows - nRows);
  return (c % 2 != 0) ? TruncInt(nRows + 1.0) : TruncInt(nRows);
}

int CalcExternalDimensions(int mode, int geometry, int /*tubesType*/, int headerValue1, int headerValue2,
                           double fluidInletTemperature, double length, double tubesForRow, double nRows,
                           double nCircuits, int standardHeader, double* out) {
  Dims d;
  const int r = Compute(false, mode, geometry, headerValue1, headerValue2, fluidInletTemperature, length, tubesForRow,
                        nRows, nCircuits, standardHeader, d);
  if (r != 0) return r;
  const double v[22] = {d.casingDepth, d.rearMargin, d.rowSpan, d.frontMargin, d.casingHeight, d.flangeWidth1,
                        d.finnedHeight, d.connectionOffset2, d.connectionDistance, d.connectionOffset1,
                        d.casingLength, d.endPlateWidth, d.finnedLength, d.connectionLength, d.headerSideLength,
                        d.expansionAllowance, d.headerDiameter, d.headerLength, d.supportCount,
                        d.headerConnectionDiameter, d.otherConnectionDiameter, d.tubeStep};
  for (int i = 0; i < 22; ++i) out[i] = v[i];
  return 0;
}

}  // namespace coilcalc

using namespace coilcalc;

extern "C" {

int CoilGetExternalDimensions_FromValues_NoIndex(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2, double fluidInletTemperature,
    double length, double tubesForRow, double nRows, double nCircuits, int standardHeader, double* casingDepth,
    double* rearMargin, double* rowSpan, double* frontMargin, double* casingHeight, double* flangeWidth,
    double* finnedHeight, double* connectionOffset2, double* connectionDistance, double* connectionOffset1,
    double* casingLength, double* endPlateWidth, double* finnedLength, double* connectionLength,
    double* headerSideLength, double* expansionAllowance, double* headerDiameter, double* headerLength,
    double* supportCount, double* headerConnectionDiameter, double* otherConnectionDiameter,
    double* tubeStepMetres) {
  double v[22] = {};
  const int r = CalcExternalDimensions(mode, geometry, tubesType, headerValue1, headerValue2, fluidInletTemperature,
                                       length, tubesForRow, nRows, nCircuits, standardHeader, v);
  if (r != 0) return r;
  double* p[22] = {casingDepth, rearMargin, rowSpan, frontMargin, casingHeight, flangeWidth, finnedHeight,
                   connectionOffset2, connectionDistance, connectionOffset1, casingLength, endPlateWidth,
                   finnedLength, connectionLength, headerSideLength, expansionAllowance, headerDiameter,
                   headerLength, supportCount, nullptr, nullptr, tubeStepMetres};
  for (int i = 0; i < 22; ++i) Put(p[i], v[i]);
  if (mode == 3 || mode == 4) {
    Put(headerConnectionDiameter, v[19]);
    Put(otherConnectionDiameter, v[20]);
  }
  return 0;
}

int CoilGetExternalDimensions_FromValues(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2, double fluidInletTemperature,
    double length, double tubesForRow, double nRows, double nCircuits, int standardHeader, char** coilTypeText,
    double* casingDepth, double* rearMargin, double* rowSpan, double* frontMargin, double* casingHeight,
    double* flangeWidth, double* finnedHeight, double* connectionOffset2, double* connectionDistance,
    double* connectionOffset1, double* casingLength, double* endPlateWidth, double* finnedLength,
    double* connectionLength, double* headerSideLength, double* expansionAllowance, double* headerDiameter,
    double* headerLength, double* supportCount, double* headerConnectionDiameter,
    double* otherConnectionDiameter) {
  double step = 0;
  const int r = CoilGetExternalDimensions_FromValues_NoIndex(
      mode, geometry, tubesType, headerValue1, headerValue2, fluidInletTemperature, length, tubesForRow, nRows,
      nCircuits, standardHeader, casingDepth, rearMargin, rowSpan, frontMargin, casingHeight, flangeWidth,
      finnedHeight, connectionOffset2, connectionDistance, connectionOffset1, casingLength, endPlateWidth,
      finnedLength, connectionLength, headerSideLength, expansionAllowance, headerDiameter, headerLength,
      supportCount, headerConnectionDiameter, otherConnectionDiameter, &step);
  if (r != 0) return r;
  Dims d;
  Compute(false, mode, geometry, headerValue1, headerValue2, fluidInletTemperature, length, tubesForRow, nRows,
          nCircuits, standardHeader, d);
  char* t = NewTextBuffer(CoilTypeText(mode, standardHeader, d));
  if (!t) return -2;
  if (coilTypeText) *coilTypeText = t;
  else CoilCalcTaskMemFree(t);
  return 0;
}

int CoilGetExternalDimensions_FromString(
    const char* code, double fluidInletTemperature, int standardHeader, char** coilTypeText, double* casingDepth,
    double* rearMargin, double* rowSpan, double* frontMargin, double* casingHeight, double* flangeWidth,
    double* finnedHeight, double* connectionOffset2, double* connectionDistance, double* connectionOffset1,
    double* casingLength, double* endPlateWidth, double* finnedLength, double* connectionLength,
    double* headerSideLength, double* expansionAllowance, double* headerDiameter, char** headerText,
    double* headerLength, double* supportCount, double* headerConnectionDiameter,
    double* otherConnectionDiameter) {
  ParsedCode p;
  if (ParseForDimensions(code, false, p) != 0) return -1;
  if (p.water) {
    char* h = NewTextBuffer(p.headerText);
    if (!h) return -2;
    if (headerText) *headerText = h;
    else CoilCalcTaskMemFree(h);
  }
  return CoilGetExternalDimensions_FromValues(
      p.mode, p.geometry, p.tubesType, p.headerValue1, p.headerValue2, fluidInletTemperature, p.length,
      p.tubesForRow, p.nRows, p.nCircuits, standardHeader, coilTypeText, casingDepth, rearMargin, rowSpan,
      frontMargin, casingHeight, flangeWidth, finnedHeight, connectionOffset2, connectionDistance,
      connectionOffset1, casingLength, endPlateWidth, finnedLength, connectionLength, headerSideLength,
      expansionAllowance, headerDiameter, headerLength, supportCount, headerConnectionDiameter,
      otherConnectionDiameter);
}

int CoilGetExternalDimensions_FromValues_NoIndex_Fast(
    int mode, int geometry, int /*tubesType*/, int headerValue1, int headerValue2, double fluidInletTemperature,
    double length, double tubesForRow, double nRows, double nCircuits, int standardHeader, double* casingDepth,
    double* rearMargin, double* rowSpan, double* frontMargin, double* casingHeight, double* flangeWidth1,
    double* flangeWidth2, double* finnedHeight, double* connectionOffset2, double* connectionDistance,
    double* connectionOffset1, double* casingLength, double* endPlateWidth, double* finnedLength,
    double* connectionLength, double* headerSideLength, double* expansionAllowance, double* headerDiameter,
    double* headerLength, double* supportCount, double* headerConnectionDiameter,
    double* otherConnectionDiameter, double* tubeStepMetres, double* frameProfile, int* adjustedRows) {
  Dims d;
  const int r = Compute(true, mode, geometry, headerValue1, headerValue2, fluidInletTemperature, length, tubesForRow,
                        nRows, nCircuits, standardHeader, d);
  if (r != 0) return r;
  Put(casingDepth, d.casingDepth); Put(rearMargin, d.rearMargin); Put(rowSpan, d.rowSpan);
  Put(frontMargin, d.frontMargin); Put(casingHeight, d.casingHeight); Put(flangeWidth1, d.flangeWidth1);
  Put(flangeWidth2, d.flangeWidth2); Put(finnedHeight, d.finnedHeight); Put(connectionOffset2, d.connectionOffset2);
  Put(connectionDistance, d.connectionDistance); Put(connectionOffset1, d.connectionOffset1);
  Put(casingLength, d.casingLength); Put(endPlateWidth, d.endPlateWidth); Put(finnedLength, d.finnedLength);
  Put(connectionLength, d.connectionLength); Put(headerSideLength, d.headerSideLength);
  Put(expansionAllowance, d.expansionAllowance); Put(headerDiameter, d.headerDiameter);
  Put(headerLength, d.headerLength); Put(supportCount, d.supportCount);
  if (mode == 3 || mode == 4) {
    Put(headerConnectionDiameter, d.headerConnectionDiameter);
    Put(otherConnectionDiameter, d.otherConnectionDiameter);
  }
  Put(tubeStepMetres, d.tubeStep);
  Put(frameProfile, d.frameProfile);
  if (adjustedRows) *adjustedRows = d.adjustedRows;
  return 0;
}

int CoilGetExternalDimensions_FromValues_Fast(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2, double fluidInletTemperature,
    double length, double tubesForRow, double nRows, double nCircuits, int standardHeader, char** coilTypeText,
    double* casingDepth, double* rearMargin, double* rowSpan, double* frontMargin, double* casingHeight,
    double* flangeWidth1, double* flangeWidth2, double* finnedHeight, double* connectionOffset2,
    double* connectionDistance, double* connectionOffset1, double* casingLength, double* endPlateWidth,
    double* finnedLength, double* connectionLength, double* headerSideLength, double* expansionAllowance,
    double* headerDiameter, double* headerLength, double* supportCount, double* headerConnectionDiameter,
    double* otherConnectionDiameter, double* frameProfile, int* adjustedRows) {
  if (!(geometry >= 1 && geometry <= 4)) return 1043;
  double step = 0;
  const int r = CoilGetExternalDimensions_FromValues_NoIndex_Fast(
      mode, geometry, tubesType, headerValue1, headerValue2, fluidInletTemperature, length, tubesForRow, nRows,
      nCircuits, standardHeader, casingDepth, rearMargin, rowSpan, frontMargin, casingHeight, flangeWidth1,
      flangeWidth2, finnedHeight, connectionOffset2, connectionDistance, connectionOffset1, casingLength,
      endPlateWidth, finnedLength, connectionLength, headerSideLength, expansionAllowance, headerDiameter,
      headerLength, supportCount, headerConnectionDiameter, otherConnectionDiameter, &step, frameProfile,
      adjustedRows);
  if (r != 0) return r;
  Dims d;
  Compute(true, mode, geometry, headerValue1, headerValue2, fluidInletTemperature, length, tubesForRow, nRows,
          nCircuits, standardHeader, d);
  char* t = NewTextBuffer(CoilTypeText(mode, standardHeader, d));
  if (!t) return -2;
  if (coilTypeText) *coilTypeText = t;
  else CoilCalcTaskMemFree(t);
  return 0;
}

int CoilGetExternalDimensions_FromString_Fast(
    const char* code, double fluidInletTemperature, int standardHeader, char** coilTypeText, double* casingDepth,
    double* rearMargin, double* rowSpan, double* frontMargin, double* casingHeight, double* flangeWidth1,
    double* flangeWidth2, double* finnedHeight, double* connectionOffset2, double* connectionDistance,
    double* connectionOffset1, double* casingLength, double* endPlateWidth, double* finnedLength,
    double* connectionLength, double* headerSideLength, double* expansionAllowance, double* headerDiameter,
    char** headerText, double* headerLength, double* supportCount, double* headerConnectionDiameter,
    double* otherConnectionDiameter, double* frameProfile, int* adjustedRows) {
  ParsedCode p;
  if (ParseForDimensions(code, true, p) != 0) return -1;
  if (p.water) {
    char* h = NewTextBuffer(p.headerText);
    if (!h) return -2;
    if (headerText) *headerText = h;
    else CoilCalcTaskMemFree(h);
  }
  return CoilGetExternalDimensions_FromValues_Fast(
      p.mode, p.geometry, p.tubesType, p.headerValue1, p.headerValue2, fluidInletTemperature, p.length,
      p.tubesForRow, p.nRows, p.nCircuits, standardHeader, coilTypeText, casingDepth, rearMargin, rowSpan,
      frontMargin, casingHeight, flangeWidth1, flangeWidth2, finnedHeight, connectionOffset2, connectionDistance,
      connectionOffset1, casingLength, endPlateWidth, finnedLength, connectionLength, headerSideLength,
      expansionAllowance, headerDiameter, headerLength, supportCount, headerConnectionDiameter,
      otherConnectionDiameter, frameProfile, adjustedRows);
}

}  // extern "C"
