// A modal form made without a parent sits over the form that opened it, so that closing it
// never ends the program's event loop, also when the forms below it are hidden; the main
// form's closing still ends the loop. Runs inside QApplication::exec(), where alone Qt ends
// the program when its last primary window closes.
#include "KvHideWhile.h"
#include "KvOpener.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv::ui;

namespace {

// Runs `walk` inside QApplication::exec(); true when Qt reported the last window closed.
bool lastWindowClosedDuring(const std::function<void()>& walk)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    installOpenerRule(*app);
    bool closed = false;
    const auto c = QObject::connect(app, &QGuiApplication::lastWindowClosed, [&] { closed = true; });
    QTimer::singleShot(0, app, [&] {
        walk();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    QObject::disconnect(c);
    return closed;
}

// Runs a dialog's loop; `inside` runs from that loop once the dialog is the active window,
// as when the user acts on it.
int execWith(QDialog& d, const std::function<void()>& inside)
{
    QTimer::singleShot(0, &d, [&d, inside] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        inside();
    });
    return d.exec();
}

enum class Close { Escape, CloseBox, Accept };

void closeTop(Close how)
{
    QWidget* top = QApplication::activeModalWidget();
    ASSERT_NE(top, nullptr);
    switch (how) {
    case Close::Escape: QTest::keyClick(top, Qt::Key_Escape); break;
    case Close::CloseBox: top->windowHandle()->close(); break;
    case Close::Accept: static_cast<QDialog*>(top)->accept(); break;
    }
}

} // namespace

// The main form hidden while its child form runs; that child opens a parentless form.
TEST(OpenerRule, AParentlessFormOverAFormWhoseOwnerIsHiddenNeverEndsTheLoop)
{
    for (Close how : {Close::Escape, Close::CloseBox, Close::Accept}) {
        QWidget main;
        main.setObjectName("main");
        main.show();
        QWindow* over = nullptr;
        bool configBack = false;
        const bool ended = lastWindowClosedDuring([&] {
            hideWhile(&main, [&] {
                QDialog config(&main);
                execWith(config, [&] {
                    QDialog quotation; // owned by the application
                    execWith(quotation, [&] {
                        over = quotation.windowHandle()->transientParent();
                        closeTop(how);
                    });
                    configBack = config.isVisible() && QApplication::activeModalWidget() == &config;
                    config.reject();
                });
                EXPECT_EQ(over, config.windowHandle());
            });
        });
        EXPECT_FALSE(ended) << int(how);
        EXPECT_TRUE(configBack) << int(how);
        EXPECT_TRUE(main.isVisible());
    }
}

// The opener itself hidden while its child runs: the child still counts as its opener's.
TEST(OpenerRule, AParentlessFormOpenedWhileItsOpenerIsHiddenNeverEndsTheLoop)
{
    QWidget main;
    main.show();
    QWindow* over = nullptr;
    bool fanBack = false;
    const bool ended = lastWindowClosedDuring([&] {
        hideWhile(&main, [&] {
            QDialog config(&main);
            execWith(config, [&] {
                QDialog fan(&config);
                hideWhile(&config, [&] {
                    execWith(fan, [&] {
                        hideWhile(&fan, [&] {
                            QDialog plan; // owned by the application, every form below hidden
                            execWith(plan, [&] {
                                over = plan.windowHandle()->transientParent();
                                closeTop(Close::CloseBox);
                            });
                        });
                        fanBack = fan.isVisible() && QApplication::activeModalWidget() == &fan;
                        fan.reject();
                    });
                });
                config.reject();
            });
        });
    });
    EXPECT_FALSE(ended);
    EXPECT_TRUE(fanBack);
    EXPECT_NE(over, nullptr);
}

// The main form itself hidden while a parentless form runs over it (nothing else open): the
// form counts as the main form's, and the main form comes back.
TEST(OpenerRule, AParentlessFormOverTheHiddenMainFormNeverEndsTheLoop)
{
    for (Close how : {Close::Escape, Close::CloseBox, Close::Accept}) {
        QWidget main;
        main.show();
        QWindow* over = nullptr;
        const bool ended = lastWindowClosedDuring([&] {
            hideWhile(&main, [&] {
                QDialog composer; // owned by the application
                execWith(composer, [&] {
                    over = composer.windowHandle()->transientParent();
                    closeTop(how);
                });
            });
        });
        EXPECT_FALSE(ended) << int(how);
        EXPECT_EQ(over, main.windowHandle()) << int(how);
        EXPECT_TRUE(main.isVisible()) << int(how);
    }
}

TEST(OpenerRule, TheMainFormStillEndsTheLoopWhenItCloses)
{
    QWidget main;
    main.show();
    bool closedWithAbout = true;
    const bool ended = lastWindowClosedDuring([&] {
        QDialog about;
        execWith(about, [&] { closeTop(Close::Escape); });
        closedWithAbout = !main.isVisible();
        main.windowHandle()->close();
    });
    EXPECT_FALSE(closedWithAbout);
    EXPECT_TRUE(ended);
    EXPECT_EQ(main.windowHandle() ? main.windowHandle()->transientParent() : nullptr, nullptr);
}
