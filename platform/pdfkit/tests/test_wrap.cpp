// The one wrap rule: what is counted is what is drawn.

#include "PdfKit.h"
#include "PdfTestTools.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;

namespace {
// Shared by the tests below. The limits in the case table come from w(), so they follow the real
// metrics of the font in use, not fixed numbers.
const PdfFont arial8{QStringLiteral("Arial"), 8};
double w(const char* s) { return PdfKit::textWidth(QString::fromUtf8(s), arial8); }
} // namespace

TEST(Wrap, LineCountsByWidth)
{
    struct Case { const char* text; double width; QStringList lines; };
    // A limit equal to the measured width of "aaa bbb" must still hold both words. With half a
    // unit less, no two words fit together and each takes its own line. The added 0.1 lets exactly
    // four m's fit, so ten of them split as 4, 4 and 2.
    const Case cases[] = {
        {"", 500, {QString()}},
        {"one", 500, {"one"}},
        {"aaa bbb ccc", w("aaa bbb ccc"), {"aaa bbb ccc"}},
        {"aaa bbb ccc", w("aaa bbb"), {"aaa bbb", "ccc"}},
        {"aaa bbb aaa", w("aaa bbb") - 0.5, {"aaa", "bbb", "aaa"}},
        {"aaa   bbb", w("aaa bbb"), {"aaa bbb"}},            // runs of blanks collapse
        {"  lead", 500, {"lead"}},
        {"first\nsecond", 500, {"first", "second"}},      // kept line breaks
        {"first\r\n\r\nthird", 500, {"first", "", "third"}},
        {"mmmmmmmmmm", w("mmmm") + 0.1, {"mmmm", "mmmm", "mm"}}, // a word split by characters
        {"xy mmmmmmmmmm", w("mmmm") + 0.1, {"xy", "mmmm", "mmmm", "mm"}},
        {"mmmmmmmm x", w("mmmm") + 0.1, {"mmmm", "mmmm", "x"}},
        {"abc", 0.0, {"a", "b", "c"}},                   // at least one character a line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PdfKit::wrapText(QString::fromUtf8(c.text), c.width, arial8), c.lines);
    }
}

TEST(Wrap, EveryLineFitsAndNoWordIsLost)
{
    const QString text = QStringLiteral(
        "Centrale de traitement d'air double flux à haut rendement avec échangeur à plaques "
        "contre-courant, ventilateurs EC, filtres F7 et M5, régulation intégrée et by-pass "
        "motorisé 100 %. Caisson autoportant, panneaux double peau 50 mm.");
    for (double width : {300.0, 800.0, 1650.0}) {
        SCOPED_TRACE(width);
        const QStringList lines = PdfKit::wrapText(text, width, arial8);
        EXPECT_GT(lines.size(), 1);
        for (const QString& l : lines)
            EXPECT_LE(PdfKit::textWidth(l, arial8), width + 1e-9) << l.toStdString();
        // Joining with one blank gives the text back only if no word was split by characters,
        // since a split word would come back with a blank inside it.
        EXPECT_EQ(lines.join(QLatin1Char(' ')).simplified(), text.simplified());
    }
    // A bigger or bolder font never needs fewer lines.
    const int regular = PdfKit::wrapText(text, 800, arial8).size();
    const int bold = PdfKit::wrapText(text, 800, {QStringLiteral("Arial"), 8, true}).size();
    const int large = PdfKit::wrapText(text, 800, {QStringLiteral("Arial"), 12}).size();
    // Bold may happen to break at the same places, so equality is allowed here. The step from 8 to
    // 12 must cost at least one more line.
    EXPECT_GE(bold, regular);
    EXPECT_GT(large, regular);
}

TEST(Wrap, SameLinesAsMeasuringEveryCandidateLine)
{
    // Reference: greedy fill measuring each candidate line as a whole.
    auto reference = [](const QString& text, double width, const PdfFont& font) {
        QStringList lines;
        QString current;
        // Skipping empty parts makes runs of blanks collapse, as wrapText does.
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            // A word that starts a line is taken whatever its width. The reference never splits a
            // word by characters, so it can agree with wrapText only while every word fits the
            // width. The 1e-9 absorbs rounding in the sums.
            if (current.isEmpty() || PdfKit::textWidth(joined, font) <= width + 1e-9) {
                current = joined;
            } else {
                lines << current;
                current = word;
            }
        }
        // The loop stores a line only when the next word overflows it, so the last one is still
        // held here.
        lines << current;
        return lines;
    };
    // Pairs such as AV, WA and Ty are often kerned, which can make a joined line narrower than the
    // sum of its parts. That is where adding up word widths could differ from measuring the whole
    // line.
    const QString text = QStringLiteral(
        "AVANT-PROPOS : Type VENTRA HS GT, Tarif A. Y compris TVA, WA Vv Ty Yo. "
        "Ventilateurs, filtres, régulation T°, by-pass, \"AU\" et \"VK\", 1/1, 7,5 kW.");
    for (const PdfFont& font : {arial8, PdfFont{QStringLiteral("Tahoma"), 8, true},
                                PdfFont{QStringLiteral("Small Fonts"), 6}}) {
        // Steps of 23 from 250 to 1998 give 77 widths for each font, so the breaks fall at many
        // different words.
        for (double width = 250; width < 2000; width += 23) {
            SCOPED_TRACE(width);
            EXPECT_EQ(PdfKit::wrapText(text, width, font), reference(text, width, font));
        }
    }
}

TEST(Wrap, DrawnLinesAreTheCountedLines)
{
    const QString text = QStringLiteral(
        "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi "
        "rho sigma tau upsilon phi chi psi omega");
    PdfKit kit;
    kit.setWantShow(false);
    QTemporaryDir dir;
    kit.setFileName(dir.filePath(QStringLiteral("wrap.pdf")));
    ASSERT_TRUE(kit.beginDoc());
    kit.setFont(arial8);
    // This call passes no font, so setFont has to come first for the lines to be broken in the
    // font they are drawn in.
    const QStringList lines = kit.wrapText(text, 600);
    double y = 300;
    for (const QString& l : lines) {
        kit.textOut(300, y, l);
        // Lines go down at 300, 335, 370 and so on, far enough apart to be read back as separate
        // lines.
        y += 35;
    }
    ASSERT_TRUE(kit.endDoc());
    QStringList read = pdftest::text(kit.fileName()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Spacing and empty lines from the text extraction are not under test, so both are evened out
    // before the comparison.
    for (QString& l : read)
        l = l.simplified();
    read.removeAll(QString());
    EXPECT_EQ(read, lines);
}
