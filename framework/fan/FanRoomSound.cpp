#include "FanRoomSound.h"

#include "KvNumber.h"

namespace kv {

namespace {

void clipAndTotal(SoundArray& a)
{
    for (int k = 0; k < 8; ++k)
        if (a[k] < 0.0f)
            a[k] = 0.0f;
    a[8] = EnergyTotal(a);
}

} // namespace

RoomSoundSpectra RoomSpectra(const FanSoundPower& power, double z, RoomSoundBase base)
{
    RoomSoundSpectra r;
    if (!power.ok)
        return r;
    r.ok = true;
    const float zf = static_cast<float>(z);
    for (int k = 0; k < 8; ++k)
        r.Lw[k] = power.Lw[k];
    // The fan's own sound power is shown as it comes (a library's energetic sum is not limited).
    if (base == RoomSoundBase::FanPower)
        r.Lw[8] = EnergyTotal(r.Lw);
    else
        clipAndTotal(r.Lw);
    for (int k = 0; k < 8; ++k) {
        r.LwPrime[k] = ReductionFactor[k] * r.Lw[k] - ReductionOffset[k];
        r.LwA[k] = r.Lw[k] + AWeighting[k];
        r.Lp[k] = (base == RoomSoundBase::FanPower ? r.Lw[k] : r.LwPrime[k]) - 3.0f - zf - InUnitCorrection[k];
    }
    clipAndTotal(r.LwA);
    clipAndTotal(r.Lp);
    for (int k = 0; k < 8; ++k)
        r.LpA[k] = r.Lp[k] + AWeighting[k];
    clipAndTotal(r.LpA);
    return r;
}

SoundArray DuctedCasingSoundPowerA(const RoomSoundSpectra& spectra, double z)
{
    SoundArray casing{};
    if (!spectra.ok)
        return casing;
    const float zf = static_cast<float>(z);
    for (int k = 0; k < 8; ++k)
        casing[k] = spectra.LpA[k] + 3.0f + zf + InUnitCorrection[k];
    casing[8] = EnergyTotal(casing);
    return casing;
}

SoundGridTexts SoundGrids(const FanSoundPower& power, const RoomSoundSpectra& s, bool lwCheckRow)
{
    SoundGridTexts g;
    const bool ok = power.ok && s.ok;
    const QString none = QStringLiteral("-");
    for (int k = 0; k < 8; ++k)
        g.header[k] = QString::number(OctaveBandsHz[k]);
    g.header[8] = QStringLiteral("Hz");
    auto row = [&](std::array<QString, 9>& cells, const SoundArray& a, const char* unit, QString& total) {
        for (int k = 0; k < 8; ++k)
            cells[k] = ok ? floatToStrFixed(a[k], 4, 1) : none;
        cells[8] = QString::fromLatin1(unit);
        total = ok ? floatToStrFixed(a[8], 3, 1) : none;
    };
    row(g.lw, s.Lw, "dBL", g.totalLw);
    row(g.lwA, s.LwA, "dBA", g.totalLwA);
    row(g.lp, s.Lp, "dBL", g.totalLp);
    row(g.lpA, s.LpA, "dBA", g.totalLpA);

    for (int k = 0; k < 8; ++k)
        g.verif[0][k + 1] = QString::number(OctaveBandsHz[k]);
    for (int r = 1; r <= 6; ++r)
        g.verif[r][0] = QStringLiteral("L%1").arg(r);
    for (int k = 0; k < 8; ++k) {
        const float wc1 = static_cast<float>((power.w - 1.0) * power.C);
        const float terms[8] = {power.base[k],
                                static_cast<float>(power.F),
                                k == power.bladeBand ? power.bladeIncrement : 0.0f,
                                static_cast<float>(power.C),
                                wc1,
                                power.X,
                                lwCheckRow ? s.Lw[k] : s.LwPrime[k] - s.Lw[k],
                                s.LwPrime[k]};
        for (int r = 0; r < (lwCheckRow ? 7 : 8); ++r)
            g.verif[r + 1][k + 1] = ok ? floatToStrFixed(terms[r], 5, 1) : none;
    }
    return g;
}

} // namespace kv
