/*
 * Builds and changes option rows in memory, without touching a table or a widget. FirstFillRow and
 * RefreshRow turn a catalogue row into an options row, both pricing it through OptionPrixDev;
 * SelectAll and ReplayEntries then change quantities and base ticks, and CopyOnClose turns the
 * rows into accessories. Code here that sets a quantity, net marker or base tick runs
 * ApplyPostRule afterwards, so that a tick does not outlive the conditions for it.
 */
#include "OptionRules.h"

#include <KvNumber.h>

#include <algorithm>
#include <cmath>

namespace kv {

bool CatalogueRowVisible(const CatalogueOption& c, const QString& sizeCode)
{
    if (c.programColumn.isEmpty())
        return false;
    return c.taille == sizeCode || c.taille.isEmpty();
}

QString CatalogueFilterText(const QString& programColumn, const QString& sizeCode)
{
    // Quotes are doubled so that the size code stays one literal: A'1 becomes 'A''1'. The program
    // column goes in unchanged and must be a plain column name.
    QString q = sizeCode;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("(%1 is not null) and (%1<>'') and ((Taille='%2') or (Taille=''))").arg(programColumn, q);
}

bool OptionPrixDev(const CatalogueOption& c, const PriceSettings& s, QString& prixdev)
{
    double p = 0.0;
    if (!kv::tryStrToFloat(c.prix, p) || !std::isfinite(p))
        return false;
    prixdev = LinePrice(p, s, c.net);
    return true;
}

// A quantity of 0 still counts as a quantity here; an empty one clears the tick.
void ApplyPostRule(OptionRow& r)
{
    if (!r.qty || !r.net.isEmpty())
        r.base = false;
}

namespace {
QString badNumber(const QString& t)
{
    return QStringLiteral("'%1' is not a valid floating point value").arg(t);
}
} // namespace

bool FirstFillRow(const CatalogueOption& c, const PriceSettings& s, const QString& netMarker,
                  const QVector<OptionPreset>& presets, const PreselectionContext& ctx, OptionRow& row,
                  QString* error)
{
    OptionRow r;
    r.num = c.num;
    r.id = c.id;
    r.code = c.code;
    r.monte = c.monte;
    r.langue = c.code + QStringLiteral(" ") + c.langue;
    r.net = c.net ? netMarker : QString();
    if (!OptionPrixDev(c, s, r.prixdev)) {
        if (error)
            *error = badNumber(c.prix);
        return false;
    }
    r.url = c.url;

    // The first preset that matches the article decides: one refused for its icon leaves the loop
    // too, so later presets are not tried. A preset with neither id nor code matches nothing.
    for (const OptionPreset& p : presets) {
        if (p.id.isEmpty() ? p.code.isEmpty() || p.code != c.code : p.id != c.id)
            continue;
        if (!p.onlyWithBrandIcon.isEmpty() && ctx.brandIconName.toUpper() != p.onlyWithBrandIcon)
            break;
        r.qty = p.qty;
        switch (p.base) {
        case OptionPreset::Base::No: r.base = false; break;
        case OptionPreset::Base::Yes: r.base = true; break;
        case OptionPreset::Base::WhenCoilHeatsOrCondenses:
            r.base = false;
            for (const QString& a : QStringList{ctx.coilApplication} + ctx.moreCoilApplications)
                r.base = r.base || a == QLatin1String("HEATING") || a == QLatin1String("CONDENSING");
            break;
        }
        break;
    }
    ApplyPostRule(r);
    row = r;
    return true;
}

bool RefreshRow(OptionRow& row, const CatalogueOption& c, const PriceSettings& s, const QString& netMarker,
                QString* error)
{
    // Priced into a local first, so that a price that cannot be read leaves the row as it was.
    QString p;
    if (!OptionPrixDev(c, s, p)) {
        if (error)
            *error = badNumber(c.prix);
        return false;
    }
    row.langue = c.code + QStringLiteral(" ") + c.langue;
    row.net = c.net ? netMarker : QString();
    row.prixdev = p;
    row.url = c.url;
    ApplyPostRule(row);
    return true;
}

void SelectAll(QVector<OptionRow>& rows)
{
    for (OptionRow& r : rows) {
        if (!r.qty) {
            r.qty = 1;
            ApplyPostRule(r);
        }
    }
}

void ReplayEntries(QVector<OptionRow>& rows, const QVector<OptionEntry>& entries)
{
    // The order counts: quantity 3, base ticked, quantity emptied ends without the tick, because
    // the post rule runs after the last entry as well.
    for (const OptionEntry& e : entries) {
        if (e.kind == OptionEntry::Kind::SelectAll) {
            SelectAll(rows);
            continue;
        }
        auto r = std::find_if(rows.begin(), rows.end(), [&e](const OptionRow& o) { return o.id == e.id; });
        if (r == rows.end())
            continue;
        if (e.kind == OptionEntry::Kind::Quantity)
            r->qty = e.qty;
        else if (r->qty && r->net.isEmpty())
            r->base = e.base;
        ApplyPostRule(*r);
    }
}

QVector<MyAccessories> CopyOnClose(const QVector<OptionRow>& rows, int listLength)
{
    // Three rows and a length of 5 leave two default entries at the end; with a length of 2 the
    // third row is dropped. A negative length gives an empty list.
    QVector<MyAccessories> list(std::max(0, listLength));
    const int n = std::min<int>(int(list.size()), int(rows.size()));
    for (int a = 0; a < n; ++a) {
        const OptionRow& r = rows[a];
        MyAccessories& e = list[a];
        e.num = r.num;
        e.id = r.id;
        e.libelle = r.langue;
        e.quantite = r.qty ? kv::intToStr(*r.qty) : QString();
        e.prix = r.prixdev;
        e.net = r.net;
        e.base = r.base;
        e.monte = r.monte ? kv::intToStr(*r.monte) : QString();
    }
    return list;
}

} // namespace kv
