/*
 * Tests the third semicolon field of each article line for stray blanks and reports the first rule
 * it breaks, so a line gives at most one finding.
 */
#include "CsvBlanks.h"

namespace kvsuite {

QStringList csvBlankFindings(const QString& list, const QStringList& articleLines) {
    QStringList out;
    for (qsizetype i = 0; i < articleLines.size(); ++i) {
        const QStringList fields = articleLines[i].split(u';');
        // A line of fewer than three fields holds no designation and is passed over.
        if (fields.size() < 3) continue;
        const QString& d = fields[2];
        if (d.isEmpty()) continue;
        QString what;
        if (d.front().isSpace()) what = QStringLiteral("starts with a blank");
        else if (d.back().isSpace()) what = QStringLiteral("ends with a blank");
        else
            for (qsizetype k = 1; k < d.size() && what.isEmpty(); ++k)
                if (d[k].isSpace() && d[k - 1].isSpace()) what = QStringLiteral("holds two blanks in a row");
        if (!what.isEmpty()) out << QStringLiteral("%1: line %2 \"%3\" %4").arg(list).arg(i + 2).arg(d, what);
    }
    return out;
}

} // namespace kvsuite
