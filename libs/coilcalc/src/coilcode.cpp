// Coil codes: the writer, the shared reader and the two circuit helpers of the design search.
#include <charconv>
#include <cmath>

#include "CoilCalcInternal.h"

namespace coilcalc {
namespace {

const char* TubeCode(int t) {
  static const char* codes[45] = {
      nullptr,  "CU-.28", "CU-.30", "CU-.35", "CU-.50", "CR-.33", "CX-.36", "CU-.25", "CR-.40",
      nullptr,  nullptr,  "CU-.32", "CU-.35", "CU-.50", "CR-.32", "CR-.35", "CR-.50", "AL-.60",
      "AL-.80", "IN-.50", "CU-.70", "CR-.31", "CU-.41", "CU-.23", "CR-.21", "CR-.23", "CU-.40",
      "CU-.27", "CU-.38", "CR-.38", "CU-.99", "CU-.76", "KU-.63", "CU-.60", "CU-.90", "CU-.71",
      "2A-.50", "4A-.50", "2A-.70", "4A-.70", "2A-A0",  "4A-A0",  "2A-.99", "4A-.99", "FE-.99"};
  return (t >= 0 && t <= 44) ? codes[t] : nullptr;
}

const char* FinCode(int f) {
  static const char* codes[45] = {
      nullptr,  "AL-.10", "AL-.11", "AL-.12", "AL-.15", "AL-.18", "AP-.10", "AP-.12", "AP-.15", "AI-.10",
      "CU-.10", "CS-.10", nullptr,  nullptr,  nullptr,  nullptr,  nullptr,  nullptr,  nullptr,  nullptr,
      nullptr,  "AL-.12", "AL-.15", "AL-.18", "AL-.20", "AL-.23", "AL-.25", "AP-.12", "AP-.20", "AL-.14",
      "AP-.15", "AH-.11", "AM-.15", "AI-.15", nullptr,  nullptr,  nullptr,  nullptr,  "AI-.12", "AI-.18",
      "AI-.20", "AI-.25", "AP-.25", "AM-.25", "FE-.25"};
  return (f >= 0 && f <= 44) ? codes[f] : nullptr;
}

const char* SpacingText(int s) {
  static const char* texts[18] = {nullptr, "1.6", "1.8", "2",   "2.1", "2.3", "2.5", "2.8", "3",
                                  "3.2",   "3.6", "4",   "4.2", "5",   "5.5", "6",   "1.4", "3.8"};
  return (s >= 1 && s <= 17) ? texts[s] : nullptr;
}

// printf("%0*d") without the C library's locale machinery.
std::string Padded(long long v, int width) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v);
  std::string digits(buf, r.ptr);
  std::string out = v < 0 ? "-" : "";
  const int pad = width - static_cast<int>(digits.size()) - (v < 0 ? 1 : 0);
  if (pad > 0) out.append(pad, '0');
  return out + digits;
}

long long TruncLL(double x) {
  if (!(x > -9e18 && x < 9e18)) return 0;  // an unknown geometry (no tube step) writes 0 tubes
  return static_cast<long long>(std::trunc(x));
}

double ReadValue(const std::string& s) {
  double v = 0;
  if (!ParseNumber(s, v)) v = 0;
  return v;
}

std::string SpacingRule(int geometry, const std::string& text) {
  const bool firstRule =
      geometry == 1 || geometry == 2 || geometry == 3 || geometry == 4 || geometry == 9 || geometry == 23 ||
      geometry == 31;
  if (text.empty()) return text;
  if (firstRule) {
    if (text.size() == 3) return std::string{text[0], text[2]};
    if (text.size() == 1) return FormatNumber(ReadValue(text) * 10.0);
    return text;
  }
  std::string s = FormatNumber(ReadValue(text) * 10.0);
  if (s.size() == 3) {
    const double w = ReadValue(s);
    if (w < 110.0) return "A" + s.substr(2);
    if (w < 120.0) return "B" + s.substr(2);
    if (w == 120.0) return "C" + s.substr(2);
  }
  return s;
}

bool IsNumberField(std::string_view s) {
  if (s.empty()) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

}  // namespace

bool ReadCoilCode(std::string_view code, CoilCodeFields& f) {
  f = CoilCodeFields{};
  if (code.size() < 2 || code[1] != '.') return false;
  f.geometryLetter = code[0];
  size_t pos = 2;
  auto textField = [&](std::string& out) {
    const size_t dot = code.find('.', pos);
    if (dot == std::string_view::npos) return false;
    out = std::string(code.substr(pos, dot - pos));
    pos = dot + 1;
    return true;
  };
  // gauges and materials: two characters each in a standard code ("2A-A0" writes the gauge "0")
  if (!textField(f.tubeGauge) || !textField(f.tubeMaterial) || !textField(f.finGauge) || !textField(f.finMaterial))
    return false;
  if (f.tubeMaterial.size() != 2 || f.finMaterial.size() != 2) return false;
  f.tubeField = f.tubeGauge + "." + f.tubeMaterial;
  auto numberField = [&](std::string& out) {
    const size_t dot = code.find('.', pos);
    if (dot == std::string_view::npos) return false;
    out = std::string(code.substr(pos, dot - pos));
    pos = dot + 1;
    return IsNumberField(out);
  };
  if (!numberField(f.tubesPerRow) || !numberField(f.rows) || !numberField(f.length)) return false;
  // The fin spacing may hold a decimal point; the kind of coil ("W.X.X") ends it.
  const size_t marker = code.find(".X.X.", pos + 1);
  if (marker == std::string_view::npos || marker < pos + 2) return false;
  if (code[marker - 2] != '.') return false;
  f.finSpacing = std::string(code.substr(pos, marker - 2 - pos));
  if (f.finSpacing.empty()) return false;
  f.kind = code[marker - 1];
  pos = marker + 5;
  if (!numberField(f.circuits) || !numberField(f.tubes)) return false;
  // pos now stands on "R", the header text starts after "R ".
  const size_t headerStart = pos + 2;
  if (code.size() <= headerStart) return false;
  f.header = std::string(code.substr(headerStart));
  f.standardWidths = f.tubeGauge.size() == 2 && f.finGauge.size() == 2 && f.tubesPerRow.size() == 2 && f.rows.size() == 2 && f.length.size() == 4 &&
                     f.finSpacing.size() == 2 && f.circuits.size() == 3 && f.tubes.size() == 3;
  return true;
}

}  // namespace coilcalc

extern "C" {

char* GetCoilCode(int geometry, int tubesType, int finType, int rippleEdgeFins, int turboFins, int finSpacing,
                  int headerConfiguration, double freeFinSpacing, double height, double nRows, double length,
                  double nCircuits, int notUsedTubes, const char* headerText, int mode) {
  using namespace coilcalc;
  char* buffer = NewTextBuffer();
  if (!buffer) return nullptr;
  if (mode < 1 || mode > 4) return buffer;

  const char letter = GeometryCodeLetter(geometry);
  const double step = GetTubeStep(geometry);
  std::string tubeMat, tubeGauge, finMat, finGauge;
  if (const char* tc = TubeCode(tubesType)) {
    const std::string s(tc);
    tubeMat = s.substr(0, 2);
    tubeGauge = s.substr(4);
  }
  if (const char* fc = FinCode(finType)) {
    std::string s(fc);
    if (geometry != 64 && geometry != 65) {
      if (turboFins != 0) s[0] = rippleEdgeFins != 0 ? 'Y' : 'X';
      else if (rippleEdgeFins != 0) s[0] = 'Z';
      else s[0] = (finType == 10 || finType == 11) ? 'C' : 'A';
    }
    finMat = s.substr(0, 2);
    finGauge = s.substr(4);
  }
  std::string spacing;
  if (finSpacing == 21) spacing = FormatNumber(freeFinSpacing);
  else if (const char* st = SpacingText(finSpacing)) spacing = st;
  spacing = SpacingRule(geometry, spacing);
  if (spacing.size() < 2) spacing.insert(0, 2 - spacing.size(), '0');

  static const char* configs[3] = {"L", "T", "1/3"};
  const std::string config =
      (headerConfiguration >= 0 && headerConfiguration <= 2) ? configs[headerConfiguration] : "";
  const std::string header = headerText ? headerText : "";
  std::string unit;
  if (mode == 1 || mode == 2) {
    if ((geometry == 4 && header == "7") || (geometry >= 23 && geometry <= 30 && header == "5")) unit = "mm ";
    else unit = "\" ";
  } else {
    unit = " ";
  }
  static const char* kinds[5] = {"", ".W.X.X", ".W.X.X", ".C.X.X", ".E.X.X"};

  const double t = step != 0.0 ? height / step : 0.0;  // an unknown geometry writes 0 tubes
  const long long tubes = TruncLL(t * nRows - notUsedTubes);
  std::string code;
  if (letter) code += letter;
  code += "." + tubeGauge + "." + tubeMat + "." + finGauge + "." + finMat;
  code += "." + Padded(RoundHalfEven(t), 2);
  code += "." + Padded(RoundHalfEven(nRows), 2);
  code += "." + Padded(RoundHalfEven(length), 4);
  code += "." + spacing;
  code += kinds[mode];
  code += "." + Padded(RoundHalfEven(nCircuits), 3);
  code += "." + Padded(tubes, 3);
  code += ".R " + header + unit + config;
  const size_t n = code.size() < kTextBufferSize - 1 ? code.size() : kTextBufferSize - 1;
  code.copy(buffer, n);
  buffer[n] = 0;
  return buffer;
}

double GetMaxCCC(double rows, double tubesPerRow) {
  using namespace coilcalc;
  return RoundDecimals(rows * tubesPerRow / (2.0 * FloorInt((rows + 3.0) / 4.0)), 0);
}

double GetX(int circuitsType) {
  if (circuitsType == 1 || circuitsType == 3) return 1.0;
  if (circuitsType == 2) return 3.0;
  return 0.0;
}

}  // extern "C"
