#pragma once
// The Ecodesign figures of a TESSEL UNIT DV configuration: the framework's figures with the
// program's air-path recipe, "TESSEL UNIT DV Serie\InitialValues" Patm, its exchanger call and
// its catalogue fan evaluated unseen (the low-power correction, the path's whole drop).

#include "Src_Impressions.h"

#include <EcodesignPoint.h>
#include <FanEvaluation.h>

namespace kv { class TDM1; }

namespace tessel {

// The evaluation of the unit's EC fan, as the program's fan form runs it.
kv::FanEvaluationOptions FanEvaluationOf(const QString& modele);

// The configuration's values, records copied: the figures change nothing of it.
kv::eco::EcodesignConfig EcodesignConfigOf(kv::TDM1& dm, const kv::PlateUnitState& st, const DocChoices& choices);

} // namespace tessel
