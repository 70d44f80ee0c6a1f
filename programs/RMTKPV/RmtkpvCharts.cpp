/*
 * Paints fan charts with QPainter: two small curve pictures and two large ones with a
 * dynamic-pressure scale, where the AC variants add bands for current, power and speed. A drawer
 * bounds the pressure curve with RunningBound, turns the bounds into axes with AxisOf and sends
 * airflows (m³/h) and pressures (Pa) through one GraphMap to pixels. Later strokes cover earlier
 * ones, so the order of the numbered steps is part of the picture. The drawers save and restore
 * the painter's state and return an info struct with the axes, labels and marks they put down.
 */
#include "RmtkpvCharts.h"

#include <algorithm>

#include <CurveReadOff.h>
#include <FanUnitEvaluation.h>
#include <KvNumber.h>
#include <SplineU.h>

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <functional>
#include <optional>

namespace kv::rmtkpv {

namespace {

// The ground of the margins, and also the background set before the axis figures are written, so
// the rectangle textOut fills behind a figure does not show up against the margin.
const QColor kBack(240, 240, 240);
const QColor kGrey(102, 102, 102);
const QColor kSilver(192, 192, 192);
const QColor kGreen(0, 128, 0);

// An empty or unreadable text counts as 0. Where 0 and "not given" must differ, the callers test
// isEmpty() first, or call tryStrToFloat themselves as DrawAcFanGraph does for the pressure
// limits.
double val(const QString& t)
{
    double v = 0;
    return tryStrToFloat(t, v) ? v : 0.0;
}

QFont font(const char* family, int points)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSize(points);
    return f;
}

// Text with its top-left corner at (x, y), opaque on the painter's background colour.
void textOut(QPainter& p, int x, int y, const QString& s)
{
    // The ground is filled as a rectangle of its own, with the painter's background brush and no
    // pen, so that no outline appears around the text. The save and restore keep the caller's pen
    // for the glyphs, and the ascent is added because drawText takes the baseline rather than the
    // top edge.
    const QFontMetrics fm(p.font());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(p.background());
    p.drawRect(x, y, fm.horizontalAdvance(s), fm.height());
    p.restore();
    p.drawText(x, y + fm.ascent(), s);
}
int width(QPainter& p, const QString& s) { return QFontMetrics(p.font()).horizontalAdvance(s); }
int height(QPainter& p) { return QFontMetrics(p.font()).height(); }

// A duty point's label ("(C)") beside its point, kept inside the plot: a point on an axis (a
// duty at 0 Pa) would put it over the axis' figures.
void pointLabel(QPainter& p, const QString& s, QPoint at, bool rightAligned, const QRect& plot)
{
    const int w = QFontMetrics(p.font()).horizontalAdvance(s), h = height(p);
    // For a right-aligned label the given point is the text's right end, so the width is taken off
    // before the position is limited to the plot.
    int x = rightAligned ? at.x() - w : at.x(), y = at.y();
    // std::clamp needs its lower bound not to exceed its upper one. The inner std::max ensures
    // that when the label is wider or higher than the plot; the label then starts one pixel inside
    // the left or top edge.
    x = std::clamp(x, plot.left() + 1, std::max(plot.left() + 1, plot.right() - w));
    y = std::clamp(y, plot.top() + 1, std::max(plot.top() + 1, plot.bottom() - h));
    textOut(p, x, y, s);
}

// The area under the fan curve P between the graph limits gmin < gmax (curve heights yg, yG
// there), filled yellow inside the frame of margin m; the grid's dots stay over the fill,
// its gaps yellow.
void fillGraphBand(QPainter& p, const GraphMap& g, const PlotArray& P, int n, double gmin, double yg, double gmax,
                   double yG, int W, int H, int m, const std::function<void(bool)>& grid)
{
    // The outline runs from the axis up to the curve at gmin, along the curve's own points, and
    // down again at gmax. The points are taken strictly between the limits, since both ends are
    // added from the read-off heights: with limits 500 and 1500, points at 400, 800 and 1500
    // contribute only the one at 800. The points must be stored by rising airflow, or the outline
    // would cross itself.
    QPolygon band;
    band << QPoint(g.X(gmin), H - m) << QPoint(g.X(gmin), g.Y(yg));
    for (int i = 0; i < n; ++i)
        if (P[size_t(i)].x > gmin && P[size_t(i)].x < gmax)
            band << QPoint(g.X(P[size_t(i)].x), g.Y(P[size_t(i)].y));
    band << QPoint(g.X(gmax), g.Y(yG)) << QPoint(g.X(gmax), H - m);
    p.save();
    // One pixel is left free on the inner side of the frame so that the fill does not eat into its
    // line.
    p.setClipRect(m + 1, m + 1, W - 2 * m - 2, H - 2 * m - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::yellow);
    p.drawPolygon(band);
    // This replaces the frame clip: the grid is drawn again over the filled shape alone. In
    // transparent mode the gaps of the dotted lines are left unpainted, whereas the opaque mode of
    // the drawers would fill them white. The callback gets false so that the axis figures are
    // neither drawn nor listed a second time.
    p.setClipRegion(QRegion(band));
    p.setBackgroundMode(Qt::TransparentMode);
    grid(false);
    // Brings back the clip, the opaque mode and the pen. The fill has covered half the width of
    // the curve's line by now, so the callers draw the curve again afterwards.
    p.restore();
}

} // namespace

// Gives the upper ends the axes have to reach, in one pass over the points. A value above the
// present bound sets it to 1.1 times that value, so the headroom depends on the order of the
// points: with a pressure bound at 110, a later 105 changes nothing, while 112 lifts it to 123.2.
// The airflow bound is divided by coeff and so is in the displayed unit; the pressure bound stays
// in Pa.
CurveBound RunningBound(const PlotArray& curve, int n, float coeff)
{
    CurveBound b;
    for (int i = 0; i < n; ++i) {
        const float x = static_cast<float>(curve[size_t(i)].x);
        const float y = static_cast<float>(curve[size_t(i)].y);
        // Points without a positive airflow or pressure, such as the unused zero entries of an
        // array, do not count.
        if (!(x > 0 || y > 0))
            continue;
        if (x > b.x)
            b.x = static_cast<float>(1.1f * x / coeff);
        if (y > b.y)
            b.y = 1.1f * y;
    }
    return b;
}

Axis AxisOf(int divisions, double bound)
{
    // The number of divisions has to be in place before the step is worked out, because PasEchelle
    // is given the axis' own n.
    Axis a;
    a.n = divisions;
    a.step = PasEchelle(a.n, bound);
    return a;
}

// Takes an airflow in m³/h. The axis range is in the displayed unit, so coeff brings it back to
// m³/h: with a range of 1000 l/s and a coeff of 3.6, an airflow of 1800 lands halfway across the
// plot. Values outside the range are not limited here; drawers that need that set a clip.
int GraphMap::X(double q) const
{
    return static_cast<int>(std::trunc(q * plotW() / (xRange * coeff) + m));
}

// Pixel rows grow downwards, so the pressure is subtracted from the axis row H - m: 0 Pa lies on
// the airflow axis and yRange lies plotH() above it.
int GraphMap::Y(double p) const
{
    return static_cast<int>(std::trunc((H - m) - p * plotH() / yRange));
}

// The divisor turns mm² into m². The first two letters of nom, in capitals, choose a multiple: a
// 200 x 250 outlet gives 0.05, with "DP" 0.1 and with "DM" 0.15, while "DF" uses the caller's
// dfMultiple. Other names keep the single area.
double OutletArea(double sectH, double sectL, const QString& nom, int dfMultiple)
{
    double s = sectH * sectL / 1000000.0;
    const QString two = nom.left(2);
    if (two == QLatin1String("DP"))
        s *= 2;
    else if (two == QLatin1String("DF"))
        s *= dfMultiple;
    else if (two == QLatin1String("DM"))
        s *= 3;
    return s;
}

DynamicScale DynamicPressureScale(double xRange, float coeff, double area)
{
    DynamicScale d;
    if (area > 0) {
        // xRange is in the displayed unit; coeff makes it m³/h, the division by 3600 makes it
        // m³/s, and the area turns that into m/s.
        const double v = xRange * coeff / 3600.0 / area;
        d.pdMax = (v / 4.04) * (v / 4.04) * 9.81;
    }
    d.axis = AxisOf(10, d.pdMax);
    // Without an outlet area no airflow gives a dynamic pressure: no ticks and no numbers
    // (they stood all nine over each other at the scale's left end).
    for (int i = 1; area > 0 && i < d.axis.n; ++i) {
        const double pd = i * d.axis.step;
        // The inverse of the formula for pdMax, in m³/h so that GraphMap::X can place it. Airflow
        // grows with the root of the pressure, so the ticks draw closer together to the right: the
        // fourth lies at twice the airflow of the first.
        d.airflows.push_back(std::sqrt(pd / 9.81) * 4.04 * std::max(area, 0.0) * 3600.0);
        d.labels << floatToStrFixed(pd, 5, 0);
    }
    return d;
}

// Covers the picture with the margin colour. DrawFanGraph and DrawAcFanGraph also use it for a
// duty whose point A is at 0 and 0.
void BlankMiniCurve(QPainter& p, const QSize& size)
{
    p.save();
    p.setPen(kBack);
    p.setBrush(kBack);
    p.drawRect(0, 0, size.width(), size.height());
    p.restore();
}

// Draws the small picture of one fan in one pass, from the background up to the point labels.
// Missing curves are replaced by an array of zeros, so the scales and the loops run without null
// checks. The texts of the duty and the limits are read as m³/h and Pa, the units of the curves,
// whatever unit the axis shows.
MiniCurveInfo DrawMiniCurve(QPainter& p, const QSize& size, const MiniCurveData& d)
{
    MiniCurveInfo info;
    static const PlotArray kEmpty{};
    const PlotArray& P = d.fan ? *d.fan : kEmpty;
    const PlotArray& S = d.system ? *d.system : kEmpty;
    const int n = fanunit::NbrePoints;
    const int W = size.width(), H = size.height(), m = 25, T = H / 100;
    // coeff is a divisor in RunningBound and GraphMap::X, so 0 or a negative value falls back to
    // 1, which leaves the airflow in m³/h.
    const float coeff = d.coeff > 0 ? d.coeff : 1.0f;

    // 4, 5: scales and mapping.
    const CurveBound b = RunningBound(P, n, coeff);
    info.x = AxisOf(8, b.x);
    info.y = AxisOf(15, b.y);
    const GraphMap g{W, H, m, info.x.range(), info.y.range(), coeff};
    auto pt = [&](const PlotPoint& q) { return QPoint(g.X(q.x), g.Y(q.y)); };

    p.save();
    // In opaque mode the gaps of dotted lines are painted with the background colour, which is why
    // the grid sets white before each line and the margin colour before each figure.
    p.setBackgroundMode(Qt::OpaqueMode);
    // 6: background and frame.
    p.setPen(QPen(kBack, 0));
    p.setBrush(kBack);
    p.drawRect(0, 0, W, H);
    p.setPen(QPen(kGrey, 2));
    p.setBrush(Qt::white);
    p.drawRect(m, m, W - 2 * m, H - 2 * m);
    // 7: axis texts.
    p.setFont(font("Small Fonts", 7));
    p.setPen(kGrey);
    p.setBackground(kBack);
    textOut(p, m - width(p, QStringLiteral("Pa ")), m - 10, QStringLiteral("Pa"));
    info.unit = d.ls ? QStringLiteral("l/s") : QStringLiteral("m³/h");
    textOut(p, W - m, H - m + T, info.unit);
    // 8: grid with its labels.
    auto drawGrid = [&](bool labels) {
        const double dx = double(g.plotW()) / info.x.n;
        for (int j = 1; j < info.x.n; ++j) {
            // The position is worked out from j each time instead of adding up a rounded step, so
            // rounding errors do not pile up across the plot. The loop leaves out both ends, where
            // the frame already stands.
            const int x = int(roundHalfEven(j * dx)) + m;
            p.setPen(QPen(kSilver, 1, Qt::DotLine));
            p.setBackground(Qt::white);
            p.drawLine(x, m, x, H - m);
            if (!labels)
                continue;
            const QString s = floatToStrFixed(j * info.x.step, 4, 0);
            p.setPen(kGrey);
            p.setBackground(kBack);
            textOut(p, int(roundHalfEven(j * dx + m - width(p, s) / 2.0)), H - m + T, s);
            info.airflowLabels << s;
        }
        const double dy = double(g.plotH()) / info.y.n;
        for (int j = 1; j < info.y.n; ++j) {
            const int y = int(roundHalfEven(j * dy)) + m;
            p.setPen(QPen(kSilver, 1, Qt::DotLine));
            p.setBackground(Qt::white);
            p.drawLine(m + T, y, W - m - T, y);
            if (!labels)
                continue;
            // The rows are counted from the top, the values from the bottom: with 15 divisions of
            // 20 Pa the first row is labelled 280. The list of pressure labels therefore runs from
            // high to low.
            const QString s = floatToStrFixed((info.y.n - j) * info.y.step, 4, 0);
            p.setPen(kGrey);
            p.setBackground(kBack);
            textOut(p, m - width(p, s + u' '), y - height(p) / 2, s);
            info.pressureLabels << s;
        }
    };
    drawGrid(true);
    // 9: title.
    p.setFont(font("Tahoma", 8));
    p.setPen(Qt::red);
    p.setBackground(kBack);
    info.title = d.accesC ? d.test + u'/' + d.id : d.test;
    const int right = d.accesC ? W - m - 2 * T : W - m - T;
    textOut(p, right - width(p, info.title), m + T, info.title);
    // 10: fan curve.
    auto polyline = [&](const PlotArray& c) {
        for (int i = 1; i < n; ++i)
            p.drawLine(pt(c[size_t(i - 1)]), pt(c[size_t(i)]));
    };
    p.setPen(QPen(kGrey, 1));
    polyline(P);
    // 11: the graph range, filled yellow under the curve between its two limits.
    if (!d.graphmin.isEmpty() && !d.graphmax.isEmpty()) {
        const double gmin = val(d.graphmin), gmax = val(d.graphmax);
        const double yg = ReadOffCurve(P, n, gmin), yG = ReadOffCurve(P, n, gmax);
        if (gmin < gmax) {
            fillGraphBand(p, g, P, n, gmin, yg, gmax, yG, W, H, m, drawGrid);
            // The fill lies over the lower part of the curve's line, so the curve is drawn once
            // more on top.
            p.setPen(QPen(kGrey, 1));
            polyline(P);
            info.band = true;
        }
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(g.X(gmin), H - m - T, g.X(gmin), g.Y(yg));
        p.drawLine(g.X(gmax), H - m - T, g.X(gmax), g.Y(yG));
    }
    // 12: duty lines, within the curve only.
    p.setPen(QPen(Qt::red, 1));
    // The last point is taken as the curve's largest airflow and, further down, the first as its
    // highest pressure, so the points must be stored from closed to free delivery. A duty beyond
    // that end gets no line, and the flags in info tell which of the two lines were drawn.
    if (!d.edit1.isEmpty() && val(d.edit1) <= P[size_t(n - 1)].x) {
        p.drawLine(g.X(val(d.edit1)), m, g.X(val(d.edit1)), H - m);
        info.dutyVertical = true;
    }
    if (!d.edit2.isEmpty() && val(d.edit2) <= P[0].y) {
        p.drawLine(m, g.Y(val(d.edit2)), W - m, g.Y(val(d.edit2)));
        info.dutyHorizontal = true;
    }
    if (d.duty) {
        // 13: system curve, kept inside the plot (at a duty of 0 Pa it runs on beyond the
        // airflow axis's end).
        p.save();
        p.setClipRect(g.plot());
        p.setPen(QPen(kGreen, 1));
        polyline(S);
        p.restore();
        info.system = true;
        // 14: points A and B.
        const QPoint A(g.X(val(d.m3h_A)), g.Y(val(d.pa_A)));
        const QPoint B(g.X(val(d.m3h_B)), g.Y(val(d.pa_B)));
        p.setPen(QPen(kGrey, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(A - QPoint(3, 3), A + QPoint(3, 3)));
        p.drawEllipse(QRect(B - QPoint(3, 3), B + QPoint(3, 3)));
        p.setFont(font("Small Fonts", 5));
        p.setBackground(Qt::white);
        auto label = [&](const QString& s, QPoint at, bool rightAligned) {
            pointLabel(p, s, at, rightAligned, g.plot());
            info.pointLabels << s;
        };
        // The sign decides the sides: both labels move away from their points in opposite
        // horizontal directions so that they do not run into each other. At 0, which is also what
        // an empty text gives, one common label serves both points.
        const double padispo = val(d.padispo);
        if (padispo > 0) {
            label(QStringLiteral("(A)"), A + QPoint(-2 * T, -2 * T), true);
            label(QStringLiteral("(B)"), B + QPoint(2 * T, -2 * T), false);
        } else if (padispo < 0) {
            label(QStringLiteral("(A)"), A + QPoint(2 * T, -2 * T), false);
            label(QStringLiteral("(B)"), B + QPoint(-2 * T, 2 * T), true);
        } else {
            label(QStringLiteral("(A=B)"), A + QPoint(2 * T, -2 * T), false);
        }
    }
    p.restore();
    return info;
}

// Fits a scale of its own to one curve of a band, for values that need not start at 0. The
// smallest and largest values are widened, the step is taken from PasEchelle2, and the lower end
// is moved to a multiple of that step.
BandScale BandScaleOf(const PlotArray& curve, int n, int divisions)
{
    BandScale b;
    float mx = 0, mn = 9999999;
    for (int i = 0; i < n; ++i) {
        const float x = static_cast<float>(curve[size_t(i)].x), y = static_cast<float>(curve[size_t(i)].y);
        if (!(x > 0 || y > 0))
            continue;
        b.empty = false;
        if (y > mx)
            mx = 1.1f * y;
        if (y < mn)
            mn = y;
    }
    // With no usable point, step and span are not worked out. Callers must test empty before they
    // divide by span.
    if (b.empty)
        return b;
    // The order matters: the lower end is widened by the range that already includes the raised
    // upper end. Values falling from 100 to 60 give 110 and 60 first, then 117.5, then 60 - 0.15 *
    // 57.5 = 51.375.
    mx = mx + 0.15f * (mx - mn);
    mn = mn - 0.15f * (mx - mn);
    b.max = mx;
    b.min = mn;
    b.range = mx - mn;
    b.divisions = divisions;
    b.step = PasEchelle2(b.divisions, b.range);
    // Cutting to a whole step puts the figures on round values: a minimum of 51.375 with a step of
    // 20 starts the scale at 40.
    b.lower = std::trunc(b.min / b.step) * b.step;
    b.span = b.divisions * b.step;
    // The labels go from top to bottom without the two ends: from 40 with five divisions of 20
    // they read 120, 100, 80 and 60. Scales whose upper end is below 8 get one decimal, as whole
    // numbers would repeat or mislead there.
    for (int i = 1; i < b.divisions; ++i)
        b.labels << u' ' + floatToStrFixed(b.lower + (b.divisions - i) * b.span / b.divisions, 6, b.max < 8 ? 1 : 0);
    return b;
}

// Works like DrawMiniCurve for the pressure curve, then lays up to three more curves over the same
// plot, each in its own horizontal band with figures on the right. The bands share the airflow
// mapping, so a vertical line meets the four curves at the same airflow.
AcMiniCurveInfo DrawAcMiniCurve(QPainter& p, const QSize& size, const AcMiniCurveData& d)
{
    AcMiniCurveInfo info;
    static const PlotArray kEmpty{};
    const PlotArray& P = d.fan ? *d.fan : kEmpty;
    const int n = fanunit::NbrePoints;
    const int W = size.width(), H = size.height(), m = 25, T = H / 100;
    const float coeff = d.coeff > 0 ? d.coeff : 1.0f;
    const QColor kNavy(0, 0, 128);
    // 5: scales and bands.
    const CurveBound b = RunningBound(P, n, coeff);
    info.x = AxisOf(8, b.x);
    info.y = AxisOf(15, b.y);
    const GraphMap g{W, H, m, info.x.range(), info.y.range(), coeff};
    auto pt = [&](const PlotPoint& q) { return QPoint(g.X(q.x), g.Y(q.y)); };
    // The pressure divisions are shared out among the bands, so the band edges fall on grid rows.
    // What does not divide by three goes to the bottom band: 15 gives 5, 5 and 5, while 10 gives
    // 3, 3 and 4.
    const int a = info.y.n / 3, bb = info.y.n / 3, c = info.y.n - a - bb;
    info.bandDivisions = {c, bb, a};
    const double ph = g.plotH();
    // Band k from its bottom up: current (c), power (b), speed (a).
    const double h1 = c * ph / info.y.n, h2 = bb * ph / info.y.n, h3 = a * ph / info.y.n;
    // Index 0 is the lowest band. The order must match that of bandDivisions, curves and units,
    // which are read with the same index.
    const double bottoms[3] = {double(H - m), H - m - h1, H - m - h1 - h2};
    const double heights[3] = {h1, h2, h3};

    p.save();
    p.setBackgroundMode(Qt::OpaqueMode);
    // 7: background, frame, axis texts, grid, test label.
    p.setPen(QPen(kBack, 0));
    p.setBrush(kBack);
    p.drawRect(0, 0, W, H);
    p.setPen(QPen(kGrey, 2));
    p.setBrush(Qt::white);
    p.drawRect(m, m, W - 2 * m, H - 2 * m);
    p.setFont(font("Small Fonts", 7));
    p.setPen(kGrey);
    p.setBackground(kBack);
    textOut(p, m - width(p, QStringLiteral("Pa ")), m - 10, QStringLiteral("Pa"));
    info.unit = d.ls ? QStringLiteral("l/s") : QStringLiteral("m³/h");
    textOut(p, W - m, H - m + T, info.unit);
    for (int i = 1; i < info.x.n; ++i) {
        const int x = m + int(roundHalfEven(double(i) * g.plotW() / info.x.n));
        p.setPen(QPen(kSilver, 1, Qt::DotLine));
        p.setBackground(Qt::white);
        p.drawLine(x, m, x, H - m);
        const QString s = floatToStrFixed(i * info.x.range() / info.x.n, 4, 0);
        p.setPen(kGrey);
        p.setBackground(kBack);
        textOut(p, int(roundHalfEven(double(i) * g.plotW() / info.x.n + m - width(p, s) / 2.0)), H - m + T, s);
        info.airflowLabels << s;
    }
    for (int i = 1; i < info.y.n; ++i) {
        const int y = m + int(roundHalfEven(double(i) * ph / info.y.n));
        p.setPen(QPen(kSilver, 1, Qt::DotLine));
        p.setBackground(Qt::white);
        p.drawLine(m + T, y, W - m - T, y);
        const QString s = floatToStrFixed((info.y.n - i) * info.y.range() / info.y.n, 4, 0);
        p.setPen(kGrey);
        p.setBackground(kBack);
        textOut(p, m - width(p, s + u' '), y - height(p) / 2, s);
        info.pressureLabels << s;
    }
    p.setFont(font("Tahoma", 8));
    p.setPen(Qt::red);
    info.title = d.accesC ? d.test + u'/' + d.id : d.test;
    textOut(p, (d.accesC ? W - m - 2 * T : W - m - T) - width(p, info.title), m + T, info.title);
    // 8: pressure curve.
    auto polyline = [&](const PlotArray& cv, const std::function<QPoint(const PlotPoint&)>& map) {
        for (int i = 1; i < n; ++i)
            p.drawLine(map(cv[size_t(i - 1)]), map(cv[size_t(i)]));
    };
    p.setPen(QPen(kGrey, 1));
    polyline(P, pt);
    // 9: the duty.
    if (d.duty) {
        const QPoint C(g.X(val(d.m3h_C)), g.Y(val(d.pa_C)));
        const QPoint A(g.X(val(d.m3h_A)), g.Y(val(d.pa_A)));
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(C.x(), m, C.x(), H - m);
        p.drawLine(m, C.y(), W - m, C.y());
        // Unlike DrawMiniCurve, a missing system curve is skipped here rather than replaced by
        // zeros.
        if (d.system) {
            // Kept inside the plot (at a duty of 0 Pa it runs on beyond the airflow axis's end).
            p.save();
            p.setClipRect(g.plot());
            p.setPen(QPen(kGreen, 1));
            polyline(*d.system, pt);
            p.restore();
            info.system = true;
        }
        p.setPen(QPen(kGrey, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(A - QPoint(3, 3), A + QPoint(3, 3)));
        p.drawEllipse(QRect(C - QPoint(3, 3), C + QPoint(3, 3)));
        p.setFont(font("Small Fonts", 5));
        p.setBackground(Qt::white);
        auto label = [&](const QString& s, QPoint at, bool rightAligned) {
            pointLabel(p, s, at, rightAligned, g.plot());
            info.pointLabels << s;
        };
        const double padispo = val(d.padispo);
        if (padispo > 0) {
            label(QStringLiteral("(A)"), A + QPoint(-2 * T, -2 * T), true);
            label(QStringLiteral("(C)"), C + QPoint(2 * T, -2 * T), false);
        } else if (padispo < 0) {
            label(QStringLiteral("(A)"), A + QPoint(2 * T, -2 * T), false);
            label(QStringLiteral("(C)"), C + QPoint(-2 * T, 2 * T), true);
        } else {
            label(QStringLiteral("(A=C)"), A + QPoint(2 * T, -2 * T), false);
        }
    }
    // 10: the three bands with their scales on the right.
    const PlotArray* curves[3] = {d.amp, d.watt, d.rpm};
    const char* units[3] = {"A", "W", "Rpm"};
    p.setFont(font("Small Fonts", 7));
    for (int k = 0; k < 3; ++k) {
        BandScale& s = info.bands[size_t(k)];
        // A band without a curve is left out together with its unit, and its entry in info keeps
        // its initial values.
        if (!curves[k])
            continue;
        s = BandScaleOf(*curves[k], n, info.bandDivisions[size_t(k)]);
        const double top = bottoms[k] - heights[k];
        const QString unit = u' ' + QString::fromLatin1(units[k]);
        p.setPen(kNavy);
        p.setBackground(kBack);
        textOut(p, W - m, int(roundHalfEven(top - height(p) / 2)), unit);
        if (s.empty)
            continue;
        p.setPen(kGrey);
        for (int i = 1; i < s.divisions; ++i)
            textOut(p, W - m, int(roundHalfEven(top + i * heights[k] / s.divisions - height(p) / 2)),
                    s.labels[i - 1]);
        p.setPen(QPen(kNavy, 1));
        const double bottom = bottoms[k], hk = heights[k];
        // The height within the band is the share of span above lower: with lower 40 and span 100,
        // a value of 90 in a band 100 pixels high lies 50 pixels above its bottom.
        polyline(*curves[k], [&](const PlotPoint& q) {
            return QPoint(g.X(q.x), int(std::trunc(bottom - (q.y - s.lower) * hk / s.span)));
        });
    }
    p.restore();
    return info;
}

namespace {

// The detail charts' common part: the scales of the pressure curve, background, frame,
// axis texts, grid, identification text and the pressure curve (width 2).
struct GraphFrame {
    GraphMap g;
    // Draws the grid again on request. It refers to the painter and the info struct of the call
    // that made it, so it must not be kept longer than those two.
    std::function<void(bool labels)> grid;
};
// Fills info with the axes, unit, labels and title, and hands back the mapping with the grid
// function for the steps that follow. It changes the pen, brush, font and background without
// restoring them; the two calling drawers do that around the whole picture.
GraphFrame drawGraphFrame(QPainter& p, const QSize& size, const PlotArray& P, float coeff, bool ls, const QString& test,
                          const QString& id, bool accesC, FanGraphInfo& info)
{
    const int n = fanunit::NbrePoints;
    // k is the unit for marker radii, arrowheads and label distances, so these grow with the
    // width: a picture 550 pixels wide has k = 5.
    const int W = size.width(), H = size.height(), m = 40, k = W / 110;
    const CurveBound b = RunningBound(P, n, coeff);
    info.x = AxisOf(8, b.x);
    info.y = AxisOf(15, b.y);
    GraphFrame f{GraphMap{W, H, m, info.x.range(), info.y.range(), coeff}, {}};
    const GraphMap g = f.g;
    p.setPen(QPen(kBack, 0));
    p.setBrush(kBack);
    p.drawRect(0, 0, W, H);
    p.setPen(QPen(kGrey, 2));
    p.setBrush(Qt::white);
    p.drawRect(m, m, W - 2 * m, H - 2 * m);
    p.setFont(font("Tahoma", 8));
    p.setPen(kGrey);
    p.setBackground(kBack);
    textOut(p, m - width(p, QStringLiteral("Pa ")), m - 10, QStringLiteral("Pa"));
    info.unit = ls ? QStringLiteral("l/s") : QStringLiteral("m³/h");
    textOut(p, W - m, H - m + k, info.unit);
    // The mapping and k are copied, because the local variables are gone when fillGraphBand calls
    // this later. The painter and info are taken by reference so that the lines and labels reach
    // the caller's objects.
    f.grid = [&p, &info, g, k](bool labels) {
        const int W = g.W, H = g.H, m = g.m;
        for (int i = 1; i < info.x.n; ++i) {
            const int x = m + int(roundHalfEven(double(i) * g.plotW() / info.x.n));
            p.setPen(QPen(kSilver, 1, Qt::DotLine));
            p.setBackground(Qt::white);
            p.drawLine(x, m, x, H - m);
            if (!labels)
                continue;
            const QString s = floatToStrFixed(i * info.x.range() / info.x.n, 5, 0);
            p.setPen(kGrey);
            p.setBackground(kBack);
            textOut(p, int(roundHalfEven(m + double(i) * g.plotW() / info.x.n - width(p, s) / 2.0)), H - m + k, s);
            info.airflowLabels << s;
        }
        for (int i = 1; i < info.y.n; ++i) {
            const int y = m + int(roundHalfEven(double(i) * g.plotH() / info.y.n));
            p.setPen(QPen(kSilver, 1, Qt::DotLine));
            p.setBackground(Qt::white);
            p.drawLine(m + k, y, W - m - k, y);
            if (!labels)
                continue;
            const QString s = floatToStrFixed(info.y.range() / info.y.n * (info.y.n - i), 4, 0);
            p.setPen(kGrey);
            p.setBackground(kBack);
            textOut(p, m - width(p, s + u' '), y - height(p) / 2, s);
            info.pressureLabels << s;
        }
    };
    f.grid(true);
    p.setPen(Qt::red);
    info.title = accesC ? test + u'/' + id : test;
    textOut(p, (accesC ? W - m - 2 * k : W - m - k) - width(p, info.title), m + k, info.title);
    p.setPen(QPen(kGrey, 2));
    for (int i = 1; i < n; ++i)
        p.drawLine(QPoint(g.X(P[size_t(i - 1)].x), g.Y(P[size_t(i - 1)].y)), QPoint(g.X(P[size_t(i)].x), g.Y(P[size_t(i)].y)));
    return f;
}

// The dynamic-pressure scale under the airflow axis, its red tick at `marked` (m3/h) when
// that is above 0.
void drawDynamicScale(QPainter& p, const GraphMap& g, double area, double marked, const QFont& f, FanGraphInfo& info)
{
    // The scale line lies in the middle of the lower margin, below the figures of the airflow
    // axis.
    const int k = g.W / 110, yd = g.H - g.m / 2;
    info.dynamic = DynamicPressureScale(g.xRange, g.coeff, area);
    const QColor dynGrey(128, 128, 128);
    // Only the colour and width of the current pen are replaced. Its line style carries over from
    // the caller, so a change of style before the call changes this scale too.
    QPen pen = p.pen();
    pen.setColor(dynGrey);
    pen.setWidth(1);
    p.setPen(pen);
    p.setBackground(kBack);
    p.drawLine(g.m, yd, g.W - g.m, yd);
    p.setFont(f);
    for (size_t i = 0; i < info.dynamic.airflows.size(); ++i) {
        const int x = g.X(info.dynamic.airflows[i]);
        p.drawLine(x, yd, x, yd + 2 * k);
        const QString& s = info.dynamic.labels[int(i)];
        textOut(p, x - width(p, s) / 2, yd + 2 * k, s);
        info.dynamicTicks.push_back(x);
    }
    textOut(p, g.m - width(p, QStringLiteral(" Pa dyn")), yd + k, QStringLiteral(" Pa dyn"));
    if (marked > 0) {
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(g.X(marked), yd - k, g.X(marked), yd);
    }
}

// The labels of A and of a second point by the sign of padispo.
void pointLabels(QPainter& p, QPoint A, QPoint B, const QString& second, double padispo, int k, const QRect& plot,
                 QStringList& out)
{
    auto label = [&](const QString& s, QPoint at, bool rightAligned) {
        pointLabel(p, s, at, rightAligned, plot);
        out << s;
    };
    if (padispo > 0) {
        label(QStringLiteral("(A)"), A + QPoint(-2 * k, -2 * k), true);
        label(second, B + QPoint(2 * k, -2 * k), false);
    } else if (padispo < 0) {
        label(QStringLiteral("(A)"), A + QPoint(2 * k, -2 * k), false);
        label(second, B + QPoint(-2 * k, 2 * k), true);
    } else {
        // Builds the common label by dropping the opening bracket of the second one: "(C)" becomes
        // "(A=C)". The second label must therefore start with exactly one bracket.
        label(QStringLiteral("(A=") + second.mid(1), A + QPoint(2 * k, -2 * k), false);
    }
}

} // namespace

// Draws the large chart. The frame, the yellow area and the limits come first, then the clipped
// duty lines, the pressure scale in the margin, and at the end the markers, which have to lie over
// the lines. The info struct carries the pixel positions of A and B back to the caller.
FanGraphInfo DrawFanGraph(QPainter& p, const QSize& size, const FanGraphData& d)
{
    FanGraphInfo info;
    static const PlotArray kEmpty{};
    const PlotArray& P = d.fan ? *d.fan : kEmpty;
    const PlotArray& S = d.system ? *d.system : kEmpty;
    const int n = fanunit::NbrePoints;
    const int W = size.width(), H = size.height(), m = 40, k = W / 110;
    const float coeff = d.coeff > 0 ? d.coeff : 1.0f;
    p.save();
    p.setBackgroundMode(Qt::OpaqueMode);
    // 1: a duty the fan cannot reach.
    if (d.duty && d.m3h_A == QLatin1String("0") && d.pa_A == QLatin1String("0")) {
        BlankMiniCurve(p, size);
        p.restore();
        info.blank = true;
        return info;
    }
    // 2 .. 7: scales, frame, axis texts, grid, identification, pressure curve.
    const GraphFrame f = drawGraphFrame(p, size, P, coeff, d.ls, d.test, d.id, d.accesC, info);
    const GraphMap& g = f.g;
    auto pt = [&](const PlotPoint& q) { return QPoint(g.X(q.x), g.Y(q.y)); };
    auto polyline = [&](const PlotArray& c) {
        for (int i = 1; i < n; ++i)
            p.drawLine(pt(c[size_t(i - 1)]), pt(c[size_t(i)]));
    };
    // 8: graph limits, the area under the curve between them yellow.
    if (!d.graphmin.isEmpty() && !d.graphmax.isEmpty()) {
        const double gmin = val(d.graphmin), gmax = val(d.graphmax);
        const double yg = ReadOffCurve(P, n, gmin), yG = ReadOffCurve(P, n, gmax);
        if (gmin < gmax) {
            fillGraphBand(p, g, P, n, gmin, yg, gmax, yG, W, H, m, f.grid);
            p.setPen(QPen(kGrey, 2));
            polyline(P);
            info.band = true;
        }
        p.setPen(QPen(kGrey, 1));
        p.drawLine(g.X(gmin), H - m, g.X(gmin), g.Y(yg));
        p.drawLine(g.X(gmax), H - m, g.X(gmax), g.Y(yG));
    }
    // 9: range limits.
    if (!d.plagemin.isEmpty() && !d.plagemax.isEmpty()) {
        p.setPen(QPen(kGrey, 1, Qt::DotLine));
        p.setBackground(Qt::white);
        for (const QString& t : {d.plagemin, d.plagemax}) {
            const double q = val(t);
            // The dotted line ends at the height read off the curve for that airflow. White
            // background in opaque mode keeps its gaps white, also over the yellow area.
            p.drawLine(g.X(q), H - m, g.X(q), g.Y(ReadOffCurve(P, n, q)));
        }
        info.range = true;
    }
    // 10: the duty.
    const double padispo = val(d.padispo);
    if (d.duty) {
        // The duty's lines and the system curve kept inside the plot (at 0 Pa the arrowhead's
        // lower line and the curve's end ran below and beyond it).
        p.save();
        p.setClipRect(g.plot());
        p.setPen(QPen(Qt::red, 1));
        const int xA = g.X(val(d.m3h_A));
        p.drawLine(xA, m, xA, H - m);
        // The pressure line belongs to A when padispo is 0 or more and to B otherwise, but it runs
        // to the airflow of A in both cases. The two short strokes form an arrowhead that points
        // at the pressure axis.
        const int yop = g.Y(val(padispo >= 0 ? d.pa_A : d.pa_B));
        p.drawLine(m, yop, xA, yop);
        p.drawLine(m + k, yop, m + 4 * k, yop - k);
        p.drawLine(m + k, yop, m + 4 * k, yop + k);
        p.setPen(QPen(kGreen, 1));
        polyline(S);
        p.restore();
        info.dutyLines = info.system = true;
        info.A = QPoint(g.X(val(d.m3h_A)), g.Y(val(d.pa_A)));
        info.B = QPoint(g.X(val(d.m3h_B)), g.Y(val(d.pa_B)));
    }
    // 11: dynamic-pressure scale.
    drawDynamicScale(p, g, OutletArea(val(d.sect_h), val(d.sect_l), d.nom, d.dfMultiple), val(d.m3h_A),
                     font("MS Sans Serif", 8), info);
    // 12: markers.
    if (d.duty) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        // Drawn after the clip has been lifted, so the circle of a point on the axis stays whole.
        p.drawEllipse(QRect(info.A - QPoint(k, k), info.A + QPoint(k, k)));
        p.drawEllipse(QRect(info.B - QPoint(k, k), info.B + QPoint(k, k)));
        p.setFont(font("Small Fonts", 6));
        p.setBackground(Qt::white);
        pointLabels(p, info.A, info.B, QStringLiteral("(B)"), padispo, k, g.plot(), info.pointLabels);
    }
    p.restore();
    return info;
}

// Adds to the large chart the two pressure limits, the bands with their values at C and a warning.
// The limits come first because their airflows decide the warning, and their anchors place the
// temperature labels near the end.
AcGraphInfo DrawAcFanGraph(QPainter& p, const QSize& size, const AcGraphData& d)
{
    AcGraphInfo info;
    static const PlotArray kEmpty{};
    const PlotArray& P = d.fan ? *d.fan : kEmpty;
    const int n = fanunit::NbrePoints;
    const int W = size.width(), H = size.height(), m = 40, k = W / 110;
    const float coeff = d.coeff > 0 ? d.coeff : 1.0f;
    const QColor kNavy(0, 0, 128);
    p.save();
    p.setBackgroundMode(Qt::OpaqueMode);
    if (d.duty && d.m3h_A == QLatin1String("0") && d.pa_A == QLatin1String("0")) {
        BlankMiniCurve(p, size);
        p.restore();
        info.blank = true;
        return info;
    }
    const GraphFrame f = drawGraphFrame(p, size, P, coeff, d.ls, d.test, d.id, d.accesC, info);
    const GraphMap& g = f.g;
    auto pt = [&](const PlotPoint& q) { return QPoint(g.X(q.x), g.Y(q.y)); };
    // 2: the pressure limits as parabolas through the origin, each ending in a circle; a
    // limit that is not a number or that the curve does not reach draws nothing.
    struct Limit {
        std::optional<double> q;
        double L = 0;
        QPoint anchor;
    };
    Limit limits[2];
    const QString texts[2] = {d.pamin, d.pamax};
    for (int j = 0; j < 2; ++j) {
        Limit& lim = limits[j];
        double L = 0;
        if (!tryStrToFloat(texts[j], L) || L < 0)
            continue;
        const QString q = fanunit::LimitAirflow(P, texts[j]);
        if (q.isEmpty() || val(q) <= 0)
            continue;
        lim.q = val(q);
        lim.L = L;
        p.setPen(QPen(kGrey, 1));
        p.setBrush(Qt::white);
        QPoint at(m, H - m);
        for (int s = 1; s <= 100; ++s) {
            // Pressure grows with the square of the airflow and reaches L at the limit's airflow:
            // for a limit of 100 Pa, half the airflow gives 25 Pa. A hundred short lines make the
            // bend look smooth.
            const double qs = *lim.q * s / 100, ps = L * (qs / *lim.q) * (qs / *lim.q);
            const QPoint to(g.X(qs), g.Y(ps));
            p.drawLine(at, to);
            at = to;
        }
        const QPoint c(g.X(*lim.q), g.Y(L));
        p.drawEllipse(QRect(c - QPoint(k, k), c + QPoint(k, k)));
        const int r15 = int(roundHalfEven(1.5 * k));
        // The first limit's label goes to the left of its circle, the second's to the right. A
        // limit of 0 Pa ends on the axis, so its label is lifted further to clear the figures.
        // Halves go to the even number: with k = 5 the offsets 7.5, 12.5 and 17.5 become 8, 12 and
        // 18.
        lim.anchor = j == 0 ? QPoint(c.x() - r15, c.y() - (L > 0 ? r15 : int(roundHalfEven(3.5 * k))))
                            : QPoint(c.x() + r15, c.y() - int(roundHalfEven(2.5 * k)));
    }
    info.qMin = limits[0].q;
    info.qMax = limits[1].q;
    // 3: the operating point C with its guide lines and the system curve.
    const double qC = val(d.m3h_C), pC = val(d.pa_C);
    const QPoint C(g.X(qC), g.Y(pC)), A(g.X(val(d.m3h_A)), g.Y(val(d.pa_A)));
    if (d.duty) {
        // The lines of C and the system curve kept inside the plot.
        p.save();
        p.setClipRect(g.plot());
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(C.x(), m, C.x(), H - m);
        p.drawLine(m, C.y(), C.x(), C.y());
        p.drawLine(m + k, C.y(), m + 4 * k, C.y() - k);
        p.drawLine(m + k, C.y(), m + 4 * k, C.y() + k);
        if (d.system) {
            p.setPen(QPen(kGreen, 1));
            for (int i = 1; i < n; ++i)
                p.drawLine(pt((*d.system)[size_t(i - 1)]), pt((*d.system)[size_t(i)]));
        }
        p.restore();
        info.dutyLines = info.system = true;
        info.A = A;
        // The result has one field for the second point, so a reader of info finds C here where
        // DrawFanGraph puts B.
        info.B = C;
    }
    // 4: the dynamic-pressure scale, its red tick at C.
    p.setPen(QPen(kGrey, 1, Qt::SolidLine));
    drawDynamicScale(p, g, OutletArea(val(d.sect_h), val(d.sect_l), d.nom), qC, font("Tahoma", 8), info);
    // 5: the bands: current at the bottom, power, speed at the top.
    const int nR = info.y.n / 3, nW = info.y.n / 3, nA = info.y.n - nR - nW;
    info.bandDivisions = {nA, nW, nR};
    const double ph = g.plotH();
    const double heights[3] = {nA * ph / info.y.n, nW * ph / info.y.n, nR * ph / info.y.n};
    const double bottoms[3] = {double(H - m), H - m - heights[0], H - m - heights[0] - heights[1]};
    const PlotArray* curves[3] = {d.amp, d.watt, d.rpm};
    const QString values[3] = {d.amp_C, d.watt_C, d.rpmC};
    const char* units[3] = {"A", "W", "Rpm"};
    p.setFont(font("Tahoma", 8));
    for (int b = 0; b < 3; ++b) {
        const double top = bottoms[b] - heights[b], hk = heights[b], bottom = bottoms[b];
        const QString unit = u' ' + QString::fromLatin1(units[b]);
        p.setPen(kNavy);
        p.setBackground(kBack);
        // Here the unit is written before the test for a curve, so it also stands beside a band
        // that has none, unlike in DrawAcMiniCurve.
        textOut(p, W - m, int(roundHalfEven(top - height(p) / 2)), unit);
        if (!curves[b])
            continue;
        BandScale& s = info.bands[size_t(b)];
        s = BandScaleOf(*curves[b], n, info.bandDivisions[size_t(b)]);
        if (s.empty)
            continue;
        p.setPen(kGrey);
        for (int i = 1; i < s.divisions; ++i)
            textOut(p, W - m, int(roundHalfEven(top + i * hk / s.divisions - height(p) / 2)), s.labels[i - 1]);
        auto yb = [&](double v) { return int(std::trunc(bottom - (v - s.lower) * hk / s.span)); };
        p.setPen(QPen(kNavy, 2));
        for (int i = 1; i < n; ++i) {
            const PlotPoint &a0 = (*curves[b])[size_t(i - 1)], &a1 = (*curves[b])[size_t(i)];
            p.drawLine(QPoint(g.X(a0.x), yb(a0.y)), QPoint(g.X(a1.x), yb(a1.y)));
        }
        if (d.duty) {
            // The mark stands at the value handed over for C, not at a height read off the band's
            // curve. Its line runs from C's airflow to the right edge, with the arrowhead pointing
            // at the band's own figures.
            const int y = yb(val(values[b]));
            p.setPen(QPen(Qt::red, 1));
            p.setBrush(Qt::white);
            p.drawLine(C.x(), y, W - m, y);
            p.drawLine(W - m - k, y, W - m - 4 * k, y - k);
            p.drawLine(W - m - k, y, W - m - 4 * k, y + k);
            p.setPen(QPen(Qt::black, 1));
            p.drawEllipse(QRect(QPoint(C.x() - k, y - k), QPoint(C.x() + k, y + k)));
            info.bandMarks[size_t(b)] = y;
        }
    }
    // 6: the warning when C lies outside the airflows between the two limits (both ends excluded).
    if (d.duty && !d.pamin.isEmpty() && !d.pamax.isEmpty() && info.qMin && info.qMax &&
        (qC >= *info.qMin || qC <= *info.qMax)) {
        QFont wf = font("Tahoma", 12);
        wf.setBold(true);
        p.setFont(wf);
        p.setPen(Qt::red);
        p.setBackground(kBack);
        textOut(p, W / 2 - width(p, d.warning) / 2, m / 3, d.warning);
        info.warning = true;
    }
    // 7: the temperature labels of the limits drawn.
    p.setFont(font("Small Fonts", 6));
    p.setPen(kGrey);
    p.setBackground(Qt::white);
    const QString tl[2] = {QStringLiteral("Tm=") + d.tmin + QStringLiteral("°C"), QStringLiteral("Tm=") + d.tmax + QStringLiteral("°C")};
    for (int j = 0; j < 2; ++j) {
        if (!limits[j].q)
            continue;
        // The anchor is the right end of the first label and the left end of the second, so the
        // texts extend away from their circles.
        textOut(p, j == 0 ? limits[j].anchor.x() - width(p, tl[j]) : limits[j].anchor.x(), limits[j].anchor.y(), tl[j]);
        info.temperatureLabels << tl[j];
    }
    info.tmButton = !info.temperatureLabels.isEmpty();
    // 8: markers of A and C.
    if (d.duty) {
        p.setPen(QPen(kGrey, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(A - QPoint(k, k), A + QPoint(k, k)));
        p.drawEllipse(QRect(C - QPoint(k, k), C + QPoint(k, k)));
        pointLabels(p, A, C, QStringLiteral("(C)"), val(d.padispo), k, g.plot(), info.pointLabels);
    }
    p.restore();
    return info;
}

} // namespace kv::rmtkpv
