#pragma once
// A user's walk through one program of the assembled suite, inside this test process:
// the program started by its own program block on a copy of the run tree with a new
// user's settings, run from inside QApplication::exec() (so that Qt ends the loop when
// the program's last window closes, as in the real program), and driven only by input
// events at the widgets' own positions: a click reaches a control only where it can be
// seen and is not covered by another.
//
//   kvsuite::ProgramSession s(QStringLiteral("KEV"), profile);
//   const auto r = kvsuite::runInApplicationLoop([&](kvsuite::Walk& w) {
//       w.step("the duty typed on the start form");
//       kvsuite::typeInto(w, edit, "2000");
//       kvsuite::whenModal<TFrm_X>(w, "the list closed", [&](TFrm_X* f) { ... });
//       kvsuite::click(w, button);
//   });
//   EXPECT_TRUE(r.ok()) << r.report();

#include "SuiteTree.h"

#include <ProgramBlock.h>
#include <ProgramProfile.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

class QFileDialog;
class QComboBox;

namespace kvsuite {

// Where a session runs: a tree of its own of that kind, or a tree shared by the sessions of a
// test; the new user's machine folder with a copy of the installation's machine settings, or
// empty (the program finds them beside its folder).
struct SessionTree {
    RunTreeCopy::Kind kind = RunTreeCopy::Kind::Programs;
    const RunTreeCopy* shared = nullptr;
    bool machineSettings = true;
};

// A program started in this process as its executable starts it, on a copy of the run tree.
class ProgramSession {
public:
    // `beforeStart` runs with the new user's folders in place, before the program starts (to
    // write the user settings a walk needs, as an earlier run would have left them).
    ProgramSession(const QString& key, const kv::ProgramProfile& profile, const std::function<void()>& beforeStart = {},
                   const SessionTree& where = {});
    ~ProgramSession();
    const SuiteProgram& program() const { return m_program; }
    kv::TDM1& dm() { return *run.DM1; }
    QWidget* mainForm() { return run.mainForm.get(); }
    // A folder for the documents the walk writes.
    QString outDir() const { return m_out.path(); }
    // The files the program asked the desktop to open (a written PDF), instead of a viewer.
    QStringList opened;

    std::unique_ptr<RunTreeCopy> ownTree;
    const RunTreeCopy& tree;
    FreshUser user;
    kv::ProgramRun run;

private:
    SuiteProgram m_program;
    QTemporaryDir m_out;
    QObject* m_urls = nullptr;
};

// The log of a walk: each step named, so that a failure says where the road broke.
class Walk {
public:
    void step(const QString& name);
    // Records a failure of the current step (the walk goes on unless the caller returns).
    void fail(const QString& what);
    QString current() const { return m_current; }
    QStringList steps;
    QStringList failures;

private:
    QString m_current;
};

struct LoopResult {
    bool finished = false;     // the walk ran to its end
    // The application quit: Qt's quit on the last window closed went through (no window was
    // shown again before the loop took the quit), as the real program would have ended.
    bool programEnded = false;
    QString endedAt;           // the step at which it ended
    QStringList failures;
    QStringList steps;
    bool ok() const { return finished && !programEnded && failures.isEmpty(); }
    std::string report() const;
};

// Runs the walk from inside QApplication::exec(). A walk stuck on a modal form for
// `timeoutMs` is unwound (every modal form rejected) and fails.
LoopResult runInApplicationLoop(const std::function<void(Walk&)>& walk, int timeoutMs = 120000);

// --- input at the widgets' own positions ---

// The point of a widget where a click lands on it (its centre unless given), checked to be
// visible, enabled and not covered by another control; false (and a failure) otherwise.
bool reachable(Walk& w, QWidget* target, QPoint at = QPoint(-1, -1));
// A left click at the widget's centre (or `at`), through the window as a mouse would.
void click(Walk& w, QWidget* target, QPoint at = QPoint(-1, -1));
void doubleClick(Walk& w, QWidget* target, QPoint at = QPoint(-1, -1));
// Moves the pointer over a widget (hover handlers).
void hover(Walk& w, QWidget* target, QPoint at = QPoint(-1, -1));
// Clicks into the edit, selects its text and types `text` key by key; then Tab when asked.
void typeInto(Walk& w, QLineEdit* edit, const QString& text, bool tabAfter = true);
// A key on the widget that has the focus in `window` (or the widget itself).
void key(Walk& w, QWidget* target, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);
// The close box of the widget's window, as the window system reports a click on it (a close
// event to the window, which the form may refuse); a failure when the window has none.
void closeBox(Walk& w, QWidget* window);
// A close request from the window system (Alt+F4, the taskbar's close), which comes whether or
// not the title bar shows a close box; the form may refuse it.
void windowSystemClose(Walk& w, QWidget* window);
// Clicks a grid cell at its own rectangle.
void clickCell(Walk& w, QTableWidget* grid, int row, int column, bool twice = false);
// Types into a grid cell: a double click opens the cell's editor, the text goes in key by key,
// Return ends the entry; a failure when no editor opens or it stays open.
void typeIntoCell(Walk& w, QTableWidget* grid, int row, int column, const QString& text);
// Clicks a radio button or check box on its indicator (where a click ticks it whatever the
// length of its caption).
void tick(Walk& w, QAbstractButton* button);
// Processes events until `ready` holds; false (and a failure naming `what`) after `timeoutMs`.
bool waitUntil(Walk& w, const std::function<bool()>& ready, const QString& what, int timeoutMs = 30000);
// Opens a combo box's list and picks the item with that text.
void choose(Walk& w, QComboBox* combo, const QString& itemText);
// Clicks the button of a form that carries that text (its caption without '&').
QAbstractButton* buttonWithText(QWidget* form, const QString& text);

// Runs `act` once a modal widget of type T (other than the current top one) is on top,
// from that widget's own loop. `name` names the step for the log.
template <class T>
void whenModal(Walk& w, const QString& name, std::function<void(T*)> act, int timeoutMs = 30000);
void whenModalWidget(Walk& w, const QString& name, std::function<bool(QWidget*)> is, std::function<void(QWidget*)> act,
                     int timeoutMs = 30000);

// Types the file name into Qt's save dialog and accepts it with Return.
void saveAs(Walk& w, QFileDialog* dialog, const QString& path);

// The lines of two snapshots of a screen that differ ("was …", "now …"), for a failure message.
QString changedLines(const QStringList& before, const QStringList& after);

// The visible top-level widgets now (for checks that the form one came from is on top).
QWidget* topWindow();

template <class T>
void whenModal(Walk& w, const QString& name, std::function<void(T*)> act, int timeoutMs) {
    whenModalWidget(
        w, name, [](QWidget* x) { return dynamic_cast<T*>(x) != nullptr; },
        [act](QWidget* x) { act(dynamic_cast<T*>(x)); }, timeoutMs);
}

// The message boxes shown while it lives (also during a program's start, before the walk's
// loop), each recorded with its text, its details and where it lies, and answered as a user
// would: a click on its default button. While it lives, a message at a program's start is
// the test's to check (the session does not fail the test for it).
class MessageAnswers {
public:
    MessageAnswers();
    ~MessageAnswers();
    struct Message {
        QString text, details;
        QRect geometry; // the box's frame on the screen
        QRect screen;   // the available area of the screen it was shown on
    };
    QList<Message> messages;
    QStringList texts() const;

private:
    QTimer m_timer;
};

// The test program's main: the offscreen platform, the suite's fonts, GoogleTest.
int suiteMain(int argc, char** argv);

} // namespace kvsuite
