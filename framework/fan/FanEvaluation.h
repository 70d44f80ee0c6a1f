#pragma once
// Evaluation of the EC fan of one air path: fitted catalogue curves, system curve
// through the required working point, operating point where the two cross, speed,
// powers, motor efficiency, power factor, current, fan efficiencies and specific fan
// power, then the fan's sound power. No widget and no database: the caller passes the
// catalogue rows and the duty as values and shows the result.

#include "FanRecord.h"
#include "FanSound.h"
#include "FanTables.h"
#include "MyFan.h"

#include <QString>

#include <optional>

namespace kv {

// The catalogue rows of the fan of one unit model. When the tables hold no HR or
// Fan_ecm row for the model, leave `fan` empty: the evaluation then reports
// TxtFanCatalogueIncomplete, as for a missing motor row or an empty WabsCosPhi row.
struct FanCatalogue {
    QString idventilo;                   // HR VENTILO of the unit model
    FanEcmRow fan;                       // the Fan_ecm row whose CODEID is HR MAPPING
    std::optional<NstatRPMZEKRow> motor; // the NstatRPMZEK row of fan.MOTEUR, if any
    WabsCosPhiRow cosPhi;                // the one WabsCosPhi row
    std::optional<ADRow> ad;             // the AD row of fan.TYPEAD, if any
};

// The duty, as the form holds it (texts in the program's number format).
struct FanDuty {
    QString debit;  // airflow of the air path, m3/h, integer text ("0" is taken as 1)
    QString pdcInt; // internal pressure drop of the air path, Pa
    QString pdcExt; // external static pressure, Pa; empty is taken as "0"
};

// Texts of the form's result labels.
struct FanDisplay {
    QString debit;     // Label11: airflow at A, m3/h
    QString nom;       // Label19
    QString idventilo; // Label20
    QString pdcInt;    // Label44
    QString padyn;     // Label30: dynamic pressure, Pa
    QString padispo;   // Label33: available pressure (B-A), Pa
    QString suffix;    // " (A)" when the fan reaches A, else " (B)"
    QString rpm;       // Label16
    QString watt;      // Label14, W
    QString nstatMot;  // Label17, %
    QString amp;       // Label15, A
    QString nTotFan;   // Label18 (hidden), %
    QString voltage;   // Label13: "3 x 400" or "230"
    QString voltUnit;  // Label23: "V"
    QString sfp;       // Label12c: specific fan power, kW/(m3/s), always with the power at A
};

// The figures of the evaluation as numbers (the values of the record's texts, so the
// same rounding as the texts), for documents and checks.
struct FanNumbers {
    double Q = 0;        // airflow of the duty as given
    double m3hA = 0, paA = 0, pdcInt = 0, paTot = 0, padyn = 0;
    double xmax = 0, ymax = 0; // scale of the fan curve (1.02 x its largest values)
    double m3hB = 0, paB = 0, padispo = 0;
    double m3hC = 0, paC = 0;
    double speedC = 0; // speed read off the curve at C, before truncation
    double rpmA = 0, rpmB = 0, rpmC = 0;
    double wattA = 0, wattB = 0, wattC = 0;
    double effA = 0, effB = 0, effC = 0; // motor efficiencies read off, %
    double cosphi = 0, amp = 0, nstatFan = 0, ntotFan = 0, sfp = 0;
    bool atA = true; // working point A (padispo >= 0) or B
};

struct FanEvaluationResult {
    // True when the operating point was found and every figure computed. When false,
    // every operating figure of the record is "0", `display` is empty and `fanDetail`
    // keeps only the fan's identity and the duty: the caller must not confirm the fan.
    bool feasible = false;
    QString failureKey; // TxtFanPointUnreachable, TxtFanCatalogueIncomplete, TxtFanInputNotNumber
    TZEK_fans donnees;  // the record the chart and the sound read
    FanDisplay display;
    FanNumbers numbers;
    MyFan fanDetail;    // the working fan record (sound fields are not written here)
    // The fan's sound power, computed when the point is feasible: ok false with
    // TxtFanNoSoundData when the AD row is missing or unusable.
    FanSoundPower sound;
};

// The check of a typed external pressure against the pressure the fan has available at
// the duty airflow with no external pressure.
struct ExternalPressureCheck {
    bool valid = false;         // the typed text is a number (empty counts 0)
    double pressure = 0;        // the typed external pressure, Pa
    bool feasibleAtZero = false; // the fan reaches the duty with no external pressure
    double available = 0;       // its available pressure (B-A) then, Pa
    // The typed pressure exceeds the available one (the fan form refuses it and keeps the
    // pressure it evaluated before).
    bool tooHigh = false;
    FanEvaluationResult atZero; // the evaluation with no external pressure
};

// Variants of the evaluation's motor and electrical steps.
struct FanEvaluationOptions {
    // Motor efficiency against speed: fitted through the NstatRPMZEK pairs (false), or
    // read along the pairs as they stand, in table order (true).
    bool motorPairsAsListed = false;
    // Power factor 100 % for every fan instead of the WabsCosPhi table (which is then not read).
    bool unitPowerFactor = false;
    // Two identical fans in parallel: the catalogue airflows and powers and the WabsCosPhi
    // powers doubled (pressures unchanged), GRAPHMIN/GRAPHMAX the whole part of twice their
    // value, the outlet section doubled, the name shown "2 x " + name, and the sound of one
    // fan at half the airflow plus 3 dB.
    bool twinFans = false;
    // A fan whose name begins with "DP" blows through two outlets (section doubled).
    bool dpDoubleOutlet = false;
    // A power at A that comes out "0" is written "1".
    bool wattAAtLeastOne = false;
    // The voltage shown "230" only for the supply "230 V", else "3 x 400", as the current is
    // computed (otherwise "3 x 400" only for "400 V").
    bool voltageAsCurrent = false;
    // The low-power correction of the units whose model code `modele` contains "1000": a power
    // at A of at most 100 W becomes 0.94 x W + 7 (with wattAAtLeastOne, a "0" counts 1 W).
    bool lowPowerCorrection = false;
    QString modele;
};

class FanEvaluation {
public:
    // The pressure-edit step of the form: evaluation at 0 Pa, then the comparison.
    // duty.pdcExt is the typed text. When the fan cannot reach the duty even at 0 Pa,
    // tooHigh stays false and the evaluation at the typed pressure reports the failure.
    static ExternalPressureCheck CheckExternalPressure(const FanCatalogue& catalogue, const FanDuty& duty,
                                                       const FanEvaluationOptions& options = {});

    // The whole evaluation for one duty. Stateless; every call starts from scratch.
    static FanEvaluationResult RemplirDatas(const FanCatalogue& catalogue, const FanDuty& duty,
                                            const FanEvaluationOptions& options = {});

    // Abscissa of the crossing of the line through (x1, y1), (x2, y2) and the line
    // through (x3, y3), (x4, y4); -99999 when the lines are parallel or one of them is
    // vertical.
    static float IntersectionDroites(float x1, float y1, float x2, float y2,
                                     float x3, float y3, float x4, float y4);
};

} // namespace kv
