#include "HsgtForm.h"

#include "HsgtControls.h"

#include <QShowEvent>

namespace hsgt {

HsgtForm::HsgtForm(HsgtDm& dm, const QString& objectName, int width, int height, QWidget* parent)
    : QDialog(parent), m_dm(dm)
{
    setObjectName(objectName);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(width, height);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::Window, kGreyBack);
    p.setColor(QPalette::WindowText, kGreyText);
    setPalette(p);
    setAutoFillBackground(true);
}

QLabel* HsgtForm::label(const QString& name, const QString& text, int x, int y, int w, int h, QWidget* parent)
{
    auto* l = new QLabel(text, parent ? parent : this);
    l->setObjectName(name);
    if (w < 0)
        w = std::max(20, l->fontMetrics().horizontalAdvance(text) + 4);
    l->setGeometry(x, y, w, h);
    return l;
}

QPushButton* HsgtForm::button(const QString& name, const QString& text, int x, int y, int w, int h,
                              QWidget* parent)
{
    auto* b = new QPushButton(text, parent ? parent : this);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(false);
    return b;
}

QString HsgtForm::tr_(const QString& key, const QString& fallback)
{
    auto t = m_dm.findText(key);
    return t ? *t : fallback;
}

void HsgtForm::caption(QLabel* l, const QString& key, const QString& suffix)
{
    if (auto t = m_dm.findText(key))
        l->setText(*t + suffix);
}

void HsgtForm::caption(QPushButton* b, const QString& key, bool noHotkey)
{
    if (auto t = m_dm.findText(key))
        b->setText(noHotkey ? NoHotkey(*t) : *t);
}

void HsgtForm::captionWindow(const QString& key, const QString& suffix)
{
    if (auto t = m_dm.findText(key))
        setWindowTitle(*t + suffix);
}

void HsgtForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

} // namespace hsgt
