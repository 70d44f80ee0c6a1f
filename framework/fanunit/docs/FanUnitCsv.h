#pragma once
// The CSV article lists of a fan-unit quotation saved as PDF: "_IdBase.csv" with the unit
// (quantity 1, mounted "0") and its base accessories, "_IdOption.csv" with the separate
// accessories, from the selection state of the data module.

#include <OffreCsv.h>

#include <QString>

namespace kv {
class TDM1;
}

namespace kv::fanunit {

// The lines of the selected candidate (of the AC list when `ac`, else of the EC list) and of
// the data module's base and option accessory lists.
OffreCsvLists FanUnitCsvLists(TDM1& dm, bool ac);

// Writes both lists beside the PDF (`fileNamePath`: its full name less ".pdf"). False with
// the translated message in `error` when a quantity is no whole number (nothing written) or
// a file cannot be written; the files already complete stay.
bool ExportFanUnitCsv(TDM1& dm, bool ac, const QString& fileNamePath, QString& error);

} // namespace kv::fanunit
