#include "SuiteWalk.h"

#include <KvUi.h>
#include <Src_DM1.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QWindow>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QAbstractItemView>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace kvsuite {

// ---------------------------------------------------------------------------
// The program

namespace {
// What came on top while the program started: a message there ends the walk before it starts.
QStringList& messagesAtStart() {
    static QStringList s;
    return s;
}

// How many MessageAnswers live: while one does, the test answers and checks the messages of the
// start itself (a start that must say something), and the start's watch leaves them to it.
int& answersAlive() {
    static int n = 0;
    return n;
}

// The forms whose whenModal answers are running now (an answer may take its time on its form;
// a box that an answer's click opened is not its form).
QList<QWidget*>& actTargets() {
    static QList<QWidget*> t;
    return t;
}
// The whenModal watchers waiting for their form, with the walk they were registered in: a walk
// that ends leaves none waiting (it would act, in a later walk, on references of this one).
struct Watcher {
    QPointer<QTimer> timer;
    Walk* walk;
    QString name;
};
QList<Watcher>& watchers() {
    static QList<Watcher> w;
    return w;
}
void forgetWatcher(QTimer* t) {
    watchers().removeIf([t](const Watcher& x) { return x.timer == t || !x.timer; });
}

struct ActOn {
    QWidget* target;
    explicit ActOn(QWidget* t) : target(t) { actTargets().append(t); }
    ~ActOn() { actTargets().removeOne(target); }
};

// A message box that nothing answers: one that stays on top, untouched (no input reaches it),
// while no answer of the walk runs on it and no MessageAnswers lives, for this many turns of the
// stuck-message watch (20 ms each when the machine is idle). The walks' other answerers look
// at the top form at least every 100 ms and touch a box they answer; the watch counts its own
// turns, so a loaded machine gives them as many turns before the box is called stuck.
constexpr int kStuckMessageTurns = 150;

// Counts the input events that reach a message box (a click on its button, a key).
class MessageTouches : public QObject {
public:
    QPointer<QMessageBox> box;
    int turns = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (box && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress || e->type() == QEvent::Close))
            if (auto* w = qobject_cast<QWidget*>(o); w && (w == box || box->isAncestorOf(w))) turns = 0;
        return false;
    }
};

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    explicit UrlRecorder(QStringList& opened) : m_opened(opened) {}
public slots:
    void open(const QUrl& url) { m_opened << (url.isLocalFile() ? url.toLocalFile() : url.toString()); }

private:
    QStringList& m_opened;
};
} // namespace

ProgramSession::ProgramSession(const QString& key, const kv::ProgramProfile& profile, const std::function<void()>& beforeStart,
                               const SessionTree& where)
    : ownTree(where.shared ? nullptr : std::make_unique<RunTreeCopy>(where.kind)),
      tree(where.shared ? *where.shared : *ownTree), user(where.machineSettings),
      m_program(key == launcher().key ? launcher() : kvsuite::program(key)), m_out(QStringLiteral(KV_SUITE_TMP) + QStringLiteral("/out-XXXXXX")) {
    user.applyToThisProcess();
    QDir().mkpath(user.configHome());
    auto* rec = new UrlRecorder(opened);
    m_urls = rec;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), rec, "open");
    if (beforeStart) beforeStart();
    // A message (or any other form) shown while the program starts would wait for an answer
    // until ctest's timeout: it is read, closed, and fails the test at once with its text.
    messagesAtStart().clear();
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (answersAlive() > 0) return;
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !top->isVisible()) return;
        QString what;
        if (auto* box = qobject_cast<QMessageBox*>(top)) what = box->text();
        else what = QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(top->metaObject()->className()), top->windowTitle());
        messagesAtStart() << what;
        if (auto* d = qobject_cast<QDialog*>(top)) d->reject();
        else top->close();
    });
    watch.start();
    run = kv::startProgram(profile, kv::StartEnvironment{tree.programDir(m_program), user.dataHome()});
    watch.stop();
    for (const QString& m : messagesAtStart())
        ADD_FAILURE() << "the program showed a message while it started: " << m.toStdString();
    if (run.mainForm) run.mainForm->show();
}

ProgramSession::~ProgramSession() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    run.mainForm.reset();
    run.DM1.reset();
    delete m_urls;
}

// ---------------------------------------------------------------------------
// The walk

void Walk::step(const QString& name) {
    m_current = name;
    steps << name;
}

void Walk::fail(const QString& what) { failures << QStringLiteral("[%1] %2").arg(m_current, what); }

std::string LoopResult::report() const {
    QStringList out;
    if (programEnded) out << QStringLiteral("the program ended (the application quit) at step \"%1\"").arg(endedAt);
    if (!finished) out << QStringLiteral("the walk did not run to its end");
    out << failures;
    out << QStringLiteral("steps: ") + steps.join(QStringLiteral(" -> "));
    return out.join(u'\n').toStdString();
}

namespace {
class QuitWatch : public QObject {
public:
    explicit QuitWatch(std::function<void()> quit) : m_quit(std::move(quit)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Quit && o == QCoreApplication::instance()) m_quit();
        return false;
    }

private:
    std::function<void()> m_quit;
};
} // namespace

LoopResult runInApplicationLoop(const std::function<void(Walk&)>& walkFn, int timeoutMs) {
    LoopResult r;
    if (!messagesAtStart().isEmpty()) {
        // The program did not start as a user would see it: no walk on what it left.
        for (const QString& m : messagesAtStart()) r.failures << QStringLiteral("a message while the program started: ") + m;
        messagesAtStart().clear();
        return r;
    }
    Walk walk;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Closing the last primary window posts a quit that showing a window again withdraws (a
    // form hidden while its child form runs comes back): the program ends only when the
    // quit reaches the application.
    QuitWatch ended([&] {
        if (!r.programEnded) {
            r.programEnded = true;
            r.endedAt = walk.current();
        }
    });
    app->installEventFilter(&ended);
    QTimer unwind;
    unwind.setInterval(20);
    QObject::connect(&unwind, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        else if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        walk.fail(QStringLiteral("stuck for %1 s on %2").arg(timeoutMs / 1000).arg(
            QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className() : "no modal form"));
        unwind.start();
    });
    watchdog.start(timeoutMs);
    // A message box that nothing answers fails the walk at once with its text, and is closed.
    MessageTouches touches;
    app->installEventFilter(&touches);
    QTimer stuckMessage;
    stuckMessage.setInterval(20);
    QObject::connect(&stuckMessage, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || answersAlive() > 0 || actTargets().contains(box)) {
            touches.box = nullptr;
            touches.turns = 0;
            return;
        }
        if (touches.box != box) {
            touches.box = box;
            touches.turns = 0;
        }
        if (++touches.turns < kStuckMessageTurns) return;
        walk.fail(QStringLiteral("a message nothing answers: \"%1\"").arg(box->text()));
        touches.box = nullptr;
        touches.turns = 0;
        box->reject();
        if (box->isVisible()) box->done(0);
    });
    stuckMessage.start();
    QTimer::singleShot(0, app, [&] {
        try {
            walkFn(walk);
        } catch (const std::exception& e) {
            walk.fail(QStringLiteral("exception: %1").arg(QString::fromUtf8(e.what())));
        }
        r.finished = true;
        unwind.stop();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    stuckMessage.stop();
    // The forms the walk waited for and that never came: each a failure, its watcher ended.
    for (const Watcher& x : QList<Watcher>(watchers()))
        if (x.walk == &walk && x.timer) {
            walk.fail(QStringLiteral("no form for \"%1\" came on top before the walk ended").arg(x.name));
            x.timer->stop();
            x.timer->deleteLater();
            forgetWatcher(x.timer);
        }
    app->removeEventFilter(&touches);
    app->removeEventFilter(&ended);
    r.failures = walk.failures;
    r.steps = walk.steps;
    return r;
}

// ---------------------------------------------------------------------------
// Input

namespace {
QString nameOf(const QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    const QString n = w->objectName();
    return QStringLiteral("%1%2").arg(QString::fromLatin1(w->metaObject()->className()), n.isEmpty() ? QString() : u' ' + n);
}

// The widget a mouse at `global` reaches in target's window, or null with a failure.
QWidget* hitWidget(Walk& w, QWidget* target, QPoint at, QPoint* global) {
    if (!target) {
        w.fail(QStringLiteral("no control to reach"));
        return nullptr;
    }
    if (!target->isVisible()) {
        w.fail(QStringLiteral("%1 is not visible").arg(nameOf(target)));
        return nullptr;
    }
    if (!target->isEnabled()) {
        w.fail(QStringLiteral("%1 is disabled").arg(nameOf(target)));
        return nullptr;
    }
    if (at.x() < 0) at = target->rect().center();
    QWidget* window = target->window();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window && !modal->isAncestorOf(window)) {
        w.fail(QStringLiteral("%1 cannot be reached: %2 is modal on top").arg(nameOf(target), nameOf(modal)));
        return nullptr;
    }
    *global = target->mapToGlobal(at);
    const QPoint inWindow = window->mapFromGlobal(*global);
    if (!window->rect().contains(inWindow)) {
        w.fail(QStringLiteral("%1 lies outside its window").arg(nameOf(target)));
        return nullptr;
    }
    QWidget* hit = window->childAt(inWindow);
    if (!hit) hit = window;
    if (hit != target && !target->isAncestorOf(hit)) {
        w.fail(QStringLiteral("%1 is covered by %2 at its centre").arg(nameOf(target), nameOf(hit)));
        return nullptr;
    }
    return hit;
}

// The event loop turns once after each input, as it does between a user's inputs: what the
// input posted is delivered before the walk goes on (the quit that closing the last window
// posts reaches the application, and a program that ends is seen at the step that ended it).
// An input that ended the modal form the walk acts in does not turn it: that form's loop
// returns to the program's code first, as it would for the user.
class InputTurn {
public:
    InputTurn() : m_modal(QApplication::activeModalWidget()), m_hadModal(m_modal) {}
    ~InputTurn() {
        if (!m_hadModal || (m_modal && m_modal->isVisible())) QCoreApplication::processEvents();
    }
    InputTurn(const InputTurn&) = delete;
    InputTurn& operator=(const InputTurn&) = delete;

private:
    QPointer<QWidget> m_modal;
    bool m_hadModal;
};
} // namespace

bool reachable(Walk& w, QWidget* target, QPoint at) {
    QPoint g;
    return hitWidget(w, target, at, &g) != nullptr;
}

void click(Walk& w, QWidget* target, QPoint at) {
    const InputTurn turn;
    QPoint g;
    QWidget* hit = hitWidget(w, target, at, &g);
    if (!hit) return;
    QPointer<QWidget> guard(hit);
    QTest::mouseMove(hit, hit->mapFromGlobal(g));
    if (guard) QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFromGlobal(g));
}

void doubleClick(Walk& w, QWidget* target, QPoint at) {
    const InputTurn turn;
    QPoint g;
    QWidget* hit = hitWidget(w, target, at, &g);
    if (!hit) return;
    QPointer<QWidget> guard(hit);
    const QPoint p = hit->mapFromGlobal(g);
    QTest::mouseMove(hit, p);
    // What the window system hands a widget for one double click: press, release, the double
    // click (in place of the second press), release. QTest::mouseDClick on a widget sends the
    // double-click event alone and leaves the button held, so the rest is sent here.
    if (guard) QTest::mousePress(hit, Qt::LeftButton, Qt::NoModifier, p);
    if (guard) QTest::mouseRelease(hit, Qt::LeftButton, Qt::NoModifier, p);
    if (guard) QTest::mouseDClick(hit, Qt::LeftButton, Qt::NoModifier, p);
    if (guard) QTest::mouseRelease(hit, Qt::LeftButton, Qt::NoModifier, p);
}

void hover(Walk& w, QWidget* target, QPoint at) {
    const InputTurn turn;
    QPoint g;
    QWidget* hit = hitWidget(w, target, at, &g);
    if (hit) QTest::mouseMove(hit, hit->mapFromGlobal(g));
}

void typeInto(Walk& w, QLineEdit* edit, const QString& text, bool tabAfter) {
    const InputTurn turn;
    if (!edit) return w.fail(QStringLiteral("no edit to type into"));
    click(w, edit);
    if (!edit->hasFocus()) edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (!edit->selectedText().isEmpty() || edit->text().isEmpty()) {
        if (!edit->text().isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    }
    // An edit whose key filter drops Ctrl+A is emptied from its end with Backspace.
    if (!edit->text().isEmpty()) {
        QTest::keyClick(edit, Qt::Key_End);
        for (qsizetype n = edit->text().size(); n > 0 && !edit->text().isEmpty(); --n) QTest::keyClick(edit, Qt::Key_Backspace);
    }
    QTest::keyClicks(edit, text);
    if (edit->text() != text) w.fail(QStringLiteral("%1 shows \"%2\" after typing \"%3\"").arg(nameOf(edit), edit->text(), text));
    if (tabAfter) QTest::keyClick(edit, Qt::Key_Tab);
}

void key(Walk& w, QWidget* target, Qt::Key k, Qt::KeyboardModifiers mods) {
    const InputTurn turn;
    if (!target) {
        w.fail(QStringLiteral("no control for the key"));
        return;
    }
    QWidget* f = target->window()->focusWidget();
    QTest::keyClick(f && target->isAncestorOf(f) ? f : target, k, mods);
}

void closeBox(Walk& w, QWidget* window) {
    QWidget* top = window ? window->window() : nullptr;
    if (top && ((top->windowFlags() & Qt::CustomizeWindowHint) && !(top->windowFlags() & Qt::WindowCloseButtonHint))) {
        w.fail(QStringLiteral("%1 has no close box").arg(nameOf(top)));
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (top && modal && modal != top && !modal->isAncestorOf(top)) {
        w.fail(QStringLiteral("the close box of %1 cannot be reached: %2 is modal on top").arg(nameOf(top), nameOf(modal)));
        return;
    }
    windowSystemClose(w, window);
}

void windowSystemClose(Walk& w, QWidget* window) {
    const InputTurn turn;
    QWidget* top = window ? window->window() : nullptr;
    if (!top || !top->isVisible() || !top->windowHandle()) {
        w.fail(QStringLiteral("%1 shows no window to close").arg(nameOf(window)));
        return;
    }
    QCloseEvent e;
    QCoreApplication::sendEvent(top->windowHandle(), &e);
}

void clickCell(Walk& w, QTableWidget* grid, int row, int column, bool twice) {
    if (!grid) {
        w.fail(QStringLiteral("no grid"));
        return;
    }
    const QRect r = grid->visualRect(grid->model()->index(row, column));
    if (!r.isValid() || !grid->viewport()->rect().contains(r)) {
        w.fail(QStringLiteral("cell %1,%2 of %3 is not fully visible").arg(row).arg(column).arg(nameOf(grid)));
        if (!r.isValid()) return;
    }
    if (twice) doubleClick(w, grid->viewport(), r.center());
    else click(w, grid->viewport(), r.center());
}

void typeIntoCell(Walk& w, QTableWidget* grid, int row, int column, const QString& text) {
    const InputTurn turn;
    clickCell(w, grid, row, column, true);
    auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!grid || !line || !grid->isAncestorOf(line)) {
        w.fail(QStringLiteral("cell %1,%2 of %3 opened no editor").arg(row).arg(column).arg(nameOf(grid)));
        return;
    }
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, text);
    // The view commits the entry and closes its editor from its event queue.
    QPointer<QLineEdit> open(line);
    QTest::keyClick(line, Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 5000))
        w.fail(QStringLiteral("the editor of cell %1,%2 of %3 stays open after Return").arg(row).arg(column).arg(nameOf(grid)));
}

void tick(Walk& w, QAbstractButton* b) {
    if (!b) {
        w.fail(QStringLiteral("no button to tick"));
        return;
    }
    QStyleOptionButton opt;
    opt.initFrom(b);
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    const QRect r =
        b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
    click(w, b, r.center());
}

bool waitUntil(Walk& w, const std::function<bool()>& ready, const QString& what, int timeoutMs) {
    if (QTest::qWaitFor(ready, timeoutMs)) return true;
    w.fail(QStringLiteral("%1 did not happen within %2 s").arg(what).arg(timeoutMs / 1000));
    return false;
}

void choose(Walk& w, QComboBox* combo, const QString& itemText) {
    const InputTurn turn;
    if (!combo) {
        w.fail(QStringLiteral("no list"));
        return;
    }
    // An editable combo opens its list on its arrow (its text field takes a click on the
    // centre); a lookup list may fill its items only as it opens.
    QPoint at(-1, -1);
    if (combo->isEditable()) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = true;
        opt.subControls = QStyle::SC_All;
        at = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo).center();
    }
    click(w, combo, at);
    QAbstractItemView* view = combo->view();
    if (!view->isVisible()) {
        w.fail(QStringLiteral("%1 did not open its list").arg(nameOf(combo)));
        return;
    }
    const int i = combo->findText(itemText);
    if (i < 0) {
        w.fail(QStringLiteral("%1 offers no \"%2\"").arg(nameOf(combo), itemText));
        combo->hidePopup();
        return;
    }
    const QModelIndex idx = combo->model()->index(i, combo->modelColumn(), combo->rootModelIndex());
    // centred in the list: a pointer near the list's edge scrolls it on its own
    view->scrollTo(idx, QAbstractItemView::PositionAtCenter);
    const QRect r = view->visualRect(idx);
    // The pointer goes onto the item first, as a hand does: the list takes a release only
    // once the pointer has moved away from the click that opened it.
    QTest::mouseMove(view->viewport(), r.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    if (combo->currentIndex() != i) w.fail(QStringLiteral("%1 did not take \"%2\"").arg(nameOf(combo), itemText));
}

QAbstractButton* buttonWithText(QWidget* form, const QString& text) {
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisible() && QString(b->text()).remove(u'&') == text) return b;
    return nullptr;
}

void whenModalWidget(Walk& w, const QString& name, std::function<bool(QWidget*)> is, std::function<void(QWidget*)> act,
                     int timeoutMs) {
    auto* t = new QTimer;
    t->setInterval(10);
    watchers().append({t, &w, name});
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto waited = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, &w, name, is, act, before, waited, timeoutMs] {
        QWidget* top = QApplication::activeModalWidget();
        if (top && top != before && top->isVisible() && is(top)) {
            t->stop();
            t->deleteLater();
            forgetWatcher(t);
            QPointer<QWidget> guard(top);
            QTimer::singleShot(0, top, [&w, name, act, guard] {
                if (!guard) return;
                w.step(name);
                const ActOn on(guard);
                act(guard);
            });
            return;
        }
        *waited += 10;
        if (*waited > timeoutMs) {
            t->stop();
            t->deleteLater();
            forgetWatcher(t);
            w.fail(QStringLiteral("no form for \"%1\" came on top (%2 is)").arg(name, nameOf(top)));
        }
    });
    t->start();
}

void saveAs(Walk& w, QFileDialog* dialog, const QString& path) {
    const InputTurn turn;
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit) {
        w.fail(QStringLiteral("the save dialog has no file name field"));
        dialog->reject();
        return;
    }
    typeInto(w, edit, path, false);
    QTest::keyClick(edit, Qt::Key_Return);
}

QString changedLines(const QStringList& before, const QStringList& after) {
    QStringList d;
    for (const QString& l : before)
        if (!after.contains(l)) d << QStringLiteral("was ") + l;
    for (const QString& l : after)
        if (!before.contains(l)) d << QStringLiteral("now ") + l;
    return d.join(QStringLiteral("; "));
}

QWidget* topWindow() {
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    // A list's popup that has closed can stay the active window of the offscreen platform.
    QWidget* a = QApplication::activeWindow();
    if (a && a->isVisible() && a->windowType() != Qt::Popup) return a;
    QWidget* last = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && !t->isHidden() && t->windowType() != Qt::ToolTip && t->windowType() != Qt::Popup) last = t;
    return last;
}

MessageAnswers::MessageAnswers() {
    ++answersAlive();
    m_timer.setInterval(30);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible() || box->property("kvAnswered").toBool()) continue;
            box->setProperty("kvAnswered", true);
            QScreen* screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
            messages.push_back({box->text(), box->detailedText(), box->frameGeometry(),
                                screen ? screen->availableGeometry() : QRect()});
            QAbstractButton* answer = box->defaultButton();
            if (!answer && !box->buttons().isEmpty()) answer = box->buttons().first();
            if (answer) QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, answer->rect().center());
            else box->done(0);
        }
    });
    m_timer.start();
}

MessageAnswers::~MessageAnswers() {
    m_timer.stop();
    --answersAlive();
}

QStringList MessageAnswers::texts() const {
    QStringList out;
    for (const Message& m : messages) out << m.text;
    return out;
}

int suiteMain(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    kv::ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace kvsuite

#include "SuiteWalk.moc"
