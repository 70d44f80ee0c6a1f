// Fans: every fan curve physical (power above zero, total efficiency at most 90 %), and its
// sound row covering the curve's airflows at the speeds the fan runs at, as the fan sound
// calculation reads it.

#include "CatalogueCheck.h"

#include <FanSound.h>
#include <FanSteps.h>

#include <cmath>

namespace kv::check {

namespace {

// A fraction, not a percentage: it is compared with the unrounded efficiency, so 0.904 is reported
// although the message rounds it to 90 %.
constexpr double kMostTotalEfficiency = 0.90;

// An unreadable cell becomes an empty optional rather than 0, so a missing value in a sound row
// stays distinct from a real zero.
std::optional<double> opt(const QVariant& v)
{
    bool ok = false;
    const double d = number(v, &ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// The sound rows by type, as the fan forms read them (the first row of a type).
QHash<QString, ADRow> soundRows(const CatalogueDb& db)
{
    // Keyed by the upper-cased type, so lookups must upper-case theirs too. Without the sound
    // table the map is empty, and each fan is then reported as missing its row.
    QHash<QString, ADRow> out;
    if (!db.hasTable(QStringLiteral("AD")))
        return out;
    const DbRows r = db.select(QStringLiteral("SELECT * FROM AD"));
    for (size_t i = 0; i < r.size(); ++i) {
        ADRow a;
        a.TYPEAD = r.text(i, QStringLiteral("TYPEAD"));
        a.RPM = opt(r.value(i, QStringLiteral("RPM")));
        // Column numbers start at 1 and array slots at 0: k = 0 reads M3_1, P1 and NSTAT1 into
        // slot 0.
        for (int k = 0; k < 15; ++k) {
            a.M3[size_t(k)] = opt(r.value(i, QStringLiteral("M3_%1").arg(k + 1)));
            a.P[size_t(k)] = opt(r.value(i, QStringLiteral("P%1").arg(k + 1)));
            a.NSTAT[size_t(k)] = opt(r.value(i, QStringLiteral("NSTAT%1").arg(k + 1)));
        }
        // A later row of the same type, even in other letter case, must not replace the first one.
        if (!out.contains(a.TYPEAD.toUpper()))
            out.insert(a.TYPEAD.toUpper(), a);
    }
    return out;
}

// Airflow in m3/h, static pressure in Pa, speed in rpm and power in W. All but the airflow may be
// NaN when the cell has no number.
struct CurvePoint { double q, p, n, w; };

// Reads the points of fan row i in column order. The first one without an airflow ends the curve,
// so later columns are not looked at.
std::vector<CurvePoint> curve(const DbRows& r, size_t i)
{
    std::vector<CurvePoint> out;
    for (int k = 1; k <= 15; ++k) {
        // The fan tables pad the point number to two digits, unlike the sound table: k = 3 gives
        // M3H_03.
        const QString s = QStringLiteral("_%1").arg(k, 2, 10, QLatin1Char('0'));
        bool okQ = false, okP = false, okN = false, okW = false;
        const double q = number(r.value(i, QStringLiteral("M3H") + s), &okQ);
        const double p = number(r.value(i, QStringLiteral("PSTAT") + s), &okP);
        const double n = number(r.value(i, QStringLiteral("RPM") + s), &okN);
        const double w = number(r.value(i, QStringLiteral("WATT") + s), &okW);
        if (!okQ)
            break;
        // NaN keeps the point in the list, so its position still matches its column number.
        // Comparisons with NaN are false, which is why callers test !(x > 0) instead of x <= 0.
        out.push_back({q, okP ? p : NAN, okN ? n : NAN, okW ? w : NAN});
    }
    return out;
}

// Whole values print without decimals, others with one: 1200 gives "1200", 12.34 gives "12.3".
QString fmt(double v) { return QString::number(v, 'f', v == std::floor(v) ? 0 : 1); }

} // namespace

// For each fan table, first finds which programs name its fans, then checks each fan and reports
// its problems under those programs. The usage scan has to finish before the fans of that table
// are reported.
void checkFans(const Catalogue& c, Report& r)
{
    const CatalogueDb& sh = c.shared();
    const QHash<QString, ADRow> ad = soundRows(sh);
    // Which programs use which fan: a cell of their own database names it; RMTKPV lists
    // every fan of both tables.
    QHash<QString, QStringList> users;
    for (const QString& table : {QStringLiteral("Fan_ecm"), QStringLiteral("Fan_ac")}) {
        if (!sh.hasTable(table))
            continue;
        const DbRows fans = sh.select(QStringLiteral("SELECT * FROM ") + ident(table));
        // Codes of the current table only, whereas the users gathered from them carry over to the
        // next table.
        QSet<QString> codes;
        for (size_t i = 0; i < fans.size(); ++i)
            codes.insert(fans.text(i, QStringLiteral("CODEID")).toUpper());
        for (const CheckedProgram& p : c.programs()) {
            if (p.key == QLatin1String("RMTKPV")) {
                for (const QString& code : codes)
                    users[code] << p.key;
                continue;
            }
            const CatalogueDb& db = c.product(p);
            if (!db.isOpen())
                continue;
            // Scans every table of the program's database. A text cell counts only if the whole of
            // it equals a fan code, letter case aside; a code inside a longer text is not a use.
            QSet<QString> named;
            for (const QString& t : db.tables()) {
                const DbRows rows = db.select(QStringLiteral("SELECT * FROM ") + ident(t));
                for (const auto& row : rows.rows)
                    for (const QVariant& v : row)
                        if (v.typeId() == QMetaType::QString && codes.contains(v.toString().toUpper()))
                            named.insert(v.toString().toUpper());
            }
            // The list may already hold this program from the other fan table, and a second entry
            // would report the fan twice.
            for (const QString& code : named)
                if (!users[code].contains(p.key))
                    users[code] << p.key;
        }

        for (size_t i = 0; i < fans.size(); ++i) {
            const QString code = fans.text(i, QStringLiteral("CODEID"));
            const QString name = fans.text(i, QStringLiteral("LIBELLE"));
            QStringList problems;
            const std::vector<CurvePoint> pts = curve(fans, i);
            bool okH = false, okL = false;
            const double h = number(fans.value(i, QStringLiteral("SECT_H")), &okH);
            const double l = number(fans.value(i, QStringLiteral("SECT_L")), &okL);
            // Outlets by series, as the fan-unit programs count them (double inlet, double flow, triple).
            const int multiple = name.startsWith(QLatin1String("DP")) || name.startsWith(QLatin1String("DF")) ? 2
                                 : name.startsWith(QLatin1String("DM"))                                     ? 3
                                                                                                            : 1;
            // Not a stop: the points there are still get checked, and with none the loops below do
            // nothing.
            if (pts.size() < 2)
                problems << QStringLiteral("fewer than two curve points");
            double worst = 0;
            int worstAt = 0;
            for (size_t k = 0; k < pts.size(); ++k) {
                const CurvePoint& pt = pts[k];
                // Catches zero, negative and missing power alike, and skips the point so the
                // efficiency below never divides by it.
                if (!(pt.w > 0)) {
                    problems << QStringLiteral("power %1 W at point %2").arg(std::isnan(pt.w) ? QStringLiteral("none") : fmt(pt.w)).arg(k + 1);
                    continue;
                }
                if (!(pt.q > 0) || std::isnan(pt.p))
                    continue;
                // Without both outlet dimensions, or when no dynamic pressure results, only the
                // static pressure counts.
                const auto pd = okH && okL ? fansteps::DynamicPressureOf(pt.q, h, l, multiple) : std::nullopt;
                // Airflow in m3/s times pressure in Pa gives W. For example, 3600 m3/h at 450 Pa
                // static plus 50 Pa dynamic is 500 W of air power; drawing 1000 W, the efficiency
                // is 0.5.
                const double eta = pt.q / 3600.0 * (pt.p + pd.value_or(0.0)) / pt.w;
                // Only the worst point is kept, so a fan gets at most one efficiency problem. The
                // point number starts at 1 and is set whenever the limit is exceeded, which keeps
                // the index in the message valid.
                if (eta > worst) {
                    worst = eta;
                    worstAt = int(k) + 1;
                }
            }
            if (worst > kMostTotalEfficiency)
                problems << QStringLiteral("total efficiency %1 % at point %2 (%3 m3/h, %4 Pa static, %5 W)")
                                .arg(QString::number(worst * 100.0, 'f', 0)).arg(worstAt)
                                .arg(fmt(pts[size_t(worstAt - 1)].q), fmt(pts[size_t(worstAt - 1)].p),
                                     fmt(pts[size_t(worstAt - 1)].w));
            // The sound row, scaled to each point's speed, must give an efficiency there.
            const QString type = fans.text(i, QStringLiteral("TYPEAD"));
            const auto a = ad.constFind(type.toUpper());
            if (a == ad.constEnd()) {
                problems << QStringLiteral("sound row \"%1\" missing").arg(type);
            } else {
                QStringList uncovered;
                for (size_t k = 0; k < pts.size(); ++k) {
                    const CurvePoint& pt = pts[k];
                    // With no airflow or no speed there is nothing to scale the sound row to.
                    if (!(pt.q > 0) || !(pt.n > 0))
                        continue;
                    FanSoundPoint s;
                    s.Q = float(pt.q);
                    // A static pressure below 1 Pa, such as 0 at free discharge, is passed as 1
                    // Pa.
                    s.P = float(std::max(pt.p, 1.0));
                    s.N = float(pt.n);
                    s.blades = 7;
                    const FanSoundPower sp = CalculSonVentilo(s, *a);
                    // A result flagged ok still counts as uncovered unless its efficiency is above
                    // zero.
                    if (!sp.ok || !(sp.etaOp > 0.0f))
                        uncovered << QStringLiteral("%1 m3/h at %2 rpm").arg(fmt(pt.q), fmt(pt.n));
                }
                if (!uncovered.isEmpty())
                    problems << QStringLiteral("sound row \"%1\" (%2 to %3 m3/h at %4 rpm) does not cover %5")
                                    .arg(type)
                                    .arg(fmt(a->M3[0].value_or(0)))
                                    .arg(fmt([&] {
                                        // The last filled airflow is the upper end of the range
                                        // shown, since a row may leave its final slots empty.
                                        double last = 0;
                                        for (const auto& m : a->M3)
                                            if (m) last = *m;
                                        return last;
                                    }()))
                                    .arg(fmt(a->RPM.value_or(0)))
                                    .arg(uncovered.join(QStringLiteral(", ")));
            }
            if (problems.isEmpty())
                continue;
            // A fan that no program names is still reported, under "shared".
            QStringList progs = users.value(code.toUpper());
            if (progs.isEmpty())
                progs << QStringLiteral("shared");
            // One entry per program and fan, with all its problems joined.
            for (const QString& prog : progs)
                r.add(prog, Kind::Fan, QStringLiteral("%1 %2 (%3): %4").arg(table, code, name, problems.join(QStringLiteral("; "))));
        }
    }
}

} // namespace kv::check
