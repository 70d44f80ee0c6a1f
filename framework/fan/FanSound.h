#pragma once
// Fan sound: the fan's sound power per octave band from its static-efficiency curve and
// operating point, the spectra of its air path with their A-weighted totals, and the
// sound of both fans together at the unit casing.

#include "CurveReadOff.h"
#include "FanTables.h"

#include <QString>

#include <array>
#include <optional>

namespace kv {

struct TZEK_fans;

// Octave bands: index 0 .. 7 are 63, 125, 250, 500, 1000, 2000, 4000, 8000 Hz.
inline constexpr std::array<int, 8> OctaveBandsHz = {63, 125, 250, 500, 1000, 2000, 4000, 8000};
// Specific sound power Kw, dB.
inline constexpr std::array<float, 8> SpecificSoundPower = {53, 48, 43, 36, 36, 31, 26, 21};
// A-weighting at the octave centre frequencies, dB (added).
inline constexpr std::array<float, 8> AWeighting = {-26.2f, -16.1f, -8.6f, -3.2f, 0.0f, 1.2f, 1.0f, -1.1f};
// Band factor of the air-path spectrum 1.
inline constexpr std::array<float, 8> CoefBande = {0.90f, 0.91f, 0.87f, 0.87f, 0.87f, 0.87f, 0.83f, 0.79f};
// In-unit correction, dB (subtracted).
inline constexpr std::array<float, 8> InUnitCorrection = {8, 7, 1.5f, -3, -1.5f, -4.9f, -2.5f, -3.5f};
// Casing radiation: reduction factor a and offset b (dB, subtracted).
inline constexpr std::array<float, 8> ReductionFactor = {1, 0.98f, 0.9014f, 0.9629f, 1.056f, 0.968f, 0.968f, 0.968f};
inline constexpr std::array<float, 8> ReductionOffset = {0, 2.74f, 1.94f, 10.5f, 20.28f, 21.95f, 21.95f, 21.95f};

// Eight band levels in dB and, as element 8, their energy total.
using SoundArray = std::array<float, 9>;

// 10 log10 of the sum of 10^(L/10) over the eight bands (a 0 dB band adds 1).
float EnergyTotal(const SoundArray& bands);

// Band index (0 .. 7) of a blade-passing frequency in Hz; a frequency on a band limit
// belongs to the upper band.
int BladeFrequencyBand(double frequencyHz);

// The fan's sound power spectrum and the figures behind it.
struct FanSoundPower {
    bool ok = false;
    QString failureKey;                 // TxtFanNoSoundData when not ok
    std::array<QString, 8> SonVentilo;  // band levels, fixed 4 digits 1 decimal ("67,4")
    std::array<float, 8> Lw{};          // the same as numbers, dB
    float Q = 0, P = 0, N = 0;          // operating airflow m3/h, pressure Pa, speed
    float etaOp = 0, etaMax = 0;        // efficiency at the operating point and peak
    double rho = 0;                     // etaOp / etaMax
    double F = 0;                       // flow-pressure term, dB
    double w = 0;                       // weight of the off-peak correction
    double C = 0;                       // off-peak correction, dB
    double bladeFrequency = 0;          // Hz
    int bladeBand = 0;                  // band index that takes the blade increment
    float X = 0;                        // speed term, dB (0 but for AC fans)
    std::array<float, 8> base = SpecificSoundPower; // the base spectrum used
    float bladeIncrement = 2;           // dB in the blade-pass band
};

// Band levels for an operating point and efficiency ratio rho (0 .. 1): base spectrum +
// F + blade increment + w C + X, a band below 0 made 0. X is the AC fans' speed term.
FanSoundPower FanSoundPowerBands(float Q, float P, float N, int blades, double rho, float X = 0.0f,
                                 const std::array<float, 8>& base = SpecificSoundPower, float bladeIncrement = 2.0f);

// The operating values of a sound calculation (airflow m3/h, pressure Pa, speed rpm).
struct FanSoundPoint {
    float Q = 0, P = 0, N = 0;
    int blades = 0;
    float X = 0; // speed term, dB
    float G = 0; // parallel fans: dB added to every band
    // A fan type with its own base spectrum and blade-pass increment.
    std::array<float, 8> base = SpecificSoundPower;
    float bladeIncrement = 2;
};

// The operating values of a selector's candidate from its texts: point A when the
// available pressure is >= 0, else point B; a pressure of 0 or below counts as 1 Pa.
FanSoundPoint CandidateSoundPoint(const QString& padispo, const QString& m3hA, const QString& paTot,
                                  const QString& rpmA, const QString& m3hB, const QString& paB,
                                  const QString& rpmB, const QString& blades);

// The speed term of an AC fan: 10 - 10 n / Ns with the synchronous speed Ns of its
// pole count ("2" 3000, "4" 1500, "6" 1000 rpm) when the available pressure is above 0;
// 0 otherwise and for any other pole count.
float AcSpeedTerm(const QString& poles, float n, double padispo);

// The sound power at an operating point, the efficiency curve of the AD row fitted with
// `fit` and scaled to the operating speed. No AD row, a reference speed of 0, fewer than
// two usable points, no positive efficiency or an airflow of 0: not ok, no levels.
FanSoundPower CalculSonVentilo(const FanSoundPoint& point, const std::optional<ADRow>& ad,
                               CurveFit fit = &Spline);

// The sound power of the evaluated fan: operating values of the record (A when the
// available pressure is >= 0, else B), efficiency curve of its AD row scaled to the
// operating speed. No AD row, a reference speed of 0, fewer than two usable points or
// no positive efficiency: not ok, no levels. With `fans` identical fans in parallel (1 or
// 2) the levels are those of one fan at 1 / fans of the airflow, plus 3 dB for two.
FanSoundPower CalculSonVentilo(const TZEK_fans& donnees, const std::optional<ADRow>& ad, int fans = 1);

// The program-wide sound arrays (zero at start). Each air path is written only by its
// own calculation; the casing arrays combine the last result of both paths.
struct SoundArrays {
    SoundArray LwPulsion1{}, LwAPulsion1{}, LwPulsion2{}, LwAPulsion2{};
    SoundArray LpCaissonPulsion{}, LpACaissonPulsion{};
    SoundArray LwExtraction1{}, LwAExtraction1{}, LwExtraction2{}, LwAExtraction2{};
    SoundArray LpCaissonExtraction{}, LpACaissonExtraction{};
    SoundArray LpACaisson{}, LpARayonne{}, LpRayonne{}, LwRayonne{}, LwARayonne{};
    // Whether each path holds a calculated spectrum (false at start and after a
    // failed sound calculation of that path).
    bool pulsionValid = false;
    bool extractionValid = false;
};

// Fills the arrays of the air path monFlux ("PULSION" or "EXTRACTION", exact) from the
// spectrum texts (a text that does not convert counts 0 dB), then the casing arrays.
// z is the test room's level difference in dB. Any other monFlux recomputes only the
// casing arrays.
void SoundLevelCalculation_ZEK(SoundArrays& arrays, const std::array<QString, 8>& sonVentilo,
                               const QString& monFlux, double z);

// A fan of path monFlux without sound figures: its six arrays become zero, the path is
// marked not valid, the casing arrays are recomputed.
void ClearFanSound(SoundArrays& arrays, const QString& monFlux, double z);

// The sound step of the form: the path's arrays from a successful sound power,
// cleared otherwise.
void ApplyFanSound(SoundArrays& arrays, const FanSoundPower& sound, const QString& monFlux, double z);

// The two rows of the form's sound panel for one path.
struct SoundPanelRow {
    std::array<QString, 8> cells; // band levels (4 digits, 1 decimal) or "-" when all 0
    QString unit;                 // "dBL"
    QString total;                // A-weighted total, or "-"
    QString rowKey;               // text key naming the row ("txt0508" ...)
};
struct SoundPanel {
    std::array<QString, 9> heading; // "63" .. "8000", "Hz"
    bool hasRows = false;           // false for a path other than PULSION/EXTRACTION
    SoundPanelRow row1, row2;
};
SoundPanel DisplaySoundLevelCalculationOnScreen(const SoundArrays& arrays, const QString& monFlux);

} // namespace kv
