#pragma once
// VENTRA KM VARD catalogue: the range's profile for the shared catalogue layer.

#include "KmVardRules.h"

#include <CatalogueProfile.h>
#include <ProgramProfile.h>

namespace kv {
class TDM1;
}

namespace ventrakmvard {

kv::CatalogueProfile ventraKmVardCatalogue();
kv::ProgramProfile ventraKmVardProfile();
// Opens the configuration form of the size in ModeleHR (the start form is hidden meanwhile).
void openConfiguration(kv::TDM1& dm, QWidget* startForm);

} // namespace ventrakmvard
