/*
 * Layer names become picture files, which are loaded and painted over one another from a shared
 * corner, with a null pixmap standing for a layer to skip.
 */
#include "LayeredPicture.h"

#include "CatalogueCoilPanel.h"

#include <KvUi.h>

#include <QPainter>

namespace kv {

QStringList layerFiles(TDM1& dm, const QStringList& names) {
    QStringList files;
    for (const QString& n : names) files << (n.isEmpty() ? QString() : catalogueDrawingFile(dm, n));
    return files;
}

namespace {
QPixmap layer(const QString& file, QSize size = QSize()) {
    if (file.isEmpty()) return {};
    try {
        return ui::loadPicture(file, size);
    } catch (const std::exception&) {
        return {}; // an unreadable picture is left out like a missing one
    }
}
} // namespace

QPixmap stretchedLayers(const QStringList& files, QSize size) {
    QPixmap out(size);
    // A new QPixmap holds undefined pixels, so it is cleared before the layers go on.
    out.fill(Qt::transparent);
    QPainter p(&out);
    for (const QString& f : files) {
        const QPixmap pm = layer(f, size);
        if (!pm.isNull()) p.drawPixmap(QRect(QPoint(0, 0), size), pm);
    }
    return out;
}

QSizeF drawLayers(QPainter& p, const QStringList& files, QPointF origin, double scale) {
    QSizeF drawn;
    for (const QString& f : files) {
        const QPixmap pm = layer(f);
        if (pm.isNull()) continue;
        const QSizeF s(pm.width() * scale, pm.height() * scale);
        p.drawPixmap(QRectF(origin, s), pm, QRectF(pm.rect()));
        // expandedTo keeps the larger of each dimension: 100 x 50 then 60 x 150 gives 100 x 150.
        drawn = drawn.expandedTo(s);
    }
    return drawn;
}

} // namespace kv
