// Texts: every key a program's sources or data name, in every language its lists offer, and
// the per-language texts of its descriptions, options and terms.

#include "CatalogueCheck.h"

#include <QRegularExpression>

namespace kv::check {

namespace {

const QStringList kFamilies{QStringLiteral("languages"), QStringLiteral("description"), QStringLiteral("listeoptions"),
                            QStringLiteral("payement"), QStringLiteral("livraison"), QStringLiteral("absorption")};

bool familyTable(const QString& t)
{
    for (const QString& f : kFamilies)
        if (t.startsWith(f, Qt::CaseInsensitive) && t.mid(f.size()).toInt() >= 0 && !t.mid(f.size()).isEmpty())
            return true;
    return false;
}

// Keys the data names: cells that hold a text key and nothing else.
QSet<QString> dataKeys(const CatalogueDb& db)
{
    static const QRegularExpression key(QStringLiteral("^txt\\d{4}$"), QRegularExpression::CaseInsensitiveOption);
    QSet<QString> out;
    if (!db.isOpen())
        return out;
    for (const QString& t : db.tables()) {
        if (familyTable(t) || t.startsWith(QLatin1String("sqlite_")))
            continue;
        const DbRows r = db.select(QStringLiteral("SELECT * FROM ") + ident(t));
        for (const auto& row : r.rows)
            for (const QVariant& v : row)
                if (v.typeId() == QMetaType::QString && key.match(v.toString()).hasMatch())
                    out.insert(v.toString().toLower());
    }
    return out;
}

QSet<QString> sourceKeys(const Catalogue& c, const CheckedProgram& p)
{
    static const QRegularExpression key(QStringLiteral("\"(txt\\d{4})\""));
    QSet<QString> out;
    for (const SourceFile* f : c.sources(p)) {
        auto it = key.globalMatch(f->text);
        while (it.hasNext())
            out.insert(it.next().captured(1));
    }
    return out;
}

bool flagged(const DbRows& r, size_t i, const QString& column)
{
    if (column.isEmpty() || r.column(column) < 0)
        return true;
    return !r.text(i, column).isEmpty();
}

// The rows of a family master that a program sees, with their texts in one language.
struct FamilyTexts {
    QStringList keysOfProgram;      // in key order
    QHash<QString, QString> texts; // key -> text in the language (absent: no row)
};

FamilyTexts familyTexts(const CatalogueDb& db, const QString& base, const QString& keyColumn, int lang,
                        const QString& productColumn)
{
    FamilyTexts out;
    const QString master = db.table(base + QStringLiteral("00"));
    if (master.isEmpty())
        return out;
    const bool pc = !productColumn.isEmpty() && db.hasColumn(master, productColumn);
    const DbRows m = db.select(QStringLiteral("SELECT * FROM ") + ident(master) + QStringLiteral(" ORDER BY ") + ident(keyColumn));
    for (size_t i = 0; i < m.size(); ++i)
        if (!pc || flagged(m, i, productColumn))
            out.keysOfProgram << m.text(i, keyColumn);
    const QString detail = db.table(Catalogue::languageTable(base, lang));
    if (detail.isEmpty())
        return out;
    const DbRows d = db.select(QStringLiteral("SELECT ") + ident(keyColumn) + QStringLiteral(", LANGUE FROM ") + ident(detail));
    for (size_t i = 0; i < d.size(); ++i) {
        const QString k = d.text(i, keyColumn);
        const QString t = d.text(i, QStringLiteral("LANGUE"));
        if (!out.texts.contains(k) || out.texts.value(k).isEmpty())
            out.texts.insert(k, t);
    }
    return out;
}

} // namespace

void checkTexts(const Catalogue& c, Report& r)
{
    const CatalogueDb& sh = c.shared();
    const QSet<QString> sharedKeys = dataKeys(sh);
    // The text rows: key -> row index in languages00.
    DbRows master;
    if (sh.hasTable(QStringLiteral("languages00")))
        master = sh.select(QStringLiteral("SELECT * FROM languages00"));
    QHash<QString, size_t> row;
    for (size_t i = 0; i < master.size(); ++i)
        row.insert(master.text(i, QStringLiteral("NOTXT")).toLower(), i);

    for (const CheckedProgram& p : c.programs()) {
        QSet<QString> keys = sourceKeys(c, p);
        const bool launcher = p.productColumn.isEmpty();
        if (!launcher) {
            keys.unite(sharedKeys);
            keys.unite(dataKeys(c.product(p)));
        }
        QStringList sorted(keys.begin(), keys.end());
        sorted.sort();
        QStringList present;
        QStringList noRow, notFlagged;
        for (const QString& k : sorted) {
            if (!row.contains(k))
                noRow << k;
            else if (!flagged(master, row.value(k), p.productColumn))
                notFlagged << k;
            else
                present << k;
        }
        if (!noRow.isEmpty())
            r.add(p.key, Kind::Text, QStringLiteral("%1 keys have no text row: %2").arg(noRow.size()).arg(noRow.join(u' ')));
        if (!notFlagged.isEmpty())
            r.add(p.key, Kind::Text,
                  QStringLiteral("%1 keys have a text row without the %2 column: %3")
                      .arg(notFlagged.size()).arg(p.productColumn, notFlagged.join(u' ')));

        for (const auto& [lang, name] : c.offeredLanguages(p)) {
            const QString where = QStringLiteral("%1 (%2)").arg(name).arg(lang);
            const FamilyTexts t = familyTexts(sh, QStringLiteral("languages"), QStringLiteral("NOTXT"), lang, p.productColumn);
            QHash<QString, QString> byKey;
            for (auto it = t.texts.begin(); it != t.texts.end(); ++it)
                byKey.insert(it.key().toLower(), it.value());
            QStringList empty;
            for (const QString& k : present)
                if (byKey.value(k).trimmed().isEmpty())
                    empty << k;
            if (!empty.isEmpty())
                r.add(p.key, Kind::Text,
                      QStringLiteral("%1: %2 of %3 keys empty or missing: %4")
                          .arg(where).arg(empty.size()).arg(present.size()).arg(empty.join(u' ')));
            if (launcher)
                continue;
            struct Fam { const char* base; const char* key; bool byProgram; const char* what; };
            for (const Fam f : {Fam{"description", "MODEL", true, "descriptions"},
                                Fam{"listeoptions", "NUM", true, "option texts"},
                                Fam{"payement", "ID", false, "payment terms"},
                                Fam{"livraison", "ID", false, "delivery terms"},
                                Fam{"absorption", "NUM", false, "absorption materials"}}) {
                const QString base = QString::fromLatin1(f.base);
                const FamilyTexts ft = familyTexts(sh, base, QString::fromLatin1(f.key), lang,
                                                   f.byProgram ? p.productColumn : QString());
                if (ft.keysOfProgram.isEmpty())
                    continue;
                QStringList missing;
                for (const QString& k : ft.keysOfProgram)
                    if (ft.texts.value(k).trimmed().isEmpty())
                        missing << k;
                if (missing.isEmpty())
                    continue;
                if (base == QLatin1String("listeoptions")) {
                    // Name the options by their ID, as the forms list them.
                    QStringList ids;
                    const DbRows o = sh.select(QStringLiteral("SELECT NUM, ID FROM listeoptions00"));
                    QHash<QString, QString> idOf;
                    for (size_t i = 0; i < o.size(); ++i)
                        idOf.insert(o.text(i, QStringLiteral("NUM")), o.text(i, QStringLiteral("ID")));
                    for (const QString& n : missing)
                        ids << idOf.value(n, n);
                    missing = ids;
                }
                r.add(p.key, Kind::Text,
                      QStringLiteral("%1: %2 of %3 %4 empty or missing: %5")
                          .arg(where).arg(missing.size()).arg(ft.keysOfProgram.size())
                          .arg(QString::fromLatin1(f.what), missing.join(u' ')));
            }
        }
    }
}

} // namespace kv::check
