// The document check on small pages of our own: each fault it looks for is found where a
// page has it, and a page that a reader finds clean gives nothing.
#include "PdfCheck.h"

#include <KvFonts.h>
#include <PdfKit.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using kv::PdfKit;
using namespace kvdoccheck;

namespace {

// A one-page A4 document drawn by `draw` (tenths of a millimetre) and checked.
QString joined(const QVector<Violation>& v);

QVector<Violation> checked(const std::function<void(PdfKit&)>& draw, QVector<Face>* faces = nullptr) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    PdfKit kit;
    kit.setFileName(file);
    kit.setWantShow(false);
    EXPECT_TRUE(kit.beginDoc());
    kit.setFont({QStringLiteral("Arial"), 8});
    draw(kit);
    EXPECT_TRUE(kit.endDoc()) << kit.lastError().toStdString();
    const Document d = readPdf(file);
    EXPECT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    if (faces) *faces = d.faces;
    return check(d);
}

QString joined(const QVector<Violation>& v) {
    QStringList l;
    for (const Violation& x : v) l << QStringLiteral("page %1: %2").arg(x.page).arg(x.what);
    return l.join(u'\n');
}

struct Case {
    const char* name;
    std::function<void(PdfKit&)> draw;
    const char* found; // a part of the one violation expected; empty: none
    int page = 1;      // the page it is on
};

} // namespace

TEST(PdfCheck, FindsEachFaultWhereAPageHasItAndNothingOnACleanPage) {
    const Case cases[] = {
        {"a framed block with its title and lines, the closing lines at the bottom",
         [](PdfKit& k) {
             k.frameRect(300, 400, 1800, 700);
             k.setFontBold(true);
             k.textOut(330, 420, QStringLiteral("Filters"));
             k.setFontBold(false);
             k.textOut(330, 470, QStringLiteral("Class :"));
             k.textOut(600, 470, QStringLiteral("ePM1 55 %"));
             k.textOut(1000, 470, QStringLiteral("Dimensions :"));
             k.setFontUnderline(true);
             k.textOut(330, 560, QStringLiteral("Code ID"));
             k.setFontUnderline(false);
             k.textOut(330, 620, QStringLiteral("4,8"));
             k.textOut(330 + k.textWidth(QStringLiteral("4,8")), 620, QStringLiteral("°C"));
             k.textOut(700, 620, QStringLiteral("Twice"));
             k.textOut(700, 620, QStringLiteral("Twice"));
             k.setFont({QStringLiteral("Arial"), 6});
             k.textOut(300, 2870, QStringLiteral("Data subject to change without notice."));
             k.textOut(300, 2890, QStringLiteral("Documents remain our property."));
         },
         ""},
        {"two lines of Arial 8 two millimetres apart",
         [](PdfKit& k) {
             k.textOut(300, 2870, QStringLiteral("Data subject to change without notice."));
             k.textOut(300, 2890, QStringLiteral("Documents remain our property."));
         },
         "overprints"},
        {"a value drawn over its caption",
         [](PdfKit& k) {
             k.textOut(300, 500, QStringLiteral("Validity of the quotation :"));
             k.textOut(500, 500, QStringLiteral("3 months"));
         },
         "overprints"},
        {"a caption right after a value, no space between",
         [](PdfKit& k) {
             k.textOut(300, 500, QStringLiteral("ePM10 50%"));
             k.textOut(300 + k.textWidth(QStringLiteral("ePM10 50%")), 500, QStringLiteral("Dimensions :"));
         },
         "runs into"},
        {"a frame's line through a caption",
         [](PdfKit& k) {
             k.textOut(300, 500, QStringLiteral("Extract air inlet"));
             k.line(200, 500 + k.textHeight() * 0.5, 1200, 500 + k.textHeight() * 0.5);
         },
         "a line runs through"},
        {"a line through a caption at the right end of a landscape page after a portrait one",
         [](PdfKit& k) {
             k.textOut(300, 500, QStringLiteral("Technical sheet"));
             k.setOrientation(QPageLayout::Landscape);
             k.newPage();
             k.textOut(2500, 500, QStringLiteral("Weight"));
             k.line(2400, 500 + k.textHeight() * 0.5, 2800, 500 + k.textHeight() * 0.5);
         },
         "a line runs through", 2},
        {"a caption sitting on a frame's bottom line",
         [](PdfKit& k) {
             k.frameRect(200, 300, 1200, 500 + kv::PdfKit::textAscent(k.font()));
             k.textOut(300, 500, QStringLiteral("Exhaust air outlet"));
         },
         "a line runs through"},
        {"a label on a white ground over a chart's lines",
         [](PdfKit& k) {
             k.line(900, 1000 + k.textHeight() / 2, 1400, 1000 + k.textHeight() / 2);
             k.setBrush(Qt::white, true);
             const double w = k.textWidth(QStringLiteral("(A)"));
             k.fillRect(995, 995, 1005 + w, 1005 + k.textHeight());
             k.textOut(1000, 1000, QStringLiteral("(A)"));
         },
         ""},
        {"a curve out of its chart through a label",
         [](PdfKit& k) {
             k.textOut(1000, 1000, QStringLiteral("NR 110"));
             for (int i = 0; i < 10; ++i) k.line(900 + 40 * i, 900 + 25 * i, 940 + 40 * i, 925 + 25 * i);
         },
         "through the text"},
        {"a text two millimetres from the bottom edge",
         [](PdfKit& k) { k.textOut(300, 2920, QStringLiteral("Printed by the selection program")); },
         "outside the printable area"},
        {"a drawing beyond the right edge",
         [](PdfKit& k) { k.frameRect(1500, 1000, 2150, 1200); },
         "outside the printable area"},
        {"a block from above that reaches into the closing lines",
         [](PdfKit& k) {
             k.frameRect(1200, 2600, 1800, 2900);
             k.setFont({QStringLiteral("Arial"), 6});
             k.textOut(300, 2890, QStringLiteral("Documents remain our property."));
         },
         "runs past the footer"},
        {"a second page that shows only its closing lines",
         [](PdfKit& k) {
             k.textOut(300, 500, QStringLiteral("Technical sheet"));
             k.setFont({QStringLiteral("Arial"), 6});
             k.textOut(300, 2870, QStringLiteral("Printed by the selection program"));
             k.newPage();
             k.textOut(300, 2870, QStringLiteral("Printed by the selection program"));
         },
         "an empty page", 2},
        {"a second page that shows a drawing and no text",
         [](PdfKit& k) {
             k.textOut(300, 500, QStringLiteral("Technical sheet"));
             k.newPage();
             k.frameRect(300, 400, 1800, 1200);
         },
         ""},
        {"a label on the line of a raster picture",
         [](PdfKit& k) {
             QImage img(200, 100, QImage::Format_RGB32);
             img.fill(Qt::white);
             QPainter p(&img);
             p.fillRect(0, 78, 200, 3, Qt::black);
             p.end();
             QTemporaryDir dir;
             const QString f = dir.filePath(QStringLiteral("frame.png"));
             img.save(f);
             k.drawPicture(f, 400, 400, 1400, 900);
             // The picture's line lies at 400 + 79 / 100 × 500 = 795; the text's baseline on it.
             k.textOut(500, 795 - kv::PdfKit::textAscent(k.font()) + 2, QStringLiteral("Exhaust air outlet"));
         },
         "a line of a picture runs through"},
    };
    for (const Case& c : cases) {
        const QVector<Violation> v = checked(c.draw);
        if (QByteArray(c.found).isEmpty()) {
            EXPECT_TRUE(v.isEmpty()) << c.name << ":\n" << joined(v).toStdString();
        } else {
            ASSERT_EQ(v.size(), 1) << c.name << ":\n" << joined(v).toStdString();
            EXPECT_TRUE(v[0].what.contains(QLatin1String(c.found))) << c.name << ": " << v[0].what.toStdString();
            EXPECT_EQ(v[0].page, c.page) << c.name;
        }
    }
}

TEST(PdfCheck, TheFacesOfTheDocumentsPassAndAnotherFaceIsNamed) {
    QVector<Face> faces;
    checked(
                    [](PdfKit& k) {
                        k.textOut(300, 300, QStringLiteral("Arial"));
                        k.setFont({QStringLiteral("Tahoma"), 8});
                        k.textOut(300, 400, QStringLiteral("Tahoma"));
                        k.setFontBold(true);
                        k.textOut(300, 500, QStringLiteral("Tahoma bold"));
                        k.setFont({QStringLiteral("Small Fonts"), 6});
                        k.textOut(300, 600, QStringLiteral("Small Fonts"));
                    },
                    &faces);
    const QVector<Violation> v = checkFaces(faces);
    EXPECT_TRUE(v.isEmpty()) << joined(v).toStdString();
    QStringList names;
    for (const Face& f : faces) names << f.name;
    EXPECT_TRUE(names.contains(QStringLiteral("LiberationSans"))) << names.join(u' ').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Tahoma")));
    EXPECT_TRUE(names.contains(QStringLiteral("Tahoma-Bold")));
    EXPECT_TRUE(names.contains(QStringLiteral("small_fonts")));
    // Every face embedded but the bitmap face Small Fonts, which has no outlines to embed.
    for (const Face& f : faces) EXPECT_EQ(f.embedded, f.name != QLatin1String("small_fonts")) << f.name.toStdString();
    const QVector<Violation> other = checkFaces({{QStringLiteral("DejaVuSans"), QStringLiteral("CID TrueType"), true},
                                                 {QStringLiteral("Tahoma"), QStringLiteral("CID TrueType"), false}});
    ASSERT_EQ(other.size(), 2) << joined(other).toStdString();
    EXPECT_TRUE(other[0].what.contains(QLatin1String("DejaVuSans (CID TrueType) is none of the documents' faces")));
    EXPECT_TRUE(other[1].what.contains(QLatin1String("Tahoma is not embedded")));
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::registerSuiteFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
