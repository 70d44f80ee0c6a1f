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

// The specific energy consumption SEC of a residential unit, kWh/(m².a), in the cold, average
// and warm climates of the energy label: from its specific power input SPI in W/(m³/h), its
// thermal efficiency ηt in % (0 without heat recovery), its control factor CTRL and its drive's
// exponent x, SEC = ta·pef·qnet·MISC·CTRL^x·SPI − th·ΔTh/ηh·cair·(qref − qnet·CTRL·MISC·(1 − ηt))
// + Qdefr with ta 8760 h, pef 2.5, qnet 1.3 and qref 2.2 m³/(h.m²), ηh 75 %, cair 0.000344
// kWh/(m³.K), MISC 1.1 for a ducted unit (1.21 otherwise), th 6552 / 5112 / 4392 h and ΔTh
// 14.5 / 9.5 / 5 K; Qdefr, the electric defrosting of a recuperative exchanger in the cold
// climate only, is 1464 h × 5.2 K × cair × qnet × pef (0 elsewhere or without one).
// Unavailable when an input is not finite, SPI or CTRL is negative or ηt lies outside 0-100 %.
struct SpecificEnergyConsumption {
    Figure cold, average, warm;
};
struct SecInputs {
    double spi = 0.0;       // W/(m³/h)
    double etaTPercent = 0.0;
    double ctrl = 1.0;      // 1 manual, 0.95 clock, 0.85 central demand, 0.65 local demand
    double x = 1.0;         // see DriveExponent
    bool ducted = true;
    bool recuperative = true; // a recuperative (plate) exchanger, defrosted in the cold climate
};
SpecificEnergyConsumption SpecificEnergyConsumptionOf(const SecInputs& in);
// The drive's exponent x of the SEC from the Ecodesign sheet's drive text key: txt9080
// (variable speed drive) 2, txt9081 (multi-speed drive) 1.5; none for another key.
std::optional<double> DriveExponent(const QString& driveKey);
// The energy class of the SEC of the average climate: "A+" below −42, "A" below −34, "B" below
// −26, "C" below −23, "D" below −20, "E" below −10, "F" below 0, "G" from 0 up.
QString EnergyClass(double secAverage);

// A machine setting of the compliance page read as a boolean: "True"/"False" in any letter
// case, or a number in the program's format (0 false, any other value true). A missing value
// (read as empty) or any other text is a conversion error (kv::ConvertError, the standard
// message naming the text) that leaves the page unfinished for the document job to report.
bool PresetBool(const QString& text);

} // namespace kv::eco
