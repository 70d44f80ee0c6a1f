#include "ProgramForm.h"

#include <KvControls.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>

namespace kv {

ProgramForm::ProgramForm(TDM1& dm, const QString& objectName, int width, int height, QWidget* parent)
    : QDialog(parent), m_tdm1(dm), m_damageAtCreation(dm.KalvorGroupEngine.damagedAccesses())
{
    setObjectName(objectName);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(width, height);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::Window, ui::FormBackground);
    ui::setTextColour(p, QPalette::WindowText, ui::FormText);
    setPalette(p);
    setAutoFillBackground(true);
}

void ProgramForm::leadsToDocuments(std::initializer_list<QAbstractButton*> buttons)
{
    for (QAbstractButton* b : buttons)
        if (b) m_onward << b;
    // A damage met while the form was being made counts as well.
    if (m_tdm1.KalvorGroupEngine.damagedAccesses() != m_damageAtCreation) m_unreadable = true;
    if (m_unreadable) showNoFigures();
    if (m_watchingDamage) return;
    m_watchingDamage = true;
    connect(&m_tdm1, &TDM1::damageMet, this, [this] {
        m_unreadable = true;
        showNoFigures();
        // What the handler that met the damage still fills in goes too.
        QTimer::singleShot(0, this, [this] { showNoFigures(); });
    });
}

void ProgramForm::showNoFigures()
{
    for (const QPointer<QAbstractButton>& b : m_onward)
        if (b) b->setEnabled(false);
    for (QTableWidget* grid : findChildren<QTableWidget*>()) {
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (QTableWidgetItem* it = grid->item(r, c); it && !it->text().isEmpty()) it->setText(QString());
        if (!grid->property("kvNoFigures").toBool()) {
            grid->setProperty("kvNoFigures", true);
            connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
                if (m_unreadable && !it->text().isEmpty()) it->setText(QString());
            });
        }
    }
}

QLabel* ProgramForm::label(const QString& name, const QString& text, int x, int y, int w, int h, QWidget* parent)
{
    auto* l = new QLabel(text, parent ? parent : this);
    l->setObjectName(name);
    if (w < 0)
        w = std::max(20, l->fontMetrics().horizontalAdvance(text) + 4);
    l->setGeometry(x, y, w, h);
    return l;
}

QPushButton* ProgramForm::button(const QString& name, const QString& text, int x, int y, int w, int h,
                              QWidget* parent)
{
    auto* b = new QPushButton(text, parent ? parent : this);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(false);
    return b;
}

QString ProgramForm::tr_(const QString& key, const QString& fallback)
{
    auto t = m_tdm1.findText(key);
    return t ? *t : fallback;
}

void ProgramForm::caption(QLabel* l, const QString& key, const QString& suffix)
{
    if (auto t = m_tdm1.findText(key))
        l->setText(*t + suffix);
}

void ProgramForm::caption(QPushButton* b, const QString& key, bool noHotkey)
{
    if (auto t = m_tdm1.findText(key))
        b->setText(noHotkey ? ui::NoHotkey(*t) : *t);
}

void ProgramForm::captionWindow(const QString& key, const QString& suffix)
{
    if (auto t = m_tdm1.findText(key))
        setWindowTitle(*t + suffix);
}

void ProgramForm::setVisible(bool visible)
{
    // Closing or hiding the form ends its showing; ui::hideWhile() hides the window through
    // QWidget and does not come here, so the form it shows again stays in the same showing.
    if (!visible && isVisible()) {
        m_activated = false;
        m_modalAbove.clear();
    }
    QDialog::setVisible(visible);
}

void ProgramForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_activated) {
        m_activated = true;
        if (m_activation == Activation::OnModalReturn && !m_watching) {
            m_watching = true;
            qApp->installEventFilter(this);
        }
        FormActivate();
    }
}

void ProgramForm::keyPressEvent(QKeyEvent* e)
{
    // QDialog would reject() the form and pass by its close handler (its refusals and the
    // work it does when the form closes).
    if (e->matches(QKeySequence::Cancel)) {
        e->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool ProgramForm::eventFilter(QObject* watched, QEvent* e)
{
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && watched != this && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && w->windowModality() != Qt::NonModal) {
            if (e->type() == QEvent::Show) {
                if (m_ownMessages == 0 && !m_modalAbove.contains(w))
                    m_modalAbove.push_back(w);
            } else if (m_modalAbove.removeAll(w) > 0) {
                // The child's exec() returns once its hide is done; the check runs after the
                // caller's handler, when this form's own loop takes over again.
                QMetaObject::invokeMethod(this, [this] { activateAgainIfOnTop(); }, Qt::QueuedConnection);
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

void ProgramForm::activateAgainIfOnTop()
{
    if (!isVisible())
        return;
    QWidget* top = QApplication::activeModalWidget();
    if (top == this || (top == nullptr && !isModal()))
        FormActivate();
}

} // namespace kv
