#pragma once
// The quotation button of the catalogue unit form (the LUMERA DV ranges): the catalogue's
// quotation forms (or the CRM-linked one) whose documents the range's printing form writes
// from the form's choices.

#include "CatalogueQuotation.h"
#include "CatalogueUnitImpressions.h"

#include <functional>
#include <memory>

namespace kv {

class CatalogueCoilPanel;
class CatalogueUnitForm;

// The coil section's choices and pictures as the documents read them.
void readCoilPanel(CatalogueUnitDocInputs& in, const CatalogueCoilPanel& panel, TDM1& dm);

// The configuration form's choices as the documents read them.
CatalogueUnitDocInputs catalogueUnitDocInputs(CatalogueUnitForm& form);

// One document job on a printing form: the job's channel, file or printer, the failure text
// into `error`; the quality code is refreshed by the caller.
bool printCatalogueUnitJob(CatalogueUnitImpressions& f, const quotation::DocumentJob& job, QString& error);

// The range's printing form of the form's choices.
using CatalogueUnitPrinter = std::function<std::unique_ptr<CatalogueUnitImpressions>(TDM1&, CatalogueUnitDocInputs)>;

class CatalogueUnitQuotationHost : public CatalogueQuotationHost {
public:
    CatalogueUnitQuotationHost(CatalogueUnitForm& form, double total, CatalogueUnitPrinter printer);
    bool printDocument(const quotation::DocumentJob& job, QString& error) override;

private:
    CatalogueUnitForm& m_form;
    CatalogueUnitPrinter m_printer;
};

// The quotation button's opening with the range's printing form.
void openCatalogueUnitQuotation(CatalogueUnitForm& form, double total, const CatalogueUnitPrinter& printer);

// The quotation button of a range whose printing form is the catalogue unit one with `keys`.
std::function<void(CatalogueUnitForm&, double)> catalogueUnitQuotation(CatalogueUnitDocKeys keys);

} // namespace kv
