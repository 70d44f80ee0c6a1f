#pragma once
// The blank rule of the CSV article lists a quotation writes beside its PDF: an article's
// designation (the third field of "code;quantity;designation;mounted") is one text, trimmed,
// as the screen and the PDF give it. Every walk that writes a quotation's lists holds them to it.

#include <QString>
#include <QStringList>

namespace kvsuite {

// One finding per article line whose designation starts or ends with a blank or holds two
// blanks in a row: "_IdBase.csv: line 3 \" Post-chauffage\" starts with a blank" (also "ends
// with a blank", "holds two blanks in a row"). `list` names the list; `articleLines` are its
// lines after the header, the first of them line 2 of the file.
QStringList csvBlankFindings(const QString& list, const QStringList& articleLines);

} // namespace kvsuite
