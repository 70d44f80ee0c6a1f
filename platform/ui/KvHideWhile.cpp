#include "KvHideWhile.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace kv::ui {

namespace {

const char* const kHiddenWhileChild = "kvHiddenWhileChild";

// Brings the window back as it was when hideWhile() took it away.
class Hidden {
public:
    explicit Hidden(QWidget* window)
        : m_window(window), m_focus(window->focusWidget()), m_geometry(window->geometry()),
          m_states(window->windowState())
    {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            m_finished = QObject::connect(dialog, &QDialog::finished, dialog, [this] { m_done = true; });
        window->setProperty(kHiddenWhileChild, true);
        // QWidget's own hiding: QDialog::setVisible(false) would also end the dialog's exec().
        window->QWidget::setVisible(false);
    }
    Hidden(const Hidden&) = delete;
    Hidden& operator=(const Hidden&) = delete;

    ~Hidden()
    {
        QObject::disconnect(m_finished);
        if (!m_window)
            return;
        m_window->setProperty(kHiddenWhileChild, QVariant());
        if (m_window->isVisible())
            return;
        if (m_done) {
            endLoop();
            return;
        }
        m_window->setWindowState(m_states);
        m_window->show(); // QDialog::setVisible(true): the dialog becomes modal again
        if (m_window->geometry() != m_geometry && !(m_states & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            m_window->setGeometry(m_geometry);
        m_window->raise();
        m_window->activateWindow();
        if (m_focus && m_focus->window() == m_window && m_focus->isVisible() && m_focus->isEnabled())
            m_focus->setFocus(Qt::OtherFocusReason);
    }

private:
    // A dialog finished while hidden has not left its exec(): Qt's dialog ends the loop only
    // when it hides a visible dialog. It is shown unseen for that moment and hidden by
    // QDialog, which ends the loop with the result already set.
    void endLoop()
    {
        const bool unseen = m_window->testAttribute(Qt::WA_DontShowOnScreen);
        m_window->setAttribute(Qt::WA_DontShowOnScreen, true);
        m_window->QWidget::setVisible(true);
        m_window->setVisible(false);
        m_window->setAttribute(Qt::WA_DontShowOnScreen, unseen);
    }

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
    QRect m_geometry;
    Qt::WindowStates m_states;
    QMetaObject::Connection m_finished;
    bool m_done = false;
};

} // namespace

bool hiddenWhileChild(const QWidget* window)
{
    return window && window->property(kHiddenWhileChild).toBool();
}

void hideWhile(QWidget* form, const std::function<void()>& child)
{
    if (!form || !form->isVisible()) {
        child();
        return;
    }
    Hidden hidden(form->window());
    child();
}

} // namespace kv::ui
