/*
 * Computes a fan's operating point and the speeds, power, current, dynamic pressure and efficiency
 * around it, in free functions without shared state. A catalogue curve is fitted first; its bounds
 * then set the chart scales and the reach of the sampled system curve, and the crossing of the two
 * fitted curves gives the airflow. Callers own the curve buffers and pass in the spline.
 */
#include "FanSteps.h"

#include "CurveReadOff.h"
#include "KvNumber.h"

#include <algorithm>
#include <cmath>

namespace kv::fansteps {

bool FitCurve(PlotArray& in, int n, PlotArray& out, int m, SplineFn spline)
{
    // A count of -1 from LeadingPoints, for a text that is not a number, ends here too.
    if (n < 2)
        return false;
    return spline(in, n, out, m) == SplineStatus::Ok;
}

Bounds CurveBounds(const PlotArray& fitted, int n, BoundRule rule, double airflowDivisor)
{
    Bounds b;
    const double f = airflowDivisor > 0.0 ? airflowDivisor : 1.0;
    n = std::clamp(n, 0, PlotArrayCapacity);
    // Running depends on the order of the points: 100 then 101 Pa leaves ymax at 102, since 101 is
    // not above it, while Largest gives 103.02.
    if (rule == BoundRule::Running) {
        for (int k = 0; k < n; ++k) {
            if (fitted[size_t(k)].x > b.xmax)
                b.xmax = static_cast<float>(1.02 * fitted[size_t(k)].x / f);
            if (fitted[size_t(k)].y > b.ymax)
                b.ymax = static_cast<float>(1.02 * fitted[size_t(k)].y);
        }
        return b;
    }
    double xmax = 0.0, ymax = 0.0;
    for (int k = 0; k < n; ++k) {
        xmax = std::max(xmax, fitted[size_t(k)].x);
        ymax = std::max(ymax, fitted[size_t(k)].y);
    }
    b.xmax = static_cast<float>(1.02 * xmax / f);
    b.ymax = static_cast<float>(1.02 * ymax);
    return b;
}

Scales ChartScales(const ChartBox& box, double xmax, double ymax)
{
    Scales s;
    s.stepX = PasEchelle(s.divX, xmax);
    s.stepY = PasEchelle(s.divY, ymax);
    s.scaleX = static_cast<float>((box.width - 2 * box.margeH) / (s.divX * s.stepX));
    s.scaleY = static_cast<float>((box.height - 2 * box.margeV) / (s.divY * s.stepY));
    return s;
}

int SystemCurve(double m3hA, double paTot, double ymax, const ChartBox& box, const Scales& sc, PlotArray& in,
                PlotArray& out, int m, SplineFn spline)
{
    // k places the last sample, i = 200, at the pressure ymax: with ymax 400 and paTot 100, k is 1
    // and x reaches twice m3hA. Neither m3hA nor paTot may be 0.
    const double k = 0.5 * std::sqrt(ymax / paTot);
    int n = 0;
    for (int i = 4; i <= 200; i += 4) {
        const double x = m3hA / 100.0 * i * k;
        const double y = paTot * (x / m3hA) * (x / m3hA);
        in[size_t(n++)] = PlotPoint{x, y};
        // Tested after storing, so the first sample past a limit stays in the curve.
        if (box.height - box.margeV - roundHalfEven(y * sc.scaleY) <= 25
            || roundHalfEven(x * sc.scaleX) + box.margeH > 168)
            break;
    }
    spline(in, n, out, m);
    return n;
}

int SystemCurveToBounds(double m3hA, double paA, double xmax, double ymax, PlotArray& in, PlotArray& out, int m,
                        SplineFn spline)
{
    for (PlotPoint& pt : in)
        pt = PlotPoint{0, 0};
    const float k = static_cast<float>(0.5 * std::sqrt(ymax / paA));
    int n = 0;
    for (int i = 4; i <= 200; i += 4) {
        const float x = static_cast<float>(m3hA * (i / 100.0) * k);
        const float y = static_cast<float>(paA * (x / m3hA) * (x / m3hA));
        in[size_t(n++)] = PlotPoint{x, y};
        if (x >= xmax || y >= ymax)
            break;
    }
    spline(in, n, out, m);
    return n;
}

float IntersectionDroites(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    if (x2 == x1 || x4 == x3)
        return -99999.0f;
    const float a1 = (y2 - y1) / (x2 - x1);
    const float b1 = y1 - a1 * x1;
    const float a2 = (y4 - y3) / (x4 - x3);
    const float b2 = y3 - a2 * x3;
    const float da = a1 - a2;
    if (da == 0.0f)
        return -99999.0f;
    const float x = (b2 - b1) / da;
    return std::isfinite(x) ? x : -99999.0f;
}

std::optional<float> OperatingPoint(const PlotArray& sys, const PlotArray& fan, int n)
{
    std::optional<float> found;
    for (int j = 0; j + 1 < n; ++j) {
        const float sx1 = static_cast<float>(sys[size_t(j)].x), sy1 = static_cast<float>(sys[size_t(j)].y);
        const float sx2 = static_cast<float>(sys[size_t(j + 1)].x), sy2 = static_cast<float>(sys[size_t(j + 1)].y);
        for (int m = 0; m + 1 < n; ++m) {
            const float fx1 = static_cast<float>(fan[size_t(m)].x), fy1 = static_cast<float>(fan[size_t(m)].y);
            const float fx2 = static_cast<float>(fan[size_t(m + 1)].x), fy2 = static_cast<float>(fan[size_t(m + 1)].y);
            const float X = IntersectionDroites(sx1, sy1, sx2, sy2, fx1, fy1, fx2, fy2);
            // The half-open ranges give a crossing on a shared point to the segment that starts
            // there, and -99999 falls outside any range of positive airflows.
            if (sx1 <= X && X < sx2 && fx1 <= X && X < fx2) {
                found = X;
                break;
            }
        }
    }
    return found;
}

Speeds FanSpeeds(const PlotArray& rpmCurve, int n, double m3hA, double m3hB, double m3hC)
{
    Speeds s;
    s.nC = ReadOffCurve(rpmCurve, n, m3hC);
    s.rpmC = std::trunc(s.nC);
    // Uses nC before truncation: 1001.9 at a ratio of 1.5 gives 1502, where the truncated 1001
    // would give 1501.
    s.rpmA = std::trunc(m3hA / m3hC * s.nC);
    s.rpmB = std::trunc(ReadOffCurve(rpmCurve, n, m3hB));
    return s;
}

bool MotorEfficiencyCurve(const NstatRPMZEKRow& motor, PlotArray& out, int m, SplineFn spline, bool* badText)
{
    PlotArray in{};
    const int n = LeadingPoints(motor.RPM, motor.N, in);
    // The flag is set but not cleared here, so the caller must start it at false.
    if (n < 0 && badText)
        *badText = true;
    return FitCurve(in, n, out, m, spline);
}

int PowerFactorPolyline(const WabsCosPhiRow& row, PlotArray& out)
{
    return LeadingPoints(row.WABS, row.COSPHI, out);
}

double PowerAtA(double wattC, double rpmA, double rpmC, double effC, double effA)
{
    // At half the speed and equal efficiencies, 800 W become 100 W.
    const double ratio = rpmA / rpmC;
    return wattC * ratio * ratio * ratio * (effC / effA);
}

std::optional<double> DynamicPressure(double m3h, double sectH, double sectL, bool doubleInlet)
{
    return DynamicPressureOf(m3h, sectH, sectL, doubleInlet ? 2 : 1);
}

std::optional<double> DynamicPressureOf(double m3h, double sectH, double sectL, int multiple)
{
    if (!(sectH > 0) || !(sectL > 0))
        return std::nullopt;
    double area = (sectH / 1000.0) * (sectL / 1000.0) * multiple;
    const double v = m3h / (area * 3600.0);
    // The square of v / 4.04 is the velocity pressure of air in mm of water, and 9.81 converts it
    // to Pa: 3636 m3/h through one 500 x 500 mm outlet is 4.04 m/s, so 9.81 Pa.
    return (v / 4.04) * (v / 4.04) * 9.81;
}

double Current(double P, double cosphi, const QString& tension)
{
    // The supply text must match exactly; any other text takes the three-phase formula. The factor
    // 0.01 turns cosphi from percent into a fraction: 460 W at 80 % and 230 V draw 2.5 A.
    return tension == QLatin1String("230 V") ? P / (230.0 * cosphi * 0.01)
                                             : P / (std::sqrt(3.0) * 400.0 * cosphi * 0.01);
}

double Efficiency(double p, double q, double P)
{
    return p * q * 100.0 / (P * 3600.0);
}

} // namespace kv::fansteps
