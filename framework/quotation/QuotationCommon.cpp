#include "QuotationCommon.h"
#include "QuotationHost.h"

#include <CrmQuotation.h>

#include <KvNumber.h>
#include <Src_DM1.h>

#include <cmath>

namespace kv::quotation {

CertificatePresets certificatePresets(TDM1& dm, QStringList* messages, bool lot6Design, bool pebEveryLanguage,
                                      bool missingReadsFalse)
{
    CertificatePresets p;
    const QString key = TDM1::GroupName + u'\\' + dm.profile().title + QStringLiteral("\\Customize");
    auto preset = [&](const char* name, bool design) {
        const QString n = QString::fromLatin1(name);
        const QString text = dm.GetRegistryHKLMValue(key, n);
        if (text.trimmed().isEmpty()) return missingReadsFalse ? false : design;
        bool v = design;
        if (parsePresetBool(text, v)) return v;
        if (messages) *messages << dm.presetNotBooleanMessage(n, text);
        return design;
    };
    const int lang = dm.S.LangueID;
    if (pebEveryLanguage || lang == 2 || lang == 3) {
        p.pebVisible = true;
        p.pebChecked = preset("wwCheckBoxPEB.Checked", false);
    }
    if (dm.S.BrandIcon.toUpper() == QLatin1String("BRAMSEL.ICO")) p.pebChecked = false;
    p.lot6Checked = preset("wwCheckBoxLOT6.Checked", lot6Design);
    p.graphEnabled = preset("RadioButtonAvecGraphLOT6.Enabled", true);
    p.graphSelected = p.graphEnabled;
    return p;
}

QStringList documentationLanguages(TDM1& dm)
{
    auto text = [&](int id) {
        try {
            auto& q = *dm.QryLangueMI;
            q.close();
            q.setSql(QStringLiteral("SELECT LANGUE FROM Traductions WHERE LANGUEID=:id"));
            q.setParam(QStringLiteral("id"), id);
            q.open();
            QString t;
            if (!q.eof()) t = q.asString(QStringLiteral("LANGUE"));
            q.close();
            return t;
        } catch (const std::exception&) {
            return QString();
        }
    };
    QStringList items;
    for (int id = 1; id <= 7; ++id) items << text(id);
    items << text(9);
    items << text(2) + QStringLiteral(" / ") + text(3);
    return items;
}

double coeffRemise(bool showPrixBrut, const QString& storedDiscount)
{
    if (showPrixBrut) return 1.0;
    double d = 0;
    if (!tryStrToFloat(storedDiscount, d) || !std::isfinite(d)) return 1.0;
    const double c = 1.0 - d / 100.0;
    return std::isfinite(c) ? c : 1.0;
}

QString messageText(TDM1& dm, const QString& key, const QString& detail)
{
    QString t = dm.Text(key);
    if (!detail.isEmpty()) t += u' ' + detail;
    return t;
}

QString grossPriceText(TDM1& dm, double price)
{
    const int decimals = dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("decimales"), 2);
    if (!std::isfinite(price)) price = 0.0;
    return floatToStrPrice(price, 8, decimals < 0 ? 2 : decimals);
}

QString QuotationHost::delaiMinLabel() const { return crm::minimumDeliveryLabel(delaiMinCells()); }

} // namespace kv::quotation
