// The launcher relocated, in this test process: on a copy of the whole run tree in another
// folder and on an install into a temporary prefix, with an empty machine folder, its menu
// shows what it shows on the build's run tree: the tiles of the user's country with their
// pictures, the captions in the user's language (French), and no message.
#include "RelocatedSuite.h"
#include "StartFormView.h"

#include <KvLocale.h>
#include <LauncherData.h>
#include <ProgramPictures.h>
#include <Src_DM1.h>
#include <Src_Menu.h>

#include <QDir>
#include <gtest/gtest.h>

using namespace kvsuite;

namespace {

// The launcher as its main starts it on `where`, looked at from inside the message loop.
StartSeen launcherOn(const SessionTree& where) {
    std::unique_ptr<RunTreeCopy> own;
    const RunTreeCopy* tree = where.shared;
    if (!tree) {
        own = std::make_unique<RunTreeCopy>(where.kind);
        tree = own.get();
    }
    FreshUser user(where.machineSettings);
    user.applyToThisProcess();
    QDir().mkpath(user.configHome());
    frenchUser();
    kv::setUserLocaleOverride(QLocale(QLocale::French, QLocale::France));
    StartSeen seen;
    {
        MessageAnswers answers;
        auto dm = kv::launcher::createLauncherDM(kv::StartEnvironment{tree->programDir(launcher()), user.dataHome()},
                                                 [&seen](const QString& m) { seen.messages << m; });
        if (dm->createdOk()) {
            kv::watchPictures(*dm);
            kv::launcher::LauncherData data(*dm);
            kv::launcher::TFrm_Menu menu(*dm, data);
            menu.show();
            const LoopResult r = runInApplicationLoop([&](Walk& w) {
                w.step(QStringLiteral("the menu looked at"));
                seen.view = startFormView(&menu);
            });
            EXPECT_TRUE(r.ok()) << r.report();
        }
        seen.messages += answers.texts();
    }
    kv::setUserLocaleOverride(std::nullopt);
    return seen;
}

void expectTheMenuOfTheRunTree(const SessionTree& where) {
    // The logo's lettering is drawn a little otherwise the first time a face is used in a
    // process: the reference is the second start on the build's tree.
    launcherOn({});
    const StartSeen reference = launcherOn({});
    const StartSeen moved = launcherOn(where);
    EXPECT_TRUE(reference.messages.isEmpty()) << reference.messages.join(u'\n').toStdString();
    EXPECT_TRUE(moved.messages.isEmpty()) << moved.messages.join(u'\n').toStdString();
    ASSERT_FALSE(moved.view.isEmpty()) << "no menu";
    EXPECT_TRUE(untranslatedCaptions(moved.view).isEmpty()) << untranslatedCaptions(moved.view).join(u'\n').toStdString();
    EXPECT_TRUE(missingPictures(moved.view).isEmpty()) << missingPictures(moved.view).join(u'\n').toStdString();
    EXPECT_GT(pictureCount(moved.view), 1) << "the tiles show no pictures";
    EXPECT_EQ(moved.view, reference.view) << changedLines(reference.view, moved.view).toStdString();
}

} // namespace

TEST(LauncherOnACopyElsewhere, ShowsTheTilesAndCaptionsOfTheRunTree) { expectTheMenuOfTheRunTree(onACopyElsewhere()); }

TEST(LauncherOnAnInstall, ShowsTheTilesAndCaptionsOfTheRunTree) {
    const RunTreeCopy install(RunTreeCopy::Kind::Install);
    expectTheMenuOfTheRunTree(onTheInstall(install));
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
