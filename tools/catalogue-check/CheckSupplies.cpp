// Supplies: every mains line a document prints (AlimKW's one or two lines by heater count, the
// unit line of HR, the post-heater record's one line) carries the current of what it feeds,
// figured here from the unit's own data: its two EC fans (HR MAPPING) at their largest
// current, each electric heater (singularites of the program, kw) at its power on its supply
// (P / U on one phase, P / (√3 U) on three). The printed current is that one (within 5 %, at
// least 0,1 A), and its protection is rated at or above it. The printed voltage is the supply
// of what the line feeds: the fans' (Fan_ecm TENSION) on a line of the fans alone, the
// heaters' on a line that feeds heaters.
//
// Which heaters a line feeds: with two lines the first feeds the fans and the second the
// heaters; with one line it feeds the fans and the heaters. A row for one heater must carry the
// larger of the model's heaters (either may be the one fitted), a row for two both. A range
// without heaters among the components (the catalogue ranges, which price theirs as articles)
// is not held here.

#include "CatalogueCheck.h"

#include <KvNumber.h>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kv::check {

namespace {

// The first figure of a text ("8,7 A", "C16", "16 A"); none without one.
std::optional<double> figureOf(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("(\\d+(?:[.,]\\d+)?)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = number(QVariant(m.captured(1)), &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

struct Heater {
    double kw = 0;
    double amps = 0;  // per phase on its supply
    double volts = 0; // of its supply
};

// The voltage of a supply text ("230 V", "400 V 3N~") and whether it is three-phase; none
// when the text holds no voltage.
std::optional<std::pair<double, bool>> supplyOf(const QString& supply)
{
    static const QRegularExpression re(QStringLiteral("(\\d+)\\s*V\\s*(\\d)?"));
    const QRegularExpressionMatch m = re.match(supply);
    if (!m.hasMatch())
        return std::nullopt;
    return std::pair<double, bool>(m.captured(1).toDouble(), m.captured(2) == QLatin1String("3"));
}

// A heater's current on its supply text ("230 V 1~", "400 V 3N~"); none when the text holds
// no voltage.
std::optional<double> heaterAmps(double kw, const QString& supply)
{
    const auto s = supplyOf(supply);
    if (!s || !(kw > 0))
        return std::nullopt;
    return kw * 1000.0 / (s->first * (s->second ? std::sqrt(3.0) : 1.0));
}

// The supply voltage of an EC fan (Fan_ecm TENSION); none without one.
std::optional<double> fanVolts(const CatalogueDb& sh, const QString& code)
{
    if (!sh.hasColumn(QStringLiteral("Fan_ecm"), QStringLiteral("TENSION")))
        return std::nullopt;
    const DbRows r = sh.select(QStringLiteral("SELECT TENSION FROM Fan_ecm WHERE CODEID=? COLLATE NOCASE"), {code});
    if (r.size() == 0)
        return std::nullopt;
    const auto s = supplyOf(r.text(0, QStringLiteral("TENSION")));
    return s ? std::optional<double>(s->first) : std::nullopt;
}

// The largest current of an EC fan: its current curve and its nominal largest current.
std::optional<double> fanAmps(const CatalogueDb& sh, const QString& code)
{
    if (!sh.hasTable(QStringLiteral("Fan_ecm")))
        return std::nullopt;
    const DbRows r = sh.select(QStringLiteral("SELECT * FROM Fan_ecm WHERE CODEID=? COLLATE NOCASE"), {code});
    if (r.size() == 0)
        return std::nullopt;
    double best = 0;
    QStringList columns{QStringLiteral("AMAX")};
    for (int k = 1; k <= 15; ++k)
        columns << QStringLiteral("AMP_%1").arg(k, 2, 10, QLatin1Char('0'));
    for (const QString& c : columns) {
        bool ok = false;
        const double a = number(r.value(0, c), &ok);
        if (ok)
            best = std::max(best, a);
    }
    return best > 0 ? std::optional<double>(best) : std::nullopt;
}

QString amps(double a) { return floatToStrFixed(a, 6, 1) + QStringLiteral(" A"); }

// "what" when the printed voltage is not the supply of what the line feeds (`of`, at `volts`).
void holdVoltage(QStringList& out, const QString& what, const QString& printed, double volts, const QString& of)
{
    if (!(volts > 0))
        return;
    const std::optional<double> v = figureOf(printed);
    if (!v || std::abs(*v - volts) > 0.5)
        out << QStringLiteral("%1 prints \"%2\" where its %3 are on %4 V").arg(what, printed.trimmed(), of).arg(volts);
}

// "what" when the printed current or its protection do not fit the line's current.
void holdLine(QStringList& out, const QString& what, const QString& current, const QString& protection, double carried)
{
    const std::optional<double> printed = figureOf(current);
    if (!printed)
        out << QStringLiteral("%1 prints no current (\"%2\") for the %3 it carries").arg(what, current, amps(carried));
    else if (std::abs(*printed - carried) > std::max(0.1, 0.05 * carried))
        out << QStringLiteral("%1 prints %2 for the %3 it carries").arg(what, current.trimmed(), amps(carried));
    const std::optional<double> rating = figureOf(protection);
    if (!rating)
        out << QStringLiteral("%1 has no protection (\"%2\")").arg(what, protection);
    else if (*rating < carried - 1e-9)
        out << QStringLiteral("%1's protection %2 is below the %3 it carries").arg(what, protection.trimmed(), amps(carried));
}

void checkProgram(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    const CatalogueDb& db = c.product(p);
    const CatalogueDb& sh = c.shared();
    if (p.singularityPgm.isEmpty() || !db.hasColumn(QStringLiteral("HR"), QStringLiteral("MAPPING"))
        || !sh.hasTable(QStringLiteral("singularites")))
        return;
    const bool alimKw = db.hasColumn(QStringLiteral("AlimKW"), QStringLiteral("AlimA1"));
    const bool hrLine = db.hasColumn(QStringLiteral("HR"), QStringLiteral("AlimA"));
    if (!alimKw && !hrLine)
        return;
    QStringList faults;
    const DbRows hr = db.select(QStringLiteral("SELECT * FROM HR"));
    // model (upper case): the two fans' current, the heaters (KWin, KWout) by code
    QHash<QString, double> fansOf, fanVoltsOf;
    QHash<QString, std::map<QString, Heater>> heatersOf;
    for (size_t i = 0; i < hr.size(); ++i) {
        const QString model = hr.text(i, QStringLiteral("MODELE")).trimmed();
        const std::optional<double> fan = fanAmps(sh, hr.text(i, QStringLiteral("MAPPING")).trimmed());
        if (!fan) {
            faults << QStringLiteral("%1: its fan %2 gives no current").arg(model, hr.text(i, QStringLiteral("MAPPING")));
            continue;
        }
        fansOf[model.toUpper()] = 2 * *fan;
        const std::optional<double> volts = fanVolts(sh, hr.text(i, QStringLiteral("MAPPING")).trimmed());
        if (!volts)
            faults << QStringLiteral("%1: its fan %2 names no supply").arg(model, hr.text(i, QStringLiteral("MAPPING")));
        fanVoltsOf[model.toUpper()] = volts.value_or(0);
        const DbRows h = sh.select(QStringLiteral("SELECT sing, kw, txt2 FROM singularites WHERE PGM=? AND groupe=? "
                                                  "AND sing IN ('KWin', 'KWout')"),
                                   {p.singularityPgm, model});
        for (size_t k = 0; k < h.size(); ++k) {
            bool ok = false;
            const double kw = number(h.value(k, QStringLiteral("kw")), &ok);
            if (!ok || !(kw > 0))
                continue;
            const std::optional<double> a = heaterAmps(kw, h.text(k, QStringLiteral("txt2")));
            if (!a)
                faults << QStringLiteral("%1: its %2 names no supply (\"%3\")")
                              .arg(model, h.text(k, QStringLiteral("sing")), h.text(k, QStringLiteral("txt2")));
            else
                heatersOf[model.toUpper()][h.text(k, QStringLiteral("sing"))] = {
                    kw, *a, supplyOf(h.text(k, QStringLiteral("txt2")))->first};
        }
    }
    // A range whose heaters are no components of singularites (the catalogue ranges price
    // theirs by article) gives no heater power to figure its lines with.
    if (heatersOf.isEmpty())
        return;
    auto heaterLoad = [&](const QString& model, int count) {
        double largest = 0, all = 0;
        for (const auto& [code, h] : heatersOf.value(model.toUpper())) {
            largest = std::max(largest, h.amps);
            all += h.amps;
        }
        return count <= 0 ? 0.0 : count == 1 ? largest : all;
    };
    // The voltage of the heaters a row of `count` heaters feeds: the larger heater's for one,
    // the one both share for two (none when they differ, which the generators refuse).
    auto heaterVolts = [&](const QString& model, int count) {
        double largest = 0, volts = 0;
        QSet<double> all;
        for (const auto& [code, h] : heatersOf.value(model.toUpper())) {
            all.insert(h.volts);
            if (h.amps > largest) {
                largest = h.amps;
                volts = h.volts;
            }
        }
        return count <= 0 ? 0.0 : count == 1 ? volts : all.size() == 1 ? *all.begin() : 0.0;
    };
    if (alimKw) {
        const DbRows a = db.select(QStringLiteral("SELECT * FROM AlimKW"));
        for (size_t i = 0; i < a.size(); ++i) {
            const QString model = a.text(i, QStringLiteral("TYPEHR")).trimmed();
            if (!fansOf.contains(model.toUpper()))
                continue;
            const int count = a.text(i, QStringLiteral("NbreKW")).toInt();
            const int lines = a.text(i, QStringLiteral("NbreAlim")).toInt();
            const double fans = fansOf.value(model.toUpper()), heaters = heaterLoad(model, count);
            if (count > 0 && heaters <= 0) {
                faults << QStringLiteral("%1 with %2 heater(s): the model has no electric heater").arg(model).arg(count);
                continue;
            }
            const QString who = QStringLiteral("%1 with %2 heater(s)").arg(model).arg(count);
            const double fanV = fanVoltsOf.value(model.toUpper()), heaterV = heaterVolts(model, count);
            const QString fansWord = QStringLiteral("fans"), heatersWord = QStringLiteral("heaters");
            if (lines == 2) {
                holdLine(faults, who + QStringLiteral(", line 1 (AlimA1)"), a.text(i, QStringLiteral("AlimA1")),
                         a.text(i, QStringLiteral("AlimProt1")), fans);
                holdLine(faults, who + QStringLiteral(", line 2 (AlimA2)"), a.text(i, QStringLiteral("AlimA2")),
                         a.text(i, QStringLiteral("AlimProt2")), heaters);
                holdVoltage(faults, who + QStringLiteral(", line 1 (AlimV1)"), a.text(i, QStringLiteral("AlimV1")), fanV, fansWord);
                holdVoltage(faults, who + QStringLiteral(", line 2 (AlimV2)"), a.text(i, QStringLiteral("AlimV2")), heaterV,
                            heatersWord);
            } else {
                holdLine(faults, who + QStringLiteral(" (AlimA1)"), a.text(i, QStringLiteral("AlimA1")),
                         a.text(i, QStringLiteral("AlimProt1")), fans + heaters);
                // One line of the fans and heaters is the heaters' supply; the fans' alone is theirs.
                if (count > 0)
                    holdVoltage(faults, who + QStringLiteral(" (AlimV1)"), a.text(i, QStringLiteral("AlimV1")), heaterV, heatersWord);
                else
                    holdVoltage(faults, who + QStringLiteral(" (AlimV1)"), a.text(i, QStringLiteral("AlimV1")), fanV, fansWord);
            }
        }
    }
    if (hrLine) {
        // The unit's line without heater, and the post-heater record's line (its current in
        // dim_ext, its protection in txt3), which feeds the unit with that heater.
        for (size_t i = 0; i < hr.size(); ++i) {
            const QString model = hr.text(i, QStringLiteral("MODELE")).trimmed();
            if (!fansOf.contains(model.toUpper()))
                continue;
            const double fans = fansOf.value(model.toUpper());
            holdLine(faults, model + QStringLiteral(" (HR AlimA)"), hr.text(i, QStringLiteral("AlimA")),
                     hr.text(i, QStringLiteral("AlimProt")), fans);
            if (db.hasColumn(QStringLiteral("HR"), QStringLiteral("AlimV")))
                holdVoltage(faults, model + QStringLiteral(" (HR AlimV)"), hr.text(i, QStringLiteral("AlimV")),
                            fanVoltsOf.value(model.toUpper()), QStringLiteral("fans"));
            const DbRows kw = sh.select(QStringLiteral("SELECT dim_ext, txt3 FROM singularites WHERE PGM=? AND groupe=? "
                                                       "AND sing='KWout'"),
                                        {p.singularityPgm, model});
            const std::map<QString, Heater> heaters = heatersOf.value(model.toUpper());
            const auto post = heaters.find(QStringLiteral("KWout"));
            if (kw.size() > 0 && post != heaters.end())
                holdLine(faults, model + QStringLiteral(" with its post-heater (KWout dim_ext)"),
                         kw.text(0, QStringLiteral("dim_ext")), kw.text(0, QStringLiteral("txt3")), fans + post->second.amps);
        }
    }
    if (!faults.isEmpty())
        r.add(p.key, Kind::Supply,
              QStringLiteral("%1 supply lines do not carry what they feed: %2").arg(faults.size()).arg(faults.join(QStringLiteral("; "))));
}

} // namespace

void checkSupplies(const Catalogue& c, Report& r)
{
    for (const CheckedProgram& p : c.programs())
        checkProgram(c, p, r);
}

} // namespace kv::check
