#include "FanUnitAccessories.h"

#include <DmRecords.h>
#include <KvNumber.h>
#include <PriceLines.h>
#include <Src_DM1.h>

#include <cmath>

namespace kv::fanunit {

OptionFilter CatalogueOptionFilter(const QString& programColumn, const QString& otherFan, const QString& current,
                                   const QString& taille, const std::optional<QString>& configuration,
                                   const std::optional<QString>& model)
{
    OptionFilter f;
    // The column name is the profile's own identifier, never user input.
    f.text = QStringLiteral("(%1 is not null) and (%1<>'') AND (FAN<>:otherfan) AND (AMP>=:current) AND "
                            "(TAILLE='' or TAILLE=:taille) AND ")
                 .arg(programColumn);
    f.text += configuration ? QStringLiteral("(TYPE='' or TYPE=:config)") : QStringLiteral("(TYPE='')");
    if (model)
        f.text += QStringLiteral(" AND (MODELE='' or MODELE=:modele)");
    double amp = 0;
    if (!tryStrToFloat(current, amp))
        amp = 0;
    f.params.insert(QStringLiteral("otherfan"), otherFan);
    f.params.insert(QStringLiteral("current"), amp);
    f.params.insert(QStringLiteral("taille"), taille);
    if (configuration)
        f.params.insert(QStringLiteral("config"), *configuration);
    if (model)
        f.params.insert(QStringLiteral("modele"), *model);
    return f;
}

OptionFilter CatalogueOptionFilter(const QString& programColumn, const FanUnitProfile& profile, bool ac,
                                   const FanCandidateBase& r, const FanUnitSelection& selection)
{
    QString current;
    if (ac)
        current = static_cast<const ZOR_fans&>(r).amp_B;
    else
        current = static_cast<const TECM_fans&>(r).amp;
    std::optional<QString> configuration, model;
    if (profile.optionsByConfiguration)
        configuration = selection.ConfigCaisson;
    if (profile.optionsByEcModel && !ac)
        model = selection.TypeFan;
    OptionFilter f = CatalogueOptionFilter(programColumn, ac ? profile.optionFanEc : profile.optionFanAc, current,
                                           r.taille, configuration, model);
    if (!profile.spareFanCode.isEmpty()) {
        f.text += QStringLiteral(" AND (CODE is null or CODE<>:sparefan or ID=:ebid)");
        f.params.insert(QStringLiteral("sparefan"), profile.spareFanCode);
        f.params.insert(QStringLiteral("ebid"), r.EBid);
    }
    return f;
}

void SizeAccessoryArrays(TDM1& dm, const OptionFilter& filter)
{
    db::Table& t = *dm.TblListeOPTIONS1;
    t.close();
    t.setFilter(filter.text);
    t.setFilterParams(filter.params);
    t.setFiltered(true);
    t.open();
    const int n = t.recordCount();
    t.close();
    t.setFiltered(false);
    t.setFilterParams({});
    for (QVector<MyAccessories>& a : dm.S.MyAccessories)
        a.resize(n);
}

int CalculAccessoires(TDM1& dm)
{
    dm.readUserPriceSettings();
    TDM1State& s = dm.S;
    QVector<MyAccessories>& liste = AccessoiresListe(s);
    // The labels from the catalogue, found by ID among this program's rows: an article ID
    // that several programs use (370005) has a row, code and text of its own in each, and the
    // line must carry this program's.
    QVector<CatalogueLabel> labels;
    db::Table& t = *dm.TblListeOPTIONS1;
    t.close();
    const QString column = dm.profile().productColumn;
    if (!column.isEmpty()) {
        t.setFilter(QStringLiteral("(%1 is not null) and (%1<>'')").arg(column));
        t.setFilterParams({});
        t.setFiltered(true);
    }
    t.setIndexName(QStringLiteral("ID"));
    t.open();
    for (const MyAccessories& e : liste) {
        if (e.id.isEmpty())
            continue;
        if (t.findKey({e.id})) {
            CatalogueLabel c;
            c.id = e.id;
            c.code = t.asString(QStringLiteral("CODE"));
            c.langue = t.asString(QStringLiteral("LANGUE"));
            labels.push_back(c);
        }
    }
    t.close();
    t.setFiltered(false);
    t.setIndexName(QStringLiteral("CODE"));

    PriceSettings ps;
    ps.decimales = s.Decimales;
    const AccessoryLists l = kv::CalculAccessoires(liste, labels, ps);
    auto put = [](QVector<MyAccessories>& into, const QVector<MyAccessories>& from, int n) {
        if (into.size() < n)
            into.resize(n);
        for (int i = 0; i < n; ++i)
            into[i] = from[i];
    };
    put(AccessoiresChoisis(s), l.choisis, l.nChoisis);
    put(AccessoiresBase(s), l.base, l.nBase);
    put(AccessoiresOption(s), l.horsBase, l.nHorsBase);
    return l.nChoisis;
}

double UnitPrice(double pv, const QVector<MyAccessories>& base, double factor)
{
    double sum = 0;
    for (const MyAccessories& a : base) {
        double v = 0;
        if (!a.total.isEmpty() && tryStrToFloat(a.total, v))
            sum += v;
    }
    if (factor == 0 || !std::isfinite(factor))
        return pv;
    const double p = pv + sum / factor;
    return std::isfinite(p) ? p : pv;
}

} // namespace kv::fanunit
