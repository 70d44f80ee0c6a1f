#pragma once
// Spline unit: turns a short table of measured points (fan characteristic, motor table,
// efficiency table) into a smooth curve of equally spaced points, and picks chart axis
// steps of 1, 2, 3 or 5 times a power of ten. Stateless: everything is passed in.
//
// Indexing: a PlotArray holds 100 points; point k of the curve (k = 1 .. 100) is
// element k - 1. The number of points in use travels beside the array.

#include <array>

namespace kv {

struct PlotPoint {
    double x = 0.0;
    double y = 0.0;
};

inline constexpr int PlotArrayCapacity = 100;
using PlotArray = std::array<PlotPoint, PlotArrayCapacity>;

// Sorts points 1..n by ascending x in place (exchange passes over all neighbour pairs
// until one pass makes no exchange; equal x keep their order). n is clamped to 0..100.
void TriPoints(PlotArray& points, int n);

// The 20 axis steps, largest first: 5000, 3000, ... 0.2, 0.1.
inline constexpr std::array<double, 20> PasEchelleSteps = {
    5000, 3000, 2000, 1000, 500, 300, 200, 100, 50, 30, 20, 10, 5, 3, 2, 1, 0.5, 0.3, 0.2, 0.1};

// Axis step for an axis from 0 to `range`. On entry `divisions` is the largest number of
// divisions wanted; on return it is the number needed (ceiling of range / step).
// Range 0 (also negative or not finite): step 1 and 10 divisions. A range too large for
// the table continues the 1-2-3-5 series upwards (10000, 20000, 30000, 50000, ...).
// A wanted division count below 1 is taken as 1.
double PasEchelle(int& divisions, double range);
// The same step for a fixed number of divisions (a band of fixed height): `divisions` is
// kept, except for a range of 0 (step 1, 10 divisions); a negative range gives 0.1.
double PasEchelle2(int& divisions, double range);

enum class SplineStatus {
    Ok,           // output 1..m written
    Degenerate,   // all x equal (or one point): input copied, then its last point repeated
    TooFewPoints, // n < 2 or m < 2 with distinct x: "Error2", no output written
    DuplicateX,   // two neighbouring sorted points share an x (not all equal): no output
    TooManyPoints // n or m outside 1..100: no output
};

// Coefficients of one fit (the working storage of one Spline call). Exposed so that a
// caller can evaluate the fitted curve at any abscissa with EvalSpline.
class SplineFit {
public:
    // Sorts points 1..n (in place) and fits the cubic spline with the end conditions
    // of Forsythe, Malcolm and Moler (third derivatives matched to the cubics through
    // the first and last four points; three points give the one parabola, two points
    // the straight line). Returns Ok, TooFewPoints (n < 2), DuplicateX or TooManyPoints.
    SplineStatus fit(PlotArray& points, int n);

    // Value of the fitted spline at u. `interval` is the kept interval index (1-based),
    // reused from one call to the next so that increasing abscissae rarely search.
    // Below x(1) the first interval is used, at or beyond x(n) the last point's
    // coefficients.
    double EvalSpline(int& interval, double u) const;

    int count() const { return n_; }

private:
    int n_ = 0;
    // 1-based, element 0 unused.
    std::array<double, PlotArrayCapacity + 1> x_{}, y_{}, b_{}, c_{}, d_{};
};

// Fits a cubic spline through points 1..n (sorted in place, they stay sorted) and writes
// m equally spaced points of it, from the first to the last x, into output 1..m.
// All x equal: input 1..n copied, points n+1..m repeat point n (status Degenerate).
// m < 2 (with distinct x): the line "Error2" on the standard output, no output written.
SplineStatus Spline(PlotArray& points, int n, PlotArray& output, int m);

} // namespace kv

namespace kv::natural {

// The natural cubic spline (second derivative 0 at both ends) of the fan-unit selectors.
// Sorts points 1..n by x in place and writes m points of the spline, equally spaced in x
// from the first to the last input x, into output 1..m. When the first and the last x are
// equal (also for a single point) the n points are copied and the last one is repeated up
// to m (Degenerate). Two neighbouring points with the same x inside a wider range leave the
// output unwritten (DuplicateX); n or m outside 1..100: TooManyPoints.
SplineStatus Spline(PlotArray& points, int n, PlotArray& output, int m);

} // namespace kv::natural
