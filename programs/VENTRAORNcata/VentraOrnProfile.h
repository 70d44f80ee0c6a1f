#pragma once
// The VENTRA ORN catalogue: the catalogue edition of the modular composer. Its composer profile
// (the range's names and columns, ten module groups starting on the fan modules, the special
// execution, no calculation: markers hidden) with the chart of six sizes on the start form, its
// two-page documents and the model's datasheet beside a saved quotation.

#include <ComposerProfile.h>
#include <ProgramProfile.h>

namespace ventraorn {

const kv::ComposerProfile& ventraOrnComposer();
kv::ProgramProfile ventraOrnProfile();

} // namespace ventraorn
