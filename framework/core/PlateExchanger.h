#pragma once
// The plate exchanger as the configurations reach it: one rating function (the exchanger
// library's calculation for the model) and its moist-air functions, passed in so that tests can
// use a fake; the one rating call, which the data module's CalculGS makes as well.

#include "Records.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

namespace kv {

// Input record, positions from 0: 0 Patm hPa, 1 supply airflow m³/h, 2 outdoor temperature °C,
// 3 outdoor relative humidity %, 4 extract airflow m³/h, 5 extract temperature °C,
// 6 extract relative humidity %, 7 size key GS, 8 plate width LARGEUR mm.
// (TGS_INPUT: Records.h)
// Output record, 37 positions; 0 is the state. Positions read here: 13 supply air leaving °C,
// 22 supply-side pressure drop Pa, 26 exhaust air leaving °C, 35 extract-side pressure drop Pa.
// (TGS_OUTPUT: Records.h)

struct ExchangerPort {
    // Rates the exchanger of the input record into the output record (state at position 0).
    std::function<void(const TGS_INPUT&, TGS_OUTPUT&)> calculate;
    // Humidity ratio in g/kg of air at temperature °C, relative humidity % and pressure hPa.
    std::function<double(double tC, double rhPercent, double patmHPa)> humidityRatio;
    // Relative humidity in % of air at temperature °C, humidity ratio g/kg and pressure hPa.
    std::function<double(double tC, double xGkg, double patmHPa)> relativeHumidity;
};

// Row of table HR for the model: airflow range and the exchanger's size key and width.
struct HrPlate {
    double debitMin = 0.0, debitMax = 0.0; // m³/h
    double gs = 0.0;                       // size key
    double largeur = 0.0;                  // plate width, mm
};

// The program's exchanger records and whether the output belongs to the last request.
// Default-constructed they are a calculation's own; built on the data module's records
// (TDM1State GSIn, GSOut, GSOutNotCalculated) they work on those, so there is no second copy.
// A copy always keeps its own records; an assignment copies the values into the records it
// works on.
class ExchangerRecords {
    struct Own {
        TGS_INPUT input{};
        TGS_OUTPUT output{};
        bool notCalculated = true;
    };
    std::unique_ptr<Own> m_own;
    TGS_INPUT* m_in;
    TGS_OUTPUT* m_out;
    bool* m_notCalculated;

public:
    // True when the output belongs to the last request; stored as the data module's
    // "not calculated" flag.
    class Calculated {
        bool* m_not;

    public:
        explicit Calculated(bool* notCalculated) : m_not(notCalculated) {}
        Calculated(const Calculated&) = delete;
        Calculated& operator=(bool v) { *m_not = !v; return *this; }
        Calculated& operator=(const Calculated& o) { *m_not = *o.m_not; return *this; }
        operator bool() const { return !*m_not; }
    };

    ExchangerRecords()
        : m_own(std::make_unique<Own>()), m_in(&m_own->input), m_out(&m_own->output),
          m_notCalculated(&m_own->notCalculated)
    {
    }
    ExchangerRecords(TGS_INPUT& in, TGS_OUTPUT& out, bool& notCalculated)
        : m_in(&in), m_out(&out), m_notCalculated(&notCalculated)
    {
    }
    ExchangerRecords(const ExchangerRecords& o)
        : m_own(std::make_unique<Own>(Own{*o.m_in, *o.m_out, *o.m_notCalculated})), m_in(&m_own->input),
          m_out(&m_own->output), m_notCalculated(&m_own->notCalculated)
    {
    }
    ExchangerRecords& operator=(const ExchangerRecords& o)
    {
        *m_in = *o.m_in;
        *m_out = *o.m_out;
        *m_notCalculated = *o.m_notCalculated;
        return *this;
    }

    TGS_INPUT& input = *m_in;
    TGS_OUTPUT& output = *m_out;
    Calculated calculated{m_notCalculated};
};

// Duty of one request, the six values of the start form.
struct DutyValues {
    double debitExt = 0.0; // supply (outdoor-air) airflow, m³/h
    double tExt = 0.0;     // outdoor temperature, °C
    double hrExt = 0.0;    // outdoor relative humidity, %
    double debitInt = 0.0; // extract airflow, m³/h
    double tInt = 0.0;     // extract temperature, °C
    double hrInt = 0.0;    // extract relative humidity, %
};

// True when the state and the results of a rating may be used: states 0, 14, 15, and 12 when
// the results are present. Refused: the input-rule states 1–7 and 11, the model fault 100, any
// other code, and state 12 with positions 10 to 36 all 0 (pressure drop above 1.7 × the limit).
bool RatingStateAccepted(const TGS_OUTPUT& out);
// The same for the records: calculated and accepted.
bool RatingAccepted(const ExchangerRecords& rec);

// The data module's exchanger call: writes Patm and the duty into positions 0 to 6 of the input;
// only when both airflows lie within [debitMin, debitMax] it writes GS and LARGEUR and rates.
// Otherwise the output keeps the earlier values and `calculated` becomes false.
void CalculGS(const ExchangerPort& port, const HrPlate& hr, double patmHPa, const DutyValues& duty,
              ExchangerRecords& rec);

// The six duty texts of the start form in the program's number format. False, with the
// conversion message, when one is not a number.
bool DutyFromTexts(const QString& debitExt, const QString& tExt, const QString& hrExt, const QString& debitInt,
                   const QString& tInt, const QString& hrInt, DutyValues& duty, QString* error = nullptr);
// Table HR's DEBITMIN, DEBITMAX, GS and LARGEUR texts. False, with the message, when one is not a number.
bool HrRowFromTexts(const QString& debitMin, const QString& debitMax, const QString& gs, const QString& largeur,
                    HrPlate& hr, QString* error = nullptr);

// The duty with the outdoor air heated to tHeated °C: the heated air keeps the outdoor humidity
// ratio, so its relative humidity is that of the outdoor moisture at tHeated and the pressure.
// Without moist-air functions (or when they fail) the outdoor relative humidity is kept.
DutyValues PreheatedDuty(const ExchangerPort& port, const DutyValues& duty, double tHeated, double patmHPa);

// The library's moist-air export: input 4 doubles (mode 1 relative humidity / 2 humidity ratio,
// pressure hPa, temperature °C, value), output 12 doubles (0 state, 6 relative humidity %,
// 7 humidity ratio g/kg).
using TTHERM_INPUT = std::array<double, 4>;
using TTHERM_OUTPUT = std::array<double, 12>;
// A port made of the library's two exports: the rating and the moist-air state. The moist-air
// functions return NaN when the state is not 0 (the caller then keeps the outdoor humidity).
ExchangerPort MakeExchangerPort(std::function<void(const TGS_INPUT&, TGS_OUTPUT&)> gsCalculation,
                                std::function<void(const TTHERM_INPUT&, TTHERM_OUTPUT&)> thermCalc);

// Patm of the settings text ("<title>\InitialValues" Patm): empty or missing → 1013.
// A text that is no number gives false.
bool PatmFromSetting(const QString& text, double& patmHPa);

} // namespace kv
