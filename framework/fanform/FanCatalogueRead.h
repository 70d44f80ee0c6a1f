#pragma once
// The rows of a unit model's EC fan from the data module's tables: the HR row's fan id and
// MAPPING, its Fan_ecm row, the motor row, the power-factor row and the sound-type row.

#include <FanEvaluation.h>

#include <QString>

namespace kv {

class TDM1;

struct UnitFanRows {
    FanCatalogue catalogue;
    QString motorDesignation; // MOTOR of the Fan_ecm row (the fan selection library's name)
};

// A model or fan the tables do not hold leaves the rows empty (the evaluation then says
// the catalogue is incomplete); a database fault is reported through the data module.
UnitFanRows ReadUnitFanRows(TDM1& dm, const QString& model);
// The same rows for a fan named directly: its id and the CODEID of its Fan_ecm row.
UnitFanRows ReadFanRows(TDM1& dm, const QString& idventilo, const QString& fanCode);

} // namespace kv
