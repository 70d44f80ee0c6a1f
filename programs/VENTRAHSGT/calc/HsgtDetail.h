#pragma once
// Texts of the filter and pre-heater detail forms: the framework's, under the program's names.

#include "HsgtRecords.h"

#include <DetailTexts.h>

namespace hsgt {

using kv::FilterDetail;
using kv::FilterDetailTexts;
using kv::FlowUnitText;
using kv::KWinDetail;
using kv::KWinDetailTexts;
using kv::LsOfM3hText;

} // namespace hsgt
