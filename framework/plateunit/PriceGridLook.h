#pragma once
// The look of the price grids.

#include <KvControls.h>

namespace kv {

// The look of every price grid (the units' and their coil and filter sections', of the
// configurators and of the catalogues): columns 55, 420 or more, 75, 45, 0 and 0 pixels wide, rows 14
// high, no scroll bars, cells on the form's grey in Tahoma 8 bold, the total (last) row red and
// the others grey, a blank after every text, column 2 right-aligned one pixel from the cell's
// right edge and the others left-aligned one pixel from its left edge; over a row the hint is
// its column-1 text (a new cell under the pointer takes the shown hint away first).
// The description column (1) takes the width the grid leaves beside the others (at least 420),
// also when the grid is resized.
void stylePriceGrid(ui::StringGrid& grid);
// The columns' widths: 55, the width left, 75, 45, 0 and 0, the first, third and fourth wider
// where their widest text needs it (the description keeps what is left, at least 420).
void fitPriceColumns(ui::StringGrid& grid);

} // namespace kv
