#pragma once
// The quotation forms' view of a VENTRA ZDV configuration: the catalogue host with this range's
// document, the PEB box for every language (unticked under the two partner brands) and the
// coil section's lines in the CSV lists while its box is ticked.

#include <CatalogueQuotation.h>

namespace ventrazdv {

class TFrm_Main;

class VentraZdvQuotationHost : public kv::CatalogueQuotationHost {
public:
    VentraZdvQuotationHost(TFrm_Main& form, double total);
    // The article code is refreshed from the choices, then the document is drawn.
    bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override;
    kv::quotation::QuotationProfile quotationProfile() const override;

private:
    TFrm_Main& m_form;
};

// The quotation button's opening: the plain or the CRM-linked quotation form with the total.
void openZdvQuotation(TFrm_Main& form, double total);

} // namespace ventrazdv
