#pragma once
// Driving real modal loops in tests: `step` runs once a modal window other than `notThis` is
// the active modal widget (polled every 10 ms from the event loop that exec() runs).
#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kvtest {

inline void whenModal(std::function<void(QWidget*)> step, QWidget* notThis = nullptr) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, step, notThis] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == notThis) return;
        t->stop();
        t->deleteLater();
        step(w);
    });
    t->start();
}

// Runs fn on the modal dialog of type T (and object name, when given) once it is on top, then
// closes it if it is still open; gives up after `tries` polls of 5 ms.
template <class T>
void whenTop(const std::function<void(T*)>& fn, const QString& name = {}, int tries = 400) {
    QTimer::singleShot(5, [fn, name, tries] {
        auto* f = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (f && (name.isEmpty() || f->objectName() == name)) {
            fn(f);
            if (QApplication::activeModalWidget() == f) f->close();
        } else if (tries > 0) {
            whenTop<T>(fn, name, tries - 1);
        }
    });
}

} // namespace kvtest
