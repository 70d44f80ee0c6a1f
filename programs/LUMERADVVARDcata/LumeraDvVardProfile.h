#pragma once
// LUMERA DV VARD catalogue: the range as catalogue profile data.

#include <CatalogueProfile.h>

namespace lumeradvvard {

kv::CatalogueProfile lumeraDvVardCatalogue();
kv::ProgramProfile lumeraDvVardProfile();

} // namespace lumeradvvard
