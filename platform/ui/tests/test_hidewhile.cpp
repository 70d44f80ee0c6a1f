#include "KvHideWhile.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using kv::ui::hideWhile;

namespace {

// A form with an edit that holds the user's entry, run with a real exec().
struct Form {
    QDialog dialog;
    QLineEdit* edit = new QLineEdit(&dialog);
    bool looping = false;
    int result = -1;
    Form()
    {
        dialog.setGeometry(120, 90, 300, 200);
        edit->setObjectName("entry");
    }
    // Runs the dialog's modal loop; `inside` runs once the loop is running.
    void exec(std::function<void()> inside)
    {
        QTimer::singleShot(0, &dialog, [this, inside] {
            edit->setFocus();
            QTest::keyClicks(edit, "user entry");
            inside();
        });
        looping = true;
        result = dialog.exec();
        looping = false;
    }
};

// Runs a child dialog modally and closes it, from its own loop, the way a user would
// (through the active modal widget); `seen` runs while the child is open.
void runChild(std::function<void()> seen = {}, QWidget* parent = nullptr)
{
    QDialog child(parent);
    child.setObjectName("child");
    QTimer::singleShot(0, &child, [seen] {
        if (seen) seen();
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        QApplication::activeModalWidget()->close();
    });
    child.exec();
}

} // namespace

TEST(HideWhile, FormComesBackInItsRunningLoopWithTheUserEntry)
{
    Form f;
    bool hiddenMeanwhile = false, childOnTop = false, backInLoop = false;
    QWidget* modalAfter = nullptr;
    f.exec([&] {
        const QRect before = f.dialog.geometry();
        hideWhile(&f.dialog, [&] {
            runChild([&] {
                hiddenMeanwhile = !f.dialog.isVisible();
                childOnTop = QApplication::activeModalWidget()->objectName() == "child";
            });
        });
        backInLoop = f.looping && f.dialog.isVisible();
        modalAfter = QApplication::activeModalWidget();
        EXPECT_EQ(f.dialog.geometry(), before);
        EXPECT_EQ(f.edit->text(), "user entry");
        EXPECT_EQ(f.dialog.focusWidget(), f.edit);
        // Still the same loop: it ends only when the form is done.
        QTimer::singleShot(0, &f.dialog, [&] { f.dialog.accept(); });
    });
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(childOnTop);
    EXPECT_TRUE(backInLoop);
    EXPECT_EQ(modalAfter, &f.dialog);
    EXPECT_EQ(f.result, QDialog::Accepted);
}

TEST(HideWhile, ChildOwnedByTheHiddenFormIsShownAndTheFormComesBack)
{
    Form f;
    bool childShown = false, back = false;
    f.exec([&] {
        hideWhile(&f.dialog, [&] {
            runChild(
                [&] {
                    QWidget* top = QApplication::activeModalWidget();
                    childShown = top && top->objectName() == "child" && top->isVisible() && !f.dialog.isVisible();
                },
                &f.dialog);
        });
        back = f.looping && f.dialog.isVisible() && QApplication::activeModalWidget() == &f.dialog;
        QTimer::singleShot(0, &f.dialog, [&] { f.dialog.accept(); });
    });
    EXPECT_TRUE(childShown);
    EXPECT_TRUE(back);
    EXPECT_EQ(f.result, QDialog::Accepted);
}

TEST(HideWhile, PlainHideEndsTheLoopWhichTheHelperAvoids)
{
    // What the helper guards against: hide() on an exec()-ing dialog ends its exec().
    Form f;
    bool loopAliveAfterChild = true;
    f.exec([&] {
        f.dialog.hide();
        runChild();
        loopAliveAfterChild = f.dialog.isVisible();
    });
    EXPECT_FALSE(loopAliveAfterChild);
    EXPECT_EQ(f.result, QDialog::Rejected);
}

TEST(HideWhile, FailingChildStillBringsTheFormBack)
{
    Form f;
    bool thrown = false, back = false;
    f.exec([&] {
        try {
            hideWhile(&f.dialog, [] {
                runChild();
                throw std::runtime_error("child failed");
            });
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        back = f.looping && f.dialog.isVisible() && QApplication::activeModalWidget() == &f.dialog;
        QTimer::singleShot(0, &f.dialog, [&] { f.dialog.reject(); });
    });
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(back);
}

TEST(HideWhile, FormFinishedByTheChildStaysFinished)
{
    Form f;
    bool shownAgain = true;
    f.exec([&] {
        hideWhile(&f.dialog, [&] { runChild([&] { f.dialog.done(7); }); });
        shownAgain = f.dialog.isVisible();
    });
    EXPECT_FALSE(shownAgain);
    EXPECT_EQ(f.result, 7);
}

TEST(HideWhile, FormNotShownOnlyRunsTheChild)
{
    QDialog d;
    int runs = 0;
    hideWhile(&d, [&] { ++runs; });
    hideWhile(nullptr, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(d.isVisible());
}

TEST(HideWhile, ClosingTheChildDoesNotQuitTheApplication)
{
    // Inside the application's loop, with the start window hidden as the programs do while a
    // form runs: closing the only visible window (the child) must not end the application.
    QWidget start;
    start.show();
    bool formLoopEnded = false, formBack = false;
    QTimer::singleShot(0, &start, [&] {
        start.hide();
        Form f;
        f.exec([&] {
            hideWhile(&f.dialog, [] { runChild(); });
            // Let a quit request, if one was posted, be handled inside the form's loop.
            QTimer::singleShot(50, &f.dialog, [&] {
                formBack = f.dialog.isVisible();
                f.dialog.accept();
            });
        });
        formLoopEnded = f.result == QDialog::Accepted;
        start.show();
        QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(42); });
    });
    const int rc = QApplication::exec();
    EXPECT_EQ(rc, 42);
    EXPECT_TRUE(formBack);
    EXPECT_TRUE(formLoopEnded);
}
