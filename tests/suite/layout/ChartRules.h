#pragma once
// What a chart shown on a form drew where the user cannot read it. The chart is drawn again
// on a device that keeps where each line, mark and text stands; its plots are the rectangles
// it fills in white (a chart may stack several, one per quantity); what the clip lets through
// is held to the chart rule (ChartRule.h).

#include "ChartRule.h"

#include <KvDrawing.h>

#include <QSize>

namespace kvlayout {

// The faults of `draw` drawn at `size` (none when it fills no plot).
QList<ChartFault> chartFaults(const kv::ui::Drawing& draw, QSize size);

} // namespace kvlayout
