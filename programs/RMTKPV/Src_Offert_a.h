#pragma once
// TFrm_Offert_a of RMTKPV: the small quotation form of the fan detail forms (no CRM link).
// It takes the document (sheet, sound page, drawing page or all), the customer, contact,
// subject and reference, writes them to "Commun\LastOffre" and prints the document or saves
// it as PDF with the CSV article list. Its dialogs and messages are the quotation library's.

#include "Impressions.h"

#include <ProgramForm.h>
#include <QuotationHost.h>
#include <QuotationUi.h>
#include <QuotationWidgets.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace kv::rmtkpv {

class TFrm_Offert_a : public ProgramForm {
public:
    explicit TFrm_Offert_a(TDM1& dm, quotation::QuotationUi ui = {}, QWidget* parent = nullptr);

    quotation::KvRadioGroup* wwRadioGroup1 = nullptr; // sheet, sound page, drawing page, all
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr; // print, PDF
    QCheckBox* wwCheckBoxCSV = nullptr;

    void FormActivate() override;
    void BitBtn1Click();
    void BitBtn2Click();
    void wwCheckBoxCSVClick();

    const quotation::QuotationUi& ui() const { return m_ui; }

private:
    void storeEntries();
    // The job of the chosen document; its failures and missing pictures are reported.
    bool run(const DocumentRequest& r);
    quotation::QuotationUi m_ui;
};

// What the CRM-linked form of the library needs of this program: its four documents on the
// job's channel (the sound page only with a duty), the fan designation archived as Modele,
// no prices, the archive's document types, the PDF only into the archive.
class RmtkpvQuotationHost : public quotation::QuotationHost {
public:
    explicit RmtkpvQuotationHost(TDM1& dm) : m_dm(dm) {}
    double grossPrice() const override { return 0; }
    QStringList delaiMinCells() const override { return {}; }
    QString delaiMinLabel() const override { return {}; }
    QString productText() const override; // the detail form's Label19
    bool printDocument(const quotation::DocumentJob& job, QString& error) override;
    bool exportCsv(const QString& fileNamePath, QString& error) override;
    quotation::QuotationProfile quotationProfile() const override;
    bool documentKindEnabled(int kind) const override;

private:
    TDM1& m_dm;
};

// The dialogs of the program's quotation forms: messages in the program's dialog, the
// library's printer and save dialogs (tests answer them here).
quotation::QuotationUi& RmtkpvQuotationUi();
// The quotation button of a detail form: with CrmSQL "LinkedWithCRMKVG" 1 the library's
// CRM-linked form (this program's plain form when the CRM cannot be reached), else the plain
// form; modal, released when it closes.
void OpenRmtkpvQuotation(TDM1& dm, QWidget* owner);

} // namespace kv::rmtkpv
