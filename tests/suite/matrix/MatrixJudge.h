#pragma once
// How a change matrix judges one walked print: the failures of the walk's own steps first, then
// the reference (a program started anew on the same final choices) that could not be printed,
// then the differences of the two prints.

#include <QString>
#include <QStringList>

namespace matrix {

// One print taken after a change: the change, the choices it leaves, the print, the failures
// of the walk's steps since the print before.
template <class Choices, class Print>
struct TakenPrint {
    QString change;
    Choices choices;
    Print print;
    QStringList failures;
};

// "<program>, configuration "<configuration>", after "<change>"": what a finding names first.
inline QString takenAfter(const QString& program, const QString& configuration, const QString& change) {
    return QStringLiteral("%1, configuration \"%2\", after \"%3\"").arg(program, configuration, change);
}

// The finding of one print taken after a change (empty: it is the reference's). `road` names the
// final choices; `referenceFailure()` prints the reference and says why it failed (empty: it
// printed); `differences()` lists what the walked print shows otherwise ("was": anew, "now":
// walked). The reference is printed only for a walk whose steps all took.
template <class ReferenceFailure, class Differences>
QString judgePrint(const QString& where, const QStringList& stepFailures, const QString& road, ReferenceFailure referenceFailure,
                   Differences differences) {
    if (!stepFailures.isEmpty()) return where + QStringLiteral(": ") + stepFailures.join(QStringLiteral("; "));
    if (const QString f = referenceFailure(); !f.isEmpty())
        return where + QStringLiteral(": the program started anew on ") + road + QStringLiteral(" failed: ") + f;
    const QStringList d = differences();
    if (d.isEmpty()) return {};
    return where + QStringLiteral(" prints another document than a program started anew on ") + road +
           QStringLiteral(" (\"was\": anew, \"now\": walked):\n  ") + d.join(QStringLiteral("\n  "));
}

} // namespace matrix
