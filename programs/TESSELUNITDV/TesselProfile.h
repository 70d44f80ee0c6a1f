#pragma once
#include <ProgramProfile.h>

namespace kv {
// The TESSEL UNIT DV program: titles, database, settings sections, the unit picture as its one
// size, the exchanger export.
ProgramProfile tesselUnitDvProfile();
} // namespace kv
