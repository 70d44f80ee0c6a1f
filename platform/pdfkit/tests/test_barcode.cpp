// Code 39 bars: each character's five bars and four spaces, narrow or wide, framed by
// the start/stop character '*', no check character, scaled into the caller's box.

#include "KvBarcode.h"
#include "PdfKit.h"
#include "PdfTestTools.h"

#include <QImage>
#include <QMap>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// The Code 39 table: bar, space, bar, ... (9 elements), 1 = wide.
const QMap<QChar, QString>& code39Table()
{
    static const QMap<QChar, QString> t = {
        {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"},
        {'4', "000110001"}, {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"},
        {'8', "100100100"}, {'9', "001100100"}, {'A', "100001001"}, {'B', "001001001"},
        {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"}, {'F', "001011000"},
        {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
        {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"},
        {'O', "100010010"}, {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"},
        {'S', "001000110"}, {'T', "000010110"}, {'U', "110000001"}, {'V', "011000001"},
        {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"}, {'Z', "011010000"},
        {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'*', "010010100"},
    };
    return t;
}

// The expected element string of a whole symbol: characters joined by a narrow gap.
QString expectedPattern(const QString& value)
{
    QString out;
    const QString full = QLatin1Char('*') + value + QLatin1Char('*');
    for (int i = 0; i < full.size(); ++i) {
        if (i > 0)
            out += QLatin1Char('0'); // inter-character gap
        out += code39Table().value(full[i]);
    }
    return out;
}

// Bar and gap widths, left to right, classified narrow (0) or wide (1) by the midpoint
// between the narrowest and widest element.
QString classify(const QVector<double>& widths)
{
    if (widths.isEmpty())
        return {};
    const auto [mn, mx] = std::minmax_element(widths.begin(), widths.end());
    const double mid = (*mn + *mx) / 2.0;
    QString s;
    for (double w : widths)
        s += w > mid ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

QVector<double> elementWidths(QVector<QRectF> bars)
{
    std::sort(bars.begin(), bars.end(), [](const QRectF& a, const QRectF& b) { return a.x() < b.x(); });
    QVector<double> widths;
    for (int i = 0; i < bars.size(); ++i) {
        if (i > 0)
            widths << bars[i].left() - bars[i - 1].right();
        widths << bars[i].width();
    }
    return widths;
}

// Runs of dark and light pixels along one row, from the first dark to the last dark.
QVector<double> scanRow(const QImage& img, int y, int x0, int x1)
{
    QVector<double> runs;
    auto dark = [&](int x) { return qGray(img.pixel(x, y)) < 128; };
    int x = x0;
    while (x < x1 && !dark(x))
        ++x;
    int last = x1 - 1;
    while (last > x && !dark(last))
        --last;
    while (x <= last) {
        const bool d = dark(x);
        int n = 0;
        while (x <= last && dark(x) == d) {
            ++x;
            ++n;
        }
        runs << n;
    }
    return runs;
}

} // namespace

TEST(Code39, BarsFollowTheCode39TableWithoutCheckCharacter)
{
    const QStringList samples = {QStringLiteral("QC2026-1234"), QStringLiteral("ABC.XYZ 09"),
                                 QStringLiteral("7"), QStringLiteral("KVG450GTR")};
    for (const QString& value : samples) {
        SCOPED_TRACE(value.toStdString());
        Code39Symbol sym;
        QString err;
        ASSERT_TRUE(encodeCode39(value, sym, &err)) << err.toStdString();
        // 5 bars per character, value plus start and stop: a check character would add 5.
        EXPECT_EQ(sym.bars.size(), 5 * (value.size() + 2));
        EXPECT_EQ(classify(elementWidths(sym.bars)), expectedPattern(value));
    }
}

TEST(Code39, LowerCaseIsEncodedAsUpperCase)
{
    Code39Symbol lower, upper;
    ASSERT_TRUE(encodeCode39(QStringLiteral("ab12"), lower));
    ASSERT_TRUE(encodeCode39(QStringLiteral("AB12"), upper));
    EXPECT_EQ(classify(elementWidths(lower.bars)), classify(elementWidths(upper.bars)));
}

TEST(Code39, RejectsWhatCode39CannotCarry)
{
    for (const QString& bad : {QString(), QStringLiteral("A#B"), QStringLiteral("Zoë")}) {
        SCOPED_TRACE(bad.toStdString());
        Code39Symbol sym;
        QString err;
        EXPECT_FALSE(encodeCode39(bad, sym, &err));
        EXPECT_FALSE(err.isEmpty());
        EXPECT_TRUE(sym.bars.isEmpty());
    }
}

TEST(Code39, BarsFillTheTargetBox)
{
    Code39Symbol sym;
    ASSERT_TRUE(encodeCode39(QStringLiteral("HR450"), sym));
    const QRectF box(440.0, 150.0, 1232.0, 105.0);
    const QVector<QRectF> bars = scaleBars(sym, box);
    double left = 1e9, right = -1e9;
    for (const QRectF& b : bars) {
        left = std::min(left, b.left());
        right = std::max(right, b.right());
        EXPECT_NEAR(b.top(), box.top(), 1e-6);
        EXPECT_NEAR(b.bottom(), box.bottom(), 1e-6);
    }
    EXPECT_NEAR(left, box.left(), 1e-6);
    EXPECT_NEAR(right, box.right(), 1e-6);
}

TEST(Code39, PaintedBarsDecodeOnAnImage)
{
    QImage img(1200, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        ASSERT_TRUE(drawCode39(p, QRectF(50, 10, 1100, 100), QStringLiteral("AB-123")));
    }
    EXPECT_EQ(classify(scanRow(img, 60, 0, img.width())), expectedPattern(QStringLiteral("AB-123")));
    EXPECT_EQ(qGray(img.pixel(60, 5)), 255); // nothing above the box
}

TEST(Code39, KitDrawsTheBarCodeIntoThePdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("qc.pdf"));
    PdfKit kit;
    kit.setWantShow(false);
    kit.setFileName(pdf);
    ASSERT_TRUE(kit.beginDoc());
    // The QC block's box: layout (100, S+3)-(380, S+27) on the document scale.
    const double ex = 2100 / 467.6, ey = 2970 / 674.4;
    const double x1 = int(100 * ex), y1 = int(503 * ey), x2 = int(380 * ex), y2 = int(527 * ey);
    ASSERT_TRUE(kit.drawCode39(x1, y1, x2, y2, QStringLiteral("QC2026-1234")));
    EXPECT_FALSE(kit.drawCode39(x1, y1, x2, y2, QStringLiteral("bad#")));
    EXPECT_FALSE(kit.lastError().isEmpty());
    ASSERT_TRUE(kit.endDoc()) << kit.lastError().toStdString();

    const int dpi = 600;
    const double px = dpi / 254.0; // pixels per tenth of a millimetre
    // Render only the band around the box.
    const QRect crop(0, int((y1 - 20) * px), int(2100 * px), int((y2 - y1 + 40) * px));
    const QImage band = pdftest::renderPage(pdf, 1, dpi, crop);
    ASSERT_FALSE(band.isNull());
    auto yAt = [&](double units) { return int(units * px) - crop.y(); };
    const QVector<double> runs = scanRow(band, yAt((y1 + y2) / 2), 0, band.width());
    EXPECT_EQ(classify(runs), expectedPattern(QStringLiteral("QC2026-1234")));
    double total = 0;
    for (double r : runs)
        total += r;
    EXPECT_NEAR(total, (x2 - x1) * px, 3.0);
    // Nothing just above or below the box.
    for (int x = int(x1 * px); x < int(x2 * px); x += 7) {
        EXPECT_GT(qGray(band.pixel(x, yAt(y1 - 5))), 128);
        EXPECT_GT(qGray(band.pixel(x, yAt(y2 + 5))), 128);
    }
}
