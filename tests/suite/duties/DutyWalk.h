#pragma once
// What the duty walks share: controls by name, keys typed as a user types them (whatever the
// field's key filter makes of them), and the watch of the message boxes a form shows while a
// walk types or clicks: each recorded and answered with OK as a user would.

#include "SuiteWalk.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace duties {

using kvsuite::Walk;

template <class T>
T* named(Walk& w, QWidget* form, const QString& name) {
    T* c = form ? form->findChild<T*>(name) : nullptr;
    if (!c) w.fail(QStringLiteral("%1 has no %2").arg(form ? form->objectName() : QStringLiteral("nothing"), name));
    return c;
}

// Clicks into the edit, empties it and types `keys` one by one; then Tab when asked. Unlike
// kvsuite::typeInto it does not expect the text typed to stand as typed.
inline void typeKeys(Walk& w, QLineEdit* edit, const QString& keys, bool tabAfter = false) {
    if (!edit) return w.fail(QStringLiteral("no edit to type into"));
    kvsuite::click(w, edit);
    if (!edit->hasFocus()) edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_End);
    for (qsizetype n = edit->text().size(); n > 0 && !edit->text().isEmpty(); --n) QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, keys);
    if (tabAfter) QTest::keyClick(edit, Qt::Key_Tab);
}

// Every message box shown while the watch lives: its text recorded, then answered with OK.
class MessageWatch {
public:
    MessageWatch() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                m_window = QApplication::activeWindow();
                return;
            }
            texts << box->text();
            // The window the box came up over: its parent's, else the last one seen active (the
            // last tick may have come before a form just opened was activated).
            QPointer<QWidget> back = box->parentWidget() ? box->parentWidget()->window() : m_window.data();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
            else box->accept();
            // The window system gives the window the box came up over its activation back (the
            // offscreen platform leaves that to the application).
            if (back) {
                QTimer::singleShot(0, [back] {
                    if (back && back->isVisible()) back->activateWindow();
                });
            }
        });
        m_timer.start(15);
    }
    // The texts seen since the last take.
    QStringList take() {
        QTest::qWait(60); // a box shown by the last input is answered first
        QStringList t = texts;
        texts.clear();
        return t;
    }
    QStringList texts;

private:
    QTimer m_timer;
    QPointer<QWidget> m_window;
};

} // namespace duties
