#pragma once
// The noise-rating chart: every NR curve of the table as a smooth green curve labelled
// "NR " + its number at each end that lies inside the plot, and a unit's octave-band sound
// pressure levels as a red broken line with dotted drop lines. Draws with any QPainter onto an area of the
// given size in pixels, origin at the painter's (0, 0).

#include "CurveReadOff.h"
#include "FanTables.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace kv {

// Margin of the plot on every side, pixels.
inline constexpr int NrChartMargin = 50;

struct NrChartInfo {
    int nx = 0, ny = 0;          // divisions (9 bands, 11 × 10 dB)
    double stepX = 0, stepY = 0; // one band, dB
    double px = 0, py = 0;       // pixels per band, per dB
    int curves = 0;              // NR curves drawn
    std::vector<QString> labels; // their labels, in table order
    std::array<QPoint, 8> spectrum{}; // the unit's points, when drawn
    bool spectrumDrawn = false;
    // Pixel of band x (1 = 63 Hz … 8 = 8000 Hz) at v dB.
    QPoint pixel(double x, double v, int height) const;
};

// rows: the NR curves in table order (levels that do not convert count 0 dB); spectrum:
// the unit's eight sound pressure levels in dB, none to draw only the curves. Each curve
// is fitted through its eight points with `fit` into 50 points.
NrChartInfo DrawNrChart(QPainter& painter, const QSize& size, const std::vector<CourbesNRRow>& rows,
                        const std::optional<std::array<double, 8>>& spectrum, CurveFit fit = &Spline);

} // namespace kv
