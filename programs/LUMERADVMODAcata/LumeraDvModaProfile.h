#pragma once
// LUMERA DV MODA catalogue: the range as catalogue profile data.

#include <CatalogueProfile.h>

namespace lumeradvmoda {

kv::CatalogueProfile lumeraDvModaCatalogue();
kv::ProgramProfile lumeraDvModaProfile();

} // namespace lumeradvmoda
