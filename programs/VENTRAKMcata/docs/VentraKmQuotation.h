#pragma once
// The quotation forms' view of a VENTRA KM configuration: the catalogue host with the range's
// document, forms with the PEB box for every language and the " Catalog" caption.

#include <CatalogueQuotation.h>

namespace kv {
class RotaryCatalogueForm;
}

namespace ventrakm {

class VentraKmQuotationHost : public kv::CatalogueQuotationHost {
public:
    VentraKmQuotationHost(kv::RotaryCatalogueForm& form, double total);
    // Both air paths are computed from the current choices first (a failing component is
    // reported once and the document goes on), then the document is drawn.
    bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override;
    kv::quotation::QuotationProfile quotationProfile() const override;

private:
    kv::RotaryCatalogueForm& m_form;
};

// The quotation button's opening: the plain or the CRM-linked quotation form with the total.
void openQuotation(kv::RotaryCatalogueForm& form, double total);

} // namespace ventrakm
