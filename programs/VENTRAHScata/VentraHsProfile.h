#pragma once
// VENTRA HS catalogue: the range as catalogue profile data.

#include <CatalogueProfile.h>

namespace ventrahs {

kv::CatalogueProfile ventraHsCatalogue();
kv::ProgramProfile ventraHsProfile();

} // namespace ventrahs
