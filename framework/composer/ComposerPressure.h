#pragma once
// The pressure drop of one price line that is neither a fan nor a coil: airflow (supply, or
// extract after the row's last 3-way mixing box), velocity over the module's free section
// from its singularity row, a × (v / b)^c in single precision, and the per-line records.

#include "ComposerState.h"

#include <QString>
#include <functional>
#include <optional>

namespace kv {
class TDM1;
}

namespace kv::composer {

// A row of the singularity table as the pressure drop reads it.
struct SingRow {
    float a = 0, b = 0, c = 0;
    int h = 0, l = 0, p = 0, qty = 0;
    QString dimExt, kwText, txt1, txt2, idsing;
    float kw = 0;
};

// The three selections of the singularity table: by model and code (filters), by article
// and code (dampers, boxes, silencer, MS), by article as heater group ("KW").
enum class SingQuery { Filtre, Sing, KW };
using SingLookup = std::function<std::optional<SingRow>(SingQuery, const QString& first, const QString& code)>;

enum class PdcOutcome {
    Done,      // records written
    NoBranch,  // a module code without a pressure drop: nothing computed
    Failed,    // no row, b, section or velocity 0, or a supply that is not a number: nothing written
};

// Texts the records take from the translations: the G4 and F7 filter type names.
struct PdcTexts {
    QString g4, f7;
};

// The airflow (m³/h) of line j and whether its drop goes to pdcmk3 (after the last MK3 line).
struct LineAirflow {
    double q = 0;
    bool extract = false;
    bool ok = false;
};
LineAirflow AirflowOfLine(const ComposerState& s, int j);

// The three selections on the shared singularity table of the program value `pgm`, every
// value bound as a parameter.
SingLookup SingularityLookup(TDM1& dm, const QString& pgm);

// The duty of the fan of line j: after the row's last 3-way box the extract airflow and the
// extract-side drops from the box on, otherwise the supply airflow and the supply drops up to
// the box (all lines without one); empty drops are skipped.
struct FanLineDuty {
    QString airflow; // m³/h text
    QString pdcInt;  // Pa, fixed 8/0
    bool afterMk3 = false;
};
FanLineDuty FanDutyOfLine(const ComposerState& s, int j);

// Computes line j (its module code, the model and its article code from the state).
PdcOutcome CalculPDC2(ComposerState& s, int j, const QString& model, const SingLookup& lookup, const PdcTexts& texts);

} // namespace kv::composer
