#pragma once
// The quotation forms of the framework behind the configuration form's quotation button: the
// program's quotation host (gross price, delivery times, product text, the documents of
// TFrm_Impressions and their CSV lists), one per data module for the whole run.

#include "HsgtDm.h"

#include <QuotationHost.h>
#include <QuotationUi.h>

class QWidget;

namespace hsgt {

struct HsgtState;

class HsgtQuotationHost : public kv::quotation::QuotationHost {
public:
    HsgtQuotationHost(HsgtDm& dm, HsgtState& st) : m_dm(dm), m_st(st) {}
    double grossPrice() const override;
    QStringList delaiMinCells() const override;
    QString productText() const override;
    bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override;
    bool exportCsv(const QString& fileNamePath, QString& error) override;

private:
    HsgtDm& m_dm;
    HsgtState& m_st;
};

// The dialogs of the quotation forms as this program opens them (tests answer them here).
kv::quotation::QuotationUi& QuotationUiOfProgram();

// The quotation button's default: the CRM-linked or the plain quotation form with the
// quotation total, shown modally (ExecModal) and released.
void OpenHsgtQuotation(QWidget* owner, HsgtDm& dm, HsgtState& st);

} // namespace hsgt
