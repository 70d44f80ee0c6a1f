#include "FanChart.h"

#include "CurveReadOff.h"
#include "KvNumber.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

const QColor Background(240, 240, 240); // 15790320
const QColor TextGrey(102, 102, 102);   // 6710886

int trunc(double v)
{
    return static_cast<int>(std::trunc(v));
}

int near(double v)
{
    return static_cast<int>(roundHalfEven(v));
}

double val(const QString& text, bool* ok = nullptr)
{
    double v = 0.0;
    const bool good = tryStrToFloat(text, v);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

// Font sizes in points as on a 96 dpi screen, fixed in pixels whatever the device.
QFont chartFont(const QString& family, int points, bool bold)
{
    QFont font(family);
    font.setPixelSize(std::max(1, (points * 96 + 36) / 72));
    font.setBold(bold);
    return font;
}

// Points of a curve to draw: every point from the second on, leaving out those more
// than 3 pixels below the airflow axis.
template <typename ToPixel>
void drawCurve(QPainter& p, const PlotArray& curve, int n, QPoint start, float scaleY, ToPixel pixel)
{
    QPoint last = start;
    for (int k = 1; k < n; ++k) {
        if (trunc(curve[k].y * scaleY) < -3)
            continue;
        const QPoint next = pixel(curve[k]);
        p.drawLine(last, next);
        last = next;
    }
}

} // namespace

FanChartInfo DessinerCourbe(QPainter& p, const QSize& size, const TZEK_fans& d, float facteurDebit)
{
    FanChartInfo info;
    const int W = size.width();
    const int H = size.height();
    const float F = facteurDebit > 0.0f ? facteurDebit : 1.0f;
    const int PW = W - 2 * MargeHorizontale;
    const int PH = H - 2 * MargeVerticale;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Background);
    p.setBrush(Background);
    p.drawRect(0, 0, W - 1, H - 1);

    // Scale from the fitted fan curve.
    const PlotArray& fan = d.splineM3HPAOut;
    const int nFan = d.nFanOut;
    float xmax = 0.0f, ymax = 0.0f;
    for (int k = 0; k < nFan; ++k) {
        if (fan[k].x > xmax)
            xmax = static_cast<float>(1.02 * fan[k].x / F);
        if (fan[k].y > ymax)
            ymax = static_cast<float>(1.02 * fan[k].y);
    }
    if (PW <= 0 || PH <= 0 || !(xmax > 0.0f) || !(ymax > 0.0f)) {
        p.restore();
        return info;
    }
    int divX = 8, divY = 8;
    const double stepX = PasEchelle(divX, xmax);
    const double stepY = PasEchelle(divY, ymax);
    const float scaleX = static_cast<float>(PW / (divX * stepX));
    const float scaleY = static_cast<float>(PH / (divY * stepY));
    info.scaled = true;
    info.divX = divX;
    info.divY = divY;
    info.stepX = stepX;
    info.stepY = stepY;
    info.scaleX = scaleX;
    info.scaleY = scaleY;

    auto px = [&](double q) { return trunc(q * scaleX / F) + MargeHorizontale; };
    auto py = [&](double pa) { return H - trunc(pa * scaleY) - MargeVerticale; };
    auto pixel = [&](const PlotPoint& pt) { return QPoint(px(pt.x), py(pt.y)); };

    // Plot area.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(MargeHorizontale, MargeVerticale, PW, PH);

    // Grid.
    auto drawGrid = [&]() {
        p.setPen(QPen(Background, 1, Qt::DotLine));
        for (int i = 1; i < divY; ++i) {
            const int y = H - trunc(i * stepY * scaleY) - MargeVerticale;
            p.drawLine(MargeHorizontale, y, W - MargeHorizontale, y);
        }
        for (int i = 1; i < divX; ++i) {
            const int x = trunc(i * stepX * scaleX) + MargeHorizontale;
            p.drawLine(x, H - MargeVerticale, x, MargeVerticale);
        }
    };
    drawGrid();

    // Axis texts.
    p.setPen(TextGrey);
    p.setBrush(Qt::NoBrush);
    p.setFont(chartFont(QStringLiteral("Tahoma"), 10, true));
    {
        const QFontMetrics fm(p.font());
        int lastWidth = 0;
        for (int i = 1; i < divX; ++i) {
            const QString text = floatToStrFixed(i * stepX, 5, 0);
            lastWidth = fm.horizontalAdvance(text);
            const int x = trunc(i * stepX * scaleX) + MargeHorizontale - lastWidth / 2;
            p.drawText(QRect(x, H - MargeVerticale + 2, lastWidth + 2, fm.height()), Qt::AlignLeft | Qt::AlignTop, text);
        }
        const QString unit = F == 1.0f ? QStringLiteral("m³/h") : QStringLiteral("l/s");
        {
            const int x = trunc(divX * stepX * scaleX) + MargeHorizontale - lastWidth / 2;
            p.drawText(QRect(x, H - MargeVerticale + 2, fm.horizontalAdvance(unit) + 2, fm.height()),
                       Qt::AlignLeft | Qt::AlignTop, unit);
        }
        const int h = fm.height();
        for (int i = 1; i <= divY; ++i) {
            const QString text = i < divY ? floatToStrFixed(i * stepY, 4, 0) : QStringLiteral("Pa");
            const int y = H - MargeVerticale - trunc(i * stepY * scaleY) - h / 2;
            p.drawText(QRect(0, y, MargeHorizontale - 3, h), Qt::AlignRight | Qt::AlignTop, text);
        }
    }

    // Fan curve.
    const QPen fanPen(Qt::black, 2);
    auto drawFan = [&]() {
        p.setPen(fanPen);
        if (nFan > 0)
            drawCurve(p, fan, nFan, pixel(fan[0]), scaleY, pixel);
    };
    drawFan();

    // Usage band: the area under the fan curve between graphmin and graphmax, down to
    // one pixel above the 1 Pa level.
    bool okMin = false, okMax = false;
    const double gmin = val(d.graphmin, &okMin);
    const double gmax = val(d.graphmax, &okMax);
    if (okMin && okMax && gmax > gmin) {
        const double pmin = ReadOffCurve(fan, nFan, gmin);
        const double pmax = ReadOffCurve(fan, nFan, gmax);
        const int yb = H - trunc(scaleY) - MargeVerticale - 1;
        const int xmin = px(gmin), xmaxPix = px(gmax);
        const int ymin = H - trunc(pmin * scaleY) - MargeVerticale - 1;
        const int ymaxPix = H - trunc(pmax * scaleY) - MargeVerticale - 1;
        const QPolygon band = RangeBand(fan, nFan, gmin, gmax, pixel, QPoint(xmin, ymin), QPoint(xmaxPix, ymaxPix), yb);
        FillRangeBand(p, band);
        // The band leaves the grid dots and the fan curve visible, as a fill of the
        // white surface would.
        QPainterPath clip;
        clip.addPolygon(band);
        p.save();
        p.setClipPath(clip);
        drawGrid();
        p.restore();
        p.setBrush(Qt::NoBrush);
        drawFan();
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(xmin, yb, xmin, ymin);
        p.drawLine(xmaxPix, yb, xmaxPix, ymaxPix);
        p.drawLine(xmin, yb, xmaxPix, yb);
    }

    // System curve from the origin, kept inside the plot area.
    p.setPen(QPen(Qt::green, 1));
    if (d.nSystOut > 0) {
        p.save();
        p.setClipRect(QRect(MargeHorizontale, MargeVerticale, PW + 1, PH + 1));
        drawCurve(p, d.courbesystOut, d.nSystOut, QPoint(MargeHorizontale, H - MargeVerticale), scaleY, pixel);
        p.restore();
    }

    // Working point.
    const double m3hA = val(d.m3h_A);
    const double paTot = val(d.pa_tot);
    const double padispo = val(d.padispo);
    if (m3hA > 0.0) {
        info.operatingPoint = true;
        const int xA = px(m3hA);
        const int yA = H - near(paTot * scaleY) - MargeVerticale;
        const int yB = H - near((padispo + paTot) * scaleY) - MargeVerticale;
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::red, 3));
        p.drawLine(xA, H - MargeVerticale - 2, xA, yB);
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(xA, yB, xA, MargeVerticale);
        const int yTot = H - trunc(paTot * scaleY) - MargeVerticale;
        p.drawLine(MargeHorizontale, yTot, W - MargeHorizontale, yTot);

        const int x = near(m3hA * scaleX / F + MargeHorizontale);
        info.pointA = QPoint(x, yA);
        info.pointB = QPoint(x, yB);
        const QFont names = chartFont(QStringLiteral("Small Fonts"), 6, false);
        const QFontMetrics fm(names);
        auto circle = [&](int y) {
            p.setPen(QPen(Qt::red, 1));
            p.setBrush(Qt::white);
            p.drawEllipse(QRect(QPoint(x - 3, y - 3), QPoint(x + 3, y + 3)));
        };
        auto name = [&](const QString& text, int left, int top, bool rightAligned) {
            p.setFont(names);
            const int w = fm.horizontalAdvance(text);
            const QRect box(rightAligned ? left - w : left, top, w + 1, fm.height());
            p.fillRect(box, Qt::white);
            p.setPen(TextGrey);
            p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
        };
        if (padispo > 0.0) {
            circle(yA);
            name(QStringLiteral("(A)"), x + 4, yA + 3, false);
            circle(yB);
            name(QStringLiteral("(B)"), x + 4, yB - 9, false);
        } else if (padispo < 0.0) {
            circle(yA);
            name(QStringLiteral("(A)"), x + 4, yA - 9, false);
            circle(yB);
            name(QStringLiteral("(B)"), x - 4, yB + 3, true);
        } else {
            circle(yA);
            name(QStringLiteral("(A=B)"), x + 4, yA - 9, false);
        }
    }

    // Test reference.
    p.setFont(chartFont(QStringLiteral("Tahoma"), 8, false));
    p.setPen(Qt::red);
    p.setBrush(Qt::NoBrush);
    {
        const QFontMetrics fm(p.font());
        const int w = fm.horizontalAdvance(d.test);
        p.drawText(QRect(W - MargeHorizontale - 3 - w, MargeVerticale + 2, w + 1, fm.height()),
                   Qt::AlignLeft | Qt::AlignTop, d.test);
    }

    // Frame.
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(MargeHorizontale, MargeVerticale, W - MargeHorizontale, MargeVerticale);
    p.drawLine(W - MargeHorizontale, MargeVerticale, W - MargeHorizontale, H - MargeVerticale);
    p.drawLine(W - MargeHorizontale, H - MargeVerticale, MargeHorizontale, H - MargeVerticale);
    p.drawLine(MargeHorizontale, H - MargeVerticale, MargeHorizontale, MargeVerticale);
    p.restore();
    return info;
}

QPolygon RangeBand(const PlotArray& fan, int nFan, double gmin, double gmax,
                   const std::function<QPoint(const PlotPoint&)>& pixel, QPoint minTop, QPoint maxTop, int yBase)
{
    QPolygon band;
    band << QPoint(minTop.x(), yBase) << minTop;
    for (int k = 0; k < nFan; ++k) {
        if (fan[size_t(k)].x > gmin && fan[size_t(k)].x < gmax)
            band << pixel(fan[size_t(k)]);
    }
    band << maxTop << QPoint(maxTop.x(), yBase);
    return band;
}

void FillRangeBand(QPainter& p, const QPolygon& band)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::yellow);
    p.drawPolygon(band);
    p.restore();
}

} // namespace kv
