/*
 * Paints noise-rating curves over a grid of octave bands against dB, with an optional spectrum on
 * top, and returns the geometry it used. The divisions and scales are stored in NrChartInfo first,
 * because its pixel method, which places the grid, texts, curves and spectrum, reads them. The
 * layers then follow from back to front, so later ones cover earlier ones. The caller's painter
 * state is saved at the start and restored at the end.
 */
#include "NrChart.h"

#include "KvNumber.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace kv {

namespace {

const QColor Background(240, 240, 240);
const QColor TextGrey(102, 102, 102);
const QColor CurveGreen(0, 128, 0);

QFont nrFont(int points, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    // Converts points to pixels at 96 dpi, with 36 added to round to the nearest: 12 points give
    // 16 pixels and 8 give 11.
    font.setPixelSize(std::max(1, (points * 96 + 36) / 72));
    font.setBold(bold);
    return font;
}

int rounded(double v)
{
    return static_cast<int>(roundHalfEven(v));
}

double level(const QString& text)
{
    double v = 0.0;
    return tryStrToFloat(text, v) ? v : 0.0;
}

// Text with its top left at (x, y), or its top right when right-aligned.
void text(QPainter& p, const QString& s, int x, int y, bool rightAligned)
{
    const QFontMetrics fm(p.font());
    const int w = fm.horizontalAdvance(s);
    p.drawText(QRect(rightAligned ? x - w : x, y, w + 1, fm.height()), Qt::AlignLeft | Qt::AlignTop, s);
}

} // namespace

QPoint NrChartInfo::pixel(double x, double v, int height) const
{
    // Screen y grows downwards, so a level is taken off the bottom edge; x 0 and level 0 fall on
    // the plot's lower left corner.
    return {NrChartMargin + rounded(x * px), height - NrChartMargin - rounded(v * py)};
}

NrChartInfo DrawNrChart(QPainter& p, const QSize& size, const std::vector<CourbesNRRow>& rows,
                        const std::optional<std::array<double, 8>>& spectrum, CurveFit fit)
{
    NrChartInfo info;
    const int W = size.width();
    const int H = size.height();
    const int M = NrChartMargin;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Background, 1));
    p.setBrush(Background);
    // A one-pixel outline adds a pixel to each dimension, so W - 1 and H - 1 cover the area
    // exactly.
    p.drawRect(0, 0, W - 1, H - 1);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(M, M, W - 2 * M, H - 2 * M);

    info.nx = 9;
    info.stepX = PasEchelle(info.nx, 9.0);
    info.ny = 13;
    info.stepY = PasEchelle(info.ny, 110.0);
    info.px = (W - 2.0 * M) / (info.nx * info.stepX);
    info.py = (H - 2.0 * M) / (info.ny * info.stepY);
    auto at = [&](double x, double v) { return info.pixel(x, v, H); };

    // Grid.
    p.setPen(QPen(Background, 1));
    for (int j = 1; j < info.ny; ++j) {
        const int y = at(0, j * info.stepY).y();
        p.drawLine(M, y, W - M, y);
    }
    for (int j = 1; j < info.nx; ++j) {
        const int x = at(j * info.stepX, 0).x();
        p.drawLine(x, H - M, x, M);
    }

    // Axis texts.
    p.setFont(nrFont(12, true));
    p.setPen(TextGrey);
    p.setBrush(Qt::NoBrush);
    {
        const QFontMetrics fm(p.font());
        static const char* bands[] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"};
        // The bands are evenly spaced at 1 to 8, and the ninth position carries the unit.
        for (int j = 1; j <= 9; ++j) {
            const QString s = QString::fromLatin1(bands[j - 1]);
            text(p, s, at(j * info.stepX, 0).x() - fm.horizontalAdvance(s) / 2, H - M + 3, false);
        }
        const int half = fm.height() / 2;
        for (int j = 0; j < info.ny; ++j)
            text(p, floatToStrFixed(j * info.stepY, 15, 0), M - 3, at(0, j * info.stepY).y() - half, true);
        text(p, QStringLiteral("dBL"), M - 3, at(0, 11 * info.stepY).y() - half, true);
    }

    // NR curves.
    p.setFont(nrFont(8, false));
    for (const CourbesNRRow& row : rows) {
        PlotArray pts{}, curve{};
        for (int k = 0; k < 8; ++k)
            pts[k] = {double(k + 1), level(row.N[k])};
        const int n = 50;
        // Without a fit function each row ends as TooFewPoints and is skipped: no curve, no label,
        // no count.
        const SplineStatus st = fit ? fit(pts, 8, curve, n) : SplineStatus::TooFewPoints;
        if (st != SplineStatus::Ok && st != SplineStatus::Degenerate)
            continue;
        // Set again for each row, because the labels change the pen to grey.
        p.setPen(QPen(CurveGreen, 1));
        // The curve kept inside the plot: the high curves rise above its top at the low
        // bands, and ran over the frame and the margin's scale.
        p.setClipRect(M, M, W - 2 * M, H - 2 * M);
        QPoint last = at(curve[0].x, curve[0].y);
        for (int k = 1; k < n; ++k) {
            // A point more than 3 pixels below the axis is left out and last stays put, so the
            // next kept point is joined to the previous kept one.
            if (rounded(curve[k].y * info.py) < -3)
                continue;
            const QPoint next = at(curve[k].x, curve[k].y);
            p.drawLine(last, next);
            last = next;
        }
        p.setClipping(false);
        const QString label = QStringLiteral("NR ") + row.NR;
        p.setPen(TextGrey);
        // Each end labelled where the curve ends inside the plot, the label kept inside it:
        // the high curves start above its top and the low ones end below its bottom, where
        // their labels stood over the margin's scale.
        const QRect plot(M, M, W - 2 * M, H - 2 * M);
        const QFontMetrics fm(p.font());
        auto endLabel = [&](QPoint end, bool first) {
            if (!plot.contains(end))
                return;
            const int w = fm.horizontalAdvance(label);
            const int left = first ? std::max(M + 3, end.x() - 5 - w) : std::min(end.x() + 5, W - M - 3 - w);
            // std::clamp needs a lower limit that is not above the upper one, so the plot must be
            // at least 4 pixels taller than a line of text.
            const int top = std::clamp(end.y() - 5, M + 2, H - M - 2 - fm.height());
            text(p, label, left, top, false);
        };
        endLabel(at(curve[0].x, curve[0].y), true);
        endLabel(at(curve[n - 1].x, curve[n - 1].y), false);
        ++info.curves;
        info.labels.push_back(label);
    }

    // Frame.
    p.setPen(QPen(Qt::black, 2));
    // Drawn after the curves so that the 2-pixel frame covers the grid and curve ends at the edge.
    p.drawLine(M, M, W - M, M);
    p.drawLine(W - M, M, W - M, H - M);
    p.drawLine(W - M, H - M, M, H - M);
    p.drawLine(M, H - M, M, M);

    // The unit's spectrum.
    if (spectrum) {
        info.spectrumDrawn = true;
        // Band j sits at x = j + 1, the position of its text on the axis; the same pixels serve
        // the drawing and the returned info.
        for (int j = 0; j < 8; ++j)
            info.spectrum[j] = at(j + 1, (*spectrum)[j]);
        p.setPen(QPen(Qt::red, 1, Qt::DotLine));
        for (int j = 0; j < 8; ++j)
            p.drawLine(QPoint(info.spectrum[j].x(), H - M), info.spectrum[j]);
        p.setPen(QPen(Qt::red, 2));
        for (int j = 0; j + 1 < 8; ++j)
            p.drawLine(info.spectrum[j], info.spectrum[j + 1]);
    }
    p.restore();
    return info;
}

} // namespace kv
