// A two-page document, portrait then landscape, read back with poppler.

#include "PdfKit.h"
#include "PdfTestTools.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;
using pdftest::kPt;

namespace {

// Draws the sample document on `kit` (drawing or counting).
void drawSample(PdfKit& kit)
{
    // A failed ASSERT leaves this function only, not its caller. The document is still open on
    // return, so the caller has to call endDoc and may add pages first, as the counting test does.
    ASSERT_TRUE(kit.beginDoc()) << kit.lastError().toStdString();
    kit.setFont({QStringLiteral("Arial"), 8});
    kit.textOut(300, 400, QStringLiteral("PortraitTopLeft"));
    kit.frameRect(1000, 600, 1500, 700);
    // The box is 1 unit high while 8 points are about 28 units, so the word has to run out below
    // the box instead of being cut off.
    kit.textRect(1000, 600, 1500, 601, QStringLiteral("RightEdge"), HAlign::Right, VAlign::Top);
    kit.textRect(1000, 800, 1500, 1000, QStringLiteral("Centred"), HAlign::Center, VAlign::Middle);
    kit.textRect(1000, 1100, 1500, 1300, QStringLiteral("BottomLeft"), HAlign::Left, VAlign::Bottom);
    kit.setFont({QStringLiteral("Tahoma"), 10, true});
    kit.textOut(300, 1500, QStringLiteral("TahomaBold"));
    kit.setFont({QStringLiteral("Tahoma"), 10});
    kit.textOut(300, 1600, QStringLiteral("TahomaRegular"));
    kit.setFont({QStringLiteral("Arial"), 12, false, false, true, kitcolor::red});
    kit.textOut(300, 1700, QStringLiteral("RedUnderlined"));
    kit.setPen(kitcolor::black, 1, Qt::DotLine);
    kit.line(300, 1800, 1800, 1800);
    kit.setPen(kitcolor::black, 1, Qt::SolidLine);
    kit.setBrush(kitcolor::silver, true);
    kit.rectangle(300, 1900, 600, 2000);
    kit.ellipse(700, 1900, 800, 2000);
    kit.setFont({QStringLiteral("Arial"), 8});
    // NonAsciiTextReadsBack searches for this very string, so the two have to change together.
    kit.textOut(300, 2100, QStringLiteral("ø 250 mm – 3600 m³/h – 20 °C – 1 250,00 € – Größe"));

    // Turned before newPage, so the new page becomes 2970 by 2100 while the first one is expected
    // to stay portrait.
    kit.setOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(kit.newPage());
    EXPECT_EQ(kit.currentPageWidth(), 2970);
    EXPECT_EQ(kit.currentPageHeight(), 2100);
    kit.setFont({QStringLiteral("Arial"), 8});
    kit.textOut(2500, 200, QStringLiteral("LandscapeFar"));
    kit.textRect(0, 1900, 2970, 2000, QStringLiteral("LandscapeCentre"), HAlign::Center, VAlign::Top);
    // At 90 degrees the text starts at (100, 1500) and climbs the page, so 1500 becomes the bottom
    // of its word box, not the top.
    kit.setFontAngle(90);
    kit.textOut(100, 1500, QStringLiteral("Upwards"));
}

// GoogleTest builds the fixture anew for each test, so each one reads its own PDF in its own
// temporary folder. The kit that wrote it is gone by then; the tests see nothing but the file.
class Document : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pdf() const { return dir.filePath(QStringLiteral("two pages.pdf")); }

    void SetUp() override
    {
        PdfKit kit;
        kit.setWantShow(false);
        kit.setFileName(pdf());
        kit.setTitle(QStringLiteral("Sample"));
        // A failed ASSERT in drawSample does not leave SetUp, but it counts as fatal, so
        // GoogleTest skips the test body.
        drawSample(kit);
        ASSERT_TRUE(kit.endDoc()) << kit.lastError().toStdString();
        EXPECT_EQ(kit.pageCount(), 2);
    }
};

} // namespace

TEST_F(Document, HasTwoPagesPortraitThenLandscapeA4)
{
    ASSERT_TRUE(QFile::exists(pdf()));
    EXPECT_EQ(pdftest::pageCount(pdf()), 2);
    QVector<pdftest::PageBox> pages;
    pdftest::words(pdf(), &pages);
    ASSERT_EQ(pages.size(), 2);
    // A4 in points: 2100 * 72 / 254 = 595.28 and 2970 * 72 / 254 = 841.89; the landscape page has
    // the two swapped.
    EXPECT_NEAR(pages[0].width, 595.28, 0.5);
    EXPECT_NEAR(pages[0].height, 841.89, 0.5);
    EXPECT_NEAR(pages[1].width, 841.89, 0.5);
    EXPECT_NEAR(pages[1].height, 595.28, 0.5);
    const QString info = pdftest::run(QStringLiteral("pdfinfo"), {pdf()});
    // The line end in the pattern closes the value: without it a longer value that merely starts
    // with 1.6 would pass too.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("PDF version:\\s+1\\.6\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Sample\\n")))) << info.toStdString();
}

TEST_F(Document, TextsSitAtTheirPlaces)
{
    const auto w = pdftest::words(pdf());
    // Each text is a single word, because pdftotext -bbox splits at blanks. x and y are kit units
    // and become points at the comparison.
    struct Case { const char* text; int page; double x, y; int edge; };
    // edge: 0 left/top of the word box at (x, y); 1 right edge at x; 2 centre at (x, y);
    // 3 left edge at x and bottom at y.
    const Case cases[] = {
        {"PortraitTopLeft", 1, 300, 400, 0},
        {"RightEdge", 1, 1500, 600, 1},
        {"Centred", 1, 1250, 900, 2},
        {"BottomLeft", 1, 1000, 1300, 3},
        {"TahomaBold", 1, 300, 1500, 0},
        {"LandscapeFar", 2, 2500, 200, 0},
        {"LandscapeCentre", 2, 1485, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const pdftest::Word* word = pdftest::findWord(w, QString::fromLatin1(c.text), c.page);
        ASSERT_NE(word, nullptr);
        const QRectF b = word->box;
        const double tol = 3.0; // points: the word box is the font's, not the ink's
        // Sideways 1 point is allowed, about 3.5 units; vertically 3 points, about 10.6 units. For
        // "Centred" the box 1000-1500 by 800-1000 has its centre at (1250, 900), which is (354.3,
        // 255.1) in points.
        switch (c.edge) {
        case 0:
            EXPECT_NEAR(b.left(), c.x * kPt, 1.0);
            EXPECT_NEAR(b.top(), c.y * kPt, tol);
            break;
        case 1:
            EXPECT_NEAR(b.right(), c.x * kPt, 1.0);
            EXPECT_NEAR(b.top(), c.y * kPt, tol);
            break;
        case 2:
            EXPECT_NEAR(b.center().x(), c.x * kPt, 1.0);
            // A negative y means the height is not checked: "LandscapeCentre" is centred across
            // the page but set at the top of its box, so just its x, 1485 units or 420.9 points,
            // is compared.
            if (c.y >= 0) {
                EXPECT_NEAR(b.center().y(), c.y * kPt, tol);
            }
            break;
        case 3:
            EXPECT_NEAR(b.left(), c.x * kPt, 1.0);
            EXPECT_NEAR(b.bottom(), c.y * kPt, tol);
            break;
        }
    }
}

TEST_F(Document, MeasuredWidthMatchesTheDrawnWord)
{
    const auto w = pdftest::words(pdf());
    const pdftest::Word* word = pdftest::findWord(w, QStringLiteral("PortraitTopLeft"), 1);
    ASSERT_NE(word, nullptr);
    // Measured without a kit, from the font passed in. The result is in kit units, hence the
    // factor kPt.
    const double measured = PdfKit::textWidth(QStringLiteral("PortraitTopLeft"), {QStringLiteral("Arial"), 8});
    EXPECT_NEAR(word->box.width(), measured * kPt, 0.5);
    // Arial 8 is about 2.8 mm high: the word box height tells the point size arrived.
    EXPECT_NEAR(word->box.height(), 8.0 * 1.15, 1.5);
}

TEST_F(Document, EmbedsTahomaAndLiberationSans)
{
    QStringList names;
    // A subset font is listed with a prefix, as in "ABCDEF+Tahoma"; the part after the last '+' is
    // kept, and a name without '+' stays whole.
    for (const QString& n : pdftest::fontNames(pdf()))
        names << n.section(QLatin1Char('+'), -1); // without a subset tag
    EXPECT_TRUE(names.contains(QStringLiteral("Tahoma"))) << names.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Tahoma-Bold"))) << names.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("LiberationSans"))) << names.join(QLatin1Char(' ')).toStdString();
    const QString table = pdftest::run(QStringLiteral("pdffonts"), {pdf()});
    // The first two lines of pdffonts are the headings and the rule below them.
    for (const QString& line : table.split(QLatin1Char('\n')).mid(2)) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList cols = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(cols.size(), 5);
        // Counted from the end, because the type column can hold blanks ("CID TrueType"). The last
        // five are emb, sub, uni and the two numbers of the object ID, so the fifth from the end
        // is emb.
        EXPECT_EQ(cols[cols.size() - 5], QStringLiteral("yes")) << "not embedded: " << line.toStdString();
    }
}

TEST_F(Document, NonAsciiTextReadsBack)
{
    // Content order gives the sentence back as it was drawn. It fails when glyphs cannot be mapped
    // back to characters, even if the page looks right.
    const QString text = pdftest::text(pdf(), false);
    EXPECT_TRUE(text.contains(QStringLiteral("ø 250 mm – 3600 m³/h – 20 °C – 1 250,00 € – Größe")))
        << text.toStdString();
}

TEST_F(Document, RotatedTextReadsUpwards)
{
    // pdftotext lists rotated words too; the word's box is tall and narrow.
    const auto w = pdftest::words(pdf());
    const pdftest::Word* word = pdftest::findWord(w, QStringLiteral("Upwards"), 2);
    ASSERT_NE(word, nullptr);
    EXPECT_GT(word->box.height(), word->box.width());
    // The text starts at y = 1500, or 425.2 points, and rises from there; turned the other way,
    // the word would have its top at this height.
    EXPECT_NEAR(word->box.bottom(), 1500 * kPt, 3.0);
    EXPECT_NEAR(word->box.left(), 100 * kPt, 3.0);
}

TEST(DocumentPrinter, PrintToFileChannelWritesPages)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("printed.pdf"));
    PdfKit kit;
    kit.setChannel(PdfKit::Channel::Printer);
    // The output file lets the printer channel run without a real printer; setFileName is not used
    // here.
    kit.setPrinterOutputFile(out);
    kit.setWantShow(false);
    drawSample(kit);
    // The printer has its own resolution: kit units are mapped onto it.
    ASSERT_NE(kit.painter(), nullptr);
    // Read while the document is open. At 254 dpi one dot would equal one kit unit, and the
    // positions below would come out right even without any scaling.
    EXPECT_NE(kit.painter()->device()->logicalDpiX(), 254);
    ASSERT_TRUE(kit.endDoc()) << kit.lastError().toStdString();
    EXPECT_EQ(pdftest::pageCount(out), 2);
    const auto w = pdftest::words(out);
    const pdftest::Word* word = pdftest::findWord(w, QStringLiteral("RightEdge"), 1);
    ASSERT_NE(word, nullptr);
    EXPECT_NEAR(word->box.right(), 1500 * kPt, 1.0);
    const pdftest::Word* far = pdftest::findWord(w, QStringLiteral("LandscapeFar"), 2);
    ASSERT_NE(far, nullptr);
    // 2500 units are 708.7 points, beyond the 595.3 of a portrait page, so the word fits only if
    // the printer page was turned as well.
    EXPECT_NEAR(far->box.left(), 2500 * kPt, 1.0);
    // The width shows that the letters were scaled along with the positions, not just moved.
    EXPECT_NEAR(far->box.width(),
                PdfKit::textWidth(QStringLiteral("LandscapeFar"), {QStringLiteral("Arial"), 8}) * kPt, 0.5);
    const pdftest::Word* bold = pdftest::findWord(w, QStringLiteral("TahomaBold"), 1);
    ASSERT_NE(bold, nullptr);
    EXPECT_NEAR(bold->box.width(),
                PdfKit::textWidth(QStringLiteral("TahomaBold"), {QStringLiteral("Tahoma"), 10, true}) * kPt, 0.5);
}

TEST(DocumentPrinter, UnknownPrinterIsReported)
{
    PdfKit kit;
    kit.setChannel(PdfKit::Channel::Printer);
    kit.setPrinterName(QStringLiteral("no printer of this name"));
    EXPECT_FALSE(kit.beginDoc());
    EXPECT_FALSE(kit.lastError().isEmpty());
    EXPECT_FALSE(kit.isOpen());
    EXPECT_EQ(kit.painter(), nullptr);
}

TEST(DocumentCounting, CountsPagesAndWritesNothing)
{
    QTemporaryDir dir;
    PdfKit counter(PdfKit::Mode::Count);
    // A name is set on purpose: the folder has to stay empty although the kit knows where it could
    // write.
    counter.setFileName(dir.filePath(QStringLiteral("never.pdf")));
    drawSample(counter);
    // Code that draws through painter() directly has to test for null when the kit is counting.
    EXPECT_TRUE(counter.painter() == nullptr);
    // drawSample left the document open after two pages, so this makes the third.
    ASSERT_TRUE(counter.newPage());
    ASSERT_TRUE(counter.endDoc());
    EXPECT_EQ(counter.pageCount(), 3);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // The same metrics as a drawing kit.
    PdfKit drawer;
    drawer.setFont({QStringLiteral("Tahoma"), 9, true});
    counter.setFont({QStringLiteral("Tahoma"), 9, true});
    EXPECT_DOUBLE_EQ(counter.textWidth(QStringLiteral("Ventilateur 450 GT R")),
                     drawer.textWidth(QStringLiteral("Ventilateur 450 GT R")));
}

TEST(DocumentCounting, PageTotalFromACountingRun)
{
    // Lay out on a counting kit, then draw "n / N" with the total it found.
    auto layout = [](PdfKit& kit, int total) {
        kit.beginDoc();
        int page = 1;
        double y = 100;
        for (int i = 0; i < 150; ++i) {
            if (y + 35 > 2800) {
                kit.newPage();
                ++page;
                y = 100;
            }
            kit.textOut(300, y, QStringLiteral("line %1").arg(i));
            y += 35;
        }
        // The counting run passes 0 as total. This is harmless because the page breaks depend on y
        // alone; a layout that moved with the total could break differently in the second run.
        kit.textOut(300, 2850, QStringLiteral("%1 / %2").arg(page).arg(total));
        kit.endDoc();
    };
    PdfKit counter(PdfKit::Mode::Count);
    layout(counter, 0);
    const int total = counter.pageCount();
    EXPECT_EQ(total, 2);
    QTemporaryDir dir;
    PdfKit kit;
    kit.setWantShow(false);
    kit.setFileName(dir.filePath(QStringLiteral("n.pdf")));
    layout(kit, total);
    EXPECT_EQ(pdftest::pageCount(kit.fileName()), total);
    const QString text = pdftest::text(kit.fileName(), false);
    EXPECT_TRUE(text.contains(QStringLiteral("2 / 2"))) << text.toStdString();
}

TEST(DocumentSettings, DefaultsAndPageSizes)
{
    PdfKit kit;
    EXPECT_EQ(kit.channel(), PdfKit::Channel::Pdf);
    EXPECT_TRUE(kit.wantShow());
    EXPECT_EQ(kit.jpegQuality(), 75);
    EXPECT_EQ(kit.pictureResolution(), 200);
    EXPECT_EQ(kit.pageWidth(), 2100);
    EXPECT_EQ(kit.pageHeight(), 2970);
    kit.setOrientation(QPageLayout::Landscape);
    EXPECT_EQ(kit.pageWidth(), 2970);
    EXPECT_EQ(kit.pageHeight(), 2100);
    // Quality is held to 1-100: 0 becomes 1 and 500 becomes 100, with no error to check.
    kit.setJpegQuality(0);
    EXPECT_EQ(kit.jpegQuality(), 1);
    kit.setJpegQuality(500);
    EXPECT_EQ(kit.jpegQuality(), 100);
    EXPECT_FALSE(kit.setPrinterIndex(-1));
    // With no beginDoc before them, both calls have to return false.
    EXPECT_FALSE(kit.newPage());
    EXPECT_FALSE(kit.endDoc());
    EXPECT_FALSE(kit.lastError().isEmpty());
}
