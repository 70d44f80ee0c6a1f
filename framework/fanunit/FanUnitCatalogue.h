#pragma once
// Reads a fan-unit range from the data module's databases into the evaluation's inputs:
// the units of one fan type from the range table (in article-code order) with the fan row
// each unit's VENTILO names, the motor efficiency table and the power-factor row.

#include "FanUnitEvaluation.h"

#include <ProgramProfile.h>

namespace kv {
class TDM1;
namespace db {
class Table;
}
}

namespace kv::fanunit {

// The EC units of `type` (empty: the profile's EC type) with the pressure-drop coefficients
// of the casing configuration.
std::vector<UnitInput<FanEcmRow>> ReadEcUnits(TDM1& dm, const FanUnitProfile& profile, const QString& type = {},
                                              const QString& configuration = {});
std::vector<UnitInput<FanAcRow>> ReadAcUnits(TDM1& dm, const FanUnitProfile& profile,
                                             const QString& configuration = {});
EcTables ReadEcTables(TDM1& dm);
// The "AD" row of a sound type (the data module's TblAD1, opened and closed again); none
// when the table has no such row. A database failure is reported and gives none.
std::optional<ADRow> ReadADRow(TDM1& dm, const QString& typeAd);
// Every visible row of an open fan table ("Fan_ecm" or "Fan_ac", filtered as its form left
// it), in its order, as a fan without a unit row (the selectors of single fans).
std::vector<UnitInput<FanEcmRow>> ReadEcFans(db::Table& fans);
std::vector<UnitInput<FanAcRow>> ReadAcFans(db::Table& fans);
// The AC motors' efficiency against speed ("NstatRpmAC"), by MOTORID followed by the speed
// variant (the rows' MOTORID).
std::map<QString, NstatRPMZEKRow> ReadAcMotors(TDM1& dm);

// The casing configuration a unit of an EC type stands in where none is named (a certificate
// row without one): the one whose start picture opens that type's list, else the unit
// picture's.
QString ConfigurationOfEcType(const ProgramProfile& program, const QString& ecType);

} // namespace kv::fanunit
