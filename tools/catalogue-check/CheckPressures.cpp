// Pressure drops: the drop of every component row (a × (v / b)^c at the face velocity the
// programs compute) over its size's airflow range lies in a band of its kind, and the size's
// fan reaches, at the largest airflow of the range, the largest drop of one of its components.

#include "CatalogueCheck.h"

#include <cmath>
#include <numbers>

namespace kv::check {

namespace {

struct Band {
    const char* what;
    double most; // Pa at the largest airflow
};

// The kind of a component code and its band; nullptr: a row without a drop law.
const Band* bandOf(const QString& sing)
{
    static const Band filter{"filter", 400}, carbon{"carbon filter", 400}, heater{"electric heater", 150},
        damper{"damper or mixing box", 150}, silencer{"silencer", 250}, casing{"casing", 400};
    const QString s = sing.toUpper();
    if (s == QLatin1String("FCA"))
        return &carbon;
    if (s.contains(QLatin1String("FILTRE")) || s == QLatin1String("G4") || s == QLatin1String("F7"))
        return &filter;
    if (s.startsWith(QLatin1String("KW")))
        return &heater;
    if (s.startsWith(QLatin1String("CT")) || s.startsWith(QLatin1String("MK")))
        return &damper;
    if (s == QLatin1String("GD"))
        return &silencer;
    if (s == QLatin1String("INTERNE"))
        return &casing;
    return nullptr;
}

// The face (m²) the programs divide the airflow by: a carbon filter's cartridges by their
// diameter, a filter's cells by their count, any other component by its section.
double face(const QString& pgm, const QString& sing, double h, double l, int qty)
{
    const QString s = sing.toUpper();
    if (s == QLatin1String("FCA")) {
        const double radius = h / 2000.0;
        return qty * std::numbers::pi * radius * radius;
    }
    const bool filter = s.contains(QLatin1String("FILTRE")) || s == QLatin1String("G4") || s == QLatin1String("F7");
    const double one = h / 1000.0 * l / 1000.0;
    if (filter && (pgm == QLatin1String("ORN") || qty > 1))
        return one * std::max(qty, 1);
    return one;
}

struct Curve {
    std::vector<std::pair<double, double>> pts; // airflow m³/h, static pressure Pa
    double at(double q) const
    {
        if (pts.empty())
            return NAN;
        for (size_t i = 1; i < pts.size(); ++i)
            if (q <= pts[i].first) {
                const auto [q0, p0] = pts[i - 1];
                const auto [q1, p1] = pts[i];
                return q1 > q0 ? p0 + (p1 - p0) * (q - q0) / (q1 - q0) : p1;
            }
        return q <= pts.back().first ? pts.back().second : 0.0;
    }
};

Curve curveOf(const CatalogueDb& sh, const QString& code)
{
    Curve c;
    if (!sh.hasTable(QStringLiteral("Fan_ecm")))
        return c;
    const DbRows r = sh.select(QStringLiteral("SELECT * FROM Fan_ecm WHERE CODEID=?"), {code});
    if (r.size() == 0)
        return c;
    for (int k = 1; k <= 15; ++k) {
        bool okQ = false, okP = false;
        const QString s = QStringLiteral("_%1").arg(k, 2, 10, QLatin1Char('0'));
        const double q = number(r.value(0, QStringLiteral("M3H") + s), &okQ);
        const double p = number(r.value(0, QStringLiteral("PSTAT") + s), &okP);
        if (okQ && okP)
            c.pts.emplace_back(q, p);
    }
    return c;
}

struct Range {
    double low = 0, high = 0;
    QString fan;
};

// The airflow range and fan of each model: HR's DEBITMIN to DEBITMAX and its fan (MAPPING
// where it names a fan of the fan table, else VENTILO); a composer model's fan from its model
// table, over the fan's operating range.
QHash<QString, Range> ranges(const CatalogueDb& db, const CatalogueDb& sh)
{
    QHash<QString, Range> out;
    auto isFan = [&](const QString& code) {
        return sh.select(QStringLiteral("SELECT COUNT(*) AS n FROM Fan_ecm WHERE CODEID=?"), {code}).value(0, QStringLiteral("n")).toInt() > 0;
    };
    if (db.hasColumn(QStringLiteral("HR"), QStringLiteral("DEBITMAX"))) {
        const DbRows r = db.select(QStringLiteral("SELECT * FROM HR"));
        for (size_t i = 0; i < r.size(); ++i) {
            const QString m = r.text(i, QStringLiteral("MODELE")).toUpper();
            Range& g = out[m];
            const double lo = number(r.value(i, QStringLiteral("DEBITMIN"))), hi = number(r.value(i, QStringLiteral("DEBITMAX")));
            g.low = g.low > 0 ? std::min(g.low, lo) : lo;
            g.high = std::max(g.high, hi);
            if (g.fan.isEmpty()) {
                const QString mapping = r.text(i, QStringLiteral("MAPPING"));
                g.fan = isFan(mapping) ? mapping : r.text(i, QStringLiteral("VENTILO"));
            }
        }
    } else if (db.hasTable(QStringLiteral("ventraorn"))) {
        const DbRows r = db.select(QStringLiteral("SELECT LIBELLE, VENTILO FROM ventraorn"));
        for (size_t i = 0; i < r.size(); ++i) {
            const QString fan = r.text(i, QStringLiteral("VENTILO"));
            const DbRows f = sh.select(QStringLiteral("SELECT PLAGEMIN, PLAGEMAX FROM Fan_ecm WHERE CODEID=?"), {fan});
            Range g;
            g.low = number(f.value(0, QStringLiteral("PLAGEMIN")));
            g.high = number(f.value(0, QStringLiteral("PLAGEMAX")));
            g.fan = fan;
            out[r.text(i, QStringLiteral("LIBELLE")).toUpper()] = g;
        }
    }
    return out;
}

QString fmt(double v) { return QString::number(std::round(v)); }

// The programs that compute their fans' operating points (the catalogues take their figures
// from tables): a size's fan must reach its components' drops.
const QSet<QString> kFansEvaluated{QStringLiteral("VENTRAHSGT"), QStringLiteral("PARIODV"), QStringLiteral("TESSELUNITDV"),
                                   QStringLiteral("ORN")};

} // namespace

void checkPressures(const Catalogue& c, Report& r)
{
    const CatalogueDb& sh = c.shared();
    if (!sh.hasColumn(QStringLiteral("singularites"), QStringLiteral("a")))
        return;
    for (const CheckedProgram& p : c.programs()) {
        if (p.singularityPgm.isEmpty())
            continue;
        const QHash<QString, Range> sizes = ranges(c.product(p), sh);
        const DbRows rows = sh.select(QStringLiteral("SELECT groupe, sing, a, b, c, H, L, qty FROM singularites WHERE PGM=? "
                                                     "ORDER BY rowid"), {p.singularityPgm});
        QStringList outside, unreachable;
        QHash<QString, std::pair<double, QString>> largest; // model -> drop at its largest airflow, component
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString sing = rows.text(i, QStringLiteral("sing"));
            const Band* band = bandOf(sing);
            bool okA = false, okB = false, okC = false;
            const double a = number(rows.value(i, QStringLiteral("a")), &okA);
            const double b = number(rows.value(i, QStringLiteral("b")), &okB);
            const double k = number(rows.value(i, QStringLiteral("c")), &okC);
            if (!band || !okA || !okB || !okC || a == 0)
                continue;
            const QString model = rows.text(i, QStringLiteral("groupe"));
            const auto range = sizes.constFind(model.toUpper());
            if (range == sizes.constEnd() || !(range->high > 0))
                continue;
            const double f = face(p.singularityPgm, sing, number(rows.value(i, QStringLiteral("H"))),
                                  number(rows.value(i, QStringLiteral("L"))), rows.value(i, QStringLiteral("qty")).toInt());
            auto drop = [&](double q) {
                const double v = f > 0 ? q / (f * 3600.0) : NAN;
                return b > 0 && v > 0 ? a * std::pow(v / b, k) : NAN;
            };
            const double atLow = drop(std::max(range->low, 1.0)), atHigh = drop(range->high);
            if (!std::isfinite(atLow) || !std::isfinite(atHigh) || atHigh > band->most || !(atLow > 0))
                outside << QStringLiteral("%1 %2 (%3): %4 to %5 Pa over %6 to %7 m³/h, at most %8 Pa for its kind")
                               .arg(model, sing, QLatin1String(band->what), fmt(atLow), fmt(atHigh), fmt(range->low),
                                    fmt(range->high), fmt(band->most));
            if (std::isfinite(atHigh) && atHigh > largest.value(model.toUpper()).first)
                largest[model.toUpper()] = {atHigh, model + u' ' + sing};
        }
        for (auto it = largest.begin(); it != largest.end() && kFansEvaluated.contains(p.key); ++it) {
            const Range& g = sizes.value(it.key());
            const Curve curve = curveOf(sh, g.fan);
            if (curve.pts.empty())
                continue;
            const double reach = curve.at(g.high);
            if (!(reach >= it.value().first))
                unreachable << QStringLiteral("%1 needs %2 Pa at %3 m³/h, its fan %4 gives %5 Pa")
                                   .arg(it.value().second, fmt(it.value().first), fmt(g.high), g.fan, fmt(reach));
        }
        if (!outside.isEmpty())
            r.add(p.key, Kind::Pressure, QStringLiteral("%1 component drops outside the band of their kind: %2")
                                             .arg(outside.size()).arg(outside.join(QStringLiteral("; "))));
        if (!unreachable.isEmpty())
            r.add(p.key, Kind::Pressure, QStringLiteral("%1 sizes whose fan cannot reach a component's drop: %2")
                                             .arg(unreachable.size()).arg(unreachable.join(QStringLiteral("; "))));
    }
}

} // namespace kv::check
