#pragma once
// The quotation forms' view of a VENTRA KM VARD configuration: the catalogue host with the
// " Catalog" caption, the certificate box for every language, the coil section's lines in the
// base CSV list while its box is ticked, and the range's document on a fresh printing form
// per output.

#include <CatalogueQuotation.h>

namespace ventrakmvard {

class TFrm_Main;

class KmVardQuotationHost : public kv::CatalogueQuotationHost {
public:
    KmVardQuotationHost(TFrm_Main& form, double total);
    kv::quotation::QuotationProfile quotationProfile() const override;
    // Both air paths are computed from the current choices first, extract then supply (a
    // failing component is reported once and the document goes on), then the document is drawn.
    bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override;

private:
    TFrm_Main& m_form;
};

// The quotation button's opening: the plain or the CRM-linked quotation form with the total.
void openQuotation(TFrm_Main& form, double total);

} // namespace ventrakmvard
