// WantShow: the finished PDF goes to the desktop's viewer; nothing is shown otherwise.

#include "PdfKit.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class Viewer : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

TEST(WantShow, OpensTheFinishedFileOnlyWhenWanted)
{
    Viewer viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    QTemporaryDir dir;
    for (bool show : {false, true}) {
        kv::PdfKit kit;
        kit.setWantShow(show);
        kit.setFileName(dir.filePath(QStringLiteral("shown.pdf")));
        ASSERT_TRUE(kit.beginDoc());
        EXPECT_TRUE(viewer.opened.isEmpty()); // never before the file is complete
        ASSERT_TRUE(kit.endDoc());
    }
    // An aborted document is never shown.
    {
        kv::PdfKit kit;
        kit.setFileName(dir.filePath(QStringLiteral("aborted.pdf")));
        ASSERT_TRUE(kit.beginDoc());
        kit.abort();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(viewer.opened.size(), 1);
    EXPECT_EQ(viewer.opened[0], QUrl::fromLocalFile(QFileInfo(dir.filePath(QStringLiteral("shown.pdf"))).absoluteFilePath()));
}

#include "test_show.moc"
