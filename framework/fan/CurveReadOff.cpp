/*
 * Both functions walk neighbouring pairs of points from index 0 and let a later matching segment
 * overwrite an earlier result. Counts above PlotArrayCapacity are cut to it, so the pair k, k + 1
 * stays inside the array.
 */
#include "CurveReadOff.h"

namespace kv {

float ReadOffCurve(const PlotArray& curve, int n, double X)
{
    if (n > PlotArrayCapacity)
        n = PlotArrayCapacity;
    float value = 0.0f;
    for (int k = 0; k + 1 < n; ++k) {
        const PlotPoint& a = curve[static_cast<std::size_t>(k)];
        const PlotPoint& b = curve[static_cast<std::size_t>(k + 1)];
        // The negated comparisons also skip segments with a NaN, and the strict one keeps b.x -
        // a.x above zero for the division.
        if (!(a.x < b.x) || !(a.x <= X && X <= b.x))
            continue;
        if (X == a.x)
            value = static_cast<float>(a.y);
        else if (X == b.x)
            value = static_cast<float>(b.y);
        else
            value = static_cast<float>(a.y + (b.y - a.y) * (X - a.x) / (b.x - a.x));
    }
    return value;
}

std::optional<double> ReadOffCurveAt(const PlotArray& curve, int n, double Y, bool firstSegment)
{
    if (n > PlotArrayCapacity)
        n = PlotArrayCapacity;
    std::optional<double> value;
    for (int k = 0; k + 1 < n; ++k) {
        const PlotPoint& a = curve[static_cast<std::size_t>(k)];
        const PlotPoint& b = curve[static_cast<std::size_t>(k + 1)];
        if (!(a.y > b.y) || !(b.y <= Y && Y <= a.y))
            continue;
        // With points (100, 50) and (200, 30), Y = 40 gives 100 + 100 * (-10) / (-20) = 150.
        if (Y == a.y)
            value = a.x;
        else if (Y == b.y)
            value = b.x;
        else
            value = a.x + (b.x - a.x) * (Y - a.y) / (b.y - a.y);
        if (firstSegment)
            break;
    }
    return value;
}

} // namespace kv
