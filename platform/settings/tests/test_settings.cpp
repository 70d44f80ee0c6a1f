#include "KvSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kv::SettingsStore;

namespace {
struct Store {
    QTemporaryDir dir;
    QString userFile() const { return dir.path() + "/user/Kalvor Group/user.ini"; }
    QString machineFile() const { return dir.path() + "/machine/Kalvor Group/machine.ini"; }
    SettingsStore make() const { return SettingsStore(userFile(), machineFile()); }
};
void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}
} // namespace

TEST(Settings, NamesIgnoreCaseAndMayHoldSlash) {
    Store s;
    SettingsStore st = s.make();
    ASSERT_TRUE(st.writeString("Commun\\User", "Devise", "EUR"));
    ASSERT_TRUE(st.writeString("Commun\\User", "DebitL/S", "1"));
    EXPECT_EQ(st.readString("commun\\user", "devise"), "EUR");
    EXPECT_TRUE(st.readBool("Commun\\User", "debitl/s", false));
    st.writeString("COMMUN\\USER", "DEVISE", "USD");
    EXPECT_EQ(st.user().valueNames("Commun\\User").size(), 2);
    // A second store on the same file sees the writes.
    SettingsStore other = s.make();
    EXPECT_EQ(other.readString("Commun\\User", "Devise"), "USD");
}

TEST(Settings, ReadSemantics) {
    Store s;
    SettingsStore st = s.make();
    EXPECT_EQ(st.readString("A", "missing", "def"), "def");
    st.writeString("A", "empty", "");
    EXPECT_EQ(st.readString("A", "empty", "def"), "");
    st.writeString("A", "word", "abc");
    EXPECT_EQ(st.readInteger("A", "word", 7), 7);
    EXPECT_EQ(st.readInteger("A", "empty", 7), 7);
    st.writeString("A", "n", "-12");
    EXPECT_EQ(st.readInteger("A", "n", 7), -12);
    EXPECT_TRUE(st.readBool("A", "n", false));
    st.writeString("A", "multi", "line1\nline2\\x=y");
    EXPECT_EQ(s.make().readString("A", "multi"), "line1\nline2\\x=y");
}

TEST(Settings, MachineRootIsReadOnlyAndMissingReadsEmpty) {
    Store s;
    SettingsStore st = s.make();
    EXPECT_EQ(st.machineValue("Kalvor Group\\Commun", "IconName"), "");
    QDir().mkpath(QFileInfo(s.machineFile()).absolutePath());
    writeFile(s.machineFile(), "[Kalvor Group\\Commun]\nIconName=Kalvor.ico\n");
    EXPECT_EQ(st.machineValue("kalvor group\\commun", "iconname"), "Kalvor.ico");
}

TEST(Settings, DamagedFileIsReportedOnceAndKept) {
    Store s;
    QDir().mkpath(QFileInfo(s.userFile()).absolutePath());
    const QByteArray junk("[Commun\\User]\nthis line has no equals sign\n");
    writeFile(s.userFile(), junk);
    SettingsStore st = s.make();
    QStringList reported;
    st.setDamagedReporter([&](const QString& p) { reported << p; });
    EXPECT_EQ(st.readString("Commun\\User", "Devise", "EUR"), "EUR");
    EXPECT_EQ(st.readString("Commun\\User", "Taux", "1"), "1");
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0], s.userFile());
    ASSERT_TRUE(st.writeString("Commun\\User", "Devise", "EUR"));
    QFile copy(s.userFile() + ".damaged");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), junk);
    EXPECT_EQ(s.make().readString("Commun\\User", "Devise"), "EUR");
}

TEST(Settings, EnvironmentPaths) {
    QTemporaryDir d;
    qputenv("XDG_CONFIG_HOME", d.path().toUtf8());
    qputenv("XDG_CONFIG_DIRS", (d.path() + "/m1:/nonexistent").toUtf8());
    EXPECT_EQ(SettingsStore::defaultUserFile(), d.path() + "/Kalvor Group/user.ini");
    EXPECT_EQ(SettingsStore::defaultMachineFile(), d.path() + "/m1/Kalvor Group/machine.ini");
}

// A program's machine settings: the installation's own file beside the program folders first,
// then each folder of XDG_CONFIG_DIRS in order (relative ones skipped, /etc/xdg when none); the
// first file that holds a value gives it, and names the file; a value none holds belongs in
// the installation's file.
TEST(Settings, MachineValuesFromTheInstallationsOwnFileFirst) {
    QTemporaryDir d;
    const QString program = d.path() + "/suite/Prog Serie/";
    QDir().mkpath(program);
    const QString own = d.path() + "/suite/etc/xdg/Kalvor Group/machine.ini";
    const QString first = d.path() + "/x1/Kalvor Group/machine.ini", second = d.path() + "/x2/Kalvor Group/machine.ini";
    for (const QString& f : {own, first, second}) QDir().mkpath(QFileInfo(f).path());
    writeFile(own, "[Kalvor Group\\Prog Serie\\Customize]\nA=own\n");
    writeFile(first, "[Kalvor Group\\Prog Serie\\Customize]\nA=first\nB=first\n");
    writeFile(second, "[Kalvor Group\\Prog Serie\\Customize]\nB=second\nC=second\n");
    qputenv("XDG_CONFIG_DIRS", (d.path() + "/x1:relative/x:" + d.path() + "/x2:" + d.path() + "/suite/etc/xdg").toUtf8());
    EXPECT_EQ(SettingsStore::machineFilesFor(program), (QStringList{own, first, second}));
    SettingsStore st(d.path() + "/user.ini", SettingsStore::machineFilesFor(program));
    const QString key = "Kalvor Group\\Prog Serie\\Customize";
    struct Case {
        const char* name;
        const char* value;
        QString file;
    };
    for (const Case& c : {Case{"a", "own", own}, Case{"B", "first", first}, Case{"c", "second", second}, Case{"D", "", own}}) {
        EXPECT_EQ(st.machineValue(key, c.name), c.value) << c.name;
        EXPECT_EQ(st.machineFileOf(key, c.name), c.file) << c.name;
        EXPECT_EQ(st.machineHasValue(key, c.name), QString(c.value) != "") << c.name;
    }
    for (const char* dirs : {"", ":", "relative"}) {
        qputenv("XDG_CONFIG_DIRS", dirs);
        EXPECT_EQ(SettingsStore::defaultMachineFiles(), QStringList{"/etc/xdg/Kalvor Group/machine.ini"}) << dirs;
    }
    qunsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(SettingsStore::defaultMachineFiles(), QStringList{"/etc/xdg/Kalvor Group/machine.ini"});
    EXPECT_EQ(SettingsStore::machineFilesFor(program).value(0), own);
}

// A settings folder that takes no file (here a file where the folder should be, which holds
// for root too): the first write that fails is reported once with the folder; what was
// written stays in effect for the run, also in a batch.
TEST(Settings, AFolderThatTakesNoFileIsReportedOnceAndTheWritesStayInEffect) {
    QTemporaryDir d;
    writeFile(d.path() + "/Kalvor Group", "not a folder");
    SettingsStore st(d.path() + "/Kalvor Group/user.ini", d.path() + "/machine.ini");
    QStringList reported;
    st.setWriteFailedReporter([&](const QString& folder, const QString& reason) {
        EXPECT_FALSE(reason.isEmpty());
        reported << folder;
    });
    EXPECT_FALSE(st.writeString("Commun\\User", "Adresse1", "Nowhere Ltd"));
    EXPECT_FALSE(st.writeInteger("Commun\\User", "Languageid", 3));
    {
        SettingsStore::Batch batch(st);
        st.writeString("Commun\\Dealer", "Dealer1", "D1");
    }
    EXPECT_EQ(reported, QStringList{d.path() + "/Kalvor Group"});
    EXPECT_EQ(st.readString("Commun\\User", "adresse1"), "Nowhere Ltd");
    EXPECT_EQ(st.readInteger("Commun\\User", "Languageid", 1), 3);
    EXPECT_EQ(st.readString("Commun\\Dealer", "Dealer1"), "D1");
    EXPECT_FALSE(QFileInfo(d.path() + "/Kalvor Group").isDir());
}
