#pragma once
// A read-only dBase table (.dbf, dBase III layout): the field list and the live records
// (deleted ones skipped). Field names match without regard to case. Character fields are
// decoded from the table's code page (Windows-1252, also when the file names none) and lose
// their trailing blanks; numeric (N, F) fields give a number, logical (L) fields true or
// false; a blank number, or a blank or "?" logical, is empty, which is told from 0 and from
// false. Other field types give their text.

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace kv::dbase {

struct Field {
    QString name;
    char type = 'C';
    int length = 0;
    int decimals = 0;
};

// Empty (std::monostate), a text, a number or a logical.
using Value = std::variant<std::monostate, QString, double, bool>;
inline bool isEmpty(const Value& v) { return std::holds_alternative<std::monostate>(v); }

class Table {
public:
    // Reads the whole file; nullopt with the reason when it cannot be read or is no dBase table.
    static std::optional<Table> read(const QString& path, QString* error = nullptr);

    const std::vector<Field>& fields() const { return m_fields; }
    int fieldIndex(const QString& name) const; // -1 when missing
    size_t size() const { return m_rows.size(); }
    const Value& value(size_t row, int field) const { return m_rows[row][size_t(field)]; }
    // By name; empty for a field the table lacks.
    Value value(size_t row, const QString& name) const;
    // The value as text: a text as it is, a number in the program's format, a logical as
    // "True"/"False", empty as "".
    QString text(size_t row, const QString& name) const;
    std::optional<double> number(size_t row, const QString& name) const;

private:
    std::vector<Field> m_fields;
    std::vector<std::vector<Value>> m_rows;
};

// The file of a table in a folder: "<name>.dbf", the name and extension without regard to case.
QString tableFile(const QString& folder, const QString& name);

} // namespace kv::dbase
