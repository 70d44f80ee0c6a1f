#pragma once
// The data module's record names (framework/core DmRecords.h) under the program's namespace.
// The computations' records (HsgtRecords.h) are the data module's own types.
//
// Header only. Consumers link kvframework (DmRecords.h).

#include "HsgtRecords.h"

#include <DmRecords.h>

#include <QVector>

namespace hsgt {

// The data module's record names of the framework.
// (SingIndex and its positions: HsgtRecords.h.)
using kv::FanIndex; using kv::iFanCourant; using kv::iFanPulsion; using kv::iFanExtraction;
using kv::AccessoryIndex; using kv::iAccessoiresListe; using kv::iAccessoiresChoisis; using kv::iAccessoiresBase;
using kv::iAccessoiresOption;
using kv::BatterieIndex; using kv::iBatterieExterne;
using kv::Sing; using kv::FanCourant; using kv::FanPulsion; using kv::FanExtraction; using kv::BatterieExterne;
using kv::AccessoiresListe; using kv::AccessoiresChoisis; using kv::AccessoiresBase; using kv::AccessoiresOption;
using kv::ConditionsOffre;

} // namespace hsgt
