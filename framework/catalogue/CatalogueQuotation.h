#pragma once
// The quotation forms' view of a catalogue configuration: its total, the delays of its price
// lines and the product text (range name and model). The documents of a range come with its
// document driver; until then printing reports that they are not available.

#include <QuotationHost.h>

class QWidget;

namespace kv {

class TDM1;

class CatalogueQuotationHost : public quotation::QuotationHost {
public:
    CatalogueQuotationHost(TDM1& dm, double total) : m_dm(dm), m_total(total) {}
    double grossPrice() const override { return m_total; }
    QStringList delaiMinCells() const override;
    QString productText() const override;
    bool printDocument(const quotation::DocumentJob& job, QString& error) override;
    bool exportCsv(const QString& fileNamePath, QString& error) override;

private:
    TDM1& m_dm;
    double m_total;
};

// The quotation button: the framework's quotation form (or the CRM-linked one) with the total.
void openCatalogueQuotation(TDM1& dm, double total, QWidget* owner);

} // namespace kv
