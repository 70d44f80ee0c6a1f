#pragma once
#include <FanUnitRecords.h>
#include <ProgramProfile.h>

namespace kv {
// The RMTKPV program: titles, the shared database only, settings sections, the start form
// with the AC and EC fan pictures and the maintenance list.
ProgramProfile rmtkpvProfile();
// The RMTKPV range: single fans of the shared fan tables, no unit table.
fanunit::FanUnitProfile rmtkpvFanUnitProfile();
// Sets the profile's hooks and the fan-unit forms' program data.
void installRmtkpvProgram(ProgramProfile& profile);
} // namespace kv
