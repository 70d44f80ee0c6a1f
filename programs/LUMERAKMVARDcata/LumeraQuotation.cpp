#include "LumeraQuotation.h"

#include "LumeraImpressions.h"
#include "Src_Main.h"

#include <CatalogueQuotation.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>

namespace lumera {

LumeraQuotationHost::LumeraQuotationHost(TFrm_Main& form, double total)
    : kv::CatalogueDrawingQuotationHost(form, total), m_main(form) {}

DocChoices documentChoices(TFrm_Main& f) { return f.documentInputs(); }

std::unique_ptr<kv::CatalogueUnitImpressions> LumeraQuotationHost::impressions() {
    return std::make_unique<TFrm_Impressions>(m_cat.dm(), documentChoices(m_main));
}

void openQuotation(TFrm_Main& form, double total) {
    LumeraQuotationHost host(form, total);
    kv::quotation::openQuotationForm(form.tdm1(), host, kv::catalogueQuotationUi(form.tdm1()), &form);
}

} // namespace lumera
