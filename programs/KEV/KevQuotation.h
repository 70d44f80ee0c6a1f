#pragma once
// The KEV quotation: the fan-unit quotation of the framework with KEV's document calls.

#include <FanUnitQuotation.h>

namespace kv {
class TDM1;
namespace fanunit {
class FanDetailForm;
}

// The document calls of the KEV program; they start as the fan-unit documents.
using KevDocumentCalls = fanunit::FanUnitDocumentCalls;
KevDocumentCalls& KevDocuments();

class KevQuotationHost : public fanunit::FanUnitQuotationHost {
public:
    // modele: the detail form's product text; kev and delaimin: the selected candidate's.
    KevQuotationHost(TDM1& dm, bool ac, QString modele, QString kev, QString delaimin)
        : FanUnitQuotationHost(dm, ac, std::move(modele), std::move(kev), std::move(delaimin), KevDocuments())
    {
    }
};

inline quotation::QuotationUi KevQuotationUi(TDM1& dm) { return fanunit::FanUnitQuotationUi(dm); }

// The detail form's quotation step: the plain or CRM-linked form, modal, released on close.
void OpenKevQuotation(fanunit::FanDetailForm& detail);

} // namespace kv
