// The walk harness on the real VENTRA HS GT start form: a menu form opened by a click and
// closed by Escape leaves the program running with its start form on top; a control
// covered by another is not reached.
#include "SuiteWalk.h"

#include <HsgtProgram.h>
#include <VentraHsGtProfile.h>

#include <QDialog>
#include <QLabel>
#include <QToolButton>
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

// Closing the last shown window posts a quit that a window shown again withdraws: the
// program goes on.
TEST(WalkHarness, AQuitWithdrawnByAWindowShownAgainIsNoEnd) {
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
        if (topWindow() != start) w.fail("the start form is not on top");
    });
    EXPECT_TRUE(r.ok()) << r.report();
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
