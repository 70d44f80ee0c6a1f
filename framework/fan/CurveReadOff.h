#pragma once
// Reading a value off a curve of points by linear interpolation.

#include "SplineU.h"

#include <optional>

namespace kv {

// A fit of points 1..n into m equally spaced points (the spline unit's Spline, or another
// spline with the same arguments).
using CurveFit = SplineStatus (*)(PlotArray& points, int n, PlotArray& output, int m);

// Value of the curve points 1..n at X: an exact hit at any abscissa (first and last
// included) reads that point's value, inside a segment the value is interpolated
// linearly, outside the curve (or on a curve of fewer than two points) it reads 0.
// A segment counts when x(k) < x(k+1) (curves run in ascending x); where segments
// overlap the last one counts.
// The curve is never changed.
float ReadOffCurve(const PlotArray& curve, int n, double X);

// Abscissa of the falling curve points 1..n at the value Y, by the same rule: an exact
// hit reads that point's abscissa, inside a segment it is interpolated linearly; a
// segment counts when y(k) > y(k+1), and where several hold Y the last one counts (the
// first one with firstSegment).
// None when no segment holds Y (or fewer than two points). The curve is never changed.
std::optional<double> ReadOffCurveAt(const PlotArray& curve, int n, double Y, bool firstSegment = false);

} // namespace kv
