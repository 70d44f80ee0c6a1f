#pragma once
// The VENTRA DV VARD calculations as functions of values: the twenty component records of the
// two air paths (velocity and pressure drop of each component from its singularites row, the
// filters' fouling allowance, the electric pre- and post-heaters), the two air paths for the
// options and the hand, the antifreeze optimisers and the mixing behind the modulating bypass.
// The exchanger is reached through a run function (the program's hooks compute nothing; tests
// give a fake one).

#include "DvVardRules.h"

#include <AirPaths.h>
#include <PlateExchanger.h>
#include <Records.h>
#include <Src_DM1.h>

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace ventradvvard {

// The twenty component codes in record order: CT1 … CT4, MS1 … MS4, ER1 … ER4, preFILTREpul,
// FILTREpul, FILTREext, KWin400, KWin230, KWout400, KWout230, GD.
const QStringList& componentCodes();
int componentIndex(const QString& code); // -1 outside the twenty
using Components = std::array<kv::MySING, 20>;

// The exchanger records of the data module: input (20 values) and result (56 values).
struct Exchanger {
    std::array<double, 20> in{};
    std::array<double, 56> out{};
};
// One exchanger run with the six duty texts (supply airflow, temperature, humidity, extract
// airflow, temperature, humidity); it leaves its result in `x.out`.
using ExchangerRun = std::function<void(const std::array<QString, 6>& texts, Exchanger& x)>;

// What the calculations read besides the choices.
struct CalcInputs {
    QString model;
    kv::DutyValues duty;         // the start form's six duty values
    float frostLimit = 1.0f;     // "VENTRA DV VARD Serie\DefaultValues" TAntifreeze, °C
    kv::SingRowSource rows;      // one singularites row of the program
    ExchangerRun run;            // empty: no exchanger run (as the program's hooks)
};

// The duty texts of the start form as numbers: a text that is not a number takes that input's
// InitialValues default (1000, -10, 90, 1000, 22, 50) and is named in `bad`.
kv::DutyValues readDuty(const kv::UnitDuty& texts, QStringList& bad);

// CalculSING: the record of component `sing` of the model on the supply path (`supply`) or the
// extract path, from its row. Dampers, filters, heaters and the silencer are computed (section
// H × L × qty, the silencer without qty; v = Q / (S × 3600); Δp = a × (v / b)^c); the filters'
// D is Δp + the fouling allowance; a pre-heater takes the optimised power and rates the
// exchanger at the heated air; a post-heater heats from the exchanger's supply outlet (or the
// bypass mixture) and is held to a 50 °C outlet. A computed component without a row, with no
// section, b of 0 or no airflow writes no record and names the model and component.
kv::CalcResult CalculSING(const QString& sing, bool supply, const DvVardChoices& c, const CalcInputs& in,
                          Components& rec, Exchanger& x);

// The codes each path computes, in order, for the choices: the supply path the pre-heater, the
// post-heater, the silencer, the pre-filter, the filter and the components of its two
// connections; the extract path its filter and its two connections (by the hand).
QStringList supplyCodes(const DvVardChoices& c);
QStringList extractCodes(const DvVardChoices& c);
// The records each path clears first, by the hand.
QStringList supplyResetCodes(int hand);
QStringList extractResetCodes(int hand);
void InitSingAirNeuf(int hand, Components& rec);
void InitSingAirVicie(int hand, Components& rec);
// The two paths: clear, then compute each code; the first failure stops the path.
kv::CalcResult CalculPDCAirNeuf(const DvVardChoices& c, const CalcInputs& in, Components& rec, Exchanger& x);
kv::CalcResult CalculPDCAirVicie(const DvVardChoices& c, const CalcInputs& in, Components& rec, Exchanger& x);

// The electric pre-heater power to use: from the largest power (or the power that heats the
// outdoor air to 50 °C) down in steps of 0,1 kW until the extract air leaving the exchanger is
// no more than 5 K above the frost limit; 0 when that is never reached.
float OptimiserKWin(float kwMax, const CalcInputs& in, Exchanger& x);
// The supply temperature behind the modulating bypass: half the supply airflow through the
// exchanger at the design outdoor temperature (-10 °C mild, -20 °C cold climate) and 15 %,
// raised by 10 m³/h while the exchanger reports the airflow ratio out of range, mixed with the
// same airflow of outdoor air by mass; then the exchanger is run at the real duty again.
// No result when the ratio stays out of range up to the supply airflow or when the result
// carries no pressure.
std::optional<float> CalculMelangeAirByPassModulant(const DvVardChoices& c, const CalcInputs& in, Exchanger& x);
// The supply airflow reduced until the extract air leaving the exchanger, less 5 K, reaches the
// limit line through (0,33 Q, 1 °C) and (Q, 5 °C); at most down to Q / 2; Q unchanged from an
// outdoor temperature of 0 °C. The step is 1 % of Q, at least 1 m³/h.
int OptimiserDebitAirNeuf(int Q, const CalcInputs& in, Exchanger& x);
// The same against the frost limit (the airflow through the exchanger).
int OptimiserBypassModulant(int Q, const CalcInputs& in, Exchanger& x);

// The silencer's attenuation per octave band (63 … 8000 Hz, dB) of the model's Silencieux row,
// kept in the catalogue state; all 0 without a row.
std::array<double, 8> readSilencerAttenuation(kv::TDM1& dm, const QString& model);

// The inputs of the data module: the model in force, the start form's duty (a text that is not
// a number takes its default and is named in `bad`, for one message of the caller),
// TAntifreeze of the program's DefaultValues, the singularites rows of the program and the
// exchanger hook of the model's GSType (RECUTECH or the plate exchanger; both compute nothing).
CalcInputs calcInputs(kv::TDM1& dm, QStringList& bad);
// Both paths recomputed into the data module's catalogue state, the extract path first; the
// first failure of either is returned (the other path is still computed).
kv::CalcResult recomputePaths(kv::TDM1& dm, const DvVardChoices& c, QStringList& bad);

} // namespace ventradvvard
