#include "MiniChart.h"

#include <CurveReadOff.h>
#include <FanChart.h>
#include <KvNumber.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kv::fanunit {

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

int trunc(double v)
{
    return static_cast<int>(std::trunc(v));
}

QFont font(const char* family, int points, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// Text with its top-left corner at (x, y), as a canvas writes it.
void textOut(QPainter& p, int x, int y, const QString& s)
{
    p.drawText(x, y + QFontMetrics(p.font()).ascent(), s);
}
int width(QPainter& p, const QString& s) { return QFontMetrics(p.font()).horizontalAdvance(s); }
int height(QPainter& p) { return QFontMetrics(p.font()).height(); }

} // namespace

std::pair<float, float> MiniChartBounds(const PlotArray& fan, float coeff, bool running)
{
    const fansteps::Bounds b = fansteps::CurveBounds(
        fan, NbrePoints, running ? fansteps::BoundRule::Running : fansteps::BoundRule::Largest, coeff);
    return {b.xmax, b.ymax};
}

void BlankMiniChart(QPainter& p, const QSize& size)
{
    p.save();
    p.setPen(kBack);
    p.setBrush(kBack);
    p.drawRect(0, 0, size.width(), size.height());
    p.restore();
}

MiniChartInfo DessinerCourbeMini(QPainter& p, const QSize& size, const MiniChartData& d)
{
    MiniChartInfo info;
    static const PlotArray kEmpty{};
    const PlotArray& fan = d.fan ? *d.fan : kEmpty;
    const PlotArray& sys = d.system ? *d.system : kEmpty;
    const int H = size.height(), W = size.width();
    const int PH = H - 2 * MargeV, PW = W - 2 * MargeH;
    const float coeff = d.coeffDebit > 0 ? d.coeffDebit : 1.0f;
    const int L = MargeH, R = W - MargeH, T = MargeV, B = H - MargeV;

    // 1, 2: axis ranges, steps and scales.
    const auto [XMax, YMax] = MiniChartBounds(fan, coeff, d.runningBounds);
    int NX = 8, NY = 8;
    const double stepX = PasEchelle(NX, XMax);
    const double stepY = PasEchelle(NY, YMax);
    const float scaleX = static_cast<float>(PW / (NX * stepX));
    const float scaleY = static_cast<float>(PH / (NY * stepY));
    info.nx = NX;
    info.ny = NY;
    info.stepX = stepX;
    info.stepY = stepY;
    info.scaleX = scaleX;
    info.scaleY = scaleY;
    auto X = [&](double q) { return trunc(q * scaleX / coeff) + MargeH; };
    auto Y = [&](double pa) { return H - trunc(pa * scaleY) - MargeV; };

    p.save();
    // 3, 4: background and plot area.
    p.setPen(kBack);
    p.setBrush(kBack);
    p.drawRect(0, 0, W, H);
    p.setPen(QPen(kGrey, 1, Qt::SolidLine));
    p.setBrush(Qt::white);
    p.drawRect(L, T, R - L, B - T);
    // 5: grid.
    auto drawGrid = [&] {
        p.setPen(QPen(kSilver, 1, Qt::DotLine));
        for (int j = 1; j < NY; ++j) {
            const int y = B - trunc(j * stepY * scaleY);
            p.drawLine(L, y, R, y);
        }
        for (int j = 1; j < NX; ++j) {
            const int x = L + trunc(stepX * scaleX * j);
            p.drawLine(x, B, x, T);
        }
    };
    drawGrid();
    // 6: axis labels.
    p.setPen(QPen(kGrey, 1, Qt::SolidLine));
    p.setFont(font("Small Fonts", 7));
    QString last;
    for (int j = 1; j < NX; ++j) {
        QString n;
        if (d.ac && d.acThousands) {
            const double v = j * stepX / 1000.0;
            n = floatToStrFixed(v, 4, v < 0.2 ? 2 : 1);
        } else {
            n = floatToStrFixed(j * stepX, 4, 0);
        }
        textOut(p, L + trunc(j * stepX * scaleX) - trunc(width(p, n) / 2.0), B + 2, n);
        info.airflowNumbers << n;
        last = n;
    }
    info.airflowUnit = d.debitEnLS ? QStringLiteral("l/s") : QStringLiteral("m³/h");
    textOut(p, L + trunc(NX * stepX * scaleX) - trunc(width(p, last) / 2.0), B + 2, info.airflowUnit);
    if (d.ac && d.acThousands) {
        textOut(p, W / 2 - trunc(width(p, last) / 2.0), B + 14, QStringLiteral("x1000"));
        info.x1000 = true;
    }
    QString lastS;
    for (int j = 1; j < NY; ++j) {
        const QString s = floatToStrFixed(j * stepY, 4, 0);
        const int y = B - trunc(j * stepY * scaleY) - trunc(height(p) / 2.0);
        textOut(p, L - 3 - width(p, s), y, s);
        info.pressureNumbers << s;
        lastS = s;
    }
    textOut(p, L - 3 - width(p, QStringLiteral("Pa")), B - trunc(NY * stepY * scaleY) - trunc(height(p) / 2.0),
            QStringLiteral("Pa"));

    // A curve: from its first point (or the given start) on, skipping points far below zero,
    // kept inside the plot's frame (the system curve's last sample lies beyond the axes' ends,
    // and ran over the frame and the scale's numbers).
    auto drawCurve = [&](const PlotArray& c, QPoint start) {
        p.save();
        p.setClipRect(QRect(L, T, R - L + 1, B - T + 1));
        QPoint at = start;
        for (int i = 1; i < NbrePoints; ++i) {
            const PlotPoint& pt = c[size_t(i)];
            if (trunc(pt.y * scaleY) < -3)
                continue;
            const QPoint to(X(pt.x), Y(pt.y));
            p.drawLine(at, to);
            at = to;
        }
        p.restore();
    };
    const QPoint fanStart(X(fan[0].x), Y(fan[0].y));
    // 7: fan curve, first pass.
    if (!d.ac) {
        p.setFont(font("Arial", 8));
        p.setPen(QPen(kGrey, 1));
        drawCurve(fan, fanStart);
    }
    // 8: recommended range, filled as a polygon under the curve between the two limits.
    if (!d.ac && !d.graphmin.trimmed().isEmpty() && !d.graphmax.trimmed().isEmpty()) {
        FanChartFrame frame;
        frame.width = W;
        frame.height = H;
        frame.margeH = MargeH;
        frame.margeV = MargeV;
        frame.scaleX = scaleX;
        frame.scaleY = scaleY;
        frame.facteurDebit = coeff;
        info.rangeBand = FillRangeBand(p, frame, fan, NbrePoints, val(d.graphmin), val(d.graphmax), Qt::yellow,
                                       QPen(kGrey, 1), drawGrid, [&] {
                                           p.setPen(QPen(kGrey, 1));
                                           drawCurve(fan, fanStart);
                                       });
    }
    if (d.ac)
        p.setFont(font("Tahoma", 8));
    // 9: duty lines.
    const double m3hA = val(d.m3h_A), paTot = val(d.pa_tot), padispo = val(d.padispo);
    p.setPen(QPen(Qt::red, 1));
    p.setBrush(Qt::white);
    p.drawLine(X(m3hA), B, X(m3hA), T);
    p.drawLine(L, Y(paTot), R, Y(paTot));
    // 10: test number.
    p.setFont(font("Small Fonts", 7));
    p.setPen(Qt::red);
    textOut(p, R - 3 - width(p, d.test), T + 2, d.test);
    // 11: frame.
    p.setFont(font("Tahoma", 8));
    p.setPen(QPen(kGrey, 2, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    p.drawLine(L, T, R, T);
    p.drawLine(R, T, R, B);
    p.drawLine(R, B, L, B);
    p.drawLine(L, B, L, T);
    // 12: system curve from the plot origin.
    p.setPen(QPen(kGreen, 1));
    drawCurve(sys, QPoint(L, B));
    // 13: fan curve.
    p.setPen(QPen(kGrey, 1));
    drawCurve(fan, fanStart);
    // 14: operating points.
    const int xA = static_cast<int>(roundHalfEven(m3hA * scaleX / coeff + MargeH));
    const int yA = B - static_cast<int>(roundHalfEven(paTot * scaleY));
    const int yB = B - static_cast<int>(roundHalfEven((paTot + padispo) * scaleY));
    p.setFont(font("Small Fonts", 5));
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
    auto mark = [&](int x, int y) {
        p.setPen(QPen(kGrey, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(QPoint(x - 3, y - 3), QPoint(x + 3, y + 3)));
    };
    // A point's label kept inside the plot (a point on the airflow axis, at 0 Pa, put its
    // label under the axis, over the scale's numbers).
    auto labelAt = [&](int x, int y, const QString& s, bool right) {
        const int w = width(p, s), h = QFontMetrics(p.font()).ascent() + 1;
        const int left = std::clamp(right ? x - w : x, L + 2, std::max(L + 2, R - 2 - w));
        textOut(p, left, std::clamp(y, T + 2, std::max(T + 2, B - 2 - h)), s);
        info.pointLabels << s;
    };
    if (padispo > 0) {
        mark(xA, yA);
        labelAt(xA + 3, yA + 2, QStringLiteral("(A)"), false);
        mark(xA, yB);
        labelAt(xA + 3, yB - 8, QStringLiteral("(B)"), false);
    } else if (padispo < 0) {
        mark(xA, yA);
        labelAt(xA + 3, yA - 8, QStringLiteral("(A)"), false);
        mark(xA, yB);
        labelAt(xA - 3, yB + 2, QStringLiteral("(B)"), true);
    } else {
        mark(xA, yA);
        labelAt(xA + 3, yA - 8, QStringLiteral("(A=B)"), false);
    }
    // 15.
    p.setBackgroundMode(Qt::TransparentMode);
    p.restore();
    return info;
}

} // namespace kv::fanunit
