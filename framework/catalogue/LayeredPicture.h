#pragma once
// Layered drawings: pictures drawn on top of one another in order (the side-connection views
// of the catalogue units). A layer whose file is missing or unreadable is left out.

#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QStringList>

class QPainter;

namespace kv {

// The files of the layer names that exist: program folder + "Drawings/" + name + ".wmf"
// (or the drawing that stands for it); an empty entry for a missing one.
class TDM1;
QStringList layerFiles(TDM1& dm, const QStringList& names);

// Every layer stretched over `size` (a form's picture panel).
QPixmap stretchedLayers(const QStringList& files, QSize size);

// Every layer at its own size from `origin` (the first layer's top left corner), the whole
// scaled by `scale` (a document page). Returns the size drawn, in the painter's units.
QSizeF drawLayers(QPainter& p, const QStringList& files, QPointF origin, double scale);

} // namespace kv
