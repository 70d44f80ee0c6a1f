// The walk harness on the real VENTRA HS GT start form: a menu form opened by a click and
// closed by Escape leaves the program running with its start form on top; a control
// covered by another is not reached; a program that ends is seen at the step that ended it;
// a message at the program's start fails the test at once.
#include "SuiteWalk.h"

#include <HsgtProgram.h>
#include <VentraHsGtProfile.h>

#include <QDialog>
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
