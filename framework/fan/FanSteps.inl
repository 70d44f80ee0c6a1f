#pragma once
// Template parts of FanSteps.h.

#include "KvNumber.h"

namespace kv::fansteps {

template <std::size_t N>
int LeadingPoints(const std::array<QString, N>& xs, const std::array<QString, N>& ys, PlotArray& out)
{
    int n = 0;
    while (n < static_cast<int>(N) && !xs[size_t(n)].trimmed().isEmpty() && !ys[size_t(n)].trimmed().isEmpty()) {
        double x = 0, y = 0;
        if (!tryStrToFloat(xs[size_t(n)], x) || !tryStrToFloat(ys[size_t(n)], y))
            return -1;
        out[size_t(n)] = PlotPoint{x, y};
        ++n;
    }
    return n;
}

} // namespace kv::fansteps
