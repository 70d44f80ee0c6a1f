// Links and files go to the desktop through the shell, as addresses it can open.

#include "KvShell.h"

#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Desktop : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

TEST(Shell, TextsBecomeTheAddressesTheDesktopOpens)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("sheet.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct Case { QString text; QUrl url; };
    for (const Case& c : {Case{"www.example.be/fiche", QUrl("http://www.example.be/fiche")},
                          Case{"  https://example.be/a b  ", QUrl("https://example.be/a%20b")},
                          Case{f.fileName(), QUrl::fromLocalFile(f.fileName())}}) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(kv::Shell::addressOf(c.text), c.url);
    }
    EXPECT_FALSE(kv::Shell::addressOf("   ").isValid());
}

TEST(Shell, OpenLinkHandsTheAddressToTheDesktop)
{
    Desktop desktop;
    QDesktopServices::setUrlHandler("http", &desktop, "open");
    EXPECT_TRUE(kv::Shell::openLink("www.example.be"));
    EXPECT_FALSE(kv::Shell::openLink(""));
    QDesktopServices::unsetUrlHandler("http");
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0], QUrl("http://www.example.be"));
}

#include "test_shell.moc"
