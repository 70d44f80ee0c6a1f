#pragma once
// VENTRA KM catalogue: the range's profile for the shared catalogue layer.

#include <CatalogueProfile.h>
#include <ProgramProfile.h>

namespace kv {
class TDM1;
}

namespace ventrakm {

kv::CatalogueProfile ventraKmCatalogue();
kv::ProgramProfile ventraKmProfile();
// Opens the configuration form of the size in ModeleHR (the start form is hidden meanwhile).
void openConfiguration(kv::TDM1& dm, QWidget* startForm);

} // namespace ventrakm
