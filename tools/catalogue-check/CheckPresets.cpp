// Presets: every default accessory a fan-unit program presets on a unit is among the rows the
// options form's filter keeps for that unit, in every casing configuration and with the EC
// list's type button of the unit's type, as the options form fills it.

#include "CatalogueCheck.h"

#include <FanUnitAccessories.h>
#include <FanUnitOptions.h>
#include <KevProfile.h>
#include <KordaProfile.h>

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

} // namespace

void checkPresets(const Catalogue& c, Report& r)
{
    const CatalogueDb& sh = c.shared();
    for (const FanUnitRange& range : kRanges) {
        const CheckedProgram* p = c.program(QString::fromLatin1(range.program));
        // The options form's filter reads these columns of the catalogue.
        bool filterable = p && sh.hasTable(QStringLiteral("listeoptions00"));
        for (const char* col : {"FAN", "AMP", "TAILLE", "TYPE"})
            filterable = filterable && sh.hasColumn(QStringLiteral("listeoptions00"), QString::fromLatin1(col));
        if (!filterable)
            continue;
        const CatalogueDb& db = c.product(*p);
        const fanunit::FanUnitProfile profile = range.profile();
        if (!db.hasTable(profile.unitTable))
            continue;
        const QVector<fanunit::FanUnitOptionPreset> presets = range.presets();
        const DbRows units = db.select(QStringLiteral("SELECT * FROM ") + ident(db.table(profile.unitTable)));
        QStringList refused;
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
                const fanunit::OptionFilter f = fanunit::CatalogueOptionFilter(p->productColumn, profile, ac, rec, sel);
                for (const OptionPreset& o : fanunit::ResolvePresets(presets, rec, ac, button)) {
                    const QString which = o.id.isEmpty() ? QStringLiteral("CODE=:presetcode") : QStringLiteral("ID=:presetid");
                    QVariantMap params = f.params;
                    params.insert(QStringLiteral("presetid"), o.id);
                    params.insert(QStringLiteral("presetcode"), o.code);
                    const DbRows kept = sh.select(QStringLiteral("SELECT COUNT(*) AS n FROM listeoptions00 WHERE (%1) AND %2")
                                                      .arg(f.text, which), params);
                    if (kept.value(0, QStringLiteral("n")).toInt() == 0)
                        refused << QStringLiteral("%1 on %2%3").arg(o.id.isEmpty() ? o.code : o.id, name,
                                                                    conf.isEmpty() ? QString() : u' ' + conf);
                }
            }
        }
        if (!refused.isEmpty())
            r.add(p->key, Kind::Preset, QStringLiteral("%1 presets are not among the accessories the options form offers: %2")
                                            .arg(refused.size()).arg(refused.join(QStringLiteral(", "))));
    }
}

} // namespace kv::check
