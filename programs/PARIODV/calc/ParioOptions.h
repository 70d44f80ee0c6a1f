#pragma once
// The options form's data in PARIO DV: its column of the option catalogue, the size codes of
// its model codes and the options set on a first filling.

#include <OptionRules.h>

namespace pario {

const kv::OptionsProfile& OptionsProfileOf();

} // namespace pario
