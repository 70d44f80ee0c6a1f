// Certificates: every unit a program can print has its energy-performance row (where the
// program offers the certificate) and its Ecodesign row, a typology of its kind (two air flows
// or one; residential only up to 1000 m³/h), the figures its sheet's layout prints, and the
// area graph of the working-point page.

#include "CatalogueCheck.h"

#include <QRegularExpression>

#include <cmath>

namespace kv::check {

namespace {

enum class Flow { Two, One, Either };

// How a program prints its Ecodesign sheet.
struct Sheet {
    const char* program;
    const char* key; // the CertifLOT6 column the sheet reads the row by
    Flow flow;
    bool codeFromUnit; // the sheet names the unit's own article code, not the row's
};
const Sheet kSheets[] = {
    {"VENTRAHSGT", "CODEID", Flow::Two, false}, {"PARIODV", "CODEID", Flow::Two, false},
    {"TESSELUNITDV", "TYPEHR", Flow::Two, false}, {"VENTRAKM", "CODEID", Flow::Two, false},
    {"KEV", "TYPEHR", Flow::One, true},         {"KORDA", "TYPEHR", Flow::One, true},
    {"ORN", "TYPEHR", Flow::Either, false},
};

struct Unit {
    QString key;     // the value the sheet reads the row by
    QString model;   // the model of the unit's tables
    double maxAirflow = 0; // m³/h, 0: unknown
    QStringList graphs;    // the area graph(s) of its working-point page
};

double num(const QString& s, bool* ok = nullptr) { return number(QVariant(s), ok); }

// The largest airflow of a fan (m³/h): the top of its operating range, else of its curve.
double fanMax(const CatalogueDb& sh, const QString& code)
{
    double best = 0;
    for (const QString& t : {QStringLiteral("Fan_ecm"), QStringLiteral("Fan_ac")}) {
        if (!sh.hasTable(t))
            continue;
        const DbRows r = sh.select(QStringLiteral("SELECT * FROM ") + ident(t) + QStringLiteral(" WHERE CODEID=?"), {code});
        for (size_t i = 0; i < r.size(); ++i) {
            bool ok = false;
            const double top = number(r.value(i, QStringLiteral("PLAGEMAX")), &ok);
            if (ok && top > 0) {
                best = std::max(best, top);
                continue;
            }
            for (int k = 1; k <= 15; ++k) {
                const double q = number(r.value(i, QStringLiteral("M3H_%1").arg(k, 2, 10, QLatin1Char('0'))), &ok);
                if (ok)
                    best = std::max(best, q);
            }
        }
    }
    return best;
}

QHash<QString, double> modelAirflows(const CatalogueDb& db)
{
    QHash<QString, double> out;
    if (!db.hasColumn(QStringLiteral("HR"), QStringLiteral("DEBITMAX")))
        return out;
    const DbRows r = db.select(QStringLiteral("SELECT MODELE, DEBITMAX FROM HR"));
    for (size_t i = 0; i < r.size(); ++i) {
        const QString m = r.text(i, QStringLiteral("MODELE")).toUpper();
        out[m] = std::max(out.value(m), number(r.value(i, QStringLiteral("DEBITMAX"))));
    }
    return out;
}

std::vector<Unit> unitsOf(const Catalogue& c, const CheckedProgram& p, const Sheet& s)
{
    const CatalogueDb& db = c.product(p);
    const CatalogueDb& sh = c.shared();
    const QHash<QString, double> flows = modelAirflows(db);
    std::vector<Unit> out;
    const QString key = p.key;
    if (QLatin1String(s.key) == QLatin1String("CODEID")) {
        for (const UnitArticle& a : unitArticles(c, p)) {
            Unit u{a.code, a.model, flows.value(a.model.toUpper()), {}};
            if (key == QLatin1String("VENTRAKM")) {
                // The graph of the model's wheel and fan: the form offers the PREMIUM wheel.
                const DbRows hr = db.select(QStringLiteral("SELECT DISTINCT ROTORtype, FANtype FROM HR WHERE MODELE=? "
                                                           "AND ROTORtype='PREMIUM'"), {a.model});
                for (size_t i = 0; i < hr.size(); ++i)
                    u.graphs << QStringLiteral("EcodesignArea%1%2%3 2018.png")
                                    .arg(a.model, hr.text(i, QStringLiteral("ROTORtype")), hr.text(i, QStringLiteral("FANtype")));
            } else {
                u.graphs << QStringLiteral("EcodesignArea%1 2018.png").arg(a.model);
            }
            out.push_back(u);
        }
    } else if (key == QLatin1String("TESSELUNITDV")) {
        for (const QString& m : flows.keys()) {
            const DbRows hr = db.select(QStringLiteral("SELECT MODELE FROM HR WHERE MODELE=?"), {m});
            const QString model = hr.size() ? hr.text(0, QStringLiteral("MODELE")) : m;
            out.push_back({rangeOf(key) + u' ' + model, model, flows.value(m), {QStringLiteral("EcodesignArea1000 2018.png")}});
        }
    } else if (key == QLatin1String("KEV") || key == QLatin1String("KORDA")) {
        // One row per size ("KEV 400", "KORDA 9") for the EC units of that size.
        const QString t = key.toLower();
        const DbRows u = db.select(QStringLiteral("SELECT LIBELLE, VENTILO FROM %1 WHERE TYPE<>'AC'").arg(ident(db.table(t))));
        QMap<QString, double> bySize;
        for (size_t i = 0; i < u.size(); ++i) {
            const QString size = rangeOf(key) + u' ' + u.text(i, QStringLiteral("LIBELLE")).section(u' ', 1, 1);
            bySize[size] = std::max(bySize.value(size), fanMax(sh, u.text(i, QStringLiteral("VENTILO"))));
        }
        for (auto it = bySize.begin(); it != bySize.end(); ++it)
            out.push_back({it.key(), it.key(), it.value(), {}});
    } else if (db.hasTable(QStringLiteral("ventraorn"))) {
        const DbRows u = db.select(QStringLiteral("SELECT LIBELLE, VENTILO FROM ventraorn"));
        for (size_t i = 0; i < u.size(); ++i)
            out.push_back({u.text(i, QStringLiteral("LIBELLE")), u.text(i, QStringLiteral("LIBELLE")),
                           fanMax(sh, u.text(i, QStringLiteral("VENTILO"))), {}});
    }
    std::sort(out.begin(), out.end(), [](const Unit& a, const Unit& b) { return a.key < b.key; });
    return out;
}

// What a row's layout prints that a unit's row must hold, as "column: what is wrong".
QStringList rowFaults(const DbRows& r, size_t i, const Sheet& s, const Unit& u)
{
    QStringList out;
    auto v = [&](const char* c) { return r.text(i, QString::fromLatin1(c)).trimmed(); };
    auto filled = [&](const char* c) {
        if (v(c).isEmpty())
            out << QStringLiteral("%1 empty").arg(QLatin1String(c));
    };
    auto positive = [&](const char* c) {
        bool ok = false;
        const double x = num(v(c), &ok);
        if (!ok || !(x > 0))
            out << QStringLiteral("%1 \"%2\" is no figure above zero").arg(QLatin1String(c), v(c));
        return ok ? x : 0.0;
    };
    const QString typ = v("TYPOLOGIE").toLower();
    const bool residential = typ == QLatin1String("txt0747") || typ == QLatin1String("txt0748");
    const bool two = typ == QLatin1String("txt0745") || typ == QLatin1String("txt0747");
    if (!residential && !two && typ != QLatin1String("txt0746")) {
        out << QStringLiteral("TYPOLOGIE \"%1\" is none of the four typologies").arg(v("TYPOLOGIE"));
        return out;
    }
    if (s.flow == Flow::Two && !two)
        out << QStringLiteral("TYPOLOGIE %1 is a one-flow unit's, this one has two air flows").arg(typ);
    if (s.flow == Flow::One && two)
        out << QStringLiteral("TYPOLOGIE %1 is a bidirectional unit's, this one has one air flow").arg(typ);
    if (residential && u.maxAirflow > 1000.5)
        out << QStringLiteral("TYPOLOGIE %1 is residential for a unit of %2 m³/h").arg(typ).arg(std::round(u.maxAirflow));
    if (!s.codeFromUnit)
        filled("CODEID");
    filled("MOTORISATION");
    positive("PUISSANCEelecABS");
    if (two) {
        filled("TYPESRC");
        const double eta = positive("RENDTHERM");
        if (eta > 100)
            out << QStringLiteral("RENDTHERM %1 % above 100 %").arg(v("RENDTHERM"));
    }
    if (!residential) {
        filled("FABRICANT");
        const double q = positive("DEBITnominal");
        if (u.maxAirflow > 0 && q * 3600 > u.maxAirflow * 1.05)
            out << QStringLiteral("DEBITnominal %1 m³/s is %2 m³/h, above the unit's %3 m³/h")
                       .arg(v("DEBITnominal")).arg(std::round(q * 3600)).arg(std::round(u.maxAirflow));
        positive("SFPINT");
    } else {
        filled("FOURNISSEUR");
        const double qmax = positive("DEBITmax");
        if (u.maxAirflow > 0 && qmax > u.maxAirflow * 1.05)
            out << QStringLiteral("DEBITmax %1 m³/h above the unit's %2 m³/h").arg(v("DEBITmax")).arg(std::round(u.maxAirflow));
        if (u.maxAirflow > 0 && qmax > 0 && qmax < u.maxAirflow * 0.5)
            out << QStringLiteral("DEBITmax %1 m³/h for a unit of %2 m³/h").arg(v("DEBITmax")).arg(std::round(u.maxAirflow));
        const double qref = positive("DEBITref");
        // The reference airflow is 70 % of the largest, in m³/s.
        if (qmax > 0 && qref > 0 && std::abs(qref * 3600 - 0.7 * qmax) > 0.15 * 0.7 * qmax)
            out << QStringLiteral("DEBITref %1 m³/s is not 70 % of DEBITmax %2 m³/h").arg(v("DEBITref"), v("DEBITmax"));
        positive("SPI");
        for (const char* sec : {"SECfr", "SECmoy", "SECch"}) {
            bool ok = false;
            num(v(sec), &ok);
            if (!ok)
                out << QStringLiteral("%1 \"%2\" is no figure").arg(QLatin1String(sec), v(sec));
        }
        filled("CLASSEenergetique");
    }
    return out;
}

void energyPerformance(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    const CatalogueDb& db = c.product(p);
    if (!db.hasTable(QStringLiteral("CertifPEB")) || !db.hasColumn(QStringLiteral("CertifPEB"), p.certificateKey))
        return;
    QStringList keys;
    if (p.certificateKey == QLatin1String("CODEID"))
        for (const UnitArticle& a : unitArticles(c, p))
            keys << a.code;
    else if (db.hasTable(QStringLiteral("HR")))
        for (const Sheet& s : kSheets)
            if (p.key == QLatin1String(s.program))
                for (const Unit& u : unitsOf(c, p, s))
                    keys << u.key;
    QStringList missing;
    for (const QString& k : keys) {
        const DbRows row = db.select(QStringLiteral("SELECT COUNT(*) AS n FROM CertifPEB WHERE %1=? COLLATE NOCASE")
                                         .arg(ident(p.certificateKey)), {k});
        if (row.value(0, QStringLiteral("n")).toInt() == 0)
            missing << k;
    }
    if (!missing.isEmpty())
        r.add(p.key, Kind::Certificate, QStringLiteral("%1 units have no CertifPEB row: %2").arg(missing.size()).arg(missing.join(QStringLiteral(", "))));
    // Every figure of the certificate's rows: four airflows (whole numbers) and efficiencies.
    const DbRows rows = db.select(QStringLiteral("SELECT * FROM CertifPEB"));
    QStringList bad;
    for (size_t i = 0; i < rows.size(); ++i) {
        QStringList f;
        for (int k = 1; k <= 4; ++k) {
            const QString d = rows.text(i, QStringLiteral("DEBIT%1").arg(k)).trimmed();
            bool ok = false;
            const int q = d.toInt(&ok);
            if (!ok || q <= 0)
                f << QStringLiteral("DEBIT%1 \"%2\"").arg(k).arg(d);
            bool okE = false;
            const double e = number(rows.value(i, QStringLiteral("REND%1").arg(k)), &okE);
            if (!okE || !(e > 0) || e > 100)
                f << QStringLiteral("REND%1 \"%2\"").arg(k).arg(rows.text(i, QStringLiteral("REND%1").arg(k)));
        }
        if (!f.isEmpty())
            bad << QStringLiteral("%1 (%2)").arg(rows.text(i, p.certificateKey), f.join(QStringLiteral(", ")));
    }
    if (!bad.isEmpty())
        r.add(p.key, Kind::Certificate, QStringLiteral("%1 CertifPEB rows print no figure: %2").arg(bad.size()).arg(bad.join(QStringLiteral("; "))));
}

} // namespace

void checkCertificates(const Catalogue& c, Report& r)
{
    for (const CheckedProgram& p : c.programs()) {
        if (p.productColumn.isEmpty())
            continue;
        energyPerformance(c, p, r);
        const Sheet* sheet = nullptr;
        for (const Sheet& s : kSheets)
            if (p.key == QLatin1String(s.program))
                sheet = &s;
        if (!sheet)
            continue;
        // The rows in the program's database, or in the shared one.
        const CatalogueDb* db = c.product(p).hasTable(QStringLiteral("CertifLOT6")) ? &c.product(p)
                                : c.shared().hasTable(QStringLiteral("CertifLOT6")) ? &c.shared() : nullptr;
        const std::vector<Unit> units = unitsOf(c, p, *sheet);
        QStringList missing, faults, noGraph;
        const PictureFolder& pics = c.pictures(p);
        for (const Unit& u : units) {
            const DbRows row = db ? db->select(QStringLiteral("SELECT * FROM CertifLOT6 WHERE %1=? COLLATE NOCASE")
                                                   .arg(ident(QString::fromLatin1(sheet->key))), {u.key})
                                  : DbRows{};
            if (row.size() == 0) {
                missing << u.key;
                continue;
            }
            const QStringList f = rowFaults(row, 0, *sheet, u);
            if (!f.isEmpty())
                faults << QStringLiteral("%1 (%2)").arg(u.key, f.join(QStringLiteral("; ")));
            // The working-point page of the first typology draws the unit's area graph.
            if (row.text(0, QStringLiteral("TYPOLOGIE")).compare(QLatin1String("txt0745"), Qt::CaseInsensitive) == 0)
                for (const QString& g : u.graphs)
                    if (pics.resolve(g).isEmpty() && !noGraph.contains(g))
                        noGraph << g;
        }
        if (!missing.isEmpty())
            r.add(p.key, Kind::Certificate, QStringLiteral("%1 of %2 units have no CertifLOT6 row (an empty Ecodesign sheet): %3")
                                                .arg(missing.size()).arg(units.size()).arg(missing.join(QStringLiteral(", "))));
        if (!faults.isEmpty())
            r.add(p.key, Kind::Certificate, QStringLiteral("%1 CertifLOT6 rows do not fit their unit: %2")
                                                .arg(faults.size()).arg(faults.join(QStringLiteral("; "))));
        if (!noGraph.isEmpty())
            r.add(p.key, Kind::Certificate, QStringLiteral("%1 Ecodesign graphs missing: %2").arg(noGraph.size()).arg(noGraph.join(QStringLiteral(", "))));
    }
}

} // namespace kv::check
