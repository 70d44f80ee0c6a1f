// Presets: every default accessory a fan-unit program presets on a unit is among the rows the
// options form's filter keeps for that unit, in every casing configuration and with the EC
// list's type button of the unit's type, as the options form fills it.

#include "CatalogueCheck.h"

#include <FanUnitAccessories.h>
#include <FanUnitOptions.h>
#include <KevProfile.h>
#include <KordaProfile.h>

#include <QRegularExpression>

#include <functional>

namespace kv::check {

namespace {

struct FanUnitRange {
    const char* program;
    fanunit::FanUnitProfile (*profile)();
    QVector<fanunit::FanUnitOptionPreset> (*presets)();
};
const FanUnitRange kRanges[] = {
    {"KEV", &kevFanUnitProfile, &kevOptionPresets},
    {"KORDA", &kordaFanUnitProfile, &kordaOptionPresets},
};

// The largest current of a fan's curve, as the candidate records carry it.
QString largestCurrent(const CatalogueDb& sh, const QString& table, const QString& code)
{
    const DbRows r = sh.select(QStringLiteral("SELECT * FROM ") + ident(table) + QStringLiteral(" WHERE CODEID=?"), {code});
    double best = 0;
    for (size_t i = 0; i < r.size(); ++i)
        for (int k = 1; k <= 15; ++k) {
            bool ok = false;
            const double a = number(r.value(i, QStringLiteral("AMP_%1").arg(k, 2, 10, QLatin1Char('0'))), &ok);
            if (ok)
                best = std::max(best, a);
        }
    return QString::number(best, 'f', 2).replace(u'.', u',');
}

// Each unit of a fan-unit range in each casing configuration it is built in, with the
// options form's filter for it.
struct UnitFilter {
    QString name, size;
    QString configuration; // empty: the range has one
    const fanunit::FanCandidateBase* record;
    bool ac;
    int button;
    fanunit::OptionFilter filter;
};

void forEachUnit(const Catalogue& c, const FanUnitRange& range,
                 const std::function<void(const CheckedProgram&, const UnitFilter&)>& each)
{
    const CatalogueDb& sh = c.shared();
    const CheckedProgram* p = c.program(QString::fromLatin1(range.program));
    // The options form's filter reads these columns of the catalogue.
    bool filterable = p && sh.hasTable(QStringLiteral("listeoptions00"));
    for (const char* col : {"FAN", "AMP", "TAILLE", "TYPE"})
        filterable = filterable && sh.hasColumn(QStringLiteral("listeoptions00"), QString::fromLatin1(col));
    if (!filterable)
        return;
    const CatalogueDb& db = c.product(*p);
    const fanunit::FanUnitProfile profile = range.profile();
    if (!db.hasTable(profile.unitTable))
        return;
    const DbRows units = db.select(QStringLiteral("SELECT * FROM ") + ident(db.table(profile.unitTable)));
    for (size_t i = 0; i < units.size(); ++i) {
        const QString name = units.text(i, QStringLiteral("LIBELLE"));
        const QString type = units.text(i, QStringLiteral("TYPE"));
        const bool ac = type == profile.typeAc;
        const QString fan = units.text(i, QStringLiteral("VENTILO"));
        // The EC list's type button of the unit's type (the start form's type without buttons).
        int button = 0;
        for (size_t b = 0; b < profile.ecTypeButtons.size(); ++b)
            if (profile.ecTypeButtons[b].first == type)
                button = int(b);
        fanunit::TECM_fans ec;
        fanunit::ZOR_fans acRec;
        fanunit::FanCandidateBase& rec = ac ? static_cast<fanunit::FanCandidateBase&>(acRec) : ec;
        rec.taille = profile.sizeCode(name);
        rec.codeid = units.text(i, QStringLiteral("CODEID"));
        rec.EBid = units.text(i, QStringLiteral("EB"));
        const QString current = largestCurrent(sh, ac ? QStringLiteral("Fan_ac") : QStringLiteral("Fan_ecm"), fan);
        ec.amp = current;
        acRec.amp_B = current;
        // The casing configurations the unit is built in (a size with one fan: MONO).
        QStringList configs{QString()};
        if (profile.optionsByConfiguration) {
            configs = {QStringLiteral("MONO")};
            if (std::find(profile.singleFanSizes.begin(), profile.singleFanSizes.end(), rec.taille) == profile.singleFanSizes.end())
                for (const QString& conf : {QStringLiteral("DUO"), QStringLiteral("QUATTRO")}) {
                    const auto cols = profile.pdcColumnsOf(conf);
                    if (!units.text(i, cols.first).trimmed().isEmpty())
                        configs << conf;
                }
        }
        for (const QString& conf : configs) {
            fanunit::FanUnitSelection sel;
            sel.ConfigCaisson = conf;
            sel.TypeFan = type;
            sel.EcTypeButton = button;
            each(*p, {name, rec.taille, conf, &rec, ac, button,
                      fanunit::CatalogueOptionFilter(p->productColumn, profile, ac, rec, sel)});
        }
    }
}

} // namespace

void checkPresets(const Catalogue& c, Report& r)
{
    const CatalogueDb& sh = c.shared();
    for (const FanUnitRange& range : kRanges) {
        const QVector<fanunit::FanUnitOptionPreset> presets = range.presets();
        QStringList refused;
        const CheckedProgram* program = nullptr;
        forEachUnit(c, range, [&](const CheckedProgram& p, const UnitFilter& u) {
            program = &p;
            for (const OptionPreset& o : fanunit::ResolvePresets(presets, *u.record, u.ac, u.button)) {
                const QString which = o.id.isEmpty() ? QStringLiteral("CODE=:presetcode") : QStringLiteral("ID=:presetid");
                QVariantMap params = u.filter.params;
                params.insert(QStringLiteral("presetid"), o.id);
                params.insert(QStringLiteral("presetcode"), o.code);
                const DbRows kept = sh.select(QStringLiteral("SELECT COUNT(*) AS n FROM listeoptions00 WHERE (%1) AND %2")
                                                  .arg(u.filter.text, which), params);
                if (kept.value(0, QStringLiteral("n")).toInt() == 0)
                    refused << QStringLiteral("%1 on %2%3").arg(o.id.isEmpty() ? o.code : o.id, u.name,
                                                                u.configuration.isEmpty() ? QString() : u' ' + u.configuration);
            }
        });
        if (!refused.isEmpty() && program)
            r.add(program->key, Kind::Preset, QStringLiteral("%1 presets are not among the accessories the options form offers: %2")
                                                  .arg(refused.size()).arg(refused.join(QStringLiteral(", "))));
    }
}

namespace {

// The sizes an option's text names ("size 4", "sizes 4 and 6", "sizes 9, 10 and 11"), as
// numbers; empty when it names none.
QSet<int> namedSizes(const QString& text)
{
    static const QRegularExpression sizes(QStringLiteral("\\bsizes?\\s+(\\d+(?:\\s*(?:,|and|or|&|/)\\s*\\d+)*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression n(QStringLiteral("\\d+"));
    QSet<int> out;
    auto it = sizes.globalMatch(text);
    while (it.hasNext()) {
        auto d = n.globalMatch(it.next().captured(1));
        while (d.hasNext())
            out.insert(d.next().captured(0).toInt());
    }
    return out;
}

struct OptionRow {
    QString id, taille, text;
};

// The option rows of a program, with their English texts.
std::vector<OptionRow> optionRows(const CatalogueDb& sh, const QString& column, const QString& where = QStringLiteral("1"),
                                  const QVariantMap& params = {})
{
    std::vector<OptionRow> out;
    if (!sh.hasColumn(QStringLiteral("listeoptions00"), column) || !sh.hasTable(QStringLiteral("listeoptions01")))
        return out;
    const bool taille = sh.hasColumn(QStringLiteral("listeoptions00"), QStringLiteral("TAILLE"));
    const DbRows rows = sh.select(QStringLiteral("SELECT o.ID AS id, %1 AS taille, t.LANGUE AS text FROM listeoptions00 o "
                                                 "LEFT JOIN listeoptions01 t ON t.NUM = o.NUM WHERE (%2 IS NOT NULL AND %2<>'') "
                                                 "AND (%3) ORDER BY o.NUM")
                                      .arg(taille ? QStringLiteral("o.TAILLE") : QStringLiteral("''"), ident(column), where),
                                  params);
    for (size_t i = 0; i < rows.size(); ++i)
        out.push_back({rows.text(i, QStringLiteral("id")), rows.text(i, QStringLiteral("taille")).trimmed(),
                       rows.text(i, QStringLiteral("text"))});
    return out;
}

// The options one unit (or size) is offered: two with one description, and one whose text
// names sizes that are not the unit's.
void offered(const std::vector<OptionRow>& rows, const QString& size, const QString& unit, QStringList& twice,
             QStringList& otherSizes)
{
    QHash<QString, QStringList> byText;
    for (const OptionRow& o : rows) {
        byText[o.text.simplified().toLower()] << o.id;
        const QSet<int> named = namedSizes(o.text);
        if (named.isEmpty())
            continue;
        bool ok = false;
        const int s = size.toInt(&ok);
        if (!ok || !named.contains(s))
            otherSizes << QStringLiteral("%1 \"%2\" on %3").arg(o.id, o.text, unit);
    }
    for (auto it = byText.cbegin(); it != byText.cend(); ++it)
        if (it.value().size() > 1 && !it.key().isEmpty())
            twice << QStringLiteral("%1 (%2 on %3)").arg(it.value().join(QStringLiteral(", ")), it.key(), unit);
}

void reportOptions(Report& r, const QString& program, QStringList twice, QStringList otherSizes)
{
    auto listed = [](QStringList l) {
        l.removeDuplicates();
        const qsizetype shown = std::min<qsizetype>(l.size(), 6);
        return QStringLiteral("%1: %2%3").arg(l.size()).arg(l.mid(0, shown).join(QStringLiteral("; ")),
                                                            l.size() > shown ? QStringLiteral("; …") : QString());
    };
    if (!twice.isEmpty())
        r.add(program, Kind::Option, QStringLiteral("options of one unit with the same description, ") + listed(twice));
    if (!otherSizes.isEmpty())
        r.add(program, Kind::Option, QStringLiteral("options offered on a size their text does not name, ") + listed(otherSizes));
}

// The fan-unit sheets print an accessory line ("1 x " + ID + " - " + code, a space and the
// text) cut to its first 55 characters: the lines of the options a unit is offered, in every
// language the program offers, that the cut shortens.
QStringList cutLines(const Catalogue& c, const CheckedProgram& p, const QSet<QString>& ids)
{
    constexpr int kLine = 55;
    const CatalogueDb& sh = c.shared();
    QStringList out;
    for (const auto& [lang, name] : c.offeredLanguages(p)) {
        const QString texts = Catalogue::languageTable(QStringLiteral("listeoptions"), lang);
        if (!sh.hasTable(texts))
            continue;
        const DbRows rows = sh.select(QStringLiteral("SELECT DISTINCT o.ID AS id, o.CODE AS code, t.LANGUE AS text FROM listeoptions00 o "
                                                     "JOIN %1 t ON t.NUM = o.NUM WHERE %2 IS NOT NULL AND %2<>''")
                                          .arg(ident(texts), ident(p.productColumn)));
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString id = rows.text(i, QStringLiteral("id"));
            if (!ids.contains(id))
                continue;
            const QString line = QStringLiteral("1 x ") + id + QStringLiteral(" - ") + rows.text(i, QStringLiteral("code")) + u' ' +
                                 rows.text(i, QStringLiteral("text"));
            if (line.size() > kLine)
                out << QStringLiteral("%1 \"%2\" (%3: \"%4\")").arg(id, line, name, line.left(kLine));
        }
    }
    return out;
}

} // namespace

void checkOptions(const Catalogue& c, Report& r)
{
    const CatalogueDb& sh = c.shared();
    QSet<QString> fanUnits;
    for (const FanUnitRange& range : kRanges) {
        QStringList twice, otherSizes;
        QSet<QString> offeredIds;
        const CheckedProgram* program = nullptr;
        forEachUnit(c, range, [&](const CheckedProgram& p, const UnitFilter& u) {
            program = &p;
            const QString unit = u.name + (u.configuration.isEmpty() ? QString() : u' ' + u.configuration);
            QVariantMap params;
            for (auto it = u.filter.params.cbegin(); it != u.filter.params.cend(); ++it)
                params.insert(it.key(), it.value());
            QString where = u.filter.text;
            // The filter names the catalogue's columns bare: they are the option rows' own.
            const std::vector<OptionRow> rows = optionRows(sh, p.productColumn, where, params);
            for (const OptionRow& o : rows)
                offeredIds.insert(o.id);
            offered(rows, u.size, unit, twice, otherSizes);
        });
        if (program) {
            fanUnits.insert(program->key);
            reportOptions(r, program->key, twice, otherSizes);
            QStringList cut = cutLines(c, *program, offeredIds);
            if (!cut.isEmpty()) {
                const qsizetype shown = std::min<qsizetype>(cut.size(), 6);
                r.add(program->key, Kind::Option, QStringLiteral("accessory lines the sheets cut at 55 characters, %1: %2%3")
                                                      .arg(cut.size())
                                                      .arg(cut.mid(0, shown).join(QStringLiteral("; ")),
                                                           cut.size() > shown ? QStringLiteral("; …") : QString()));
            }
        }
    }
    // The other programs' options forms keep a row for a size when its TAILLE is empty or
    // the size's code.
    for (const CheckedProgram& p : c.programs()) {
        if (p.productColumn.isEmpty() || fanUnits.contains(p.key))
            continue;
        const std::vector<OptionRow> all = optionRows(sh, p.productColumn);
        if (all.empty())
            continue;
        QStringList twice, otherSizes;
        for (const OptionRow& o : all) {
            const QSet<int> named = namedSizes(o.text);
            if (named.isEmpty())
                continue;
            bool ok = false;
            if (o.taille.isEmpty())
                otherSizes << QStringLiteral("%1 \"%2\" on every size").arg(o.id, o.text);
            else if (!named.contains(o.taille.toInt(&ok)) || !ok)
                otherSizes << QStringLiteral("%1 \"%2\" on size %3").arg(o.id, o.text, o.taille);
        }
        QSet<QString> sizes{QString()};
        for (const OptionRow& o : all)
            sizes.insert(o.taille);
        QStringList ordered(sizes.begin(), sizes.end());
        ordered.sort();
        for (const QString& size : ordered) {
            std::vector<OptionRow> seen;
            for (const OptionRow& o : all)
                if (o.taille.isEmpty() || o.taille == size)
                    seen.push_back(o);
            QStringList ignored;
            offered(seen, size, size.isEmpty() ? QStringLiteral("every size") : QStringLiteral("size ") + size, twice, ignored);
        }
        reportOptions(r, p.key, twice, otherSizes);
    }
}

} // namespace kv::check
