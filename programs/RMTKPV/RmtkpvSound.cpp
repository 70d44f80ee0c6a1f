/*
 * Turns a candidate record into an operating point and carries it through the sound estimate to
 * the grid texts. EcSoundPoint and AcSoundPoint parse the record's text fields; FanSound needs its
 * three steps in order, since the power feeds the spectra and both feed the grids.
 */
#include "RmtkpvSound.h"

#include <KvNumber.h>
#include <SplineU.h>

namespace kv::rmtkpv {

namespace {
// Unreadable text counts as 0, so an unreadable padispo selects point A in EcSoundPoint.
float num(const QString& t)
{
    double v = 0;
    return tryStrToFloat(t, v) ? static_cast<float>(v) : 0.0f;
}
} // namespace

float BwSpeedTerm(float n)
{
    if (n <= 1000)
        return 0;
    if (n >= 2500)
        return 5;
    // Meets both limits without a step: 1000 gives 0, 1600 gives 2, 2500 gives 5.
    return n / 300.0f - 10.0f / 3.0f;
}

float AcSpeedTermAtA(const QString& poles, float n)
{
    float N = 0;
    if (poles == QLatin1String("6"))
        N = 1000;
    else if (poles == QLatin1String("4"))
        N = 1500;
    else if (poles == QLatin1String("2"))
        N = 3000;
    // Four poles at 1350 rpm give 10 - 9 = 1 dB; above N the term turns negative.
    return N > 0 ? 10.0f - 10.0f * n / N : 0.0f;
}

FanSoundPoint EcSoundPoint(const fanunit::TECM_fans& r)
{
    const bool atA = num(r.padispo) >= 0;
    FanSoundPoint pt;
    pt.Q = num(atA ? r.m3h_A : r.m3h_B);
    pt.P = num(atA ? r.pa_A : r.pa_B);
    pt.N = num(atA ? r.rpmA : r.rpmB);
    pt.blades = static_cast<int>(num(r.blades));
    if (pt.P <= 0)
        pt.P = 1;
    if (r.nom.contains(QLatin1String("BW"))) {
        pt.base = BwBaseSpectrum;
        pt.bladeIncrement = 3;
        pt.X = BwSpeedTerm(pt.N);
    }
    return pt;
}

FanSoundPoint AcSoundPoint(const fanunit::ZOR_fans& r, bool atC)
{
    FanSoundPoint pt;
    pt.Q = num(atC ? r.m3h_C : r.m3h_A);
    pt.P = num(atC ? r.pa_C : r.pa_A);
    pt.N = num(atC ? r.rpmC : r.rpmA);
    pt.blades = static_cast<int>(num(r.blades));
    if (pt.P <= 0)
        pt.P = 1;
    pt.X = atC ? 0.0f : AcSpeedTermAtA(r.poles, pt.N);
    return pt;
}

SoundResult FanSound(const FanSoundPoint& point, const std::optional<ADRow>& ad, double z)
{
    SoundResult s;
    s.power = kv::CalculSonVentilo(point, ad, &natural::Spline);
    s.spectra = RoomSpectra(s.power, z, RoomSoundBase::FanPower);
    s.grids = SoundGrids(s.power, s.spectra, true);
    return s;
}

} // namespace kv::rmtkpv
