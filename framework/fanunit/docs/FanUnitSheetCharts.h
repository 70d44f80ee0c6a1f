#pragma once
// The two charts of page 1 of the fan-unit sheets, drawn on the sheet's kit in kit units:
// the fan chart (fan curve, system curve through the duty point, duty lines, points (A) and
// (B), on the AC sheet the motor-temperature marks) and the noise-rating chart (the NR curves
// with the fan's octave spectrum over them and the test-room caption). The axes come from the
// spline unit's PasEchelle, as on the screen charts. A text that is not a number throws
// std::runtime_error; the sheet aborts its document on it.

#include "FanUnitRecords.h"

#include <FanTables.h>
#include <PdfKit.h>

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace kv::fanunit {

// A chart box in kit units: left H, top J, width W, height D.
struct SheetChartBox {
    float H = 0, J = 0, W = 0, D = 0;
    // The layout box (left, top) of 575 × 655 layout units on a sheet of these scale factors.
    static SheetChartBox of(double left, double top, float echelleX, float echelleY);
};

// What a chart drew (for checks).
struct SheetChartInfo {
    int nx = 0, ny = 0;
    double sx = 0, sy = 0;
    QStringList xLabels, yLabels; // the axis texts, unit last
    QStringList pointLabels;      // "(A)", "(B)", "(A=B)"; NR: the curve labels
    QStringList tmLabels;         // AC: "Tm=…°" at pamax, then at pamin
    std::vector<QPointF> tmMarks; // their circles' centres
    std::vector<QPointF> spectrumPoints; // NR: the spectrum line's points
    bool spectrum = false;        // NR: the spectrum line was drawn
};

struct SheetFanChartData {
    const FanCandidateBase* fan = nullptr;
    bool ac = false;
    float coeffDebit = 1;  // 3.6: airflows shown in l/s
    // AC: the limits as the detail form left them in the record.
    QString pamin, pamax, tmin, tmax;
    // AC: the bounds as running maxima (a point counts when it exceeds 1.02 × the last one).
    bool runningBounds = false;
};

SheetChartInfo DrawSheetFanChart(PdfKit& kit, const SheetChartBox& box, const SheetFanChartData& data);

struct SheetNrChartData {
    std::vector<CourbesNRRow> curves;
    std::array<QString, 8> spectrum; // 63 Hz … 8000 Hz; a "-" cell: no spectrum line
    bool ac = false;
    bool from63 = false;  // the line joins all eight bands; else it starts at 125 Hz
    QString roomCaption; // test room text + " (RF=…/DF=…/ZF=…)"
    float echelleX = 1, echelleY = 1;
};

SheetChartInfo DrawSheetNrChart(PdfKit& kit, const SheetChartBox& box, const SheetNrChartData& data);

// The airflow at which the fan curve (points 1..n, airflow rising) crosses the pressure p,
// as the printed temperature marks read it: a point exactly at p counts 0.001 Pa higher, the
// last crossing found wins, none gives 0.
float SheetCurveCrossing(const PlotArray& fan, int n, double p);

} // namespace kv::fanunit
