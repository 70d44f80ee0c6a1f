#pragma once
// What a chart drew where the user cannot read it. The chart is drawn again on a device that
// keeps where each line, mark and text stands; its plots are the rectangles it fills in white
// (a chart may stack several, one per quantity). Then:
// - a line (curve, duty line, grid line) or a mark (a point's circle) drawn outside every
//   plot's frame (what the painter's clip lets through) is "outside the frame";
// - a text across a frame's line, above the plots (where no axis has its numbers; a title
//   centred over the chart excepted) or alone below the rows of the lowest airflow axis's
//   numbers, is "outside the frame" (a second scale under the plots, its line, ticks and row
//   of numbers, is not);
// - a text over another text is "over another text".

#include <KvDrawing.h>

#include <QSize>
#include <QStringList>

namespace kvlayout {

struct ChartFault {
    bool overText = false; // false: outside the frame
    QString detail;
};

// The faults of `draw` drawn at `size` (none when it fills no plot).
QList<ChartFault> chartFaults(const kv::ui::Drawing& draw, QSize size);

} // namespace kvlayout
