#include "VentraHsQuotation.h"

#include "Src_Main.h"

#include <CatalogueQuotation.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>

namespace ventrahs {

VentraHsQuotationHost::VentraHsQuotationHost(TFrm_Main& form, double total)
    : kv::CatalogueDrawingQuotationHost(form, total) {}

kv::quotation::QuotationProfile VentraHsQuotationHost::quotationProfile() const {
    kv::quotation::QuotationProfile p = kv::catalogueQuotationProfile();
    p.pebBox = true;
    p.pebEveryLanguage = true;
    p.pebOtherLanguagesKey = QStringLiteral("txt0859");
    return p;
}

std::unique_ptr<kv::CatalogueUnitImpressions> VentraHsQuotationHost::impressions() {
    return std::make_unique<kv::CatalogueUnitImpressions>(m_cat.dm(), m_form.documentInputs());
}

void openQuotation(TFrm_Main& form, double total) {
    VentraHsQuotationHost host(form, total);
    kv::quotation::openQuotationForm(form.tdm1(), host, kv::catalogueQuotationUi(form.tdm1()), &form);
}

} // namespace ventrahs
