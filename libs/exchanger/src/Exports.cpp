// The exported C entry points. Nothing is raised across them.
#include "GS_KVG.h"

#include "MoistAir.h"
#include "Rating.h"
#include "SizeTables.h"

#include <cmath>

namespace {

// Last resort for an error that escaped the rating: the record then reports a failure.
void MarkFailed(double* output, int size, int firstResult)
{
    // Slots 1 to firstResult - 1 keep what they held: with firstResult 10, the nine slots after
    // the state stay as the rating left them. The size counts doubles, not bytes.
    output[0] = kvg::kStateFailure;
    for (int i = firstResult; i < size; ++i) output[i] = 0.0;
}

} // namespace

extern "C" {

void GS_CALCULATION(const void*, const void*, const double* input, const void*, const void*, double* output)
{
    // If either pointer is null the call returns at once and writes nothing, not even the state
    // slot, so the record gives no sign of such a call.
    if (!input || !output) return;
    try {
        kvg::RateExchanger(input, output, kvg::kStandardPlate);
    } catch (...) {
        MarkFailed(output, GS_OUTPUT_SIZE, 10);
    }
}

void GS_K_CALCULATION(const void*, const void*, const double* input, const void*, const void*, double* output)
{
    if (!input || !output) return;
    try {
        kvg::RateExchanger(input, output, kvg::kKPlate);
    } catch (...) {
        MarkFailed(output, GS_OUTPUT_SIZE, 10);
    }
}

void GS_HR_CLASS_ERP(const double* input, double* output)
{
    if (!input || !output) return;
    try {
        kvg::RateHeatRecovery(input, output, kvg::kStandardPlate);
    } catch (...) {
        // Results start at slot 5 in this record, against slot 10 in the full rating, so slots 1
        // to 4 are left alone here.
        MarkFailed(output, GS_ERP_OUTPUT_SIZE, 5);
    }
}

void GS_K_HR_CLASS_ERP(const double* input, double* output)
{
    if (!input || !output) return;
    try {
        kvg::RateHeatRecovery(input, output, kvg::kKPlate);
    } catch (...) {
        MarkFailed(output, GS_ERP_OUTPUT_SIZE, 5);
    }
}

void THERMCALC(const void*, const void*, const double* input, const void*, const void*, double* output)
{
    if (!input || !output) return;
    try {
        kvg::CalculateAirState(input, output);
    } catch (...) {
        MarkFailed(output, GS_THERM_OUTPUT_SIZE, 5);
    }
}

double GS_HUMIDITY_RATIO(double t, double rh, double p)
{
    const double x = kvg::HumidityRatio(t, rh, p);
    // HumidityRatio answers a fault with 0, the same value it gives for rh at or below 0, so a 0
    // does not tell dry air from a failed calculation.
    return std::isfinite(x) ? x : 0.0;
}

double GS_RELATIVE_HUMIDITY(double t, double x, double p)
{
    const double rh = kvg::RelativeHumidity(t, x, p);
    return std::isfinite(rh) ? rh : 0.0;
}

} // extern "C"
