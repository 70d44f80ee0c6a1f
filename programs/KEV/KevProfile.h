#pragma once
#include <FanUnitOptions.h>
#include <FanUnitRecords.h>
#include <ProgramProfile.h>

namespace kv {
// The KEV program: titles, database, settings sections, start form.
ProgramProfile kevProfile();
// The KEV range: unit table, fan types, duty limits and size codes.
fanunit::FanUnitProfile kevFanUnitProfile();
// The options form's presets of a first filling.
QVector<fanunit::FanUnitOptionPreset> kevOptionPresets();
// Sets the profile's hooks and the fan-unit forms' program data (the candidate detail seam
// stays as it is).
void installKevProgram(ProgramProfile& profile);
} // namespace kv
