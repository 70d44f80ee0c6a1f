// Small services: task allocator, numbers, time limit, tube data and the version text.
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "CoilCalcInternal.h"

namespace {
std::atomic<int> gAllocFailAfter{-1};
std::atomic<double (*)(void)> gClock{nullptr};

double SteadyMilliseconds() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Deadline slots 1 and 2: 0 means no deadline, else a clock value in milliseconds. Each
// thread has its own, so that concurrent calls never arm or disarm each other's deadline.
thread_local double gSlots[2] = {0.0, 0.0};
}  // namespace

extern "C" {

void* CoilCalcTaskMemAlloc(size_t size) {
  int left = gAllocFailAfter.load();
  if (left == 0) return nullptr;
  if (left > 0) gAllocFailAfter.store(left - 1);
  return std::calloc(size ? size : 1, 1);
}

void CoilCalcTaskMemFree(void* buffer) { std::free(buffer); }

char** Version(char** text) {
  char* buffer = coilcalc::NewTextBuffer("1.3.68");
  if (!buffer) return nullptr;
  if (text) *text = buffer;
  else CoilCalcTaskMemFree(buffer);
  return text;
}

double PressureAMSL(double altitude) {
  double h;
  if (altitude >= 999998000.0) {
    h = altitude - 1000000000.0;
  } else {
    if (!(altitude >= -500.0 && altitude <= 7000.0)) return 1022.0;
    h = altitude;
  }
  const double pA = 101325.0 * std::exp(-284.0976 * h / 8314.41 / (15.0 - 0.0065 * h + 273.16));
  const double pB = 101325.0 * std::pow(0.9877, h / 100.0);
  if (h >= 0.0 && h <= 2000.0) return pA;
  if (h > 2100.0) return pB;
  if (h > 2000.0) return pA + (pB - pA) * (h - 2000.0) / 100.0;
  if (h < -50.0) return pB;
  return pA + (pB - pA) * (h - 0.0) / (-50.0);
}

}  // extern "C"

namespace coilcalc {

void SetAllocFailureAfter(int failAfter) { gAllocFailAfter.store(failAfter < 0 ? -1 : failAfter); }

void SetClockSource(double (*clockMilliseconds)(void)) { gClock.store(clockMilliseconds); }

namespace {
std::uint64_t Bits(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}
}  // namespace

void ResultWatch::Watch(double* p) {
  if (p) cells_.push_back({p, Bits(*p)});
}

int ResultWatch::Apply(int code) {
  bool bad = false;
  for (const Cell& c : cells_)
    if (!std::isfinite(*c.p) && Bits(*c.p) != c.before) {
      *c.p = 0;
      bad = true;
    }
  return bad && (code == 0 || code == 1001) ? 1002 : code;
}

char* NewTextBuffer() { return static_cast<char*>(CoilCalcTaskMemAlloc(kTextBufferSize)); }

char* NewTextBuffer(std::string_view text) {
  char* b = NewTextBuffer();
  if (!b) return nullptr;
  const size_t n = text.size() < kTextBufferSize - 1 ? text.size() : kTextBufferSize - 1;
  std::memcpy(b, text.data(), n);
  b[n] = 0;
  return b;
}

double CelsiusToKelvin(double t) { return t + 273.15; }
double MulDiv(double a, double b, double c) { return a * b / c; }
double RoundDecimals(double x, int n) {
  const double p = std::pow(10.0, n);
  return std::floor(x * p + 0.5) / p;
}
double RoundTenDecimals(double x) { return std::floor(x * 1e10 + 0.5) / 1e10; }

int RoundHalfEven(double x) {
  const double a = std::fabs(x);
  const double n = std::trunc(a);
  const double f = a - n;
  double r;
  if (f == 0.5) r = (std::fmod(n, 2.0) != 0.0) ? n + 1.0 : n;
  else r = std::trunc(a + 0.5);
  if (!(r < 2147483647.0)) r = 2147483647.0;  // keeps an infinite or huge value defined
  const int v = static_cast<int>(r);
  return x < 0 ? -v : v;
}

int FloorInt(double x) {
  if (!(x > -2147483648.0 && x < 2147483647.0)) return x > 0 ? 2147483647 : (x < 0 ? (-2147483647 - 1) : 0);
  const int n = static_cast<int>(std::trunc(x));
  if (x < 0 && static_cast<double>(n) != x) return n - 1;
  return n;
}

int IsNaN(double x) { return std::isnan(x) ? 1 : 0; }

std::string FormatNumber(double x) {
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 6);
  if (res.ec != std::errc()) return std::string();
  std::string s(buf, res.ptr);
  if (s.find('.') != std::string::npos) {
    size_t end = s.size();
    while (end > 0 && s[end - 1] == '0') --end;
    if (end > 0 && s[end - 1] == '.') --end;
    s.resize(end);
  }
  if (s.size() == 2 && s[0] == '-' && s[1] == '0') s.erase(0, 1);
  return s;
}

void ZeroPaddedNumber(char* target, int value, int width) {
  if (!target) return;
  char* p = target + std::strlen(target);
  if (value < 0) {  // a negative count has no article key: write "0"
    p[0] = '0';
    p[1] = 0;
    return;
  }
  char digits[16];
  auto res = std::to_chars(digits, digits + sizeof digits, value);
  const int d = static_cast<int>(res.ptr - digits);
  for (int i = 0; i < width - d; ++i) *p++ = '0';
  std::memcpy(p, digits, d);
  p[d] = 0;
}

bool ParseNumber(std::string_view text, double& value) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  if (b == e) return false;
  const char* first = text.data() + b;
  if (*first == '+') ++first;
  auto res = std::from_chars(first, text.data() + e, value);
  return res.ec == std::errc() && res.ptr == text.data() + e;
}

double ClockMilliseconds() {
  auto fn = gClock.load();
  return fn ? fn() : SteadyMilliseconds();
}

double* GetTimeLimitSlot(int slot) {
  if (slot == 1 || slot == 2) return &gSlots[slot - 1];
  return nullptr;
}

void StartTimeLimit(int slot, double milliseconds) {
  double* s = GetTimeLimitSlot(slot);
  if (!s) return;
  if (!(milliseconds > 0)) *s = 0.0;
  else {
    *s = ClockMilliseconds() + milliseconds;
    if (*s == 0.0) *s = 1e-9;  // 0 means "no deadline"
  }
}

bool TimeLimitExpired(int slot) {
  double* s = GetTimeLimitSlot(slot);
  if (!s || *s == 0.0) return false;
  return *s < ClockMilliseconds();
}

int TimeLimitReached(int slot) { return TimeLimitExpired(slot) ? 1 : 0; }

double GetTubeWall(int tubeType, int geometry) {
  double mm;
  if ((geometry == 2 || geometry == 9) && tubeType == 2) mm = 0.28;
  else if (geometry == 3 && tubeType == 3) mm = 0.33;
  else if (geometry == 31 && tubeType == 3) mm = 0.32;
  else if ((geometry == 1 && tubeType == 5) || (geometry == 4 && tubeType == 21)) mm = 0.25;
  else if ((geometry == 2 || geometry == 9) && tubeType == 5) mm = 0.28;
  else if (geometry == 3 && tubeType == 6) mm = 0.34;
  else {
    switch (tubeType) {
      case 1: mm = 0.28; break;
      case 2: mm = 0.30; break;
      case 3: case 12: case 15: mm = 0.35; break;
      case 4: case 13: case 16: case 19: case 36: case 37: mm = 0.50; break;
      case 5: mm = 0.33; break;
      case 6: mm = 0.36; break;
      case 7: mm = 0.25; break;
      case 8: case 26: mm = 0.40; break;
      case 11: case 14: mm = 0.32; break;
      case 17: case 33: mm = 0.60; break;
      case 18: mm = 0.80; break;
      case 20: case 38: case 39: mm = 0.70; break;
      case 21: mm = 0.31; break;
      case 22: mm = 0.41; break;
      case 23: case 25: mm = 0.23; break;
      case 24: mm = 0.21; break;
      case 27: mm = 0.27; break;
      case 28: case 29: mm = 0.38; break;
      case 30: case 42: case 43: case 44: mm = 0.99; break;
      case 31: mm = 0.76; break;
      case 32: mm = 0.63; break;
      case 34: mm = 0.90; break;
      case 35: mm = 0.71; break;
      case 40: case 41: mm = 1.00; break;
      default: mm = 0.0; break;
    }
  }
  return mm / 1000.0;
}

int GetGrooveKind(int tubeType) {
  switch (tubeType) {
    case 5: case 21: case 29: return 1;
    case 6: case 8: case 14: case 15: case 16: case 24: case 25: return 2;
    default: return 0;
  }
}

int GetTubeData(double outsideDiameter, int geometry, int tubeType, TubeData& out) {
  static const double kFactor[3] = {1.0, 1.62, 1.77};
  static const double kHeight[3] = {0.0, 0.19, 0.19};
  static const double kCount[3] = {0.0, 54.0, 70.0};
  static const double kApex[3] = {180.0, 40.0, 30.0};
  static const double kHelix[3] = {0.0, 18.0, 18.0};
  out.wall = GetTubeWall(tubeType, geometry);
  out.innerDiameter = outsideDiameter - 2.0 * out.wall;
  const int k = GetGrooveKind(tubeType);
  const double e = kHeight[k], n = kCount[k];
  const double D = out.innerDiameter * 1000.0;
  const double Dr = D - 2.0 * e;
  const double h = (D == Dr) ? 0.0 : (D + Dr) * kPi * 0.25 / n;
  const double theta = kApex[k] * kPi * 0.5 / 180.0;
  const double b = std::tan(theta) * e;
  out.grooveTopWidth = h + b;
  out.grooveBottomWidth = h - b;
  out.flankTerm = (2.0 * e / std::cos(theta) + out.grooveBottomWidth) * n;
  out.perimeter = (D == Dr) ? D * kPi : n * out.grooveBottomWidth + out.flankTerm;
  out.flowArea = (D + Dr) * (D + Dr) * kPi * 0.0625;
  out.hydraulicDiameter = out.flowArea * 4.0 / out.perimeter * kFactor[k];
  const double allowance = tubeType == 44 ? 0.00327 : 0.002;
  out.roughness = std::sin(kHelix[k] * kPi / 180.0) * e + allowance;
  if (tubeType == 17 || tubeType == 18) { out.density = 2660; out.conductivity = 236; }
  else if (tubeType == 19 || (tubeType >= 36 && tubeType <= 43)) { out.density = 7900; out.conductivity = 16; }
  else if (tubeType == 44) { out.density = 7850; out.conductivity = 73; }
  else { out.density = 8960; out.conductivity = 401; }
  return 0;
}

}  // namespace coilcalc
