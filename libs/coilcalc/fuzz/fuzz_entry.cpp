// Arbitrary arguments through the calculation entry DLLv5: every number may be any bit pattern
// (no number, infinite, huge), every integer any value, the input check on or off. No call may
// crash, and no call may succeed with a result that is not a finite number or with a state no
// coil can reach (outlet humidity outside 0..100 %, negative condensate, a sensible heat ratio
// outside 0..1, no air flow, a negative pressure drop or capacity).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CoilCalc.h"

namespace {

struct Bytes {
  const uint8_t* p;
  size_t n;
  template <class T>
  T Take() {
    T v{};
    const size_t k = n < sizeof(T) ? n : sizeof(T);
    std::memcpy(&v, p, k);
    p += k;
    n -= k;
    return v;
  }
  // mostly a small integer of the argument's own range, now and then any
  int Int(int lo, int hi) {
    const uint8_t sel = Take<uint8_t>();
    if (sel < 16) return Take<int>();
    return lo + static_cast<int>(Take<uint16_t>() % static_cast<unsigned>(hi - lo + 1));
  }
  // mostly a value of [lo, hi], now and then any double
  double Real(double lo, double hi) {
    const uint8_t sel = Take<uint8_t>();
    if (sel < 24) return Take<double>();
    return lo + (hi - lo) * (Take<uint16_t>() / 65535.0);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes b{data, size};
  const int mode = b.Int(1, 4);
  const int geometry = b.Int(1, 30), tubesType = b.Int(1, 18), finSpacing = b.Int(1, 21);
  const double freeFinSpacing = b.Real(0, 6);
  const int finType = b.Int(1, 11), turboFins = b.Int(0, 1), fluid = b.Int(1, 20);
  const double fluidSpecification = b.Real(0, 100);
  const int headerValue1 = b.Int(0, 10), headerValue2 = b.Int(-1, 13), circuitsType = b.Int(1, 3),
            notUsedTubes = b.Int(0, 6);
  const double maxDrop = b.Real(0, 100000), amsl = b.Real(-500, 7000), fouling = b.Real(0, 0.001),
               safety = b.Real(0, 0.5), airFlow = b.Real(0, 15), airVelocity = b.Real(0, 5),
               airIn = b.Real(-30, 45), humidity = b.Real(0, 1), airOut = b.Real(-30, 60),
               fluidIn = b.Real(-10, 110), fluidOut = b.Real(-10, 110), superheating = b.Real(0, 60),
               subcooling = b.Real(0, 10), tSat = b.Real(-30, 60), fluidFlow = b.Real(0, 0.01),
               tCond = b.Real(25, 60), capacity = b.Real(0, 200000), length = b.Real(0, 4000),
               height = b.Real(0, 2400), nRows = b.Real(0, 10), nCircuits = b.Real(0, 40);
  const int headerConfiguration = b.Int(0, 2);
  const double share = b.Real(0, 1), airProperties = b.Real(0, 2);
  const double user[4] = {b.Real(0, 4500), b.Real(0, 1200), b.Real(0, 0.01), b.Real(0, 0.7)};
  const int inverse = b.Int(1, 4) == 1 ? 1 : b.Int(1, 999);
  const int checkInput = b.Int(0, 1);

  double r[34] = {};
  double props[4] = {};
  double pressure = 0, reynolds = 0;
  int warnings = 0;
  char* code = nullptr;
  char* fluidName = nullptr;
  // a short time limit of its own: a search that runs long ends there, as for any caller
  const int result = DLLv5(
      mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, turboFins, fluid, fluidSpecification,
      headerValue1, headerValue2, circuitsType, notUsedTubes, maxDrop, amsl, fouling, safety, airFlow, airVelocity,
      airIn, humidity, airOut, fluidIn, fluidOut, superheating, subcooling, tSat, fluidFlow, tCond, capacity, length,
      height, nRows, nCircuits, headerConfiguration, share, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7],
      &r[8], &r[9], &r[10], &r[11], &r[12], &r[13], &r[14], &r[15], &r[16], &r[17], &r[18], &r[19], &r[20], &r[21],
      &r[22], &r[23], &r[24], &r[25], &r[26], &r[27], &r[28], &r[29], &r[30], &r[31], &r[32], &r[33], &code,
      &fluidName, &pressure, airProperties, nullptr, user[0], user[1], user[2], user[3], inverse, 30, &reynolds,
      &warnings, &props[0], &props[1], &props[2], &props[3], checkInput);
  CoilCalcTaskMemFree(code);
  CoilCalcTaskMemFree(fluidName);
  if (result == 0) {
    for (double x : r)
      if (!std::isfinite(x)) __builtin_trap();
    // the states the entry's contract rules out for a success (CoilCalcEntry.h)
    const double airFlow = r[0], rh = r[5], airDrop = r[6], shf = r[7], condensate = r[8], fluidDrop = r[16],
                 capacity = r[17];
    if (!(rh >= 0 && rh <= 1 + 1e-9)) __builtin_trap();
    if ((mode == 2 || mode == 4) && !(condensate >= 0)) __builtin_trap();
    if ((mode == 2 || mode == 4) && !(shf >= 0 && shf <= 1 + 1e-9)) __builtin_trap();
    if (!(airFlow > 0) || !(airDrop >= 0) || !(fluidDrop >= 0) || !(capacity >= 0)) __builtin_trap();
  }
  return 0;
}
