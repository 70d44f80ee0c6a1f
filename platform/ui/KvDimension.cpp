#include "KvDimension.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QStyle>

namespace kv::ui {

DimensionCaption::DimensionCaption(QWidget* parent) : QLabel(parent) { setProperty(TurnedProperty, false); }

void DimensionCaption::setTurned(bool turned) {
    m_turned = turned;
    setProperty(TurnedProperty, turned);
    update();
}

QRect DimensionCaption::textRect() const {
    const QFontMetrics fm(font());
    const QSize text(fm.horizontalAdvance(this->text()), fm.height());
    if (!m_turned) return QStyle::alignedRect(layoutDirection(), alignment(), text, contentsRect());
    return QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, text.transposed(), contentsRect());
}

void DimensionCaption::paintEvent(QPaintEvent* e) {
    if (!m_turned) return QLabel::paintEvent(e);
    // The text set level on a picture of its own and the picture turned a quarter left, so that
    // it reads from the foot up: a screen font's glyphs keep every pixel (drawn turned, a
    // bitmap face loses them).
    const QRect r = textRect();
    if (r.isEmpty()) return;
    const qreal ratio = devicePixelRatioF();
    QImage level(QSize(r.height(), r.width()) * ratio, QImage::Format_ARGB32_Premultiplied);
    level.setDevicePixelRatio(ratio);
    level.fill(Qt::transparent);
    {
        QPainter t(&level);
        t.setFont(font());
        t.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        t.drawText(QRect(0, 0, r.height(), r.width()), Qt::AlignCenter, text());
    }
    QImage turned = level.transformed(QTransform().rotate(-90));
    turned.setDevicePixelRatio(ratio);
    QPainter p(this);
    p.drawImage(r.topLeft(), turned);
}

} // namespace kv::ui
