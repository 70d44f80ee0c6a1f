#pragma once
// The documents' view of the data module is the framework document library's.

#include <DocData.h>

namespace hsgt {
using kv::doc::DocConditions;
using kv::doc::DocDm;
} // namespace hsgt
