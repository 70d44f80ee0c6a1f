#include "TesselQuotation.h"

#include <Src_DM1.h>

namespace tessel {

QString ProductText(const QString& modele) { return QStringLiteral("TESSEL UNIT DV ") + modele; }

QStringList TesselQuotationHost::delaiMinCells() const
{
    QStringList cells;
    for (const kv::PriceLine& l : m_st.detailGrid.lines)
        cells << l.delai;
    return cells;
}

QString TesselQuotationHost::productText() const { return ProductText(m_dm.S.ModeleHR); }

bool TesselQuotationHost::printDocument(const kv::quotation::DocumentJob&, QString& error)
{
    error = m_dm.Text(QLatin1String(TxtNoDocuments));
    return false;
}

bool TesselQuotationHost::exportCsv(const QString&, QString& error)
{
    error = m_dm.Text(QLatin1String(TxtNoDocuments));
    return false;
}

kv::quotation::QuotationProfile TesselQuotationHost::quotationProfile() const
{
    kv::quotation::QuotationProfile p;
    p.captionSuffix = QStringLiteral(" Serie");
    return p;
}

} // namespace tessel
