#pragma once
// The evaluation of every unit of a fan-unit range at one duty point: for each unit the
// fan's fitted full-speed curves, whether it can serve the duty, the crossing of the system
// curve through the duty point with the fan curve, the fan slowed to the duty point by the
// fan laws, speeds, powers, motor efficiencies, power factor, current and fan efficiencies;
// then the access-class, airflow-range (EC) or pole and supply (AC) filters and the ranking.
// No widget and no database: the caller reads the tables into the inputs.

#include "FanUnitRecords.h"

#include <FanTables.h>

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace kv::fanunit {

// The duty as the start form holds it: airflow (m3/h) and external pressure (Pa) texts.
struct Duty {
    QString airflow;
    QString pressure;
};

// One unit of the range with its fan row (empty when the unit's VENTILO has no row).
template <class FanRow>
struct UnitInput {
    FanUnitRow unit;
    std::optional<FanRow> fan;
};

struct EcTables {
    std::map<QString, NstatRPMZEKRow> motors; // by MOTEUR
    std::optional<WabsCosPhiRow> cosPhi;      // the one row
};

// The pole and supply filters of the AC list.
struct AcFilters {
    int poles = 0; // 0: every pole count; 6, 4 or 2: only those
    enum class Supply { All, SinglePhase, ThreePhase230, ThreePhase400 } supply = Supply::All;
};

template <class Record>
struct Evaluation {
    std::vector<Record> fans;      // one record per unit, ranked
    QStringList badCatalogueUnits; // CODEIDs of units whose catalogue texts do not convert
};

// The EC list: ranked on the total efficiency, highest first, ties in unit order.
Evaluation<TECM_fans> RemplirDatasEc(const FanUnitProfile& profile, const std::vector<UnitInput<FanEcmRow>>& units,
                                     const EcTables& tables, const Duty& duty, const QString& accesBMG);
// The AC list: ranked on the distance of C from the required point, smallest first.
Evaluation<ZOR_fans> RemplirDatasAc(const FanUnitProfile& profile, const std::vector<UnitInput<FanAcRow>>& units,
                                    const Duty& duty, const AcFilters& filters, const QString& accesBMG);

// AC fans without a unit row (the lists of single fans): every figure at the operating
// point C, the motor efficiency of its MOTORID + SPEED row there, the airflows of the
// pressure limits; ranked on the distance of C from the duty, smallest first, except
// without a duty (the curves alone, in table order).
using AcMotors = std::map<QString, NstatRPMZEKRow>;
ZOR_fans EvaluateAcAtC(const FanUnitProfile& profile, const UnitInput<FanAcRow>& fan, const AcMotors& motors,
                       const Duty& duty);
Evaluation<ZOR_fans> RemplirDatasAcFans(const FanUnitProfile& profile, const std::vector<UnitInput<FanAcRow>>& fans,
                                        const AcMotors& motors, const Duty& duty);
// The airflow where the fitted curve reaches a pressure limit: a limit of 0 is the curve's
// last airflow, otherwise the first falling segment that holds it; empty when the text is
// not a number or the curve never reaches it.
QString LimitAirflow(const PlotArray& fan, const QString& limit);

// The fan of a catalogue row evaluated alone (one unit, no filter).
TECM_fans EvaluateEc(const FanUnitProfile& profile, const UnitInput<FanEcmRow>& unit, const EcTables& tables,
                     const Duty& duty);
ZOR_fans EvaluateAc(const FanUnitProfile& profile, const UnitInput<FanAcRow>& unit, const Duty& duty);

// The internal pressure drop A q^B of a unit (Pa), 0 unless both coefficients are non-zero;
// an airflow of 0 is taken as 1.
double InternalPressureDrop(double A, double B, double q);

} // namespace kv::fanunit
