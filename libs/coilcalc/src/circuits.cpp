// Circuit checks, availability records, ranks, coil-code field readers, the surface-matching
// factor and the diameter text.
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "CoilCalcInternal.h"
#include "CoilModel.h"

namespace coilcalc {
namespace {

double Whole(double x) { return std::trunc(x); }

int Check(bool recovery, int mode, int fluid, double rows, double circuits, double connection, double tubesPerRow,
          int allowFiveSeven, double* usedTubes) {
  const double total = rows * tubesPerRow;
  const double f = Whole((connection - 1) / 2);
  const double b = 2 * Whole((Whole(total / circuits) - f) / 2) + f;
  const double rest = total - circuits * b;
  const double shortCircuits = circuits - Whole(rest / 2);
  const double longCircuits = circuits - shortCircuits;
  const double used = shortCircuits * b + longCircuits * (b + 2);
  if (usedTubes) *usedTubes = used;
  const double minBase = (mode == 3 || mode == 4) ? 6 : 3;
  if (longCircuits > 0 && b < minBase) return -1;
  if (circuits > 96) return -1;
  static const int t4[] = {2, 4, 6, 8, 10, 12, 14, 16, 20, 24, 28, 32};
  static const int t3[] = {2, 4, 6, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64};
  static const int tw[] = {2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48};
  static const int to[] = {2, 4, 5, 6, 7, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48};
  static const int tr[] = {2, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 54, 56, 64};
  const int* table;
  int n;
  if (recovery) { table = tr; n = sizeof tr / sizeof *tr; }
  else if (mode == 4) { table = t4; n = sizeof t4 / sizeof *t4; }
  else if (mode == 3) { table = t3; n = sizeof t3 / sizeof *t3; }
  else if (fluid == 1) { table = tw; n = sizeof tw / sizeof *tw; }
  else { table = to; n = sizeof to / sizeof *to; }
  const bool even = connection == 1 || connection == 2;
  const bool odd = connection == 3 || connection == 4;
  if (!even && !odd) return -1;
  for (int i = 0; i < n; ++i) {
    const int v = table[i];
    if ((v == 5 || v == 7) && !allowFiveSeven) continue;
    if (!recovery && v < 2 * Whole((rows + 3) / 4)) continue;
    double candidate;
    if (even) candidate = RoundDecimals(used / v, 0);
    else candidate = recovery ? FloorInt(used / (v - 1)) : RoundDecimals(used / (v - 1), 0);
    if (candidate == circuits) return 0;
  }
  return -1;
}

}  // namespace

double SurfaceMatchingFactor(double st, double sl, double collar, double fin, double pitch, double tubesPerRow,
                             double effectiveRows, double nRows, double length, int kind) {
  const double A = FinnedSurfaceArea(st, sl, collar, fin, pitch, tubesPerRow, nRows, length, kind);
  const double B = FinnedSurfaceArea(st, sl, collar, fin, pitch, tubesPerRow, effectiveRows, length, kind);
  double x = 1, step = 0.1, d = std::fabs(A - B);
  // The iteration cap keeps a degenerate coil (no effective rows) from looping forever
  // when no time limit is armed.
  for (int i = 0; d > 0.000001 && !TimeLimitReached(1) && i < 100000; ++i) {
    const double W = FinnedSurfaceArea(st, sl * x, collar, fin, pitch, tubesPerRow, effectiveRows, length, kind);
    d = std::fabs(A - W);
    if (A > W) x += step;
    else {
      x -= step;
      step /= 10;
    }
  }
  return x;
}

bool FormatDiameterText(double value, std::string& text) {
  text.clear();
  // the caller's buffer holds 32 bytes at least: larger numbers (and non-numbers) have no text
  if (!std::isfinite(value) || std::fabs(value) >= 1e15) return false;
  char buf[64];
  double frac = value - std::trunc(value);
  auto r = std::to_chars(buf, buf + sizeof buf - 1, frac, std::chars_format::fixed, 6);
  if (r.ec != std::errc()) return false;
  *r.ptr = 0;
  if (std::strlen(buf) > 4 && buf[4] == '5') value += 0.005;
  r = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::fixed, 2);
  if (r.ec != std::errc()) return false;
  std::string s(buf, r.ptr);
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  text = s;
  return true;
}

std::string FormatDiameterText(double value) {
  std::string s;
  FormatDiameterText(value, s);
  return s;
}


// ---- coil-code field readers ------------------------------------------------------------------

char* CodeSubstring(const char* code, int position, int count) {
  if (count > 99 || count < 0 || position < 0 || !code) return nullptr;
  char* b = static_cast<char*>(std::calloc(100, 1));
  if (!b) return nullptr;
  const int len = static_cast<int>(std::strlen(code));
  for (int i = 0; i < count && position + i < len; ++i) b[i] = code[position + i];
  return b;
}

int CodeIntAt(const char* code, int position, int count) {
  char* s = CodeSubstring(code, position, count);
  if (!s) return -1;
  double v = 0;
  const bool ok = ParseNumber(s, v);
  std::free(s);
  if (!ok || !(v > -2147483648.0 && v < 2147483647.0)) return -1;  // not a number: the reader's error value
  return static_cast<int>(v);
}

char CodeCharAt(const char* code, int position) {
  char* s = CodeSubstring(code, position, 1);
  if (!s) return static_cast<char>(255);
  const char c = s[0];
  std::free(s);
  return c;
}

namespace {
bool ReadFields(const char* code, CoilCodeFields& f) { return code && ReadCoilCode(code, f); }
int IntField(const std::string& s) {
  double v = 0;
  if (!ParseNumber(s, v) || !(v > -2147483648.0 && v < 2147483647.0) || v != std::trunc(v)) return -1;
  return static_cast<int>(v);
}
}  // namespace

char CodeKindLetter(const char* code) {
  CoilCodeFields f;
  return ReadFields(code, f) ? f.kind : static_cast<char>(255);
}
int CodeTubeGauge(const char* code) {
  CoilCodeFields f;
  return ReadFields(code, f) ? IntField(f.tubeGauge) : -1;
}
double CodeTubeWall(const char* code) {
  if (code && std::strlen(code) >= 7) {
    const char* ref = "6.28.CU";
    bool same = true;
    for (int i = 0; i < 7; ++i)
      if (std::toupper(static_cast<unsigned char>(code[i])) != ref[i]) same = false;
    if (same) return 0.3;
  }
  return CodeTubeGauge(code) / 100.0;
}
int CodeFinThicknessCode(const char* code) {
  CoilCodeFields f;
  return ReadFields(code, f) ? IntField(f.finGauge) : -1;
}
double CodeFinThickness(const char* code) { return CodeFinThicknessCode(code) / 100.0; }
int CodeTubesPerRow(const char* code) {
  CoilCodeFields f;
  return ReadFields(code, f) ? IntField(f.tubesPerRow) : -1;
}
int CodeRows(const char* code) {
  CoilCodeFields f;
  return ReadFields(code, f) ? IntField(f.rows) : -1;
}
int CodeLength(const char* code) {
  CoilCodeFields f;
  return ReadFields(code, f) ? IntField(f.length) : -1;
}
int CodeFinSpacingCode(const char* code) {
  CoilCodeFields f;
  return ReadFields(code, f) ? IntField(f.finSpacing) : -1;
}
double CodeFinSpacing(const char* code) {
  CoilCodeFields f;
  if (!ReadFields(code, f)) return -0.1;
  std::string s = f.finSpacing;
  // the writer's letter forms: A5 is 105, B2 112, C0 120 tenths
  if (!s.empty() && (s[0] == 'A' || s[0] == 'B' || s[0] == 'C')) s = std::string(s[0] == 'A' ? "10" : (s[0] == 'B' ? "11" : "12")) + s.substr(1);
  double v = 0;
  if (!ParseNumber(s, v)) return -0.1;
  // a spacing the writer kept in millimetres (a point in the field on the point-dropping geometries)
  const char g = f.geometryLetter;
  const bool mmField = s.find('.') != std::string::npos &&
                       (g == '5' || g == '6' || g == '8' || g == '7' || g == '9' || g == '3' || g == 'O');
  return mmField ? v : v / 10.0;
}
int CodeCircuits(const char* code) {
  CoilCodeFields f;
  return ReadFields(code, f) ? IntField(f.circuits) : -1;
}
int CodeTubeCount(const char* code) {
  CoilCodeFields f;
  return ReadFields(code, f) ? IntField(f.tubes) : -1;
}
unsigned char CodeGeometry(const char* code) {
  if (!code || !code[0]) return 0;
  switch (code[0]) {
    case '5': return 1;  case '6': return 2;  case '8': return 3;  case 'B': return 11; case 'A': return 12;
    case '3': return 23; case '7': return 4;  case '9': return 9;  case 'F': return 20; case 'G': return 21;
    case 'H': return 24; case 'I': return 25; case 'J': return 26; case 'K': return 27; case 'L': return 28;
    case 'M': return 29; case 'N': return 30; case 'O': return 31; case '1': return 51; case 'C': return 52;
    case 'E': return 55; case 'U': return 62; case 'W': return 63; case 'P': return 64; case 'S': return 65;
    case 'T': return 66; case 'R': return 17;
    default: return 0;
  }
}

}  // namespace coilcalc

// ---- exported classes --------------------------------------------------------------------------

AvailabilityElement::AvailabilityElement() {}
Availability::Availability() {}
Availability::~Availability() {
  for (auto*& e : elements) {
    delete e;
    e = nullptr;
  }
}

extern "C" {

int CheckCCC(int mode, int fluid, double rows, double circuits, double connection, double tubesPerRow,
             int allowFiveSeven, double* usedTubes) {
  return coilcalc::Check(false, mode, fluid, rows, circuits, connection, tubesPerRow, allowFiveSeven, usedTubes);
}

int CheckCCCRecovery(int mode, double rows, double circuits, double connection, double tubesPerRow,
                     int allowFiveSeven, double* usedTubes) {
  return coilcalc::Check(true, mode, 0, rows, circuits, connection, tubesPerRow, allowFiveSeven, usedTubes);
}

int MaxRank(void) { return 24; }

int SimpleRank(int rows) {
  switch (rows) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 8: case 10: case 12: case 16: case 20: case 24: return 1;
    default: return 0;
  }
}

int FormatDiameter(char* buffer, double value) {
  if (!buffer) return 0;
  std::string s;
  const bool ok = coilcalc::FormatDiameterText(value, s);
  std::memcpy(buffer, s.c_str(), s.size() + 1);
  return ok ? 1 : 0;
}

}  // extern "C"
