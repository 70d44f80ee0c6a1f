/*
 * Computes the Ecodesign compliance figures and verdict, the specific energy consumption and its
 * class, and reads a boolean setting. Unavailable results travel as a Figure without its ok flag,
 * or as an empty optional, and end up as "-" on the page. Compliance chains the bonus, the filter
 * correction and the limit through their printed texts, so a reader can redo the sums from the
 * page.
 */
#include "EcodesignFigures.h"

#include <KvNumber.h>

#include <cmath>
#include <utility>

namespace kv::eco {

// NaN and infinity are stopped here, so formulas can hand over their raw result without testing
// it.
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

// 83 % gives about 300.
double EfficiencyBonus(double etaTPercent) { return (etaTPercent * 0.01 - 0.73) * 3000.0; }

// The order of the pair matters: F7 supply with G4 extract gives 160, but G4 supply with F7
// extract gives 0.
int FilterCorrection(const QString& supplyClass, const QString& extractClass)
{
    const auto is = [](const QString& s, const char* c) { return s == QLatin1String(c); };
    if (is(supplyClass, "F7") && is(extractClass, "G4")) return 160;
    if (is(supplyClass, "G4") && is(extractClass, "G4")) return 360;
    if (is(supplyClass, "M5") && is(extractClass, "M5")) return 200;
    return 0;
}

SpecificEnergyConsumption SpecificEnergyConsumptionOf(const SecInputs& in)
{
    SpecificEnergyConsumption sec;
    if (!std::isfinite(in.spi) || !std::isfinite(in.etaTPercent) || !std::isfinite(in.ctrl) || !std::isfinite(in.x)
        || in.spi < 0.0 || in.ctrl < 0.0 || in.etaTPercent < 0.0 || in.etaTPercent > 100.0)
        return sec;
    constexpr double ta = 8760.0, pef = 2.5, qnet = 1.3, qref = 2.2, etaH = 0.75, cAir = 0.000344;
    const double misc = in.ducted ? 1.1 : 1.21;
    const double etaT = in.etaTPercent / 100.0;
    // Yearly fan energy, divided by 1000 to go from Wh to kWh. A ducted unit with SPI 0.3 and CTRL
    // 1 gives about 9.4.
    const double fans = ta * pef * qnet * misc * std::pow(in.ctrl, in.x) * in.spi / 1000.0;
    const double flow = qref - qnet * in.ctrl * misc * (1.0 - etaT);
    // The heating saved is subtracted from the fan energy, so a better unit has a more negative
    // result. With the 9.4 above and ηt 80 %, flow is 1.914 and the average climate saves about
    // 42.6, which gives about -33.2, class B.
    auto climate = [&](double th, double dTh, double defrost) {
        return Figure::of(fans - th * dTh / etaH * cAir * flow + defrost);
    };
    // Comes to about 8.5 kWh/(m².a), and only the cold climate receives it.
    const double defrost = in.recuperative && etaT > 0.0 ? 1464.0 * 5.2 * cAir * qnet * pef : 0.0;
    sec.cold = climate(6552.0, 14.5, defrost);
    sec.average = climate(5112.0, 9.5, 0.0);
    sec.warm = climate(4392.0, 5.0, 0.0);
    return sec;
}

std::optional<double> DriveExponent(const QString& driveKey)
{
    const QString k = driveKey.trimmed().toLower();
    if (k == QLatin1String("txt9080")) return 2.0;
    if (k == QLatin1String("txt9081")) return 1.5;
    return std::nullopt;
}

QString EnergyClass(double secAverage)
{
    static const std::pair<double, const char*> bounds[] = {{-42.0, "A+"}, {-34.0, "A"}, {-26.0, "B"}, {-23.0, "C"},
                                                            {-20.0, "D"},  {-10.0, "E"}, {0.0, "F"}};
    // The bounds must stay in ascending order because the first one above the value wins. The
    // comparison is strict, so exactly -42 is "A", not "A+".
    for (const auto& [below, name] : bounds)
        if (secAverage < below) return QString::fromLatin1(name);
    return QStringLiteral("G");
}

double SfpIntLimit(double bonusE, double filterF, double qM3h)
{
    // Both formulas give E + 800 - F at 7200 m³/h, so the limit does not jump there.
    if (qM3h > 7200.0) return bonusE + 800.0 - filterF;
    return bonusE + 1100.0 - qM3h * 150.0 / 3600.0 - filterF;
}

Figure SfpInt(const SfpIntInputs& in)
{
    const double dpS = in.dpExchSupply + in.dpFilterSupply;
    const double dpE = in.dpExchExtract + in.dpFilterExtract;
    // Tested before the divisions below, which need a power other than zero.
    if (in.powerSupply == 0.0 || in.powerExtract == 0.0) return Figure::none();
    const double etaS = in.debitExt * (in.pExtSupply + dpS) / (in.powerSupply * 3600.0);
    const double etaE = in.debitInt * (in.pExtExtract + dpE) / (in.powerExtract * 3600.0);
    if (!(etaS > 0.0) || !(etaE > 0.0)) return Figure::none();
    // With 3600 m³/h, 200 Pa external, a 200 Pa drop and 800 W on each side, both efficiencies are
    // 0.5 and the result is 400 + 400 = 800 W/(m³/s).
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
    // The printed text is read back, so an efficiency of 72.6 printed as 73 meets the minimum and
    // gives a bonus of 0. A supplied text that is not a number stays on the page but leaves the
    // bonus, the limit and the verdict without a value.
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
    // The minimum efficiency comes first, so a unit below it fails even when SFPint or the airflow
    // is missing. Otherwise equal limit and SFPint count as compliant.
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
    // The message quotes the text as received, before trimming.
    throw ConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
}

} // namespace kv::eco
