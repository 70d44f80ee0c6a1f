// Prices of the programs whose forms price articles without a configuration walk of their
// own: the plate units' unit and coil grids (VENTRA HS GT, TESSEL UNIT DV), the composer's
// modules (ORN, VENTRA ORN), the fan-unit lists (KEV, KORDA), the coil list (KOIL), the price
// rows of the programs walked elsewhere and the accessories every options form prices. Each article a form prices exists, carries a code
// and a price, a unit's price is more than nothing, and a price stays a price in every
// currency of the currency table (rate and coefficient applied, rounded to its decimals, as
// the price lines print it).

#include "CatalogueCheck.h"
#include "PriceWalk.h"

#include <HsgtModels.h>
#include <TesselRules.h>

#include <cmath>

namespace kv::check {

namespace {

struct Currency {
    QString code;
    double rate = 0, coeff = 0;
    int decimals = 2;
};

// The currencies a user can choose; rows that cannot price anything are listed (under
// "shared") and left out.
std::vector<Currency> currencies(const Catalogue& c, Report* r)
{
    std::vector<Currency> out;
    const CatalogueDb& sh = c.shared();
    if (!sh.hasTable(QStringLiteral("devise")))
        return out;
    const DbRows rows = sh.select(QStringLiteral("SELECT * FROM devise"));
    for (size_t i = 0; i < rows.size(); ++i) {
        Currency cur;
        cur.code = rows.text(i, QStringLiteral("DEVISE")).trimmed();
        bool okRate = false, okCoeff = false, okDec = false;
        cur.rate = number(rows.value(i, QStringLiteral("TAUX")), &okRate);
        cur.coeff = number(rows.value(i, QStringLiteral("COEFF")), &okCoeff);
        cur.decimals = int(number(rows.value(i, QStringLiteral("DECIMALES")), &okDec));
        const bool good = !cur.code.isEmpty() && okRate && okCoeff && okDec && cur.rate > 0 && cur.coeff > 0 &&
                          std::isfinite(cur.rate * cur.coeff) && cur.decimals >= 0 && cur.decimals <= 4;
        if (good)
            out.push_back(cur);
        else if (r)
            r->add(QStringLiteral("shared"), Kind::Price,
                   QStringLiteral("the currency \"%1\" cannot price anything (rate \"%2\", coefficient \"%3\", decimals \"%4\")")
                       .arg(cur.code, rows.text(i, QStringLiteral("TAUX")), rows.text(i, QStringLiteral("COEFF")),
                            rows.text(i, QStringLiteral("DECIMALES"))));
    }
    return out;
}

// What one program's priced articles lack, gathered and listed once per rule.
class Prices {
public:
    Prices(const CheckedProgram& p, const std::vector<Currency>& cur) : m_p(p), m_cur(cur) {}
    // An article the form prices: its code, its price as stored, and whether it is a unit
    // (whose price is more than nothing; an accessory may be free).
    void priced(const QString& code, const QVariant& price, const QString& what, bool unit = false)
    {
        const QString shown = code.trimmed().isEmpty() ? what : code.trimmed();
        if (code.trimmed().isEmpty())
            add(m_noCode, what);
        bool ok = false;
        const double v = number(price, &ok);
        if (!ok || !std::isfinite(v) || v < 0) {
            add(m_noPrice, QStringLiteral("%1 \"%2\"").arg(shown, price.toString()));
            return;
        }
        if (unit && v == 0) {
            add(m_freeUnits, QStringLiteral("%1 (%2)").arg(shown, what));
            return;
        }
        if (v == 0)
            return;
        for (const Currency& c : m_cur) {
            const double scale = std::pow(10.0, c.decimals);
            const double shownPrice = std::round(v * c.rate * c.coeff * scale) / scale;
            if (!std::isfinite(shownPrice) || shownPrice <= 0)
                add(m_lost, QStringLiteral("%1 in %2").arg(shown, c.code));
        }
    }
    // A choice of the form names an article the catalogue does not hold.
    void missing(const QString& what) { add(m_missing, what); }
    void report(Report& r, const QString& who) const
    {
        const QString prefix = who.isEmpty() ? QString() : who + QStringLiteral(": ");
        auto list = [&](const QStringList& l, const QString& text) {
            if (!l.isEmpty())
                r.add(m_p.key, Kind::Price, prefix + text.arg(l.size()).arg(l.join(QStringLiteral(", "))));
        };
        list(m_missing, QStringLiteral("%1 choices price articles the catalogue lacks: %2"));
        list(m_noCode, QStringLiteral("%1 price lines have no article code: %2"));
        list(m_noPrice, QStringLiteral("%1 articles have no price (not a number, or less than nothing): %2"));
        list(m_freeUnits, QStringLiteral("%1 units cost nothing: %2"));
        list(m_lost, QStringLiteral("%1 prices round to nothing in a currency of the currency table: %2"));
    }

private:
    static void add(QStringList& l, const QString& s)
    {
        if (!l.contains(s))
            l << s;
    }
    const CheckedProgram& m_p;
    const std::vector<Currency>& m_cur;
    QStringList m_missing, m_noCode, m_noPrice, m_freeUnits, m_lost;
};

// The rows of table prix of one drawing number, as a plate unit's grids list them: the
// model's own rows (and those of every model, "ALL", when the grid takes them).
struct PrixRows {
    struct Row {
        QString code, label;
        QVariant price;
    };
    QHash<QString, QHash<int, QList<Row>>> rows; // model upper-cased -> drawing -> rows
    bool hasPrice = false;
    QList<Row> of(const QString& model, int n, bool withAll) const
    {
        QList<Row> out = rows.value(model.toUpper()).value(n);
        if (withAll)
            out += rows.value(QStringLiteral("ALL")).value(n);
        return out;
    }
};

PrixRows prixRows(const CatalogueDb& db)
{
    PrixRows out;
    const QString t = db.table(QStringLiteral("prix"));
    if (t.isEmpty() || !db.hasColumn(t, QStringLiteral("NODESSIN")) || !db.hasColumn(t, QStringLiteral("TYPEHR")))
        return out;
    out.hasPrice = db.hasColumn(t, QStringLiteral("PRIX"));
    const bool hasCode = db.hasColumn(t, QStringLiteral("CODEID"));
    const DbRows r = db.select(QStringLiteral("SELECT TYPEHR, NODESSIN, LIBELLE%1%2 FROM %3 ORDER BY rowid")
                                   .arg(hasCode ? QStringLiteral(", CODEID") : QString(), out.hasPrice ? QStringLiteral(", PRIX") : QString(),
                                        ident(t)));
    for (size_t i = 0; i < r.size(); ++i)
        out.rows[r.text(i, QStringLiteral("TYPEHR")).toUpper()][r.value(i, QStringLiteral("NODESSIN")).toInt()]
            << PrixRows::Row{hasCode ? r.text(i, QStringLiteral("CODEID")) : QString(), r.text(i, QStringLiteral("LIBELLE")),
                             out.hasPrice ? r.value(i, QStringLiteral("PRIX")) : QVariant()};
    return out;
}

// A grid of a plate unit prices the rows of drawing n: none is a choice without its article;
// the first row of a unit drawing is the unit.
void grid(Prices& out, const PrixRows& pr, const QString& model, int n, bool withAll, bool unit, const QString& what)
{
    if (n < 0 || n == 9999)
        return;
    const QList<PrixRows::Row> rows = pr.of(model, n, withAll);
    if (rows.isEmpty()) {
        out.missing(QStringLiteral("%1 %2 (drawing %3)").arg(model, what).arg(n));
        return;
    }
    if (!pr.hasPrice)
        return;
    for (qsizetype i = 0; i < rows.size(); ++i)
        out.priced(rows[i].code, rows[i].price, QStringLiteral("%1 %2, drawing %3 \"%4\"").arg(model, what).arg(n).arg(rows[i].label),
                   unit && i == 0);
}

// VENTRA HS GT: the unit (drawing 10/20, with the electric pre-heater 15/25), the external
// coil by application, its valve kit and its pump.
void walkHsgt(const Catalogue& c, const CheckedProgram& p, Prices& out)
{
    const CatalogueDb& db = c.product(p);
    const PrixRows pr = prixRows(db);
    const QStringList hr = hrModels(db);
    for (const QString& m : hsgt::ModelCodes()) {
        if (!hr.contains(m, Qt::CaseInsensitive))
            continue;
        grid(out, pr, m, hsgt::UnitDrawingNumber(m), false, true, QStringLiteral("unit"));
        grid(out, pr, m, hsgt::PreheaterDrawingNumber(m), false, false, QStringLiteral("electric pre-heater"));
        for (int app = 0; app <= 4; ++app) {
            grid(out, pr, m, hsgt::CoilDrawingNumber(m, app), true, false, QStringLiteral("coil application %1").arg(app));
            for (int kit = 1; kit <= 2; ++kit)
                grid(out, pr, m, hsgt::ValveKitDrawingNumber(m, kit, app), true, false,
                     QStringLiteral("valve kit %1 with application %2").arg(kit).arg(app));
        }
        grid(out, pr, m, hsgt::PumpDrawingNumber(true), true, false, QStringLiteral("condensate pump"));
    }
}

// TESSEL UNIT DV: each version in each colour, its CO2 fan control, the coil section by
// application.
void walkTessel(const Catalogue& c, const CheckedProgram& p, Prices& out)
{
    const CatalogueDb& db = c.product(p);
    const PrixRows pr = prixRows(db);
    const QStringList hr = hrModels(db);
    for (int v = 0; v < tessel::kVersionCount; ++v) {
        const QString m = tessel::ModeleOfVersion(v);
        if (!hr.contains(m, Qt::CaseInsensitive))
            continue;
        for (int colour = 0; colour <= 1; ++colour)
            grid(out, pr, m, tessel::DrawingNumber(m, colour), false, true, QStringLiteral("unit in colour %1").arg(colour));
        grid(out, pr, m, tessel::Co2DrawingNumber(m), false, false, QStringLiteral("CO2 fan control"));
        for (int app = 0; app <= 3; ++app)
            grid(out, pr, m, tessel::CoilDrawingNumber(app), true, false, QStringLiteral("coil application %1").arg(app));
    }
}

// ORN, VENTRA ORN: every module of the module catalogue prices the articles it names
// (CID1 to CID3) from table Prix; a coil module's coil is one the coil form can calculate.
void walkComposer(const Catalogue& c, const CheckedProgram& p, Prices& out)
{
    const CatalogueDb& db = c.product(p);
    const QString dessins = db.table(QStringLiteral("dessins"));
    const QString prix = db.table(QStringLiteral("Prix"));
    if (dessins.isEmpty() || prix.isEmpty() || !db.hasColumn(dessins, QStringLiteral("CID1")) || !db.hasColumn(prix, QStringLiteral("SING")))
        return;
    const QString column = db.hasColumn(dessins, p.key) ? p.key : QStringLiteral("ORN");
    if (!db.hasColumn(dessins, column))
        return;
    QHash<QString, QVariant> price;
    QHash<QString, QString> sing;
    const DbRows a = db.select(QStringLiteral("SELECT CODEID, SING, PRIX FROM %1 ORDER BY rowid").arg(ident(prix)));
    for (size_t i = 0; i < a.size(); ++i) {
        const QString k = a.text(i, QStringLiteral("CODEID")).trimmed().toUpper();
        if (price.contains(k)) // the first row of a code, as the composer reads it
            continue;
        price.insert(k, a.value(i, QStringLiteral("PRIX")));
        sing.insert(k, a.text(i, QStringLiteral("SING")));
    }
    // The coil form of a coil module starts on the coil of the module's code without its last
    // character ("YA U0-2+": the hot-water coil "YA U0-2"), by the duty its ending names.
    QSet<QString> coils;
    if (c.shared().hasColumn(QStringLiteral("batterie"), QStringLiteral("KOIL_TYPE"))) {
        const DbRows b = c.shared().select(QStringLiteral("SELECT DISTINCT KOIL_TYPE FROM batterie"));
        for (size_t i = 0; i < b.size(); ++i)
            coils.insert(b.text(i, QStringLiteral("KOIL_TYPE")));
    }
    static const QStringList endings{QStringLiteral("-2+"), QStringLiteral("-4+"), QStringLiteral("-2-"), QStringLiteral("-4-"),
                                     QStringLiteral("DX-")};
    const DbRows m = db.select(QStringLiteral("SELECT %1 AS model, TYPE, DESSIN, CID1, CID2, CID3 FROM %2 ORDER BY rowid")
                                   .arg(ident(column), ident(dessins)));
    for (size_t i = 0; i < m.size(); ++i) {
        const QString what = QStringLiteral("%1 module %2 (group %3)")
                                 .arg(m.text(i, QStringLiteral("model")), m.text(i, QStringLiteral("DESSIN")), m.text(i, QStringLiteral("TYPE")));
        bool any = false;
        for (const char* col : {"CID1", "CID2", "CID3"}) {
            const QString code = m.text(i, QString::fromLatin1(col)).trimmed();
            if (code.isEmpty())
                continue;
            any = true;
            if (!price.contains(code.toUpper()))
                out.missing(QStringLiteral("%1 article %2").arg(what, code));
            else
                out.priced(code, price.value(code.toUpper()), what, QLatin1String(col) == QLatin1String("CID1"));
            const QString s = sing.value(code.toUpper());
            const QString two = s.left(2);
            if ((two == QLatin1String("YA") || two == QLatin1String("YB") || two == QLatin1String("YC")) &&
                (!endings.contains(s.right(3)) || !coils.contains(s.chopped(1))))
                out.missing(QStringLiteral("%1 article %2: the coil form has no coil %3 to start on").arg(what, code, s.chopped(1)));
        }
        if (!any)
            out.missing(QStringLiteral("%1: no article").arg(what));
    }
}

// KEV, KORDA: each unit of the fan-unit list with its list price (KORDA's the single-box
// price, its configurations priced by their accessories).
void walkFanUnits(const Catalogue& c, const CheckedProgram& p, Prices& out)
{
    const CatalogueDb& db = c.product(p);
    const QString table = db.table(p.key.toLower());
    const QString column = p.key == QLatin1String("KORDA") ? QStringLiteral("PVMONO") : QStringLiteral("PV");
    if (table.isEmpty() || !db.hasColumn(table, column))
        return;
    const DbRows u = db.select(QStringLiteral("SELECT LIBELLE, CODEID, %1 AS price FROM %2 ORDER BY rowid").arg(ident(column), ident(table)));
    for (size_t i = 0; i < u.size(); ++i)
        out.priced(u.text(i, QStringLiteral("CODEID")), u.value(i, QStringLiteral("price")), u.text(i, QStringLiteral("LIBELLE")), true);
}

// KOIL: every coil of its list (the rows with a coil type, whatever the duty) with its price.
void walkKoil(const Catalogue& c, Prices& out)
{
    const CatalogueDb& sh = c.shared();
    if (!sh.hasColumn(QStringLiteral("batterie"), QStringLiteral("KOIL_TYPE")) || !sh.hasColumn(QStringLiteral("batterie"), QStringLiteral("PV")))
        return;
    const DbRows b = sh.select(QStringLiteral("SELECT KOIL_TYPE, CODEID, PV FROM batterie WHERE KOIL_TYPE IS NOT NULL AND KOIL_TYPE<>'' ORDER BY rowid"));
    for (size_t i = 0; i < b.size(); ++i)
        out.priced(b.text(i, QStringLiteral("CODEID")), b.value(i, QStringLiteral("PV")),
                   QStringLiteral("coil %1").arg(b.text(i, QStringLiteral("KOIL_TYPE"))), true);
}

// The programs whose walks list the choices without price rows (the catalogues, PARIO DV,
// VENTRA HS): every price row their grids can list has its price, a unit's more than nothing.
void everyPriceRow(const Catalogue& c, const CheckedProgram& p, Prices& out)
{
    const CatalogueDb& db = c.product(p);
    const QString t = db.table(QStringLiteral("prix"));
    if (t.isEmpty() || !db.hasColumn(t, QStringLiteral("PRIX")) || !db.hasColumn(t, QStringLiteral("CODEID")) ||
        !db.hasColumn(t, QStringLiteral("NODESSIN")) || !db.hasColumn(t, QStringLiteral("TYPEHR")))
        return;
    QSet<QString> units;
    for (const UnitArticle& u : unitArticles(c, p))
        units.insert(u.model.toUpper() + u'\n' + u.code.toUpper());
    const DbRows r = db.select(QStringLiteral("SELECT TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX FROM %1 ORDER BY rowid").arg(ident(t)));
    for (size_t i = 0; i < r.size(); ++i) {
        const QString model = r.text(i, QStringLiteral("TYPEHR"));
        const QString code = r.text(i, QStringLiteral("CODEID"));
        if (code.trimmed().isEmpty() && r.text(i, QStringLiteral("LIBELLE")).trimmed().isEmpty())
            continue; // a row that holds only dimensions (a section's outline), no price line
        out.priced(code, r.value(i, QStringLiteral("PRIX")),
                   QStringLiteral("%1, drawing %2 \"%3\"").arg(model, r.text(i, QStringLiteral("NODESSIN")), r.text(i, QStringLiteral("LIBELLE"))),
                   units.contains(model.toUpper() + u'\n' + code.trimmed().toUpper()));
    }
}

// The accessories the options form of a program offers (its column of the shared list), each
// with its price (a free one is "0").
void walkAccessories(const Catalogue& c, const CheckedProgram& p, Prices& out)
{
    const CatalogueDb& sh = c.shared();
    const QString t = QStringLiteral("listeoptions00");
    if (p.productColumn.isEmpty() || !sh.hasColumn(t, p.productColumn) || !sh.hasColumn(t, QStringLiteral("PRIX")))
        return;
    const DbRows o = sh.select(QStringLiteral("SELECT ID, CODE, PRIX FROM listeoptions00 WHERE %1 IS NOT NULL AND %1<>'' ORDER BY NUM")
                                   .arg(ident(p.productColumn)));
    for (size_t i = 0; i < o.size(); ++i)
        out.priced(o.text(i, QStringLiteral("ID")), o.value(i, QStringLiteral("PRIX")),
                   QStringLiteral("accessory %1").arg(o.text(i, QStringLiteral("CODE"))));
}

} // namespace

void checkPriceWalks(const Catalogue& c, Report& r)
{
    const std::vector<Currency> cur = currencies(c, &r);
    for (const CheckedProgram& p : c.programs()) {
        Prices units(p, cur), accessories(p, cur);
        if (p.key == QLatin1String("VENTRAHSGT"))
            walkHsgt(c, p, units);
        else if (p.key == QLatin1String("TESSELUNITDV"))
            walkTessel(c, p, units);
        else if (p.key == QLatin1String("ORN") || p.key == QLatin1String("VENTRAORN"))
            walkComposer(c, p, units);
        else if (p.key == QLatin1String("KEV") || p.key == QLatin1String("KORDA"))
            walkFanUnits(c, p, units);
        else if (p.key == QLatin1String("KOIL"))
            walkKoil(c, units);
        else
            everyPriceRow(c, p, units);
        walkAccessories(c, p, accessories);
        units.report(r, QString());
        accessories.report(r, QStringLiteral("accessories"));
    }
}

} // namespace kv::check
