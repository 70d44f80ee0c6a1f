#pragma once
// The candidate mini chart of the fan-unit lists: the fan's pressure curve over airflow, the
// system curve through the duty point, the duty airflow and total pressure as red cross
// lines, the points (A) and (B), the fan's test number and, on the EC list, the fan's
// recommended airflow range in yellow. A plain function on any QPainter.

#include "FanUnitRecords.h"

#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace kv::fanunit {

struct MiniChartData {
    const PlotArray* fan = nullptr;    // splineM3HPAOut (NbrePoints points)
    const PlotArray* system = nullptr; // courbesystOut
    QString m3h_A, pa_tot, padispo, test;
    QString graphmin, graphmax;        // EC only; empty: no range
    bool ac = false;                   // the AC list's drawing
    bool acThousands = true;           // AC: the airflow axis in thousands of m³/h with "x1000"
    float coeffDebit = 1;              // 1: m3/h, 3.6: l/s
    bool debitEnLS = false;
    // Axes to the running bounds of the curve (FanUnitProfile::runningAxisBounds).
    bool runningBounds = false;
};

// What a drawing used and wrote (for checks).
struct MiniChartInfo {
    int nx = 0, ny = 0;
    double stepX = 0, stepY = 0;
    float scaleX = 0, scaleY = 0;
    QStringList airflowNumbers, pressureNumbers;
    QString airflowUnit;
    bool x1000 = false;
    bool rangeBand = false;
    QStringList pointLabels; // "(A)", "(B)" or "(A=B)"
};

MiniChartInfo DessinerCourbeMini(QPainter& painter, const QSize& size, const MiniChartData& data);
// The axis ends of a fan curve: 1.02 times its largest airflow / coeff and pressure, or
// with `running` each value above the bound so far raises the bound to 1.02 times that
// value (the airflow compared in m3/h with the bound in the shown unit).
std::pair<float, float> MiniChartBounds(const PlotArray& fan, float coeff, bool running);
// A hidden candidate: the whole picture in the form's background colour.
void BlankMiniChart(QPainter& painter, const QSize& size);

} // namespace kv::fanunit
