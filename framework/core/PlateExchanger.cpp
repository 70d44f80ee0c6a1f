#include "PlateExchanger.h"

#include <KvNumber.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv {

bool RatingStateAccepted(const TGS_OUTPUT& out)
{
    const double st = out[0];
    if (!std::isfinite(st))
        return false;
    if (st == 0.0 || st == 14.0 || st == 15.0)
        return true;
    if (st == 12.0) {
        for (int i = 10; i <= 36; ++i)
            if (out[i] != 0.0)
                return true;
        return false; // cut off above 1.7 × the limit
    }
    return false;
}

bool RatingAccepted(const ExchangerRecords& rec)
{
    return rec.calculated && RatingStateAccepted(rec.output);
}

void CalculGS(const ExchangerPort& port, const HrPlate& hr, double patmHPa, const DutyValues& duty,
              ExchangerRecords& rec)
{
    rec.input[0] = patmHPa;
    rec.input[1] = duty.debitExt;
    rec.input[2] = duty.tExt;
    rec.input[3] = duty.hrExt;
    rec.input[4] = duty.debitInt;
    rec.input[5] = duty.tInt;
    rec.input[6] = duty.hrInt;
    const bool inRange = hr.debitMin <= duty.debitExt && duty.debitExt <= hr.debitMax
        && hr.debitMin <= duty.debitInt && duty.debitInt <= hr.debitMax;
    if (!inRange) {
        rec.calculated = false;
        return;
    }
    rec.input[7] = hr.gs;
    rec.input[8] = hr.largeur;
    if (!port.calculate) {
        rec.calculated = false;
        return;
    }
    port.calculate(rec.input, rec.output);
    rec.calculated = true;
}

namespace {
QString notANumber(const QString& t)
{
    return QStringLiteral("'%1' is not a valid floating point value").arg(t);
}
bool number(const QString& t, double& v, QString* error)
{
    if (tryStrToFloat(t, v) && std::isfinite(v))
        return true;
    if (error)
        *error = notANumber(t);
    return false;
}
} // namespace

bool DutyFromTexts(const QString& debitExt, const QString& tExt, const QString& hrExt, const QString& debitInt,
                   const QString& tInt, const QString& hrInt, DutyValues& duty, QString* error)
{
    DutyValues d;
    if (!number(debitExt, d.debitExt, error) || !number(tExt, d.tExt, error) || !number(hrExt, d.hrExt, error)
        || !number(debitInt, d.debitInt, error) || !number(tInt, d.tInt, error) || !number(hrInt, d.hrInt, error))
        return false;
    duty = d;
    return true;
}

bool HrRowFromTexts(const QString& debitMin, const QString& debitMax, const QString& gs, const QString& largeur,
                    HrPlate& hr, QString* error)
{
    HrPlate r;
    if (!number(debitMin, r.debitMin, error) || !number(debitMax, r.debitMax, error) || !number(gs, r.gs, error)
        || !number(largeur, r.largeur, error))
        return false;
    hr = r;
    return true;
}

DutyValues PreheatedDuty(const ExchangerPort& port, const DutyValues& duty, double tHeated, double patmHPa)
{
    DutyValues d = duty;
    d.tExt = tHeated;
    if (!port.humidityRatio || !port.relativeHumidity)
        return d;
    const double x = port.humidityRatio(duty.tExt, duty.hrExt, patmHPa);
    if (!std::isfinite(x) || x < 0.0)
        return d;
    const double rh = port.relativeHumidity(tHeated, x, patmHPa);
    if (!std::isfinite(rh))
        return d;
    d.hrExt = std::clamp(rh, 0.0, 100.0);
    return d;
}

ExchangerPort MakeExchangerPort(std::function<void(const TGS_INPUT&, TGS_OUTPUT&)> gsCalculation,
                                std::function<void(const TTHERM_INPUT&, TTHERM_OUTPUT&)> thermCalc)
{
    ExchangerPort p;
    p.calculate = std::move(gsCalculation);
    if (thermCalc) {
        auto state = [thermCalc](double mode, double p, double t, double v, int pos) {
            TTHERM_INPUT in{mode, p, t, v};
            TTHERM_OUTPUT out{};
            thermCalc(in, out);
            return out[0] == 0.0 ? out[pos] : std::numeric_limits<double>::quiet_NaN();
        };
        p.humidityRatio = [state](double t, double rh, double patm) { return state(1, patm, t, rh, 7); };
        p.relativeHumidity = [state](double t, double x, double patm) { return state(2, patm, t, x, 6); };
    }
    return p;
}

bool PatmFromSetting(const QString& text, double& patmHPa)
{
    if (text.trimmed().isEmpty()) {
        patmHPa = 1013.0;
        return true;
    }
    return tryStrToFloat(text, patmHPa);
}

} // namespace kv
