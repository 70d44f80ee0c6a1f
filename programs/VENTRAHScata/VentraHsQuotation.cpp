#include "VentraHsQuotation.h"

#include "Src_Main.h"

#include <QuotationOpen.h>
#include <Src_DM1.h>

namespace ventrahs {

VentraHsQuotationHost::VentraHsQuotationHost(TFrm_Main& form, double total)
    : kv::CatalogueQuotationHost(form.tdm1(), total), m_form(form) {
    externalCoil = [this] { return m_form.wwRadioGroup9->itemIndex() > 0; };
}

kv::quotation::QuotationProfile VentraHsQuotationHost::quotationProfile() const {
    kv::quotation::QuotationProfile p = kv::catalogueQuotationProfile();
    p.pebBox = true;
    p.pebEveryLanguage = true;
    p.pebOtherLanguagesKey = QStringLiteral("txt0859");
    return p;
}

void openQuotation(TFrm_Main& form, double total) {
    VentraHsQuotationHost host(form, total);
    kv::quotation::openQuotationForm(form.tdm1(), host, {}, &form);
}

} // namespace ventrahs
