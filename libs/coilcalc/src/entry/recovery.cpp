// Run-around heat-recovery loop: liquid coils of two sides coupled by one closed liquid loop.
// The loop temperatures entering each coil are iterated until the heat taken on one side
// equals the heat given on the other.
#include <cmath>
#include <cstring>
#include <vector>

#include "CoilCalcEntry.h"
#include "Entry.h"
#include "Recovery.h"
#include "Solvers.h"

namespace coilcalc::entry {
namespace {

constexpr int kResults = COILCALC_RECOVERY_RESULTS;
// positions in the result arrays
enum {
  R_AIRFLOWRATE = 0, R_AIRINLETTEMPERATURE = 2, R_FLUIDINLETTEMPERATURE = 9, R_FLUIDOUTLETTEMPERATURE = 10,
  R_FLUIDFLOWRATE = 11, R_FLUIDPRESSUREDROP = 13, R_NOMINALCAPACITY = 14, R_REYNOLDSNUMBER = 31
};

double ConnectionAllowance(int g) { return g == 2 ? 30 : g == 3 ? 40 : g == 20 ? 50 : 0; }
double HeaderChoice(int g) { return g == 2 ? 6 : g == 3 ? 8 : g == 20 ? 10 : 0; }
double FlowFactor(int g) {
  if (g == 3) return (63.0 / 47.0) * (63.0 / 47.0);
  if (g == 20) return (79.0 / 47.0) * (79.0 / 47.0);
  return 1;
}
double RoundUp(double x) { return std::floor(x + 0.5); }
int ModeOf(int direction, int side) { return (side == 1) == (direction != 0) ? 1 : 2; }
int TubesTypeOf(int g) { return g == 2 ? 2 : 3; }

// Every result of the set for one coil: the loop's arrays where it has them, scratch otherwise.
struct CoilOutputs {
  ScratchOutputs scratch;
  Outputs out;
  CoilOutputs(double* const* results, int i) {
    out = scratch.out;
    double** inArrays[kResults] = {
        &out.airFlowRate, &out.airVelocity, &out.airInletTemperature, &out.airInletHumidity,
        &out.airOutletTemperature, &out.airOutletHumidity, &out.airPressureDrop, &out.shf, &out.condensedWater,
        &out.fluidInletTemperature, &out.fluidOutletTemperature, &out.fluidFlowRate, &out.fluidVelocity,
        &out.fluidPressureDrop, &out.nominalCapacity, &out.maxCapacity, &out.length, &out.height, &out.nRows,
        &out.nCircuits, &out.primarySurface, &out.secondarySurface, &out.volume, &out.weight, &out.airPressure,
        &out.headerPressureDrop, &out.airMassFlowRate, &out.fluidMassFlowRate, &out.inletWaterOnAir,
        &out.outletWaterOnAir, &out.inletVaporFraction, &out.reynoldsNumber};
    for (int k = 0; k < kResults; ++k) *inArrays[k] = &results[k][i];
  }
};

void PutFastResults(const CoilResults& r, double* const* res, int i) {
  const double v[kResults] = {r.airFlowRate, r.airVelocity, r.airInletTemperature, r.airInletHumidity,
                              r.airOutletTemperature, r.airOutletHumidity, r.airPressureDrop, r.shf,
                              r.condensedWater, r.fluidInletTemperature, r.fluidOutletTemperature,
                              r.fluidFlowRate, r.fluidVelocity, r.fluidPressureDrop, r.nominalCapacity,
                              r.maxCapacity, r.length, r.height, r.nRows, r.nCircuits, r.primarySurface,
                              r.secondarySurface, r.volume, r.weight, r.airPressure, r.headerPressureDrop,
                              r.airMassFlowRate, r.fluidMassFlowRate, r.inletWaterOnAir, r.outletWaterOnAir,
                              r.inletVaporFraction, r.reynoldsNumber};
  for (int k = 0; k < kResults; ++k) res[k][i] = v[k];
}

void CopyText(char* target, const char* text) {
  if (!target) return;
  std::memset(target, 0, kTextBufferSize);
  if (text) std::strncpy(target, text, kTextBufferSize - 1);
}

}  // namespace

int RecoveryFinType(int g, int f) {
  if (g == 2) {
    if ((f >= 1 && f <= 8) || f == 16) return 1;
    if ((f >= 9 && f <= 11) || f == 17) return 3;
    if (f == 12 || f == 13) return 4;
    if (f == 14 || f == 15) return 5;
    return -1;
  }
  if ((g == 3 || g == 20) && f >= 1 && f <= 17) {
    if ((f >= 10 && f <= 13) || f == 17) return 4;
    if (f == 14 || f == 15) return 5;
    return g == 3 ? 2 : 3;
  }
  return -1;
}

double RecoveryHeaderDiameter(int geometry, int circuits) {
  return GetHeaderData(1, geometry, -1, circuits, 2, HeaderChoice(geometry), 0, 0, 0).outsideDiameter * 1000.0;
}

double RecoveryFinnedLength(int geometry, double length, int loopType, int circuits, int dimensionFlag) {
  if (!dimensionFlag) return length;
  const double a = ConnectionAllowance(geometry);
  if (loopType == 1 || loopType == 3)
    return length - RoundHalfEven(a + 1.6 * RecoveryHeaderDiameter(geometry, circuits) + 35);
  return length - RoundHalfEven(a + 70.2);
}

void RecoveryReferenceCoils(const int* sides, int count, int& r1, int& r0) {
  r1 = r0 = -1;
  for (int i = 0; i < count; ++i) {
    if (sides[i] == 1) r1 = i;
    else if (sides[i] == 0) r0 = i;
    if (r1 >= 0 && r0 >= 0) return;
  }
}

namespace {

struct Loop {
  // inputs
  int direction = 1, n = 0, givenType = 3, fluid = 1, dimensionFlag = 0, perCoilLimit = 0;
  double fluidSpec = 0, amsl = 0, pump = 0, airProperties = 0, referenceFlow = 50;
  double user[4] = {};
  std::vector<int> side, geometry, finSpacing, rows, circuits, dup;
  std::vector<double> fouling, safety, airFlow, airIn, humidity, length, height, finned, step;
  double* const* results = nullptr;
  char** codes = nullptr;
  char** names = nullptr;
  // state
  std::vector<double> tIn, flow;
  double loopFlow = 0, hint = 0, basis = 0;
  bool pressureTest = false;
  // start phase
  std::vector<int> admitted[2];
  int pos[2] = {0, 0};
  int r1 = -1, r0 = -1;
  bool alike = false;

  double R(int k, int i) const { return results[k][i]; }

  int CallSide(int s, bool finalPass) {
    return RecoveryCallToCoilCalc(direction, s, n, finalPass ? 1 : 0, side.data(), geometry.data(),
                                  finSpacing.data(), circuits.data(), fouling.data(), safety.data(), airFlow.data(),
                                  airIn.data(), humidity.data(), finned.data(), height.data(), rows.data(),
                                  tIn.data(), flow.data(), dup.data(), fluid, fluidSpec, amsl, airProperties, user[0],
                                  user[1], user[2], user[3], perCoilLimit, results, codes, names);
  }

  void Spread() {
    int counts[2] = {0, 0};
    for (int i = 0; i < n; ++i) counts[side[i]]++;
    for (int i = 0; i < n; ++i) flow[i] = loopFlow / counts[side[i]];
  }

  double Sum(int k, int s) const {
    double t = 0;
    for (int i = 0; i < n; ++i)
      if (s < 0 || side[i] == s) t += R(k, i);
    return t;
  }

  double FlowSum(int s) const {
    double t = 0;
    for (int i = 0; i < n; ++i)
      if (side[i] == s) t += flow[i];
    return t;
  }

  void FixLengths(int type) {
    for (int i = 0; i < n; ++i)
      finned[i] = RecoveryFinnedLength(geometry[i], length[i], type, circuits[i], dimensionFlag);
  }

  void TakeCounts() {
    for (int i = 0; i < n; ++i) circuits[i] = admitted[side[i]][pos[side[i]]];
  }

  bool WithinPump() const {
    for (int i = 0; i < n; ++i)
      if (R(R_FLUIDPRESSUREDROP, i) > 1.01 * pump) return false;
    return true;
  }

  int RunLoop(int type, bool trial);
  int StartPhase(int type);
};

int Loop::RunLoop(int type, bool trial) {
  if (type == 2) {
    if (hint > 0) {
      loopFlow = hint;
    } else {
      loopFlow = 0;
      for (int i = 0; i < n; ++i) loopFlow += circuits[i] * 450.0 * FlowFactor(geometry[i]) / 7200000.0;
    }
  }
  Spread();
  double imbalance = 1, previous = -1;
  int stall = 0, side0Failures = 0;
  bool converged = false, finalPass = false, side0Failing = false;
  double c1 = 0, c0 = 0, a1 = 0, a0 = 0;
  const bool test = !trial && pressureTest;
  for (int round = 0; round < 50 && !TimeLimitExpired(2); ++round) {
    if (round > 0 || previous >= 0) {
      if (imbalance == previous) stall += 1;
      else stall = 0;
    }
    previous = imbalance;
    if ((imbalance <= 0.001 || stall > 3) && (!test || WithinPump())) {
      converged = true;
      if (trial) break;
      finalPass = true;
    }
    if (!finalPass) {
      const bool early = hint > 0;
      if (round >= 1 || early) {
        for (int i = 0; i < n; ++i) {
          if (side[i] != 1) continue;
          const double a = airIn[i];
          if (side0Failing) tIn[i] = a + (tIn[i] - a) / 2;
          else if (c1 != 0 && a1 + a0 != 0) tIn[i] = a + (tIn[i] - a) * (c1 * a0 + c0 * a1) / ((a1 + a0) * c1);
        }
      }
      if (type != 1 && type != 3) {
        const double before = loopFlow;
        if (side0Failing) {
          loopFlow /= 2;
        } else {
          const double drops = Sum(R_FLUIDPRESSUREDROP, -1);
          if (drops > 0) loopFlow *= std::pow(n * pump / drops, 4.0 / 7.0);
        }
        Spread();
        if (round == (early ? 0 : 1) && loopFlow > 0) {
          double m[2] = {0, 0}, w[2] = {0, 0};
          for (int i = 0; i < n; ++i) {
            m[side[i]] += R(R_FLUIDOUTLETTEMPERATURE, i) * flow[i];
            w[side[i]] += flow[i];
          }
          const double m1 = w[1] != 0 ? m[1] / w[1] : 0, m0 = w[0] != 0 ? m[0] / w[0] : 0;
          const double b = basis > 0 ? basis : before;
          for (int i = 0; i < n; ++i)
            if (side[i] == 1) tIn[i] += std::fabs(m1 - m0) * b / loopFlow / 2;
        }
      } else if (type == 1 && round >= 1) {
        const double d1 = R(R_FLUIDPRESSUREDROP, r1), d0 = R(R_FLUIDPRESSUREDROP, r0);
        if (pump >= d1 && pump >= d0) {
          type = 3;
          --round;  // the round begins again: the unchanged imbalance counts as one stalled round
          continue;
        }
        bool move[2] = {alike, alike};
        if (!alike) (d1 > d0 ? move[1] : move[0]) = true;
        bool exhausted = false;
        for (int s = 0; s < 2; ++s)
          if (move[s] && pos[s] + 1 >= static_cast<int>(admitted[s].size())) exhausted = true;
        if (exhausted) break;
        for (int s = 0; s < 2; ++s)
          if (move[s]) pos[s] += 1;
        TakeCounts();
      }
    }
    int code = CallSide(1, finalPass);
    if (code != 0) return code;
    double num = 0, den = 0;
    for (int i = 0; i < n; ++i)
      if (side[i] == 1) {
        num += R(R_FLUIDOUTLETTEMPERATURE, i) * flow[i];
        den += flow[i];
      }
    if (den == 0) return 103;
    for (int i = 0; i < n; ++i)
      if (side[i] == 0) tIn[i] = num / den;
    code = CallSide(0, finalPass);
    if (code != 0) {
      if (finalPass || (code != 1001 && code != 1002)) return code;
      if (++side0Failures > 3) return code;
      side0Failing = true;
    } else {
      side0Failures = 0;
      side0Failing = false;
      c1 = Sum(R_NOMINALCAPACITY, 1);
      c0 = Sum(R_NOMINALCAPACITY, 0);
      a1 = Sum(R_AIRFLOWRATE, 1);
      a0 = Sum(R_AIRFLOWRATE, 0);
      if (c1 + c0 == 0) return 103;
      imbalance = std::fabs(c1 - c0) / (c1 + c0);
    }
    if (finalPass) break;
  }
  if (TimeLimitExpired(2)) return 98;
  if (!converged) return 99;
  return 0;
}

int Loop::StartPhase(int type) {
  RecoveryReferenceCoils(side.data(), n, r1, r0);
  auto T = [&](int i) { return height[i] / step[i]; };
  const double T1 = T(r1), T0 = T(r0), L1 = finned[r1], L0 = finned[r0];
  const double h1 = HeaderChoice(geometry[r1]), h0 = HeaderChoice(geometry[r0]);
  const double n1 = rows[r1], n0 = rows[r0];
  alike = geometry[r1] == geometry[r0] && T1 == T0 && L1 == L0 && n1 == n0;
  const double F1 = n1 * T1 * (L1 + 250) / std::pow(h1, 4.75), F0 = n0 * T0 * (L0 + 250) / std::pow(h0, 4.75);
  const double E1 = n1 * T1 * (L1 / 1000 + 0.25), E0 = n0 * T0 * (L0 / 1000 + 0.25);
  double refFlow = referenceFlow;
  if (geometry[r1] == 2) refFlow *= std::pow(0.75, 1.25);
  else if (geometry[r1] == 20) refFlow *= std::pow(1.25, 1.25);
  const double ratio10 = std::pow(E0 / E1 * std::pow(h1 / h0, 4.75), 4.0 / 11.0);
  const double ratio01 = std::pow(E1 / E0 * std::pow(h0 / h1, 4.75), 4.0 / 11.0);
  double c1, c0;
  if (F0 < F1) {
    c1 = E1 / (refFlow * std::pow(n1 / 6, 4.0 / 7.0));
    c0 = c1 * ratio10;
  } else {
    c0 = E0 / (refFlow * std::pow(n0 / 6, 4.0 / 7.0));
    c1 = c0 * ratio01;
  }
  const double estimate[2] = {RoundUp(c0), RoundUp(c1)};
  const int ref[2] = {r0, r1};
  for (int s = 0; s < 2; ++s) {
    const int r = ref[s];
    const double largest = RoundUp(rows[r] * T(r) / (2 * std::floor((rows[r] + 3) / 4.0)));
    admitted[s].clear();
    for (double c = estimate[s] < 1 ? 1 : estimate[s]; c <= largest && admitted[s].size() < 100; c += 1) {
      double used = 0;
      if (CheckCCCRecovery(1, rows[r], c, 1, T(r), 0, &used) == 0) admitted[s].push_back(static_cast<int>(c));
    }
  }
  if (admitted[0].empty() || admitted[1].empty()) return 1002;
  {
    const double m1 = admitted[1].back(), m0 = admitted[0].back();
    int s = 1;
    double limit;
    if (F0 / std::pow(m0, 2.75) < F1 / std::pow(m1, 2.75)) {
      s = 0;
      limit = RoundUp(m1 * ratio10);
    } else {
      limit = RoundUp(m0 * ratio01);
    }
    while (!admitted[s].empty() && admitted[s].back() > limit) admitted[s].pop_back();
    if (admitted[s].empty()) return 1002;
  }
  if (type == 1) {
    pos[0] = pos[1] = 0;
    TakeCounts();
    FixLengths(1);
    return RunLoop(1, false);
  }
  // loop type 0: trials from the largest counts downward
  pos[0] = static_cast<int>(admitted[0].size()) - 1;
  pos[1] = static_cast<int>(admitted[1].size()) - 1;
  int best[2] = {pos[0], pos[1]};
  double B = 0, lastAccepted = 0, bestFlow = 0;
  bool accepted = false;
  hint = basis = 0;
  while (!TimeLimitExpired(2)) {
    TakeCounts();
    const int code = RunLoop(2, true);
    if (code != 0) return code;
    const double S = Sum(R_NOMINALCAPACITY, -1);
    if (S < 0.99 * B && !accepted) break;
    if (S >= 0.99 * B) {
      best[0] = pos[0];
      best[1] = pos[1];
      lastAccepted = S;
      bestFlow = FlowSum(1);
      if (S > B) B = S;
    }
    if (alike) {
      accepted = false;
      if (pos[0] == 0 || pos[1] == 0) break;
      const double previous = admitted[1][pos[1]];
      pos[0] -= 1;
      pos[1] -= 1;
      basis = FlowSum(1);
      hint = std::pow(admitted[1][pos[1]] / previous, 11.0 / 7.0) * basis;
    } else {
      accepted = S == lastAccepted;
      const double re1 = R(R_REYNOLDSNUMBER, r1), re0 = R(R_REYNOLDSNUMBER, r0);
      const double re = re1 < re0 ? re1 : re0;
      const bool stepSide1 = re >= 4000 ? R(R_FLUIDPRESSUREDROP, r0) > R(R_FLUIDPRESSUREDROP, r1) : re0 > re1;
      const int s = stepSide1 ? 1 : 0;
      if (pos[s] == 0) break;
      const double previous = admitted[s][pos[s]];
      pos[s] -= 1;
      basis = FlowSum(s);
      hint = std::pow(admitted[s][pos[s]] / previous, 11.0 / 7.0) * basis / 2;
    }
  }
  pos[0] = best[0];
  pos[1] = best[1];
  TakeCounts();
  FixLengths(3);
  loopFlow = bestFlow;
  return RunLoop(3, false);
}

// Slot 2 for the lifetime of the loop call.
struct LoopDeadline {
  explicit LoopDeadline(int ms) { StartTimeLimit(2, ms); }
  ~LoopDeadline() { StartTimeLimit(2, 0); }
};

int CheckLoopInput(const Loop& L, int loopType, double loopFlow, int loopTimeLimit, int& bad) {
  const int n = L.n;
  bad = -1;
  if (n < 2) return 1;
  if (loopTimeLimit < 0) return 20;
  auto each = [&](auto failing, int code) {
    for (int i = 0; i < n; ++i)
      if (failing(i)) {
        bad = i;
        return code;
      }
    return 0;
  };
  int code;
  if ((code = each([&](int i) { return L.side[i] != 0 && L.side[i] != 1; }, 3))) return code;
  bool has[2] = {false, false};
  for (int i = 0; i < n; ++i) has[L.side[i]] = true;
  if (!has[1]) return 4;
  if (!has[0]) return 2;
  if ((code = each([&](int i) { return L.geometry[i] != 2 && L.geometry[i] != 3 && L.geometry[i] != 20; }, 5)))
    return code;
  if ((code = each(
           [&](int i) {
             const int f = L.finSpacing[i];
             return L.geometry[i] != 20 && !((f >= 1 && f <= 15) || f == 17);
           },
           6)))
    return code;
  if ((code = each(
           [&](int i) { return (loopType == 0 || loopType == 1) ? L.circuits[i] != 0 : L.circuits[i] < 1; }, 7)))
    return code;
  if (L.fluid < 1 || L.fluid > 11) return 8;
  if (!FluidSpecificationAllowed(L.fluid, L.fluidSpec)) return 9;
  if ((code = each([&](int i) { return L.fouling[i] < 0; }, 10))) return code;
  if ((code = each([&](int i) { return L.safety[i] < 0 || L.safety[i] >= 1; }, 11))) return code;
  if ((code = each([&](int i) { return !(L.airFlow[i] > 0) || L.airFlow[i] > 30; }, 12))) return code;
  {
    // the coils that cool their air are the heat source of the loop
    double lowestSource = 1e300;
    for (int i = 0; i < n; ++i)
      if (ModeOf(L.direction, L.side[i]) == 2 && L.airIn[i] < lowestSource) lowestSource = L.airIn[i];
    if ((code = each(
             [&](int i) {
               const double t = L.airIn[i];
               if (ModeOf(L.direction, L.side[i]) == 2) return t < 0 || t > 99;
               return t < -50 || !(t < lowestSource);
             },
             21)))
      return code;
  }
  if ((code = each([&](int i) { return L.humidity[i] < 0 || L.humidity[i] >= 1; }, 14))) return code;
  if (loopFlow < 0 || (loopFlow == 0 && (loopType == 1 || loopType == 3))) return 15;
  if ((code = each([&](int i) { return L.length[i] < 0; }, 17))) return code;
  if ((code = each([&](int i) { return L.height[i] < 0; }, 18))) return code;
  if ((code = each([&](int i) { return L.rows[i] < 1 || L.rows[i] > 24; }, 19))) return code;
  if (L.pump < 20000 || L.pump > 200000) return 22;
  return 0;
}

}  // namespace
}  // namespace coilcalc::entry

using namespace coilcalc;
using namespace coilcalc::entry;

namespace {
// One side of the loop (the body of RecoveryCallToCoilCalc).
int RecoverySideRun(int directionFlag, int side, int coilCount, int finalPass, const int* sides,
                    const int* geometry, const int* finSpacing, const int* circuits, const double* foulingFactor,
                    const double* safetyFactor, const double* airFlowRate, const double* airInletTemperature,
                    const double* airInletHumidity, const double* finnedLength, const double* height,
                    const int* rows, const double* fluidInletTemperature, const double* fluidFlowRate,
                    const int* duplicateOf, int fluid, double fluidSpecification, double amsl, double airProperties,
                    double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight,
                    double userDefinedFluidViscosity, double userDefinedFluidConductivity, int perCoilTimeLimit,
                    double* const* results, char** codeTexts, char** fluidNames);
}  // namespace

extern "C" {

int RecoveryCallToCoilCalc(int directionFlag, int side, int coilCount, int finalPass, const int* sides,
                           const int* geometry, const int* finSpacing, const int* circuits,
                           const double* foulingFactor, const double* safetyFactor, const double* airFlowRate,
                           const double* airInletTemperature, const double* airInletHumidity,
                           const double* finnedLength, const double* height, const int* rows,
                           const double* fluidInletTemperature, const double* fluidFlowRate, const int* duplicateOf,
                           int fluid, double fluidSpecification, double amsl, double airProperties,
                           double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight,
                           double userDefinedFluidViscosity, double userDefinedFluidConductivity,
                           int perCoilTimeLimit, double* const* results, char** codeTexts, char** fluidNames) {
  FpGuard fp;
  if (coilCount < 1) return 0;
  ResultWatch watch;
  if (results)
    for (int k = 0; k < COILCALC_RECOVERY_RESULTS; ++k)
      for (int i = 0; i < coilCount; ++i)
        if (results[k]) watch.Watch(&results[k][i]);
  return watch.Apply(RecoverySideRun(directionFlag, side, coilCount, finalPass, sides, geometry, finSpacing, circuits,
                                     foulingFactor, safetyFactor, airFlowRate, airInletTemperature, airInletHumidity,
                                     finnedLength, height, rows, fluidInletTemperature, fluidFlowRate, duplicateOf,
                                     fluid, fluidSpecification, amsl, airProperties, userDefinedFluidSpecificHeat,
                                     userDefinedFluidSpecificWeight, userDefinedFluidViscosity,
                                     userDefinedFluidConductivity, perCoilTimeLimit, results, codeTexts, fluidNames));
}

}  // extern "C"

namespace {

int RecoverySideRun(int directionFlag, int side, int coilCount, int finalPass, const int* sides,
                    const int* geometry, const int* finSpacing, const int* circuits, const double* foulingFactor,
                    const double* safetyFactor, const double* airFlowRate, const double* airInletTemperature,
                    const double* airInletHumidity, const double* finnedLength, const double* height,
                    const int* rows, const double* fluidInletTemperature, const double* fluidFlowRate,
                    const int* duplicateOf, int fluid, double fluidSpecification, double amsl, double airProperties,
                    double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight,
                    double userDefinedFluidViscosity, double userDefinedFluidConductivity, int perCoilTimeLimit,
                    double* const* results, char** codeTexts, char** fluidNames) {
  const int finType = RecoveryFinType(geometry[0], finSpacing[0]);
  int last = 0;
  for (int i = 0; i < coilCount; ++i) {
    if (TimeLimitExpired(2)) return 0;
    if (sides[i] != side) continue;
    const int j = duplicateOf ? duplicateOf[i] : -1;
    if (j >= 0 && j != i) {
      for (int k = 0; k < COILCALC_RECOVERY_RESULTS; ++k) results[k][i] = results[k][j];
      if (finalPass) {
        if (codeTexts) CopyText(codeTexts[i], codeTexts[j]);
        if (fluidNames) CopyText(fluidNames[i], fluidNames[j]);
      }
      continue;
    }
    Inputs in;
    in.mode = ModeOf(directionFlag, side);
    in.geometry = geometry[i];
    in.tubesType = TubesTypeOf(geometry[i]);
    in.finSpacing = finSpacing[i];
    in.finType = finType;
    in.fluid = fluid;
    in.fluidSpecification = fluidSpecification;
    in.headerValue1 = 2;
    in.headerValue2 = -1;
    in.circuitsType = 3;
    in.amsl = amsl;
    in.foulingFactor = foulingFactor[i];
    in.safetyFactor = safetyFactor[i];
    in.airFlowRate = airFlowRate[i];
    in.airInletTemperature = airInletTemperature[i];
    in.airInletHumidity = airInletHumidity[i];
    in.fluidInletTemperature = fluidInletTemperature[i];
    in.fluidFlowRate = fluidFlowRate[i];
    in.length = finnedLength[i];
    in.height = height[i];
    in.nRows = rows[i];
    in.nCircuits = circuits[i];
    in.headerConfiguration = 1;
    in.percentualDehumidification = 1.0;
    in.airProperties = airProperties;
    in.userSpecificHeat = userDefinedFluidSpecificHeat;
    in.userSpecificWeight = userDefinedFluidSpecificWeight;
    in.userViscosity = userDefinedFluidViscosity;
    in.userConductivity = userDefinedFluidConductivity;
    if (!finalPass) {
      TimeLimitGuard deadline(perCoilTimeLimit);
      double refT = 0, refH = 0;
      PrepareAirInputs(in.geometry, in.airInletTemperature, in.airInletHumidity, in.airFlowRate, in.airVelocity,
                       in.length, in.height, in.airProperties, refT, refH);
      CoilArgs a;
      a.mode = in.mode;
      a.geometry = in.geometry;
      a.tubesType = in.tubesType;
      a.finSpacing = in.finSpacing;
      a.finType = in.finType;
      a.fluid = in.fluid;
      a.fluidSpecification = in.fluidSpecification;
      a.headerValue1 = in.headerValue1;
      a.headerValue2 = in.headerValue2;
      a.circuitsType = 3;
      a.airPressure = PressureAMSL(amsl);
      a.foulingFactor = in.foulingFactor;
      a.safetyFactor = in.safetyFactor;
      a.airFlowRate = in.airFlowRate;
      a.airInletTemperature = in.airInletTemperature;
      a.airInletHumidity = in.airInletHumidity;
      a.fluidInletTemperature = in.fluidInletTemperature;
      a.fluidFlowRate = in.fluidFlowRate;
      a.length = in.length;
      a.height = in.height;
      a.nRows = in.nRows;
      a.nCircuits = in.nCircuits;
      a.headerConfiguration = 1;
      a.percentualDehumidification = 1.0;
      a.propsTemperature = refT;
      a.propsHumidity = refH;
      a.userSpecificHeat = in.userSpecificHeat;
      a.userDensity = in.userSpecificWeight;
      a.userViscosity = in.userViscosity;
      a.userConductivity = in.userConductivity;
      CoilResults r;
      char headerText[kTextBufferSize] = {};
      int code = RateFlowKnownImpl(a, r, false, true, headerText);
      if (TimeLimitExpired(1)) return 1001;
      // a rating without a positive capacity has no solution (as in the single run)
      if (code == 0 && !(r.nominalCapacity >= 0)) code = 1002;
      if (code != 0) return code == 1 ? 1002 : code;
      PutFastResults(r, results, i);
    } else {
      CoilOutputs o(results, i);
      char* code = nullptr;
      char* name = nullptr;
      o.out.code = &code;
      o.out.fluidName = &name;
      const int rc = DLLv9Internal(in, o.out, 1, perCoilTimeLimit, 1, 0, 0, 0, true);
      if (codeTexts) CopyText(codeTexts[i], code);
      if (fluidNames) CopyText(fluidNames[i], name);
      CoilCalcTaskMemFree(code);
      CoilCalcTaskMemFree(name);
      if (rc != 0) last = rc;
    }
  }
  return last == 1 ? 1002 : last;
}

}  // namespace

extern "C" {

int RecoveryExternalDimensions(int geometry, double finnedLength, double tubes, double rows, double circuits,
                               double* length, double* height, double* depth) {
  FpGuard fp;
  if (geometry != 2 && geometry != 3 && geometry != 20) return 5;
  const GeometryData g = GetGeometryData(geometry);
  const double s = g.tubeStep * 1000, p = g.rowPitch * 1000;
  const double d = RecoveryHeaderDiameter(geometry, static_cast<int>(circuits));
  double dp = (rows - 1) * p;
  if (d > dp) dp = p / 2 + d;
  dp += d + p;
  *depth = dp;
  *height = s * tubes + 60;
  *length = 1.6 * d + 35 + finnedLength + ConnectionAllowance(geometry);
  return 0;
}

int Recovery_v2(int directionFlag, int coilCount, int loopType, int fluid, double fluidSpecification, double amsl,
                const int* side, const int* geometry, const int* finSpacing, int* circuits,
                const double* foulingFactor, const double* safetyFactor, const double* airFlowRate,
                const double* airInletTemperature, const double* airInletHumidity, double loopFlow,
                int dimensionFlag, const double* length, const double* height, const int* rows, double pumpPressure,
                double airProperties, const char* userDefinedFluidName, double userDefinedFluidSpecificHeat,
                double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity,
                double userDefinedFluidConductivity, int perCoilTimeLimit, int loopTimeLimit,
                double* const* results, char*** codeTexts, char*** fluidNames, int* offendingCoil, int* warnings,
                double referenceFlow) {
  FpGuard fp;
  (void)userDefinedFluidName;
  if (warnings) *warnings = 0;
  ResultWatch watch;
  if (results && coilCount > 0)
    for (int k = 0; k < COILCALC_RECOVERY_RESULTS; ++k)
      for (int i = 0; i < coilCount; ++i)
        if (results[k]) watch.Watch(&results[k][i]);
  LoopDeadline deadline(loopTimeLimit);
  Loop L;
  L.direction = directionFlag;
  L.n = coilCount < 0 ? 0 : coilCount;
  L.givenType = loopType;
  L.fluid = fluid;
  L.fluidSpec = fluidSpecification;
  L.amsl = amsl;
  L.pump = pumpPressure;
  L.airProperties = airProperties;
  L.referenceFlow = referenceFlow;
  L.dimensionFlag = dimensionFlag;
  L.perCoilLimit = perCoilTimeLimit;
  L.user[0] = userDefinedFluidSpecificHeat;
  L.user[1] = userDefinedFluidSpecificWeight;
  L.user[2] = userDefinedFluidViscosity;
  L.user[3] = userDefinedFluidConductivity;
  L.results = results;
  const int n = L.n;
  L.side.assign(side, side + n);
  L.geometry.assign(geometry, geometry + n);
  L.finSpacing.assign(finSpacing, finSpacing + n);
  L.rows.assign(rows, rows + n);
  L.circuits.assign(circuits, circuits + n);
  L.fouling.assign(foulingFactor, foulingFactor + n);
  L.safety.assign(safetyFactor, safetyFactor + n);
  L.airFlow.assign(airFlowRate, airFlowRate + n);
  L.airIn.assign(airInletTemperature, airInletTemperature + n);
  L.humidity.assign(airInletHumidity, airInletHumidity + n);
  L.length.assign(length, length + n);
  L.height.assign(height, height + n);
  int bad = -1;
  const int check = CheckLoopInput(L, loopType, loopFlow, loopTimeLimit, bad);
  if (check != 0) {
    if (offendingCoil && bad >= 0) *offendingCoil = bad;
    return check;
  }
  L.step.resize(n);
  // a coil equal to an earlier one in every input (its rows included) copies that coil's results
  L.dup.assign(n, -1);
  for (int i = 0; i < n; ++i) {
    L.step[i] = GetGeometryData(L.geometry[i]).tubeStep * 1000.0;
    for (int j = 0; j < i; ++j)
      if (L.side[j] == L.side[i] && L.geometry[j] == L.geometry[i] && L.finSpacing[j] == L.finSpacing[i] &&
          L.circuits[j] == L.circuits[i] && L.fouling[j] == L.fouling[i] && L.safety[j] == L.safety[i] &&
          L.airFlow[j] == L.airFlow[i] && L.airIn[j] == L.airIn[i] && L.humidity[j] == L.humidity[i] &&
          L.length[j] == L.length[i] && L.height[j] == L.height[i] && L.rows[j] == L.rows[i]) {
        L.dup[i] = j;
        break;
      }
  }
  double lastSource = 0;
  for (int i = 0; i < n; ++i)
    if (L.side[i] == 0) lastSource = L.airIn[i];
  L.tIn.assign(n, lastSource);
  L.flow.assign(n, 0);
  L.finned.resize(n);
  L.FixLengths(loopType);

  // the texts: one array of addresses per kind, one 500-byte text per coil, all the caller's
  char** codes = static_cast<char**>(CoilCalcTaskMemAlloc(n * sizeof(char*)));
  char** names = static_cast<char**>(CoilCalcTaskMemAlloc(n * sizeof(char*)));
  bool ok = codes && names;
  for (int i = 0; ok && i < n; ++i) {
    codes[i] = NewTextBuffer();
    names[i] = NewTextBuffer();
    ok = codes[i] && names[i];
  }
  if (!ok) {
    for (int i = 0; i < n; ++i) {
      if (codes) CoilCalcTaskMemFree(codes[i]);
      if (names) CoilCalcTaskMemFree(names[i]);
    }
    CoilCalcTaskMemFree(codes);
    CoilCalcTaskMemFree(names);
    return 104;
  }
  if (codeTexts) *codeTexts = codes;
  if (fluidNames) *fluidNames = names;
  L.codes = codes;
  L.names = names;
  L.pressureTest = loopType == 1 || loopType == 2;
  int result;
  L.loopFlow = loopFlow;
  if (loopType == 0 || loopType == 1) {
    result = L.StartPhase(loopType);
  } else {
    result = L.RunLoop(loopType, false);
  }
  for (int i = 0; i < n; ++i) circuits[i] = L.circuits[i];
  result = watch.Apply(result);
  if (!codeTexts || !fluidNames) {
    for (int i = 0; i < n; ++i) {
      if (!codeTexts) CoilCalcTaskMemFree(codes[i]);
      if (!fluidNames) CoilCalcTaskMemFree(names[i]);
    }
    if (!codeTexts) CoilCalcTaskMemFree(codes);
    if (!fluidNames) CoilCalcTaskMemFree(names);
  }
  return result;
}

int Recovery(int directionFlag, int coilCount, int loopType, int fluid, double fluidSpecification, double amsl,
             const int* side, const int* geometry, const int* finSpacing, int* circuits, const double* foulingFactor,
             const double* safetyFactor, const double* airFlowRate, const double* airInletTemperature,
             const double* airInletHumidity, double loopFlow, int dimensionFlag, const double* length,
             const double* height, const int* rows, double pumpPressure, double airProperties,
             const char* userDefinedFluidName, double userDefinedFluidSpecificHeat,
             double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity,
             double userDefinedFluidConductivity, int perCoilTimeLimit, int loopTimeLimit, double* const* results,
             char*** codeTexts, char*** fluidNames, int* offendingCoil, int* warnings) {
  return Recovery_v2(directionFlag, coilCount, loopType, fluid, fluidSpecification, amsl, side, geometry, finSpacing,
                     circuits, foulingFactor, safetyFactor, airFlowRate, airInletTemperature, airInletHumidity,
                     loopFlow, dimensionFlag, length, height, rows, pumpPressure, airProperties,
                     userDefinedFluidName, userDefinedFluidSpecificHeat, userDefinedFluidSpecificWeight,
                     userDefinedFluidViscosity, userDefinedFluidConductivity, perCoilTimeLimit, loopTimeLimit,
                     results, codeTexts, fluidNames, offendingCoil, warnings, 50.0);
}

}  // extern "C"
