#pragma once
// The shared coil catalogue table (batterie, index BA_TYPE) of the data module.

namespace kv::db {
class Table;
}

namespace hsgt {
class HsgtDm;
kv::db::Table& BatterieTable(HsgtDm& dm);
} // namespace hsgt
