/*
 * Turns flat arrays of doubles into exchanger ratings, heat-recovery figures and air states. The
 * three record procedures share one pattern: copy the input to a local array, echo it from
 * position 1 on, compute into a zeroed local output, and write that to the caller once at the end
 * with the state at position 0. RateExchanger runs the model only after ValidateInput passes.
 * RateHeatRecovery rates two fixed air conditions through it and hands both records to
 * HeatRecoveryFromRatings, while CalculateAirState uses the moist-air functions directly.
 */
#include "Rating.h"

#include "MathGuard.h"
#include "MoistAir.h"
#include "PlateModel.h"
#include "SizeTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kvg {

namespace {

// Position 0 is the state, 1 to 9 echo the nine inputs and 10 to 36 hold results: 1 + 9 + 27 = 37.
constexpr int kOutputSize = 37;
constexpr int kFirstResult = 10;

// Must stay in step with the literal indexes in RateExchanger: 25, for example, is slot 2 of the
// block copied to out + 23, the actual outlet flow of side 2.
enum OutPos {
    kOutState = 0,
    kOutDebitReelPulsionIn = 10,
    kOutPuissanceAPulsion = 18,
    kOutRendThSecPulsion = 16,
    kOutDpaPulsion = 22,
    kOutDebitReelExtractionOut = 25,
    kOutDpaExtraction = 35,
    kOutPoidsEchangeur = 36,
};

void ClearResults(double* out)
{
    for (int i = kFirstResult; i < kOutputSize; ++i) out[i] = 0.0;
}

bool InRange(double v, double lo, double hi) { return v >= lo && v <= hi; }

void CopyBlockResults(const AirBlock& in, const AirBlock& out, double* dst)
{
    dst[0] = in.va;
    dst[1] = in.x;
    dst[2] = out.va;
    dst[3] = out.t;
    dst[4] = out.rh;
    dst[5] = out.x;
}

} // namespace

void RateExchanger(const double* input, double* output, int plateType)
{
    double in[kInputSize];
    // The input is read completely before output is written, so the two records may overlap.
    std::memcpy(in, input, sizeof in);
    double out[kOutputSize] = {};
    for (int i = 0; i < kInputSize; ++i) out[1 + i] = in[i];

    std::uint8_t state = kStateOk;
    ValidateInput(in, plateType, state);
    if (state == kStateOk) {
        try {
            TDatenGS gs;
            gs.Pressure = in[kInPatm];
            gs.In1.v = in[kInDebitExt];
            gs.In1.t = in[kInTExt];
            gs.In1.rh = in[kInHRExt];
            gs.In2.v = in[kInDebitInt];
            gs.In2.t = in[kInTInt];
            gs.In2.rh = in[kInHRInt];
            // ValidateInput has already required a listed whole-number key and a whole width that
            // fits 32 bits, so neither cast changes the value.
            gs.SizeKey = static_cast<std::int32_t>(std::trunc(in[kInGS]));
            gs.Width = static_cast<std::int32_t>(std::trunc(in[kInLargeur]));
            gs.PlateType = static_cast<std::uint8_t>(plateType);
            gs.StateMode = 0;
            gs.FlowMode = 0;
            gs.CalculateExchanger();

            if (gs.Faulted) {
                // The input passed the rules but the model could not rate it.
                state = kStateFailure;
            } else {
                CopyBlockResults(gs.In1, gs.Out1, out + 10);
                out[16] = gs.DryEfficiency1;
                out[17] = gs.WetEfficiency1;
                out[18] = gs.DryPower1;
                out[19] = gs.Power1;
                out[20] = gs.Condensate1;
                out[21] = gs.FaceVelocity1;
                out[22] = gs.PressureDrop1;
                CopyBlockResults(gs.In2, gs.Out2, out + 23);
                out[29] = gs.DryEfficiency2;
                out[30] = gs.WetEfficiency2;
                out[31] = gs.DryPower2;
                out[32] = gs.Power2;
                out[33] = gs.Condensate2;
                out[34] = gs.FaceVelocity2;
                out[35] = gs.PressureDrop2;
                out[kOutPoidsEchangeur] = ExchangerMass(gs.SizeKey, gs.Width, plateType);

                if (!std::all_of(out + kFirstResult, out + kOutputSize, [](double v) { return std::isfinite(v); })) {
                    state = kStateFailure;
                } else {
                    // Later assignments override earlier ones: 15 beats 14, and 12 beats both.
                    if (gs.CondensationFlag) state = kStateCondensation;
                    if (gs.FreezingFlag) state = kStateFreezing;
                    const double limit = PressureDropLimit(gs.SizeKey, plateType);
                    const double dp = std::max(out[kOutDpaPulsion], out[kOutDpaExtraction]);
                    if (dp > limit) state = kStatePressureDrop;
                    // Far above the limit the figures go but state 12 stays: a limit of 182 Pa
                    // puts the cut at 309.4 Pa.
                    if (dp > 1.7 * limit) ClearResults(out);
                }
            }
        } catch (...) {
            state = kStateFailure;
        }
        // A throw or a non-finite value can leave a partly filled record, so a failure wipes it
        // back to zeros.
        if (state == kStateFailure) ClearResults(out);
    }
    out[kOutState] = state;
    std::memcpy(output, out, sizeof out);
}

int HeatRecoveryClass(double eta)
{
    if (eta >= 71.0) return 1;
    if (eta >= 64.0) return 2;
    if (eta >= 55.0) return 3;
    if (eta >= 45.0) return 4;
    if (eta >= 36.0) return 5;
    if (eta >= 0.0) return 6;
    return 0;
}

void HeatRecoveryFromRatings(const double* a, const double* b, double q, double* erp)
{
    // Fan power for both pressure drops, kW.
    const double fanPower = chk((a[kOutDpaPulsion] + a[kOutDpaExtraction]) * (q / 3600.0) / 0.6 / 1000.0);
    erp[0] = b[kOutState];
    // A cleared rating has zero flow here. Skipping it avoids dividing by zero fan power and
    // leaves positions 5 to 8 as the caller set them.
    if (b[kOutDebitReelExtractionOut] > 0.0) {
        const double ratio = fdiv(b[kOutPuissanceAPulsion], fanPower);
        double eta = chk((1.0 - fdiv(1.0, ratio)) * b[kOutRendThSecPulsion]);
        // Rounded before classification so that the reported efficiency and the class agree:
        // 70.99993 becomes 71.00 and class 1.
        eta = chk(roundHalfEven(eta * 100.0) / 100.0);
        erp[5] = eta;
        erp[6] = HeatRecoveryClass(eta);
        erp[7] = b[kOutRendThSecPulsion];
        erp[8] = a[kOutDpaPulsion];
    }
}

void RateHeatRecovery(const double* input, double* output, int plateType)
{
    double in[4];
    std::memcpy(in, input, sizeof in);
    double out[9] = {};
    for (int i = 0; i < 4; ++i) out[1 + i] = in[i];
    const double p = in[0], q = in[1], key = in[2], width = in[3];

    const double pointA[kInputSize] = {p, q, 20.0, 50.0, q, 20.0, 50.0, key, width};
    std::uint8_t state = kStateOk;
    ValidateInput(pointA, plateType, state);
    if (state != kStateOk) {
        out[0] = state;
    } else {
        // A separate buffer keeps positions 5 to 8 of out at zero when the combination throws
        // partway.
        double erp[9] = {};
        try {
            double a[kOutputSize];
            RateExchanger(pointA, a, plateType);
            const double pointB[kInputSize] = {p, q, 5.0, 72.0, q, 25.0, 23.0, key, width};
            double b[kOutputSize];
            RateExchanger(pointB, b, plateType);
            HeatRecoveryFromRatings(a, b, q, erp);
            for (int i = 5; i <= 8; ++i) out[i] = erp[i];
            out[0] = erp[0];
        } catch (...) {
            out[0] = kStateFailure;
        }
    }
    std::memcpy(output, out, sizeof out);
}

void CalculateAirState(const double* input, double* output)
{
    double in[4];
    std::memcpy(in, input, sizeof in);
    double out[12] = {};
    for (int i = 0; i < 4; ++i) out[1 + i] = in[i];
    const double modeValue = std::trunc(in[0]);
    const double p = in[1], t = in[2], value = in[3];

    int mode = 0;
    // NaN fails both comparisons and stays mode 0, and 4.9 was already cut to 4. The range test
    // also keeps the cast defined.
    if (modeValue >= 1.0 && modeValue <= 4.0) mode = static_cast<int>(modeValue);
    static constexpr int kAirStateMode[5] = {0, 0, 1, 6, 7};

    // A check whose calculation faults fails.
    auto saturatedEnthalpyTooLow = [&]() {
        try {
            // Written as a negated >= so that a NaN enthalpy counts as too low. At t = 20 the
            // threshold is 20.14.
            return !(Enthalpy(value, HumidityRatio(value, 100.0, p), p) >= 1.007 * t);
        } catch (const MathError&) {
            return true;
        }
    };

    // No early return: the last failing check wins, so humidity outranks temperature, temperature
    // outranks pressure, and a bad mode shows only when the others pass.
    std::uint8_t state = kStateOk;
    if (mode == 0) state = kStateFailure;
    if (!InRange(p, 600.0, 1100.0)) state = kStatePressure;
    if (!InRange(t, -50.0, 90.0)) state = kStateTemperature;
    switch (mode) {
    case 1:
        if (!InRange(value, 0.0, 105.0)) state = kStateHumidity;
        break;
    case 2:
        if (!(value >= 0.0 && value <= HumidityRatio(t, 105.0, p))) state = kStateHumidity;
        break;
    case 3:
        // Only finiteness is checked here. A dew point above t, such as 25 at 20 °C, is caught
        // below by the relative humidity it produces.
        if (!std::isfinite(value)) state = kStateHumidity;
        break;
    case 4:
        if (saturatedEnthalpyTooLow()) state = kStateHumidity;
        break;
    default:
        break;
    }

    if (state == kStateOk) {
        AirStateValues s;
        s.t = t;
        switch (mode) {
        case 1: s.rh = value; break;
        case 2: s.x = value; break;
        case 3: s.dewPoint = value; break;
        case 4: s.wetBulb = value; break;
        default: break;
        }
        try {
            AirState(kAirStateMode[mode], s, p);
        } catch (const MathError&) {
            // What was computed before the fault stays; the checks below judge it.
        }
        // The computed state must meet the same limits as the input, which also catches values
        // left unset or absurd by a fault.
        if (!InRange(s.t, -50.0, 90.0)) state = kStateTemperature;
        if (!InRange(p, 600.0, 1100.0)) state = kStatePressure;
        if (!InRange(s.rh, 0.0, 105.0)) state = kStateHumidity;
        if (!(s.x >= 0.0 && s.x <= HumidityRatio(s.t, 105.0, p))) state = kStateHumidity;
        if (state == kStateOk) {
            const double results[7] = {s.t, s.rh, s.x, s.dewPoint, s.wetBulb, s.h, s.density};
            if (std::all_of(results, results + 7, [](double v) { return std::isfinite(v); }))
                std::memcpy(out + 5, results, sizeof results);
            else
                state = kStateFailure;
        }
    }
    out[0] = state;
    std::memcpy(output, out, sizeof out);
}

} // namespace kvg
