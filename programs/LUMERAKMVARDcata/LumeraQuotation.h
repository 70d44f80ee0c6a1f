#pragma once
// The quotation forms' view of a LUMERA KM VARD configuration: the catalogue host with the
// range's document.

#include "LumeraImpressions.h"

#include <CatalogueDrawingForm.h>

namespace lumera {

class TFrm_Main;

// The configuration form's choices as the documents read them.
DocChoices documentChoices(TFrm_Main& form);

class LumeraQuotationHost : public kv::CatalogueDrawingQuotationHost {
public:
    LumeraQuotationHost(TFrm_Main& form, double total);
    std::unique_ptr<kv::CatalogueUnitImpressions> impressions() override;

private:
    TFrm_Main& m_main;
};

// The quotation button's opening: the framework's quotation form (or the CRM-linked one)
// with the total in its price field.
void openQuotation(TFrm_Main& form, double total);

} // namespace lumera
