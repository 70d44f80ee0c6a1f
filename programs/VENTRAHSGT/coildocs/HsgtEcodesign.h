#pragma once
// The Ecodesign figures of a VENTRA HS GT configuration at its operating point are the
// framework's (framework/ecodesign EcodesignPoint.h): EcodesignConfigOf (HsgtDocSections.h)
// gives them the VENTRA HS GT path recipe and the catalogue fan evaluation.

#include <EcodesignPoint.h>
#include <FanEvaluation.h>
#include <HsgtAirPath.h>
#include <HsgtExchanger.h>
#include <HsgtRecords.h>

namespace hsgt {

using kv::eco::CalculEcodesignAuPtFct;
using kv::eco::CalculKWSFP_intLot6;
using kv::eco::EcodesignConfig;
using kv::eco::EcodesignFigures;
using kv::eco::Get_GS_dPa_auPtFct;
using kv::eco::Get_GS_RendThSec_auPtFct;
using kv::eco::Get_SFPint_auPtFct;

} // namespace hsgt
