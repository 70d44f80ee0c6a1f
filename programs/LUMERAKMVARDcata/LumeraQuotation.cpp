#include "LumeraQuotation.h"

#include "Src_Main.h"

#include <CatalogueData.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>

namespace lumera {

QStringList LumeraQuotationHost::delaiMinCells() const {
    QStringList out;
    for (const kv::PriceLine& l : kv::CatalogueData::of(m_dm).S.StringGridDetail.lines) out << l.delai;
    return out;
}

QString LumeraQuotationHost::productText() const {
    return m_dm.Text(QStringLiteral("txt0928")) + u' ' + m_dm.S.ModeleHR;
}

bool LumeraQuotationHost::printDocument(const kv::quotation::DocumentJob&, QString& error) {
    error = m_dm.Text(QStringLiteral("txt9700"));
    return false;
}

bool LumeraQuotationHost::exportCsv(const QString&, QString& error) {
    error = m_dm.Text(QStringLiteral("txt9700"));
    return false;
}

void openQuotation(TFrm_Main& form, double total) {
    LumeraQuotationHost host(form.tdm1(), total);
    kv::quotation::openQuotationForm(form.tdm1(), host, {}, &form);
}

} // namespace lumera
