#pragma once
// The layout check's target of each program (what the sweep types, clicks and expects on its
// forms), one library each (kvlayouttarget_KEY): the layout check runs them, and other checks
// that go where the sweep goes link the one they need.

#include "FormSweep.h"

namespace kvlayout {

Target target_KEV();
Target target_KOIL();
Target target_KORDA();
Target target_LUMERADVMODAcata();
Target target_LUMERADVVARDcata();
Target target_LUMERAKMVARDcata();
Target target_ORN();
Target target_PARIODV();
Target target_RMTKPV();
Target target_TESSELUNITDV();
Target target_VENTRADVVARDcata();
Target target_VENTRAHSGT();
Target target_VENTRAHScata();
Target target_VENTRAKMVARDcata();
Target target_VENTRAKMcata();
Target target_VENTRAORNcata();
Target target_VENTRAZDVcata();

} // namespace kvlayout
