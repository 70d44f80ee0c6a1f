#pragma once
// Read-only access to one built catalogue database (an SQLite file of the run tree), as the
// checker reads it: rows as texts, table and column names without regard to letter case.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kv::check {

struct DbRows {
    QStringList columns;
    std::vector<std::vector<QVariant>> rows;
    int column(const QString& name) const; // -1 when absent (any letter case)
    QString text(size_t row, const QString& name) const;
    QVariant value(size_t row, const QString& name) const;
    size_t size() const { return rows.size(); }
};

class CatalogueDb {
public:
    CatalogueDb() = default;
    // Opens the file read-only; an empty name or a missing file gives a closed database.
    explicit CatalogueDb(const QString& file);
    ~CatalogueDb();
    CatalogueDb(CatalogueDb&&) noexcept;
    CatalogueDb& operator=(CatalogueDb&&) noexcept;

    bool isOpen() const { return m_db != nullptr; }
    QString file() const { return m_file; }
    // The table's own spelling when it exists (any letter case), else empty.
    QString table(const QString& name) const;
    bool hasTable(const QString& name) const { return !table(name).isEmpty(); }
    QStringList tables() const;
    // Column names of a table, empty when the table is missing.
    QStringList columns(const QString& table) const;
    bool hasColumn(const QString& table, const QString& column) const;
    // Runs a statement with positional values (?); throws std::runtime_error with the
    // engine's message when it fails. A closed database gives no rows.
    DbRows select(const QString& sql, const QVariantList& values = {}) const;
    // The same with named values (":name").
    DbRows select(const QString& sql, const QVariantMap& named) const;

private:
    DbRows run(const QString& sql, const std::function<void(sqlite3_stmt*)>& bind) const;
    sqlite3* m_db = nullptr;
    QString m_file;
};

// Quotes an identifier for SQL ("name").
QString ident(const QString& name);

} // namespace kv::check
