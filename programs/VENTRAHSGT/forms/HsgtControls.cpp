#include "HsgtControls.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace hsgt {

KvRadioGroup::KvRadioGroup(const QString& objectName, const QString& caption, const QStringList& items,
                           int columns, QWidget* parent)
    : QGroupBox(caption, parent)
{
    setObjectName(objectName);
    auto* lay = new QGridLayout(this);
    lay->setContentsMargins(6, 2, 6, 2);
    lay->setSpacing(2);
    const int cols = std::max(1, columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(objectName + QStringLiteral("_") + QString::number(i));
        b->setAutoExclusive(false);
        lay->addWidget(b, i / cols, i % cols);
        m_buttons.push_back(b);
        QObject::connect(b, &QRadioButton::clicked, this, [this, i] { clickItem(i); });
    }
}

void KvRadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= count())
        index = -1;
    if (index == m_index) {
        // keep the buttons as they are (a click on the checked item un-checks nothing)
        for (int i = 0; i < count(); ++i)
            m_buttons[i]->setChecked(i == m_index);
        return;
    }
    m_index = index;
    for (int i = 0; i < count(); ++i)
        m_buttons[i]->setChecked(i == m_index);
    if (OnChange)
        OnChange(this);
    if (OnClick)
        OnClick(this);
}

QString KvRadioGroup::itemText(int i) const { return m_buttons.value(i) ? m_buttons[i]->text() : QString(); }
void KvRadioGroup::setItemText(int i, const QString& text)
{
    if (m_buttons.value(i))
        m_buttons[i]->setText(text);
}
void KvRadioGroup::setItemEnabled(int i, bool on)
{
    if (m_buttons.value(i))
        m_buttons[i]->setEnabled(on);
}
bool KvRadioGroup::isItemEnabled(int i) const { return m_buttons.value(i) && m_buttons[i]->isEnabled(); }
void KvRadioGroup::clickItem(int i)
{
    if (!isItemEnabled(i) || !isEnabled())
        return;
    setItemIndex(i);
}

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

} // namespace hsgt
