#pragma once
// The charts of a written page held to the rule of the charts on screen (ChartRule.h): their
// curves, duty lines and marks inside the plot frames, their texts not across a frame's line,
// not above the plots, not alone below the axes' numbers, not over other texts.
//
// A chart's plot is a frame on the page that dotted grid lines cross from side to side, two or
// more each way (a plan's dashed centre lines are not a grid), or a chart printed as a picture:
// a picture with the page's turned pressure caption ("... (Pa)") at its left side. What
// belongs to it is what the page draws near the plot: inside the chart's own frame round it
// when it has one, and no farther than the axes' numbers stand (`ChartRules` below). Not the
// chart's: frames (the plot's own, the chart's, a neighbouring block's), a level line longer
// than the plot's side it runs along (a block's side drawn past the chart), a line of words
// half as wide as the plot above or under it (the chart's caption, a row of the block beside
// it). A small closed line of about equal width and height is a point's mark. Lengths in
// millimetres, origin at the page's top left.

#include "PdfCheck.h"

#include <ChartRule.h>

#include <QMarginsF>
#include <QVector>

namespace kvdoccheck {

struct ChartRules {
    // How far from the plot the chart reaches (left, top, right, bottom): the axes' numbers and
    // units beside it and under it, a second scale under it, a band's numbers on its right.
    QMarginsF reach{15, 3, 15, 12};
    // A mark: a closed line no larger than this.
    double markMm = 4;
};

struct PaperChart {
    QRectF plot; // mm
    kvlayout::ChartPicture picture;
    // A chart printed as a picture (its grid, curves and numbers in the picture): the page's own
    // texts stand outside it, none on it.
    bool printedPicture = false;
};

// The charts of a page, in the order of their plots' frames.
QVector<PaperChart> chartsOf(const Page& page, const ChartRules& rules = {});

// The rule's faults of every chart of the document, by page ("chart at (x, y mm): ...").
QVector<Violation> checkCharts(const Document& doc, const ChartRules& rules = {});
QVector<Violation> checkCharts(const Page& page, const ChartRules& rules = {});

} // namespace kvdoccheck
