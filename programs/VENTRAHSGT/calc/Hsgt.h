#pragma once
// All computations of the VENTRA HS GT configuration.
#include "HsgtAirPath.h"
#include "HsgtDetail.h"
#include "HsgtExchanger.h"
#include "HsgtFormRules.h"
#include "HsgtModels.h"
#include "HsgtOptions.h"
#include "HsgtPlan.h"
#include "HsgtPrice.h"
#include "HsgtRecords.h"
#include "HsgtZones.h"
