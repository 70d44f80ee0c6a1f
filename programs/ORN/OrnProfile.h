#pragma once
// The ORN program: its profile (titles, "DatasORN", the ORN column, its settings sections)
// and its composer profile (sizes, limits, option size codes).

#include <ComposerProfile.h>
#include <ProgramProfile.h>

namespace orn {

const kv::ComposerProfile& ornComposer();
kv::ProgramProfile ornProfile();

} // namespace orn
