#pragma once
// LUMERA DV MODA catalogue: the range as catalogue profile data.

#include <CatalogueProfile.h>

namespace lumeradvmoda {

kv::CatalogueProfile lumeraDvModaCatalogue();
// The program's profile on the range's data (tests give a range with fixture values).
kv::ProgramProfile lumeraDvModaProfile(const kv::CatalogueProfile& range = lumeraDvModaCatalogue());

} // namespace lumeradvmoda
