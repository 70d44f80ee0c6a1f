// Pictures: the .wmf/.bmp names the documents use find our .svg/.png files, SVG stays
// vector, white can be transparent, missing files are reported and never stop the document.

#include "KvPicture.h"
#include "PdfKit.h"
#include "PdfTestTools.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Raster pictures may arrive JPEG-compressed: colours within a few steps.
::testing::AssertionResult near(const QColor& got, const QColor& want, int tol = 8)
{
    // Each channel is compared on its own and the limit counts as a match: 247 passes for 255, 246
    // does not. The result object carries both colours into the failure message.
    if (std::abs(got.red() - want.red()) <= tol && std::abs(got.green() - want.green()) <= tol
        && std::abs(got.blue() - want.blue()) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got.name().toStdString() << ", want "
                                         << want.name().toStdString();
}

// Each test gets a fresh folder "Drawings" holding only .svg and .png files, while the tests
// mostly ask for .wmf and .bmp names. "Both" exists in the two kinds, so that the choice between
// them can be tested.
class Pictures : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString drawings;

    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Drawings")));
        // Has to be set before the first path() or writeSvg() call, since both build on it.
        drawings = dir.filePath(QStringLiteral("Drawings"));
        // A logo: white ground, red square in the middle.
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(Qt::white);
        // The painter is a temporary and ends with this statement, so the painting is finished
        // before the image is saved. The square covers pixels 10 to 29 each way.
        QPainter(&logo).fillRect(10, 10, 20, 20, Qt::red);
        ASSERT_TRUE(logo.save(path(QStringLiteral("logoPrint.png"))));
        writeSvg(QStringLiteral("IRS.svg"));
        writeSvg(QStringLiteral("Both.svg"));
        ASSERT_TRUE(logo.save(path(QStringLiteral("Both.png"))));
        // Far more pixels than the resolution test lets through, in one plain colour.
        QImage big(2000, 2000, QImage::Format_RGB32);
        big.fill(QColor(20, 200, 20));
        ASSERT_TRUE(big.save(path(QStringLiteral("big.png"))));
    }

    QString path(const QString& name) const { return QDir(drawings).filePath(name); }

    void writeSvg(const QString& name)
    {
        QFile f(path(name));
        // On failure the ASSERT returns from writeSvg only, and SetUp goes on to the next file. On
        // success the file is flushed and closed when f goes out of scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Twice as wide as high, in one colour, #000080, which the page test looks up as (0, 0,
        // 128).
        f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" viewBox=\"0 0 200 100\">"
                "<rect x=\"0\" y=\"0\" width=\"200\" height=\"100\" fill=\"#000080\"/></svg>");
    }

    QString pdf(const QString& name) const { return dir.filePath(name); }
};

} // namespace

TEST_F(Pictures, MetafileAndBitmapNamesFindSvgAndPng)
{
    struct Case { QString asked; QString found; };
    const Case cases[] = {
        {path(QStringLiteral("logoPrint.bmp")), path(QStringLiteral("logoPrint.png"))},
        {path(QStringLiteral("IRS.wmf")), path(QStringLiteral("IRS.svg"))},
        {path(QStringLiteral("Both.wmf")), path(QStringLiteral("Both.svg"))},
        {path(QStringLiteral("Both.bmp")), path(QStringLiteral("Both.png"))},
        {path(QStringLiteral("IRS.svg")), path(QStringLiteral("IRS.svg"))},
        // The documents name "drawings\IRS.wmf"; the folder is "Drawings".
        {dir.filePath(QStringLiteral("drawings/IRS.WMF")), path(QStringLiteral("IRS.svg"))},
        {dir.filePath(QStringLiteral("DRAWINGS/LOGOPRINT.bmp")), path(QStringLiteral("logoPrint.png"))},
        {path(QStringLiteral("nothing.wmf")), QString()},
        {path(QStringLiteral("logoPrint.jpg")), QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.toStdString());
        EXPECT_EQ(KvPicture::resolve(c.asked), c.found);
    }
}

TEST_F(Pictures, LoadGivesSizeAndKind)
{
    KvPicture svg, png, missing;
    ASSERT_TRUE(svg.load(path(QStringLiteral("IRS.wmf"))));
    EXPECT_TRUE(svg.isVector());
    EXPECT_EQ(svg.pixelSize(), QSize(200, 100));
    ASSERT_TRUE(png.load(path(QStringLiteral("logoPrint.bmp"))));
    EXPECT_FALSE(png.isVector());
    EXPECT_EQ(png.pixelSize(), QSize(40, 40));
    QString err;
    EXPECT_FALSE(missing.load(path(QStringLiteral("gone.bmp")), &err));
    EXPECT_TRUE(missing.isNull());
    // The message has to name the file that was asked for, not a .png tried in its place.
    EXPECT_TRUE(err.contains(QStringLiteral("gone.bmp"))) << err.toStdString();

    // A file that is there but is no picture.
    QFile junk(path(QStringLiteral("junk.png")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    // Closed first, because the bytes may still sit in the buffer and load would then find an
    // empty file.
    junk.close();
    KvPicture bad;
    EXPECT_FALSE(bad.load(junk.fileName(), &err));
    EXPECT_TRUE(bad.isNull());
    // err still held the "gone.bmp" message, so finding "junk.png" shows that the second failure
    // wrote its own.
    EXPECT_TRUE(err.contains(QStringLiteral("junk.png")));
}

TEST_F(Pictures, MissingPictureIsReportedAndTheDocumentCompletes)
{
    PdfKit kit;
    kit.setWantShow(false);
    kit.setFileName(pdf(QStringLiteral("missing.pdf")));
    ASSERT_TRUE(kit.beginDoc());
    EXPECT_FALSE(kit.drawPicture(path(QStringLiteral("logoZEK.bmp")), 1700, 10, 1980, 130, true));
    EXPECT_TRUE(kit.lastError().contains(QStringLiteral("logoZEK.bmp"))) << kit.lastError().toStdString();
    // Drawn after the failed picture, to show that the open document can still be used.
    kit.textOut(200, 200, QStringLiteral("StillHere"));
    ASSERT_TRUE(kit.endDoc()) << kit.lastError().toStdString();
    EXPECT_EQ(pdftest::pageCount(kit.fileName()), 1);
    EXPECT_TRUE(pdftest::text(kit.fileName()).contains(QStringLiteral("StillHere")));

    PdfKit counter(PdfKit::Mode::Count);
    counter.beginDoc();
    // A counting kit draws nothing but still tells a missing picture from a present one, so a
    // counting run gives the same answers as a drawing run.
    EXPECT_FALSE(counter.drawPicture(path(QStringLiteral("logoZEK.bmp")), 0, 0, 10, 10));
    EXPECT_TRUE(counter.drawPicture(path(QStringLiteral("logoPrint.bmp")), 0, 0, 10, 10));
    counter.endDoc();
}

TEST_F(Pictures, SvgIsVectorPngIsAnImageBothStretched)
{
    PdfKit kit;
    kit.setWantShow(false);
    kit.setFileName(pdf(QStringLiteral("pictures.pdf")));
    ASSERT_TRUE(kit.beginDoc());
    // A 2:1 drawing stretched into a tall box: the aspect ratio is the box's.
    ASSERT_TRUE(kit.drawPicture(path(QStringLiteral("IRS.wmf")), 200, 200, 400, 800));
    ASSERT_TRUE(kit.endDoc());
    // No image in the file means that the drawing was not turned into pixels on the way.
    EXPECT_EQ(pdftest::imageCount(kit.fileName()), 0);
    const int dpi = 127; // five pixels per millimetre: one pixel per 2 units
    QImage page = pdftest::renderPage(kit.fileName(), 1, dpi);
    // page is captured by reference, so after the assignment further down the same lambda reads
    // the second PDF. Units are halved to get pixels: (300, 500) is pixel (150, 250).
    auto at = [&](double x, double y) { return QColor(page.pixel(int(x / 2), int(y / 2))); };
    EXPECT_EQ(at(300, 500), QColor(0, 0, 128));
    // Close to the lower left corner of the box. With its 2:1 shape kept, the drawing would be 100
    // units high in a box 200 wide, and this point would be white.
    EXPECT_EQ(at(210, 790), QColor(0, 0, 128));
    // The three white points lie 10 units, or 5 pixels, outside the left, lower and right edges.
    EXPECT_EQ(at(190, 500), QColor(Qt::white));
    EXPECT_EQ(at(300, 810), QColor(Qt::white));
    EXPECT_EQ(at(410, 300), QColor(Qt::white));

    PdfKit raster;
    raster.setWantShow(false);
    raster.setFileName(pdf(QStringLiteral("raster.pdf")));
    ASSERT_TRUE(raster.beginDoc());
    ASSERT_TRUE(raster.drawPicture(path(QStringLiteral("logoPrint.bmp")), 200, 200, 600, 400));
    ASSERT_TRUE(raster.endDoc());
    // At least one, because pdfimages lists a mask as an entry of its own.
    EXPECT_GE(pdftest::imageCount(raster.fileName()), 1);
    page = pdftest::renderPage(raster.fileName(), 1, dpi);
    // The 40 x 40 logo is stretched to 400 by 200 units, 10 units a pixel across and 5 down, so
    // the red square covers 300-500 by 250-350.
    EXPECT_TRUE(near(at(400, 300), Qt::red)); // the red square in the middle
    EXPECT_TRUE(near(at(230, 220), Qt::white));
    EXPECT_TRUE(near(at(190, 300), Qt::white));
    EXPECT_TRUE(near(at(610, 300), Qt::white));
}

TEST_F(Pictures, WhiteIsTransparentWhereAsked)
{
    // Both turns write the same file name; each page is rendered before the next turn replaces it.
    for (bool transparent : {true, false}) {
        SCOPED_TRACE(transparent);
        PdfKit kit;
        kit.setWantShow(false);
        kit.setFileName(pdf(QStringLiteral("white.pdf")));
        ASSERT_TRUE(kit.beginDoc());
        kit.setBrush(kitcolor::blue, true);
        // Larger than the picture on all sides, so blue shows wherever the picture lets the ground
        // through.
        kit.fillRect(100, 100, 700, 700);
        ASSERT_TRUE(kit.drawPicture(path(QStringLiteral("logoPrint.bmp")), 200, 200, 600, 600, transparent));
        ASSERT_TRUE(kit.endDoc());
        const QImage page = pdftest::renderPage(kit.fileName(), 1, 127);
        // The logo takes 10 units a pixel here: 230 falls on its white margin (pixel 3), 400 in
        // the red square (300 to 500).
        const QColor corner(page.pixel(230 / 2, 230 / 2)); // 127 dpi: one pixel per 2 units
        const QColor middle(page.pixel(400 / 2, 400 / 2));
        EXPECT_TRUE(near(corner, transparent ? QColor(Qt::blue) : QColor(Qt::white)));
        EXPECT_TRUE(near(middle, Qt::red));
    }
}

TEST_F(Pictures, RasterResolutionIsCappedAtThePaintedSize)
{
    PdfKit kit;
    kit.setWantShow(false);
    kit.setPictureResolution(200);
    kit.setFileName(pdf(QStringLiteral("dpi.pdf")));
    ASSERT_TRUE(kit.beginDoc());
    // 254 units = 1 inch: at most 200 pixels across.
    ASSERT_TRUE(kit.drawPicture(path(QStringLiteral("big.png")), 100, 100, 354, 354));
    ASSERT_TRUE(kit.endDoc());
    const QStringList lines = pdftest::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), kit.fileName()})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Headings, a rule and at least one image; the first image is in lines[2], whose columns start
    // with page, num, type, width and height.
    ASSERT_GE(lines.size(), 3);
    const QStringList cols = lines[2].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(cols.size(), 5);
    // The source is 2000 pixels wide and the box 1 inch, so at 200 per inch exactly 200 are
    // expected, not merely fewer than before.
    EXPECT_EQ(cols[3].toInt(), 200) << lines[2].toStdString(); // width
    EXPECT_EQ(cols[4].toInt(), 200);                           // height
}

TEST(PictureTransparency, OnlyPureWhiteBecomesTransparent)
{
    QImage img(3, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 255, 255));
    // One step off white in a single channel is enough to stay opaque.
    img.setPixel(1, 0, qRgb(254, 255, 255));
    img.setPixel(2, 0, qRgb(0, 0, 0));
    const QImage out = KvPicture::whiteToTransparent(img);
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(out.pixel(1, 0)), 255);
    EXPECT_EQ(qAlpha(out.pixel(2, 0)), 255);
}

// A drawing's words stand in the same place whatever font the painter was left with: the
// hinting of the application's default font is a matter of the screen, not of the drawing.
TEST_F(Pictures, SvgWordsAreSetTheSameWhateverThePainterFontHints)
{
    QFile f(path(QStringLiteral("Words.svg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1123\" height=\"794\" viewBox=\"0 0 1123 794\">"
            "<rect x=\"743\" y=\"684\" width=\"360\" height=\"90\" fill=\"none\" stroke=\"#000\"/>"
            "<text x=\"760\" y=\"746\" font-family=\"Tahoma, sans-serif\" font-size=\"15\">TESSEL UNIT DV 1000 RAL 9002</text>"
            "<text x=\"82\" y=\"452\" font-family=\"Tahoma, sans-serif\" font-size=\"14\" text-anchor=\"middle\" "
            "transform=\"rotate(-90 82 452)\">1100</text></svg>");
    f.close();
    // The first entry gives the reference page that the others are compared with.
    const QFont::HintingPreference hintings[] = {QFont::PreferDefaultHinting, QFont::PreferFullHinting,
                                                 QFont::PreferVerticalHinting, QFont::PreferNoHinting};
    QVector<QImage> pages;
    for (const QFont::HintingPreference hinting : hintings) {
        SCOPED_TRACE(int(hinting));
        PdfKit kit;
        kit.setWantShow(false);
        kit.setFileName(pdf(QStringLiteral("words%1.pdf").arg(int(hinting))));
        ASSERT_TRUE(kit.beginDoc());
        // The painter exists only once beginDoc has succeeded. Its own font is kept and just the
        // hinting changed, so nothing else differs between the runs.
        QFont left = kit.painter()->font();
        left.setHintingPreference(hinting);
        kit.painter()->setFont(left);
        ASSERT_TRUE(kit.drawPicture(path(QStringLiteral("Words.svg")), 80, 80, 2890, 2020));
        ASSERT_TRUE(kit.endDoc());
        pages << pdftest::renderPage(kit.fileName(), 1, 150);
        // Two null images compare equal, so without this check failed renderings would pass as
        // identical pages. Leaving the test here also keeps pages and hintings in step for the
        // index below.
        ASSERT_FALSE(pages.last().isNull());
    }
    for (int i = 1; i < pages.size(); ++i) EXPECT_TRUE(pages[i] == pages[0]) << "hinting " << int(hintings[i]);
}
