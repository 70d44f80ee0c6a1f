// The walk harness on the real VENTRA HS GT start form: a menu form opened by a click and
// closed by Escape leaves the program running with its start form on top; a control
// covered by another is not reached.
#include "SuiteWalk.h"

#include <HsgtProgram.h>
#include <VentraHsGtProfile.h>

#include <KvHideWhile.h>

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

// Closing the last shown window posts a quit; a form hidden while another form runs, shown
// again when that one closes, withdraws it: the program goes on.
TEST(WalkHarness, AFormClosedWhileTheStartFormIsHiddenLeavesTheProgramRunning) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    QWidget* start = s.mainForm();
    const auto r = runInApplicationLoop([&](Walk& w) {
        w.step("a form without a parent while the start form is hidden");
        kv::ui::hideWhile(start, [&] {
            QDialog child;
            whenModal<QDialog>(w, "the form closed by its close box", [&](QDialog* d) { closeBox(w, d); });
            child.exec();
        });
        w.step("back on the start form");
        if (topWindow() != start) w.fail("the start form is not on top");
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

// A form without a parent, closed while the only other shown form is a child of the hidden
// start form, ends the program (the quit reaches the application), and the walk says at
// which step.
TEST(WalkHarness, AParentlessFormClosedOverHiddenFormsEndsTheProgram) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    QWidget* start = s.mainForm();
    const auto r = runInApplicationLoop([&](Walk& w) {
        w.step("a form of the start form, the start form hidden");
        kv::ui::hideWhile(start, [&] {
            QDialog form(start);
            whenModalWidget(w, "a parentless form over it", [&](QWidget* x) { return x == &form; }, [&](QWidget*) {
                QDialog orphan;
                whenModal<QDialog>(w, "the parentless form closed by Escape", [&](QDialog* d) { key(w, d, Qt::Key_Escape); });
                orphan.exec();
                w.step("after the parentless form");
                QCoreApplication::processEvents(); // the form's own loop takes what was posted
                form.reject();
            });
            form.exec();
        });
    });
    EXPECT_TRUE(r.programEnded) << r.report();
    // The quit reaches the application at the next turn of a loop.
    EXPECT_EQ(r.endedAt.toStdString(), "after the parentless form") << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
