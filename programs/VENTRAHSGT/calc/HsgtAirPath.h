#pragma once
// Components and pressure drops of the supply path ("Air neuf") and the extract path
// ("Air vicie"), the electric pre-heater and its optimiser, the post-heater.

#include "HsgtExchanger.h"
#include "HsgtRecords.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace hsgt {

// One row of table singularites (PGM 'VENTRAHSGT', groupe = model, sing = component code) as the
// caller read it. An empty column is std::nullopt (texts: empty); a missing row is all empty.
struct SingRow {
    std::optional<double> a, b, c, d, kw;
    std::optional<int> H, L, P, qty, dia;
    QString txt1, txt2, txt3, dim_ext;
    std::array<QString, 8> cote; // COTEA … COTEH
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
    QString message; // the run time's standard text of the failure; empty when Ok
    bool ok() const { return status == CalcStatus::Ok; }
};

struct PathTotal {
    CalcResult result;
    double pdc = 0.0; // Pa; meaningful only when result.ok()
    bool ok() const { return result.ok(); }
};

// A path total as the fan form receives it: fixed, 0 decimals; empty when there is no total.
QString PathTotalText(const PathTotal& t);

struct KWinOptimum {
    float power = 0.0f; // kW; 0 or less means no pre-heating
    int steps = 0;      // exchanger ratings made
    CalcResult result;  // failure of the arithmetic (zero airflow); refused steps are not failures
};

// Inputs of the path computations, read by the caller at the moment of the call.
struct PathInputs {
    QString modeleHR;          // current model code
    DutyValues duty;           // the six duty values of the start form
    bool preheatElectric = false; // pre-heating choice item 1 ("Electrique")
    float frostLimit = 1.0f;   // "VENTRA HS GT Serie\DefaultValues" TAntifreeze, °C
    SingRowSource rows;        // reads one singularites row
    ExchangerPort port;        // the exchanger library
    HrRow hr;                  // table HR row of the model
    double patmHPa = 1013.0;   // "VENTRA HS GT Serie\InitialValues" Patm
};

// Frost limit of the settings text; empty gives the default 1. A text that is no number: false.
bool FrostLimitFromSetting(const QString& text, float& limit);

// Works on the program's component records and exchanger records, which it changes.
class AirPaths {
public:
    AirPaths(PathInputs inputs, SingRecords& records, ExchangerRecords& exchanger);

    PathInputs& inputs() { return m_in; }

    // Computes component SING of model REC on the path `air` and fills its record. "KWin" also
    // optimises the pre-heater power and rates the exchanger at the heated outdoor air.
    CalcResult CalculSING(const QString& REC, const QString& SING, const QString& air);
    // Pre-heater power for its maximum KWmax: steps down by 0.1 kW from KWmax (or from just below
    // the power that heats to 50 °C) and stops at the first power at which the exhaust leaving the
    // exchanger, less 5 K, is not above the frost limit. A refused rating neither stops nor selects.
    KWinOptimum OptimiserKWin(float KWmax);
    // Supply path: with PourLOT6 false all components + exchanger supply side; with true the
    // Ecodesign internal pressure drop: supply filter + exchanger supply side + casing.
    PathTotal CalculPDCAirNeuf(bool PourLOT6);
    // Extract path, the same with the extract filter and the exchanger's extract side.
    PathTotal CalculPDCAirVicie(bool PourLOT6);

private:
    MySING* recordFor(const QString& sing, const QString& air);
    void rateAt(float tOutdoor);
    CalcResult preheaterStep(MySING& rec, float kwMax, float q);
    CalcResult postheaterStep(MySING& rec, float kwRow, float q);

    PathInputs m_in;
    SingRecords& m_rec;
    ExchangerRecords& m_exch;
};

} // namespace hsgt
