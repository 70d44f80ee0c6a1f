// The document check on small pages of our own: each fault it looks for is found where a
// page has it, and a page that a reader finds clean gives nothing.
#include "PaperCharts.h"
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

// The document `draw` draws (tenths of a millimetre; the kit's newPage starts the next page),
// read back.
// A document drawn by `draw`, with the data sheet `sheet` draws beside it as the catalogue
// programs copy it ("page_Datasheet.pdf") where `sheet` is given.
Document drawn(const std::function<void(PdfKit&)>& draw, const std::function<void(PdfKit&)>& sheet = {}) {
    // The temporary directory and its PDFs are deleted when this function returns, so the Document
    // handed back has to hold already what the checks read later: no check can go back to the
    // file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    // Writes one PDF and is used for the page and for the data sheet alike. Arial 8 is set right
    // after beginDoc, so a case that sets no font prints in 8 points. The EXPECT macros are used
    // because the enclosing function returns a Document, where an ASSERT would not compile; a kit
    // that fails therefore still goes on to readPdf, and its error is reported there too.
    auto write = [](const QString& to, const std::function<void(PdfKit&)>& what) {
        PdfKit kit;
        kit.setFileName(to);
        kit.setWantShow(false);
        EXPECT_TRUE(kit.beginDoc());
        kit.setFont({QStringLiteral("Arial"), 8});
        what(kit);
        EXPECT_TRUE(kit.endDoc()) << kit.lastError().toStdString();
    };
    write(file, draw);
    // The sheet takes the document's base name with "_Datasheet" added and lies in the same
    // directory. It is written before readPdf runs, so it is already there when the document is
    // read. An empty function means no sheet, and then no such file exists.
    if (sheet) write(dir.filePath(QStringLiteral("page_Datasheet.pdf")), sheet);
    Document d = readPdf(file);
    EXPECT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    return d;
}

// Runs the page check with its default rules, so the chart rule is not on here. The faces are
// copied out before the check and do not depend on what it finds.
QVector<Violation> checked(const std::function<void(PdfKit&)>& draw, QVector<Face>* faces = nullptr) {
    const Document d = drawn(draw);
    if (faces) *faces = d.faces;
    return check(d);
}

// Text for the failure messages, one violation a line with its page. It is declared ahead of the
// drawing helpers; an empty list gives an empty text.
QString joined(const QVector<Violation>& v) {
    QStringList l;
    for (const Violation& x : v) l << QStringLiteral("page %1: %2").arg(x.page).arg(x.what);
    return l.join(u'\n');
}

// One drawn page and what the check has to say about it. The members are filled by position, so a
// case may leave the page out and gets 1. The page is compared only where a violation is expected:
// a clean case that names page 2 is not held to it.
struct Case {
    const char* name;
    std::function<void(PdfKit&)> draw;
    const char* found; // a part of the one violation expected; empty: none
    int page = 1;      // the page it is on
};

// Each case's page checked: the one violation it expects, or none.
template <size_t N>
void expectEach(const Case (&cases)[N]) {
    // The cases come as a reference to an array so that their number is deduced. Each one is
    // written to a PDF and read back on its own, so no font, pen or orientation carries over from
    // one case to the next.
    for (const Case& c : cases) {
        const QVector<Violation> v = checked(c.draw);
        // An empty text asks for no violation at all, not merely for none of a certain kind. A
        // near miss in a clean case therefore guards all the default rules at once.
        if (QByteArray(c.found).isEmpty()) {
            EXPECT_TRUE(v.isEmpty()) << c.name << ":\n" << joined(v).toStdString();
        } else {
            // Exactly one violation is asked for. A page drawn for one fault must not break a
            // second rule by accident, or its case fails with both listed in the message.
            EXPECT_EQ(v.size(), 1) << c.name << ":\n" << joined(v).toStdString();
            // Reading v[0] of an empty list would be out of range. Going on to the next case,
            // where an ASSERT would leave the function, lets the remaining cases still report.
            if (v.size() != 1) continue;
            EXPECT_TRUE(v[0].what.contains(QLatin1String(c.found))) << c.name << ": " << v[0].what.toStdString();
            EXPECT_EQ(v[0].page, c.page) << c.name;
        }
    }
}

} // namespace

// Coordinates are tenths of a millimetre from the top left corner; a portrait A4 page is 2100 wide
// and 2970 high, a landscape one 2970 by 2100. Rectangles are given as left, top, right, bottom.
// Clean cases stand among the faulty ones and come close to a fault, so that a rule made stricter
// by mistake is noticed as well as one that stops finding.
TEST(PdfCheck, FindsEachFaultWhereAPageHasItAndNothingOnACleanPage) {
    const Case cases[] = {
        {"a framed block with its title and lines, the closing lines at the bottom",
         [](PdfKit& k) {
             // This page gathers things that look like faults and are none: an underlined caption,
             // a unit that begins exactly where its value ends, the same text drawn twice at the
             // same spot, and two closing lines close together at the foot. Any of them reported
             // makes the case fail.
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
             // No font is set here, so these lines keep the Arial 8 that the page starts with.
             // That size alone makes the difference from the clean case before.
             k.textOut(300, 2870, QStringLiteral("Data subject to change without notice."));
             k.textOut(300, 2890, QStringLiteral("Documents remain our property."));
         },
         "overprints"},
        {"a value drawn over its caption",
         [](PdfKit& k) {
             // The caption starts at 300 and is still running at 500, where the value begins on
             // the same line, so the two share paper.
             k.textOut(300, 500, QStringLiteral("Validity of the quotation :"));
             k.textOut(500, 500, QStringLiteral("3 months"));
         },
         "overprints"},
        {"a caption right after a value, no space between",
         [](PdfKit& k) {
             k.textOut(300, 500, QStringLiteral("ePM10 50%"));
             // The second text starts at the measured end of the first, so they touch without
             // overlapping. It is the caption following a value that makes this a fault: "4,8" and
             // "°C" are joined in the same way on the clean page above.
             k.textOut(300 + k.textWidth(QStringLiteral("ePM10 50%")), 500, QStringLiteral("Dimensions :"));
         },
         "runs into"},
        {"a frame's line through a caption",
         [](PdfKit& k) {
             k.textOut(300, 500, QStringLiteral("Extract air inlet"));
             // The y given to textOut is the top of the text, so half a text height below it is
             // the middle of the letters. The line also reaches past the caption on both sides.
             k.line(200, 500 + k.textHeight() * 0.5, 1200, 500 + k.textHeight() * 0.5);
         },
         "a line runs through"},
        {"a line through a caption at the right end of a landscape page after a portrait one",
         [](PdfKit& k) {
             k.textOut(300, 500, QStringLiteral("Technical sheet"));
             // The orientation is set before newPage and holds for the page that this starts. The
             // caption at 2500 and the line up to 2800 lie beyond the 2100 of a portrait page, so
             // the fault is found only if the second page is measured by its own width and not by
             // the first page's.
             k.setOrientation(QPageLayout::Landscape);
             k.newPage();
             k.textOut(2500, 500, QStringLiteral("Weight"));
             k.line(2400, 500 + k.textHeight() * 0.5, 2800, 500 + k.textHeight() * 0.5);
         },
         "a line runs through", 2},
        {"a caption sitting on a frame's bottom line",
         [](PdfKit& k) {
             // Top plus ascent is the baseline, so the frame's bottom edge lies exactly where the
             // letters stand. A line there counts as running through the text although it crosses
             // no letter's middle.
             k.frameRect(200, 300, 1200, 500 + kv::PdfKit::textAscent(k.font()));
             k.textOut(300, 500, QStringLiteral("Exhaust air outlet"));
         },
         "a line runs through"},
        {"a label on a white ground over a chart's lines",
         [](PdfKit& k) {
             // The order of drawing is the point of this case: first the line, then the white
             // ground that hides it, then the text. The line still passes behind the label by its
             // coordinates, so the check has to know that the later ground covers it. The ground
             // reaches 5 tenths beyond the text on each side.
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
             // Ten short pieces make the curve, each going 40 to the right and 25 down. The piece
             // with i = 4 runs from 1060,1000 to 1100,1025 and so enters the label, whose top left
             // corner is at 1000,1000. No white ground lies between them here.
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
             // The frame ends at 2900, below the top of the closing line at 2890, but it begins at
             // 1200, well to the right of that short text. The two never touch, so the fault is
             // found by height alone.
             k.frameRect(1200, 2600, 1800, 2900);
             k.setFont({QStringLiteral("Arial"), 6});
             k.textOut(300, 2890, QStringLiteral("Documents remain our property."));
         },
         "runs past the footer"},
        {"a second page that shows only its closing lines",
         [](PdfKit& k) {
             // Both pages carry the same closing line at 2870. The first passes because it also
             // has a text higher up; the second has nothing else, and the closing line does not
             // count as content.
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
             // The counterpart of the page before: a drawing alone, without a word of text, is
             // content enough for the page not to be called empty.
             k.frameRect(300, 400, 1800, 1200);
             k.line(300, 1200, 1800, 400);
         },
         ""},
        {"a label on the line of a raster picture",
         [](PdfKit& k) {
             // The line exists only as pixels, rows 78 to 80 of 100, so no drawn line in the PDF
             // gives it away and the check has to look into the picture. Stretched to 500 tenths
             // in height, each pixel row is 5 tenths high, which puts the band at 790 to 805 on
             // the page.
             QImage img(200, 100, QImage::Format_RGB32);
             img.fill(Qt::white);
             QPainter p(&img);
             p.fillRect(0, 78, 200, 3, Qt::black);
             // The painter has to let go of the image before it is saved. The directory with the
             // file is gone when this function returns, which is before the kit's endDoc, so the
             // case relies on drawPicture having read the file by then.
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
    expectEach(cases);
}

namespace {
// A quotation's first page, then a landscape plan sheet: its frame and title block, and the drawing `draw` puts in it.
void planSheet(PdfKit& k, const std::function<void(PdfKit&)>& draw) {
    // The first page is there so that the plan is page 2, as the cases expect. The orientation is
    // changed before newPage, so this page stays portrait and the sheet turns landscape.
    k.textOut(300, 500, QStringLiteral("Quotation"));
    k.setOrientation(QPageLayout::Landscape);
    k.newPage();
    k.frameRect(200, 200, 2770, 1900);
    // The title block shares the sheet frame's lower right corner. Its two texts lie inside the
    // large frame as well, so an otherwise empty plan is recognised only if the title block is not
    // taken for the frame's content.
    k.frameRect(2000, 1600, 2770, 1900);
    k.setFont({QStringLiteral("Tahoma"), 14});
    k.setFontBold(true);
    k.textOut(2050, 1650, QStringLiteral("070003"));
    k.setFontBold(false);
    k.setFont({QStringLiteral("Tahoma"), 10});
    k.textOut(2050, 1780, QStringLiteral("PARIO DV 450 GT R"));
    // Puts the font back to the one the other pages start with, so that `draw` need not know what
    // the title block used.
    k.setFont({QStringLiteral("Arial"), 8});
    draw(k);
}

// A sheet's heading (a titled cell and its subtitle) and its closing note far below.
void sheetHeading(PdfKit& k) {
    // The subtitle ends near 500 and the note stands at 2500, which leaves about 200 mm of paper
    // with nothing on it unless the caller fills it with rows.
    k.frameRect(300, 300, 1800, 400);
    k.setFont({QStringLiteral("Arial"), 18});
    k.textOut(600, 320, QStringLiteral("Ecodesign data"));
    k.setFont({QStringLiteral("Arial"), 12});
    k.textOut(300, 450, QStringLiteral("PARIO DV 300T R"));
    k.setFont({QStringLiteral("Arial"), 8});
    k.textOut(320, 2500, QStringLiteral("Values measured at the reference airflow."));
}

// A framed block of three captions with their values, its title row given.
void supplyBlock(PdfKit& k, const QString& title, const QStringList& values) {
    // An empty title or an empty value leaves its place blank while frame and captions stay where
    // they are. The cases thus differ only in the one text that is missing.
    k.frameRect(300, 1000, 2000, 1400);
    k.setFontBold(true);
    k.textOut(340, 1030, title);
    k.setFontBold(false);
    const QStringList labels{QStringLiteral("Voltage :"), QStringLiteral("Current :"), QStringLiteral("Protection :")};
    for (int i = 0; i < 3; ++i) {
        k.textOut(340, 1130 + 90 * i, labels[i]);
        // value() gives an empty text past the end of the list, where indexing would be out of
        // range, so a list shorter than the three captions leaves the last ones without a value.
        // The rows lie at 1130, 1220 and 1310, inside the frame that ends at 1400.
        k.textOut(900, 1130 + 90 * i, values.value(i));
    }
}
} // namespace

// Here the fault is something absent. Faulty pages are paired with near twins that pass: the plan
// with and without its views, the sheet with and without its rows, the block with and without its
// title, and the price in the exponent form and written out. Each pair marks where a rule has to
// begin and where it has to stop.
TEST(PdfCheck, FindsMissingContentAndPassesThePageThatHasIt) {
    const QStringList values{QStringLiteral("230 V"), QStringLiteral("2,5 A"), QStringLiteral("C10")};
    const Case cases[] = {
        {"a plan sheet that shows only its title block",
         [](PdfKit& k) { planSheet(k, [](PdfKit&) {}); }, "an empty frame", 2},
        {"a plan frame that holds nothing, its title under it",
         [](PdfKit& k) {
             k.textOut(300, 500, QStringLiteral("Quotation"));
             k.setOrientation(QPageLayout::Landscape);
             k.newPage();
             // The title stands at 1800, under a frame that ends at 1600, so this frame has
             // nothing at all inside it. The message differs from the one for a frame that holds
             // only its title block.
             k.frameRect(300, 300, 2500, 1600);
             k.textOut(1200, 1800, QStringLiteral("TESSEL UNIT DV VARD 1000 VDI"));
         },
         "holds nothing", 2},
        {"a plan sheet with the unit's views and dimensions",
         [](PdfKit& k) {
             // Two views as frames and a dimension line with its figure are enough to fill the
             // plan. The figure's top is at 350, so its foot stays above the line at 420 and the
             // case does not break the rule on struck texts.
             planSheet(k, [](PdfKit& p) {
                 p.frameRect(600, 500, 1800, 1000);
                 p.frameRect(600, 1150, 1800, 1450);
                 p.line(600, 420, 1800, 420);
                 p.textOut(1150, 350, QStringLiteral("1650"));
             });
         },
         "", 2},
        {"a sheet with its heading and closing note and no rows between",
         [](PdfKit& k) { sheetHeading(k); }, "a blank band"},
        {"a sheet with its rows",
         [](PdfKit& k) {
             sheetHeading(k);
             // Nineteen rows of 90 run from 600 to 2310. They close the band that the heading
             // leaves open down to the note at 2500; the 190 tenths that remain below them are no
             // fault.
             for (int r = 0; r < 19; ++r) {
                 k.frameRect(300, 600 + 90 * r, 1300, 690 + 90 * r);
                 k.frameRect(1300, 600 + 90 * r, 1800, 690 + 90 * r);
                 k.textOut(340, 620 + 90 * r, QStringLiteral("Row %1").arg(r + 1));
                 k.textOut(1400, 620 + 90 * r, QStringLiteral("%1,5").arg(r));
             }
         },
         ""},
        {"a supply block whose title row is empty",
         [values](PdfKit& k) { supplyBlock(k, QString(), values); }, "a block without its title"},
        {"a supply block with its title and values",
         [values](PdfKit& k) { supplyBlock(k, QStringLiteral("Power supply : fans"), values); }, ""},
        {"a supply block whose current is missing",
         [values](PdfKit& k) {
             // Only the middle value is taken out. The captions above and below keep theirs, and
             // the message has to name "Current :" and no other.
             supplyBlock(k, QStringLiteral("Power supply : fans"), {values[0], QString(), values[2]});
         },
         "a label without its value: \"Current :\""},
        {"a caption shrunk to four and a half points before its value",
         [](PdfKit& k) {
             // Only the caption is small; the font goes back to 8 points for the value. Together
             // with the next case this brackets the limit: 4.5 points is reported, 5 points is
             // not.
             k.setFont({QStringLiteral("Arial"), 4.5});
             k.textOut(300, 500, QStringLiteral("Luchtintrede temperatuur / RV :"));
             k.setFont({QStringLiteral("Arial"), 8});
             k.textOut(800, 500, QStringLiteral("30,0 / 50,0"));
         },
         "printed in 4.5 points"},
        {"a drawing's caption in five points",
         [](PdfKit& k) {
             k.setFont({QStringLiteral("Arial"), 5});
             k.textOut(300, 500, QStringLiteral("Supply air outlet"));
         },
         ""},
        {"a gross price in the exponent form",
         [](PdfKit& k) {
             k.textOut(300, 500, QStringLiteral("Gross price :"));
             // The check reads the number as printed, with a decimal comma and no sign after the
             // E. The case after it has a point and a plus sign, so both spellings have to be
             // recognised.
             k.textOut(800, 500, QStringLiteral("5,5834575E11 EUR"));
         },
         "a number in the exponent form \"5,5834575E11\""},
        {"a total in the exponent form of a point and a sign",
         [](PdfKit& k) { k.textOut(300, 500, QStringLiteral("Total : 1.2e+05 GBP")); }, "exponent form"},
        {"the same prices in fixed notation and article codes with an E between digits",
         [](PdfKit& k) {
             // 558345750000,00 is the same amount as 5,5834575E11 written out. "2E10" and "079E12"
             // also have an E between digits but no decimals before it, and they must pass as
             // article codes.
             k.textOut(300, 500, QStringLiteral("Gross price :"));
             k.textOut(800, 500, QStringLiteral("558345750000,00 EUR"));
             k.textOut(300, 600, QStringLiteral("2E10 ; 079E12 ; 1,5 EUR ; ePM1 55 %"));
         },
         ""},
        {"captions ending in a colon each alone in its column, one without a value",
         [](PdfKit& k) {
             // "Reference :" has nothing after it but another caption far to the right, and
             // "Options :" has its text underneath. Unlike the captions of the supply block,
             // neither stands in a column of captions that have their values beside them, so
             // neither is reported.
             k.textOut(300, 500, QStringLiteral("Reference :"));
             k.textOut(1200, 500, QStringLiteral("Options :"));
             k.textOut(1200, 590, QStringLiteral("Casing for outdoor mounting"));
         },
         ""},
    };
    expectEach(cases);
}

// Two halves: first the faces that a real PDF reports for the fonts asked for, then faces made up
// by hand to see what the check says of a stranger and of a face that is not embedded.
TEST(PdfCheck, TheFacesOfTheDocumentsPassAndAnotherFaceIsNamed) {
    QVector<Face> faces;
    // The violations returned are dropped on purpose; the page is drawn only to collect its faces.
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
    // The names are those the PDF carries, not those asked for: text set in Arial appears as
    // LiberationSans, and bold Tahoma is a face of its own. If a font is replaced by another on
    // the way, it shows here.
    QStringList names;
    for (const Face& f : faces) names << f.name;
    EXPECT_TRUE(names.contains(QStringLiteral("LiberationSans"))) << names.join(u' ').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Tahoma")));
    EXPECT_TRUE(names.contains(QStringLiteral("Tahoma-Bold")));
    EXPECT_TRUE(names.contains(QStringLiteral("small_fonts")));
    // Every face embedded but the bitmap face Small Fonts, which has no outlines to embed.
    for (const Face& f : faces) EXPECT_EQ(f.embedded, f.name != QLatin1String("small_fonts")) << f.name.toStdString();
    // One entry breaks one condition each: the first is embedded but not among the documents'
    // faces, the second is one of them but not embedded. The violations come in the order of the
    // faces.
    const QVector<Violation> other = checkFaces({{QStringLiteral("DejaVuSans"), QStringLiteral("CID TrueType"), true},
                                                 {QStringLiteral("Tahoma"), QStringLiteral("CID TrueType"), false}});
    // An ASSERT, because the two lines after it index the list and would read out of range if it
    // were shorter.
    ASSERT_EQ(other.size(), 2) << joined(other).toStdString();
    EXPECT_TRUE(other[0].what.contains(QLatin1String("DejaVuSans (CID TrueType) is none of the documents' faces")));
    EXPECT_TRUE(other[1].what.contains(QLatin1String("Tahoma is not embedded")));
}

// A choice logged as not offered fails unless the program's list names its control with a
// reason in words.
TEST(PdfCheck, AChoiceNotOfferedFailsUnlessTheProgramsListGivesItsReason) {
    // The three shapes a logged line takes: a control alone, a control followed by an item number,
    // and a button that cannot be pressed. In all three the control's name comes right after the
    // colon, and that name is what the list is matched against.
    const QString box = QStringLiteral("outdoor: wwCheckBoxPompe is not offered");
    const QString item = QStringLiteral("outdoor: wwRadioGroup9 item 2 is not offered (offered: none)");
    const QString button = QStringLiteral("coil: BitBtnBA cannot be pressed");
    const QString reason = QStringLiteral("the range keeps its pump box beyond the form's client area");
    // Local to this test and unrelated to the drawing Case of the same name above, which it hides
    // here.
    struct Case {
        const char* name;
        QVector<NotOffered> list;
        QStringList unexplained;
    };
    // Names are matched whole: "wwCheckBox" does not excuse wwCheckBoxPompe. A reason has to be
    // words: an empty one or the single word "kept" leaves the line unexplained with a remark
    // added, while "not shown here" is accepted.
    const Case cases[] = {
        {"no list", {}, {box, item, button}},
        {"each listed with its reason", {{"wwCheckBoxPompe", reason}, {"wwRadioGroup9", reason}, {"BitBtnBA", reason}}, {}},
        {"one listed", {{"wwRadioGroup9", reason}}, {box, button}},
        {"a control whose name begins another's", {{"wwCheckBox", reason}, {"wwRadioGroup", reason}}, {box, item, button}},
        {"listed without a reason", {{"wwCheckBoxPompe", ""}, {"wwRadioGroup9", "kept"}, {"BitBtnBA", "not shown here"}},
         {box + " (listed without a reason in words)", item + " (listed without a reason in words)"}},
        {"an entry without a control", {{"", reason}}, {box, item, button}},
    };
    // The three lines go in together for each list, and what stays unexplained has to come back in
    // the order of the log, since the two lists are compared item by item.
    for (const Case& c : cases)
        EXPECT_EQ(unexplainedChoices({box, item, button}, c.list), c.unexplained) << c.name;
    // An entry that no logged line names: the form offers that control, and the entry goes.
    EXPECT_EQ(unusedNotOffered({box, item}, {{"wwCheckBoxPompe", reason}, {"BitBtnBA", reason}, {"wwCheckBox", reason}}),
              (QStringList{"BitBtnBA", "wwCheckBox"}));
    // The entry is in use because one of the lines names its control; the other two lines, which
    // have no entry, are no concern of this function. They are reported by unexplainedChoices.
    EXPECT_TRUE(unusedNotOffered({box, item, button}, {{"wwRadioGroup9", reason}}).isEmpty());
}

TEST(PdfCheck, AChartsCurveMarkOrLabelOutsideItsFrameIsFoundOnPaper) {
    // A chart's plot at 40,50 mm, 100 x 80 mm (a frame in white crossed by its dotted grid), its
    // pressure numbers left of it, its airflow numbers under it and a system curve in it; each
    // case adds one part. `plain` is what the page check finds without the chart rule.
    using Part = std::function<void(PdfKit&)>;
    // Gives back a function that draws the whole chart and then the part under test, so the part
    // lies on top. The part is captured by copy, since the returned function may outlive the
    // argument it was made from.
    auto chart = [](const Part& part) {
        return [part](PdfKit& k) {
            k.setPen(Qt::black, 5);
            k.setBrush(Qt::white, true);
            k.rectangle(400, 500, 1400, 1300);
            k.setPen(QColor(192, 192, 192), 1, Qt::DotLine);
            // The grid leaves out the frame's own sides: the verticals run from 500 to 1300 and
            // the horizontals from 600 to 1200. The frame is thus drawn once, by the rectangle.
            for (int x = 500; x < 1400; x += 100) k.line(x, 500, x, 1300);
            for (int y = 600; y < 1300; y += 100) k.line(400, y, 1400, y);
            k.setPen(Qt::black, 1);
            k.setFont({QStringLiteral("Arial"), 8});
            // Two tenths of a millimetre stand for one pascal, counted up from the plot's foot at
            // 1300: 100 lands at 1100 and 300 at 700. Each number is set around its height and
            // ends 20 tenths left of the frame.
            for (int v = 0; v <= 300; v += 100) {
                const int y = 1300 - 2 * v;
                k.textRect(250, y - 14, 380, y + 14, QString::number(v), kv::HAlign::Right, kv::VAlign::Top);
            }
            k.textRect(250, 486, 380, 514, QStringLiteral("Pa"), kv::HAlign::Right, kv::VAlign::Top);
            for (int q = 0; q < 5; ++q)
                k.textRect(400 + 200 * q - 100, 1320, 400 + 200 * q + 100, 1350, QString::number(500 * q), kv::HAlign::Center,
                           kv::VAlign::Top);
            k.textRect(1300, 1320, 1500, 1350, QStringLiteral("m³/h"), kv::HAlign::Center, kv::VAlign::Top);
            k.setPen(QColor(0, 128, 0), 2);
            k.line(400, 1300, 1300, 600);
            // Back to a thin black pen, so that a part which sets none, such as the marks, does
            // not inherit the system curve's green.
            k.setPen(Qt::black, 1);
            part(k);
        };
    };
    // A label on a white ground, as the charts print them over their curves.
    auto label = [](int x, int y, const char* s) {
        // The position and the text pointer are captured by value; the pointer stays valid because
        // the callers pass string literals. The ground goes down before the text, and it also
        // hides whatever lies beneath, as with two labels over each other.
        return [x, y, s](PdfKit& k) {
            const QString t = QString::fromUtf8(s);
            k.setFont({QStringLiteral("Arial"), 6});
            k.setBrush(Qt::white, true);
            k.fillRect(x - 4, y, x + k.textWidth(t) + 4, y + k.textHeight());
            k.textOut(x, y, t);
        };
    };
    // The chart rule's faults are counted in two kinds, outside the plot and over another text,
    // and apart from what the page check reports without that rule. This shows which faults the
    // chart rule alone brings to light.
    struct ChartCase {
        const char* what;
        Part part;
        int outside, overText, plain;
    };
    const ChartCase cases[] = {
        {"nothing more", [](PdfKit&) {}, 0, 0, 0},
        {"a fan curve inside the plot",
         [](PdfKit& k) {
             k.setPen(Qt::blue, 7);
             // Both ends lie exactly on the frame's sides, at 400 and 1400. Touching the frame is
             // not leaving it, even with a pen as thick as 7.
             k.line(400, 700, 1400, 1100);
         },
         0, 0, 0},
        {"a curve that rises above the plot's top",
         [](PdfKit& k) {
             k.setPen(Qt::blue, 7);
             // The curve crosses the plot's top at 500 near x 1307 and ends 80 tenths, 8 mm, above
             // it.
             k.line(1200, 700, 1350, 420);
         },
         1, 0, 0},
        {"a duty line that runs on right of the plot",
         [](PdfKit& k) {
             k.setPen(Qt::red, 3);
             k.line(800, 900, 1480, 900);
         },
         1, 0, 0},
        {"the same curve clipped to the plot",
         [](PdfKit& k) {
             k.setPen(Qt::blue, 7);
             // The line is the one reported two cases earlier, end points included. Here the clip
             // keeps its upper end off the paper, so the check has to go by what shows and not by
             // the line's coordinates.
             k.setClipRect(400, 500, 1400, 1300);
             k.line(1200, 700, 1350, 420);
             k.clearClip();
         },
         0, 0, 0},
        {"a point's mark on the plot", [](PdfKit& k) { k.ellipse(790, 890, 810, 910); }, 0, 0, 0},
        {"a point's mark above the plot", [](PdfKit& k) { k.ellipse(790, 465, 810, 485); }, 1, 0, 0},
        {"a point's label inside the plot", label(830, 850, "(A)"), 0, 0, 0},
        {"a point's label across the plot's top line", label(830, 485, "(B)"), 1, 0, 0},
        {"a curve's label across the plot's right line", label(1385, 700, "NR 60"), 1, 0, 0},
        {"a curve's label above the plot", label(900, 470, "NR 110"), 1, 0, 0},
        {"a curve's label alone below the airflow numbers", label(900, 1385, "NR 0"), 1, 0, 0},
        {"a second scale under the airflow numbers",
         [](PdfKit& k) {
             k.setPen(QColor(128, 128, 128), 2);
             // A line with ticks and numbers below the airflow numbers is read as a further scale
             // and passes. The lone "NR 0" of the case before stands at the same height without a
             // scale and is reported.
             k.line(400, 1370, 1400, 1370);
             for (int x : {600, 900, 1200}) {
                 k.line(x, 1370, x, 1385);
                 k.textRect(x - 50, 1385, x + 50, 1415, QString::number(x / 100), kv::HAlign::Center, kv::VAlign::Top);
             }
         },
         0, 0, 0},
        {"two labels over each other in the plot",
         [label](PdfKit& k) {
             // The second label starts 15 tenths to the right and 5 below the first, so they
             // overlap. This fault is seen by the page check too, hence 1 without the chart rule
             // and 2 with it.
             label(830, 850, "(A)")(k);
             label(845, 855, "(B)")(k);
         },
         0, 1, 1},
    };
    // The document is written here and not through `checked`, because the same Document is looked
    // at three ways: by its charts, by the plain check and by the check with the chart rule on.
    // The ASSERTs leave the whole test, so a case that cannot be read stops those after it.
    for (const ChartCase& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("chart.pdf"));
        PdfKit kit;
        kit.setFileName(file);
        kit.setWantShow(false);
        ASSERT_TRUE(kit.beginDoc());
        chart(c.part)(kit);
        ASSERT_TRUE(kit.endDoc()) << kit.lastError().toStdString();
        const Document d = readPdf(file);
        ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
        ASSERT_EQ(d.pages.size(), 1);
        const QVector<PaperChart> charts = chartsOf(d.pages[0]);
        ASSERT_EQ(charts.size(), 1) << c.what;
        // The drawing is in tenths and the reading in millimetres: the rectangle from 400,500 to
        // 1400,1300 comes back as 40,50 with 100 by 80. toRect rounds away the small differences
        // the PDF's units leave.
        EXPECT_EQ(charts[0].plot.toRect(), QRect(40, 50, 100, 80)) << c.what;
        int outside = 0, over = 0;
        QStringList found;
        for (const kvlayout::ChartFault& f : kvlayout::chartFaults(charts[0].picture)) {
            // The conditional picks one of the two counters itself, not a copy, so the increment
            // goes to the right one.
            ++(f.overText ? over : outside);
            found << f.detail;
        }
        EXPECT_EQ(outside, c.outside) << c.what << "\n" << found.join(u'\n').toStdString();
        EXPECT_EQ(over, c.overText) << c.what << "\n" << found.join(u'\n').toStdString();
        // Without the chart rule the page check sees no such fault; with it, the chart's faults are
        // the page's.
        const QVector<Violation> plain = check(d);
        EXPECT_EQ(plain.size(), c.plain) << c.what << "\n" << joined(plain).toStdString();
        Rules rules;
        // The chart rule is off by default and has to be asked for. With it on, the page's count
        // is the plain one plus both kinds: nothing from the plain check may get lost, and no
        // chart fault may be merged with it.
        rules.charts = true;
        EXPECT_EQ(check(d, rules).size(), c.plain + c.outside + c.overText) << c.what;
    }
}

TEST(PdfCheck, AChartPrintedAsAPictureIsFoundByItsPressureCaptionAndHeldToTheRule) {
    // A graph picture at 40,60 mm, 120 x 80 mm (its curves and numbers in the picture), with the
    // page's captions: the pressure turned left of it, the airflow under it, a title centred
    // above it. Each case moves one caption; without the pressure caption it is a picture only.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("graph.png"));
    {
        // A scope of its own, so that painter and image are gone once the file is saved. At 1200
        // by 800 tenths on the page each pixel is 2 tenths wide, and the curve stays well inside
        // the picture.
        QImage img(600, 400, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(QPen(QColor(0, 128, 0), 3));
        p.drawLine(40, 360, 560, 60);
        p.end();
        ASSERT_TRUE(img.save(png));
    }
    // The defaults are the places where nothing is wrong: the pressure caption left of the
    // picture's side at 400, the title's box over its full width, the airflow just below its foot
    // at 1400. A case that gives values has to give them in this order.
    struct Captions {
        double pressureX = 330, titleLeft = 400, airflowTop = 1410;
        bool pressure = true;
    };
    struct PictureCase {
        const char* what;
        Captions captions;
        int charts, faults;
        const char* found;
    };
    // Worked out against the picture from 400 to 1600: a title box from 300 to 1500 has its middle
    // at 900, 10 mm left of the picture's 1000. The turned pressure caption is about 28 tenths
    // wide, so at 390 it lies across the side at 400 and at 440 wholly on the picture. An airflow
    // box from 1385 to 1425 has its text over the foot at 1400.
    const PictureCase cases[] = {
        {"captions in their places", {}, 1, 0, ""},
        {"the title off the graph's middle", {330, 300, 1410, true}, 1, 1, "above"},
        {"the pressure caption across the picture's left side", {390, 400, 1410, true}, 1, 1, "across"},
        {"the pressure caption on the picture", {440, 400, 1410, true}, 1, 1, "on the chart's picture"},
        {"the airflow caption across the picture's foot", {330, 400, 1385, true}, 1, 1, "across"},
        {"no pressure caption: a picture, not a chart", {330, 400, 1410, false}, 0, 0, ""},
    };
    for (const PictureCase& c : cases) {
        // The same name is written anew in each round, in the directory that also holds the
        // picture. This is possible because each document is read before the next one is drawn.
        const QString file = dir.filePath(QStringLiteral("picture.pdf"));
        PdfKit kit;
        kit.setFileName(file);
        kit.setWantShow(false);
        ASSERT_TRUE(kit.beginDoc());
        ASSERT_TRUE(kit.drawPicture(png, 400, 600, 1600, 1400));
        kit.setFont({QStringLiteral("Arial"), 14, true});
        kit.textRect(c.captions.titleLeft, 540, c.captions.titleLeft + 1200, 590, QStringLiteral("Area of the unit"),
                     kv::HAlign::Center, kv::VAlign::Middle);
        kit.setFont({QStringLiteral("Arial"), 8});
        kit.textRect(400, c.captions.airflowTop, 1600, c.captions.airflowTop + 40, QStringLiteral("Airflow (m³/h)"),
                     kv::HAlign::Center, kv::VAlign::Middle);
        if (c.captions.pressure) {
            // The angle stays set until it is changed, so it goes back to 0 after the caption.
            kit.setFontAngle(90);
            kit.textOut(c.captions.pressureX, 1150, QStringLiteral("Pressure (Pa)"));
            kit.setFontAngle(0);
        }
        ASSERT_TRUE(kit.endDoc()) << kit.lastError().toStdString();
        const Document d = readPdf(file);
        ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
        ASSERT_EQ(d.pages.size(), 1);
        const QVector<PaperChart> charts = chartsOf(d.pages[0]);
        ASSERT_EQ(charts.size(), c.charts) << c.what;
        // Without the pressure caption no chart is found, and charts[0] would be out of range.
        // Nothing more can be asked of such a page here.
        if (charts.isEmpty()) continue;
        EXPECT_EQ(charts[0].plot.toRect(), QRect(40, 60, 120, 80)) << c.what;
        const QVector<Violation> v = checkCharts(d.pages[0]);
        // Collected for the failure message alone: the captions as the reader placed them, in
        // millimetres, which shows whether a wrong count comes from the reading or from the rule.
        QStringList texts;
        for (const kvlayout::ChartText& t : charts[0].picture.texts)
            texts << QStringLiteral("%1 at %2,%3 %4 x %5").arg(t.text).arg(t.box.x()).arg(t.box.y()).arg(t.box.width()).arg(t.box.height());
        EXPECT_EQ(v.size(), c.faults) << c.what << "\n" << joined(v).toStdString() << "\ntexts: " << texts.join(u'\n').toStdString();
        if (!v.isEmpty()) {
            EXPECT_TRUE(v[0].what.contains(QLatin1String(c.found))) << c.what << ": " << v[0].what.toStdString();
        }
    }
}

namespace {

// A document of one or more pages drawn by `draw`, held to the figure rules only.
QVector<Violation> figuresChecked(const std::function<void(PdfKit&)>& draw, const FigureRules& rules,
                                  const std::function<void(PdfKit&)>& sheet = {}) {
    // The layout rules are not run here, so the pages below may be set plainly without regard to
    // frames, footers or blank bands.
    return checkFigures(drawn(draw, sheet), rules);
}

// A text whose end stands at x (a price column's cell).
void rightAt(PdfKit& k, double x, double y, const QString& text) { k.textOut(x - k.textWidth(text), y, text); }

// A price block: its heading, lines of code, quantity, text and price (the price's end at
// x 1980), and the total row when `total` is not empty.
void priceBlock(PdfKit& k, double y, const QStringList& lines, const QString& total = {}) {
    k.textOut(200, y, QStringLiteral("Code"));
    k.textOut(500, y, QStringLiteral("Qty"));
    k.textOut(700, y, QStringLiteral("Description"));
    rightAt(k, 1980, y, QStringLiteral("Gross price"));
    // Each line is "code|quantity|text|price", as in "372211|1|Filter|258,13 EUR". A part left
    // empty or missing prints nothing in its column, which is how a line without a quantity is
    // made. `y` is the function's own copy and moves down 40 a row.
    for (const QString& l : lines) {
        y += 40;
        const QStringList c = l.split(u'|');
        k.textOut(200, y, c.value(0));
        k.textOut(500, y, c.value(1));
        k.textOut(700, y, c.value(2));
        rightAt(k, 1980, y, c.value(3));
    }
    // The total ends at 1980 like the prices above it. That common right edge puts it in their
    // column, while its caption ends short of it at 1750.
    if (!total.isEmpty()) {
        y += 40;
        rightAt(k, 1750, y, QStringLiteral("Total :"));
        rightAt(k, 1980, y, total);
    }
}

// The numbers used for the language below are 1 with English pages, 2 with French, 4 with German,
// and 0 for a language not known. `ruleOff` has to be given where a violation is expected, since
// calling an empty function would throw; for a clean case it is not called.
struct FigureCase {
    const char* name;
    std::function<void(PdfKit&)> draw;
    int language;      // the document's language for the rules
    const char* found; // a part of the one violation expected; empty: none
    std::function<void(FigureRules&)> ruleOff; // the rule that finds it, turned off
    std::function<void(PdfKit&)> sheet = {};    // the data sheet beside the document, if any
};

// Stricter than expectEach: a case with a fault is run twice, with its rule on and off. This ties
// the violation to the rule meant to find it, where its wording alone might come from another.
void expectEachFigure(const QVector<FigureCase>& cases) {
    for (const FigureCase& c : cases) {
        // Puts the case's name on each failure reported until the end of this round, so the
        // messages below need not repeat it.
        SCOPED_TRACE(c.name);
        FigureRules rules;
        rules.language = c.language;
        const QVector<Violation> v = figuresChecked(c.draw, rules, c.sheet);
        if (QByteArray(c.found).isEmpty()) {
            EXPECT_TRUE(v.isEmpty()) << joined(v).toStdString();
            continue;
        }
        // Leaves the function when the count is wrong, because v[0] follows. The cases after that
        // one are then not run.
        ASSERT_EQ(v.size(), 1) << joined(v).toStdString();
        EXPECT_TRUE(v[0].what.contains(QString::fromUtf8(c.found))) << v[0].what.toStdString();
        // With its rule off the fault goes unseen.
        c.ruleOff(rules);
        // The document is drawn and read again from the start with the changed rules. An empty
        // result also shows that no other figure rule objects to the page.
        EXPECT_TRUE(figuresChecked(c.draw, rules, c.sheet).isEmpty());
    }
}

} // namespace

// A price column's total is the sum of the prices printed above it (an on-request line adds
// nothing), and an article line prints no price of 0 but the on-request wording of the
// document's language.
TEST(PdfCheck, PriceTotalsAndArticlesOnRequest) {
    // Two rules share this test, so there are two switches, and each faulty case names the one
    // that has to find it.
    auto totalsOff = [](FigureRules& r) { r.totals = false; };
    auto onRequestOff = [](FigureRules& r) { r.onRequest = false; };
    // The sums are exact to the cent: 258,13 and 74,38 make 332,51, and a printed 332,50 is
    // reported. The point parts thousands, so 7.805,00 and 840,00 make 8.645,00. A price of 0 on a
    // line with quantity 2 is a fault, while the slip clamps at 0 on a line without a quantity
    // pass. With language 0 the German wording is accepted, as there is none to compare it with.
    const QVector<FigureCase> cases{
        {"a total that is the sum of its lines",
         [](PdfKit& k) { priceBlock(k, 400, {"372211|1|Filter|258,13 EUR", "372212|1|Panel|74,38 EUR"}, "332,51 EUR"); }, 1, "",
         totalsOff},
        {"a total of the lines discounted as a whole",
         [](PdfKit& k) { priceBlock(k, 400, {"372211|1|Filter|258,13 EUR", "372212|1|Panel|74,38 EUR"}, "332,50 EUR"); }, 1,
         "the total \"332,50 EUR\" is not the sum of the 2 prices above it in its column (332,51 EUR)", totalsOff},
        {"a total in thousands",
         [](PdfKit& k) { priceBlock(k, 400, {"L1|1|Unit|7.805,00 EUR", "L2|1|Heater|840,00 EUR"}, "8.645,00 EUR"); }, 1, "",
         totalsOff},
        {"an on-request line adds nothing to the total",
         [](PdfKit& k) { priceBlock(k, 400, {"372211|1|Filter|258,13 EUR", "372220|2|Labels|On request"}, "258,13 EUR"); }, 1,
         "", totalsOff},
        {"two blocks, the second's total over its own lines only",
         [](PdfKit& k) {
             // The first total is 100,00 and the second 25,00. If the sum ran on past a total, the
             // second block would come to 125,00 or more and be reported.
             priceBlock(k, 400, {"L1|1|Unit|100,00 EUR"}, "100,00 EUR");
             priceBlock(k, 700, {"372211|1|Filter|20,00 EUR", "372212|1|Panel|5,00 EUR"}, "25,00 EUR");
         },
         1, "", totalsOff},
        {"an article printed as free",
         [](PdfKit& k) { priceBlock(k, 400, {"372211|2|Remote control|(Net) 0,00 USD"}); }, 2,
         "the article line \"372211 2 Remote control (Net) 0,00 USD\" prints the price \"0,00 USD\", not \"Sur demande\"",
         onRequestOff},
        {"on request in the document's language, net-priced",
         [](PdfKit& k) { priceBlock(k, 400, {"372211|2|Commande à distance|(Net) Sur demande"}); }, 2, "", onRequestOff},
        {"on request in another language than the document's",
         [](PdfKit& k) { priceBlock(k, 400, {"372211|2|Commande à distance|(Net) On request"}); }, 2,
         "prints \"On request\" where the document's language says \"Sur demande\"", onRequestOff},
        {"a price line of the unit at 0 (a part its price includes)",
         [](PdfKit& k) { priceBlock(k, 400, {"560052||Slip clamps|0,00 EUR", "050000||Unit|100,00 EUR"}, "100,00 EUR"); }, 1, "",
         onRequestOff},
        {"a language not known: any language's wording",
         [](PdfKit& k) { priceBlock(k, 400, {"372211|2|Fernbedienung|(Netto) Auf Anfrage"}); }, 0, "", onRequestOff},
    };
    expectEachFigure(cases);
}

namespace {
// Pages of label and figure rows ("Airflow : 3780 m³/h"), one list a page.
std::function<void(PdfKit&)> pages(const QVector<QStringList>& rows) {
    // The rows are captured by copy, as the list passed in is usually a temporary that is gone
    // before the pages are drawn.
    return [rows](PdfKit& k) {
        for (int p = 0; p < rows.size(); ++p) {
            // A document already has its first page after beginDoc, so a new one is started only
            // from the second list on. The height starts over at 400 on each page.
            if (p > 0) k.newPage();
            double y = 400;
            for (const QString& r : rows[p]) {
                // Splits "label|figure" and prints the parts at 200 and 900 on one line, so that
                // the check has to pair them by position. A row without a bar prints its label
                // only.
                const QStringList c = r.split(u'|');
                k.textOut(200, y, c.value(0));
                k.textOut(900, y, c.value(1));
                y += 40;
            }
        }
    };
}
} // namespace

// A quantity printed on two pages (airflow, pressures, fan power, SFP, efficiency, sound
// totals) is the same on both within the rounding each prints; the quantities of an operating
// point are compared where the pages print one airflow (a duty, or the Ecodesign sheet's
// nominal flow rate), each figure of one page against any of the other's (two fans).
TEST(PdfCheck, AQuantityPrintedOnTwoPagesAgrees) {
    auto off = [](FigureRules& r) { r.acrossPages = false; };
    // Units are converted before comparing: 3780 m³/h over 3600 is 1,05 m³/s, and 3000 m³/h is
    // 0,83 once rounded. A figure stands for all it may have been rounded from: 0,81 kW covers 805
    // to 815 W, so 809 W agrees and 820 W does not; 65 and 66 dB(A) meet at 65,5. Pressures and
    // powers are left alone where the operating points differ, such as 3000 against 2808 m³/h or
    // 200 against 250 Pa.
    const QVector<FigureCase> cases{
        {"the duty's airflow and pressure drop on the Ecodesign sheet",
         pages({{"Airflow (A)|3780 m³/h", "Internal pressure drop (A)|106 Pa"},
                {"Nominal flow rate (m³/s)|1,05", "Internal pressure drop (Pa)|106"}}),
         1, "", off},
        {"another internal pressure drop at the same airflow",
         pages({{"Airflow (A)|3780 m³/h", "Internal pressure drop (A)|106 Pa"},
                {"Nominal flow rate (m³/s)|1,05", "Internal pressure drop (Pa)|194"}}),
         1, "the internal pressure drop printed on page 1 as \"106 Pa\" is printed here as \"194 Pa\"", off},
        {"the Ecodesign sheet's supply row beside its label",
         [](PdfKit& k) {
             k.textOut(200, 400, QStringLiteral("Airflow :"));
             k.textOut(900, 400, QStringLiteral("3780 m³/h"));
             k.textOut(200, 440, QStringLiteral("Internal pressure drop :"));
             // Two figures before a single unit, supply and extract: both have to be read as
             // pascals.
             k.textOut(900, 440, QStringLiteral("106 110 Pa"));
             k.newPage();
             k.textOut(200, 400, QStringLiteral("Nominal flow rate (m³/s)"));
             k.textOut(1500, 400, QStringLiteral("1,05"));
             // The sheet's label stands at 480, between its supply row at 460 and its extract row
             // at 500, so neither figure is on the label's own line. The extract's 110 agrees with
             // page 1 and the supply's 194 does not; the one violation lists both figures of each
             // page.
             k.textOut(1100, 460, QStringLiteral("Supply"));
             k.textOut(1500, 460, QStringLiteral("194"));
             k.textOut(200, 480, QStringLiteral("Internal pressure drop (Pa)"));
             k.textOut(1100, 500, QStringLiteral("Extract"));
             k.textOut(1500, 500, QStringLiteral("110"));
         },
         1, "the internal pressure drop printed on page 1 as \"106 Pa\", \"110 Pa\" is printed here as \"194 Pa\", \"110 Pa\"", off},
        {"a power in kW and in W within the kW's rounding",
         pages({{"Airflow :|3000 m³/h", "External pressure :|200 Pa", "Absorbed power :|0,81 kW"},
                {"Airflow :|3000 m³/h", "External pressure :|200 Pa", "Absorbed power :|809 W"}}),
         1, "", off},
        {"a power beyond the rounding",
         pages({{"Airflow :|3000 m³/h", "External pressure :|200 Pa", "Absorbed power :|0,81 kW"},
                {"Airflow :|3000 m³/h", "External pressure :|200 Pa", "Absorbed power :|820 W"}}),
         1, "the absorbed power printed on page 1 as \"0,81 kW\" is printed here as \"820 W\"", off},
        {"the power at the same airflow and another external pressure",
         pages({{"Airflow :|3000 m³/h", "External pressure :|200 Pa", "Absorbed power :|810 W"},
                {"Nominal flow rate (m³/s)|0,83", "Nominal external pressure (Pa)|250", "Absorbed power :|900 W"}}),
         1, "", off},
        {"the pressures at another airflow",
         pages({{"Airflow :|3000 m³/h", "Internal pressure drop :|120 Pa"}, {"Nominal flow rate :|2808 m³/h", "Internal pressure drop :|105 Pa"}}),
         1, "", off},
        {"two fans on each page, in another order",
         pages({{"Airflow :|3000 m³/h", "External pressure :|200 Pa", "Airflow :|2800 m³/h", "External pressure :|150 Pa"},
                {"Airflow :|2800 m³/h", "External pressure :|150 Pa", "Airflow :|3000 m³/h", "External pressure :|200 Pa"}}),
         1, "", off},
        {"supply and extract in two columns",
         pages({{"Airflow :|450 450 m³/h", "Internal pressure drop :|71 81 Pa"}, {"Airflow :|450 m³/h", "Internal pressure drop :|81 Pa"}}),
         1, "", off},
        {"a label's word inside another label (the maximum flow rate of a residential sheet)",
         pages({{"Volumenstrom :|300 m³/h"}, {"Maximaler Volumenstrom (m³/h)|1000"}}), 4, "", off},
        {"another airflow under the same label",
         pages({{"Airflow :|3000 m³/h"}, {"Airflow :|2800 m³/h"}}), 1,
         "the airflow printed on page 1 as \"3000 m³/h\" is printed here as \"2800 m³/h\"", off},
        {"a sound total in French",
         pages({{"Débit d'air :|3000 m³/h", "Pression externe :|200 Pa", "LwA total :|65 dB(A)"},
                {"Débit d'air :|3000 m³/h", "Pression externe :|200 Pa", "LwA total :|67 dB(A)"}}),
         2, "the total LwA printed on page 1 as \"65 dB(A)\" is printed here as \"67 dB(A)\"", off},
        {"sound totals 65 and 66 dB(A) may both be 65,5",
         pages({{"Airflow :|3000 m³/h", "External pressure :|200 Pa", "Total LwA :|65 dB(A)"},
                {"Airflow :|3000 m³/h", "External pressure :|200 Pa", "Total LwA :|66 dB(A)"}}),
         1, "", off},
        {"a sound total printed without its unit",
         pages({{"Airflow :|3000 m³/h", "External pressure :|200 Pa", "Total A-weighted sound power :|73,2"},
                {"Airflow :|3000 m³/h", "External pressure :|200 Pa", "Total LwA :|75 dB(A)"}}),
         1, "the total LwA printed on page 1 as \"73,2\" is printed here as \"75 dB(A)\"", off},
    };
    expectEachFigure(cases);
}

namespace {
// A price summary row: its caption and the price beside it.
void summaryRow(PdfKit& k, double y, const QString& caption, const QString& price) {
    k.textOut(200, y, caption);
    k.textOut(700, y, price);
    // A text to the right of the price on the same line. Its "30" must not be taken for a part of
    // the price or for a second one.
    k.textOut(1100, y, QStringLiteral("Payment : 30 days"));
}

// Rows of text, one a line from y 400 (the words of a page or a data sheet).
std::function<void(PdfKit&)> lines(const QStringList& rows) {
    // Unlike `pages`, this prints each row whole, bars included, as a single text. The bars in the
    // data sheets' tables below are therefore characters on the paper, not columns set apart.
    return [rows](PdfKit& k) {
        double y = 400;
        for (const QString& r : rows) {
            k.textOut(200, y, r);
            y += 40;
        }
    };
}
} // namespace

// The price summary's price is the sum of the totals of the price lists printed before it (the
// unit's detail and its mounted options, on its page or the one before), to its last decimal:
// a price within the lines' rounding of that sum but not the sum is the gross discounted as a
// whole; a gross price typed over the lines' own is far from it and no sum of them.
TEST(PdfCheck, ThePriceSummaryIsTheSumOfThePrintedTotals) {
    auto off = [](FigureRules& r) { r.priceSummary = false; };
    // Two price lists with the totals 332,51 and 10,00, so the summary's right price is 342,51.
    // The second starts at 600, clear of the first, whose total stands at 520.
    auto unit = [](PdfKit& k) {
        priceBlock(k, 400, {"L1|1|Unit|258,13 EUR", "L2|1|Panel|74,38 EUR"}, "332,51 EUR");
        priceBlock(k, 600, {"372211|1|Filter|10,00 EUR"}, "10,00 EUR");
    };
    auto withSummary = [unit](const char* caption, const char* price) {
        // `unit` is copied in, and the two pointers stay valid because they are given string
        // literals. fromUtf8 keeps an accent in a caption intact.
        return [unit, caption, price](PdfKit& k) {
            unit(k);
            summaryRow(k, 800, QString::fromUtf8(caption), QString::fromUtf8(price));
        };
    };
    // One cent off, 342,50 or 342,52, is reported against 342,51, while 500,00 passes: that far
    // from the sum it is taken for a price typed in by hand. The rule thus looks at near misses,
    // not at each difference.
    const QVector<FigureCase> cases{
        {"the net price is the sum of the printed totals", withSummary("Net price :", "342,51 EUR"), 1, "", off},
        {"the gross discounted as a whole", withSummary("Net price :", "342,50 EUR"), 1,
         "the price \"Net price : 342,50 EUR\" is not the sum of the 2 totals printed before it (342,51 EUR)", off},
        {"a gross price typed over the lines' own", withSummary("Net price :", "500,00 EUR"), 1, "", off},
        {"in French, the gross price", withSummary("Prix brut :", "342,52 EUR"), 2,
         "the price \"Prix brut : 342,52 EUR\" is not the sum of the 2 totals", off},
        {"the summary on the page after its lists",
         [unit](PdfKit& k) {
             // The totals are remembered over the page break: the summary stands alone on page 2
             // and is still held to the two lists of page 1.
             unit(k);
             k.newPage();
             summaryRow(k, 400, QStringLiteral("Net price :"), QStringLiteral("342,50 EUR"));
         },
         1, "is not the sum of the 2 totals printed before it", off},
        {"a coil section's summary over its own list only",
         [unit](PdfKit& k) {
             // A summary closes the lists before it. The coil's 1.204,88 is compared with its own
             // list; were the unit's 342,51 still counted, the sum would be 1.547,39.
             unit(k);
             summaryRow(k, 800, QStringLiteral("Net price :"), QStringLiteral("342,51 EUR"));
             k.newPage();
             priceBlock(k, 400, {"BA1|1|Coil|1.204,88 EUR"}, "1.204,88 EUR");
             summaryRow(k, 600, QStringLiteral("Net price :"), QStringLiteral("1.204,88 EUR"));
         },
         1, "", off},
        {"a summary with no list before it (prices without detail)",
         [](PdfKit& k) { summaryRow(k, 400, QStringLiteral("Net price :"), QStringLiteral("875,00 EUR")); }, 1, "", off},
    };
    expectEachFigure(cases);
}

// A figure printed under one name on two pages, or on a page and the data sheet beside the
// document, is one value: the unit's weight and length, an article a plan or a sheet names (one
// of the price lines'); the range's largest airflow is one and no more than its sheet's largest
// model reaches; a sheet's table names every dimension.
TEST(PdfCheck, AFigureNamedAlikeIsOneValue) {
    auto off = [](FigureRules& r) { r.namedFigures = false; };
    // Page 1 carries the designation with its weight and a price list with the one article 610002;
    // page 2 carries a single line of plan text. The cases vary the two texts, so both the weight
    // and the article can be made to agree or not. The texts are captured by copy for the later
    // drawing.
    const auto quotation = [](const QString& weight, const QString& plan) {
        return [weight, plan](PdfKit& k) {
            k.textOut(200, 300, QStringLiteral("VENTRA HS GT 1000 GT L ") + weight);
            priceBlock(k, 400, {"610002|1|Unit|5620,00 EUR"}, "5620,00 EUR");
            k.newPage();
            k.textOut(200, 400, plan);
        };
    };
    // The largest airflow of this sheet is the upper end of its last range, 7100. A document that
    // claims 7200 is over it, and one that claims 7100 is not.
    const auto rangeSheet = lines({"Model | Airflow (m³/h) | L x W x H (mm)", "VTKM24 | 1600 - 6000 | 2100 x 1500 x 1500",
                                   "VTKM26 | 1900 - 7100 | 2200 x 1600 x 1600"});
    // What decides is whether the names are alike. 169,0 kg against 160 kg is a fault under the
    // plain name "weight" and none where the plan says "of the unit alone"; 160,0 and 160 are one
    // value. A claimed airflow may stay below the sheet's largest, as 3660 does below 3800. A
    // sheet for one model, ending at 2300, does not limit a claim of 7100 made for the range.
    const QVector<FigureCase> cases{
        {"the plan's weight is the unit's alone, named so",
         quotation("(Weight: 169,0 kg)", "Article 610002 - weight of the unit alone 160 kg"), 1, "", off},
        {"the plan's weight under the designation's name",
         quotation("(Weight: 169,0 kg)", "Article 610002 - weight 160 kg"), 1,
         "the weight printed on page 1 as \"169,0 kg\" is printed on page 2 as \"160 kg\"", off},
        {"one weight on both, in French", quotation("(Poids: 160,0 kg)", "Article 610002 - poids 160 kg"), 2, "", off},
        {"a plan naming another article than the price lines",
         quotation("(Weight: 169,0 kg)", "Article 610001 - weight of the unit alone 160 kg"), 1,
         "page 2 names the article \"610001\", which no price line of the document lists (610002)", off},
        {"the data sheet's weight under the same name",
         quotation("(Weight: 482,0 kg)", "Top view"), 1,
         "the weight printed on page 1 as \"482,0 kg\" is printed on the data sheet as \"460 kg\"", off,
         lines({"Model / Modèle / Modell: VTKMt 13", "Weight / Poids / Gewicht: 460 kg"})},
        {"the data sheet's weight of the unit alone",
         quotation("(Weight: 482,0 kg)", "Top view"), 1, "", off,
         lines({"Model / Modèle / Modell: VTKMt 13", "Weight of the unit alone / Poids de l'unité seule: 460 - 466 kg"})},
        {"the data sheet naming one hand's article",
         quotation("(Weight: 169,0 kg)", "Top view"), 1,
         "the data sheet names the article \"130000\", which no price line of the document lists", off,
         lines({"Unit article / Article de l'unité / Artikel van de unit / Geräteartikel: 130000"})},
        {"a range's largest airflow above its sheet's",
         lines({"VENTRA KM: compact air-handling unit with a rotary heat exchanger, airflow up to 7200 m³/h."}), 1,
         "the largest airflow printed as \"7200 m³/h\" is 7100 m³/h on the data sheet", off, rangeSheet},
        {"a range's largest airflow where its sheet ends",
         lines({"VENTRA KM: compact air-handling unit with a rotary heat exchanger, airflow up to 7100 m³/h."}), 1, "", off,
         rangeSheet},
        {"a program stopping below its range's largest model",
         lines({"VENTRA DV VARD: Volumenstrom bis 3660 m³/h."}), 4, "", off,
         lines({"RORIr08 | 250 - 1600 | 1290 x 900 x 800", "RADOd18 | 600 - 3800 | 1800 x 1400 x 900"})},
        {"a model's sheet ending below the range's largest airflow",
         lines({"VENTRA KM: Volumenstrom bis 7100 m³/h."}), 4, "", off,
         lines({"Airflow / Débit d'air / Luchtdebiet / Luftvolumenstrom: 500 - 2300 m³/h (139 - 639 l/s)"})},
        {"a range's sheet leaving a length out", lines({"LUMERA KM VARD"}), 1,
         "the data sheet leaves the length of \"LMKMt16\" out", off,
         lines({"Model | Airflow (m³/h) | L x W x H (mm) | Weight of the unit alone (kg)",
                "LMKMt12 | 600 - 2600 | 2050 x 1150 x 1200 | 455 - 461", "LMKMt16 | 900 - 3720 | - x 1350 x 1200 | 560 - 566"})},
    };
    expectEachFigure(cases);
}

int main(int argc, char** argv) {
    // The platform is chosen while QApplication is constructed, so this has to come first. It
    // replaces a value already set in the environment, and the tests then run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // After the application object, because Qt's font handling needs one, and before the tests,
    // whose pages are measured and printed with these fonts. The face names and text widths
    // expected above depend on it.
    kv::registerSuiteFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
