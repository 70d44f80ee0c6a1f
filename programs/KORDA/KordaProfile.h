#pragma once
#include <FanUnitRecords.h>
#include <ProgramProfile.h>

namespace kv {
// The KORDA program: titles, database, settings sections, start form with the unit and the
// casing-configuration pictures.
ProgramProfile kordaProfile();
// The KORDA range: unit table, EC types, duty limits, size codes, price and pressure-drop
// columns by configuration.
fanunit::FanUnitProfile kordaFanUnitProfile();
// Sets the profile's hooks and the fan-unit forms' program data.
void installKordaProgram(ProgramProfile& profile);
} // namespace kv
