#pragma once
// Loads the sample catalogue rows of tests/fixtures (tab-separated, one header line with
// the table's column names) into the value structs of the fan calculations.

#include "FanEvaluation.h"
#include "FanTables.h"

#include <QString>

#include <map>
#include <vector>

namespace kv::fixtures {

struct Catalogue {
    std::vector<FanEcmRow> fans;
    std::map<QString, ADRow> ad;               // by TYPEAD
    std::map<QString, NstatRPMZEKRow> motors;  // by MOTEUR
    WabsCosPhiRow cosPhi;
    // The rows of one fan, as a caller fills them from the tables.
    FanCatalogue catalogueOf(const QString& codeId, const QString& idventilo = QStringLiteral("1")) const;
};

// Reads the four files of `folder`; throws std::runtime_error when one is missing.
Catalogue load(const QString& folder);

} // namespace kv::fixtures
