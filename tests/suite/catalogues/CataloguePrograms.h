#pragma once
// The eight catalogue programs of the walks, each with the size, choices and coil page it is
// walked with.
#include "CatalogueWalk.h"

#include <ScreenVsDocument.h>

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
// Whether the program `key` offers the option `code` for the unit as its configuration form
// `unitForm` shows it (an option it does not offer is neither listed nor printed, whatever was
// typed for it before). VENTRA DV VARD's three-way valve kit for the coil (370005) fits a water
// coil only: the hot-water post-heater (post-heating items 1 and 2, 3 and 4 rows), or the external
// coil section chosen with a water application (items 0, 1, 2 and 5 of its application group:
// 2-row and 4-row heating, cooling, reversible water). Every other option is offered.
bool optionOfferedByUnit(const QString& key, const QString& code, QWidget* unitForm);
// An option whose offer follows the unit (optionOfferedByUnit) and that the unit offers now but
// the options form did not list when it was last left: the first filling's preset gives it (as
// for every row the user left), so it is printed at that preset. VENTRA DV VARD's valve kit:
// quantity 1, delivered apart (its coil records hold no application), at its catalogue price in
// the data module's price settings. Added to `shown` where missing.
void addOptionsOfferedSince(const QString& key, QWidget* unitForm, kv::TDM1& dm, QVector<kvsuite::ShownArticle>& shown);
// The program's name in test reports.
inline void PrintTo(const CatalogueProgram& p, std::ostream* os) { *os << p.key; }
}
