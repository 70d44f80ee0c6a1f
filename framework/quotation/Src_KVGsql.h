#pragma once
// TFrm_KVGsql: the quotation form of a workstation linked to the company CRM. The customer and
// contact come from the CRM, subject, reference and city can be picked from earlier archived
// documents, the customer's discount sheet opens in the spreadsheet program, and every document
// made here is archived: a PDF copy in the archive folder and two rows in the CRM.

#include "QuotationFormBase.h"

#include <CrmArchive.h>
#include <CrmTypes.h>

#include <QPlainTextEdit>
#include <QSplitter>

#include <optional>
#include <vector>

namespace kv::quotation {

class TFrm_KVGsql : public QuotationFormBase {
    Q_OBJECT
public:
    // The CRM connections are made by the caller (connectCrmOdbc or QuotationUi::connectCrm);
    // the customers are read here. crmFailure() tells when that failed.
    TFrm_KVGsql(TDM1& dm, QuotationHost& host, CrmLink link, QuotationUi ui = {}, QWidget* parent = nullptr);

    const std::optional<crm::Failure>& crmFailure() const { return crmFailure_; }

    QLabel* Label1;
    QComboBox* JvDBLookupCombo1; // customer
    QPlainTextEdit* Memo1;       // customer card
    ClickLabel *LabelURL1, *LabelURL3; // customer web address, customer e-mail
    QLabel* Label2;
    QComboBox* JvDBLookupCombo2; // contact
    QPlainTextEdit* Memo2;       // contact card
    ClickLabel* LabelURL2;       // contact e-mail
    QSplitter* Splitter1;
    QPushButton *BitBtn3, *BitBtn4, *BitBtn5; // pick lists of subject, reference, city
    QLabel* Label14;
    QLineEdit* Edit1; // city of the project
    QToolButton* SpeedButton3; // "POPUP": the customer's discount sheet
    QLabel* LabelDelaiMin;
    QCheckBox* wwCheckBox1; // archive in the CRM

    void FormActivate() override;
    void JvDBLookupCombo1Change();
    void JvDBLookupCombo1CloseUp();
    void JvDBLookupCombo2CloseUp();
    void Memo1Enter();
    void Memo2Enter();
    void Splitter1Moved();
    void LabelURL1Click();
    void LabelURL2Click();
    void LabelURL3Click();
    void SpeedButton3Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn1Click(); // print and archive
    void BitBtn2Click(); // archive as PDF

    // The archive of the document (PDF, TeFile01 row, HsKVGSoftSelection01 row); nothing when
    // the archive box is not checked. Failures are reported to the user and returned.
    crm::ArchiveResult ArchiverEnPDF(QObject* Sender);
    QString NomUtilisateur() const;
    QString getUserShortName() const;
    QString getUserDisplayName();
    QString getPCIP() const;
    QString getUserAndIP();

    // The chosen customer and contact, if any.
    const crm::Customer* chosenCustomer() const;
    const crm::Contact* chosenContact() const;

protected:
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadCustomers();
    void loadContacts(int customerRow);
    void storeEntries();
    void pickList(crm::PickList list, QLineEdit* target);
    void openAddressLabel(ClickLabel* label, const QString& link);

    CrmLink link_;
    std::optional<crm::Failure> crmFailure_;
    std::vector<crm::Customer> customers_;
    std::vector<crm::Contact> contacts_;
    int custRow_ = -1; // the row the customer table stands on
};

} // namespace kv::quotation
