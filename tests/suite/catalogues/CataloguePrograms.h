#pragma once
// The eight catalogue programs of the walks, each with the size, choices and coil page it is
// walked with.
#include "CatalogueWalk.h"

#include <ostream>

namespace catwalk {
const std::vector<CatalogueProgram>& cataloguePrograms();
// The program of the table with that launcher key (std::invalid_argument when none has it).
const CatalogueProgram& catalogueProgram(const char* key);
// The program's name in test reports.
inline void PrintTo(const CatalogueProgram& p, std::ostream* os) { *os << p.key; }
}
