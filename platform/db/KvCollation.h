#pragma once
// The "UNI" collation of the database engine: case-insensitive Unicode comparison.
// The catalogue builder and the database layer register the same function, so the
// indexes the builder writes are in the order the programs read them in.

#include <QStringView>
#include <sqlite3.h>

namespace kv {

inline int uniCollationCompare(void*, int la, const void* a, int lb, const void* b)
{
    QStringView sa(static_cast<const char16_t*>(a), la / 2);
    QStringView sb(static_cast<const char16_t*>(b), lb / 2);
    int r = sa.compare(sb, Qt::CaseInsensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

inline int registerUniCollation(sqlite3* db)
{
    return sqlite3_create_collation_v2(db, "UNI", SQLITE_UTF16_ALIGNED, nullptr, uniCollationCompare, nullptr);
}

} // namespace kv
