/*
 * Draws a fan chart in layers on a QPainter, turning airflow and pressure into pixels through one
 * FanChartFrame. DrawFanChart first derives the axis scales from the fan curve, since everything
 * after the background depends on them, then paints grid, axis texts, curves, band, duty lines and
 * marks in an order the style selects. The layers are lambdas that set their own pens, so the grid
 * and the fan curve can be drawn a second time over the usage band. DessinerCourbe only maps a
 * TZEK_fans record onto that routine's input.
 */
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
const QColor DelphiGreen(0, 128, 0);    // clGreen
const QColor Silver(192, 192, 192);     // clSilver

// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. Lines and curves use this rule, while
// circles use near(), so a circle may sit one pixel off the line it marks.
int trunc(double v)
{
    return static_cast<int>(std::trunc(v));
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int near(double v)
{
    return static_cast<int>(roundHalfEven(v));
}

// Text that is not a number reads as 0. A caller that must tell this from a real 0 has to pass ok,
// as the usage band does.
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
    // Adding 36, half the divisor, rounds to the nearest pixel: 8 points give 804 / 72 = 11 and 10
    // points give 996 / 72 = 13.
    font.setPixelSize(std::max(1, (points * 96 + 36) / 72));
    font.setBold(bold);
    return font;
}

// Points of a curve to draw: every point from the second on, leaving out those more
// than 3 pixels below the airflow axis.
void drawCurve(QPainter& p, const FanChartFrame& f, const PlotArray& curve, int n, QPoint start)
{
    QPoint last = start;
    for (int k = 1; k < n; ++k) {
        // A skipped point does not move last, so the next kept point is joined straight to the
        // last kept one. Because of the truncation, -3.9 pixels still counts as -3 and is kept.
        if (trunc(curve[k].y * f.scaleY) < -3)
            continue;
        const QPoint next = f.pixel(curve[k]);
        p.drawLine(last, next);
        last = next;
    }
}

// A text with a white box behind it (an opaque text background), left- or right-aligned
// on x, its top at y.
void opaqueText(QPainter& p, const QFont& font, const QColor& colour, const QString& text, int x, int top,
                bool rightAligned)
{
    // The painter keeps this font and pen afterwards, so later drawing must set its own.
    p.setFont(font);
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(text);
    const QRect box(rightAligned ? x - w : x, top, w + 1, fm.height());
    p.fillRect(box, Qt::white);
    p.setPen(colour);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

// One motor-temperature limit: its pressure moved onto the curve and written back, the
// airflow there, the circle with its text and the parabola from the origin through it.
std::optional<double> drawLimit(QPainter& p, const FanChartFrame& f, const PlotArray& fan, int nFan,
                                QString& pressureText, const QString& temperature, bool upper, QPoint& mark)
{
    if (pressureText.isEmpty() || nFan < 1)
        return std::nullopt;
    double pa = val(pressureText);
    const double first = fan[0].y;
    const double last = fan[static_cast<std::size_t>(nFan - 1)].y;
    // An upper limit is only lowered to the first point and a lower limit only raised to the last.
    // An upper limit below the whole curve is therefore left alone, and the read-off then finds
    // nothing.
    if (upper && pa > first) {
        pa = first;
        pressureText = floatToStr(pa);
    } else if (!upper && pa < last) {
        pa = last;
        pressureText = floatToStr(pa);
    }
    // Applies to both limits, and also catches text that val() could not read. A pressure of 0
    // would flatten the parabola onto the axis.
    if (pa == 0.0) {
        pa = 1.0;
        pressureText = QStringLiteral("1");
    }
    const std::optional<double> q = ReadOffCurveAt(fan, nFan, pa);
    // The airflow must be above zero because the parabola below divides by it.
    if (!q || !(*q > 0.0))
        return std::nullopt; // the curve never reaches that pressure: no mark, no parabola

    mark = QPoint(near(*q * f.scaleX / f.facteurDebit + f.margeH), f.height - f.margeV - near(pa * f.scaleY));
    p.setPen(QPen(TextGrey, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(mark - QPoint(3, 3), mark + QPoint(3, 3)));
    const QString text = QStringLiteral("Tm=") + temperature + QStringLiteral("°C");
    opaqueText(p, chartFont(QStringLiteral("Tahoma"), 8, false), TextGrey, text,
               upper ? mark.x() + 8 : mark.x() - 8, mark.y() - 12, !upper);

    p.setPen(QPen(TextGrey, 1));
    QPoint from(f.margeH, f.height - f.margeV);
    // Pressure grows with the square of airflow: at i = 50 the airflow is half of *q and the
    // pressure a quarter of pa, and i = 100 arrives at the mark. The loop ends early near the top
    // or right edge, after drawing the segment that got there.
    for (int i = 1; i <= 100; ++i) {
        const double qi = *q * i / 100.0;
        const double pi = pa * (qi / *q) * (qi / *q);
        const QPoint to = f.pixel(qi, pi);
        p.drawLine(from, to);
        from = to;
        if (to.y() <= 30 || to.x() >= f.width - 40)
            break;
    }
    return q;
}

} // namespace

int FanChartFrame::px(double q) const
{
    // scaleX counts pixels per shown unit, so the m3/h value is divided by facteurDebit: at 3.6,
    // 360 m3/h is placed as 100 l/s. The margin is added after truncation.
    return trunc(q * scaleX / facteurDebit) + margeH;
}

int FanChartFrame::py(double p) const
{
    // Pixel rows grow downward, so a higher pressure gives a smaller y.
    return height - trunc(p * scaleY) - margeV;
}

bool FillRangeBand(QPainter& p, const FanChartFrame& f, const PlotArray& fan, int nFan, double gmin, double gmax,
                   const QColor& fill, const QPen& lines, const std::function<void()>& redrawInBand,
                   const std::function<void()>& redrawOver)
{
    // Written as a negation so that a NaN limit is refused as well as an empty or reversed range.
    if (!(gmax > gmin))
        return false;
    // A limit outside the curve reads 0 here, which brings that side of the band down to the
    // pressure axis's zero level.
    const double pmin = ReadOffCurve(fan, nFan, gmin);
    const double pmax = ReadOffCurve(fan, nFan, gmax);
    const int yb = f.height - trunc(f.scaleY) - f.margeV - 1;
    const int xmin = f.px(gmin), xmaxPix = f.px(gmax);
    const int ymin = f.py(pmin) - 1;
    const int ymaxPix = f.py(pmax) - 1;
    QPolygon band;
    band << QPoint(xmin, yb) << QPoint(xmin, ymin);
    for (int k = 0; k < nFan; ++k) {
        // Strict on both sides, because the limits get their own vertices from the read-off
        // pressures; a curve point exactly on a limit would otherwise appear twice.
        if (fan[k].x > gmin && fan[k].x < gmax)
            band << f.pixel(fan[k]);
    }
    band << QPoint(xmaxPix, ymaxPix) << QPoint(xmaxPix, yb);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(band);
    // The band leaves the grid dots and the fan curve visible, as a fill of the white
    // surface would.
    if (redrawInBand) {
        QPainterPath clip;
        clip.addPolygon(band);
        // The save and restore pair ends the clip and discards the pen that the callback sets;
        // without it, everything drawn later would stay cut to the band.
        p.save();
        p.setClipPath(clip);
        redrawInBand();
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    if (redrawOver)
        redrawOver();
    // Set only now because redrawOver may change the pen, as the fan curve callback does.
    p.setPen(lines);
    p.drawLine(xmin, yb, xmin, ymin);
    p.drawLine(xmaxPix, yb, xmaxPix, ymaxPix);
    p.drawLine(xmin, yb, xmaxPix, yb);
    return true;
}

FanChartStyle FanChartStyle::unitFanForm()
{
    FanChartStyle s;
    s.plotOutline = Qt::black;
    s.grid = Background;
    s.fanCurve = Qt::black;
    s.bandLines = Qt::black;
    s.systemCurve = Qt::green;
    s.pointOutline = Qt::red;
    s.frame = Qt::black;
    return s;
}

FanChartStyle FanChartStyle::ecSelection()
{
    FanChartStyle s;
    s.plotOutline = TextGrey;
    s.grid = Silver;
    s.fanCurve = TextGrey;
    s.bandLines = TextGrey;
    s.systemCurve = DelphiGreen;
    s.pointOutline = Qt::red;
    s.frame = TextGrey;
    s.drawWithoutScale = true;
    return s;
}

FanChartStyle FanChartStyle::acSelection()
{
    // Starts from the EC style, so it also inherits drawWithoutScale.
    FanChartStyle s = ecSelection();
    s.pointOutline = TextGrey;
    s.dutyLinesFirst = true;
    return s;
}

FanChartStyle FanChartStyle::composerFanForm()
{
    FanChartStyle s = unitFanForm();
    s.systemCurve = DelphiGreen;
    s.text = Qt::black;
    s.fontFamily = QStringLiteral("Arial");
    return s;
}

FanChartInfo DrawFanChart(QPainter& p, const QSize& size, const FanChartData& d, const FanChartStyle& style,
                          float facteurDebit)
{
    FanChartInfo info;
    const int W = size.width();
    const int H = size.height();
    // A zero or negative factor falls back to 1, as F is used as a divisor further down.
    const float F = facteurDebit > 0.0f ? facteurDebit : 1.0f;
    const int PW = W - 2 * MargeHorizontale;
    const int PH = H - 2 * MargeVerticale;
    // Gives the reference something to bind to when no fan curve is passed; nFan is then 0, so no
    // point of it is drawn.
    static const PlotArray NoCurve{};
    const PlotArray& fan = d.fan ? *d.fan : NoCurve;
    const int nFan = d.fan ? std::clamp(d.nFan, 0, PlotArrayCapacity) : 0;
    const int nSyst = d.system ? std::clamp(d.nSystem, 0, PlotArrayCapacity) : 0;

    // Both ways out of the function restore this state, so the caller's pen, brush, font and clip
    // survive.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Background);
    p.setBrush(Background);
    // The one-pixel outline adds a column and a row, so W - 1 by H - 1 covers the full W by H
    // area.
    p.drawRect(0, 0, W - 1, H - 1);

    // Scale from the fitted fan curve.
    const fansteps::Bounds bounds = fansteps::CurveBounds(fan, nFan, style.bounds, F);
    const float xmax = bounds.xmax, ymax = bounds.ymax;
    const bool unscaled = !(xmax > 0.0f) || !(ymax > 0.0f);
    // On this exit info keeps its defaults, and scaled = false tells the caller that only the
    // background was painted.
    if (PW <= 0 || PH <= 0 || (unscaled && !style.drawWithoutScale)) {
        p.restore();
        return info;
    }
    int divX = 8, divY = 8;
    // The division count is passed in as 8 but can come back different, so the scale has to be
    // worked out after this call.
    const double stepX = PasEchelle(divX, xmax);
    const double stepY = PasEchelle(divY, ymax);
    // The divisions together fill the plot width: 400 pixels over 8 divisions of 500 give 0.1
    // pixel per unit, so 1000 units lie 100 pixels right of the margin.
    const float scaleX = static_cast<float>(PW / (divX * stepX));
    const float scaleY = static_cast<float>(PH / (divY * stepY));
    info.scaled = true;
    info.divX = divX;
    info.divY = divY;
    info.stepX = stepX;
    info.stepY = stepY;
    info.scaleX = scaleX;
    info.scaleY = scaleY;
    FanChartFrame f;
    f.width = W;
    f.height = H;
    f.scaleX = scaleX;
    f.scaleY = scaleY;
    f.facteurDebit = F;

    // Plot area.
    p.setPen(QPen(style.plotOutline, 1));
    p.setBrush(Qt::white);
    p.drawRect(MargeHorizontale, MargeVerticale, PW, PH);

    // Grid.
    auto drawGrid = [&]() {
        p.setPen(QPen(style.grid, 1, Qt::DotLine));
        // Only the inner divisions get a line; the outer ones coincide with the plot's border.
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
    p.setPen(style.text);
    p.setBrush(Qt::NoBrush);
    p.setFont(chartFont(style.fontFamily, 10, true));
    {
        const QFontMetrics fm(p.font());
        int lastWidth = 0;
        for (int i = 1; i < divX; ++i) {
            const QString text = floatToStrFixed(i * stepX, 5, 0);
            lastWidth = fm.horizontalAdvance(text);
            const int x = trunc(i * stepX * scaleX) + MargeHorizontale - lastWidth / 2;
            p.drawText(QRect(x, H - MargeVerticale + 2, lastWidth + 2, fm.height()), Qt::AlignLeft | Qt::AlignTop, text);
        }
        // Any factor other than exactly 1 is labelled l/s. The unit takes the place of the last
        // division's number and is shifted by half the width of the number before it, not by half
        // its own.
        const QString unit = F == 1.0f ? QStringLiteral("m³/h") : QStringLiteral("l/s");
        {
            const int x = trunc(divX * stepX * scaleX) + MargeHorizontale - lastWidth / 2;
            p.drawText(QRect(x, H - MargeVerticale + 2, fm.horizontalAdvance(unit) + 2, fm.height()),
                       Qt::AlignLeft | Qt::AlignTop, unit);
        }
        const int h = fm.height();
        for (int i = 1; i <= divY; ++i) {
            // The top division shows the unit instead of its value.
            const QString text = i < divY ? floatToStrFixed(i * stepY, 4, 0) : QStringLiteral("Pa");
            const int y = H - MargeVerticale - trunc(i * stepY * scaleY) - h / 2;
            p.drawText(QRect(0, y, MargeHorizontale - 3, h), Qt::AlignRight | Qt::AlignTop, text);
        }
    }

    const QPen fanPen(style.fanCurve, 2);
    auto drawFan = [&]() {
        p.setPen(fanPen);
        if (nFan > 0)
            drawCurve(p, f, fan, nFan, f.pixel(fan[0]));
    };
    // System curve from the origin, kept inside the plot area.
    auto drawSystem = [&]() {
        p.setPen(QPen(style.systemCurve, 1));
        if (nSyst > 0) {
            p.save();
            // The extra pixel in each direction keeps the right and bottom border lines inside the
            // clip. The clip is needed because the axes are scaled from the fan curve alone, so
            // the system curve can run past them.
            p.setClipRect(QRect(MargeHorizontale, MargeVerticale, PW + 1, PH + 1));
            drawCurve(p, f, *d.system, nSyst, QPoint(MargeHorizontale, H - MargeVerticale));
            p.restore();
        }
    };

    const double m3hA = val(d.m3hA);
    const double paTot = val(d.paTot);
    const double padispo = val(d.padispo);
    // An empty, unreadable, zero or negative airflow switches off both the duty lines and the
    // points.
    const bool working = m3hA > 0.0;
    const int xA = f.px(m3hA);
    const int yA = H - near(paTot * scaleY) - MargeVerticale;
    // B lies padispo above A: with paTot 200, padispo 50 and 1 pixel per Pa, B is 50 pixels
    // higher. A negative padispo puts it below A.
    const int yB = H - near((padispo + paTot) * scaleY) - MargeVerticale;
    auto drawDutyLines = [&]() {
        if (!working)
            return;
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::red, 3));
        // The thick part runs from just above the airflow axis to B, and a thin line continues to
        // the top of the plot.
        p.drawLine(xA, H - MargeVerticale - 2, xA, yB);
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(xA, yB, xA, MargeVerticale);
        const int yTot = H - trunc(paTot * scaleY) - MargeVerticale;
        p.drawLine(MargeHorizontale, yTot, W - MargeHorizontale, yTot);
    };
    auto drawPoints = [&]() {
        if (!working)
            return;
        info.operatingPoint = true;
        const int x = near(m3hA * scaleX / F + MargeHorizontale);
        info.pointA = QPoint(x, yA);
        info.pointB = QPoint(x, yB);
        const QFont names = chartFont(QStringLiteral("Small Fonts"), 6, false);
        auto circle = [&](int y) {
            p.setPen(QPen(style.pointOutline, 1));
            p.setBrush(Qt::white);
            // The corner-point form of QRect includes both corners, giving a 7 by 7 box centred on
            // the point.
            p.drawEllipse(QRect(QPoint(x - 3, y - 3), QPoint(x + 3, y + 3)));
        };
        // The names go on the outer sides of the pair so that they stay apart when A and B are
        // close: the upper point is named above, the lower one below. An unreadable padispo counts
        // as 0 and gives the single (A=B) mark.
        if (padispo > 0.0) {
            circle(yA);
            opaqueText(p, names, style.text, QStringLiteral("(A)"), x + 4, yA + 3, false);
            circle(yB);
            opaqueText(p, names, style.text, QStringLiteral("(B)"), x + 4, yB - 9, false);
        } else if (padispo < 0.0) {
            circle(yA);
            opaqueText(p, names, style.text, QStringLiteral("(A)"), x + 4, yA - 9, false);
            circle(yB);
            opaqueText(p, names, style.text, QStringLiteral("(B)"), x - 4, yB + 3, true);
        } else {
            circle(yA);
            opaqueText(p, names, style.text, QStringLiteral("(A=B)"), x + 4, yA - 9, false);
        }
    };

    if (style.dutyLinesFirst) {
        drawDutyLines();
        drawSystem();
        drawFan();
        drawPoints();
    } else {
        // Drawn before the band because the band may be left out; when it is filled, drawFan runs
        // again as redrawOver to bring the covered curve back.
        drawFan();
        // Usage band: the area under the fan curve between graphmin and graphmax.
        bool okMin = false, okMax = false;
        const double gmin = val(d.graphmin, &okMin);
        const double gmax = val(d.graphmax, &okMax);
        // Both texts must be numbers, since an unreadable one would otherwise act as a limit of 0.
        // FillRangeBand itself checks their order.
        if (okMin && okMax)
            info.band = FillRangeBand(p, f, fan, nFan, gmin, gmax, Qt::yellow, QPen(style.bandLines, 1), drawGrid,
                                      drawFan);
        drawSystem();
        drawDutyLines();
        drawPoints();
    }

    // Motor-temperature limits and the warning when point C lies outside them.
    if (d.limits) {
        MotorTemperatureLimits& lim = *d.limits;
        // The pressure texts are passed by reference, so a corrected limit ends up in the caller's
        // MotorTemperatureLimits.
        info.qMax = drawLimit(p, f, fan, nFan, lim.pamax, lim.tmax, true, info.markMax);
        info.qMin = drawLimit(p, f, fan, nFan, lim.pamin, lim.tmin, false, info.markMin);
        if (info.qMax && info.qMin) {
            // Sorted here because the upper pressure limit normally has the smaller airflow on a
            // falling curve. With 800 and 1500, an m3hC of 1600 warns, while exactly 1500 does
            // not. If either limit has no airflow, no check is made.
            const double lo = std::min(*info.qMax, *info.qMin);
            const double hi = std::max(*info.qMax, *info.qMin);
            if (lim.m3hC < lo || lim.m3hC > hi) {
                info.warning = true;
                const QFont font = chartFont(QStringLiteral("Tahoma"), 12, true);
                const QFontMetrics fm(font);
                const int w = fm.horizontalAdvance(lim.warning);
                p.setFont(font);
                p.setPen(Qt::red);
                p.drawText(QRect(W / 2 - w / 2, 3, w + 1, fm.height()), Qt::AlignLeft | Qt::AlignTop, lim.warning);
            }
        }
    }

    // Test reference.
    p.setFont(chartFont(style.fontFamily, 8, false));
    p.setPen(Qt::red);
    p.setBrush(Qt::NoBrush);
    {
        const QFontMetrics fm(p.font());
        const int w = fm.horizontalAdvance(d.test);
        // Placed by its measured width so that the text ends about 3 pixels inside the right
        // border.
        p.drawText(QRect(W - MargeHorizontale - 3 - w, MargeVerticale + 2, w + 1, fm.height()),
                   Qt::AlignLeft | Qt::AlignTop, d.test);
    }

    // Frame.
    p.setPen(QPen(style.frame, 2));
    // The frame comes last so that its lines cover whatever the curves and the band left on the
    // border.
    p.drawLine(MargeHorizontale, MargeVerticale, W - MargeHorizontale, MargeVerticale);
    p.drawLine(W - MargeHorizontale, MargeVerticale, W - MargeHorizontale, H - MargeVerticale);
    p.drawLine(W - MargeHorizontale, H - MargeVerticale, MargeHorizontale, H - MargeVerticale);
    p.drawLine(MargeHorizontale, H - MargeVerticale, MargeHorizontale, MargeVerticale);
    p.restore();
    return info;
}

FanChartInfo DessinerCourbe(QPainter& p, const QSize& size, const TZEK_fans& d, float facteurDebit,
                            const FanChartStyle& style)
{
    FanChartData data;
    // Only addresses are stored, so the arrays are not copied; data lives no longer than this
    // call. limits stays null, so this path draws no motor-temperature marks.
    data.fan = &d.splineM3HPAOut;
    data.nFan = d.nFanOut;
    data.system = &d.courbesystOut;
    data.nSystem = d.nSystOut;
    data.m3hA = d.m3h_A;
    data.paTot = d.pa_tot;
    data.padispo = d.padispo;
    data.test = d.test;
    data.graphmin = d.graphmin;
    data.graphmax = d.graphmax;
    return DrawFanChart(p, size, data, style, facteurDebit);
}

} // namespace kv
