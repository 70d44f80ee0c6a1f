#pragma once
// VENTRA HS GT: the program's forms plugged into the framework's seams (configuration form,
// translation editor, quotation forms with the program's documents, external coil form).

#include <ProgramProfile.h>

namespace hsgt {

// Sets the profile's hooks and the configuration form's seams.
void installProgramSeams(kv::ProgramProfile& profile);

} // namespace hsgt
