/*
 * Shows the values of one pick list in an editable combo and writes the accepted text into an edit
 * of the quotation form. Typing completes to the first matching value, but any text may be
 * accepted. OK alone writes to the target; Close leaves it as it was.
 */
#include "Src_KVGsql_PickList.h"

#include "QuotationWidgets.h"

#include <CrmQuotation.h>

#include <QHBoxLayout>
#include <QLineEdit>

namespace kv::quotation {

void PickCombo::showPopup()
{
    // Runs before the list is shown, so a row limit set by the hook already counts for this
    // opening.
    if (beforeDropDown) beforeDropDown();
    QComboBox::showPopup();
}

TFrm_KVGsql_PickList::TFrm_KVGsql_PickList(crm::PickList list, const QStringList& rows, QLineEdit* target, QWidget* parent)
    : QDialog(parent), list_(list), rowCount_(int(rows.size())), target_(target)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(crm::pickListCaption(list));
    // Drawn as the quotation form that opens it (a window takes neither its owner's font nor
    // its colours by itself).
    if (parent) {
        setFont(parent->font());
        setPalette(parent->palette());
    }
    wwDBLookupCombo1 = new PickCombo(this);
    wwDBLookupCombo1->setObjectName(QStringLiteral("wwDBLookupCombo1"));
    wwDBLookupCombo1->setEditable(true);
    // Text typed and confirmed with Enter is not added to the list.
    wwDBLookupCombo1->setInsertPolicy(QComboBox::NoInsert);
    wwDBLookupCombo1->addItems(rows);
    // Filling an empty combo selects its first row; this and the next line make the dialog start
    // blank.
    wwDBLookupCombo1->setCurrentIndex(-1);
    wwDBLookupCombo1->setEditText(QString());
    // Completes the typed text with the first matching value (the rest selected, so typing on
    // replaces it); deleting characters completes nothing.
    wwDBLookupCombo1->setCompleter(nullptr);
    QLineEdit* edit = wwDBLookupCombo1->lineEdit();
    // textEdited fires for typing only, so the setText below does not call this again.
    connect(edit, &QLineEdit::textEdited, this, [this, edit, rows](const QString& typed) {
        // Compares typed lengths, not completed ones. Typing "Br" may show "Bruxelles" with
        // "uxelles" selected; Backspace leaves "Br", 2 against 2, so nothing is completed again.
        const bool longer = typed.size() > typedLength_;
        typedLength_ = int(typed.size());
        if (!longer || typed.isEmpty()) return;
        for (const QString& value : rows) {
            if (value.startsWith(typed, Qt::CaseInsensitive)) {
                edit->setText(value);
                edit->setSelection(int(typed.size()), int(value.size() - typed.size()));
                return;
            }
        }
    });
    wwDBLookupCombo1->beforeDropDown = [this] { wwDBLookupCombo1BeforeDropDown(); };
    BitBtnWithColor1 = new QPushButton(QStringLiteral("Close"), this);
    BitBtnWithColor1->setObjectName(QStringLiteral("BitBtnWithColor1"));
    BitBtnWithColor1->setAutoDefault(false);
    BitBtnWithColor2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtnWithColor2->setObjectName(QStringLiteral("BitBtnWithColor2"));
    BitBtnWithColor2->setAutoDefault(false);
    auto* l = new QHBoxLayout(this);
    l->addWidget(wwDBLookupCombo1, 1);
    l->addWidget(BitBtnWithColor1);
    l->addWidget(BitBtnWithColor2);
    setFixedSize(394, 74);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, &TFrm_KVGsql_PickList::BitBtnWithColor1Click);
    connect(BitBtnWithColor2, &QPushButton::clicked, this, &TFrm_KVGsql_PickList::BitBtnWithColor2Click);
}

void TFrm_KVGsql_PickList::wwDBLookupCombo1BeforeDropDown()
{
    // At least one row is asked for, even when the computed number is lower.
    wwDBLookupCombo1->setMaxVisibleItems(crm::pickListDropDownRows(rowCount_) < 1 ? 1 : crm::pickListDropDownRows(rowCount_));
}

void TFrm_KVGsql_PickList::BitBtnWithColor1Click() { reject(); }

void TFrm_KVGsql_PickList::BitBtnWithColor2Click()
{
    // Takes the edit's text, listed or not; an empty one empties the target.
    if (target_) setTextWhole(target_, wwDBLookupCombo1->currentText());
    accept();
}

} // namespace kv::quotation
