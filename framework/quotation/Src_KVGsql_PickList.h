#pragma once
// The pick-list dialogs of the CRM-linked quotation form: a lookup over the values of earlier
// archived documents (subject, reference or city) that completes what the user types; OK
// copies the text into the form's field, Close changes nothing.

#include <CrmTypes.h>

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QStringList>

#include <functional>

class QLineEdit;

namespace kv::quotation {

class PickCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<void()> beforeDropDown;
    void showPopup() override;
};

class TFrm_KVGsql_PickList : public QDialog {
    Q_OBJECT
public:
    // `rows`: the query's values; `target`: the field that OK fills.
    TFrm_KVGsql_PickList(crm::PickList list, const QStringList& rows, QLineEdit* target, QWidget* parent = nullptr);

    PickCombo* wwDBLookupCombo1;
    QPushButton* BitBtnWithColor1; // Close
    QPushButton* BitBtnWithColor2; // OK

    void wwDBLookupCombo1BeforeDropDown();
    void BitBtnWithColor1Click();
    void BitBtnWithColor2Click();

    crm::PickList list() const { return list_; }

private:
    crm::PickList list_;
    int rowCount_;
    int typedLength_ = 0;
    QLineEdit* target_;
};

// The three dialogs by their own names.
class TFrm_KVGsql_Concerne : public TFrm_KVGsql_PickList {
    Q_OBJECT
public:
    TFrm_KVGsql_Concerne(const QStringList& rows, QLineEdit* target, QWidget* parent = nullptr)
        : TFrm_KVGsql_PickList(crm::PickList::Concern, rows, target, parent) { setObjectName(QStringLiteral("Frm_KVGsql_Concerne")); }
};
class TFrm_KVGsql_Reference : public TFrm_KVGsql_PickList {
    Q_OBJECT
public:
    TFrm_KVGsql_Reference(const QStringList& rows, QLineEdit* target, QWidget* parent = nullptr)
        : TFrm_KVGsql_PickList(crm::PickList::Reference, rows, target, parent) { setObjectName(QStringLiteral("Frm_KVGsql_Reference")); }
};
class TFrm_KVGsql_Localite : public TFrm_KVGsql_PickList {
    Q_OBJECT
public:
    TFrm_KVGsql_Localite(const QStringList& rows, QLineEdit* target, QWidget* parent = nullptr)
        : TFrm_KVGsql_PickList(crm::PickList::City, rows, target, parent) { setObjectName(QStringLiteral("Frm_KVGsql_Localite")); }
};

} // namespace kv::quotation
