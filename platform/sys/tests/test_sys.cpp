#include "KvSys.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace kv;

TEST(Sys, ClockIsInjectable) {
    QDateTime fixed(QDate(2023, 5, 24), QTime(23, 59));
    Clock::setOverride([&] { return fixed; });
    EXPECT_EQ(Clock::now(), fixed);
    Clock::setOverride({});
    EXPECT_LT(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())), 5);
}

TEST(Sys, FileInUse) {
    QTemporaryDir d;
    const QString path = d.path() + "/doc.pdf";
    EXPECT_FALSE(isFileInUse(path)); // does not exist
    { QFile f(path); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("x"); }
    EXPECT_FALSE(isFileInUse(path));
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    if (geteuid() != 0) {
        EXPECT_TRUE(isFileInUse(path)); // root may write anyway
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Another process holding the file open.
    QProcess holder;
    holder.start("/bin/sh", {"-c", "exec 3<\"$0\"; exec sleep 30", path});
    ASSERT_TRUE(holder.waitForStarted());
    bool seen = false;
    for (int i = 0; i < 50 && !seen; ++i) { seen = isFileInUse(path); if (!seen) QThread::msleep(20); }
    EXPECT_TRUE(seen);
    holder.kill();
    holder.waitForFinished();
    EXPECT_FALSE(isFileInUse(path));
}

TEST(Sys, FileTimes) {
    QTemporaryDir d;
    const QString path = d.path() + "/f.txt";
    { QFile f(path); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("x"); }
    QDateTime m = fileTime(path, FileTimeKind::Modified);
    QDateTime c = fileTime(path, FileTimeKind::Created);
    EXPECT_LT(qAbs(m.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_LE(c, QDateTime::currentDateTime().addSecs(1));
    EXPECT_THROW(fileTime(d.path() + "/missing", FileTimeKind::Modified), SysError);
}

TEST(Sys, JoinUsesOneSeparator) {
    EXPECT_EQ(Folders::join({"/a/", "\\Common Files\\x", "y"}), "/a/Common Files/x/y");
}

TEST(Sys, RunAndWaitKeepsTheEventLoopRunning) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    EXPECT_EQ(Process::runAndWait("/bin/sh", {"-c", "sleep 0.3; exit 3"}, 20), 3);
    EXPECT_GT(ticks, 3);
    EXPECT_EQ(Process::runAndWait("/nonexistent/program", {}), -1);
}

TEST(Sys, Identity) {
    EXPECT_FALSE(Identity::logonName().isEmpty());
    EXPECT_LE(Identity::logonName().size(), 256);
    EXPECT_FALSE(Identity::hostAddress().isEmpty());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
