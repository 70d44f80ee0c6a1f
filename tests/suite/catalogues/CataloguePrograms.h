#pragma once
// The eight catalogue programs of the walks, each with the size, choices and coil page it is
// walked with.
#include "CatalogueWalk.h"

#include <optional>
#include <ostream>

namespace catwalk {
const std::vector<CatalogueProgram>& cataloguePrograms();
// The program of the table with that launcher key (std::invalid_argument when none has it).
const CatalogueProgram& catalogueProgram(const char* key);
// An option whose base tick follows the unit's choices on the configuration form `unitForm` of
// the program `key` (as long as the user set neither its quantity nor its base tick): whether
// the unit as the form shows it takes the option `code` as base supply; none for the others.
// VENTRA ZDV's three-way valve kit for the coil (370005) goes with a water coil: the hot-water
// post-heater (post-heating item 1), or the external coil section chosen with a heating or
// condensing application (items 0, 1, 3, 5 and 6 of its application group: 2-row and 4-row
// heating, condensing, reversible water and reversible dx).
std::optional<bool> optionBaseByUnit(const QString& key, const QString& code, QWidget* unitForm);
// The program's name in test reports.
inline void PrintTo(const CatalogueProgram& p, std::ostream* os) { *os << p.key; }
}
