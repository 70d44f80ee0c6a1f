#pragma once
// The part that the plain quotation form and the CRM-linked one share: the conditions and
// print options, the certificate options, the documentation language, the payment and
// delivery terms with their "+" buttons, the remembered last entries and the document jobs.

#include "QuotationHost.h"
#include "QuotationUi.h"
#include "QuotationWidgets.h"

#include <KvNumberField.h>

#include <QCheckBox>
#include <QDialog>
#include <QIcon>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>

namespace kv {
class TDM1;
}

namespace kv::quotation {

// The printer picture of the quotation forms' print buttons.
QIcon printerGlyph();

class QuotationFormBase : public QDialog {
    Q_OBJECT
public:
    QuotationFormBase(TDM1& dm, QuotationHost& host, QuotationUi ui, QWidget* parent);
    ~QuotationFormBase() override;

    TDM1& dm() { return dm_; }
    QuotationHost& host() { return host_; }
    const QuotationUi& ui() const { return ui_; }
    const QuotationProfile& profile() const { return profile_; }

    // Controls shared by both forms (names of the original forms).
    KvRadioGroup* wwRadioGroup1;  // document kind
    QLabel *Label3, *Label4, *Label5, *Labeldevise, *Label6, *Labelpourcent, *Label11, *Label12;
    QLineEdit *Edit3, *Edit4, *Edit5, *Edit6, *Edit8; // subject, reference, gross price, discount, quantity
    QLabel* Label7;
    TermLookup* wwDBLookupCombo1; // payment terms
    QToolButton* SpeedButton1;
    QLabel* Label8;
    TermLookup* wwDBLookupCombo2; // delivery time
    QToolButton* SpeedButton2;
    QLabel* Label9;
    QLineEdit *Edit9, *Edit10; // comments
    QLabel* Label10;
    QLineEdit* Edit7; // validity
    QLabel* Label13;
    KvRadioGroup* wwRadioGroup2; // gross / net prices
    KvRadioGroup* wwRadioGroup3; // with / without price detail
    QLabel* LabelLangue;         // Label14 on the plain form, Label17 on the CRM form
    QComboBox* ComboBox1;        // documentation language
    QCheckBox* wwCheckBoxPEB;
    QCheckBox* wwCheckBoxLOT6;
    QCheckBox* wwCheckBoxNS; // sound detail (shown with the profile's soundDetailBox)
    QFrame* PanelGraphLOT6;
    QRadioButton *RadioButtonAvecGraphLOT6, *RadioButtonSansGraphLOT6;
    ClickLabel *Label15, *Label16;
    QPushButton* BitBtn1; // print
    QPushButton* BitBtn2; // PDF

    // Handlers shared by both forms.
    void FormCreate();
    void wwRadioGroup1Change();
    void wwRadioGroup2Click();
    void wwRadioGroup3Click();
    void wwCheckBoxLOT6Click();
    void Label15Click();
    void Label16Click();
    void ComboBox1Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void UpdateLangueMI();
    // Re-reads the payment and delivery terms, e.g. after the translation editor closed.
    void refreshTermLookups();

    // The last message shown through the form (tests read the messages through QuotationUi).
    void message(const QString& text);

    // The discount (empty or 0 to 100 %) and the quantity (empty or a whole number from 1 to
    // 9999): checked where they are typed, and once more before a document is written.
    ui::NumberField* discountField() const { return discount_; }
    ui::NumberField* quantityField() const { return quantity_; }
    // False (after one message) when either holds a text its rule refuses, typed or stored.
    bool typedValuesAccepted();

protected:
    // Activation steps shared by both forms.
    void readLanguageAndFillList();
    void translateCommonCaptions();
    void restoreCommonEntries();
    // The delivery and payment lists on the last offer's ids; `paymentDefault` without one.
    void openTermLookups(int paymentDefault = 2);
    void showGraphPanel();
    // The profile's conditionFields: hides the price and condition controls when it is off.
    void applyConditionFields();
    // Enables each document kind by the host.
    void enableDocumentKinds();
    // Storing the entries (both buttons): the common Commun\LastOffre values, the two flags and
    // CoeffRemise.
    void storeCommonEntries();
    // ConditionsOffre fields other than the customer and contact.
    void fillCommonConditions();
    // The document job of the current choices on a channel.
    DocumentJob documentJob(DocumentJob::Channel channel) const;
    // The PDF through the save dialog: in-use test, the PDF (shown), the CSV lists when
    // `csvSetting`; false when the user cancelled or a file was in use (the form stays open).
    bool pdfThroughSaveDialog(bool csvBox, bool csvSetting);
    // Prints on the printer the user chooses; false when the dialog was cancelled or the
    // document failed (reported).
    bool printOnChosenPrinter();
    // FormClose: deactivates the term tables, InstallManualId := list position + 1.
    virtual void FormClose();
    void done(int r) override;
    void showEvent(QShowEvent* e) override;
    virtual void FormActivate() = 0;

    QString caption(const char* key, const QString& design) const;
    // The range name of the program (its profile's range key), or the design text.
    QString rangeCaption(const QString& design) const;
    static QString stripMarks(QString s);
    // A caption as a message names its field: without marks and a closing colon.
    static QString stripColon(QString s);
    // The document-kind items of the profile, or the form's design captions when it has none.
    void setDocumentKinds(const QStringList& design);
    // Runs the dialogs and the job of a button: with the profile's hideDuringJob the form is
    // hidden meanwhile (its modal loop kept) and shown again unless the job finished it.
    void runJob(const std::function<void()>& job);

    TDM1& dm_;
    QuotationHost& host_;
    QuotationUi ui_;
    QuotationProfile profile_;
    bool activated_ = false;
    bool closed_ = false;
    ui::NumberField* discount_ = nullptr;
    ui::NumberField* quantity_ = nullptr;
};

} // namespace kv::quotation
