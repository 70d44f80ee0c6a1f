#include <KvZip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace kv::zip;

namespace {
QByteArray noise(int n) {
    QByteArray b(n, '\0');
    quint32 x = 12345;
    for (int i = 0; i < n; ++i) { x = x * 1103515245u + 12345u; b[i] = char(x >> 24); }
    return b;
}
} // namespace

TEST(Zip, AddsReplacesAndKeepsEntries) {
    QTemporaryDir dir;
    const QString zip = dir.filePath("a.zip");
    addEntries(zip, {{"one.txt", "first"}, {"two.bin", noise(1000)}});
    EXPECT_EQ(entryNames(zip), (QStringList{"one.txt", "two.bin"}));
    addEntries(zip, {{"one.txt", "second"}, {"three.txt", "3"}});
    QStringList names = entryNames(zip);
    names.sort();
    EXPECT_EQ(names, (QStringList{"one.txt", "three.txt", "two.bin"}));
    EXPECT_EQ(readEntry(zip, "one.txt"), "second");
    EXPECT_EQ(readEntry(zip, "two.bin"), noise(1000));
    EXPECT_THROW(readEntry(zip, "missing"), ZipError);
}

TEST(Zip, RefusesPathsAndNonArchives) {
    QTemporaryDir dir;
    const QString zip = dir.filePath("a.zip");
    for (const char* bad : {"../x", "sub/x", ".", "..", "", "c:\\x"})
        EXPECT_THROW(addEntries(zip, {{bad, "x"}}), ZipError) << bad;
    EXPECT_FALSE(QFile::exists(zip));
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not an archive");
    f.close();
    EXPECT_THROW(addEntries(zip, {{"x", "y"}}), ZipError);
    QFile g(zip);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), "this is not an archive");
}

TEST(Zip, Masks) {
    struct Case { const char* name; bool excluded; };
    for (Case c : {Case{"BoxLib.dll", true}, Case{"boxlib.DLL", true}, Case{"x.old", true}, Case{"X.OLD", true},
                   Case{"DatasKalvorGroup.EDBCat", false}, Case{"EDBEngine.ini", false}, Case{"dll.txt", false},
                   Case{"a.older", false}})
        EXPECT_EQ(matchesMasks(c.name, "*.dll;*.Old"), c.excluded) << c.name;
}

TEST(Zip, FailingWriteKeepsTheArchiveAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString zip = dir.filePath("a.zip");
    addEntries(zip, {{"keep.txt", "kept"}});
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // Files may not grow beyond 8 KiB: writing the temporary archive fails half way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        addEntries(zip, {{"big.bin", noise(200000)}});
    } catch (const ZipError&) {
        threw = true;
    }
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(threw);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.zip"});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // A folder that does not exist: nothing is written anywhere.
    EXPECT_THROW(addEntries(dir.filePath("none/b.zip"), {{"x", "y"}}), ZipError);
}
