#include "CatalogueMixing.h"

#include <KvNumber.h>

#include <cmath>

namespace kv {

std::optional<double> mixedTemperature(double v1, double t1, double v2, double t2, double p) {
    auto mass = [p](double v, double t) { return v * (p / ((t + 273.15) * 287.05)) / 3600.0; };
    const double m1 = mass(v1, t1), m2 = mass(v2, t2);
    const double sum = m1 + m2;
    if (!(sum > 0) || !std::isfinite(sum)) return std::nullopt;
    const double t = (m1 * t1 + m2 * t2) / sum;
    if (!std::isfinite(t)) return std::nullopt;
    return t;
}

std::optional<float> CalculMelangeAirByPassModulant(int climate, const MixingDuty& duty, const ExchangerCall& call,
                                                    const std::array<double, 56>& out) {
    const int design = climate == 0 ? -10 : climate == 1 ? -20 : 0;
    const int supply = duty.supplyAirflow ? *duty.supplyAirflow : strToInt(duty.supply);
    int q = supply / 2;
    auto designCall = [&] {
        call({QString::number(q), QString::number(design), QStringLiteral("15"), duty.extract, duty.tExtract,
              duty.hrExtract});
    };
    designCall();
    bool ratioOk = true;
    while (std::lround(out[0]) == 2) {
        q += 10;
        // The airflows stay too far apart up to the supply airflow: no mixture.
        if (q > supply) {
            ratioOk = false;
            break;
        }
        designCall();
    }
    std::optional<double> t;
    if (ratioOk) t = mixedTemperature(q, out[27], q, design, out[1]);
    call({duty.supply, duty.tSupply, duty.hrSupply, duty.extract, duty.tExtract, duty.hrExtract});
    if (!t) return std::nullopt;
    return float(*t);
}

} // namespace kv
