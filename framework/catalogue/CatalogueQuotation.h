#pragma once
// The quotation forms of a catalogue: the framework's forms with the catalogue values (caption
// of the range key, no certificate box, the Ecodesign box hidden and set by the presets only,
// no print button, net prices unless stored otherwise, the CRM form's save path as the plain
// form's) and the host part every catalogue shares: the total, the delays and product text of
// the price lines, the CSV lists and the datasheet copy after the PDF. A range without its
// document driver yet reports that its documents are not available.

#include "CatalogueData.h"
#include "CatalogueOffer.h"

#include <QuotationHost.h>
#include <QuotationUi.h>

#include <functional>

class QWidget;

namespace kv {

quotation::QuotationProfile catalogueQuotationProfile();

class CatalogueQuotationHost : public quotation::QuotationHost {
public:
    CatalogueQuotationHost(TDM1& dm, double total) : m_cat(CatalogueData::of(dm)), m_total(total) {}
    double grossPrice() const override { return m_total; }
    // Column 4 (DELAImin) of the detail grid's lines.
    QStringList delaiMinCells() const override;
    // The text of the first price line (cell (1, 0)): the CRM column Modele.
    QString productText() const override;
    // The range's document; without a driver: the message that it is not available.
    bool printDocument(const quotation::DocumentJob& job, QString& error) override;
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

// The dialogs of a catalogue's quotation forms: the framework's, with the translation editor
// behind the "+" buttons of the payment terms and the delivery time.
quotation::QuotationUi catalogueQuotationUi(TDM1& dm);

// The quotation button: the framework's quotation form (or the CRM-linked one) with the total;
// externalCoil tells whether the coil section's lines join the base CSV list (none: never).
void openCatalogueQuotation(TDM1& dm, double total, QWidget* owner, std::function<bool()> externalCoil = {});

} // namespace kv
