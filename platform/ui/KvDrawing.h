#pragma once
// A picture control that shows a drawing (a chart) keeps the routine that drew it, so that
// what it drew can be drawn again on another device: a check that records where each line,
// mark and text stands, or a copy at another size.
//
// showDrawing(picture, draw, background) draws `draw` on a picture of the control's size
// filled with `background`, shows it, and keeps `draw`. `draw` must hold copies of what it
// draws (it may run again after the data it was made from has changed or gone).
// keptDrawing(picture) gives the routine kept by the last showDrawing (empty: none).

#include <QColor>
#include <QImage>

#include <functional>

class QLabel;
class QPainter;
class QSize;

namespace kv::ui {

using Drawing = std::function<void(QPainter& painter, const QSize& size)>;

// Returns the picture drawn (of the control's size).
QImage showDrawing(QLabel* picture, const Drawing& draw, const QColor& background = QColor(240, 240, 240),
                   QImage::Format format = QImage::Format_RGB32);
// Keeps `draw` as the routine of what `picture` shows, without drawing (a caller that drew
// the picture itself).
void keepDrawing(QLabel* picture, const Drawing& draw);
Drawing keptDrawing(const QLabel* picture);

} // namespace kv::ui
