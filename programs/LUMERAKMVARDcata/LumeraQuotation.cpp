#include "LumeraQuotation.h"

#include "Src_Main.h"

#include <QuotationOpen.h>
#include <Src_DM1.h>

namespace lumera {

LumeraQuotationHost::LumeraQuotationHost(TFrm_Main& form, double total)
    : kv::CatalogueQuotationHost(form.tdm1(), total), m_form(form) {
    externalCoil = [this] { return m_form.wwRadioGroup9->itemIndex() > 0; };
}

bool LumeraQuotationHost::printDocument(const kv::quotation::DocumentJob&, QString& error) {
    error = m_cat.dm().Text(QStringLiteral("txt9700"));
    return false;
}

void openQuotation(TFrm_Main& form, double total) {
    LumeraQuotationHost host(form, total);
    kv::quotation::openQuotationForm(form.tdm1(), host, {}, &form);
}

} // namespace lumera
