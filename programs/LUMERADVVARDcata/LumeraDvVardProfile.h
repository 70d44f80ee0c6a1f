#pragma once
// LUMERA DV VARD catalogue: the range as catalogue profile data.

#include <CatalogueProfile.h>

namespace lumeradvvard {

kv::CatalogueProfile lumeraDvVardCatalogue();
// The program's profile on the range's data (tests give a range with fixture values).
kv::ProgramProfile lumeraDvVardProfile(const kv::CatalogueProfile& range = lumeraDvVardCatalogue());

} // namespace lumeradvvard
