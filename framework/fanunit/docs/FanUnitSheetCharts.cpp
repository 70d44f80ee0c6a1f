#include "FanUnitSheetCharts.h"

#include <KvNumber.h>
#include <SplineU.h>

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kv::fanunit {

namespace {

int R(double v) { return int(std::nearbyint(v)); } // halves to the even neighbour

double number(const QString& text)
{
    double v = 0;
    if (!tryStrToFloat(text, v))
        throw std::runtime_error(QStringLiteral("\"%1\" is not a valid floating point value").arg(text).toStdString());
    return v;
}

void font(PdfKit& kit, double size)
{
    PdfFont f;
    f.name = QStringLiteral("Arial");
    f.size = size;
    f.color = Qt::black;
    kit.setFont(f);
}

struct Axes {
    const SheetChartBox& b;
    double ux = 0, uy = 0;
    double x(double v) const { return b.H + v * ux; }
    double y(double w) const { return b.J + b.D - w * uy; }
};

void boxAndGrid(PdfKit& kit, const Axes& a, int nx, double sx, int ny, double sy)
{
    const SheetChartBox& b = a.b;
    kit.setPen(Qt::black, 5);
    kit.setBrush(Qt::white, true);
    kit.rectangle(R(b.H), R(b.J), R(b.H + b.W), R(b.J + b.D));
    kit.setPen(QColor(192, 192, 192), 1, Qt::DotLine);
    for (int k = 1; k <= ny - 1; ++k)
        kit.line(R(b.H), R(a.y(k * sy)), R(b.H + b.W), R(a.y(k * sy)));
    for (int k = 1; k <= nx - 1; ++k)
        kit.line(R(a.x(k * sx)), R(b.J + b.D), R(a.x(k * sx)), R(b.J));
}

void xLabel(PdfKit& kit, const Axes& a, double v, const QString& s, QStringList& out)
{
    const int x = R(a.x(v)), top = R(a.b.J + a.b.D + 20);
    kit.textRect(x - 200, top, x + 200, top + kit.textHeight(), s, HAlign::Center, VAlign::Top);
    out << s;
}

void yLabel(PdfKit& kit, const Axes& a, double w, const QString& s, QStringList& out)
{
    const int top = R(a.y(w) - kit.textHeight() / 2);
    kit.textRect(R(a.b.H - 120), top, R(a.b.H - 20), top + kit.textHeight(), s, HAlign::Right, VAlign::Top);
    out << s;
}

void circle(PdfKit& kit, double x, double y)
{
    kit.setBrushSolid(false);
    kit.ellipse(R(x - 10), R(y - 10), R(x + 10), R(y + 10));
}

// The part of the segment a-b inside the box (Liang-Barsky); false when none.
bool clipToBox(QPointF& a, QPointF& b, const SheetChartBox& box)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.H, box.H + box.W - a.x(), a.y() - box.J, box.J + box.D - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    const QPointF from = a;
    a = from + t0 * QPointF(dx, dy);
    b = from + t1 * QPointF(dx, dy);
    return true;
}

// A curve kept inside its chart's frame: what lies beyond the axes' range is not drawn over
// the neighbouring blocks.
void polyline(PdfKit& kit, const std::vector<QPointF>& pts, const SheetChartBox& box)
{
    for (size_t i = 1; i < pts.size(); ++i) {
        QPointF a = pts[i - 1], b = pts[i];
        if (clipToBox(a, b, box))
            kit.line(R(a.x()), R(a.y()), R(b.x()), R(b.y()));
    }
}

bool inBox(const QPointF& p, const SheetChartBox& b)
{
    return p.x() >= b.H && p.x() <= b.H + b.W && p.y() >= b.J && p.y() <= b.J + b.D;
}

// A label inside a chart on a white ground, so that the curves and the grid it stands over
// do not run through its letters.
QRectF groundOf(PdfKit& kit, double x1, double y, double x2, const QString& s, HAlign h)
{
    const double w = kit.textWidth(s);
    const double left = h == HAlign::Right ? x2 - w : h == HAlign::Center ? (x1 + x2 - w) / 2 : x1;
    return QRectF(R(left - 4), R(y), R(left + w + 4) - R(left - 4), kit.textHeight());
}
// Returns the ground's box.
QRectF groundedText(PdfKit& kit, double x1, double y, double x2, const QString& s, HAlign h)
{
    const QRectF ground = groundOf(kit, x1, y, x2, s, h);
    const QColor brush = kit.brushColor();
    const bool solid = kit.brushSolid();
    kit.setBrush(Qt::white, true);
    kit.fillRect(ground.left(), ground.top(), ground.right(), R(y + ground.height()));
    kit.setBrush(brush, solid);
    kit.textRect(R(x1), R(y), R(x2), R(y) + ground.height(), s, h, VAlign::Top);
    return ground;
}
QRectF groundedText(PdfKit& kit, double x, double y, const QString& s)
{
    return groundedText(kit, x, y, x + kit.textWidth(s) + 1, s, HAlign::Left);
}

// The frame's line (pen 5) and a little: what a label keeps clear of inside the box.
constexpr double kInside = 6;

// A label's top kept inside the box: its ground clear of the frame's line at the top and at
// the bottom (a point at 0 Pa lies on the bottom line; a label under it went across it).
double insideTop(const SheetChartBox& b, double top, double height)
{
    return std::clamp(top, double(b.J) + kInside, double(b.J + b.D) - kInside - height);
}

QString axisNumber(double v) { return floatToStrFixed(v, 4, 0); }

} // namespace

SheetChartBox SheetChartBox::of(double left, double top, float echelleX, float echelleY)
{
    SheetChartBox b;
    b.H = float(left * double(echelleX));
    b.J = float(top * double(echelleY));
    b.W = float(575 * double(echelleX));
    b.D = float(655 * double(echelleY));
    return b;
}

float SheetCurveCrossing(const PlotArray& fan, int n, double p)
{
    float q = 0;
    for (int i = 1; i < n; ++i) {
        const PlotPoint& a = fan[size_t(i - 1)];
        const PlotPoint& b = fan[size_t(i)];
        const double ya = a.y == p ? p + 0.001 : a.y;
        const double yb = b.y == p ? p + 0.001 : b.y;
        if (ya >= p && yb <= p && ya != yb)
            q = float(a.x + (b.x - a.x) * (p - ya) / (yb - ya));
    }
    return q;
}

SheetChartInfo DrawSheetFanChart(PdfKit& kit, const SheetChartBox& b, const SheetFanChartData& d)
{
    SheetChartInfo info;
    if (!d.fan)
        return info;
    const FanCandidateBase& f = *d.fan;
    const double coeff = double(d.coeffDebit);
    double maxX = 0, maxY = 0;
    for (int i = 0; i < NbrePoints; ++i) {
        maxX = std::max(maxX, f.splineM3HPAOut[size_t(i)].x);
        maxY = std::max(maxY, f.splineM3HPAOut[size_t(i)].y);
    }
    double rx = maxX / coeff, ry = maxY;
    if (d.ac && d.runningBounds) {
        rx = ry = 0;
        for (int i = 0; i < NbrePoints; ++i) {
            const PlotPoint& pt = f.splineM3HPAOut[size_t(i)];
            if (pt.x > rx)
                rx = 1.02 * pt.x / coeff;
            if (pt.y > ry)
                ry = 1.02 * pt.y;
        }
    } else if (d.ac) {
        rx *= 1.02;
        ry *= 1.02;
    }
    const double q = number(f.m3h_A) / coeff;
    const double paTot = number(f.pa_tot), padispo = number(f.padispo);
    // The duty's point inside the chart: a unit offered with less pressure than the duty asks
    // (point A above the fan curve) raises the pressure axis to it.
    ry = std::max(ry, paTot);
    rx = std::max(rx, q);
    info.nx = 8;
    info.ny = 8;
    info.sx = PasEchelle(info.nx, rx);
    info.sy = PasEchelle(info.ny, ry);
    Axes a{b, b.W / (info.nx * info.sx), b.D / (info.ny * info.sy)};

    boxAndGrid(kit, a, info.nx, info.sx, info.ny, info.sy);
    // Axis texts.
    kit.setPen(Qt::black, 1);
    font(kit, 8);
    for (int k = 0; k < info.nx; ++k)
        xLabel(kit, a, k * info.sx, axisNumber(k * info.sx), info.xLabels);
    xLabel(kit, a, info.nx * info.sx, coeff != 1 ? QStringLiteral("l/s") : QStringLiteral("m\u00B3/h"), info.xLabels);
    for (int k = 0; k < info.ny; ++k)
        yLabel(kit, a, k * info.sy, axisNumber(k * info.sy), info.yLabels);
    yLabel(kit, a, info.ny * info.sy, QStringLiteral("Pa"), info.yLabels);
    // Duty lines.
    const double xq = a.x(q), yB = a.y(paTot + padispo), yA = a.y(paTot);
    kit.setPen(Qt::red, d.ac ? 9 : 7);
    kit.line(R(xq), R(b.J + b.D - 2), R(xq), R(yB));
    kit.setPen(Qt::red, 3);
    kit.line(R(xq), R(yB), R(xq), R(b.J));
    kit.line(R(b.H), R(yA), R(b.H + b.W), R(yA));
    // System curve from the origin, then the fan curve.
    std::vector<QPointF> sys{QPointF(b.H, b.J + b.D)};
    for (int i = 2; i <= NbrePoints; ++i)
        sys.emplace_back(a.x(f.courbesystOut[size_t(i - 1)].x / coeff), a.y(f.courbesystOut[size_t(i - 1)].y));
    kit.setPen(QColor(0, 128, 0), 2);
    polyline(kit, sys, b);
    std::vector<QPointF> fan;
    for (int i = 1; i <= NbrePoints; ++i)
        fan.emplace_back(a.x(f.splineM3HPAOut[size_t(i - 1)].x / coeff), a.y(f.splineM3HPAOut[size_t(i - 1)].y));
    kit.setPen(Qt::blue, d.ac ? 9 : 7);
    polyline(kit, fan, b);
    // Points (A) and (B).
    kit.setPen(Qt::black, 1);
    font(kit, 6);
    // The labels' grounds placed so far: a later label keeps clear of them.
    std::vector<QRectF> placed;
    // A label beside its point stays inside the chart, above and below (a point near the top:
    // the text above the chart would print over the lines above it; a point at 0 Pa: the text
    // under it went across the frame's bottom line).
    auto label = [&](double x, double y, const QString& s) {
        placed.push_back(groundedText(kit, x, insideTop(b, y, kit.textHeight()), s));
        info.pointLabels << s;
    };
    if (padispo > 0) {
        circle(kit, xq, yA);
        label(xq + 15, yA + 6, QStringLiteral("(A)"));
        circle(kit, xq, yB);
        label(xq + 15, yB - 64, QStringLiteral("(B)"));
    } else if (padispo < 0) {
        circle(kit, xq, yA);
        label(xq + 15, yA - 64, QStringLiteral("(A)"));
        circle(kit, xq, yB);
        placed.push_back(groundedText(kit, xq - 45, insideTop(b, yB + 6, kit.textHeight()), xq - 15, QStringLiteral("(B)"),
                                      HAlign::Right));
        info.pointLabels << QStringLiteral("(B)");
    } else {
        circle(kit, xq, yA);
        label(xq + 15, yA - 64, QStringLiteral("(A=B)"));
    }
    auto clear = [&](const QRectF& r) {
        return std::none_of(placed.begin(), placed.end(), [&](const QRectF& o) { return o.intersects(r); });
    };
    // AC: the motor-temperature marks, upper limit first.
    if (d.ac) {
        auto mark = [&](const QString& pa, const QString& tm, bool upper) {
            // A fan without this limit has no mark, as on the detail form's chart.
            if (pa.trimmed().isEmpty())
                return;
            double p = number(pa);
            if (p == 0)
                p = 1;
            const double x = a.x(double(SheetCurveCrossing(f.splineM3HPAOut, NbrePoints, p)) / coeff), y = a.y(p);
            kit.setPen(Qt::black, 1);
            circle(kit, x, y);
            font(kit, 7);
            const QString s = QStringLiteral("Tm=") + tm + QStringLiteral("\u00B0");
            // Its place beside the mark; where a point's label stands there, the same place under
            // the mark (the text over the label hid it).
            const double w = kit.textWidth(s), h = kit.textHeight();
            const double x1 = upper ? x + 40 : x - 140, x2 = upper ? x + 41 + w : x - 40;
            const HAlign align = upper ? HAlign::Left : HAlign::Right;
            double top = insideTop(b, y - 55, h);
            if (!clear(groundOf(kit, x1, top, x2, s, align))) top = insideTop(b, y + 15, h);
            placed.push_back(groundedText(kit, x1, top, x2, s, align));
            info.tmLabels << s;
            info.tmMarks.emplace_back(x, y);
        };
        mark(d.pamax, d.tmax, true);
        mark(d.pamin, d.tmin, false);
    }
    // The fan's test designation in the top right corner, over the curves and duty lines.
    kit.setPen(Qt::black, 1);
    font(kit, 8);
    const int right = R(b.H + b.W - 10);
    const int left = d.ac ? right - 100 : R(b.H - 10);
    groundedText(kit, left, R(b.J + 8), right, f.test, HAlign::Right);
    return info;
}

SheetChartInfo DrawSheetNrChart(PdfKit& kit, const SheetChartBox& b, const SheetNrChartData& d)
{
    SheetChartInfo info;
    info.nx = 9;
    info.ny = 13;
    info.sx = PasEchelle(info.nx, 9);
    info.sy = PasEchelle(info.ny, 110);
    Axes a{b, b.W / (info.nx * info.sx), b.D / (info.ny * info.sy)};
    boxAndGrid(kit, a, info.nx, info.sx, info.ny, info.sy);
    kit.setPen(Qt::black, 1);
    font(kit, 8);
    static const char* bands[] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"};
    for (int k = 1; k <= 9; ++k)
        xLabel(kit, a, k, QString::fromLatin1(bands[k - 1]), info.xLabels);
    for (int k = 0; k <= 10; ++k)
        yLabel(kit, a, k * 10, axisNumber(k * 10), info.yLabels);
    yLabel(kit, a, 110, QStringLiteral("dBL"), info.yLabels);
    // The test room's caption at the top right of the frame (drawn last): no label over it.
    font(kit, 6);
    const double capLeft = b.H - 10 * double(d.echelleX), capRight = b.H + b.W - 10 * double(d.echelleX),
                 capTop = b.J + 10 * double(d.echelleY);
    const QRectF caption(QPointF(capRight - kit.textWidth(d.roomCaption) - 4, capTop),
                         QPointF(capRight + 4, capTop + kit.textHeight()));
    font(kit, 8);
    // The noise-rating curves through three points each, kept inside the frame.
    for (const CourbesNRRow& r : d.curves) {
        PlotArray in{}, out{};
        in[0] = {1, number(r.N[0])};
        in[1] = {5, number(r.N[4])};
        in[2] = {8, number(r.N[7])};
        natural::Spline(in, 3, out, 50);
        std::vector<QPointF> pts;
        for (int i = 0; i < 50; ++i)
            pts.emplace_back(a.x(out[size_t(i)].x), a.y(out[size_t(i)].y));
        kit.setPen(QColor(0, 128, 0), 2);
        polyline(kit, pts, b);
        font(kit, 6);
        const QString s = QStringLiteral("NR ") + r.NR;
        // Each end labelled where the curve ends inside the frame; the end label kept inside
        // the frame's right side.
        // The start label ends 20 before the curve's first point, or further right where the
        // frame's left line would run through it (its ground clear of the line).
        if (inBox(pts.front(), b)) {
            const double right = std::max(pts.front().x() - 20, b.H + kInside + 4 + kit.textWidth(s));
            groundedText(kit, right - 100, pts.front().y() - 10, right, s, HAlign::Right);
        }
        const double endX = std::min(pts.back().x() + 20, b.H + b.W - 15 - kit.textWidth(s));
        const QRectF endLabel(QPointF(endX - 4, pts.back().y() - 10), QSizeF(kit.textWidth(s) + 8, kit.textHeight()));
        if (inBox(pts.back(), b) && !endLabel.intersects(caption)) groundedText(kit, endX, pts.back().y() - 10, s);
        info.pointLabels << s;
    }
    // The spectrum from 125 Hz (or 63 Hz); a cell without sound data draws no line.
    bool any = true;
    for (const QString& c : d.spectrum)
        if (c.trimmed() == QLatin1String("-"))
            any = false;
    if (any) {
        std::array<double, 8> v{};
        for (int k = 0; k < 8; ++k)
            v[size_t(k)] = number(d.spectrum[size_t(k)]);
        kit.setPen(Qt::red, d.ac ? 10 : 7);
        for (int k = d.from63 ? 1 : 2; k <= 8; ++k)
            info.spectrumPoints.emplace_back(a.x(k), a.y(v[size_t(k - 1)]));
        polyline(kit, info.spectrumPoints, b);
        info.spectrum = true;
    }
    kit.setPen(Qt::black, 1);
    font(kit, 6);
    groundedText(kit, capLeft, capTop, capRight, d.roomCaption, HAlign::Right);
    return info;
}

} // namespace kv::fanunit
