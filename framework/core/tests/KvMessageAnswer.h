#pragma once
// A user in front of the program's message boxes: while it lives, every message box that comes
// up runs its own modal loop and is read and answered there by a click on its first button
// (OK). The texts seen are kept in order.
#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest/QTest>

namespace kvtest {

class MessageAnswer {
public:
    QStringList seen;

    MessageAnswer()
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start();
    }
    MessageAnswer(const MessageAnswer&) = delete;
    MessageAnswer& operator=(const MessageAnswer&) = delete;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        for (const QPointer<QMessageBox>& h : m_handled)
            if (h == box) return;
        m_handled << box;
        seen << box->text();
        QPointer<QMessageBox> b(box);
        QTimer::singleShot(0, box, [b] {
            if (!b) return;
            QList<QAbstractButton*> buttons = b->buttons();
            if (buttons.isEmpty()) b->reject();
            else QTest::mouseClick(buttons.first(), Qt::LeftButton);
        });
    }
    QTimer m_poll;
    QList<QPointer<QMessageBox>> m_handled;
};

} // namespace kvtest
