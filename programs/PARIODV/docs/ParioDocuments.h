#pragma once
// The documents of PARIO DV as its quotation forms ask for them: one job on the printer or
// into a PDF, the CSV lists beside it, and the quotation host with PARIO DV's profile of the
// framework quotation forms.

#include "Src_Impressions.h"

#include <QuotationHost.h>

#include <functional>
#include <memory>

namespace kv { class TDM1; }

namespace pario {

// One document job; false with the reason in `error` when it could not be drawn or written.
bool PrintParioDocument(kv::TDM1& dm, ParioState& st, const DocChoices& choices,
                        const kv::quotation::DocumentJob& job, QString& error);
bool ExportParioCsv(kv::TDM1& dm, ParioState& st, const DocChoices& choices, const QString& fileNamePath,
                    QString& error);

// PARIO DV's profile of the quotation forms: the range caption, the three document kinds,
// the sound-detail box, no documentation-language list, the CRM PDF button that writes
// nothing when the archive box is unticked, the form hidden while its job runs.
kv::quotation::QuotationProfile ParioQuotationProfile();

// The quotation host of a configured unit: the gross price, the delivery times of the price
// detail (column 4 only), the product text (the detail's first description) and the jobs.
// `choices` gives the configuration form's choices when the job runs.
std::unique_ptr<kv::quotation::QuotationHost> MakeParioQuotationHost(kv::TDM1& dm, ParioState& st, double grossPrice,
                                                                     std::function<DocChoices()> choices);

} // namespace pario
