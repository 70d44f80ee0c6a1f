#include "EcodesignFigures.h"

#include <KvNumber.h>

#include <cmath>

namespace kv::eco {

Figure Figure::of(double v)
{
    Figure f;
    if (std::isfinite(v)) {
        f.ok = true;
        f.value = v;
    }
    return f;
}

QString WholeText(double v) { return floatToStrFixed(v, 6, 0); }

QString WholeText(const Figure& f) { return f.ok ? WholeText(f.value) : kNotAvailable; }

double EfficiencyBonus(double etaTPercent) { return (etaTPercent * 0.01 - 0.73) * 3000.0; }

int FilterCorrection(const QString& supplyClass, const QString& extractClass)
{
    const auto is = [](const QString& s, const char* c) { return s == QLatin1String(c); };
    if (is(supplyClass, "F7") && is(extractClass, "G4")) return 160;
    if (is(supplyClass, "G4") && is(extractClass, "G4")) return 360;
    if (is(supplyClass, "M5") && is(extractClass, "M5")) return 200;
    return 0;
}

double SfpIntLimit(double bonusE, double filterF, double qM3h)
{
    if (qM3h > 7200.0) return bonusE + 800.0 - filterF;
    return bonusE + 1100.0 - qM3h * 150.0 / 3600.0 - filterF;
}

Figure SfpInt(const SfpIntInputs& in)
{
    const double dpS = in.dpExchSupply + in.dpFilterSupply;
    const double dpE = in.dpExchExtract + in.dpFilterExtract;
    if (in.powerSupply == 0.0 || in.powerExtract == 0.0) return Figure::none();
    const double etaS = in.debitExt * (in.pExtSupply + dpS) / (in.powerSupply * 3600.0);
    const double etaE = in.debitInt * (in.pExtExtract + dpE) / (in.powerExtract * 3600.0);
    if (!(etaS > 0.0) || !(etaE > 0.0)) return Figure::none();
    return Figure::of(dpS / etaS + dpE / etaE);
}

namespace {
// The number of a whole-number text printed on the page (the texts are the program's own).
std::optional<double> back(const QString& text)
{
    double v = 0.0;
    if (!tryStrToFloat(text, v) || !std::isfinite(v)) return std::nullopt;
    return v;
}
} // namespace

ComplianceFigures Compliance(const ComplianceInputs& in)
{
    ComplianceFigures out;
    out.etaMin = intToStr(kMinThermalEfficiency);
    out.etaT = !in.etaT.ok ? kNotAvailable : in.etaTText.isEmpty() ? WholeText(in.etaT) : in.etaTText;
    std::optional<double> eta, bonus;
    if (in.etaT.ok) eta = back(out.etaT);
    if (eta) {
        out.bonus = WholeText(EfficiencyBonus(*eta));
        bonus = back(out.bonus);
    }
    if (!bonus) out.bonus = kNotAvailable;
    const int f = FilterCorrection(in.filterSupply, in.filterExtract);
    out.filter = intToStr(f);
    out.sfpInt = WholeText(in.sfpInt);

    std::optional<double> limit;
    if (bonus && in.airflow.ok) {
        out.limit = WholeText(SfpIntLimit(*bonus, double(f), in.airflow.value));
        limit = back(out.limit);
    }
    if (!limit) out.limit = kNotAvailable;

    const std::optional<double> sfp = in.sfpInt.ok ? back(out.sfpInt) : std::nullopt;
    if (eta && *eta < kMinThermalEfficiency) out.compliant = false;
    else if (limit && sfp) out.compliant = *limit >= *sfp;
    return out;
}

bool PresetBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    double v = 0.0;
    if (tryStrToFloat(t, v) && std::isfinite(v)) return v != 0.0;
    throw ConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
}

} // namespace kv::eco
