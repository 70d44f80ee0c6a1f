/*
 * Sorts a table of measured points, fits a cubic curve through it and samples that curve at equal
 * steps in x; separately, it picks round axis steps for charts. kv::Spline sorts the points,
 * settles the case of equal abscissae, then lets SplineFit::fit compute the coefficients that
 * EvalSpline reads for each output point. EvalSpline needs a successful fit first and returns 0
 * without one. natural::Spline is a second solver with other end conditions that shares the
 * sorting with the first.
 */
#include "SplineU.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

namespace kv {

namespace {
inline PlotPoint& at(PlotArray& a, int k) { return a[static_cast<std::size_t>(k - 1)]; }
} // namespace

void TriPoints(PlotArray& points, int n)
{
    if (n > PlotArrayCapacity)
        n = PlotArrayCapacity;
    if (n < 2)
        return;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 1; i < n; ++i) {
            // Strictly greater: points with equal x are not exchanged, which keeps their order and
            // lets the passes come to an end.
            if (at(points, i).x > at(points, i + 1).x) {
                std::swap(at(points, i), at(points, i + 1));
                exchanged = true;
            }
        }
    }
}

namespace {

// The smallest step of the table (and of its series above 5000) that covers `range` in
// `wanted` divisions.
double stepCovering(double range, int wanted)
{
    double step = 0.0;
    // Runs from 0.1 upwards, so the first hit is the smallest step. For 850 in 8 divisions, 100
    // gives 8.5 and fails, 200 gives 4.25 and is taken.
    for (auto it = PasEchelleSteps.rbegin(); it != PasEchelleSteps.rend(); ++it) {
        if (range / *it <= wanted) {
            step = *it;
            break;
        }
    }
    if (step == 0.0) {
        // Beyond the table: the same 1, 2, 3, 5 series, one decade after the other.
        static constexpr double mantissa[] = {1, 2, 3, 5};
        // The break below leaves just the inner loop; step == 0.0 in this condition ends the outer
        // one.
        for (double decade = 10000.0; step == 0.0; decade *= 10.0) {
            for (double m : mantissa) {
                if (range / (m * decade) <= wanted) {
                    step = m * decade;
                    break;
                }
            }
        }
    }
    return step;
}

} // namespace

double PasEchelle2(int& divisions, double range)
{
    if (range == 0.0 || !std::isfinite(range)) {
        divisions = 10;
        return 1.0;
    }
    if (range < 0.0)
        return PasEchelleSteps.back();
    return stepCovering(range, divisions < 1 ? 1 : divisions);
}

double PasEchelle(int& divisions, double range)
{
    if (!(range > 0.0) || !std::isfinite(range)) {
        divisions = 10;
        return 1.0;
    }
    const int wanted = divisions < 1 ? 1 : divisions;
    const double step = stepCovering(range, wanted);
    const double quotient = range / step;
    // The quotient is at most `wanted`, so it fits an int. 2142 / 300 = 7.14 is cut to 7, and as 7
    // * 300 = 2100 is below 2142 the count becomes 8.
    int count = static_cast<int>(quotient);
    if (count * step < range)
        ++count;
    divisions = count;
    return step;
}

SplineStatus SplineFit::fit(PlotArray& points, int n)
{
    // Cleared first, so that after a refused fit EvalSpline returns 0 instead of mixing old
    // coefficients with new knots.
    n_ = 0;
    if (n > PlotArrayCapacity)
        return SplineStatus::TooManyPoints;
    if (n < 2)
        return SplineStatus::TooFewPoints;
    TriPoints(points, n);
    for (int i = 1; i <= n; ++i) {
        x_[i] = at(points, i).x;
        y_[i] = at(points, i).y;
    }
    for (int i = 1; i < n; ++i) {
        // The negated comparison also refuses NaN. Past this check the widths divided by below are
        // positive.
        if (!(x_[i + 1] > x_[i]))
            return SplineStatus::DuplicateX;
    }
    n_ = n;
    auto& x = x_;
    auto& y = y_;
    auto& b = b_;
    auto& c = c_;
    auto& d = d_;
    if (n == 2) {
        b[1] = (y[2] - y[1]) / (x[2] - x[1]);
        b[2] = b[1];
        c[1] = c[2] = d[1] = d[2] = 0.0;
        return SplineStatus::Ok;
    }
    const int nm1 = n - 1;
    // Up to the back substitution d holds the interval widths, b the diagonal and c the right-hand
    // side; afterwards they become the factors of dx, dx^2 and dx^3.
    d[1] = x[2] - x[1];
    c[2] = (y[2] - y[1]) / d[1];
    for (int i = 2; i <= nm1; ++i) {
        d[i] = x[i + 1] - x[i];
        b[i] = 2.0 * (d[i - 1] + d[i]);
        c[i + 1] = (y[i + 1] - y[i]) / d[i];
        c[i] = c[i + 1] - c[i];
    }
    b[1] = -d[1];
    b[n] = -d[n - 1];
    c[1] = 0.0;
    c[n] = 0.0;
    // For x^3 at 0, 1, 2, 3, c[2] = 6 and c[3] = 12, so c[1] = 12/2 - 6/2 = 3, then 3 * 1 * 1 / 3
    // = 1, the cubic's third divided difference. With three points the zeros stay and force equal
    // c, hence one parabola.
    if (n > 3) {
        c[1] = c[3] / (x[4] - x[2]) - c[2] / (x[3] - x[1]);
        c[n] = c[n - 1] / (x[n] - x[n - 2]) - c[n - 2] / (x[n - 1] - x[n - 3]);
        c[1] = c[1] * d[1] * d[1] / (x[4] - x[1]);
        c[n] = -c[n] * d[n - 1] * d[n - 1] / (x[n] - x[n - 3]);
    }
    for (int i = 2; i <= n; ++i) {
        const double t = d[i - 1] / b[i - 1];
        b[i] = b[i] - t * d[i - 1];
        c[i] = c[i] - t * c[i - 1];
    }
    c[n] = c[n] / b[n];
    for (int i = nm1; i >= 1; --i)
        c[i] = (c[i] - d[i] * c[i + 1]) / b[i];
    // Must come before the loop, which triples c[n - 1] and overwrites the width in d[n - 1].
    b[n] = (y[n] - y[n - 1]) / d[n - 1] + d[n - 1] * (c[n - 1] + 2.0 * c[n]);
    for (int i = 1; i <= nm1; ++i) {
        // c[i + 1] is still unscaled here because each pass triples its own c[i] last.
        b[i] = (y[i + 1] - y[i]) / d[i] - d[i] * (c[i + 1] + 2.0 * c[i]);
        d[i] = (c[i + 1] - c[i]) / d[i];
        c[i] = 3.0 * c[i];
    }
    c[n] = 3.0 * c[n];
    d[n] = d[n - 1];
    return SplineStatus::Ok;
}

double SplineFit::EvalSpline(int& interval, double u) const
{
    const int n = n_;
    if (n < 1)
        return 0.0;
    int i = interval;
    // An interval of n, left by a call at or beyond x(n), restarts at 1 as well.
    if (i < 1 || i >= n)
        i = 1;
    if (!(n >= 2 && x_[i] <= u && u <= x_[i + 1])) {
        int lo = 1;
        // n + 1 is a bound that is not read, as k stays below hi. The search ends at n for u >=
        // x(n) and at 1 for u < x(1).
        int hi = n + 1;
        do {
            const int k = (lo + hi) / 2;
            if (u < x_[k])
                hi = k;
            if (u >= x_[k])
                lo = k;
        } while (hi > lo + 1);
        i = lo;
    }
    interval = i;
    const double dx = u - x_[i];
    return ((d_[i] * dx + c_[i]) * dx + b_[i]) * dx + y_[i];
}

SplineStatus Spline(PlotArray& points, int n, PlotArray& output, int m)
{
    if (n > PlotArrayCapacity || m > PlotArrayCapacity)
        return SplineStatus::TooManyPoints;
    if (n >= 1) {
        TriPoints(points, n);
        // Tested before the counts, so a single point gives Degenerate and not "Error2", whatever
        // m is.
        if (at(points, 1).x == at(points, n).x) {
            for (int k = 1; k <= n; ++k)
                at(output, k) = at(points, k);
            for (int k = n + 1; k <= m; ++k)
                at(output, k) = at(points, n);
            return SplineStatus::Degenerate;
        }
    }
    if (n < 2 || m < 2) {
        std::fputs("Error2\n", stdout);
        return SplineStatus::TooFewPoints;
    }
    SplineFit fit;
    const SplineStatus status = fit.fit(points, n);
    if (status != SplineStatus::Ok)
        return status;
    const double x1 = at(points, 1).x;
    const double step = (at(points, n).x - x1) / (m - 1);
    int interval = 1;
    for (int k = 1; k <= m; ++k) {
        const double u = (k - 1) * step + x1;
        at(output, k) = PlotPoint{u, fit.EvalSpline(interval, u)};
    }
    return SplineStatus::Ok;
}

} // namespace kv

namespace kv::natural {

SplineStatus Spline(PlotArray& points, int n, PlotArray& output, int m)
{
    // Unlike kv::Spline, this one accepts m = 1 and answers TooManyPoints for counts below 1 too.
    if (n < 1 || n > PlotArrayCapacity || m < 1 || m > PlotArrayCapacity)
        return SplineStatus::TooManyPoints;
    TriPoints(points, n);
    const double x0 = points[0].x, xn = points[size_t(n - 1)].x;
    if (x0 == xn) {
        for (int k = 0; k < m; ++k)
            output[size_t(k)] = points[size_t(std::min(k, n - 1))];
        return SplineStatus::Degenerate;
    }
    for (int i = 0; i + 1 < n; ++i)
        if (!(points[size_t(i)].x < points[size_t(i + 1)].x))
            return SplineStatus::DuplicateX;
    // Second derivatives at the knots: tridiagonal system, natural ends (M0 = Mn-1 = 0).
    std::array<double, PlotArrayCapacity> h{}, M{}, diag{}, rhs{};
    for (int i = 0; i + 1 < n; ++i)
        h[size_t(i)] = points[size_t(i + 1)].x - points[size_t(i)].x;
    for (int i = 1; i + 1 < n; ++i) {
        diag[size_t(i)] = 2.0 * (h[size_t(i - 1)] + h[size_t(i)]);
        rhs[size_t(i)] = 6.0 * ((points[size_t(i + 1)].y - points[size_t(i)].y) / h[size_t(i)]
                                - (points[size_t(i)].y - points[size_t(i - 1)].y) / h[size_t(i - 1)]);
    }
    for (int i = 2; i + 1 < n; ++i) { // forward elimination (sub- and super-diagonal h)
        const double f = h[size_t(i - 1)] / diag[size_t(i - 1)];
        diag[size_t(i)] -= f * h[size_t(i - 1)];
        rhs[size_t(i)] -= f * rhs[size_t(i - 1)];
    }
    // M of both end knots keeps its initial 0. With two points no loop here runs, and the curve is
    // the straight line.
    for (int i = n - 2; i >= 1; --i)
        M[size_t(i)] = (rhs[size_t(i)] - h[size_t(i)] * M[size_t(i + 1)]) / diag[size_t(i)];
    int seg = 0;
    for (int k = 0; k < m; ++k) {
        // The last abscissa is xn itself, not a rounded sum. As u only grows, seg never has to go
        // back.
        const double u = m == 1 ? x0 : (k == m - 1 ? xn : x0 + (xn - x0) * k / (m - 1));
        while (seg + 2 < n && u > points[size_t(seg + 1)].x)
            ++seg;
        const PlotPoint& a = points[size_t(seg)];
        const PlotPoint& b = points[size_t(seg + 1)];
        const double hs = h[size_t(seg)], ta = b.x - u, tb = u - a.x;
        const double Ma = M[size_t(seg)], Mb = M[size_t(seg + 1)];
        const double y = Ma * ta * ta * ta / (6 * hs) + Mb * tb * tb * tb / (6 * hs)
                         + (a.y - Ma * hs * hs / 6) * ta / hs + (b.y - Mb * hs * hs / 6) * tb / hs;
        output[size_t(k)] = PlotPoint{u, y};
    }
    return SplineStatus::Ok;
}

} // namespace kv::natural
