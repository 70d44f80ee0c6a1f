#pragma once
// PARIO DV: the program's forms plugged into the framework's seams.

#include <ProgramProfile.h>

namespace pario {

// Sets the profile's hooks: the translation editor. The configuration form plugs into
// openConfiguration; until it does, a click on a size opens nothing.
void installProgramSeams(kv::ProgramProfile& profile);

} // namespace pario
