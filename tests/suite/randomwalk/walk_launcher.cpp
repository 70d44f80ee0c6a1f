// The random walk of the launcher on the assembled run tree: its country and filter lists, the
// pointer over its tiles, its buttons; the tiles that start a program are left alone (the
// launcher's own walk starts one on the virtual display).
#include "RandomWalk.h"

#include <KvLocale.h>
#include <LauncherData.h>
#include <Src_Menu.h>

#include <QDir>
#include <QLabel>
#include <QtTest/QTest>

using namespace kvrandom;

namespace {

// The launcher as its main starts it, on a copy of the run tree with a new user; the user's
// locale a country the offer table does not hold.
struct Launcher {
    kvsuite::RunTreeCopy tree;
    kvsuite::FreshUser user;
    QTemporaryDir out{QStringLiteral(KV_SUITE_TMP) + QStringLiteral("/out-XXXXXX")};
    std::unique_ptr<kv::TDM1> dm;
    std::unique_ptr<kv::launcher::LauncherData> data;
    std::unique_ptr<kv::launcher::TFrm_Menu> menu;
    explicit Launcher(const std::function<void()>& beforeStart) {
        kv::setUserLocaleOverride(QLocale(QLocale::English, QLocale::UnitedStates));
        user.applyToThisProcess();
        QDir().mkpath(user.configHome());
        if (beforeStart) beforeStart();
        dm = kv::launcher::createLauncherDM(kv::StartEnvironment{tree.programDir(kvsuite::launcher()), user.dataHome()},
                                            [](const QString&) {});
        if (!dm->createdOk()) return;
        data = std::make_unique<kv::launcher::LauncherData>(*dm);
        menu = std::make_unique<kv::launcher::TFrm_Menu>(*dm, *data);
        menu->show();
    }
    ~Launcher() {
        menu.reset();
        data.reset();
        dm.reset();
        kv::setUserLocaleOverride(std::nullopt);
    }
};

std::vector<Program> programs() {
    Program p;
    p.name = QStringLiteral("Launcher");
    p.key = kvsuite::launcher().key;
    p.start = [](const std::function<void()>& beforeStart) {
        auto l = std::make_shared<Launcher>(beforeStart);
        return Started{l->menu.get(), l->out.path(), l};
    };
    p.listForms = QRegularExpression(QStringLiteral("^Frm_Menu$"));
    // The pointer over each tile shown (its caption is highlighted); a click starts its program.
    p.actions = [](QWidget* form, std::vector<Action>& out) {
        auto* menu = dynamic_cast<kv::launcher::TFrm_Menu*>(form);
        if (!menu) return;
        for (const auto& t : menu->tiles) {
            if (!t.image || !t.image->isVisible()) continue;
            QPointer<QLabel> ip(t.image);
            out.push_back({QStringLiteral("hover %1").arg(pathOf(form, t.image)), Kind::Hover, 3, [ip](Walk& w) {
                               if (!ip) return;
                               QTest::mouseMove(ip, ip->rect().center() - QPoint(3, 0));
                               kvsuite::hover(w, ip);
                           }});
        }
    };
    p.length = 40;
    p.seeds = {1, 2, 3};
    return std::vector<Program>{p};
}

} // namespace

int main(int argc, char** argv) { return walkMain(argc, argv, programs()); }
