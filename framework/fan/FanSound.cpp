#include "FanSound.h"

#include "CurveReadOff.h"
#include "FanMessages.h"
#include "FanRecord.h"
#include "KvNumber.h"
#include "SplineU.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

const QString Pulsion = QStringLiteral("PULSION");
const QString Extraction = QStringLiteral("EXTRACTION");

// Bands written, then clipped at 0 when asked, then the total.
void finish(SoundArray& a, bool clip)
{
    if (clip) {
        for (int k = 0; k < 8; ++k)
            if (a[k] < 0.0f)
                a[k] = 0.0f;
    }
    a[8] = EnergyTotal(a);
}

double textNumber(const QString& text)
{
    double v = 0.0;
    return tryStrToFloat(text, v) ? v : 0.0;
}

struct PathArrays {
    SoundArray *lw1, *lwA1, *lw2, *lwA2, *lp, *lpA;
};

PathArrays pathOf(SoundArrays& s, bool pulsion)
{
    if (pulsion)
        return {&s.LwPulsion1, &s.LwAPulsion1, &s.LwPulsion2, &s.LwAPulsion2,
                &s.LpCaissonPulsion, &s.LpACaissonPulsion};
    return {&s.LwExtraction1, &s.LwAExtraction1, &s.LwExtraction2, &s.LwAExtraction2,
            &s.LpCaissonExtraction, &s.LpACaissonExtraction};
}

void fillPath(const PathArrays& p, const std::array<float, 8>& lw, float z)
{
    for (int k = 0; k < 8; ++k)
        (*p.lw1)[k] = (lw[k] - 3.0f) * CoefBande[k];
    finish(*p.lw1, false);
    for (int k = 0; k < 8; ++k)
        (*p.lwA1)[k] = (*p.lw1)[k] + AWeighting[k];
    finish(*p.lwA1, true);
    for (int k = 0; k < 8; ++k)
        (*p.lw2)[k] = lw[k];
    finish(*p.lw2, false);
    for (int k = 0; k < 8; ++k)
        (*p.lwA2)[k] = lw[k] + AWeighting[k];
    finish(*p.lwA2, true);
    for (int k = 0; k < 8; ++k)
        (*p.lp)[k] = lw[k] - 3.0f - z - InUnitCorrection[k];
    finish(*p.lp, true);
    for (int k = 0; k < 8; ++k)
        (*p.lpA)[k] = (*p.lp)[k] + AWeighting[k];
    finish(*p.lpA, true);
}

void fillCasing(SoundArrays& s, float z)
{
    for (int k = 0; k < 8; ++k) {
        const double e = std::pow(10.0, s.LpACaissonPulsion[k] / 10.0)
                         + std::pow(10.0, s.LpACaissonExtraction[k] / 10.0);
        s.LpACaisson[k] = static_cast<float>(10.0 * std::log10(e));
    }
    finish(s.LpACaisson, false);
    for (int k = 0; k < 8; ++k)
        s.LpARayonne[k] = ReductionFactor[k] * s.LpACaisson[k] - ReductionOffset[k];
    finish(s.LpARayonne, true);
    for (int k = 0; k < 8; ++k)
        s.LpRayonne[k] = s.LpARayonne[k] - AWeighting[k];
    finish(s.LpRayonne, true);
    for (int k = 0; k < 8; ++k)
        s.LwRayonne[k] = s.LpRayonne[k] + 3.0f + z + InUnitCorrection[k];
    finish(s.LwRayonne, true);
    for (int k = 0; k < 8; ++k)
        s.LwARayonne[k] = s.LwRayonne[k] + AWeighting[k];
    finish(s.LwARayonne, true);
}

FanSoundPower failure()
{
    FanSoundPower r;
    r.ok = false;
    r.failureKey = QString::fromLatin1(TxtFanNoSoundData);
    return r;
}

} // namespace

float EnergyTotal(const SoundArray& bands)
{
    double sum = 0.0;
    for (int k = 0; k < 8; ++k)
        sum += std::pow(10.0, bands[k] / 10.0);
    return static_cast<float>(10.0 * std::log10(sum));
}

int BladeFrequencyBand(double f)
{
    static constexpr double upper[] = {95, 185, 375, 750, 1500, 3000, 6000};
    int band = 0;
    while (band < 7 && f >= upper[band])
        ++band;
    return band;
}

FanSoundPower FanSoundPowerBands(float Q, float P, float N, int blades, double rho, float X,
                                 const std::array<float, 8>& base, float bladeIncrement)
{
    FanSoundPower r;
    r.ok = true;
    r.X = X;
    r.base = base;
    r.bladeIncrement = bladeIncrement;
    r.Q = Q;
    r.P = P;
    r.N = N;
    r.rho = rho;
    // The size term is a single-precision working value, so S(1699,2 m3/h, 249 Pa) is 30.
    r.F = static_cast<float>(10.0 * std::log10(Q / 1.6992) + 20.0 * std::log10(P / 249.0));
    r.bladeFrequency = static_cast<double>(blades) * N / 60.0;
    r.bladeBand = BladeFrequencyBand(r.bladeFrequency);
    if (rho < 0.42)
        r.C = 18.0;
    else if (rho < 0.92)
        r.C = 33.12 - 36.0 * rho;
    else
        r.C = 0.0;
    if (r.F < -10.0)
        r.w = 0.0;
    else if (r.F < 30.0)
        r.w = 0.025 * r.F + 0.25;
    else
        r.w = 1.0;
    for (int k = 0; k < 8; ++k) {
        const double bfi = k == r.bladeBand ? bladeIncrement : 0.0;
        float lw = static_cast<float>(base[k] + r.F + bfi + r.w * r.C + X);
        if (lw < 0.0f)
            lw = 0.0f;
        r.Lw[k] = lw;
        r.SonVentilo[k] = floatToStrFixed(lw, 4, 1);
    }
    return r;
}

FanSoundPoint CandidateSoundPoint(const QString& padispo, const QString& m3hA, const QString& paTot,
                                  const QString& rpmA, const QString& m3hB, const QString& paB,
                                  const QString& rpmB, const QString& blades)
{
    const bool atA = textNumber(padispo) >= 0.0;
    FanSoundPoint s;
    s.Q = static_cast<float>(textNumber(atA ? m3hA : m3hB));
    s.P = static_cast<float>(textNumber(atA ? paTot : paB));
    s.N = static_cast<float>(textNumber(atA ? rpmA : rpmB));
    s.blades = static_cast<int>(textNumber(blades));
    // A pressure of 0, or below where a fitted curve dips under the axis, counts as 1 Pa.
    if (s.P <= 0.0f)
        s.P = 1.0f;
    return s;
}

float AcSpeedTerm(const QString& poles, float n, double padispo)
{
    double ns = 0.0;
    if (poles == QLatin1String("6"))
        ns = 1000.0;
    else if (poles == QLatin1String("4"))
        ns = 1500.0;
    else if (poles == QLatin1String("2"))
        ns = 3000.0;
    if (ns == 0.0 || !(padispo > 0.0))
        return 0.0f;
    return static_cast<float>(10.0 - 10.0 * n / ns);
}

FanSoundPower CalculSonVentilo(const FanSoundPoint& pt, const std::optional<ADRow>& ad, CurveFit fit)
{
    const float Q = pt.Q;
    const float P = pt.P > 0.0f ? pt.P : 1.0f;
    const float N = pt.N;
    if (!ad || !ad->RPM || !(*ad->RPM > 0.0) || !(Q > 0.0f) || !fit)
        return failure();

    PlotArray points{};
    int n = 0;
    while (n < 15 && ad->M3[n] && ad->NSTAT[n]) {
        points[n] = PlotPoint{*ad->M3[n], *ad->NSTAT[n]};
        ++n;
    }
    PlotArray curve{};
    const SplineStatus status = n >= 2 ? fit(points, n, curve, NbrePoints) : SplineStatus::TooFewPoints;
    if (status != SplineStatus::Ok)
        return failure();

    const double s = N / *ad->RPM;
    for (int j = 0; j < NbrePoints; ++j)
        curve[j].x *= s;
    const float etaOp = ReadOffCurve(curve, NbrePoints, Q);
    float etaMax = 0.0f;
    for (int j = 0; j < NbrePoints; ++j)
        etaMax = std::max(etaMax, static_cast<float>(curve[j].y));
    if (!(etaMax > 0.0f))
        return failure();

    FanSoundPower r =
        FanSoundPowerBands(Q, P, N, pt.blades, static_cast<double>(etaOp) / etaMax, pt.X + pt.G, pt.base,
                           pt.bladeIncrement);
    r.X = pt.X;
    r.etaOp = etaOp;
    r.etaMax = etaMax;
    return r;
}

FanSoundPower CalculSonVentilo(const TZEK_fans& d, const std::optional<ADRow>& ad, int fans)
{
    // Operating values: A when the fan reaches it, else B (at the same airflow).
    const bool atA = textNumber(d.padispo) >= 0.0;
    FanSoundPoint pt;
    pt.Q = static_cast<float>(textNumber(d.m3h_A));
    pt.P = static_cast<float>(textNumber(atA ? d.pa_tot : d.pa_B));
    pt.N = static_cast<float>(textNumber(atA ? d.rpmA : d.rpmB));
    pt.blades = static_cast<int>(textNumber(d.blades));
    if (fans == 2) {
        pt.Q /= 2.0f; // one of the two fans
        pt.G = 3.0f;
    }
    return CalculSonVentilo(pt, ad);
}

void SoundLevelCalculation_ZEK(SoundArrays& arrays, const std::array<QString, 8>& sonVentilo,
                               const QString& monFlux, double z)
{
    const float zf = static_cast<float>(z);
    std::array<float, 8> lw{};
    for (int k = 0; k < 8; ++k)
        lw[k] = static_cast<float>(textNumber(sonVentilo[k]));
    if (monFlux == Pulsion) {
        fillPath(pathOf(arrays, true), lw, zf);
        arrays.pulsionValid = true;
    } else if (monFlux == Extraction) {
        fillPath(pathOf(arrays, false), lw, zf);
        arrays.extractionValid = true;
    }
    fillCasing(arrays, zf);
}

void ClearFanSound(SoundArrays& arrays, const QString& monFlux, double z)
{
    if (monFlux == Pulsion || monFlux == Extraction) {
        const PathArrays p = pathOf(arrays, monFlux == Pulsion);
        for (SoundArray* a : {p.lw1, p.lwA1, p.lw2, p.lwA2, p.lp, p.lpA})
            a->fill(0.0f);
        (monFlux == Pulsion ? arrays.pulsionValid : arrays.extractionValid) = false;
    }
    fillCasing(arrays, static_cast<float>(z));
}

void ApplyFanSound(SoundArrays& arrays, const FanSoundPower& sound, const QString& monFlux, double z)
{
    if (sound.ok)
        SoundLevelCalculation_ZEK(arrays, sound.SonVentilo, monFlux, z);
    else
        ClearFanSound(arrays, monFlux, z);
}

SoundPanel DisplaySoundLevelCalculationOnScreen(const SoundArrays& arrays, const QString& monFlux)
{
    SoundPanel panel;
    for (int k = 0; k < 8; ++k)
        panel.heading[k] = QString::number(OctaveBandsHz[k]);
    panel.heading[8] = QStringLiteral("Hz");
    const bool pulsion = monFlux == Pulsion;
    if (!pulsion && monFlux != Extraction)
        return panel;
    panel.hasRows = true;
    auto row = [](const SoundArray& spectrum, const SoundArray& weighted, const char* key) {
        SoundPanelRow r;
        r.rowKey = QString::fromLatin1(key);
        r.unit = QStringLiteral("dBL");
        bool any = false;
        for (int k = 0; k < 8; ++k)
            any = any || spectrum[k] != 0.0f;
        for (int k = 0; k < 8; ++k)
            r.cells[k] = any ? floatToStrFixed(spectrum[k], 4, 1) : QStringLiteral("-");
        r.total = any ? floatToStrFixed(weighted[8], 4, 1) : QStringLiteral("-");
        return r;
    };
    if (pulsion) {
        panel.row1 = row(arrays.LwPulsion1, arrays.LwAPulsion1, "txt0508");
        panel.row2 = row(arrays.LwPulsion2, arrays.LwAPulsion2, "txt0510");
    } else {
        panel.row1 = row(arrays.LwExtraction1, arrays.LwAExtraction1, "txt0509");
        panel.row2 = row(arrays.LwExtraction2, arrays.LwAExtraction2, "txt0511");
    }
    return panel;
}

} // namespace kv
