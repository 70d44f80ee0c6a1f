#pragma once
// The steps of a fan's evaluation at a duty point, shared by the air-handling units' fan
// form and the fan-unit selectors: fitting the catalogue curves, the curve bounds, the
// chart scales that bound the system curve, the system curve through the duty point, the
// crossing of the two curves, the outlet's dynamic pressure, the current and the fan
// efficiencies. Each program composes them with its own spline and chart box.

#include "FanTables.h"
#include "SplineU.h"

#include <QString>

#include <array>
#include <optional>

namespace kv::fansteps {

// The spline that fits a curve: points 1..n (sorted in place) into m output points.
using SplineFn = SplineStatus (*)(PlotArray& points, int n, PlotArray& output, int m);

// Leading run of points with both texts filled, converted into `out`. The count, or -1
// when a filled text is not a number.
template <std::size_t N>
int LeadingPoints(const std::array<QString, N>& xs, const std::array<QString, N>& ys, PlotArray& out);

// Fit of a catalogue curve into `m` points: at least two points, and the spline fits them.
bool FitCurve(PlotArray& in, int n, PlotArray& out, int m, SplineFn spline);

// The bounds of a fitted curve with 2 % headroom (0 when no value is above 0), airflows
// divided by `airflowDivisor` (3.6 for l/s):
// Largest: 1.02 times the largest airflow and the largest pressure.
// Running: the points walked in order, each value above the bound so far raising it to
//          1.02 times that value; each bound then lies between the largest value and 1.02
//          times it (an airflow in m3/h is compared with the bound already divided).
enum class BoundRule { Largest, Running };
struct Bounds {
    float xmax = 0, ymax = 0;
};
Bounds CurveBounds(const PlotArray& fitted, int n, BoundRule rule, double airflowDivisor = 1.0);

// The chart area whose scales bound the system curve.
struct ChartBox {
    int width = 200, height = 250;
    int margeH = 25, margeV = 25;
};
struct Scales {
    int divX = 8, divY = 8;
    double stepX = 1, stepY = 1;
    float scaleX = 0, scaleY = 0; // pixels per m3/h and per Pa
};
Scales ChartScales(const ChartBox& box, double xmax, double ymax);

// The system curve p = paTot (Q / m3hA)^2 sampled from 4 % to 200 % of k m3hA (k from the
// pressure bound) until it leaves the chart box, then fitted into `m` points. Returns the
// number of samples.
int SystemCurve(double m3hA, double paTot, double ymax, const ChartBox& box, const Scales& sc,
                PlotArray& in, PlotArray& out, int m, SplineFn spline);

// The system curve through (m3hA, paA) sampled from 4 % to 200 % of k m3hA (k from the
// pressure bound), ending with the first sample at or beyond xmax or ymax, fitted into `m`
// points. Returns the number of samples.
int SystemCurveToBounds(double m3hA, double paA, double xmax, double ymax, PlotArray& in, PlotArray& out, int m,
                        SplineFn spline);

// Abscissa of the crossing of the line through (x1, y1), (x2, y2) and the line through
// (x3, y3), (x4, y4); -99999 when the lines are parallel or one of them is vertical.
float IntersectionDroites(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);

// Crossing of the fitted system curve with the fitted fan curve: within each system segment
// the first fan segment that holds the crossing; a later system segment replaces an earlier one.
std::optional<float> OperatingPoint(const PlotArray& system, const PlotArray& fan, int n);

// The fan's speeds: at C read off the fitted speed curve (nC, before truncation), at A by
// the fan law along the system curve (m3hA / m3hC x nC) and at B read off at m3hB; the
// whole parts as rpm. m3hC must not be 0.
struct Speeds {
    float nC = 0;
    double rpmA = 0, rpmB = 0, rpmC = 0;
};
Speeds FanSpeeds(const PlotArray& rpmCurve, int n, double m3hA, double m3hB, double m3hC);

// The motor efficiency curve (speed, %) of a motor row fitted into m points; false when
// fewer than two leading points are complete or the fit fails; *badText when a present
// text is not a number.
bool MotorEfficiencyCurve(const NstatRPMZEKRow& motor, PlotArray& out, int m, SplineFn spline, bool* badText = nullptr);

// The power-factor polyline (absorbed power W, power factor %) of the one WabsCosPhi row,
// as stored: the count of its leading complete points, -1 when a text is not a number.
int PowerFactorPolyline(const WabsCosPhiRow& row, PlotArray& out);

// The power at A from the power at C by the cube law of the speeds and the motor
// efficiencies at both speeds.
double PowerAtA(double wattC, double rpmA, double rpmC, double effC, double effA);

// Dynamic pressure (Pa) at an outlet of sectH x sectL mm (doubled for two inlets) at m3h.
// nullopt when the section is not positive.
std::optional<double> DynamicPressure(double m3h, double sectH, double sectL, bool doubleInlet);
// The same with the section multiplied by `multiple` (1, 2 or 3 outlets).
std::optional<double> DynamicPressureOf(double m3h, double sectH, double sectL, int multiple);

// Current (A) of an absorbed power P (W) at a power factor cosphi (%): single-phase 230 V
// for the supply text "230 V", otherwise three-phase 400 V.
double Current(double P, double cosphi, const QString& tension);

// Efficiency (%) of a pressure p (Pa) at an airflow q (m3/h) for an absorbed power P (W).
double Efficiency(double p, double q, double P);

} // namespace kv::fansteps

#include "FanSteps.inl"
