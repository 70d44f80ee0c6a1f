#pragma once
// The quotation forms' view of a VENTRA DV VARD configuration: the catalogue host with this
// range's document, the PEB box for every language (unticked under the two partner brands)
// and the coil section's lines in the CSV lists while its box is ticked.

#include <CatalogueQuotation.h>

namespace ventradvvard {

class DvVardForm;

class DvVardQuotationHost : public kv::CatalogueQuotationHost {
public:
    DvVardQuotationHost(DvVardForm& form, double total);
    // The article code is refreshed from the choices, then the document is drawn.
    bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override;
    kv::quotation::QuotationProfile quotationProfile() const override;

private:
    DvVardForm& m_form;
};

// The quotation button's opening: the plain or the CRM-linked quotation form with the total.
void openDvVardQuotation(DvVardForm& form, double total);

} // namespace ventradvvard
