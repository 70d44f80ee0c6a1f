#pragma once
// The quotation forms' view of a LUMERA KM VARD configuration: its total, delays and
// product text. The documents of the range come with its document driver.

#include <QuotationHost.h>

namespace kv {
class TDM1;
}

namespace lumera {

class TFrm_Main;

class LumeraQuotationHost : public kv::quotation::QuotationHost {
public:
    LumeraQuotationHost(kv::TDM1& dm, double total) : m_dm(dm), m_total(total) {}
    double grossPrice() const override { return m_total; }
    QStringList delaiMinCells() const override;
    QString productText() const override;
    bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override;
    bool exportCsv(const QString& fileNamePath, QString& error) override;

private:
    kv::TDM1& m_dm;
    double m_total;
};

// The quotation button's opening: the framework's quotation form (or the CRM-linked one)
// with the total in its price field.
void openQuotation(TFrm_Main& form, double total);

} // namespace lumera
