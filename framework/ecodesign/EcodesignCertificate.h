#pragma once
// The figures of a plate-exchanger unit's Ecodesign information row at its nominal point, as
// the program evaluates the unit: both airflows at the nominal airflow, both fans at the
// nominal external pressure. The internal pressure drop of each side is that of its
// ventilation components (filter + exchanger + casing: the Ecodesign sums of the program's air
// paths, the exchanger rated at 20 °C / 30 %), the fans' input powers those the program's fan
// evaluation gives at the external pressure plus that drop, the static fan efficiency the air
// power over the input power of both fans, SFPint the sum over both sides of the internal
// drop over the side's fan efficiency, and the thermal efficiency the exchanger's dry
// efficiency at the Ecodesign reference conditions (5 °C / 27 %, 25 °C / 27 %).

#include "EcodesignPoint.h"

namespace kv::eco {

struct CertificateFigures {
    Figure etaT;                      // thermal efficiency of heat recovery, %
    Figure pdcSupply, pdcExtract;     // internal pressure drops, Pa
    Figure powerSupply, powerExtract; // fan input powers, W
    Figure faceSupply, faceExtract;   // face velocities at the filters, m/s
    Figure etaStatic;                 // static efficiency of the two fans, %
    Figure sfpInt;                    // W/(m³/s)
    Figure power() const;             // both fans, W
    // Every figure computed: the fans reach the point and the exchanger rates it.
    bool ok() const;
};

// The figures at `airflow` m³/h on both sides and `externalPressure` Pa on both fans, on the
// program's configuration `cfg` of the unit's model (its recipe, exchanger call, fan
// evaluation; pre- and post-heating off).
CertificateFigures CertificateFiguresAt(EcodesignConfig cfg, double airflow, double externalPressure);

// The specific power input of a residential row, W/(m³/h): both fans' input power at the
// reference airflow (m³/h) over that airflow.
Figure SpecificPowerInput(const CertificateFigures& atReference, double referenceAirflow);

} // namespace kv::eco
