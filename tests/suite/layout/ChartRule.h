#pragma once
// The rule a chart is held to, on screen as on paper, over what the chart drew: its plots,
// the visible parts of its lines, its marks (a point's circle) and its texts. The screen check
// records them from the chart's routine (ChartRules.h), the document check reads them back
// from the written PDF. Then:
// - a line (curve, duty line, grid line) or a mark drawn outside every plot's frame is
//   "outside the frame";
// - a text across a frame's line, above the plots (where no axis has its numbers; a title
//   centred over the chart excepted) or alone below the rows of the lowest airflow axis's
//   numbers, is "outside the frame" (a second scale under the plots, its line, ticks and row
//   of numbers, is not);
// - a text over another text is "over another text".

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace kvlayout {

struct ChartLine {
    QPointF a, b; // the part shown (after the clip)
    QColor colour;
};
struct ChartMark {
    QRectF box; // as shown
};
struct ChartText {
    QString text;
    QRectF box;        // its letters as shown (empty: clipped away)
    double rowTop = 0; // the top of its line, for the texts that stand in one row
};

struct ChartPicture {
    QRectF area; // where the chart stands (its picture; on paper the chart's part of the page)
    std::vector<QRectF> plots; // the plot frames, where the curves belong
    std::vector<ChartLine> lines;
    std::vector<ChartMark> marks;
    std::vector<ChartText> texts;
    // Lengths in the picture's units: the frame's line and a rounding that count as the plot
    // for a line or a mark, and for a text (on paper a text stays inside the frame's line:
    // negative, half its width), how near a title's centre is to the chart's, how far apart
    // the tops of a row's texts may be, and the least overlap of two texts that counts.
    double frameSlack = 1.5, textSlack = 1.5, centred = 2, rowSlack = 1, overlap = 1;
};

struct ChartFault {
    bool overText = false; // false: outside the frame
    QString detail;
};

QList<ChartFault> chartFaults(const ChartPicture& chart);

} // namespace kvlayout
