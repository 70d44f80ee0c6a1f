#pragma once
// PARIO DV: the program's forms plugged into the framework's seams.

#include <ProgramProfile.h>

namespace pario {

// Sets the profile's hooks: the configuration form and the translation editor.
void installProgramSeams(kv::ProgramProfile& profile);

} // namespace pario
