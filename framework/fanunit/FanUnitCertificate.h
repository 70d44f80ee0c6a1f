#pragma once
// The Ecodesign figures of one fan unit at its nominal point, as the fan-unit selectors
// evaluate the unit: the candidate evaluation at the duty (internal pressure drop, power,
// static fan efficiency and the internal specific fan power they give), the velocity through
// the fan's outlet and the A-weighted sound power of the ducted casing from the detail
// form's sound calculation. The sample's certificate rows are written with it and the
// catalogue check holds them against it.

#include "FanUnitEvaluation.h"

#include <FanTables.h>

#include <QString>

#include <optional>

namespace kv::fanunit {

// The room term (dB) of the selectors' default sound test room ("z" "20,40").
inline constexpr double kDefaultRoomTerm = 20.4;

struct CertificateFigures {
    QString fault;            // why the unit gives no figures at the point; empty: computed
    double pdcInt = 0;        // Pa
    double watt = 0;          // W
    double etaStatic = 0;     // %
    double sfpInt = 0;        // W/(m³/s): the internal drop over the static efficiency
    // m/s: the airflow through the fan's own outlet (SECT_H × SECT_L, times the outlet count
    // of a twin fan), the section the evaluation's dynamic pressure is taken at. It is not the
    // unit's face velocity, which is taken over the casing's cross-section.
    std::optional<double> outletVelocity;
    // dB(A): the total of the ducted casing's A-weighted sound power; none without the
    // fan's sound data (its AD row).
    std::optional<double> casingSound;
};

// `ad` is the AD row the unit's fan names (TYPEAD), z the room term of the sound test room.
CertificateFigures CertificateFiguresAt(const FanUnitProfile& profile, const UnitInput<FanEcmRow>& unit,
                                        const EcTables& tables, const std::optional<ADRow>& ad, const Duty& duty,
                                        double z = kDefaultRoomTerm);

} // namespace kv::fanunit
