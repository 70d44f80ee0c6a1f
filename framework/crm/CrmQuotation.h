#pragma once
// The non-UI logic of the CRM-linked quotation form: the customer and contact cards, the
// choice restored from the last quotation, the customer's discount sheet, the minimum delivery
// time of the configured unit, the pick lists and the address labels.

#include "CrmTypes.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kv::crm {

// The customer card, line by line.
QStringList customerCard(const Customer& c);
// The contact card, line by line.
QStringList contactCard(const Contact& c);

// The customer whose CustName is `name` (the stored "societe"), the first of equals; none for
// an empty name.
std::optional<std::size_t> findCustomerByName(const std::vector<Customer>& customers, const QString& name);
// The contact whose ContactLastName is `lastName` (the stored "NomContact").
std::optional<std::size_t> findContactByLastName(const std::vector<Contact>& contacts, const QString& lastName);

// What "POPUP" does with a customer's discount sheet "PopupPath" + "/" + DiscountTable.
struct DiscountSheetAction {
    enum Kind {
        NoSheet,         // say that the customer has no discount sheet
        OpenWithProgram, // start `program` with the sheet as its argument
        OpenWithDesktop, // open the sheet with the desktop's default application
    };
    Kind kind = NoSheet;
    QString sheet;
    QString program;
};
// The sheet exists when it is a regular file; DiscountTable must be a bare file name (a name
// with a folder part or "." / ".." counts as no sheet). The sheet opens with "ExcelPathPgm" when
// that is an executable file, else with the desktop's default application.
DiscountSheetAction discountSheetAction(const QString& popupPath, const QString& discountTable,
                                        const QString& excelPathPgm);
// The sheet's path, empty when DiscountTable is empty or not a bare file name.
QString discountSheetPath(const QString& popupPath, const QString& discountTable);

// The largest whole number among the price lines' minimum delivery times (DELAImin, column 4
// of the price-detail grid); a cell that is not a whole number counts as 0.
int minimumDeliveryWeeks(const QStringList& cells);
// " Délai minimum (semaines) : " followed by that number, or by "s" when it is not above 0.
QString minimumDeliveryLabel(const QStringList& cells);

// The pick lists: the dialog's caption and lookup field, and the rows shown when the list drops
// down (the row count, at most 12).
QString pickListCaption(PickList list);
QString pickListField(PickList list);
int pickListDropDownRows(int rowCount);

// The address labels. A web label opens only an http or https address, the e-mail labels only a
// plain address; the result is what to hand to the desktop, empty for anything else.
QString webLabelLink(const QString& text);
QString mailLabelLink(const QString& text);

} // namespace kv::crm
