#pragma once
// The fan chart: static pressure against airflow with the fan curve at full speed, the
// fan's usage band, the system curve through the working point, the points A and B and,
// for AC fans, the two motor-temperature limits. One routine draws every variant; a
// style chooses colours, pens, the order of the layers and the marks.
// Draws with any QPainter (a picture of a form, a page of a document) onto an area of
// the given size in pixels, with the origin at the painter's (0, 0).

#include "FanSteps.h"
#include "FanRecord.h"

#include <QColor>
#include <QPen>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace kv {

// Pixel mapping of a chart: x = trunc(q × scaleX / facteurDebit) + margeH,
// y = height − trunc(p × scaleY) − margeV (q in m3/h, p in Pa).
struct FanChartFrame {
    int width = 0, height = 0;
    int margeH = MargeHorizontale, margeV = MargeVerticale;
    float scaleX = 0.0f, scaleY = 0.0f;
    float facteurDebit = 1.0f;
    int px(double q) const;
    int py(double p) const;
    QPoint pixel(double q, double p) const { return {px(q), py(p)}; }
    QPoint pixel(const PlotPoint& pt) const { return pixel(pt.x, pt.y); }
};

// The usage band of a fan: the area under the fan curve between the airflows gmin and
// gmax, down to one pixel above the 1 Pa level, filled with `fill`, then the two limit
// lines and the floor line drawn with `lines`. The fan pressures at both limits are read
// off the curve (ReadOffCurve). `redrawInBand` runs clipped to the band after the fill
// (to bring back the grid the fill covered); `redrawOver` runs after it, unclipped
// (the fan curve). Nothing is drawn unless gmin < gmax.
bool FillRangeBand(QPainter& p, const FanChartFrame& frame, const PlotArray& fan, int nFan,
                   double gmin, double gmax, const QColor& fill, const QPen& lines,
                   const std::function<void()>& redrawInBand = {},
                   const std::function<void()>& redrawOver = {});

// Colours, pens and layers of one variant of the chart.
struct FanChartStyle {
    QColor plotOutline;  // rectangle of the plot area
    QColor grid;         // dotted grid lines
    QColor fanCurve;     // fan curve, width 2
    QColor bandLines;    // usage band limits and floor
    QColor systemCurve;  // width 1
    QColor pointOutline; // circles of A and B
    QColor frame;        // outline of the plot, width 2
    QColor text = QColor(102, 102, 102);     // axis labels and point names
    QString fontFamily = QStringLiteral("Tahoma"); // axis labels and the test reference
    // Order of the layers: usage band after the fan curve, then system curve, duty lines
    // and points (false); or duty lines, system curve, fan curve and points, without a
    // usage band (true).
    bool dutyLinesFirst = false;
    // An empty or zero fan curve is still drawn, on PasEchelle's default axes (step 1,
    // 10 divisions); otherwise only the background is painted.
    bool drawWithoutScale = false;
    // The axes' ends from the fitted fan curve (fansteps::CurveBounds): the running bound
    // or 1.02 times the largest values.
    fansteps::BoundRule bounds = fansteps::BoundRule::Running;

    // The fan form of the plate-exchanger unit: black curve and frame, light grey grid,
    // light green system curve, red circles.
    static FanChartStyle unitFanForm();
    // The EC detail form of the fan-unit selectors: dark grey lines, silver grid, green
    // system curve, red circles.
    static FanChartStyle ecSelection();
    // The AC detail form: as the EC form, with dark grey circles and the duty lines first.
    static FanChartStyle acSelection();
    // The composer's fan form: black curve, frame and texts in Arial, light grey grid,
    // dark green system curve, red circles.
    static FanChartStyle composerFanForm();
};

// An AC fan's motor-temperature limits, as texts of its record. The chart writes back a
// pressure it moves onto the curve (above the first point's pressure: that pressure; 0:
// "1" for the upper limit; below the last point's pressure: that pressure for the
// lower one).
struct MotorTemperatureLimits {
    QString pamax, tmax; // upper limit: pressure (Pa) and its temperature (°C)
    QString pamin, tmin; // lower limit
    double m3hC = 0.0;   // airflow of point C, checked against both limits
    QString warning;     // text shown when point C lies outside them
};

// What one chart shows.
struct FanChartData {
    const PlotArray* fan = nullptr; // fitted fan curve (m3/h, Pa), nFan points
    int nFan = 0;
    const PlotArray* system = nullptr; // system curve, point 1 is not drawn
    int nSystem = 0;
    QString m3hA, paTot, padispo; // working point texts
    QString test;                 // test reference, top right
    QString graphmin, graphmax;   // usage band (only when both are numbers)
    MotorTemperatureLimits* limits = nullptr; // AC only: marks, parabolas and warning
};

struct FanChartInfo {
    bool scaled = false;          // false: picture too small (or no positive fan curve)
    int divX = 0, divY = 0;       // divisions of the axes
    double stepX = 0, stepY = 0;  // axis steps (airflow in the shown unit, Pa)
    float scaleX = 0, scaleY = 0; // pixels per unit
    bool operatingPoint = false;  // the marks of A (and B) were drawn
    QPoint pointA, pointB;        // centres of their symbols
    bool band = false;            // the usage band was filled
    // AC limits: airflow of each limit on the fan curve (none: the curve never reaches
    // that pressure, no mark and no parabola), the centre of its circle, the warning.
    std::optional<double> qMax, qMin;
    QPoint markMax, markMin;
    bool warning = false;
};

// Airflows are m3/h; facteurDebit is 1 to show m3/h, 3.6 to show l/s. A record without
// an operating point (airflow at A of 0, as after a failed evaluation) is drawn without
// the working-point marks.
FanChartInfo DrawFanChart(QPainter& painter, const QSize& size, const FanChartData& data,
                          const FanChartStyle& style, float facteurDebit = 1.0f);

// The fan form's chart of an evaluated record.
FanChartInfo DessinerCourbe(QPainter& painter, const QSize& size, const TZEK_fans& donnees,
                            float facteurDebit = 1.0f, const FanChartStyle& style = FanChartStyle::unitFanForm());

} // namespace kv
