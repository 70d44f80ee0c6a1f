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
