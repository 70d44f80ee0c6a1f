#pragma once
// The CSV article lists of a plate-exchanger unit quotation, on the shared writer
// (kv::OffreCsvLists): the unit grid's coded rows (code, description, column 5 mounted), the
// base accessories (and any fixed lines after them), the coil grid's coded rows when the
// external coil is chosen, and the accessories delivered apart.

#include "DocData.h"

#include <OffreCsv.h>
#include <Records.h>

#include <QString>
#include <QStringList>
#include <QVector>

namespace kv::doc {

// `afterBase`: fixed lines (code, description, mounted) after the base accessories, such as
// a brand's mounting kit.
bool ExportOffreCSV(DocDm& dm, const QVector<QStringList>& detail, const QVector<QStringList>& coil, bool withCoil,
                    const QVector<MyAccessories>& base, int baseCount, const QVector<MyAccessories>& option,
                    int optionCount, const QString& FileNamePath, OffreCsvError& error,
                    const QVector<QStringList>& afterBase = {});

} // namespace kv::doc
