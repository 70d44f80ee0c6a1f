// The suite as installed: the launcher and every program started as the real executables
// on the run tree of the build (every database registered), each as its own process with
// a new user's settings, on a virtual display. Each must come up with its start form and
// nothing else, and keep running; where its data cannot be opened it says so once and ends.
#include "SuiteTree.h"
#include "XDisplay.h"

#include <KvSettings.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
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
void start(Started& s, const XDisplay& display, const FreshUser& user, const QString& root, const SuiteProgram& p) {
    QProcessEnvironment env = user.environment();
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
    ASSERT_EQ(s.process.state(), QProcess::Running)
        << p.key.toStdString() << " ended at its start (exit code " << s.process.exitCode() << "): "
        << s.output().toStdString();
    const std::string seen = describe(s.windows).toStdString();
    ASSERT_EQ(s.windows.size(), 1u) << p.key.toStdString() << " shows " << seen;
    // The start form (KOIL's is its coil dialog), not a message box in its place.
    const XWindow& w = s.windows[0];
    EXPECT_GE(w.geometry.width(), 800) << p.key.toStdString() << " shows a message at its start: " << seen;
    EXPECT_GE(w.geometry.height(), 550) << seen;
    EXPECT_FALSE(w.title.isEmpty());
    // Still there a moment later.
    QThread::msleep(500);
    EXPECT_EQ(s.process.state(), QProcess::Running) << s.output().toStdString();
    stop(s);
    // A new user's start changes nothing of the installation's registrations.
    EXPECT_EQ(registeredDatabases(root), before);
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
