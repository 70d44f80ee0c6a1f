#include "KevQuotation.h"

#include <FanDetailForm.h>

namespace kv {

KevDocumentCalls& KevDocuments()
{
    static KevDocumentCalls c = fanunit::FanUnitSheetDocuments();
    return c;
}

void OpenKevQuotation(fanunit::FanDetailForm& detail) { fanunit::OpenFanUnitQuotation(detail, KevDocuments()); }

} // namespace kv
