#pragma once
// The composer's quotation: the framework's plain or CRM-linked quotation form opened by the
// print button with the unit's total, the archive text of the unit and the delivery times of
// its price lines; the documents are the program's (its composer profile's calls).

#include <QuotationHost.h>
#include <QuotationUi.h>

class QWidget;

namespace kv {

class TDM1;
struct ComposerState;

namespace composer {
// The archived model text: the model, the detail text of every price line in line order
// with nothing between them, then " - (", the typed supply airflow and " m³/h)".
QString QuotationProductText(const ComposerState& s, const QString& model);
// The minimum delivery time of every price line (line order).
QStringList DelaiMinCells(const ComposerState& s);
} // namespace composer

class ComposerQuotationHost : public quotation::QuotationHost {
public:
    ComposerQuotationHost(TDM1& dm, double prixTotal);
    double grossPrice() const override { return m_total; }
    QStringList delaiMinCells() const override;
    QString productText() const override;
    bool printDocument(const quotation::DocumentJob& job, QString& error) override;
    bool exportCsv(const QString& fileNamePath, QString& error) override;
    bool afterPdf(const QString& pdfFile, const std::function<void(const QUrl&)>& open, QString& error) override;
    quotation::QuotationProfile quotationProfile() const override;

private:
    TDM1& m_dm;
    double m_total;
};

// The dialogs and desktop calls the quotation forms use (save dialog, printer dialog, opening
// a finished PDF ...); empty members take the forms' own. Tests set them to drive the road.
quotation::QuotationUi& ComposerQuotationUi();

// The print button's last step: the quotation form (plain, or the CRM one when the CRM link
// is set) with the total in its gross-price field, modal, released when it closes.
void OpenComposerQuotation(TDM1& dm, QWidget* owner, double prixTotal);

} // namespace kv
