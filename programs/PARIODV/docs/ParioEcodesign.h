#pragma once
// The Ecodesign figures of a PARIO DV configuration: the framework's figures (framework/ecodesign
// EcodesignPoint.h) with PARIO DV's air-path recipe, the model's exchanger call (the K plate of
// the 300T and 400T), "PARIO DV Serie\InitialValues" Patm and the model's fan form run unseen
// (the library form for the twelve models, with the path's drop less its INTERNE component).

#include "Src_Impressions.h"

#include <EcodesignPoint.h>
#include <FanLibrary.h>

namespace kv { class TDM1; }

namespace pario {

// The configuration's values, records copied: the figures change nothing of it.
kv::eco::EcodesignConfig EcodesignConfigOf(kv::TDM1& dm, const ParioState& st, const DocChoices& choices);

// The model's fan form of one path (tag 6 supply, 3 extract) run unseen, on a hand-over of its
// own, at an Ecodesign point: the path's airflow and drop (less its INTERNE component's for the
// library form), the pass's exchanger outlet, the external pressure `pdcExt`. The
// configuration's fan powers are its power; its sound is the fan form's.
kv::FanFormEvaluation EcodesignFanForm(kv::TDM1& dm, const QString& model, int tag, const QString& debit,
                                       const kv::PathTotal& path, const kv::SingRecords& sing,
                                       const kv::ExchangerRecords& exchanger, const QString& pdcExt);

} // namespace pario
