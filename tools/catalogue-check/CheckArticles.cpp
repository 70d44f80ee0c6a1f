// Articles: an article code designates one product. Within a program, every table that names
// a code gives it one designation (its price rows, its accessory rows, its fan-unit table) and
// a unit article one unit (its price rows, its certificate rows); the CSV lists the documents
// write carry the code with the text of its price line or accessory, so the price rows and
// the accessory rows of one code agree too; and the codes are six characters, as the ERP
// import reads them.

#include "CatalogueCheck.h"
#include "PriceWalk.h"

#include <QRegularExpression>

#include <optional>

namespace kv::check {

namespace {

struct Naming {
    QString table;
    QString designation;
    QString unit; // the unit a row names ("" for none: an accessory of every model)
};

QString norm(const QString& s) { return s.simplified().toUpper(); }

// The designations of a code by table, each table's texts in their first order.
QMap<QString, QStringList> designationsByTable(const std::vector<Naming>& uses)
{
    QMap<QString, QStringList> out;
    for (const Naming& n : uses) {
        QStringList& l = out[n.table];
        bool seen = false;
        for (const QString& d : l)
            seen = seen || norm(d) == norm(n.designation);
        if (!seen && !n.designation.trimmed().isEmpty())
            l << n.designation.trimmed();
    }
    return out;
}

QString quoted(const QStringList& l)
{
    QStringList q;
    for (const QString& s : l)
        q << u'"' + s + u'"';
    return q.join(QStringLiteral(", "));
}

} // namespace

void checkArticles(const Catalogue& c, Report& r)
{
    const CatalogueDb& sh = c.shared();
    for (const CheckedProgram& p : c.programs()) {
        if (p.productColumn.isEmpty())
            continue;
        const CatalogueDb& db = c.product(p);
        std::map<QString, std::vector<Naming>> uses; // code (upper) -> its rows
        QMap<QString, QString> spelling;             // code (upper) -> as written
        auto use = [&](const QString& code, const Naming& n) {
            const QString k = code.trimmed().toUpper();
            if (k.isEmpty())
                return;
            spelling.insert(k, code.trimmed());
            uses[k].push_back(n);
        };
        // Price rows and fan-unit tables: CODEID with LIBELLE (and the model of TYPEHR).
        QStringList priceCodes;
        QHash<QString, QString> fanUnitNames; // code (upper) -> the fan-unit table's unit name
        for (const QString& t : db.tables()) {
            if (!db.hasColumn(t, QStringLiteral("CODEID")) || !db.hasColumn(t, QStringLiteral("LIBELLE")))
                continue;
            const bool typed = db.hasColumn(t, QStringLiteral("TYPEHR"));
            const bool unitTable = t.compare(QLatin1String("kev"), Qt::CaseInsensitive) == 0 ||
                                   t.compare(QLatin1String("korda"), Qt::CaseInsensitive) == 0;
            const DbRows rows = db.select(QStringLiteral("SELECT CODEID, LIBELLE%1 FROM %2")
                                              .arg(typed ? QStringLiteral(", TYPEHR") : QString(), ident(t)));
            for (size_t i = 0; i < rows.size(); ++i) {
                const QString code = rows.text(i, QStringLiteral("CODEID"));
                QString unit = typed ? rows.text(i, QStringLiteral("TYPEHR")) : QString();
                if (unit.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0)
                    unit.clear();
                if (unitTable) {
                    unit = rows.text(i, QStringLiteral("LIBELLE"));
                    fanUnitNames.insert(code.trimmed().toUpper(), unit.trimmed());
                }
                use(code, {t, rows.text(i, QStringLiteral("LIBELLE")), unit});
                if (t.compare(QLatin1String("prix"), Qt::CaseInsensitive) == 0 && !code.trimmed().isEmpty())
                    priceCodes << code.trimmed();
            }
        }
        // Certificate rows keyed by the article code: the unit they certify (a row keyed by the
        // unit's name, "TESSEL UNIT DV 1000", names the model "1000"; a fan unit's row keyed by
        // its size, "KEV 710", names the unit of its code when that unit is of the size).
        const QString rangePrefix = rangeOf(p.key) + u' ';
        for (const QString& t : {QStringLiteral("CertifPEB"), QStringLiteral("CertifLOT6")}) {
            if (!db.hasColumn(t, QStringLiteral("CODEID")) || !db.hasColumn(t, QStringLiteral("TYPEHR")))
                continue;
            const DbRows rows = db.select(QStringLiteral("SELECT CODEID, TYPEHR FROM ") + ident(db.table(t)));
            for (size_t i = 0; i < rows.size(); ++i) {
                QString unit = rows.text(i, QStringLiteral("TYPEHR"));
                const QString fanUnit = fanUnitNames.value(rows.text(i, QStringLiteral("CODEID")).trimmed().toUpper());
                if (!unit.trimmed().isEmpty() && fanUnit.startsWith(unit.trimmed() + u' ', Qt::CaseInsensitive))
                    unit = fanUnit;
                else if (rangePrefix.size() > 1 && unit.startsWith(rangePrefix, Qt::CaseInsensitive))
                    unit = unit.mid(rangePrefix.size());
                use(rows.text(i, QStringLiteral("CODEID")), {db.table(t), QString(), unit});
            }
        }
        // The program's accessory rows with their English text (the CSV line's description).
        if (sh.hasColumn(QStringLiteral("listeoptions00"), p.productColumn) && sh.hasTable(QStringLiteral("listeoptions01"))) {
            const DbRows rows = sh.select(
                QStringLiteral("SELECT o.ID AS ID, t.LANGUE AS LANGUE FROM listeoptions00 o LEFT JOIN listeoptions01 t ON t.NUM=o.NUM "
                               "WHERE (o.%1 is not null) and (o.%1<>'') ORDER BY o.NUM").arg(ident(p.productColumn)));
            for (size_t i = 0; i < rows.size(); ++i)
                use(rows.text(i, QStringLiteral("ID")), {QStringLiteral("listeoptions"), rows.text(i, QStringLiteral("LANGUE")), QString()});
        }

        QSet<QString> units;
        for (const UnitArticle& u : unitArticles(c, p))
            units.insert(u.code.toUpper());

        QStringList twoNames, twoUnits, crossed;
        for (const auto& [code, list] : uses) {
            const QString shown = spelling.value(code);
            const QMap<QString, QStringList> byTable = designationsByTable(list);
            for (auto it = byTable.begin(); it != byTable.end(); ++it)
                if (it.value().size() > 1)
                    twoNames << QStringLiteral("%1 (%2: %3)").arg(shown, it.key(), quoted(it.value()));
            // The price line and the accessory of one code print one text.
            const QStringList priced = byTable.value(db.table(QStringLiteral("prix")));
            const QStringList option = byTable.value(QStringLiteral("listeoptions"));
            if (priced.size() == 1 && option.size() == 1 && norm(priced[0]) != norm(option[0]))
                crossed << QStringLiteral("%1 (price row \"%2\", accessory \"%3\")").arg(shown, priced[0], option[0]);
            if (!units.contains(code))
                continue;
            QStringList named;
            for (const Naming& n : list)
                if (!n.unit.trimmed().isEmpty() && !named.contains(n.unit.trimmed(), Qt::CaseInsensitive))
                    named << n.unit.trimmed();
            // Another article's rows under the same code (an accessory of every model).
            bool shared = false;
            for (const Naming& n : list)
                shared = shared || (n.unit.isEmpty() && n.table.compare(QLatin1String("prix"), Qt::CaseInsensitive) == 0);
            if (named.size() > 1 || shared)
                twoUnits << QStringLiteral("%1 (%2)").arg(shown, quoted(named + (shared ? QStringList{QStringLiteral("every model")} : QStringList{})));
        }
        if (!twoNames.isEmpty())
            r.add(p.key, Kind::Article, QStringLiteral("%1 article codes have more than one designation in a table: %2")
                                            .arg(twoNames.size()).arg(twoNames.join(QStringLiteral("; "))));
        if (!twoUnits.isEmpty())
            r.add(p.key, Kind::Article, QStringLiteral("%1 unit article codes name more than one unit: %2")
                                            .arg(twoUnits.size()).arg(twoUnits.join(QStringLiteral("; "))));
        if (!crossed.isEmpty())
            r.add(p.key, Kind::Article, QStringLiteral("%1 article codes print two texts in the CSV lists: %2")
                                            .arg(crossed.size()).arg(crossed.join(QStringLiteral("; "))));
        // Codes of other lengths than six beside six-character ones.
        QStringList odd;
        for (const QString& code : priceCodes)
            if (code.size() != 6 && !odd.contains(code))
                odd << code;
        if (!odd.isEmpty()) {
            const int shown = std::min<int>(int(odd.size()), 12);
            r.add(p.key, Kind::Article, QStringLiteral("%1 price rows have codes of another length than six characters: %2%3")
                                            .arg(odd.size()).arg(odd.mid(0, shown).join(u' '))
                                            .arg(odd.size() > shown ? QStringLiteral(" …") : QString()));
        }
    }
}

} // namespace kv::check

namespace kv::check {

void checkBaseArticles(const Catalogue& c, Report& r)
{
    for (const CheckedProgram& p : c.programs()) {
        // The unit combinations of each size the configuration form offers, and the rows their
        // choices name (a heater's, a silencer's) by the markers the price rules look for.
        QHash<QString, QSet<int>> units;
        QHash<QString, QHash<int, QStringList>> named;
        const WalkSink sink = [&](const WalkNeed& n) {
            if (n.unit)
                units[n.model].insert(n.number);
            else if (!n.marker.isEmpty())
                named[n.model][n.number] << n.marker;
        };
        Report ignored;
        walkForms(c, p, ignored, &sink);
        if (units.isEmpty())
            continue;
        const PriceRows pr = priceRows(c.product(p));
        QStringList models(units.keyBegin(), units.keyEnd());
        models.sort();
        for (const QString& model : models) {
            QList<int> numbers(units[model].begin(), units[model].end());
            std::sort(numbers.begin(), numbers.end());
            // Each base article (a row after the unit's own, none a choice names) and the
            // combinations that carry it.
            QMap<QString, QList<int>> where;
            QHash<QString, QString> label;
            int combinations = 0;
            for (int n : numbers) {
                const auto rows = pr.rows.value(model.toUpper()).value(n);
                if (rows.isEmpty())
                    continue;
                ++combinations;
                for (qsizetype i = 1; i < rows.size(); ++i) {
                    bool choice = false;
                    for (const QString& m : named.value(model).value(n))
                        choice = choice || rows[i].second.contains(m);
                    if (choice)
                        continue;
                    where[rows[i].first] << n;
                    label.insert(rows[i].first, rows[i].second);
                }
            }
            QStringList partial;
            for (auto it = where.cbegin(); it != where.cend(); ++it) {
                if (it.value().size() == combinations)
                    continue;
                QStringList at;
                for (qsizetype k = 0; k < std::min<qsizetype>(it.value().size(), 4); ++k)
                    at << QString::number(it.value()[k]);
                partial << QStringLiteral("%1 \"%2\" in %3 of %4 (%5%6)")
                               .arg(it.key(), label.value(it.key()))
                               .arg(it.value().size())
                               .arg(combinations)
                               .arg(at.join(QStringLiteral(", ")), it.value().size() > 4 ? QStringLiteral(", …") : QString());
            }
            if (!partial.isEmpty())
                r.add(p.key, Kind::Article, QStringLiteral("%1: base articles missing from some combinations of its drawings: %2")
                                                .arg(model, partial.join(QStringLiteral("; "))));
        }
    }
}

} // namespace kv::check

namespace kv::check {

namespace {

// A heater marker of a price row's label and whether the price rules of the unit grid give
// it a text of its own (the chosen heater's caption and item); the last marker a label holds
// decides.
struct DesignationMarker {
    const char* contains;
    bool text;
};

// The markers by program: most ranges name every heater row they mark; VENTRA HS leaves a
// plain "IBA" row (a hot-water coil without its kind) without a text, and LUMERA DV MODA,
// which has no hot-water coil, any "IBA" row.
const std::vector<DesignationMarker>& designationMarkers(const QString& program)
{
    static const std::vector<DesignationMarker> common{{"IBA", true}, {"KW", true}};
    static const std::map<QString, std::vector<DesignationMarker>> own{
        {QStringLiteral("VENTRAHS"), {{"KW_IN", true}, {"IBA", false}, {"IBA_2H", true}, {"IBA_4H", true}, {"KW_OUT", true}}},
        {QStringLiteral("LUMERADVMODA"), {{"IBA", false}, {"KW_IN", true}, {"KW_OUT", true}}},
    };
    const auto it = own.find(program);
    return it == own.end() ? common : it->second;
}

// What a label says besides its heater markers.
QString withoutMarkers(const QString& label)
{
    static const QRegularExpression marker(QStringLiteral("(^|\\s)(IBA_2H|IBA_4H|IBA|KW_IN|KW_OUT)(?=\\s|$)"));
    QString out = label;
    out.replace(marker, QStringLiteral("\\1"));
    return out.simplified();
}

} // namespace

void checkDesignations(const Catalogue& c, Report& r)
{
    for (const CheckedProgram& p : c.programs()) {
        const CatalogueDb& db = c.product(p);
        const QString t = db.table(QStringLiteral("prix"));
        if (t.isEmpty() || !db.hasColumn(t, QStringLiteral("CODEID")) || !db.hasColumn(t, QStringLiteral("LIBELLE")))
            continue;
        const bool byDrawing = db.hasColumn(t, QStringLiteral("NODESSIN")) && db.hasColumn(t, QStringLiteral("TYPEHR"));
        const DbRows rows = db.select(QStringLiteral("SELECT %1CODEID, LIBELLE FROM %2 ORDER BY rowid")
                                          .arg(byDrawing ? QStringLiteral("TYPEHR, NODESSIN, ") : QString(), ident(t)));
        const auto& markers = designationMarkers(p.key);
        QStringList bare;
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString code = rows.text(i, QStringLiteral("CODEID")).trimmed();
            // A row without an article code is no price line (a section's outline).
            if (code.isEmpty())
                continue;
            const QString label = rows.text(i, QStringLiteral("LIBELLE"));
            if (!withoutMarkers(label).isEmpty())
                continue;
            std::optional<bool> text;
            for (const DesignationMarker& m : markers)
                if (label.contains(QLatin1String(m.contains)))
                    text = m.text;
            if (text.value_or(false))
                continue;
            const QString where = byDrawing ? QStringLiteral(" (%1, %2)").arg(rows.text(i, QStringLiteral("TYPEHR")),
                                                                             rows.text(i, QStringLiteral("NODESSIN")))
                                            : QString();
            bare << QStringLiteral("%1 \"%2\"%3").arg(code, label, where);
        }
        if (!bare.isEmpty()) {
            const int shown = std::min<int>(int(bare.size()), 12);
            r.add(p.key, Kind::Article, QStringLiteral("%1 price lines show an article without a designation: %2%3")
                                            .arg(bare.size()).arg(bare.mid(0, shown).join(QStringLiteral(", ")))
                                            .arg(bare.size() > shown ? QStringLiteral(", …") : QString()));
        }
    }
}

} // namespace kv::check
