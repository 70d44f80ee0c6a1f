#pragma once
// Components and pressure drops of the supply path ("Air neuf") and the extract path
// ("Air vicie"): the framework's air paths (framework/plateunit AirPaths.h) with the VENTRA HS GT
// path recipe.

#include "HsgtExchanger.h"
#include "HsgtRecords.h"

#include <AirPaths.h>

namespace hsgt {

using kv::SingRow;
using kv::SingRowSource;
using kv::FilterAllowance;
using kv::HeatingRise;
using kv::HeatedAirRelativeHumidity;
using kv::CalcStatus;
using kv::CalcResult;
using kv::PathTotal;
using kv::PathTotalText;
using kv::KWinOptimum;
using kv::PathInputs;
using kv::FrostLimitFromSetting;

// The paths of VENTRA HS GT: supply INTERNE, KWin (electric pre-heating), ER (not for the sizes
// without the connection), FILTREpul, SR; extract INTERNE, ER (the same), FILTREext, SR. The
// supply reset leaves SingKWout alone; TAntifreeze of "VENTRA HS GT Serie\DefaultValues".
const kv::PathRecipe& PathRecipe();

// The framework's air paths on the VENTRA HS GT recipe.
class AirPaths : public kv::AirPaths {
public:
    AirPaths(PathInputs inputs, SingRecords& records, ExchangerRecords& exchanger)
        : kv::AirPaths(PathRecipe(), std::move(inputs), records, exchanger)
    {
    }
};

} // namespace hsgt
