// Web addresses go to the desktop's browser; nothing else does.

#include "KvShell.h"

#include <QDesktopServices>
#include <QObject>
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

TEST(Shell, TextsGiveWebAddressesOnly)
{
    struct Case { const char* text; const char* url; }; // url empty: refused
    for (const Case& c : {Case{"www.example.be/fiche", "https://www.example.be/fiche"},
                          Case{"  http://example.be/a b  ", "http://example.be/a%20b"},
                          Case{"HTTPS://Example.be", "https://example.be"},
                          Case{"www.example.be:8080/x", "https://www.example.be:8080/x"},
                          Case{"", ""}, Case{"   ", ""},
                          Case{"file:///etc/passwd", ""}, Case{"mailto:sales@example.be", ""},
                          Case{"javascript:alert(1)", ""}, Case{"vendorapp://run?x=1", ""},
                          Case{"https://user:secret@example.be", ""}, Case{"mailto:x@example.be", ""}}) {
        SCOPED_TRACE(c.text);
        const QUrl u = kv::Shell::webAddress(QString::fromUtf8(c.text));
        if (*c.url)
            EXPECT_EQ(u, QUrl(QString::fromUtf8(c.url)));
        else
            EXPECT_FALSE(u.isValid()) << u.toString().toStdString();
    }
}

TEST(Shell, OpenWebLinkHandsTheAddressToTheDesktop)
{
    Desktop desktop;
    QDesktopServices::setUrlHandler("https", &desktop, "open");
    QDesktopServices::setUrlHandler("file", &desktop, "open");
    EXPECT_TRUE(kv::Shell::openWebLink("www.example.be"));
    EXPECT_FALSE(kv::Shell::openWebLink(""));
    EXPECT_FALSE(kv::Shell::openWebLink("file:///etc/passwd"));
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0], QUrl("https://www.example.be"));
}

#include "test_shell.moc"
