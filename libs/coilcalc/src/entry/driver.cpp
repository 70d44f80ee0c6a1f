// The calculation driver: one rating or design, or a search that adjusts the fluid outlet
// temperature, the fluid flow or the safety factor until the air outlet temperature meets
// the requested value; the circuit search; the final capacity rule.
#include <climits>
#include <cmath>

#include "CoilCalcEntry.h"
#include "Entry.h"

namespace coilcalc::entry {
namespace {

BaseRunner g_runner = nullptr;

int Run(Inputs& in, const Outputs& out, int inverse, int checkInput, int doNotUseStrings, double minCapacity,
        double maxCapacity) {
  BaseRunner r = g_runner ? g_runner : &RunBase;
  return r(in, out, inverse, checkInput, doNotUseStrings, minCapacity, maxCapacity);
}

int EndRule(const Outputs& out, int result) {
  if (*out.maxCapacity == 0) *out.maxCapacity = *out.nominalCapacity;
  if (*out.nominalCapacity > *out.maxCapacity) return 1036;
  if (result == 0 && TimeLimitExpired(1)) return 1001;
  return result;
}

int StartExponent(double best) {
  if (best >= 1) return 0;
  if (best < 0.0001) return -5;
  if (best < 0.001) return -4;
  if (best < 0.01) return -3;
  if (best < 0.1) return -2;
  return -1;
}

struct Call {
  const Outputs& out;
  int inverse, checkInput, doNotUseStrings;
  double minCapacity, maxCapacity;
  int operator()(Inputs& in) const {
    return Run(in, out, inverse, checkInput, doNotUseStrings, minCapacity, maxCapacity);
  }
};

int Body(const Inputs& input, const Outputs& out, int inverse, int timeout, int checkInput, int doNotUseStrings,
         double minCapacity, double maxCapacity);

int SafetyFactorSearch(Inputs& in, const Outputs& out, const Call& run) {
  const double initial = in.safetyFactor;
  int code = run(in);
  if (code != 0) return EndRule(out, code);
  const double first = *out.nominalCapacity;
  const double target = in.airOutletTemperature;
  const bool heats = in.mode == 1 || in.mode == 3;
  auto tooMuch = [&] { return heats ? *out.airOutletTemperature > target : *out.airOutletTemperature < target; };
  double step = 0.01;
  while (step > 0.001 && !TimeLimitExpired(1)) {
    code = run(in);
    if (*out.airOutletTemperature == target || code != 0) break;
    while (tooMuch() && !TimeLimitExpired(1)) {
      in.safetyFactor += step;
      code = run(in);
      if (code != 0) break;
    }
    if (code != 0) break;
    in.safetyFactor -= step;
    if (in.safetyFactor < initial) in.safetyFactor = initial;
    step /= 10;
  }
  code = run(in);
  if (code == 0) *out.maxCapacity = first;
  return EndRule(out, code);
}

int ValueSearch(Inputs& in, const Outputs& out, const Call& run, int kind) {
  double& adjusted = kind == 2 ? in.fluidOutletTemperature : in.fluidFlowRate;
  const double target = in.airOutletTemperature;
  double best = adjusted;
  int code = run(in);
  if (code != 0 || EqualToHundredths(*out.airOutletTemperature, target)) return EndRule(out, code);
  double dev = *out.airOutletTemperature - target;
  double bestAbs = std::fabs(dev);
  int sign = 1;
  const int e0 = StartExponent(best);
  int e = e0;
  bool found = false;
  while (e - e0 > -3 && !TimeLimitExpired(1)) {
    const double trial = best + sign * std::pow(10.0, e);
    if (trial <= 0) {
      e -= 1;
      sign = 1;
      continue;
    }
    adjusted = trial;
    code = run(in);
    found = code == 0 && EqualToHundredths(*out.airOutletTemperature, target);
    if (found || code != 0) {
      best = trial;
      break;
    }
    const double d = *out.airOutletTemperature - target;
    if ((d > 0 && dev > 0) || (d < 0 && dev < 0)) {
      if (std::fabs(d) <= bestAbs) {
        best = trial;
        dev = d;
        bestAbs = std::fabs(d);
      } else if (sign == 1) {
        sign = -1;
      } else {
        e -= 1;
        sign = 1;
      }
    } else {
      if (std::fabs(d) <= bestAbs) {
        best = trial;
        dev = d;
        bestAbs = std::fabs(d);
      }
      e -= 1;
      sign = 1;
    }
  }
  if (!found) return 1002;
  adjusted = best;
  code = run(in);
  return EndRule(out, code);
}

int CircuitSearch(const Inputs& in, const Outputs& out, int inverse, int checkInput, int doNotUseStrings,
                  double minCapacity, double maxCapacity) {
  const double step = GetTubeStep(in.geometry);
  const double tubes = step != 0 ? in.height / step : 0;
  // without rows (or tubes) there is no circuit count to try
  const double limit = (in.nRows >= 1 && tubes > 0) ? GetMaxCCC(in.nRows, tubes) : 0;
  double bestDiff = INT_MAX;
  int bestC = 0;
  for (int c = 1; c < limit && !TimeLimitExpired(1); ++c) {
    *out.maxCapacity = 0;
    Inputs trial = in;
    trial.nCircuits = c;
    const int code = Body(trial, out, inverse, 0, checkInput, doNotUseStrings, minCapacity, maxCapacity);
    if (code != 0) continue;
    const double diff = inverse == 2 ? std::fabs(*out.fluidOutletTemperature - in.fluidOutletTemperature)
                                     : std::fabs(*out.fluidFlowRate - in.fluidFlowRate);
    if (diff >= bestDiff) break;
    bestDiff = diff;
    bestC = c;
  }
  int result = 1002;
  if (bestC != 0) {
    *out.maxCapacity = 0;
    Inputs trial = in;
    trial.nCircuits = bestC;
    result = Body(trial, out, inverse, 0, checkInput, doNotUseStrings, minCapacity, maxCapacity);
  }
  return EndRule(out, result);
}

int Body(const Inputs& input, const Outputs& out, int inverse, int timeout, int checkInput, int doNotUseStrings,
         double minCapacity, double maxCapacity) {
  (void)timeout;
  if (inverse != 1 && inverse != 2 && inverse != 3 && inverse != 4 && inverse != 999) return 1035;
  *out.maxCapacity = 0;
  Inputs in = input;
  const Call run{out, inverse, checkInput, doNotUseStrings, minCapacity, maxCapacity};
  switch (inverse) {
    case 4: return SafetyFactorSearch(in, out, run);
    case 2:
    case 3:
      if (in.nCircuits != 0) return ValueSearch(in, out, run, inverse);
      return CircuitSearch(in, out, inverse, checkInput, doNotUseStrings, minCapacity, maxCapacity);
    default: return EndRule(out, run(in));
  }
}

}  // namespace

void SetBaseRunner(BaseRunner runner) { g_runner = runner; }

bool FixedOutletNotReached(double rated, double target, int mode) {
  const bool heats = mode == 1 || mode == 3;
  return heats ? rated < target - kFixedOutletTolerance : rated > target + kFixedOutletTolerance;
}

int Driver(const Inputs& in, const Outputs& out, int inverse, int timeout, int checkInput, int doNotUseStrings,
           double minCapacity, double maxCapacity, bool armTimeLimit) {
  // Before any search: a count that is no number must not steer the circuit search either.
  if (const int bad = NonFiniteInputCode(in, minCapacity, maxCapacity)) return bad;
  // With the input check on, the rating the searches end on is a state a coil runs at (the
  // searches themselves may try states beyond it on their way).
  // A safety-factor search only raises the caller's safety factor: an air outlet beyond what the
  // coil gives at that factor is not reached, and the rating it ends on is no success.
  auto checked = [&](int code) {
    if (code != 0 || checkInput == 0) return code;
    if (const int state = CoilStateCode(out, in.mode)) return state;
    if (inverse == 4 && FixedOutletNotReached(*out.airOutletTemperature, in.airOutletTemperature, in.mode)) return 1046;
    return 0;
  };
  if (!armTimeLimit)
    return checked(Body(in, out, inverse, timeout, checkInput, doNotUseStrings, minCapacity, maxCapacity));
  TimeLimitGuard guard(timeout);
  return checked(Body(in, out, inverse, timeout, checkInput, doNotUseStrings, minCapacity, maxCapacity));
}

int DLLv9Internal(const Inputs& in, const Outputs& out, int inverse, int timeout, int checkInput,
                  int doNotUseStrings, double minCapacity, double maxCapacity, bool armTimeLimit) {
  char* code = nullptr;
  char* name = nullptr;
  Outputs own = out;
  own.code = &code;
  own.fluidName = &name;
  const int result =
      Driver(in, own, inverse, timeout, checkInput, doNotUseStrings, minCapacity, maxCapacity, armTimeLimit);
  auto hand = [](char** target, char* text) {
    if (!text) return;
    if (target) *target = text;
    else CoilCalcTaskMemFree(text);
  };
  hand(out.code, code);
  hand(out.fluidName, name);
  return result;
}

}  // namespace coilcalc::entry
