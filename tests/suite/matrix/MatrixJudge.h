#pragma once
// How a change matrix judges one walked print: the failures of the walk's own steps first, then
// the reference (a program started anew on the same final choices) that could not be printed,
// then the differences of the two prints.

#include <QHash>
#include <QString>
#include <QStringList>

#include <string>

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

// The finding of one print taken after a change (empty: it is the reference's), named by its
// program, configuration and change. The reference is the print of a program started anew on the
// taken print's final choices (`reference(choices)`, which notes in `referenceFailures` under the
// choices' road why it could not print); it is printed only for a walk whose steps all took.
// `differences(walked, reference)` lists what the walked print shows otherwise ("was": anew,
// "now": walked).
template <class Choices, class Print, class Reference, class Differences>
QString judgeTaken(const QString& program, const QString& configuration, const TakenPrint<Choices, Print>& t, Reference reference,
                   const QHash<QString, QString>& referenceFailures, Differences differences) {
    const QString where = QStringLiteral("%1, configuration \"%2\", after \"%3\"").arg(program, configuration, t.change);
    if (!t.failures.isEmpty()) return where + QStringLiteral(": ") + t.failures.join(QStringLiteral("; "));
    const QString road = t.choices.road();
    const auto& want = reference(t.choices);
    if (const QString f = referenceFailures.value(road); !f.isEmpty())
        return where + QStringLiteral(": the program started anew on ") + road + QStringLiteral(" failed: ") + f;
    const QStringList d = differences(t.print, want);
    if (d.isEmpty()) return {};
    return where + QStringLiteral(" prints another document than a program started anew on ") + road +
           QStringLiteral(" (\"was\": anew, \"now\": walked):\n  ") + d.join(QStringLiteral("\n  "));
}

// What a walk that could not be finished reports.
inline QString walkFailed(const QString& program, const QString& configuration, const std::string& report) {
    return QStringLiteral("%1, %2: the walk failed:\n%3").arg(program, configuration, QString::fromStdString(report));
}

} // namespace matrix
