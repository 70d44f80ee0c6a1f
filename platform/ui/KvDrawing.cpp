#include "KvDrawing.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace kv::ui {

namespace {

// The routine, held by the picture control as a child object.
class KeptDrawing : public QObject {
public:
    explicit KeptDrawing(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("kv_drawing")); }
    Drawing draw;
};

KeptDrawing* holder(const QLabel* picture)
{
    for (QObject* o : picture->children())
        if (auto* k = dynamic_cast<KeptDrawing*>(o))
            return k;
    return nullptr;
}

} // namespace

QImage showDrawing(QLabel* picture, const Drawing& draw, const QColor& background, QImage::Format format)
{
    QImage img(picture->size(), format);
    img.fill(background);
    {
        QPainter p(&img);
        draw(p, img.size());
    }
    picture->setPixmap(QPixmap::fromImage(img));
    keepDrawing(picture, draw);
    return img;
}

void keepDrawing(QLabel* picture, const Drawing& draw)
{
    KeptDrawing* k = holder(picture);
    if (!k)
        k = new KeptDrawing(picture);
    k->draw = draw;
}

Drawing keptDrawing(const QLabel* picture)
{
    const KeptDrawing* k = holder(picture);
    return k ? k->draw : Drawing();
}

} // namespace kv::ui
