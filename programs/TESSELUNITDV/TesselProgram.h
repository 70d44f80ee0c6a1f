#pragma once
// TESSEL UNIT DV: the program's forms plugged into the framework's seams.

#include <ProgramProfile.h>

namespace kv {
class TDM1;
struct FanFormRequest;
} // namespace kv
class QWidget;

namespace tessel {

// Sets the profile's hooks and the configuration form's seams: the configuration form, the
// translation editor, the fan, options, plan, coil and quotation forms.
void installProgramSeams(kv::ProgramProfile& profile);

// The configuration form's fan seam: the catalogue fan form of the unit with the program's
// evaluation (low-power correction) and its sound panel hidden, on the program's records.
void OpenFanFormOfRequest(QWidget* owner, kv::TDM1& dm, const kv::FanFormRequest& request);

} // namespace tessel
