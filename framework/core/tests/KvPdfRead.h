#pragma once
// Reading a written PDF back in tests: its text as pdftotext lays it out (pages split by form
// feeds), its page count from pdfinfo and the "Page : x / N" fields of its headers.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace kvtest {

inline QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdfPages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

// The "x / N" fields of the page headers, in order, as "x/N".
inline QStringList pageFields(const QString& text) {
    QStringList out;
    static const QRegularExpression re(QStringLiteral("Page :\\s+(\\d+)\\s*/\\s*(\\d+)"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out << m.captured(1) + u'/' + m.captured(2);
    }
    return out;
}

inline QStringList pdfPagesText(const QString& text) { return text.split(u'\f', Qt::SkipEmptyParts); }

} // namespace kvtest
