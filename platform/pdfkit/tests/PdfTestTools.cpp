/*
 * Inspects finished PDF files for tests by running command-line PDF tools and parsing what they
 * print. Each query starts its tool afresh through run() and keeps nothing from earlier calls but
 * its compiled patterns. A tool that fails is recorded as a test failure and yields an empty
 * string, which the calling query then goes on to parse.
 */
#include "PdfTestTools.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pdftest {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // False also when the program could not be started, not only after 30 seconds. ADD_FAILURE is
    // non-fatal, so the test carries on with the empty result.
    if (!p.waitForFinished(30000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: "
                      << QString::fromUtf8(p.readAllStandardError()).toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

static QString unescape(QString s)
{
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // The ampersand goes last: "&amp;lt;" must end as the literal "&lt;", and decoding it first
    // would turn that into "<".
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

QVector<Word> words(const QString& pdf, QVector<PageBox>* pages)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVector<Word> out;
    static const QRegularExpression pageRe(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression wordRe(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    qsizetype pos = 0;
    while (true) {
        const auto pm = pageRe.match(html, pos);
        const auto wm = wordRe.match(html, pos);
        if (!pm.hasMatch() && !wm.hasMatch())
            break;
        // Whichever tag comes first in the output is consumed, so a word always gets the number of
        // the last page tag before it; pages count from 1.
        if (pm.hasMatch() && (!wm.hasMatch() || pm.capturedStart() < wm.capturedStart())) {
            ++page;
            if (pages)
                pages->push_back({pm.captured(1).toDouble(), pm.captured(2).toDouble()});
            pos = pm.capturedEnd();
            continue;
        }
        Word w;
        w.page = page;
        // Boxes are in points from the page's top left, not in the kit's tenths of a millimetre:
        // 2100 tenths are 2100 / 254 * 72, about 595 points.
        w.box = QRectF(QPointF(wm.captured(1).toDouble(), wm.captured(2).toDouble()),
                       QPointF(wm.captured(3).toDouble(), wm.captured(4).toDouble()));
        w.text = unescape(wm.captured(5));
        out.push_back(w);
        pos = wm.capturedEnd();
    }
    return out;
}

const Word* findWord(const QVector<Word>& words, const QString& text, int page)
{
    // Page 0 searches all pages. The result points into the caller's vector, so it lasts only
    // while that vector is alive and unchanged.
    for (const Word& w : words)
        if (w.text == text && (page == 0 || w.page == page))
            return &w;
    return nullptr;
}

int pageCount(const QString& pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    static const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = re.match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList fontNames(const QString& pdf)
{
    const QStringList lines = run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'));
    QStringList names;
    // The first two lines are the table's heading. A subset font keeps its tag, as in
    // "ABCDEF+Arial".
    for (int i = 2; i < lines.size(); ++i) {
        const QString l = lines[i].trimmed();
        if (!l.isEmpty())
            names << l.section(QLatin1Char(' '), 0, 0);
    }
    return names;
}

QString text(const QString& pdf, bool layout)
{
    QStringList args;
    args << (layout ? QStringLiteral("-layout") : QStringLiteral("-raw"));
    args << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

int imageCount(const QString& pdf)
{
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Counts table rows, so a soft mask listed beside its image counts too.
    return int(lines.size()) - 2; // two heading lines
}

QImage renderPage(const QString& pdf, int page, int dpi, const QRect& crop)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QStringList args = {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                        QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                        QString::number(page), QStringLiteral("-singlefile")};
    // The crop is in pixels at the given dpi; a null one renders the whole page.
    if (!crop.isNull())
        args << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y")
             << QString::number(crop.y()) << QStringLiteral("-W") << QString::number(crop.width())
             << QStringLiteral("-H") << QString::number(crop.height());
    args << pdf << prefix;
    run(QStringLiteral("pdftoppm"), args);
    // -singlefile keeps the page number out of the name, hence plain "page.png". The image is
    // loaded before the temporary folder is removed on return.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace pdftest
