#include "RmtkpvCharts.h"

#include <CurveReadOff.h>
#include <KvNumber.h>
#include <SplineU.h>

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace kv::rmtkpv {

namespace {

const QColor kBack(240, 240, 240);
const QColor kGrey(102, 102, 102);
const QColor kSilver(192, 192, 192);
const QColor kGreen(0, 128, 0);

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

} // namespace

CurveBound RunningBound(const PlotArray& curve, int n, float coeff)
{
    CurveBound b;
    for (int i = 0; i < n; ++i) {
        const float x = static_cast<float>(curve[size_t(i)].x);
        const float y = static_cast<float>(curve[size_t(i)].y);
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
    Axis a;
    a.n = divisions;
    a.step = PasEchelle(a.n, bound);
    return a;
}

int GraphMap::X(double q) const
{
    return static_cast<int>(std::trunc(q * plotW() / (xRange * coeff) + m));
}

int GraphMap::Y(double p) const
{
    return static_cast<int>(std::trunc((H - m) - p * plotH() / yRange));
}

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
        const double v = xRange * coeff / 3600.0 / area;
        d.pdMax = (v / 4.04) * (v / 4.04) * 9.81;
    }
    d.axis = AxisOf(10, d.pdMax);
    for (int i = 1; i < d.axis.n; ++i) {
        const double pd = i * d.axis.step;
        d.airflows.push_back(std::sqrt(pd / 9.81) * 4.04 * std::max(area, 0.0) * 3600.0);
        d.labels << floatToStrFixed(pd, 5, 0);
    }
    return d;
}

void BlankMiniCurve(QPainter& p, const QSize& size)
{
    p.save();
    p.setPen(kBack);
    p.setBrush(kBack);
    p.drawRect(0, 0, size.width(), size.height());
    p.restore();
}

MiniCurveInfo DrawMiniCurve(QPainter& p, const QSize& size, const MiniCurveData& d)
{
    MiniCurveInfo info;
    static const PlotArray kEmpty{};
    const PlotArray& P = d.fan ? *d.fan : kEmpty;
    const PlotArray& S = d.system ? *d.system : kEmpty;
    const int n = fanunit::NbrePoints;
    const int W = size.width(), H = size.height(), m = 25, T = H / 100;
    const float coeff = d.coeff > 0 ? d.coeff : 1.0f;

    // 4, 5: scales and mapping.
    const CurveBound b = RunningBound(P, n, coeff);
    info.x = AxisOf(8, b.x);
    info.y = AxisOf(15, b.y);
    const GraphMap g{W, H, m, info.x.range(), info.y.range(), coeff};
    auto pt = [&](const PlotPoint& q) { return QPoint(g.X(q.x), g.Y(q.y)); };

    p.save();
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
            QPolygon band;
            band << QPoint(g.X(gmin), H - m) << QPoint(g.X(gmin), g.Y(yg));
            for (int i = 0; i < n; ++i)
                if (P[size_t(i)].x > gmin && P[size_t(i)].x < gmax)
                    band << pt(P[size_t(i)]);
            band << QPoint(g.X(gmax), g.Y(yG)) << QPoint(g.X(gmax), H - m);
            p.save();
            p.setClipRect(m + 1, m + 1, W - 2 * m - 2, H - 2 * m - 2);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::yellow);
            p.drawPolygon(band);
            // The fill keeps the grid's dots and the curve.
            // The grid's dots stay over the fill, its gaps yellow.
            p.setClipRegion(QRegion(band));
            p.setBackgroundMode(Qt::TransparentMode);
            drawGrid(false);
            p.restore();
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
    if (!d.edit1.isEmpty() && val(d.edit1) <= P[size_t(n - 1)].x) {
        p.drawLine(g.X(val(d.edit1)), m, g.X(val(d.edit1)), H - m);
        info.dutyVertical = true;
    }
    if (!d.edit2.isEmpty() && val(d.edit2) <= P[0].y) {
        p.drawLine(m, g.Y(val(d.edit2)), W - m, g.Y(val(d.edit2)));
        info.dutyHorizontal = true;
    }
    if (d.duty) {
        // 13: system curve.
        p.setPen(QPen(kGreen, 1));
        polyline(S);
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
            textOut(p, rightAligned ? at.x() - width(p, s) : at.x(), at.y(), s);
            info.pointLabels << s;
        };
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
    // 2: scales.
    const CurveBound b = RunningBound(P, n, coeff);
    info.x = AxisOf(8, b.x);
    info.y = AxisOf(15, b.y);
    const GraphMap g{W, H, m, info.x.range(), info.y.range(), coeff};
    auto pt = [&](const PlotPoint& q) { return QPoint(g.X(q.x), g.Y(q.y)); };
    // 3: background and frame.
    p.setPen(QPen(kBack, 0));
    p.setBrush(kBack);
    p.drawRect(0, 0, W, H);
    p.setPen(QPen(kGrey, 2));
    p.setBrush(Qt::white);
    p.drawRect(m, m, W - 2 * m, H - 2 * m);
    // 4: axis texts.
    p.setFont(font("Tahoma", 8));
    p.setPen(kGrey);
    p.setBackground(kBack);
    textOut(p, m - width(p, QStringLiteral("Pa ")), m - 10, QStringLiteral("Pa"));
    info.unit = d.ls ? QStringLiteral("l/s") : QStringLiteral("m³/h");
    textOut(p, W - m, H - m + k, info.unit);
    // 5: grid.
    auto drawGrid = [&](bool labels) {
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
    drawGrid(true);
    // 6: identification.
    p.setPen(Qt::red);
    info.title = d.accesC ? d.test + u'/' + d.id : d.test;
    const int right = d.accesC ? W - m - 2 * k : W - m - k;
    textOut(p, right - width(p, info.title), m + k, info.title);
    // 7: pressure curve.
    auto polyline = [&](const PlotArray& c) {
        for (int i = 1; i < n; ++i)
            p.drawLine(pt(c[size_t(i - 1)]), pt(c[size_t(i)]));
    };
    p.setPen(QPen(kGrey, 2));
    polyline(P);
    // 8: graph limits, the area under the curve between them yellow.
    if (!d.graphmin.isEmpty() && !d.graphmax.isEmpty()) {
        const double gmin = val(d.graphmin), gmax = val(d.graphmax);
        const double yg = ReadOffCurve(P, n, gmin), yG = ReadOffCurve(P, n, gmax);
        if (gmin < gmax) {
            QPolygon band;
            band << QPoint(g.X(gmin), H - m) << QPoint(g.X(gmin), g.Y(yg));
            for (int i = 0; i < n; ++i)
                if (P[size_t(i)].x > gmin && P[size_t(i)].x < gmax)
                    band << pt(P[size_t(i)]);
            band << QPoint(g.X(gmax), g.Y(yG)) << QPoint(g.X(gmax), H - m);
            p.save();
            p.setClipRect(m + 1, m + 1, W - 2 * m - 2, H - 2 * m - 2);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::yellow);
            p.drawPolygon(band);
            // The grid's dots stay over the fill, its gaps yellow.
            p.setClipRegion(QRegion(band));
            p.setBackgroundMode(Qt::TransparentMode);
            drawGrid(false);
            p.restore();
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
            p.drawLine(g.X(q), H - m, g.X(q), g.Y(ReadOffCurve(P, n, q)));
        }
        info.range = true;
    }
    // 10: the duty.
    const double padispo = val(d.padispo);
    if (d.duty) {
        p.setPen(QPen(Qt::red, 1));
        const int xA = g.X(val(d.m3h_A));
        p.drawLine(xA, m, xA, H - m);
        const int yop = g.Y(val(padispo >= 0 ? d.pa_A : d.pa_B));
        p.drawLine(m, yop, xA, yop);
        p.drawLine(m + k, yop, m + 4 * k, yop - k);
        p.drawLine(m + k, yop, m + 4 * k, yop + k);
        p.setPen(QPen(kGreen, 1));
        polyline(S);
        info.dutyLines = info.system = true;
        info.A = QPoint(g.X(val(d.m3h_A)), g.Y(val(d.pa_A)));
        info.B = QPoint(g.X(val(d.m3h_B)), g.Y(val(d.pa_B)));
    }
    // 11: dynamic-pressure scale.
    const double area = OutletArea(val(d.sect_h), val(d.sect_l), d.nom, d.dfMultiple);
    info.dynamic = DynamicPressureScale(info.x.range(), coeff, area);
    const QColor dynGrey(128, 128, 128);
    const int yd = H - m / 2;
    p.setPen(QPen(dynGrey, 1));
    p.setBackground(kBack);
    p.drawLine(m, yd, W - m, yd);
    p.setFont(font("MS Sans Serif", 8));
    for (size_t i = 0; i < info.dynamic.airflows.size(); ++i) {
        const int x = g.X(info.dynamic.airflows[i]);
        p.drawLine(x, yd, x, yd + 2 * k);
        const QString& s = info.dynamic.labels[int(i)];
        textOut(p, x - width(p, s) / 2, yd + 2 * k, s);
        info.dynamicTicks.push_back(x);
    }
    textOut(p, m - width(p, QStringLiteral(" Pa dyn")), yd + k, QStringLiteral(" Pa dyn"));
    if (val(d.m3h_A) > 0) {
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(g.X(val(d.m3h_A)), yd - k, g.X(val(d.m3h_A)), yd);
    }
    // 12: markers.
    if (d.duty) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(info.A - QPoint(k, k), info.A + QPoint(k, k)));
        p.drawEllipse(QRect(info.B - QPoint(k, k), info.B + QPoint(k, k)));
        p.setFont(font("Small Fonts", 6));
        p.setBackground(Qt::white);
        auto label = [&](const QString& s, QPoint at, bool rightAligned) {
            textOut(p, rightAligned ? at.x() - width(p, s) : at.x(), at.y(), s);
            info.pointLabels << s;
        };
        if (padispo > 0) {
            label(QStringLiteral("(A)"), info.A + QPoint(-2 * k, -2 * k), true);
            label(QStringLiteral("(B)"), info.B + QPoint(2 * k, -2 * k), false);
        } else if (padispo < 0) {
            label(QStringLiteral("(A)"), info.A + QPoint(2 * k, -2 * k), false);
            label(QStringLiteral("(B)"), info.B + QPoint(-2 * k, 2 * k), true);
        } else {
            label(QStringLiteral("(A=B)"), info.A + QPoint(2 * k, -2 * k), false);
        }
    }
    p.restore();
    return info;
}

} // namespace kv::rmtkpv
