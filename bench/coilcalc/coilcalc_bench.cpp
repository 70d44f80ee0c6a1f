// Ratings with known and unknown fluid flow, and a full design search.
// Goals: under 5 ms per rating, under 100 ms per design search.
#include <benchmark/benchmark.h>

#include "CoilCalcInternal.h"
#include "Solvers.h"

using namespace coilcalc;

namespace {

CoilArgs Coil(int mode) {
  CoilArgs a;
  a.mode = mode; a.geometry = 1; a.tubesType = 1; a.finSpacing = 6; a.finType = 3; a.fluid = 1;
  a.headerValue1 = 1; a.headerValue2 = -1; a.airFlowRate = 1.0; a.length = 1200; a.height = 600;
  a.nRows = 4; a.nCircuits = 8;
  if (mode == 1) {
    a.airInletTemperature = 0; a.airInletHumidity = 0.5; a.fluidInletTemperature = 80; a.fluidOutletTemperature = 60;
  } else if (mode == 2) {
    a.airInletTemperature = 28; a.airInletHumidity = 0.5; a.fluidInletTemperature = 7; a.fluidOutletTemperature = 12;
  } else {
    a.fluid = 6; a.headerValue1 = -1; a.airInletTemperature = 28; a.airInletHumidity = 0.5;
    a.tEvaporationOrCondensation = 5; a.fluidSuperheating = 5; a.tCondensation = 45; a.fluidSubcooling = 3;
    a.nCircuits = 12;
  }
  a.propsTemperature = a.airInletTemperature;
  a.propsHumidity = a.airInletHumidity;
  return a;
}

void BM_RatingUnknownFlow(benchmark::State& state) {
  const CoilArgs a = Coil(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CoilResults r;
    benchmark::DoNotOptimize(RateFlowUnknown(a, r, false, false));
    benchmark::DoNotOptimize(r.nominalCapacity);
  }
}
BENCHMARK(BM_RatingUnknownFlow)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_RatingKnownFlow(benchmark::State& state) {
  CoilArgs a = Coil(static_cast<int>(state.range(0)));
  CoilResults ref;
  RateFlowUnknown(a, ref, false, false);
  a.fluidFlowRate = ref.fluidFlowRate * 1.1;
  const bool newRule = state.range(1) != 0;
  for (auto _ : state) {
    CoilResults r;
    benchmark::DoNotOptimize(RateFlowKnown(a, r, newRule, false));
    benchmark::DoNotOptimize(r.nominalCapacity);
  }
}
BENCHMARK(BM_RatingKnownFlow)->Args({1, 0})->Args({1, 1})->Args({2, 0})->Args({2, 1})->Unit(benchmark::kMillisecond);

void BM_DesignSearch(benchmark::State& state) {
  CoilArgs a = Coil(1);
  a.nRows = 0;
  a.nCircuits = 0;
  a.airOutletTemperature = 40;
  a.maxAllowFluidPressureDrop = 50000;
  const bool newRule = state.range(0) != 0;
  for (auto _ : state) {
    CoilResults r;
    benchmark::DoNotOptimize(DesignCoil(a, r, newRule, nullptr));
    benchmark::DoNotOptimize(r.nRows);
  }
}
BENCHMARK(BM_DesignSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
