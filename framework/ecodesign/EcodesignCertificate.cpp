/*
 * Evaluates a unit at one airflow and one external pressure, and gathers efficiency, pressure
 * drops, fan powers and the figures derived from them. The point is written into a private copy of
 * the configuration, the exchanger and fan routines run on it, and their results feed the static
 * efficiency and SFPint. A figure that fails stays unavailable, and the others already obtained
 * are kept.
 */
#include "EcodesignCertificate.h"

#include <KvNumber.h>

#include <cmath>

namespace kv::eco {

// A sum with one fan missing would pass for a low total, so both are required.
Figure CertificateFigures::power() const
{
    if (!powerSupply.ok || !powerExtract.ok) return Figure::none();
    return Figure::of(powerSupply.value + powerExtract.value);
}

// The face velocities are not part of the test, so a complete result may still lack them.
bool CertificateFigures::ok() const
{
    return etaT.ok && pdcSupply.ok && pdcExtract.ok && powerSupply.ok && powerExtract.ok && etaStatic.ok && sfpInt.ok;
}

CertificateFigures CertificateFiguresAt(EcodesignConfig cfg, double airflow, double externalPressure)
{
    CertificateFigures f;
    // Written as a negated comparison so that a NaN airflow is turned away along with zero and
    // negative ones.
    if (!(airflow > 0.0) || !std::isfinite(externalPressure)) return f;
    const QString q = floatToStrFixed(airflow, 6, 0);
    const QString p = floatToStrFixed(externalPressure, 6, 0);
    // The duty of the point at the reference conditions; no pre- or post-heating.
    cfg.duty = {q, QStringLiteral("5"), QStringLiteral("27"), q, QStringLiteral("25"), QStringLiteral("27")};
    cfg.preChauffage = 0;
    cfg.postChauffage = 0;
    cfg.debitPulsion = cfg.debitExtraction = q;
    cfg.pstatExtPulsion = cfg.pstatExtExtraction = p;
    cfg.pdcExtP = cfg.pdcExtE = p;
    f.etaT = Get_GS_RendThSec_auPtFct(cfg, q, q);
    std::array<Figure, 3> pdc{};
    SingRecords records;
    // The same call fills the drops, the powers and the filter records. In both arrays index 2 is
    // the supply side and index 1 the extract side.
    const std::array<Figure, 3> kw = CalculKWSFP_intLot6(cfg, &pdc, &records);
    f.pdcSupply = pdc[2];
    f.pdcExtract = pdc[1];
    f.powerSupply = kw[2];
    f.powerExtract = kw[1];
    if (records.SingFILTREpul.Vitesse > 0.0f) f.faceSupply = Figure::of(records.SingFILTREpul.Vitesse);
    if (records.SingFILTREext.Vitesse > 0.0f) f.faceExtract = Figure::of(records.SingFILTREext.Vitesse);
    if (!f.pdcSupply.ok || !f.pdcExtract.ok || !f.powerSupply.ok || !f.powerExtract.ok) return f;
    // Air power of both fans (external pressure plus the internal drop of its side) over
    // their input power.
    const double m3s = airflow / 3600.0;
    // At 3600 m³/h, 200 Pa external and 200 Pa internal on each side, the air power is 400 + 400 =
    // 800 W; with 800 W drawn by each fan the efficiency is 50 %.
    const double air = m3s * (externalPressure + f.pdcSupply.value) + m3s * (externalPressure + f.pdcExtract.value);
    const double input = f.powerSupply.value + f.powerExtract.value;
    if (input > 0.0 && air > 0.0) f.etaStatic = Figure::of(100.0 * air / input);
    SfpIntInputs in;
    in.debitExt = in.debitInt = airflow;
    // The side's whole internal drop goes in here, filter included, so the filter fields stay 0;
    // filling them too would count the filter twice.
    in.dpExchSupply = f.pdcSupply.value;
    in.dpExchExtract = f.pdcExtract.value;
    in.pExtSupply = in.pExtExtract = externalPressure;
    in.powerSupply = f.powerSupply.value;
    in.powerExtract = f.powerExtract.value;
    f.sfpInt = SfpInt(in);
    return f;
}

// The figures must come from the same reference airflow: 60 W at 200 m³/h gives 0.3 W/(m³/h).
Figure SpecificPowerInput(const CertificateFigures& atReference, double referenceAirflow)
{
    const Figure p = atReference.power();
    if (!p.ok || !(referenceAirflow > 0.0)) return Figure::none();
    return Figure::of(p.value / referenceAirflow);
}

} // namespace kv::eco
