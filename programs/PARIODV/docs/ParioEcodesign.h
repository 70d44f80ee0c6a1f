#pragma once
// The Ecodesign figures of a PARIO DV configuration: the framework's figures (framework/ecodesign
// EcodesignPoint.h) with PARIO DV's air-path recipe, the model's exchanger call (the K plate of
// the 300T and 400T), "PARIO DV Serie\InitialValues" Patm and the model's fan form run unseen
// (the library form for the twelve models, with the path's drop less its INTERNE component).

#include "Src_Impressions.h"

#include <EcodesignPoint.h>

namespace kv { class TDM1; }

namespace pario {

// The configuration's values, records copied: the figures change nothing of it.
kv::eco::EcodesignConfig EcodesignConfigOf(kv::TDM1& dm, const ParioState& st, const DocChoices& choices);

} // namespace pario
