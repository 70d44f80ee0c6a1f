#pragma once
// LUMERA KM VARD catalogue: the range as catalogue profile data.

#include <CatalogueProfile.h>

namespace lumera {

kv::CatalogueProfile lumeraKmVardCatalogue();
kv::ProgramProfile lumeraKmVardProfile();

} // namespace lumera
