#pragma once
// The plan viewer's computations (framework/plan), as the program's code names them.

#include <PlanView.h>

namespace hsgt {
using kv::FitPlan;
using kv::PlanDocumentTitle;
using kv::PlanDrawingRect;
using kv::PlanFileName;
using kv::PlanFit;
using kv::PlanFooter;
using kv::PlanFooterPosition;
using kv::PlanLookup;
using kv::PlanLookupStatus;
using kv::PlanScrollBarsShown;
using kv::ZoomedPlanSize;
} // namespace hsgt
