// The walk harness on the real VENTRA HS GT start form: a menu form opened by a click and
// closed by Escape leaves the program running with its start form on top; a control
// covered by another is not reached; a program that ends is seen at the step that ended it;
// a message at the program's start fails the test at once.
#include "SuiteWalk.h"

#include <HsgtProgram.h>
#include <VentraHsGtProfile.h>

#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace kvsuite;

namespace {
kv::ProgramProfile hsgtProfile() {
    kv::ProgramProfile p = kv::ventraHsGtProfile();
    hsgt::installProgramSeams(p);
    return p;
}
} // namespace

TEST(WalkHarness, AMenuFormClosedByEscapeLeavesTheStartFormOnTop) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    ASSERT_NE(s.mainForm(), nullptr);
    QWidget* start = s.mainForm();
    const auto r = runInApplicationLoop([&](Walk& w) {
        w.step("the About form from the start form's menu");
        whenModal<QDialog>(w, "About closed with Escape", [&](QDialog* about) {
            if (about->parentWidget() == nullptr && !about->isVisible()) w.fail("the About form is not shown");
            key(w, about, Qt::Key_Escape);
        });
        click(w, start->findChild<QToolButton*>(QStringLiteral("Menu4")));
        w.step("back on the start form");
        if (topWindow() != start) w.fail("the start form is not on top");
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(r.steps.size(), 3);
}

TEST(WalkHarness, ACoveredControlIsNotReached) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    QWidget* start = s.mainForm();
    auto* menu4 = start->findChild<QToolButton*>(QStringLiteral("Menu4"));
    ASSERT_NE(menu4, nullptr);
    auto* cover = new QLabel(menu4->parentWidget());
    cover->setGeometry(menu4->geometry());
    cover->show();
    const auto r = runInApplicationLoop([&](Walk& w) {
        w.step("a click on the covered About button");
        click(w, menu4);
    });
    ASSERT_EQ(r.failures.size(), 1);
    EXPECT_TRUE(r.failures[0].contains("covered by QLabel")) << r.report();
    EXPECT_FALSE(r.programEnded);
}

// A form whose title bar has no close box cannot be closed by it.
TEST(WalkHarness, AFormWithoutACloseBoxIsNotClosedByIt) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    const auto r = runInApplicationLoop([&](Walk& w) {
        w.step("a form without a close box");
        QDialog d(s.mainForm(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        whenModal<QDialog>(w, "its close box sought", [&](QDialog* f) {
            closeBox(w, f);
            if (!f->isVisible()) w.fail("the form closed");
            f->reject();
        });
        d.exec();
    });
    ASSERT_EQ(r.failures.size(), 1) << r.report();
    EXPECT_TRUE(r.failures[0].contains("has no close box")) << r.report();
}

// The event loop turns after each input as between a user's inputs: closing the last shown
// window ends the program there, and a window the walk shows right after does not bring it
// back (the real program would have ended before it).
TEST(WalkHarness, ClosingTheLastShownWindowEndsTheProgramThoughAWindowIsShownRightAfter) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    QWidget* start = s.mainForm();
    const auto r = runInApplicationLoop([&](Walk& w) {
        w.step("another window shown, the start form hidden");
        QWidget other;
        other.show();
        start->hide();
        w.step("the other window closed by its close box, the start form shown again");
        closeBox(w, &other);
        start->show();
        QCoreApplication::processEvents();
    });
    EXPECT_TRUE(r.programEnded) << r.report();
    EXPECT_EQ(r.endedAt.toStdString(), "the other window closed by its close box, the start form shown again") << r.report();
    EXPECT_FALSE(r.ok());
}

// A message while the program starts fails the test at once with its text; the walk does not
// run on what the program left.
TEST(WalkHarness, AMessageWhileTheProgramStartsFailsAtOnceWithItsText) {
    kv::ProgramProfile p = hsgtProfile();
    p.createStartForms = [](kv::TDM1&) { throw std::runtime_error("no start form for this walk"); };
    bool walked = false;
    LoopResult r;
    EXPECT_NONFATAL_FAILURE(
        {
            ProgramSession s(QStringLiteral("VENTRAHSGT"), p);
            r = runInApplicationLoop([&](Walk& w) {
                walked = true;
                w.step("a walk on what the program left");
            });
        },
        "no start form for this walk");
    EXPECT_FALSE(walked);
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(r.failures.size(), 1) << r.report();
    EXPECT_TRUE(r.failures[0].contains("no start form for this walk")) << r.report();
}

// A walk whose click opens a message box that no step answers fails at once with the box's
// text (not after the walk's deadline, naming only a class), and goes on with the box closed.
TEST(WalkHarness, AMessageNothingAnswersFailsTheWalkAtOnceWithItsText) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    QWidget form;
    auto* button = new QPushButton(QStringLiteral("Say something"), &form);
    button->resize(160, 30);
    QObject::connect(button, &QPushButton::clicked, &form, [&form] {
        QMessageBox box(&form);
        box.setText(QStringLiteral("Nobody answers this message."));
        box.exec();
    });
    form.resize(300, 100);
    form.show();
    bool after = false;
    const auto r = runInApplicationLoop(
        [&](Walk& w) {
            w.step(QStringLiteral("the button that says something"));
            click(w, button);
            w.step(QStringLiteral("on after the message"));
            after = true;
        },
        600000);
    EXPECT_TRUE(r.finished) << r.report();
    EXPECT_TRUE(after);
    ASSERT_EQ(r.failures.size(), 1) << r.report();
    EXPECT_TRUE(r.failures[0].contains(QStringLiteral("a message nothing answers: \"Nobody answers this message.\""))) << r.report();
    EXPECT_FALSE(r.failures[0].contains(QStringLiteral("stuck for"))) << r.report();
}

// A message box a step waits for is answered by it, however long the step takes on it.
TEST(WalkHarness, AMessageAStepAnswersIsNoFailure) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    QWidget form;
    auto* button = new QPushButton(QStringLiteral("Say something"), &form);
    button->resize(160, 30);
    QString shown;
    QObject::connect(button, &QPushButton::clicked, &form, [&form] {
        QMessageBox box(&form);
        box.setText(QStringLiteral("Read me slowly."));
        box.exec();
    });
    form.resize(300, 100);
    form.show();
    const auto r = runInApplicationLoop([&](Walk& w) {
        whenModal<QMessageBox>(w, QStringLiteral("the message read"), [&](QMessageBox* box) {
            // The step reads for longer than the watch waits for an untouched box.
            QDeadlineTimer later(4000);
            while (!later.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            shown = box->text();
            click(w, box->buttons().value(0));
        });
        w.step(QStringLiteral("the button that says something"));
        click(w, button);
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(shown, QStringLiteral("Read me slowly."));
}

// A walk that ends while it still waits for a form fails, and its wait ends with it: the form
// that comes in a later walk is that walk's alone (the earlier answer, with the earlier walk's
// references, never acts on it).
TEST(WalkHarness, AFormAWalkWaitedForInVainFailsItAndNeverActsInTheNextWalk) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    auto isLater = [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Later"); };
    int firstActed = 0, secondActed = 0;
    const auto first = runInApplicationLoop([&](Walk& w) {
        whenModalWidget(w, QStringLiteral("the later form"), isLater, [&](QWidget*) { ++firstActed; });
        w.step(QStringLiteral("nothing opens it"));
    });
    EXPECT_FALSE(first.ok());
    ASSERT_EQ(first.failures.size(), 1) << first.report();
    EXPECT_TRUE(first.failures[0].contains(QStringLiteral("no form for \"the later form\" came on top"))) << first.report();
    QWidget owner;
    owner.resize(200, 80);
    auto* open = new QPushButton(QStringLiteral("Open"), &owner);
    QObject::connect(open, &QPushButton::clicked, &owner, [&owner] {
        QDialog later(&owner);
        later.setObjectName(QStringLiteral("Frm_Later"));
        later.exec();
    });
    owner.show();
    const auto second = runInApplicationLoop([&](Walk& w) {
        whenModalWidget(w, QStringLiteral("the later form closed"), isLater, [&](QWidget* f) {
            ++secondActed;
            closeBox(w, f);
        });
        w.step(QStringLiteral("the later form opened"));
        click(w, open);
    });
    EXPECT_TRUE(second.ok()) << second.report();
    EXPECT_EQ(secondActed, 1);
    EXPECT_EQ(firstActed, 0);
}

// Closing the start form ends the program, and the walk says at which step.
TEST(WalkHarness, ClosingTheStartFormEndsTheProgram) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    QWidget* start = s.mainForm();
    const auto r = runInApplicationLoop([&](Walk& w) {
        w.step("the start form closed by its close box");
        closeBox(w, start);
        QCoreApplication::processEvents();
        w.step("after the start form");
    });
    EXPECT_TRUE(r.programEnded) << r.report();
    EXPECT_EQ(r.endedAt.toStdString(), "the start form closed by its close box") << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
