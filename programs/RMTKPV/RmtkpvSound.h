#pragma once
// The RMTKPV fans' sound: the specific-sound-power estimate of the framework with this
// program's options (the "BW" fans' own base spectrum, blade-pass increment and speed term;
// the AC fans' speed term at the duty point), the sound pressure from the fan's own sound
// power (Lp = Lw - 3 - z + C), and the texts of the detail forms' grids.

#include <FanRoomSound.h>
#include <FanUnitRecords.h>

#include <optional>

namespace kv::rmtkpv {

inline constexpr std::array<float, 8> BwBaseSpectrum = {45, 45, 43, 39, 34, 28, 24, 19};

// The operating point of an EC candidate: A when padispo >= 0, else B; a pressure of 0 or
// below counts as 1 Pa; a "BW" fan (anywhere in its name) takes its base spectrum, a
// 3 dB blade-pass increment and the speed term (n - 1000) / 300 within 0 .. 5 dB.
FanSoundPoint EcSoundPoint(const fanunit::TECM_fans& r);
float BwSpeedTerm(float n);
// The operating point of an AC candidate at C (atC) or at the duty point A: the speed
// term 10 - 10 n / N at A (N from the poles "2", "4", "6"; 0 for any other), 0 at C.
FanSoundPoint AcSoundPoint(const fanunit::ZOR_fans& r, bool atC);
float AcSpeedTermAtA(const QString& poles, float n);

struct SoundResult {
    FanSoundPower power;
    RoomSoundSpectra spectra;
    SoundGridTexts grids; // "-" in every cell and total when the power could not be computed
};
// No AD row, a peak efficiency of 0 or an airflow of 0: no sound ("-").
SoundResult FanSound(const FanSoundPoint& point, const std::optional<ADRow>& ad, double z);

} // namespace kv::rmtkpv
