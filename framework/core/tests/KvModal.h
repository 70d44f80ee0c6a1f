#pragma once
// Driving real modal loops in tests: `step` runs once a modal window other than `notThis` is
// the active modal widget (polled every 10 ms from the event loop that exec() runs).
#include <QApplication>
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

} // namespace kvtest
