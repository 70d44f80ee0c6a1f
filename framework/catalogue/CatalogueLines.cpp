#include "CatalogueLines.h"

#include <CatalogueText.h>

namespace kv {

int catalogueDetailLines(const QVector<PrixRow>& rows, int nodessin, const std::array<QString, 5>& d,
                         const LineMarkers* markers, const PriceSettings& s, QVector<PriceLine>& lines) {
    if (nodessin == -1 || (!markers && nodessin == 9999)) return 0;
    int k = 0;
    for (const PrixRow& r : rows) {
        if (r.nodessin != nodessin) continue;
        ++k;
        PriceLine l;
        l.code = r.codeId;
        const bool iba = r.libelle.contains(QLatin1String("IBA"));
        const bool kwIn = r.libelle.contains(QLatin1String("KW_IN"));
        const bool kwOut = r.libelle.contains(QLatin1String("KW_OUT"));
        const bool gd = markers && markers->silencer && r.libelle.contains(QLatin1String("GD "));
        // The heater markers of a label are for these rules, not for the customer.
        if (markers && (iba || kwIn || kwOut || gd)) {
            if (iba) l.text = MarkedLine(r.libelle, markers->iba);
            if (kwIn) l.text = MarkedLine(r.libelle, markers->kwIn);
            if (kwOut) l.text = MarkedLine(r.libelle, markers->kwOut);
            if (gd) l.text = MarkedLine(r.libelle, *markers->silencer);
        } else {
            // Rows past the fifth take no description but keep their label: no article
            // without a designation.
            l.text = (k <= 5 ? d[size_t(k - 1)] : QString()) + u' ' + WithoutHeaterMarkers(r.libelle);
        }
        // A description that begins with the joining blank of its parts (" Slip Clamps", none
        // at all, a marked heater's) starts no line with a blank.
        l.text = l.text.trimmed();
        l.price = LinePrice(r.prix, s);
        l.currency = s.devise;
        l.delai = r.delaiMin;
        l.monte = r.monte;
        lines << l;
    }
    return k;
}

QString connectionPairCode(ConnectionKind kind, int smo) {
    auto bySmo = [smo](const char* none, const char* smo1, const char* smo2) {
        return QString::fromLatin1(smo == 0 ? none : smo == 1 ? smo1 : smo == 2 ? smo2 : "");
    };
    switch (kind) {
    case ConnectionKind::SC: return QStringLiteral("00");
    case ConnectionKind::MSSC: return QStringLiteral("05");
    case ConnectionKind::CTSC: return bySmo("24", "04", "09");
    case ConnectionKind::CTMSSC: return bySmo("27", "07", "17");
    }
    return {};
}

QChar installManualDigit(int n) {
    if (n >= 1 && n <= 7) return QChar(u'0' + n);
    if (n == 8) return u'9';
    if (n == 9) return u'E';
    return u'1';
}

} // namespace kv
