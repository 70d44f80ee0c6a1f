#pragma once
// The fan chart: static pressure against airflow with the fan curve at full speed, the
// fan's usage band, the system curve through the working point and the points A and B.
// Draws with any QPainter (a picture of the form, a page of a document) onto an area of
// the given size in pixels, with the origin at the painter's (0, 0).

#include "FanRecord.h"

#include <QPoint>
#include <QPolygon>
#include <QSize>

#include <functional>

class QPainter;

namespace kv {

struct FanChartInfo {
    bool scaled = false;          // false: picture too small or no positive fan curve
    int divX = 0, divY = 0;       // divisions of the axes
    double stepX = 0, stepY = 0;  // axis steps (airflow in the shown unit, Pa)
    float scaleX = 0, scaleY = 0; // pixels per unit
    bool operatingPoint = false;  // the marks of A (and B) were drawn
    QPoint pointA, pointB;        // centres of their symbols
};

// Airflows of the record are m3/h; facteurDebit is 1 to show m3/h, 3.6 to show l/s.
// A record without an operating point (airflow at A of 0, as after a failed evaluation)
// is drawn without the working-point marks.
FanChartInfo DessinerCourbe(QPainter& painter, const QSize& size, const TZEK_fans& donnees,
                            float facteurDebit = 1.0f);

// The recommended range under a fan curve between the airflows gmin and gmax: from the
// base row yBase up to minTop, along the curve points strictly between the two airflows
// (pixel gives a point's position), to maxTop and down to the base row again.
QPolygon RangeBand(const PlotArray& fan, int nFan, double gmin, double gmax,
                   const std::function<QPoint(const PlotPoint&)>& pixel, QPoint minTop, QPoint maxTop, int yBase);
// Fills the band in yellow without outline (the painter's pen and brush are kept).
void FillRangeBand(QPainter& painter, const QPolygon& band);

} // namespace kv
