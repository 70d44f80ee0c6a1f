// Columns: every column that a program's form or document queries read, present in the
// table the query reads. Statements written out whole in the sources are read from there;
// the conditions that documents add to a statement at run time are listed by the class
// that adds them.

#include "CatalogueCheck.h"

#include <QRegularExpression>

namespace kv::check {

namespace {

// Tables of the other databases the programs read: the engine's configuration and the CRM.
const QSet<QString> kOtherDatabases{QStringLiteral("DATABASES"), QStringLiteral("TUser01")};

// Conditions added at run time: a program whose own sources use the class reads the table
// with these columns too (the supply rows filtered by fan maker and heater voltage).
struct Added {
    const char* user; // the class a program's sources name
    const char* table;
    QStringList columns;
};
const std::vector<Added>& addedConditions()
{
    static const std::vector<Added> a{
        {"CatalogueImpressions", "AlimKW", {QStringLiteral("FANtype"), QStringLiteral("VoltageKW")}},
        {"CatalogueUnitImpressions", "AlimKW", {QStringLiteral("FANtype")}},
    };
    return a;
}

const QSet<QString> kSqlWords{QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("NULL"),
                              QStringLiteral("IS"), QStringLiteral("LIKE"), QStringLiteral("IN"), QStringLiteral("AS"),
                              QStringLiteral("DISTINCT"), QStringLiteral("CAST"), QStringLiteral("FLOAT"), QStringLiteral("ORDER"),
                              QStringLiteral("BY"), QStringLiteral("ASC"), QStringLiteral("DESC"), QStringLiteral("WHERE"),
                              QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("COUNT"), QStringLiteral("MAX"),
                              QStringLiteral("MIN"), QStringLiteral("COALESCE"), QStringLiteral("rowid")};

// The columns a statement names: its selected columns and those its conditions compare.
QStringList statementColumns(const QString& select, const QString& rest)
{
    QStringList out;
    for (QString part : select.split(u',')) {
        part = part.trimmed();
        static const QRegularExpression plain(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(\\s+AS\\s+\\w+)?$"),
                                              QRegularExpression::CaseInsensitiveOption);
        const auto m = plain.match(part);
        if (m.hasMatch() && !kSqlWords.contains(m.captured(1).toUpper()))
            out << m.captured(1);
    }
    static const QRegularExpression cmp(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)\\s*(=|<>|<=|>=|<|>|\\s+IS\\s|\\s+LIKE\\s|\\s+IN\\s)"),
                                        QRegularExpression::CaseInsensitiveOption);
    const int order = rest.indexOf(QLatin1String("ORDER BY"), 0, Qt::CaseInsensitive);
    auto it = cmp.globalMatch(order >= 0 ? rest.left(order) : rest);
    while (it.hasNext()) {
        const QString c = it.next().captured(1);
        if (!kSqlWords.contains(c.toUpper()) && !out.contains(c, Qt::CaseInsensitive))
            out << c;
    }
    if (order >= 0)
        for (QString part : rest.mid(order + 8).split(u',')) {
            part = part.trimmed().section(u' ', 0, 0);
            if (QRegularExpression(QStringLiteral("^[A-Za-z_]\\w*$")).match(part).hasMatch() && !kSqlWords.contains(part.toUpper()))
                out << part;
        }
    return out;
}

struct Statement {
    QString table;
    QStringList columns;
    QString file;
};

std::vector<Statement> statements(const std::vector<const SourceFile*>& files)
{
    // A whole statement in one literal: SELECT <list> FROM <table> [<rest>].
    static const QRegularExpression lit(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression sel(QStringLiteral("^\\s*SELECT\\s+(.*?)\\s+FROM\\s+([A-Za-z_][A-Za-z0-9_]*)\\b(.*)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    std::vector<Statement> out;
    for (const SourceFile* f : files) {
        auto it = lit.globalMatch(f->text);
        while (it.hasNext()) {
            const QString s = it.next().captured(1);
            if (s.contains(u'%'))
                continue;
            const auto m = sel.match(s);
            if (!m.hasMatch())
                continue;
            if (m.captured(3).trimmed().startsWith(u'.')) // a schema-qualified name
                continue;
            out.push_back({m.captured(2), statementColumns(m.captured(1), m.captured(3)), f->path});
        }
    }
    return out;
}

bool usesClass(const Catalogue& c, const CheckedProgram& p, const QString& cls)
{
    const QRegularExpression word(QStringLiteral("\\b") + cls + QStringLiteral("\\b"));
    for (const SourceFile* f : c.sources(p, false))
        if (f->text.contains(word))
            return true;
    return false;
}

} // namespace

void checkColumns(const Catalogue& c, Report& r)
{
    for (const CheckedProgram& p : c.programs()) {
        const CatalogueDb& own = c.product(p);
        const CatalogueDb& sh = c.shared();
        auto tableDb = [&](const QString& t) -> const CatalogueDb* {
            if (own.hasTable(t))
                return &own;
            if (sh.hasTable(t))
                return &sh;
            return nullptr;
        };
        QMap<QString, QStringList> lacking; // "table" -> "column (file)"
        QMap<QString, QStringList> noTable;  // "table" -> files
        auto need = [&](const QString& table, const QString& column, const QString& by) {
            const CatalogueDb* db = tableDb(table);
            if (!db && (kOtherDatabases.contains(table) || p.tablesNotRead.count(table)))
                return;
            if (!db) {
                if (!noTable[table].contains(by))
                    noTable[table] << by;
                return;
            }
            if (column.isEmpty() || db->hasColumn(table, column))
                return;
            const QString e = QStringLiteral("%1 (%2)").arg(column, by);
            if (!lacking[db->table(table)].contains(e))
                lacking[db->table(table)] << e;
        };
        for (const Statement& s : statements(c.sources(p))) {
            if (s.columns.isEmpty())
                need(s.table, QString(), s.file);
            for (const QString& col : s.columns)
                need(s.table, col, s.file);
        }
        for (const Added& a : addedConditions())
            if (usesClass(c, p, QString::fromLatin1(a.user)))
                for (const QString& col : a.columns)
                    need(QString::fromLatin1(a.table), col, QString::fromLatin1(a.user));
        for (auto it = lacking.begin(); it != lacking.end(); ++it)
            r.add(p.key, Kind::Column, QStringLiteral("%1 lacks %2").arg(it.key(), it.value().join(QStringLiteral(", "))));
        // A table declared unread that the program's database holds: the declaration is stale.
        for (const auto& [table, why] : p.tablesNotRead)
            if (own.hasTable(table))
                r.add(p.key, Kind::Column, QStringLiteral("%1 is in its database, though the check takes it as unread (%2)").arg(table, why));
        for (auto it = noTable.begin(); it != noTable.end(); ++it)
            r.add(p.key, Kind::Column, QStringLiteral("%1, read by %2, is a table of neither its database nor the shared one")
                                           .arg(it.key(), it.value().join(QStringLiteral(", "))));
    }
}

} // namespace kv::check
