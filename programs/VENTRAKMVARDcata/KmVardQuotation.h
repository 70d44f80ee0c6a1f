#pragma once
// The quotation forms' view of a VENTRA KM VARD configuration: the catalogue host with the
// " Catalog" caption, the certificate box for every language and the coil section's lines in
// the base CSV list while its box is ticked. The range's document driver is not there yet:
// printing reports that its documents are not available.

#include <CatalogueQuotation.h>

namespace ventrakmvard {

class TFrm_Main;

class KmVardQuotationHost : public kv::CatalogueQuotationHost {
public:
    KmVardQuotationHost(TFrm_Main& form, double total);
    kv::quotation::QuotationProfile quotationProfile() const override;

private:
    TFrm_Main& m_form;
};

// The quotation button's opening: the plain or the CRM-linked quotation form with the total.
void openQuotation(TFrm_Main& form, double total);

} // namespace ventrakmvard
