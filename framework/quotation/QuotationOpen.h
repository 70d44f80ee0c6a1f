#pragma once
// How a program opens the quotation forms from its quotation button.
//
//   kv::quotation::openQuotationForm(dm, host, ui, parentWidget);
//
// reads CrmSQL "LinkedWithCRMKVG" (default 0): 1 opens the CRM-linked form TFrm_KVGsql,
// anything else the plain form TFrm_Offert_a. Either gets the host's gross price in its field
// Edit5 (fixed, 8 significant digits, Commun\User "decimales" decimals), is shown modally and
// released when it closes. When the CRM cannot be reached (connection refused, customers not
// readable) the user is told and the plain form opens with the same gross price.

#include "QuotationHost.h"
#include "QuotationUi.h"

#include <memory>

class QWidget;

namespace kv {
class TDM1;
}

namespace kv::quotation {

class QuotationFormBase;
class TFrm_KVGsql;
class TFrm_Offert_a;

// The plain quotation form with the gross-price text in Edit5, not yet shown.
std::unique_ptr<TFrm_Offert_a> createPlainQuotationForm(TDM1& dm, QuotationHost& host, const QuotationUi& ui,
                                                       QWidget* parent, const QString& grossPrice);
// The CRM-linked form, not yet shown; when the CRM cannot be reached the user is told (the
// plain form opens instead) and the result is empty (for a program with a plain form of its own).
std::unique_ptr<TFrm_KVGsql> createCrmQuotationForm(TDM1& dm, QuotationHost& host, const QuotationUi& ui,
                                                    QWidget* parent);
// The form the quotation button opens (see above), not yet shown.
std::unique_ptr<QuotationFormBase> createQuotationForm(TDM1& dm, QuotationHost& host, const QuotationUi& ui = {},
                                                       QWidget* parent = nullptr);
// createQuotationForm, shown modally and released when it closes.
void openQuotationForm(TDM1& dm, QuotationHost& host, const QuotationUi& ui = {}, QWidget* parent = nullptr);
// The plain form alone with a given gross-price text, shown modally (the fallback of a program
// that opened the CRM form itself and lost the CRM).
void openPlainQuotationForm(TDM1& dm, QuotationHost& host, const QuotationUi& ui, QWidget* parent,
                            const QString& grossPrice);

} // namespace kv::quotation
