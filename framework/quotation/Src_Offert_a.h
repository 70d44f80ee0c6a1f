#pragma once
// TFrm_Offert_a: the quotation form of a workstation without the CRM link. It collects the
// conditions of one quotation, the document kind and print options, and has the program's
// printing form print the document or write it as a PDF, with the CSV article lists.

#include "QuotationFormBase.h"

namespace kv::quotation {

class TFrm_Offert_a : public QuotationFormBase {
    Q_OBJECT
public:
    TFrm_Offert_a(TDM1& dm, QuotationHost& host, QuotationUi ui = {}, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1; // company
    QLabel* Label2;
    QLineEdit* Edit2; // contact
    QCheckBox* wwCheckBoxCSV;

    void FormActivate() override;
    void wwCheckBoxCSVClick();
    void BitBtn1Click(); // print
    void BitBtn2Click(); // PDF

private:
    void storeEntries(); // the first steps of both buttons
};

} // namespace kv::quotation
