#pragma once
// What every program reads for its Ecodesign pages from its data module: the certificate row
// of the unit, the certificate data (logo, address, web) and the machine presets of the
// compliance page.

#include "EcodesignSheet.h"

#include <QString>

#include <utility>
#include <vector>

namespace kv {
class TDM1;
}

namespace kv::eco {

// The first CertifLOT6 row of the program's database whose key column (CODEID or TYPEHR, as
// the program keys its rows) equals `key`; the key is a bound parameter. An unknown key column,
// no row or a database error gives an empty row (and the error text in `error`). With
// `prefer`, (column, value) pairs, of the rows of that key the first that matches the most of
// them is taken, an earlier pair weighing more than all later ones together (a range keyed by
// its sizes holds one row per unit of a size, CODEID the unit's article code, and per casing
// configuration, each with that unit's own figures; a row without them serves every unit of
// its size); a column the table lacks matches no row.
CertifLOT6Row ReadCertifLOT6(TDM1& dm, const QString& keyColumn, const QString& key, QString* error = nullptr,
                             const std::vector<std::pair<QString, QString>>& prefer = {});

// Logo (Commun\Path logopathPrint, else `defaultLogo`), Commun\User adresse1 .. adresse4 and Web.
CertificateData CertificateDataOf(TDM1& dm, const QString& unitText, const QString& defaultLogo);

// The presets PrintSFPintLimiteYesNo.Visible and PrintLot6ComplianceYesNo.Visible of the
// machine key "Kalvor Group\<program title>\Customize", read with PresetBool.
CompliancePresets CompliancePresetsOf(TDM1& dm);

} // namespace kv::eco
