// Writing: through a temporary file in the target folder, renamed only when the
// document is complete; abort and failures leave an earlier file untouched.

#include "PdfKit.h"
#include "PdfTestTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

using namespace kv;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
}

bool writeOnePage(const QString& file, const QString& text)
{
    PdfKit kit;
    kit.setWantShow(false);
    kit.setFileName(file);
    if (!kit.beginDoc())
        return false;
    kit.textOut(300, 300, text);
    return kit.endDoc();
}

} // namespace

TEST(Writing, NothingAppearsBeforeEndDocAndNoTemporaryIsLeft)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Projet.pdf"));
    PdfKit kit;
    kit.setWantShow(false);
    kit.setFileName(file);
    ASSERT_TRUE(kit.beginDoc());
    kit.textOut(300, 300, QStringLiteral("Final"));
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_TRUE(kit.endDoc());
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("Projet.pdf")});
    EXPECT_TRUE(readAll(file).startsWith("%PDF-1.6"));
    EXPECT_FALSE(kit.isOpen());
    // The permissions of any new file the user writes, not those of a private temporary.
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(QFileInfo(file).permissions(), QFileInfo(plain.fileName()).permissions());
}

TEST(Writing, AbortLeavesTheEarlierFileUntouched)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Projet.pdf"));
    ASSERT_TRUE(writeOnePage(file, QStringLiteral("Earlier")));
    const QByteArray before = readAll(file);

    {
        PdfKit kit;
        kit.setWantShow(false);
        kit.setFileName(file);
        ASSERT_TRUE(kit.beginDoc());
        kit.textOut(300, 300, QStringLiteral("Later"));
        kit.newPage();
        kit.abort();
        EXPECT_FALSE(kit.isOpen());
        EXPECT_FALSE(kit.endDoc());
    }
    EXPECT_EQ(readAll(file), before);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("Projet.pdf")});

    // A kit destroyed with its document open aborts it the same way.
    {
        PdfKit kit;
        kit.setWantShow(false);
        kit.setFileName(file);
        ASSERT_TRUE(kit.beginDoc());
        kit.textOut(300, 300, QStringLiteral("Dropped"));
    }
    EXPECT_EQ(readAll(file), before);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("Projet.pdf")});

    // A completed document replaces it.
    ASSERT_TRUE(writeOnePage(file, QStringLiteral("Replacement")));
    EXPECT_TRUE(pdftest::text(file).contains(QStringLiteral("Replacement")));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("Projet.pdf")});
}

TEST(Writing, FailuresAreReported)
{
    QTemporaryDir dir;
    struct Case { QString file; };
    const Case cases[] = {
        {QString()},                                                 // no name
        {dir.filePath(QStringLiteral("no such folder/x.pdf"))},      // missing folder
        {dir.path()},                                                // a folder
        {dir.filePath(QStringLiteral("file.txt/x.pdf"))},            // below a plain file
    };
    QFile plain(dir.filePath(QStringLiteral("file.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        PdfKit kit;
        kit.setWantShow(false);
        kit.setFileName(c.file);
        EXPECT_FALSE(kit.beginDoc());
        EXPECT_FALSE(kit.lastError().isEmpty());
        EXPECT_FALSE(kit.isOpen());
    }
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("file.txt")});
}

TEST(Writing, FolderGoneBeforeEndDocIsAFailure)
{
    QTemporaryDir dir;
    const QString sub = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(sub));
    PdfKit kit;
    kit.setWantShow(false);
    kit.setFileName(QDir(sub).filePath(QStringLiteral("Projet.pdf")));
    ASSERT_TRUE(kit.beginDoc());
    kit.textOut(300, 300, QStringLiteral("Lost"));
    ASSERT_TRUE(QDir(sub).removeRecursively());
    EXPECT_FALSE(kit.endDoc());
    EXPECT_FALSE(kit.lastError().isEmpty());
    EXPECT_FALSE(kit.isOpen());
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

namespace {

// Folder permissions do not bind root, as whom CI runs. There a case runs again in a child
// process of this test program as an unprivileged user (nobody), where they bind; its result
// is the child's, which must have run the case (not skipped it).
void runUnprivileged(const char* test)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), QDir::tempPath());
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([] {
        const passwd* pw = getpwnam("nobody");
        const uid_t uid = pw ? pw->pw_uid : 65534;
        const gid_t gid = pw ? pw->pw_gid : 65534;
        // Any step refused: the child stops before the case, and the parent says so.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(97);
    });
    child.start();
    ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    ASSERT_NE(child.exitCode(), 97) << "the unprivileged user could not be taken";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test."))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("SKIPPED"))) << out.toStdString();
}

} // namespace

TEST(Writing, ReadOnlyFolderFailsAndLeavesTheTarget)
{
    if (geteuid() == 0)
        return runUnprivileged("Writing.ReadOnlyFolderFailsAndLeavesTheTarget");
    QTemporaryDir dir;
    const QString sub = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString file = QDir(sub).filePath(QStringLiteral("Projet.pdf"));
    ASSERT_TRUE(writeOnePage(file, QStringLiteral("Earlier")));
    const QByteArray before = readAll(file);
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(sub).isWritable()) { // a user whom permissions do not bind, root apart
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "folder permissions are not enforced for this user";
    }
    PdfKit kit;
    kit.setWantShow(false);
    kit.setFileName(file);
    EXPECT_FALSE(kit.beginDoc());
    EXPECT_FALSE(kit.lastError().isEmpty());
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readAll(file), before);
    EXPECT_EQ(entries(sub), QStringList{QStringLiteral("Projet.pdf")});
}

TEST(Writing, ASecondBeginDocIsRefused)
{
    QTemporaryDir dir;
    PdfKit kit;
    kit.setWantShow(false);
    kit.setFileName(dir.filePath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(kit.beginDoc());
    EXPECT_FALSE(kit.beginDoc());
    EXPECT_TRUE(kit.isOpen());
    EXPECT_TRUE(kit.endDoc());
    EXPECT_EQ(pdftest::pageCount(kit.fileName()), 1);
}

// An aborted job on the printer prints nothing: printed into a file, no file is left.
TEST(Writing, AbortedPrinterJobLeavesNoPrintedFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    PdfKit kit;
    kit.setChannel(PdfKit::Channel::Printer);
    kit.setPrinterOutputFile(file);
    ASSERT_TRUE(kit.beginDoc()) << kit.lastError().toStdString();
    kit.textOut(300, 300, QStringLiteral("Half a job"));
    kit.newPage();
    kit.abort();
    EXPECT_FALSE(kit.isOpen());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(entries(dir.path()).isEmpty());
    // The same job ended is printed.
    ASSERT_TRUE(kit.beginDoc());
    kit.textOut(300, 300, QStringLiteral("Whole job"));
    ASSERT_TRUE(kit.endDoc());
    EXPECT_TRUE(QFile::exists(file));
}
