#pragma once
// The quotation forms of a catalogue: the framework's forms with the catalogue values (caption
// of the range key, no certificate box, the Ecodesign box hidden and set by the presets only,
// no print button, net prices unless stored otherwise, the CRM form's save path as the plain
// form's) and the host part every catalogue shares: the total, the delays and product text of
// the price lines, the CSV lists and the datasheet copy after the PDF.

#include "CatalogueData.h"
#include "CatalogueOffer.h"

#include <QuotationHost.h>

namespace kv {

quotation::QuotationProfile catalogueQuotationProfile();

class CatalogueQuotationHost : public quotation::QuotationHost {
public:
    CatalogueQuotationHost(CatalogueData& cat, double total) : m_cat(cat), m_total(total) {}
    double grossPrice() const override { return m_total; }
    // Column 4 (DELAImin) of the detail grid's lines.
    QStringList delaiMinCells() const override;
    // The text of the first price line (cell (1, 0)): the CRM column Modele.
    QString productText() const override;
    // The CSV lists of the configuration (the coil lines when `externalCoil()`).
    bool exportCsv(const QString& fileNamePath, QString& error) override;
    // The model's datasheet copied and opened beside the PDF.
    bool afterPdf(const QString& pdfFile, const std::function<void(const QUrl&)>& open, QString& error) override;
    quotation::QuotationProfile quotationProfile() const override { return catalogueQuotationProfile(); }

    // The configuration has an external coil section (its price lines join the base list).
    std::function<bool()> externalCoil;

protected:
    CatalogueData& m_cat;
    double m_total;
};

} // namespace kv
