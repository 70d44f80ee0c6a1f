#pragma once
// A stand-in for the exchanger library: a rating rule chosen by the test, call counting,
// and Magnus-formula moist-air functions.

#include "HsgtExchanger.h"

#include <cmath>
#include <functional>
#include <vector>

namespace hsgt::test {

inline double saturationHPa(double t) { return 6.112 * std::exp(17.62 * t / (243.12 + t)); }
inline double humidityRatio(double t, double rh, double p)
{
    const double pv = rh / 100.0 * saturationHPa(t);
    return 621.98 * pv / (p - pv);
}
inline double relativeHumidity(double t, double x, double p)
{
    const double pv = x * p / (621.98 + x);
    return 100.0 * pv / saturationHPa(t);
}

struct FakeExchanger {
    // Fills the output from the input; the default: state 0, supply out = 80 % recovery,
    // exhaust out = extract − 80 % of the difference, pressure drops 80 / 75 Pa.
    std::function<void(const TGS_INPUT&, TGS_OUTPUT&)> rule = [](const TGS_INPUT& in, TGS_OUTPUT& out) {
        out[0] = 0;
        out[13] = in[2] + 0.8 * (in[5] - in[2]);
        out[26] = in[5] - 0.8 * (in[5] - in[2]);
        out[22] = 80.0;
        out[35] = 75.0;
        out[36] = 60.0;
    };
    std::vector<TGS_INPUT> calls;

    ExchangerPort port()
    {
        ExchangerPort p;
        p.calculate = [this](const TGS_INPUT& in, TGS_OUTPUT& out) {
            calls.push_back(in);
            out.fill(0.0);
            for (int i = 0; i < 9; ++i)
                out[i + 1] = in[i];
            rule(in, out);
        };
        p.humidityRatio = humidityRatio;
        p.relativeHumidity = relativeHumidity;
        return p;
    }
};

} // namespace hsgt::test
