#pragma once
// Components and pressure drops of the supply path ("Air neuf") and the extract path
// ("Air vicie") of a plate-exchanger unit, the electric pre-heater and its optimiser, the
// post-heater. What a program's paths hold (the components each path requests and when, the
// records each reset clears, the terms of the totals) is its path recipe; the arithmetic is one.

#include "SingRecords.h"

#include <PlateExchanger.h>

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

// One row of table singularites (PGM = the recipe's product key, groupe = model, sing =
// component code) as the caller read it. An empty column is std::nullopt (texts: empty); a
// missing row is all empty (found false).
struct SingRow {
    std::optional<double> a{}, b{}, c{}, d{}, kw{};
    std::optional<int> H{}, L{}, P{}, qty{}, dia{};
    QString txt1{}, txt2{}, txt3{}, dim_ext{};
    std::array<QString, 8> cote{}; // COTEA … COTEH
    bool found = true;           // false: the query returned no row
};
using SingRowSource = std::function<SingRow(const QString& modele, const QString& sing)>;

// Final-pressure-drop allowance of a filter in Pa at face velocity v (m/s):
// 60 up to 0.8, 40 × v + 28 between, 100 from 1.8.
float FilterAllowance(float v);
// Temperature rise in K of air heated with kW at m³/h: kW × 860 / (m³/h × 0.29).
// Returns false for an airflow of 0 (no rise can be computed).
bool HeatingRise(double kw, double airflowM3h, double& riseK);
// Relative humidity of outdoor air heated from tOut to tHeated at constant humidity ratio, at the
// rating's pressure, through the exchanger library's moist-air functions; the outdoor value when
// those functions are not given or fail. Kept within 0 … 100.
double HeatedAirRelativeHumidity(const ExchangerPort& port, double tOut, double rhOut, double tHeated,
                                 double patmHPa);

enum class CalcStatus {
    Ok,
    DivisionByZero,   // zero free section, zero reference velocity or zero airflow in a division
    InvalidOperation, // logarithm of a velocity ratio that is 0 or negative, or a non-finite result
    ExchangerRefused, // the exchanger rating was not done or refused: no total, no outlet state
};
struct CalcResult {
    CalcStatus status = CalcStatus::Ok;
    QString message;   // the run time's standard text of the failure; empty when Ok
    QString model;     // the model and component whose computation failed (empty for the exchanger)
    QString component;
    bool ok() const { return status == CalcStatus::Ok; }
};

// Face velocity and pressure drop of one computed component on airflow Q (m³/h):
// V = Q / (H/1000 × L/1000 (× qty when timesQty) × 3600) m/s, Δp = a × exp(c × ln(V / b)) Pa.
// A missing row, a zero section, b of 0 or a velocity ratio not above 0 (no airflow) fail
// with the run time's status; nothing is then computed.
struct ComponentDrop {
    CalcResult result;
    float v = 0.0f, pdc = 0.0f;
};
ComponentDrop EvaluateComponent(const SingRow& row, float Q, bool timesQty);
// Fills a component record from its row and figures: the code, the coefficients as decimal
// texts (D the dirty drop Δp + allowance, no decimals, when dirtyFilterD), the dimensions
// and texts of the row, airflow, velocity, drop and the row's kW; Tin and Tout 0.
void FillSingRecord(MySING& s, const QString& sing, const SingRow& row, float Q, float v, float pdc,
                    bool dirtyFilterD);

// The failure of a status with the run time's standard text (empty for Ok).
CalcResult CalcFailure(CalcStatus s);

struct PathTotal {
    CalcResult result;
    double pdc = 0.0; // Pa; meaningful only when result.ok()
    bool ok() const { return result.ok(); }
};

// The message of a path without a total: the component text (%1 model, %2 component) for a
// component that could not be computed, else the exchanger's refusal; empty when ok.
QString PathFailureMessage(const CalcResult& r, const QString& componentText, const QString& exchangerText);

// A path total as the fan form receives it: fixed, 0 decimals; empty when there is no total.
QString PathTotalText(const PathTotal& t);

struct KWinOptimum {
    float power = 0.0f; // kW; 0 or less means no pre-heating
    int steps = 0;      // exchanger ratings made
    CalcResult result;  // failure of the arithmetic (zero airflow); refused steps are not failures
};

// Inputs of the path computations, read by the caller at the moment of the call.
struct PathInputs {
    QString modeleHR;              // current model code
    DutyValues duty;               // the six duty values of the start form
    bool preheatElectric = false;  // pre-heating choice item 1 ("Electrique")
    bool postheatElectric = false; // post-heating choice item 1 (programs with a post-heater)
    float frostLimit = 1.0f;       // the recipe's section, TAntifreeze, °C
    SingRowSource rows;            // reads one singularites row
    ExchangerPort port;            // the exchanger library
    HrPlate hr;                    // table HR row of the model
    double patmHPa = 1013.0;       // "<title>\InitialValues" Patm
    // Rates the exchanger for a duty (the data module's CalculGS on its records); empty: the
    // rating call of PlateExchanger.h with port, hr and patmHPa on the records given to AirPaths.
    std::function<void(const DutyValues&)> rate;
};

// A path total: the PDC of the records before the exchanger's own pressure drop, the
// exchanger term, the records after it (summed in this order, in extended precision).
struct PathSum {
    std::vector<SingIndex> before, after;
};

struct PathRecipe {
    QString productKey;        // PGM of the program's singularites rows
    QString frostLimitSection; // section of TAntifreeze ("VENTRA HS GT Serie\DefaultValues")
    // Component codes each path requests, in order, for the inputs of the call.
    std::function<QStringList(const PathInputs&)> supply, extract;
    std::vector<SingIndex> supplyReset, extractReset; // records each path clears first
    PathSum supplySum, supplyLot6, extractSum, extractLot6;
};

// Frost limit of the settings text; empty gives the default 1. A text that is no number: false.
bool FrostLimitFromSetting(const QString& text, float& limit);

// Clears the records of one reset list.
void ResetRecords(SingRecords& r, const std::vector<SingIndex>& which);

// Works on the program's component records and exchanger records, which it changes.
class AirPaths {
public:
    AirPaths(PathRecipe recipe, PathInputs inputs, SingRecords& records, ExchangerRecords& exchanger);

    PathInputs& inputs() { return m_in; }
    const PathRecipe& recipe() const { return m_recipe; }

    // Computes component SING of model REC on the path `air` and fills its record. "KWin" also
    // optimises the pre-heater power and rates the exchanger at the heated outdoor air.
    CalcResult CalculSING(const QString& REC, const QString& SING, const QString& air);
    // Pre-heater power for its maximum KWmax: steps down by 0.1 kW from KWmax (or from just below
    // the power that heats to 50 °C) and stops at the first power at which the exhaust leaving the
    // exchanger, less 5 K, is not above the frost limit. A refused rating neither stops nor selects.
    KWinOptimum OptimiserKWin(float KWmax);
    // Supply path: with PourLOT6 false the recipe's whole sum; with true the Ecodesign internal
    // pressure drop (supply filter + exchanger supply side + casing).
    PathTotal CalculPDCAirNeuf(bool PourLOT6);
    // Extract path, the same with the extract filter and the exchanger's extract side.
    PathTotal CalculPDCAirVicie(bool PourLOT6);

private:
    MySING* recordFor(const QString& sing, const QString& air);
    void rateAt(float tOutdoor);
    CalcResult preheaterStep(MySING& rec, float kwMax, float q);
    CalcResult postheaterStep(MySING& rec, float kwRow, float q);
    PathTotal path(bool supply, bool PourLOT6);

    PathRecipe m_recipe;
    PathInputs m_in;
    SingRecords& m_rec;
    ExchangerRecords& m_exch;
};

} // namespace kv
