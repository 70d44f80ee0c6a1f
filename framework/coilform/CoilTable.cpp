#include "CoilTable.h"

#include <HsgtDm.h>
#include <Src_DM1.h>

namespace hsgt {
kv::db::Table& BatterieTable(HsgtDm& dm) { return *dm.tdm1().TblBATTERIE1; }
} // namespace hsgt
