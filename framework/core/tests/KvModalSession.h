#pragma once
// A user's session through real modal loops, for the main-road tests: steps, each naming the
// modal form it acts on; when that form is newly on top, its action runs from the form's own
// loop (posted, so that forms it opens run their own loops). A session stuck on a form is
// unwound after 60 s: every modal form is cancelled.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace kvtest {

struct ModalStep {
    std::function<bool(QWidget*)> is;
    std::function<void(QWidget*)> act;
};

class ModalSession {
public:
    explicit ModalSession(std::vector<ModalStep> steps) : m_steps(std::move(steps)) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start(10);
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, [this] {
            failure = QStringLiteral("stuck before step %1").arg(m_next);
        });
        m_deadline.start(60000);
    }
    bool finished() const { return m_next == m_steps.size(); }
    QStringList seen;
    QString failure;

private:
    void poll() {
        QWidget* top = QApplication::activeModalWidget();
        if (!failure.isEmpty()) {
            // Unwinding: every modal form is cancelled until the session's caller returns.
            if (auto* d = qobject_cast<QDialog*>(top)) d->done(QDialog::Rejected);
            return;
        }
        if (top != m_top || m_last.isNull()) {
            if (top != m_top && top) seen << (top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className()) : top->objectName());
            m_top = top;
            m_changed = true;
        }
        if (!top || !m_changed || m_busy || finished() || !m_steps[m_next].is(top)) return;
        m_changed = false;
        m_last = top;
        m_busy = true;
        QTimer::singleShot(0, top, [this, top, act = m_steps[m_next++].act] {
            m_busy = false;
            act(top);
        });
    }
    std::vector<ModalStep> m_steps;
    size_t m_next = 0;
    QTimer m_poll, m_deadline;
    QPointer<QWidget> m_top, m_last;
    bool m_changed = true, m_busy = false;
};

// A step's test: the form's object name.
inline std::function<bool(QWidget*)> named(const char* name) {
    return [name](QWidget* w) { return w->objectName() == QLatin1String(name); };
}

} // namespace kvtest
