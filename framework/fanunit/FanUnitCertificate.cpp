#include "FanUnitCertificate.h"

#include <FanRoomSound.h>
#include <FanSound.h>
#include <KvNumber.h>
#include <SplineU.h>

namespace kv::fanunit {

CertificateFigures CertificateFiguresAt(const FanUnitProfile& profile, const UnitInput<FanEcmRow>& unit,
                                        const EcTables& tables, const std::optional<ADRow>& ad, const Duty& duty,
                                        double z)
{
    CertificateFigures f;
    const TECM_fans e = EvaluateEc(profile, unit, tables, duty);
    double padispo = 0;
    tryStrToFloat(e.padispo, padispo);
    if (e.NTotFan == QLatin1String("0") || padispo < 0 || !tryStrToFloat(e.pdc_int, f.pdcInt)
        || !tryStrToFloat(e.watt_A, f.watt) || !tryStrToFloat(e.NstatFan, f.etaStatic) || !(f.etaStatic > 0)) {
        f.fault = QStringLiteral("the unit does not reach its nominal point %1 m³/h at %2 Pa").arg(duty.airflow, duty.pressure);
        return f;
    }
    f.sfpInt = f.pdcInt / (f.etaStatic / 100.0);
    double q = 0, h = 0, l = 0;
    const int outlets = unit.fan ? profile.outletMultiple(unit.fan->LIBELLE) : 1;
    if (tryStrToFloat(duty.airflow, q) && tryStrToFloat(e.sect_h, h) && tryStrToFloat(e.sect_l, l) && h > 0 && l > 0)
        f.outletVelocity = q / 3600.0 / (h / 1000.0 * (l / 1000.0) * outlets);
    // The detail form's sound at the unit's operating point, through its test room.
    const FanSoundPoint point = CandidateSoundPoint(e.padispo, e.m3h_A, e.pa_tot, e.rpmA, e.m3h_B, e.pa_B, e.rpmB, e.blades);
    const FanSoundPower power = CalculSonVentilo(point, ad, &natural::Spline);
    const RoomSoundSpectra spectra = RoomSpectra(power, z);
    if (power.ok && spectra.ok)
        f.casingSound = double(DuctedCasingSoundPowerA(spectra, z)[8]);
    return f;
}

} // namespace kv::fanunit
