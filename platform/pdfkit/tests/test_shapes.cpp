// Shapes, pens, brushes and text colour, rendered back at one pixel per kit unit.

#include "PdfKit.h"
#include "PdfTestTools.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace kv;

namespace {

class Shapes : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QImage page; // 254 dpi: pixel (x, y) is kit unit (x, y)

    void SetUp() override
    {
        PdfKit kit;
        kit.setWantShow(false);
        kit.setFileName(dir.filePath(QStringLiteral("shapes.pdf")));
        ASSERT_TRUE(kit.beginDoc());
        kit.setBrush(kitcolor::silver, true);
        kit.frameRect(100, 100, 300, 200);      // outline only, whatever the brush
        kit.rectangle(400, 100, 600, 200);      // outline and silver fill
        kit.setBrushSolid(false);
        kit.rectangle(700, 100, 900, 200);      // clear brush: outline only
        kit.setBrush(kitcolor::red, true);
        kit.fillRect(1000, 100, 1200, 200);     // fill only
        kit.setPen(kitcolor::blue, 10);         // 1 mm
        kit.line(100, 300, 1200, 300);
        kit.setPen(kitcolor::black, 4, Qt::DotLine);
        kit.line(100, 400, 1200, 400);
        kit.setPen(kitcolor::black, 1);
        kit.setBrush(kitcolor::btnFace, true);
        kit.ellipse(100, 500, 300, 700);
        kit.setFont({QStringLiteral("Arial"), 20, false, false, true, kitcolor::red});
        kit.textOut(400, 500, QStringLiteral("HHHH"));
        ASSERT_TRUE(kit.endDoc());
        page = pdftest::renderPage(kit.fileName(), 1, 254, QRect(0, 0, 1300, 800));
        ASSERT_FALSE(page.isNull());
    }

    QColor at(int x, int y) const { return QColor(page.pixel(x, y)); }
    static bool dark(const QColor& c) { return qGray(c.rgb()) < 100; }
    // A 0.1 mm line is one pixel wide and may fall between two: look around.
    bool edge(int x, int y) const
    {
        int least = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                least = std::min(least, qGray(page.pixel(x + dx, y + dy)));
        return least < 160;
    }
};

} // namespace

TEST_F(Shapes, FramesFillsAndBrushes)
{
    EXPECT_TRUE(edge(100, 150));             // frame edges
    EXPECT_TRUE(edge(200, 200));
    EXPECT_EQ(at(200, 150), QColor(Qt::white));  // frame interior
    EXPECT_TRUE(edge(400, 150));
    EXPECT_EQ(at(500, 150), kitcolor::silver);   // filled rectangle
    EXPECT_EQ(at(800, 150), QColor(Qt::white));  // clear brush
    EXPECT_TRUE(edge(900, 150));
    EXPECT_EQ(at(1100, 150), kitcolor::red);     // fill without outline
    EXPECT_EQ(at(1000, 150), kitcolor::red);
    EXPECT_EQ(at(1100, 98), QColor(Qt::white));
    EXPECT_EQ(at(200, 600), kitcolor::btnFace);  // ellipse centre
    EXPECT_EQ(at(105, 505), QColor(Qt::white));  // outside the ellipse, inside its box
    EXPECT_TRUE(edge(100, 600));
}

TEST_F(Shapes, PenWidthAndStyle)
{
    int thick = 0;
    for (int y = 280; y < 320; ++y)
        thick += at(600, y).blue() > 200 && at(600, y).red() < 60;
    EXPECT_NEAR(thick, 10, 1);
    int runs = 0;
    bool was = false;
    for (int x = 100; x < 1200; ++x) {
        const bool d = dark(at(x, 400));
        runs += d && !was;
        was = d;
    }
    EXPECT_GT(runs, 50); // dotted, not one solid run
}

TEST_F(Shapes, TextColourAndUnderline)
{
    int red = 0;
    for (int y = 500; y < 580; ++y)
        for (int x = 400; x < 700; ++x)
            red += at(x, y).red() > 200 && at(x, y).green() < 80;
    EXPECT_GT(red, 200);
    // The underline: one row below the glyphs that is red across the word.
    const double width = PdfKit::textWidth(QStringLiteral("HHHH"), {QStringLiteral("Arial"), 20});
    bool found = false;
    for (int y = 560; y < 600 && !found; ++y) {
        int n = 0;
        for (int x = 405; x < 400 + int(width) - 5; ++x)
            n += at(x, y).red() > 200 && at(x, y).green() < 80;
        found = n >= int(width) - 12;
    }
    EXPECT_TRUE(found);
}
