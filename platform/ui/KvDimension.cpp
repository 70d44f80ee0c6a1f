#include "KvDimension.h"

#include <QPainter>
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
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect r = textRect();
    // Turned a quarter left about the text's own box: it reads from the foot up.
    p.translate(r.left(), r.bottom() + 1);
    p.rotate(-90);
    p.drawText(QRect(0, 0, r.height(), r.width()), Qt::AlignCenter, text());
}

} // namespace kv::ui
