// Speed of the exchanger rating as the programs' preview and forms call it.
#include "GS_KVG.h"

#include <benchmark/benchmark.h>

namespace {

void Rate(benchmark::State& state, const double* in)
{
    double out[GS_OUTPUT_SIZE];
    int a = 0, b = 0, c = 0, d = 0;
    for (auto _ : state) {
        GS_CALCULATION(&a, &b, in, &c, &d, out);
        benchmark::DoNotOptimize(out);
    }
}

void BM_GsCalculationDry(benchmark::State& state)
{
    // Winter, dry extract air: no condensation.
    const double in[GS_INPUT_SIZE] = {1013, 1500, 0, 50, 1500, 22, 20, 45, 1000};
    Rate(state, in);
}
BENCHMARK(BM_GsCalculationDry);

void BM_GsCalculationCondensing(benchmark::State& state)
{
    // Cold outdoor air against humid extract air: condensation and the outlet search.
    const double in[GS_INPUT_SIZE] = {1013, 1500, -5, 80, 1500, 22, 50, 45, 1000};
    Rate(state, in);
}
BENCHMARK(BM_GsCalculationCondensing);

void BM_GsCalculationFreezing(benchmark::State& state)
{
    const double in[GS_INPUT_SIZE] = {1013, 1000, -20, 80, 1000, 22, 50, 30, 1000};
    Rate(state, in);
}
BENCHMARK(BM_GsCalculationFreezing);

void BM_ThermCalc(benchmark::State& state)
{
    const double in[GS_THERM_INPUT_SIZE] = {1, 1013, 20, 50};
    double out[GS_THERM_OUTPUT_SIZE];
    for (auto _ : state) {
        THERMCALC(nullptr, nullptr, in, nullptr, nullptr, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ThermCalc);

void BM_ThermCalcWetBulbMode(benchmark::State& state)
{
    const double in[GS_THERM_INPUT_SIZE] = {4, 1013, 30, 20};
    double out[GS_THERM_OUTPUT_SIZE];
    for (auto _ : state) {
        THERMCALC(nullptr, nullptr, in, nullptr, nullptr, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ThermCalcWetBulbMode);

} // namespace
