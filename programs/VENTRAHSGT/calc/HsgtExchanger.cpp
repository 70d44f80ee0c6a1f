#include "HsgtExchanger.h"

#include <KvNumber.h>

#include <cmath>

namespace hsgt {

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

void CalculGS(const ExchangerPort& port, const HrRow& hr, double patmHPa, const DutyValues& duty,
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
    if (!inRange || !port.calculate) {
        rec.calculated = false;
        return;
    }
    rec.input[7] = hr.gs;
    rec.input[8] = hr.largeur;
    port.calculate(rec.input, rec.output);
    rec.calculated = true;
}

bool PatmFromSetting(const QString& text, double& patmHPa)
{
    if (text.trimmed().isEmpty()) {
        patmHPa = 1013.0;
        return true;
    }
    return kv::tryStrToFloat(text, patmHPa);
}

} // namespace hsgt
