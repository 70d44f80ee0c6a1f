// The suite as installed: the launcher and every program started as the real executables
// on the run tree of the build (every database registered), each as its own process with
// a new user's settings, on a virtual display. Each must come up with its start form and
// nothing else, and keep running; where its data cannot be opened it says so once and ends.
#include "SuiteTree.h"
#include "XDisplay.h"

#include <KvSettings.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

using namespace kvsuite;

namespace {

struct Started {
    QProcess process;
    std::vector<XWindow> windows; // once they have settled
    QString output() { return QString::fromUtf8(process.readAllStandardError() + process.readAllStandardOutput()); }
};

// Starts a program and waits until its windows have shown and stayed unchanged a moment
// (a message box after the form still counts).
void start(Started& s, const XDisplay& display, QProcessEnvironment env, const QString& root, const SuiteProgram& p) {
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    s.process.setProcessEnvironment(env);
    s.process.setWorkingDirectory(root + u'/' + p.folder);
    s.process.start(p.path(root), {});
    ASSERT_TRUE(s.process.waitForStarted(10000)) << p.path(root).toStdString();
    QDeadlineTimer deadline(30000);
    QString last;
    int stable = 0;
    while (!deadline.hasExpired() && s.process.state() == QProcess::Running) {
        s.windows = display.windowsOf(s.process.processId());
        const QString now = describe(s.windows);
        stable = (!s.windows.empty() && now == last) ? stable + 1 : 0;
        last = now;
        if (stable >= 8) break; // about 1,5 s unchanged
        QThread::msleep(100);
    }
}

void start(Started& s, const XDisplay& display, const FreshUser& user, const QString& root, const SuiteProgram& p) {
    start(s, display, user.environment(), root, p);
}

void stop(Started& s) {
    if (s.process.state() == QProcess::Running) {
        s.process.terminate();
        if (!s.process.waitForFinished(5000)) s.process.kill();
    }
    s.process.waitForFinished(5000);
}

std::vector<SuiteProgram> everyExecutable() {
    std::vector<SuiteProgram> all{launcher()};
    for (const auto& p : programs()) all.push_back(p);
    return all;
}

class StartsOnTheRunTree : public ::testing::TestWithParam<SuiteProgram> {};


// The start form alone (KOIL's is its coil dialog), not a message box in its place, and the
// program still running a moment later.
void expectStartFormAlone(Started& s, const SuiteProgram& p) {
    ASSERT_EQ(s.process.state(), QProcess::Running)
        << p.key.toStdString() << " ended at its start (exit code " << s.process.exitCode() << "): "
        << s.output().toStdString();
    const std::string seen = describe(s.windows).toStdString();
    ASSERT_EQ(s.windows.size(), 1u) << p.key.toStdString() << " shows " << seen;
    const XWindow& w = s.windows[0];
    EXPECT_GE(w.geometry.width(), 800) << p.key.toStdString() << " shows a message at its start: " << seen;
    EXPECT_GE(w.geometry.height(), 550) << seen;
    EXPECT_FALSE(w.title.isEmpty());
    // The caption as the display server has it is the form's own: no program or suite name
    // appended after a dash (" — Kalvor Group Suite", " — KEV Serie").
    EXPECT_FALSE(w.title.contains(QChar(0x2014))) << p.key.toStdString() << " is captioned \"" << w.title.toStdString() << '"';
    QThread::msleep(500);
    EXPECT_EQ(s.process.state(), QProcess::Running) << s.output().toStdString();
}

// Every file the process has mapped from a run tree lies in `root`: nothing of the build's
// own tree (its libraries) is used.
void expectNothingOfTheBuildsTree(const Started& s, const QString& root, const SuiteProgram& p) {
    const QStringList mapped = mappedFiles(s.process.processId());
    ASSERT_FALSE(mapped.isEmpty());
    for (const QString& f : mapped)
        EXPECT_FALSE(f.startsWith(runRoot() + u'/')) << p.key.toStdString() << " maps " << f.toStdString();
    EXPECT_TRUE(mapped.contains(root + u'/' + p.folder + u'/' + p.exe)) << mapped.join(u'\n').toStdString();
    for (const QString& f : mapped)
        if (f.contains(QLatin1String("/lib/lib")) && f.contains(QLatin1String("KalvorDev/"))) {
            EXPECT_TRUE(f.startsWith(root + QStringLiteral("/lib/"))) << f.toStdString();
        }
}
} // namespace

TEST_P(StartsOnTheRunTree, ShowsItsStartFormAloneAndKeepsRunning) {
    const SuiteProgram& p = GetParam();
    const QString root = runRoot();
    const auto before = registeredDatabases(root);
    ASSERT_EQ(before.size(), 16u) << "the run tree is not a full installation";
    XDisplay display;
    FreshUser user;
    Started s;
    start(s, display, user, root, p);
    expectStartFormAlone(s, p);
    stop(s);
    // A new user's start changes nothing of the installation's registrations.
    EXPECT_EQ(registeredDatabases(root), before);
}

namespace {
class StartsOnACopyElsewhere : public ::testing::TestWithParam<SuiteProgram> {};
} // namespace

// The whole run tree copied to another folder and started as a desktop entry would start a
// program: from its own folder, with no variable of scripts/run.sh (no XDG_CONFIG_DIRS) and
// nothing of the build's tree in reach. The copy's libraries are the ones used, and the
// databases are re-pointed at the copy.
TEST_P(StartsOnACopyElsewhere, ShowsItsStartFormWithTheCopysLibraries) {
    const SuiteProgram& p = GetParam();
    RunTreeCopy tree(RunTreeCopy::Kind::Whole);
    XDisplay display;
    FreshUser user(false);
    Started s;
    start(s, display, user.environment(false), tree.root(), p);
    expectStartFormAlone(s, p);
    expectNothingOfTheBuildsTree(s, tree.root(), p);
    stop(s);
    for (const auto& [name, path] : registeredDatabases(tree.root())) {
        if (name == QLatin1String("DatasKalvorGroup") || name == p.database) {
            EXPECT_TRUE(path.startsWith(tree.root() + u'/')) << name.toStdString() << " " << path.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Suite, StartsOnACopyElsewhere, ::testing::ValuesIn(everyExecutable()),
                         [](const ::testing::TestParamInfo<SuiteProgram>& info) { return info.param.key.toStdString(); });

// An install into a temporary prefix holds no registration; the launcher and every program
// start from it one after the other, with an empty machine folder in XDG_CONFIG_DIRS, and
// leave every database registered in the install.
TEST(SuiteInstallation, TheLauncherAndEveryProgramStartFromAnInstall) {
    RunTreeCopy install(RunTreeCopy::Kind::Install);
    ASSERT_TRUE(QFileInfo(install.programDir(launcher()) + launcher().exe).isExecutable()) << install.root().toStdString();
    EXPECT_FALSE(QFileInfo::exists(install.commonDir() + QStringLiteral("/EDBConfig.EDBCfg")));
    EXPECT_TRUE(QFileInfo::exists(install.root() + QStringLiteral("/etc/xdg/Kalvor Group/machine.ini")));
    XDisplay display;
    for (const SuiteProgram& p : everyExecutable()) {
        SCOPED_TRACE(p.key.toStdString());
        FreshUser user(false);
        Started s;
        start(s, display, user.environment(), install.root(), p);
        expectStartFormAlone(s, p);
        expectNothingOfTheBuildsTree(s, install.root(), p);
        stop(s);
    }
    const auto registered = registeredDatabases(install.root());
    EXPECT_EQ(registered.size(), 16u);
    for (const auto& [name, path] : registered)
        EXPECT_TRUE(path.startsWith(install.root() + u'/')) << name.toStdString() << " " << path.toStdString();
}

// Every program and library of the run tree finds the libraries from its own folder.
TEST(SuiteInstallation, EveryBinaryOfTheRunTreeFindsItsLibrariesFromItsOwnFolder) {
    QStringList binaries;
    for (const SuiteProgram& p : everyExecutable()) binaries << p.path(runRoot());
    for (const QFileInfo& lib : QDir(runRoot() + QStringLiteral("/lib")).entryInfoList({QStringLiteral("*.so*")}, QDir::Files))
        binaries << lib.filePath();
    for (const QString& b : binaries) {
        const QStringList entries = runPath(b);
        if (!b.contains(QLatin1String("/lib/"))) {
            EXPECT_FALSE(entries.isEmpty()) << b.toStdString();
        }
        for (const QString& e : entries)
            EXPECT_TRUE(e.startsWith(QLatin1String("$ORIGIN"))) << b.toStdString() << ": " << e.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Suite, StartsOnTheRunTree, ::testing::ValuesIn(everyExecutable()),
                         [](const ::testing::TestParamInfo<SuiteProgram>& info) { return info.param.key.toStdString(); });

namespace {
struct Damage {
    const char* what;
    QString key; // the program
    std::function<void(const RunTreeCopy&)> apply;
};
class WithoutItsData : public ::testing::TestWithParam<Damage> {};
} // namespace

TEST_P(WithoutItsData, SaysSoOnceAndEnds) {
    const Damage& d = GetParam();
    RunTreeCopy tree;
    d.apply(tree);
    const SuiteProgram& p = d.key == launcher().key ? launcher() : program(d.key);
    XDisplay display;
    FreshUser user;
    Started s;
    start(s, display, user, tree.root(), p);
    ASSERT_EQ(s.process.state(), QProcess::Running) << "ended without a word: " << s.output().toStdString();
    const std::string seen = describe(s.windows).toStdString();
    ASSERT_EQ(s.windows.size(), 1u) << seen;
    ASSERT_TRUE(s.windows[0].dialog && s.windows[0].geometry.width() < 800) << "no message but " << seen;
    // The message is answered as a user would; the program then ends, and shows no form.
    display.key(s.windows[0], QStringLiteral("Return"));
    ASSERT_TRUE(s.process.waitForFinished(10000)) << "still running after its message: "
                                                  << describe(display.windowsOf(s.process.processId())).toStdString();
    EXPECT_EQ(s.process.exitStatus(), QProcess::NormalExit) << s.output().toStdString();
    EXPECT_EQ(s.process.exitCode(), 1);
    EXPECT_FALSE(s.output().contains(QLatin1String("terminate called"))) << s.output().toStdString();
    stop(s);
}

INSTANTIATE_TEST_SUITE_P(
    Suite, WithoutItsData,
    ::testing::Values(
        Damage{"KevDatabaseMissing", "KEV",
               [](const RunTreeCopy& t) { QFile::remove(t.programDir(program("KEV")) + "Datas/DatasKEV.EDBCat"); }},
        Damage{"ZdvDatabaseDamaged", "VENTRAZDV",
               [](const RunTreeCopy& t) {
                   QFile f(t.programDir(program("VENTRAZDV")) + "Datas/DatasVENTRAZDVcata.EDBCat");
                   f.open(QIODevice::WriteOnly);
                   f.write(QByteArray(8192, '\x5a'));
               }},
        Damage{"KoilEngineFileMissing", "KOIL",
               [](const RunTreeCopy& t) { QFile::remove(t.commonDir() + "/EDBEngine.ini"); }},
        Damage{"LauncherEngineFileIncomplete", "KalvorDigitalCatalog",
               [](const RunTreeCopy& t) {
                   QFile f(t.commonDir() + "/EDBEngine.ini");
                   f.open(QIODevice::WriteOnly);
                   f.write("[Engine]\n");
               }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.what); });

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// A new user of this installation has its machine settings: every program that prints the
// Ecodesign compliance page shows the SFPint limit and the verdict; the user's copy can change
// without touching the run tree.
TEST(SuiteInstallation, ANewUserHasTheMachineSettingsOfTheComplianceRows) {
    FreshUser user;
    const QString machine = user.configDirs() + QStringLiteral("/Kalvor Group/machine.ini");
    kv::SettingsStore s(user.configHome() + QStringLiteral("/Kalvor Group/user.ini"), machine);
    for (const char* title : {"VENTRA HS GT Serie", "PARIO DV Serie", "TESSEL UNIT DV Serie", "VENTRA KM Serie",
                              "VENTRA ZDV Serie", "VENTRA DV VARD Serie", "VENTRA KM VARD Serie"}) {
        const QString key = QStringLiteral("Kalvor Group\\") + QString::fromLatin1(title) + QStringLiteral("\\Customize");
        EXPECT_EQ(s.machineValue(key, QStringLiteral("PrintSFPintLimiteYesNo.Visible")), QStringLiteral("True")) << title;
        EXPECT_EQ(s.machineValue(key, QStringLiteral("PrintLot6ComplianceYesNo.Visible")), QStringLiteral("True")) << title;
    }
    QFile copy(machine);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.close();
    QFile installed(machineSettingsDir() + QStringLiteral("/Kalvor Group/machine.ini"));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(installed.readAll().contains("PrintLot6ComplianceYesNo.Visible=True"));
}
