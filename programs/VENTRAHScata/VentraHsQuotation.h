#pragma once
// The quotation forms' view of a VENTRA HS configuration: the catalogue unit host with the
// range's form values (the certificate box shown, its CRM caption by language) and its
// document (the catalogue unit documents with the VENTRA HS keys).

#include <CatalogueDrawingForm.h>

namespace ventrahs {

class TFrm_Main;

class VentraHsQuotationHost : public kv::CatalogueDrawingQuotationHost {
public:
    VentraHsQuotationHost(TFrm_Main& form, double total);
    kv::quotation::QuotationProfile quotationProfile() const override;
    std::unique_ptr<kv::CatalogueUnitImpressions> impressions() override;
};

// The quotation button's opening: the framework's quotation form (or the CRM-linked one)
// with the total in its price field.
void openQuotation(TFrm_Main& form, double total);

} // namespace ventrahs
