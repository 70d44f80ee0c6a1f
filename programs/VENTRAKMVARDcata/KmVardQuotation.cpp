#include "KmVardQuotation.h"

#include "KmVardForm.h"

#include <QuotationOpen.h>

namespace ventrakmvard {

KmVardQuotationHost::KmVardQuotationHost(TFrm_Main& form, double total)
    : kv::CatalogueQuotationHost(form.tdm1(), total), m_form(form) {
    externalCoil = [this] { return m_form.wwCheckBox1->isChecked(); };
}

kv::quotation::QuotationProfile KmVardQuotationHost::quotationProfile() const {
    kv::quotation::QuotationProfile p = kv::catalogueQuotationProfile();
    p.captionSuffix = QStringLiteral(" Catalog");
    p.pebBox = true;
    p.pebEveryLanguage = true; // the assessment sheet stands in for it outside the four languages
    return p;
}

void openQuotation(TFrm_Main& form, double total) {
    KmVardQuotationHost host(form, total);
    kv::quotation::openQuotationForm(form.tdm1(), host, {}, &form);
}

} // namespace ventrakmvard
