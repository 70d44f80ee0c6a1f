#include "CatalogueDb.h"

#include <KvCollation.h>

#include <QFileInfo>
#include <sqlite3.h>
#include <stdexcept>

namespace kv::check {

int DbRows::column(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant DbRows::value(size_t row, const QString& name) const
{
    const int c = column(name);
    if (c < 0 || row >= rows.size())
        return {};
    return rows[row][size_t(c)];
}

QString DbRows::text(size_t row, const QString& name) const { return value(row, name).toString(); }

CatalogueDb::CatalogueDb(const QString& file) : m_file(file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    const QByteArray name = QFileInfo(file).absoluteFilePath().toUtf8();
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    kv::registerUniCollation(m_db);
}

CatalogueDb::~CatalogueDb()
{
    if (m_db)
        sqlite3_close(m_db);
}

CatalogueDb::CatalogueDb(CatalogueDb&& o) noexcept : m_db(o.m_db), m_file(std::move(o.m_file)) { o.m_db = nullptr; }

CatalogueDb& CatalogueDb::operator=(CatalogueDb&& o) noexcept
{
    if (this != &o) {
        if (m_db)
            sqlite3_close(m_db);
        m_db = o.m_db;
        m_file = std::move(o.m_file);
        o.m_db = nullptr;
    }
    return *this;
}

QString ident(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

namespace {
void bindValue(sqlite3_stmt* st, int i, const QVariant& v)
{
    if (v.isNull())
        sqlite3_bind_null(st, i);
    else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        sqlite3_bind_int64(st, i, v.toLongLong());
    else if (v.typeId() == QMetaType::Double)
        sqlite3_bind_double(st, i, v.toDouble());
    else {
        const QByteArray b = v.toString().toUtf8();
        sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
}
} // namespace

DbRows CatalogueDb::select(const QString& sql, const QVariantList& values) const
{
    return run(sql, [&](sqlite3_stmt* st) {
        for (int i = 0; i < values.size(); ++i)
            bindValue(st, i + 1, values[i]);
    });
}

DbRows CatalogueDb::select(const QString& sql, const QVariantMap& named) const
{
    return run(sql, [&](sqlite3_stmt* st) {
        for (auto it = named.begin(); it != named.end(); ++it) {
            const int i = sqlite3_bind_parameter_index(st, (u':' + it.key()).toUtf8().constData());
            if (i > 0)
                bindValue(st, i, it.value());
        }
    });
}

DbRows CatalogueDb::run(const QString& sql, const std::function<void(sqlite3_stmt*)>& bind) const
{
    DbRows out;
    if (!m_db)
        return out;
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in: " + sql.toStdString());
    bind(st);
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i)
        out.columns << QString::fromUtf8(sqlite3_column_name(st, i));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<QVariant> row(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_NULL: break;
            case SQLITE_INTEGER: row[size_t(i)] = qlonglong(sqlite3_column_int64(st, i)); break;
            case SQLITE_FLOAT: row[size_t(i)] = sqlite3_column_double(st, i); break;
            default:
                row[size_t(i)] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                                   sqlite3_column_bytes(st, i));
            }
        }
        out.rows.push_back(std::move(row));
    }
    const std::string err = rc == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(m_db));
    sqlite3_finalize(st);
    if (!err.empty())
        throw std::runtime_error(err + " in: " + sql.toStdString());
    return out;
}

QStringList CatalogueDb::tables() const
{
    QStringList out;
    const DbRows r = select(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    for (size_t i = 0; i < r.size(); ++i)
        out << r.text(i, QStringLiteral("name"));
    return out;
}

QString CatalogueDb::table(const QString& name) const
{
    if (!m_db)
        return {};
    const DbRows r = select(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                            {name});
    return r.size() ? r.text(0, QStringLiteral("name")) : QString();
}

QStringList CatalogueDb::columns(const QString& tableName) const
{
    QStringList out;
    const QString t = table(tableName);
    if (t.isEmpty())
        return out;
    const DbRows r = select(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {t});
    for (size_t i = 0; i < r.size(); ++i)
        out << r.text(i, QStringLiteral("name"));
    return out;
}

bool CatalogueDb::hasColumn(const QString& tableName, const QString& column) const
{
    return columns(tableName).contains(column, Qt::CaseInsensitive);
}

} // namespace kv::check
