#include "KvCheckBox.h"

#include <QMouseEvent>

namespace kv::ui {

KvCheckBox::KvCheckBox(const QString& objectName, const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    setObjectName(objectName);
    QObject::connect(this, &QCheckBox::toggled, this, [this] {
        if (OnChange)
            OnChange(this);
        if (OnClick)
            OnClick(this);
    });
}

void KvCheckBox::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        OnMouseDown(e->button());
    if (e->button() == Qt::RightButton) {
        e->accept();
        return;
    }
    QCheckBox::mousePressEvent(e);
}

} // namespace kv::ui
