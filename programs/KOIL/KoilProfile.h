#pragma once
// The KOIL program's profile: its name and title, its settings sections with their defaults,
// no product database and no net coefficient.

#include <ProgramProfile.h>

namespace kv {
ProgramProfile koilProfile();
} // namespace kv
