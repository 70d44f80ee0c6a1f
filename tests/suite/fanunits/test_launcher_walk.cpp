// The launcher's main road on the assembled run tree, in its application loop and by input
// events: a country and the profile filter chosen on the menu, a tile clicked, the tile's real
// program started from the run tree as the launcher starts it (the menu hidden while it waits
// and goes on with its own events), the program's start form on the virtual display closed by
// its close box, the program ended and the menu back on top with the user's choices.
#include "FanWalk.h"
#include "XDisplay.h"

#include <KvLocale.h>
#include <KvSettings.h>
#include <LauncherData.h>
#include <Src_Menu.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <unistd.h>

using namespace kvsuite;
using fanwalk::named;
using kv::launcher::TFrm_Menu;

namespace {

// The launcher as its main starts it, on a copy of the run tree with a new user's settings.
struct LauncherSession {
    RunTreeCopy tree;
    FreshUser user;
    std::unique_ptr<kv::TDM1> dm;
    std::unique_ptr<kv::launcher::LauncherData> data;
    std::unique_ptr<TFrm_Menu> menu;
    QStringList messages;
    // The user's locale is a country the offer table does not hold: no tile until one is picked.
    explicit LauncherSession(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates)) {
        kv::setUserLocaleOverride(locale);
        user.applyToThisProcess();
        QDir().mkpath(user.configHome());
        dm = kv::launcher::createLauncherDM(kv::StartEnvironment{tree.programDir(launcher()), user.dataHome()},
                                            [this](const QString& m) { messages << m; });
        if (!dm->createdOk()) return;
        data = std::make_unique<kv::launcher::LauncherData>(*dm);
        // The suite folder is the parent of the launcher's folder, as in the installation.
        menu = std::make_unique<TFrm_Menu>(*dm, *data);
        menu->show();
    }
    ~LauncherSession() {
        menu.reset();
        data.reset();
        dm.reset();
        kv::setUserLocaleOverride(std::nullopt);
    }
    // The keys of the tiles shown, in tile order.
    QStringList shownTiles() const {
        QStringList out;
        for (const auto& t : menu->tiles)
            if (!t.panel->isHidden()) out << QString::fromLatin1(t.product->key);
        return out;
    }
};

// The processes this test process started (the launcher's program).
std::vector<qint64> childProcesses() {
    std::vector<qint64> out;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 p = pid.toLongLong(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(p));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (comm) state ppid ...": the name may hold blanks, so read after its ')'.
        const QString s = QString::fromLatin1(stat.readAll());
        const QStringList rest = s.mid(s.lastIndexOf(u')') + 2).split(u' ');
        if (rest.size() > 1 && rest[1].toLongLong() == ::getpid()) out.push_back(p);
    }
    return out;
}

QString exeOf(qint64 pid) { return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget(); }

// Sets an environment variable for the programs this process starts and restores it after.
struct EnvFor {
    QByteArray name, before;
    bool had;
    EnvFor(const char* n, const QByteArray& value) : name(n), before(qgetenv(n)), had(qEnvironmentVariableIsSet(n)) {
        qputenv(n, value);
    }
    ~EnvFor() {
        if (had) qputenv(name.constData(), before);
        else qunsetenv(name.constData());
    }
};

// What a program started from a tile went through.
struct ProgramRun {
    bool menuHidden = false, waiting = false;
    qint64 pid = -1;
    std::vector<XWindow> windows;
    bool closed = false;
};

// A click on the tile of `key`: the program runs on the virtual display, where a user sees it;
// once its start form has shown and stayed unchanged a moment, `whileRunning` runs and the
// form is closed by its close box; the click returns when the program has ended.
void runTilesProgram(Walk& w, LauncherSession& s, const XDisplay& display, const QString& key, ProgramRun& seen,
                     const std::function<void()>& whileRunning = {}) {
    TFrm_Menu* menu = s.menu.get();
    const QString exe = s.tree.programDir(program(key)) + program(key).exe;
    EnvFor onDisplay("DISPLAY", display.name().toLocal8Bit());
    EnvFor platform("QT_QPA_PLATFORM", "xcb");
    QTimer watch;
    watch.setInterval(100);
    int stable = 0, waited = 0;
    QString last;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        waited += 100;
        seen.menuHidden = seen.menuHidden || menu->isHidden();
        seen.waiting = seen.waiting || menu->waitingForProgram();
        if (seen.pid < 0) {
            for (qint64 p : childProcesses())
                if (exeOf(p) == QFileInfo(exe).canonicalFilePath()) seen.pid = p;
        }
        if (seen.pid >= 0 && !seen.closed) {
            // Its window once it has shown and stayed unchanged a moment.
            seen.windows = display.windowsOf(seen.pid);
            const QString now = describe(seen.windows);
            stable = (!seen.windows.empty() && now == last) ? stable + 1 : 0;
            last = now;
            if (stable >= 5) {
                if (whileRunning) whileRunning();
                w.step(QStringLiteral("the program's start form closed by its close box"));
                seen.closed = seen.windows.size() == 1 && display.closeBox(seen.windows[0]);
                if (!seen.closed) w.fail(QStringLiteral("the program shows %1").arg(now));
            }
        }
        if (waited > 60000 && seen.pid >= 0) {
            w.fail(QStringLiteral("the program did not end: %1").arg(describe(display.windowsOf(seen.pid))));
            ::kill(pid_t(seen.pid), SIGKILL); // the process this walk started
            watch.stop();
        }
    });
    watch.start();
    click(w, menu->tile(key)->image);
    watch.stop();
}

} // namespace

TEST(LauncherWalk, CountryAndFilterThenATilesProgramStartedEndedAndTheMenuBack) {
    LauncherSession s;
    ASSERT_TRUE(s.menu) << s.messages.join(u'\n').toStdString();
    TFrm_Menu* menu = s.menu.get();
    XDisplay display;

    ProgramRun seen;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        w.step(QStringLiteral("no tile for the user's own country"));
        if (!s.shownTiles().isEmpty()) w.fail(QStringLiteral("tiles shown: %1").arg(s.shownTiles().join(u' ')));
        w.step(QStringLiteral("France picked"));
        choose(w, named<QComboBox>(w, menu, QStringLiteral("wwDBLookupComboCOUNTRY")), QStringLiteral("France"));
        const QStringList france = s.shownTiles();
        if (!france.contains(QLatin1String("KEV")) || france.contains(QLatin1String("RMTKPV")))
            w.fail(QStringLiteral("France shows %1").arg(france.join(u' ')));
        w.step(QStringLiteral("single flow, forward blades"));
        choose(w, named<QComboBox>(w, menu, QStringLiteral("wwDBComboBoxFLOW")), s.dm->Text(QStringLiteral("txt0934")));
        choose(w, named<QComboBox>(w, menu, QStringLiteral("wwDBComboBoxFAN")), s.dm->Text(QStringLiteral("txt0937")));
        if (s.shownTiles() != QStringList{QStringLiteral("KORDA"), QStringLiteral("KEV")})
            w.fail(QStringLiteral("the filter shows %1").arg(s.shownTiles().join(u' ')));

        w.step(QStringLiteral("the KEV tile clicked"));
        runTilesProgram(w, s, display, QStringLiteral("KEV"), seen);
        w.step(QStringLiteral("back on the menu"));
        if (seen.pid < 0) w.fail(QStringLiteral("no program was started"));
        if (!seen.menuHidden || !seen.waiting) w.fail(QStringLiteral("the menu was not hidden while the program ran"));
        if (menu->isHidden() || menu->waitingForProgram()) w.fail(QStringLiteral("the menu is not back"));
        if (topWindow() != menu) w.fail(QStringLiteral("the menu is not on top"));
        if (menu->wwDBLookupComboCOUNTRY->currentText() != QLatin1String("France"))
            w.fail(QStringLiteral("the country reads %1").arg(menu->wwDBLookupComboCOUNTRY->currentText()));
        if (s.shownTiles() != QStringList{QStringLiteral("KORDA"), QStringLiteral("KEV")})
            w.fail(QStringLiteral("the menu shows %1").arg(s.shownTiles().join(u' ')));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    ASSERT_TRUE(seen.closed);
    ASSERT_EQ(seen.windows.size(), 1u);
    // The program's start form, in the language the launcher stores for it.
    EXPECT_GE(seen.windows[0].geometry.width(), 800);
    EXPECT_TRUE(seen.windows[0].title.startsWith(QStringLiteral("KEV"))) << seen.windows[0].title.toStdString();
    EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(u'\n').toStdString();
}

// The menu's own lists as a user handles them: each list opened and closed by Escape changes
// nothing; another language translates the menu and keeps the country, the profile filter and
// the tiles; the language chosen back restores the captions.
TEST(LauncherWalk, ListsOpenedAndClosedAndTheLanguageChangedKeepTheChoices) {
    LauncherSession s;
    ASSERT_TRUE(s.menu) << s.messages.join(u'\n').toStdString();
    TFrm_Menu* menu = s.menu.get();
    auto choices = [menu] {
        QStringList out{menu->wwDBLookupComboCOUNTRY->currentText()};
        for (QComboBox* c : menu->criteria()) out << QString::number(TFrm_Menu::itemIndex(c));
        return out;
    };
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        w.step(QStringLiteral("France picked, forward blades"));
        choose(w, named<QComboBox>(w, menu, QStringLiteral("wwDBLookupComboCOUNTRY")), QStringLiteral("France"));
        choose(w, named<QComboBox>(w, menu, QStringLiteral("wwDBComboBoxFAN")), s.dm->Text(QStringLiteral("txt0937")));
        const QStringList tiles = s.shownTiles();
        const QStringList chosen = choices();
        const QStringList screen = fanwalk::onScreen(menu);
        if (tiles.isEmpty()) w.fail(QStringLiteral("no tile shown"));
        for (QComboBox* c : {static_cast<QComboBox*>(menu->wwDBLookupComboCOUNTRY), menu->wwDBComboBoxTRAD, menu->wwDBComboBoxFLOW,
                             menu->wwDBComboBoxEUR}) {
            w.step(QStringLiteral("the list of %1 opened and closed by Escape").arg(c->objectName()));
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            opt.editable = c->isEditable();
            opt.subControls = QStyle::SC_All;
            click(w, c, c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c).center());
            if (!c->view()->isVisible()) {
                w.fail(QStringLiteral("the list did not open"));
                continue;
            }
            key(w, c->view(), Qt::Key_Escape);
            if (c->view()->isVisible()) w.fail(QStringLiteral("the list stays open"));
            fanwalk::backOn(w, menu, QStringLiteral("the menu"));
            if (fanwalk::onScreen(menu) != screen) w.fail(QStringLiteral("the menu changed: ") + kvsuite::changedLines(screen, fanwalk::onScreen(menu)));
        }
        w.step(QStringLiteral("another language chosen"));
        const QString english = menu->wwDBComboBoxTRAD->currentText();
        const QString clearCaption = menu->BitBtnClearFilter->text();
        choose(w, menu->wwDBComboBoxTRAD, QStringLiteral("Français"));
        if (menu->BitBtnClearFilter->text() == clearCaption) w.fail(QStringLiteral("the menu is not translated"));
        if (choices() != chosen) w.fail(QStringLiteral("the choices were %1, now %2").arg(chosen.join(u','), choices().join(u',')));
        if (s.shownTiles() != tiles) w.fail(QStringLiteral("the tiles were %1, now %2").arg(tiles.join(u' '), s.shownTiles().join(u' ')));
        w.step(QStringLiteral("the first language chosen back"));
        choose(w, menu->wwDBComboBoxTRAD, english);
        if (fanwalk::onScreen(menu) != screen) w.fail(QStringLiteral("the menu changed: ") + kvsuite::changedLines(screen, fanwalk::onScreen(menu)));
        fanwalk::backOn(w, menu, QStringLiteral("the menu"));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(u'\n').toStdString();
}

// A program started from the menu chooses another language on its own start form (its language
// list, clicked and answered by keys on the virtual display; the list writes the user's language
// setting, which is all the program and the menu share): the menu comes back in that language
// and leaves it stored when it closes.
TEST(LauncherWalk, TheLanguageAProgramChoseStaysWhenTheMenuComesBack) {
    LauncherSession s;
    ASSERT_TRUE(s.menu) << s.messages.join(u'\n').toStdString();
    TFrm_Menu* menu = s.menu.get();
    XDisplay display;
    ProgramRun seen;
    QString language, caption;
    int chosen = 0;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        w.step(QStringLiteral("France picked"));
        choose(w, named<QComboBox>(w, menu, QStringLiteral("wwDBLookupComboCOUNTRY")), QStringLiteral("France"));
        const QString englishCaption = menu->BitBtnClearFilter->text();
        const int before = kv::SettingsStore().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1);
        w.step(QStringLiteral("the KEV tile clicked"));
        runTilesProgram(w, s, display, QStringLiteral("KEV"), seen, [&] {
            // The start form's language list lies at the right end of its menu row (120 x 19 at
            // 896, 2 of the client area): a click opens it, the keys take the next language.
            w.step(QStringLiteral("the program's language list clicked, the next language taken by keys"));
            if (seen.windows.size() != 1) return w.fail(QStringLiteral("the program shows %1").arg(describe(seen.windows)));
            display.click(seen.windows[0], QPoint(896 + 60, 2 + 9));
            display.key(seen.windows[0], QStringLiteral("Down"));
            display.key(seen.windows[0], QStringLiteral("Return"));
            // The list writes the setting as it changes; the program is given a moment.
            for (int i = 0; i < 50 && chosen == 0; ++i) {
                const int now = kv::SettingsStore().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1);
                if (now != before) chosen = now;
                else QThread::msleep(100);
            }
            if (chosen == 0) w.fail(QStringLiteral("the program's language list chose no other language"));
        });
        w.step(QStringLiteral("back on the menu"));
        if (menu->isHidden() || topWindow() != menu) w.fail(QStringLiteral("the menu is not back on top"));
        language = menu->wwDBComboBoxTRAD->currentText();
        caption = menu->BitBtnClearFilter->text();
        if (caption == englishCaption) w.fail(QStringLiteral("the menu is not translated"));
        w.step(QStringLiteral("the menu closed by its close box"));
        closeBox(w, menu);
    });
    EXPECT_TRUE(r.failures.isEmpty()) << r.report();
    EXPECT_TRUE(menu->isHidden());
    EXPECT_TRUE(seen.closed);
    ASSERT_GT(chosen, 1);
    EXPECT_EQ(language.toStdString(), menu->wwDBComboBoxTRAD->itemText(chosen - 1).toStdString());
    EXPECT_EQ(kv::SettingsStore().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1), chosen);
    EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(u'\n').toStdString();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
