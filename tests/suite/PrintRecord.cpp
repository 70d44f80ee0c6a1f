#include "PrintRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace kvsuite {

namespace {

// A date as the header writes it: today's "dd/MM/yyyy", the version line's "d/MM/yyyy".
const QRegularExpression& datePattern() {
    static const QRegularExpression re(QStringLiteral("\\b[0-9]{1,2}/[0-9]{2}/[0-9]{4}\\b"));
    return re;
}

QString flat(QString s) { return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed(); }

bool run(const QString& program, const QStringList& args, QByteArray* out, QString* error) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("%1 could not read the print (%2)")
                     .arg(program, QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
        return false;
    }
    if (out) *out = p.readAllStandardOutput();
    return true;
}

QStringList lines(const QString& file, bool* exists) {
    QFile f(file);
    *exists = f.open(QIODevice::ReadOnly);
    if (!*exists) return {};
    return QString::fromLatin1(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

// A page of pdftotext -bbox: its size and the boxes of the words that are dates (points).
struct BoxedPage {
    double width = 0, height = 0;
    QVector<QRectF> dates;
};

QVector<BoxedPage> dateBoxes(const QByteArray& html) {
    QVector<BoxedPage> out;
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    const QString text = QString::fromUtf8(html);
    const QStringList parts = text.split(QStringLiteral("<page "));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString part = QStringLiteral("<page ") + parts[i];
        BoxedPage b;
        if (const auto m = page.match(part); m.hasMatch()) {
            b.width = m.captured(1).toDouble();
            b.height = m.captured(2).toDouble();
        }
        for (auto it = word.globalMatch(part); it.hasNext();) {
            const auto m = it.next();
            if (!datePattern().match(m.captured(5)).hasMatch()) continue;
            b.dates << QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                              QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        }
        out << b;
    }
    return out;
}

// The boxes of a page to mask, in pixels of a picture `size` of the page `b`: each date, and
// above the header's date (the one in the right half of the page, level with the customer
// box's first line) the header's logo band: from the header's top to the customer box, across
// the page. The header's date stands 34 layout units below the header's top, the logo band
// ends 30 units below it; a layout unit is 1/674.4 of an upright page's height (1/467.6 of a
// lying one's), 1.25 to 1.28 points.
QVector<QRect> masksOf(const BoxedPage& b, QSize size) {
    QVector<QRect> out;
    if (b.width <= 0 || b.height <= 0) return out;
    const double sx = size.width() / b.width, sy = size.height() / b.height;
    const double unit = b.height > b.width ? b.height / 674.4 : b.height / 467.6;
    auto px = [&](const QRectF& r) {
        return QRect(QPoint(int(std::floor(r.left() * sx)) - 1, int(std::floor(r.top() * sy)) - 1),
                     QPoint(int(std::ceil(r.right() * sx)) + 1, int(std::ceil(r.bottom() * sy)) + 1));
    };
    for (const QRectF& d : b.dates) {
        out << px(d);
        if (d.left() < b.width / 2) continue;
        const double top = std::max(0.0, d.top() - 35 * unit);
        const double bottom = d.top() - 3.5 * unit;
        if (bottom > top) out << px(QRectF(QPointF(0, top), QPointF(b.width, bottom)));
    }
    return out;
}

QString clip(const QString& s) { return s.size() > 140 ? s.left(137) + QStringLiteral("...") : s; }

// Line-for-line differences of two lists of lines (`where` names the list), at most `room`.
void lineDifferences(QStringList& out, const QString& where, const QStringList& a, const QStringList& b,
                     const QString& referenceName, int room = 12) {
    int shown = 0;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) == b.value(i)) continue;
        if (shown++ == room) {
            out << QStringLiteral("%1: more lines differ").arg(where);
            return;
        }
        const QString mine = i < a.size() ? QStringLiteral("\"%1\"").arg(clip(a[i])) : QStringLiteral("no line");
        const QString theirs = i < b.size() ? QStringLiteral("\"%1\"").arg(clip(b[i])) : QStringLiteral("no line");
        out << QStringLiteral("%1 line %2: %3 / %4 %5").arg(where).arg(i + 1).arg(mine, referenceName, theirs);
    }
}

// The rendering of a scaled picture may move a grey level or a stray pixel from one drawing of
// the same page to the next; a picture missing, moved or drawn otherwise changes hundreds.
constexpr int kGreyTolerance = 24;
constexpr int kPixelTolerance = 4;

// The mean grey of a pixel and its eight neighbours (those inside the picture).
double neighbourhoodMean(const QImage& img, int x, int y) {
    int sum = 0, n = 0;
    for (int yy = std::max(0, y - 1); yy <= std::min(img.height() - 1, y + 1); ++yy) {
        const uchar* line = img.constScanLine(yy);
        for (int xx = std::max(0, x - 1); xx <= std::min(img.width() - 1, x + 1); ++xx) {
            sum += line[xx];
            ++n;
        }
    }
    return double(sum) / n;
}

// Where two pictures of a page differ: the pixels that differ and the box around them. A pixel
// differs where its grey and the mean grey of its neighbourhood both differ by more than the
// tolerance. The words of a drawing set a fraction of a pixel apart change the anti-aliased
// edge pixels of a glyph by up to a fifth of the ink, the ink staying where it was: the
// neighbourhood keeps its mean. Ink added, taken away or moved further than the next pixel
// changes the mean of the pixels it leaves or reaches.
QString pictureDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return QStringLiteral("its size is %1 × %2 pixels / %3 × %4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    int count = 0, x0 = a.width(), y0 = a.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(int(pa[x]) - int(pb[x])) > kGreyTolerance &&
                std::abs(neighbourhoodMean(a, x, y) - neighbourhoodMean(b, x, y)) > kGreyTolerance) {
                ++count;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (count <= kPixelTolerance) return {};
    return QStringLiteral("%1 pixels differ within x %2..%3, y %4..%5 (of %6 × %7 at 50 dpi)")
        .arg(count)
        .arg(x0)
        .arg(x1)
        .arg(y0)
        .arg(y1)
        .arg(a.width())
        .arg(a.height());
}

} // namespace

PrintRecord recordPrint(const QString& pdf) {
    PrintRecord r;
    r.pdf = pdf;
    if (!QFileInfo::exists(pdf)) {
        r.error = QStringLiteral("no print at %1").arg(pdf);
        return r;
    }
    QByteArray text, boxes;
    if (!run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &text, &r.error)) return r;
    if (!run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &boxes, &r.error)) return r;
    QStringList pagesText = QString::fromUtf8(text).split(u'\f');
    // pdftotext ends the last page with a form feed too.
    if (pagesText.size() > 1 && flat(pagesText.last()).isEmpty()) pagesText.removeLast();
    for (const QString& page : pagesText) {
        QStringList ls;
        for (const QString& l : page.split(u'\n'))
            if (QString f = flat(l); !f.isEmpty()) ls << f.replace(datePattern(), QStringLiteral("<date>"));
        r.pageLines << ls;
    }

    QTemporaryDir dir;
    if (!run(QStringLiteral("pdftoppm"),
             {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), pdf,
              dir.filePath(QStringLiteral("page"))},
             nullptr, &r.error))
        return r;
    QStringList files = QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    // The page number of pdftoppm's names is padded to the number of digits of the last one.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.section(u'-', 1).section(u'.', 0, 0).toInt() < b.section(u'-', 1).section(u'.', 0, 0).toInt();
    });
    const QVector<BoxedPage> boxed = dateBoxes(boxes);
    for (int i = 0; i < files.size(); ++i) {
        QImage page = QImage(dir.filePath(files[i])).convertToFormat(QImage::Format_Grayscale8);
        if (page.isNull()) {
            r.error = QStringLiteral("page %1 of %2 could not be rendered").arg(i + 1).arg(pdf);
            return r;
        }
        const QVector<QRect> masks = i < boxed.size() ? masksOf(boxed[i], page.size()) : QVector<QRect>{};
        {
            QPainter p(&page);
            for (const QRect& m : masks) p.fillRect(m, Qt::white);
        }
        r.pages << page;
        r.masked << masks;
    }
    if (r.pages.size() != r.pageLines.size())
        r.error = QStringLiteral("%1 has %2 pages of text and %3 pictures").arg(pdf).arg(r.pageLines.size()).arg(r.pages.size());

    const QFileInfo fi(pdf);
    const QString stem = fi.path() + u'/' + fi.completeBaseName();
    bool option = false;
    r.baseCsv = lines(stem + QStringLiteral("_IdBase.csv"), &r.hasCsv);
    r.optionCsv = lines(stem + QStringLiteral("_IdOption.csv"), &option);
    return r;
}

QStringList printDifferences(const PrintRecord& a, const PrintRecord& b, const QString& referenceName) {
    if (!a.ok()) return {a.error};
    if (!b.ok()) return {QStringLiteral("%1: %2").arg(referenceName, b.error)};
    QStringList out;
    if (a.pageCount() != b.pageCount())
        out << QStringLiteral("the print has %1 pages / %2 %3").arg(a.pageCount()).arg(referenceName).arg(b.pageCount());
    for (int i = 0; i < std::max(a.pageCount(), b.pageCount()); ++i)
        lineDifferences(out, QStringLiteral("page %1").arg(i + 1), a.pageLines.value(i), b.pageLines.value(i), referenceName);
    for (int i = 0; i < std::min(a.pages.size(), b.pages.size()); ++i)
        if (const QString d = pictureDifference(a.pages[i], b.pages[i]); !d.isEmpty())
            out << QStringLiteral("page %1 picture: %2").arg(i + 1).arg(d);
    if (a.hasCsv != b.hasCsv)
        out << QStringLiteral("the CSV lists are %1 / %2 %3")
                   .arg(a.hasCsv ? QStringLiteral("written") : QStringLiteral("missing"), referenceName,
                        b.hasCsv ? QStringLiteral("written") : QStringLiteral("missing"));
    lineDifferences(out, QStringLiteral("_IdBase.csv"), a.baseCsv, b.baseCsv, referenceName);
    lineDifferences(out, QStringLiteral("_IdOption.csv"), a.optionCsv, b.optionCsv, referenceName);
    return out;
}

QStringList keepDifferingPages(const PrintRecord& a, const PrintRecord& b, const QString& folder, const QString& name) {
    QStringList out;
    QDir().mkpath(folder);
    for (int i = 0; i < std::max(a.pages.size(), b.pages.size()); ++i) {
        if (i < a.pages.size() && i < b.pages.size() && a.pages[i] == b.pages[i]) continue;
        for (const auto& [image, which] : {std::pair{a.pages.value(i), "print"}, std::pair{b.pages.value(i), "reference"}}) {
            if (image.isNull()) continue;
            const QString path =
                QStringLiteral("%1/%2-page%3-%4.png").arg(folder, name).arg(i + 1).arg(QString::fromLatin1(which));
            if (image.save(path)) out << path;
        }
    }
    return out;
}

} // namespace kvsuite
