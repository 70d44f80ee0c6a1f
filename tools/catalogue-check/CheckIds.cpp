// IDs: every article, option, preset or rule ID a program's sources name among its catalogue
// rows (a preset among its option rows), and every lookup keyed by ID alone finding one row.

#include "CatalogueCheck.h"

#include <QRegularExpression>

namespace kv::check {

namespace {

// Statements whose six-digit texts are no catalogue IDs, by the name they define: a distance
// sentinel, the fixed CSV line of a brand, the article groups of the CSV prefix rule.
const QStringList kNotIds{QStringLiteral("ecart"), QStringLiteral("csvKitLine"), QStringLiteral("csvGroupArticles")};

// The source with the statements that name one of kNotIds blanked (their lines kept), so
// that only the IDs the code looks up remain.
QString withoutNonIds(const QString& text)
{
    static const QRegularExpression names(QStringLiteral("\\b(") + kNotIds.join(u'|') + QStringLiteral(")\\b"));
    QString out = text;
    qsizetype start = 0;
    while (start < out.size()) {
        qsizetype end = out.indexOf(u';', start);
        if (end < 0)
            end = out.size();
        const QString statement = out.mid(start, end - start);
        if (names.match(statement).hasMatch())
            for (qsizetype i = start; i < end; ++i)
                if (out[i] != u'\n')
                    out[i] = u' ';
        start = end + 1;
    }
    return out;
}

// An option preset: {"id", qty, Base::...}, add(when, "id", qty, base) or a preset's id.
bool presetLine(const QString& line)
{
    static const QRegularExpression preset(
        QStringLiteral("\\{\\s*QStringLiteral\\(\"\\d{6}\"\\)\\s*,\\s*\\d+\\s*,\\s*\\w+::|add\\([^,]+,\\s*\"\\d{6}\"\\s*,\\s*\\d+\\s*,\\s*(true|false)\\)|\\.id\\s*=\\s*QStringLiteral\\(\"\\d{6}\"\\)"));
    return preset.match(line).hasMatch();
}

QSet<QString> values(const CatalogueDb& db, const QString& table, const QString& column, const QString& where = {},
                     const QVariantList& args = {})
{
    QSet<QString> out;
    if (!db.hasColumn(table, column))
        return out;
    const DbRows r = db.select(QStringLiteral("SELECT ") + ident(column) + QStringLiteral(" AS v FROM ") +
                                   ident(db.table(table)) + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                               args);
    for (size_t i = 0; i < r.size(); ++i)
        out.insert(r.text(i, QStringLiteral("v")).trimmed().toUpper());
    return out;
}

QString pcWhere(const CatalogueDb& db, const QString& table, const QString& pc)
{
    if (pc.isEmpty() || !db.hasColumn(table, pc))
        return {};
    return QStringLiteral("(%1 is not null) and (%1<>'')").arg(ident(pc));
}

// Keys found more than once by a lookup on them: "key (n rows)".
QStringList duplicates(const CatalogueDb& db, const QString& table, const QString& column, const QString& where = {})
{
    QStringList out;
    if (!db.hasColumn(table, column))
        return out;
    const DbRows r = db.select(QStringLiteral("SELECT %1 AS k, COUNT(*) AS n FROM %2 %3 GROUP BY %1 COLLATE NOCASE HAVING COUNT(*) > 1 ORDER BY 1")
                                   .arg(ident(column), ident(db.table(table)),
                                        where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where));
    for (size_t i = 0; i < r.size(); ++i)
        out << QStringLiteral("%1 (%2 rows)").arg(r.text(i, QStringLiteral("k"))).arg(r.text(i, QStringLiteral("n")));
    return out;
}

// The option IDs whose rows (among those `where` keeps) carry more than one code or text.
QStringList optionLabelDuplicates(const CatalogueDb& db, const QString& where)
{
    QStringList out;
    if (!db.hasColumn(QStringLiteral("listeoptions00"), QStringLiteral("ID")))
        return out;
    const bool texts = db.hasTable(QStringLiteral("listeoptions01"));
    const QString label = texts ? QStringLiteral("COALESCE(o.CODE,'') || '|' || COALESCE(t.LANGUE,'')") : QStringLiteral("o.rowid");
    const DbRows r = db.select(QStringLiteral("SELECT o.ID AS k, COUNT(*) AS n, COUNT(DISTINCT %1) AS labels FROM listeoptions00 o %2 %3 "
                                              "GROUP BY o.ID COLLATE NOCASE HAVING COUNT(DISTINCT %1) > 1 ORDER BY 1")
                                   .arg(label, texts ? QStringLiteral("LEFT JOIN listeoptions01 t ON t.NUM = o.NUM") : QString(),
                                        where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where));
    for (size_t i = 0; i < r.size(); ++i)
        out << QStringLiteral("%1 (%2 rows)").arg(r.text(i, QStringLiteral("k"))).arg(r.text(i, QStringLiteral("n")));
    return out;
}

} // namespace

void checkIds(const Catalogue& c, Report& r)
{
    static const QRegularExpression six(QStringLiteral("\"(\\d{6})\""));
    const CatalogueDb& sh = c.shared();

    // Shared lookups keyed by their key alone.
    struct Key { const char* table; const char* column; };
    for (const Key k : {Key{"Fan_ecm", "CODEID"}, Key{"Fan_ac", "CODEID"}, Key{"AD", "TYPEAD"},
                        Key{"NstatRPMZEK", "MOTEUR"}, Key{"NstatRpmAC", "MOTORID"}, Key{"Traductions", "LANGUEID"},
                        Key{"devise", "DEVISE"}, Key{"batterie", "CODEID"}}) {
        const QStringList d = duplicates(sh, QString::fromLatin1(k.table), QString::fromLatin1(k.column),
                                         QStringLiteral("%1<>''").arg(QString::fromLatin1(k.column)));
        if (!d.isEmpty())
            r.add(QStringLiteral("shared"), Kind::Id,
                  QStringLiteral("%1 by %2 finds more than one row: %3").arg(QString::fromLatin1(k.table), QString::fromLatin1(k.column), d.join(QStringLiteral(", "))));
    }

    for (const CheckedProgram& p : c.programs()) {
        if (p.productColumn.isEmpty())
            continue;
        const CatalogueDb& db = c.product(p);
        const QString optWhere = pcWhere(sh, QStringLiteral("listeoptions00"), p.productColumn);
        const QSet<QString> options = values(sh, QStringLiteral("listeoptions00"), QStringLiteral("ID"), optWhere);
        // Every row of the program's catalogue an ID may name.
        QSet<QString> rows = options;
        for (const QString& t : db.tables())
            for (const QString& col : {QStringLiteral("CODEID"), QStringLiteral("ID"), QStringLiteral("IDSING")})
                rows.unite(values(db, t, col));
        if (!p.singularityPgm.isEmpty())
            rows.unite(values(sh, QStringLiteral("singularites"), QStringLiteral("IDSING"), QStringLiteral("PGM=?"), {p.singularityPgm}));

        // The IDs the sources name.
        QMap<QString, QStringList> lackingOption, lackingRow; // id -> files
        for (const SourceFile* f : c.sources(p)) {
            const QStringList lines = withoutNonIds(f->text).split(u'\n');
            for (const QString& line : lines) {
                auto it = six.globalMatch(line);
                while (it.hasNext()) {
                    const QString id = it.next().captured(1);
                    if (presetLine(line)) {
                        if (!options.contains(id) && !lackingOption[id].contains(f->path))
                            lackingOption[id] << f->path;
                    } else if (!rows.contains(id) && !lackingRow[id].contains(f->path)) {
                        lackingRow[id] << f->path;
                    }
                }
            }
        }
        for (auto it = lackingOption.begin(); it != lackingOption.end(); ++it)
            r.add(p.key, Kind::Id, QStringLiteral("option %1, preset by %2, is not among its option rows").arg(it.key(), it.value().join(QStringLiteral(", "))));
        for (auto it = lackingRow.begin(); it != lackingRow.end(); ++it)
            r.add(p.key, Kind::Id, QStringLiteral("article %1, named by %2, is in none of its catalogue rows").arg(it.key(), it.value().join(QStringLiteral(", "))));

        // The accessory lines' labels: by ID among every program's rows, or among its own. An
        // article offered on two sizes has a row for each, with one code and one text: either
        // row gives the line its label.
        const QStringList d = optionLabelDuplicates(sh, p.optionLabelsByIdAlone ? QString() : optWhere);
        if (!d.isEmpty())
            r.add(p.key, Kind::Id,
                  QStringLiteral("the option label lookup by ID finds more than one row%1: %2")
                      .arg(p.optionLabelsByIdAlone ? QStringLiteral(" (every program's rows)") : QString(), d.join(QStringLiteral(", "))));
        for (const Key k : {Key{"languages00", "NOTXT"}, Key{"description00", "MODEL"}}) {
            const QStringList dd = duplicates(sh, QString::fromLatin1(k.table), QString::fromLatin1(k.column),
                                              pcWhere(sh, QString::fromLatin1(k.table), p.productColumn));
            if (!dd.isEmpty())
                r.add(p.key, Kind::Id, QStringLiteral("%1 by %2 finds more than one row: %3").arg(QString::fromLatin1(k.table), QString::fromLatin1(k.column), dd.join(QStringLiteral(", "))));
        }
        // Its own keyed tables.
        // The model table is keyed by MODELE alone in the programs that do not filter it first
        // (the catalogues select by rotor, fan maker, flow and orientation before).
        struct OwnKey { QString table, column; };
        std::vector<OwnKey> own{{QStringLiteral("kev"), QStringLiteral("CODEID")},
                                {QStringLiteral("korda"), QStringLiteral("CODEID")},
                                {QStringLiteral("CertifPEB"), p.certificateKey}};
        if (!p.framework.contains(QStringLiteral("catalogue")))
            own.push_back({QStringLiteral("HR"), QStringLiteral("MODELE")});
        for (const OwnKey& k : own) {
            const QStringList dd = duplicates(db, k.table, k.column);
            if (!dd.isEmpty())
                r.add(p.key, Kind::Id, QStringLiteral("%1 by %2 finds more than one row: %3").arg(k.table, k.column, dd.join(QStringLiteral(", "))));
        }

        // The composer's module catalogue (dessins with the program's model column): a module
        // is looked up by its identifier (DESSIN) within the unit's model.
        if (db.hasColumn(QStringLiteral("dessins"), p.productColumn) && db.hasColumn(QStringLiteral("dessins"), QStringLiteral("DESSIN"))) {
            const DbRows d = db.select(QStringLiteral("SELECT %1 AS m, DESSIN AS d, COUNT(*) AS n FROM dessins GROUP BY %1, DESSIN "
                                                      "COLLATE NOCASE HAVING COUNT(*) > 1 ORDER BY 1, 2")
                                           .arg(ident(p.productColumn)));
            QStringList twice;
            for (size_t i = 0; i < d.size(); ++i)
                twice << QStringLiteral("%1 %2 (%3 rows)").arg(d.text(i, QStringLiteral("m")), d.text(i, QStringLiteral("d")), d.text(i, QStringLiteral("n")));
            if (!twice.isEmpty())
                r.add(p.key, Kind::Id, QStringLiteral("module identifiers found more than once within a model: %1").arg(twice.join(QStringLiteral(", "))));
        }
    }
}

} // namespace kv::check
