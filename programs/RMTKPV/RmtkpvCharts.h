#pragma once
// The RMTKPV fan charts: the axis bounds, steps and pixel mapping shared by the list's mini
// curves, the detail forms' charts and the documents' graphs, the outlet area and the
// dynamic-pressure scale, and the EC list's mini curve. Plain functions on any QPainter.

#include <FanUnitRecords.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include <vector>

class QPainter;

namespace kv::rmtkpv {

// The axis ends of a curve: walking its points, a point with x <= 0 and y <= 0 is skipped;
// an airflow above the bound so far raises it to 1.1 times that airflow / coeff, a value
// above its bound raises it to 1.1 times that value (the raw value is compared with the
// bound already raised, the airflow in m3/h with a bound in the shown unit).
struct CurveBound {
    float x = 0, y = 0;
};
CurveBound RunningBound(const PlotArray& curve, int n, float coeff);

// One axis: PasEchelle's step for at most `divisions` divisions and the divisions it needs.
struct Axis {
    int n = 0;
    double step = 0;
    double range() const { return n * step; }
};
Axis AxisOf(int divisions, double bound);

// Pixels of a chart of W x H with the margin m on every side: X(q) for an airflow in m3/h
// (the axis in the shown unit, q divided by coeff), Y(p) for a value on the vertical axis.
struct GraphMap {
    int W = 0, H = 0, m = 0;
    double xRange = 1, yRange = 1;
    float coeff = 1;
    int plotW() const { return W - 2 * m; }
    int plotH() const { return H - 2 * m; }
    // The plot with its frame's line: what a curve or a duty line is kept inside.
    QRect plot() const { return QRect(m, m, plotW() + 1, plotH() + 1); }
    int X(double q) const;
    int Y(double p) const;
};

// The outlet area in m2: height x width in mm, times 2 for a name beginning "DP" or "DF"
// (dfMultiple for "DF"), times 3 for "DM".
double OutletArea(double sectH, double sectL, const QString& nom, int dfMultiple = 2);

// The dynamic-pressure scale under the airflow axis: the dynamic pressure at the axis end
// (0 when the area is not positive), its PasEchelle step over at most 10 divisions, and
// the airflow (m3/h) and label of each tick 1 .. n - 1.
struct DynamicScale {
    double pdMax = 0;
    Axis axis;
    std::vector<double> airflows;
    QStringList labels;
};
DynamicScale DynamicPressureScale(double xRange, float coeff, double area);

// The EC list's mini curve of one candidate.
struct MiniCurveData {
    const PlotArray* fan = nullptr;    // splineM3HPAOut
    const PlotArray* system = nullptr; // courbesystOut
    QString m3h_A, pa_A, m3h_B, pa_B, padispo, test, id, graphmin, graphmax;
    QString edit1, edit2; // the list's airflow (m3/h) and pressure edits
    bool duty = false;    // a duty was evaluated (no SansPointDemande)
    float coeff = 1;      // 3.6 in l/s
    bool ls = false;
    bool accesC = false;  // the user's access class is "C"
};
struct MiniCurveInfo {
    Axis x, y;
    QStringList airflowLabels, pressureLabels;
    QString unit, title;
    bool band = false, dutyVertical = false, dutyHorizontal = false, system = false;
    QStringList pointLabels;
};
MiniCurveInfo DrawMiniCurve(QPainter& p, const QSize& size, const MiniCurveData& d);
// A column without a candidate: the picture in the form's colour.
void BlankMiniCurve(QPainter& p, const QSize& size);

// The scale of a band of `divisions` divisions for a curve (current, power or speed): its
// running maximum (1.1 times), its minimum, both widened by 0.15 of their span, the
// PasEchelle2 step that keeps the divisions (a span of 0: step 1 and 10 divisions), the
// base (the minimum down to a whole step) and the labels (one decimal below a maximum of
// 8). `empty` when no point of the curve is above zero.
struct BandScale {
    bool empty = true;
    double max = 0, min = 0, range = 0, step = 0, lower = 0, span = 0;
    int divisions = 0;
    QStringList labels; // top to bottom, divisions - 1 of them, each " " + value
};
BandScale BandScaleOf(const PlotArray& curve, int n, int divisions);

// The AC list's mini curve: the pressure curve over the full height, three bands (current
// at the bottom, power, speed at the top) with their scales on the right, and with a duty
// the system curve, the red lines through C and the points (A) and (C).
// Points an AC chart's data (the list's mini curve or the detail form's graph) at the curves
// of an AC fan record.
template <class Data, class Record>
void pointAtAcCurves(Data& d, const Record& r)
{
    d.fan = &r.splineM3HPAOut;
    d.system = &r.courbesystOut;
    d.amp = &r.splineM3HAOut;
    d.watt = &r.splineM3HWOut;
    d.rpm = &r.splineM3HRPMOut;
}

struct AcMiniCurveData {
    const PlotArray *fan = nullptr, *system = nullptr, *amp = nullptr, *watt = nullptr, *rpm = nullptr;
    QString m3h_A, pa_A, m3h_C, pa_C, padispo, test, id;
    bool duty = false;
    float coeff = 1;
    bool ls = false;
    bool accesC = false;
};
struct AcMiniCurveInfo {
    Axis x, y;
    QStringList airflowLabels, pressureLabels;
    QString unit, title;
    std::array<BandScale, 3> bands; // current, power, speed
    std::array<int, 3> bandDivisions{}; // c, b, a
    bool system = false;
    QStringList pointLabels;
};
AcMiniCurveInfo DrawAcMiniCurve(QPainter& p, const QSize& size, const AcMiniCurveData& d);

// The EC detail form's fan chart: pressure curve on its grid, graph limits filled yellow,
// range limits dotted, the duty with its guide lines, arrow and system curve, the
// dynamic-pressure scale under the airflow axis, the points (A) and (B), the test number.
struct FanGraphData {
    const PlotArray* fan = nullptr;
    const PlotArray* system = nullptr;
    QString m3h_A, pa_A, m3h_B, pa_B, padispo, test, id, nom, sect_h, sect_l;
    QString graphmin, graphmax, plagemin, plagemax;
    bool duty = false;
    float coeff = 1;
    bool ls = false;
    bool accesC = false;
    int dfMultiple = 2; // the outlet multiple of a "DF" fan
};
struct FanGraphInfo {
    bool blank = false; // a duty the fan cannot reach: the picture in the form's colour
    Axis x, y;
    QStringList airflowLabels, pressureLabels;
    QString unit, title;
    bool band = false, range = false, dutyLines = false, system = false;
    QPoint A, B;
    QStringList pointLabels;
    DynamicScale dynamic;
    std::vector<int> dynamicTicks; // x of each tick
};
FanGraphInfo DrawFanGraph(QPainter& p, const QSize& size, const FanGraphData& d);

// The AC detail form's fan chart: the frame, scales, grid, pressure curve, identification
// and dynamic-pressure scale of the EC chart; the pressure limits as parabolas through the
// origin ending in circles with their temperatures; the operating point C with the system
// curve; the current, power and speed bands with C's values marked; the warning when C
// lies outside the airflows between the limits.
struct AcGraphData {
    const PlotArray *fan = nullptr, *system = nullptr, *amp = nullptr, *watt = nullptr, *rpm = nullptr;
    QString m3h_A, pa_A, m3h_C, pa_C, padispo, test, id, nom, sect_h, sect_l;
    QString amp_C, watt_C, rpmC, pamin, pamax, tmin, tmax;
    QString warning; // the text of the warning
    bool duty = false;
    float coeff = 1;
    bool ls = false;
    bool accesC = false;
};
struct AcGraphInfo : FanGraphInfo {
    std::optional<double> qMin, qMax; // airflows of the limits drawn
    std::array<BandScale, 3> bands;
    std::array<int, 3> bandDivisions{};
    std::array<int, 3> bandMarks{}; // y of C's value in each band (with a duty)
    bool warning = false;
    QStringList temperatureLabels;
    bool tmButton = false; // "Tm ?" is shown
};
AcGraphInfo DrawAcFanGraph(QPainter& p, const QSize& size, const AcGraphData& d);

} // namespace kv::rmtkpv
