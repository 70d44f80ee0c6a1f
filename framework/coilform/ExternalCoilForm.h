#pragma once
// The external duct coil of the plate-exchanger programs: the coil form with the variant of
// these programs (the coil types of the unit's model, the applications that the coil panel
// allows, the inlet air from the last exchanger rating, the stored coil in the data module's
// external coil record, the program's own "DefaultValues" section).

#include "Src_HRzBA_batteries.h"

#include <memory>

namespace kv {

class TDM1;

// The variant; applicationItem: the item of the coil panel's application group (0 to 4).
std::unique_ptr<CoilFormVariant> MakeExternalCoilVariant(TDM1& dm, int applicationItem);

} // namespace kv
