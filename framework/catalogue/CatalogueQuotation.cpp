#include "CatalogueQuotation.h"

#include "CatalogueData.h"

#include <QuotationOpen.h>
#include <Src_DM1.h>

namespace kv {

QStringList CatalogueQuotationHost::delaiMinCells() const {
    QStringList out;
    for (const PriceLine& l : CatalogueData::of(m_dm).S.StringGridDetail.lines) out << l.delai;
    return out;
}

QString CatalogueQuotationHost::productText() const {
    return m_dm.Text(CatalogueData::of(m_dm).profile().titleKey) + u' ' + m_dm.S.ModeleHR;
}

bool CatalogueQuotationHost::printDocument(const quotation::DocumentJob&, QString& error) {
    error = m_dm.Text(QStringLiteral("txt9700"));
    return false;
}

bool CatalogueQuotationHost::exportCsv(const QString&, QString& error) {
    error = m_dm.Text(QStringLiteral("txt9700"));
    return false;
}

void openCatalogueQuotation(TDM1& dm, double total, QWidget* owner) {
    CatalogueQuotationHost host(dm, total);
    quotation::openQuotationForm(dm, host, {}, owner);
}

} // namespace kv
