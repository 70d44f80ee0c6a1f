#pragma once
// VENTRA DV VARD catalogue: the range's profile for the shared catalogue layer.

#include "DvVardRules.h"

#include <CatalogueProfile.h>
#include <ProgramProfile.h>
#include <TopDetailForm.h>

namespace kv {
class TDM1;
}

namespace ventradvvard {

kv::CatalogueProfile ventraDvVardCatalogue();
kv::ProgramProfile ventraDvVardProfile();
// The top view's files ("DVVARDR"/"DVVARDL" + casing group "05", "10" or "12") and its
// dimensions A to I.
kv::TopViewRule topViewRule();
// Opens the configuration form of the size in ModeleHR (the start form is hidden meanwhile).
void openConfiguration(kv::TDM1& dm, QWidget* startForm);

} // namespace ventradvvard
