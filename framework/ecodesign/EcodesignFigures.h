#pragma once
// The Ecodesign (ErP Lot 6, 2018 tier) figures of a non-residential bidirectional unit at its
// operating point: the internal specific fan power SFPint, the efficiency bonus E, the filter
// correction F, the SFPint limit and the verdict. Each program computes its own inputs (the
// exchanger's dry thermal efficiency and pressure drops, the fan powers at the Ecodesign
// operating point) and passes them here; a figure that could not be computed travels as an
// unavailable Figure and every figure derived from it prints "-".

#include <QString>

#include <optional>

namespace kv::eco {

// Printed for a figure that could not be computed.
inline const QString kNotAvailable = QStringLiteral("-");

// A computed value, or none when its calculation failed or was not made.
struct Figure {
    bool ok = false;
    double value = 0.0;
    static Figure of(double v);   // unavailable when v is not finite
    static Figure none() { return {}; }
};

// A whole number as the figures print it: fixed, precision 6, no decimals ("926").
QString WholeText(double v);
// The Figure's whole-number text, "-" when unavailable.
QString WholeText(const Figure& f);

// The minimum thermal efficiency of the 2018 requirements, % (row 1 of the compliance page).
inline constexpr int kMinThermalEfficiency = 73;

// E = (ηt × 0.01 − 0.73) × 3000 in W/(m³/s), ηt in %; no lower bound (72 % gives −30).
double EfficiencyBonus(double etaTPercent);
// F in Pa from the supply and extract filter classes, compared exactly, with the 2018 values of
// the regulation: F7/M5 0, F7/G4 160 (no medium filter), M5/M5 200 (no fine filter), G4/G4 360
// (neither); every other pair, an empty or unknown class among them, 0.
int FilterCorrection(const QString& supplyClass, const QString& extractClass);
// The SFPint limit in W/(m³/s) from E, F and the supply airflow q in m³/h:
// q > 7200: E + 800 − F; otherwise E + 1100 − q × 150 / 3600 − F.
double SfpIntLimit(double bonusE, double filterF, double qM3h);

// What SFPint is computed from: airflows in m³/h, pressures in Pa, fan powers in W.
struct SfpIntInputs {
    double debitExt = 0.0, debitInt = 0.0;         // supply and extract airflow
    double dpExchSupply = 0.0, dpExchExtract = 0.0; // exchanger drops at the Ecodesign conditions
    double dpFilterSupply = 0.0, dpFilterExtract = 0.0;
    double pExtSupply = 0.0, pExtExtract = 0.0;     // external static pressures of the fans
    double powerSupply = 0.0, powerExtract = 0.0;   // fan input powers at the Ecodesign point
};
// SFPint = ΔpS / ηS + ΔpE / ηE with Δp = exchanger + filter drop of the side and
// η = q × (pext + Δp) / (P × 3600). Unavailable when a power is 0 or an efficiency is not
// positive (nothing meaningful can be printed), or the result is not finite.
Figure SfpInt(const SfpIntInputs& in);

// Inputs of the compliance page.
struct ComplianceInputs {
    Figure etaT;    // dry thermal efficiency of the exchanger, %
    // ηt as the program's routine gave it, printed and read back as it stands (a program whose
    // routine returns a text); empty: ηt prints as its whole number.
    QString etaTText;
    Figure sfpInt;  // W/(m³/s)
    Figure airflow; // supply airflow q, m³/h
    QString filterSupply, filterExtract; // filter classes ("F7", "M5", "G4", ...)
};

// The page's texts, in its order, and the verdict.
struct ComplianceFigures {
    QString etaT, etaMin, bonus, filter, sfpInt, limit; // "-" where not available
    // True: compliant; false: not compliant; empty: no verdict (a figure is missing).
    std::optional<bool> compliant;
};
// Works on the printed whole numbers: E from the text of ηt, the limit from the texts of E and
// F, the verdict from the texts of the limit and of SFPint (compliant when SFPint ≤ limit). A
// printed ηt below the minimum of row 1 is not compliant whatever the other figures; otherwise
// a missing figure leaves the verdict empty.
ComplianceFigures Compliance(const ComplianceInputs& in);

// A machine setting of the compliance page read as a boolean: "True"/"False" in any letter
// case, or a number in the program's format (0 false, any other value true). A missing value
// (read as empty) or any other text is a conversion error (kv::ConvertError, the standard
// message naming the text) that leaves the page unfinished for the document job to report.
bool PresetBool(const QString& text);

} // namespace kv::eco
