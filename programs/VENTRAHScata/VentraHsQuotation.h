#pragma once
// The quotation forms' view of a VENTRA HS configuration: the catalogue host with the range's
// form values (the certificate box shown, its CRM caption by language) and its document.

#include <CatalogueQuotation.h>

namespace ventrahs {

class TFrm_Main;

class VentraHsQuotationHost : public kv::CatalogueQuotationHost {
public:
    VentraHsQuotationHost(TFrm_Main& form, double total);
    kv::quotation::QuotationProfile quotationProfile() const override;

protected:
    TFrm_Main& m_form;
};

// The quotation button's opening: the framework's quotation form (or the CRM-linked one)
// with the total in its price field.
void openQuotation(TFrm_Main& form, double total);

} // namespace ventrahs
