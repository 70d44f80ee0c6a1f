/*
 * Turns CRM records and settings into what the quotation form shows or opens: card lines, labels,
 * list captions, a sheet to launch and links for the desktop. The functions keep no state, and
 * unusable input yields an empty or neutral result, not an error. Only discountSheetAction touches
 * the file system; it builds on discountSheetPath, as minimumDeliveryLabel builds on
 * minimumDeliveryWeeks.
 */
#include "CrmQuotation.h"

#include "KvNumber.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kv::crm {

// The card has eight lines whatever is filled in; empty fields leave their labels and separators
// standing. "Muster", "SA" and "Client" give "Muster SA  (Client)".
QStringList customerCard(const Customer& c)
{
    return {
        c.custName + u' ' + c.custLegalForm + QStringLiteral("  (") + c.custType + u')',
        c.street + u' ' + c.streetNo,
        c.zip + u' ' + c.city,
        c.country,
        QString(),
        QStringLiteral("Tél. ") + c.custTel + QStringLiteral("  ") + QStringLiteral("Fax. ") + c.custFax,
        QString(),
        QStringLiteral("Payement - ") + c.payment,
    };
}

QStringList contactCard(const Contact& c)
{
    return {
        c.gender + u' ' + c.contactFirstName + u' ' + c.contactLastName + QStringLiteral(" (") + c.language + u')',
        QString(),
        c.position,
        QString(),
        QStringLiteral("Tél. ") + c.contactTel,
        QStringLiteral("Fax. ") + c.contactFax,
        QStringLiteral("Gsm ") + c.contactGSM,
    };
}

std::optional<std::size_t> findCustomerByName(const std::vector<Customer>& customers, const QString& name)
{
    // Without this check an empty name would match the first customer whose name is blank.
    if (name.isEmpty())
        return std::nullopt;
    // The match is exact, case included. The result is an index, so it holds only while the list
    // keeps its order.
    for (std::size_t i = 0; i < customers.size(); ++i)
        if (customers[i].custName == name)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> findContactByLastName(const std::vector<Contact>& contacts, const QString& lastName)
{
    if (lastName.isEmpty())
        return std::nullopt;
    for (std::size_t i = 0; i < contacts.size(); ++i)
        if (contacts[i].contactLastName == lastName)
            return i;
    return std::nullopt;
}

QString discountSheetPath(const QString& popupPath, const QString& discountTable)
{
    const QString name = discountTable.trimmed();
    // The CRM column names a file in the sheet folder, nothing else.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return {};
    return QDir(popupPath).filePath(name);
}

DiscountSheetAction discountSheetAction(const QString& popupPath, const QString& discountTable,
                                        const QString& excelPathPgm)
{
    DiscountSheetAction a;
    const QString sheet = discountSheetPath(popupPath, discountTable);
    if (sheet.isEmpty() || !QFileInfo(sheet).isFile())
        return a;
    a.sheet = sheet;
    const QFileInfo program(excelPathPgm);
    // A program that is unset, missing or not executable isn't an error; the sheet then opens with
    // the desktop's default.
    if (!excelPathPgm.isEmpty() && program.isFile() && program.isExecutable()) {
        a.kind = DiscountSheetAction::OpenWithProgram;
        a.program = program.absoluteFilePath();
    } else {
        a.kind = DiscountSheetAction::OpenWithDesktop;
    }
    return a;
}

int minimumDeliveryWeeks(const QStringList& cells)
{
    // Starting at 0 makes negative cells drop out: "3", "x", "-2" and "5" give 5, and an empty
    // list gives 0.
    int largest = 0;
    for (const QString& cell : cells) {
        const int v = kv::strToIntDef(cell, 0);
        if (v > largest)
            largest = v;
    }
    return largest;
}

QString minimumDeliveryLabel(const QStringList& cells)
{
    const int weeks = minimumDeliveryWeeks(cells);
    const QString head = QStringLiteral(" Délai minimum (semaines) : ");
    return weeks > 0 ? head + kv::intToStr(weeks) : head + QStringLiteral("s");
}

QString pickListCaption(PickList list)
{
    switch (list) {
    case PickList::Concern:
        return QStringLiteral("Concerne ...");
    case PickList::Reference:
        return QStringLiteral("Référence ...");
    case PickList::City:
        return QStringLiteral("Localité ...");
    }
    return {};
}

QString pickListField(PickList list)
{
    switch (list) {
    case PickList::Concern:
        return QStringLiteral("Concern");
    case PickList::Reference:
        return QStringLiteral("Reference");
    case PickList::City:
        return QStringLiteral("City");
    }
    return {};
}

int pickListDropDownRows(int rowCount)
{
    if (rowCount < 0)
        return 0;
    // 5 rows give 5, 40 rows give 12.
    return rowCount <= 12 ? rowCount : 12;
}

QString webLabelLink(const QString& text)
{
    const QString t = text.trimmed();
    const QUrl url(t, QUrl::StrictMode);
    // Text without a scheme, such as a bare host name, parses as a path with no host and gives no
    // link.
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    return t;
}

QString mailLabelLink(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype at = t.indexOf(u'@');
    // indexOf gives -1 without an @ and 0 for a leading one; both are refused, as are a second @
    // and one at the end.
    if (t.isEmpty() || at <= 0 || at != t.lastIndexOf(u'@') || at == t.size() - 1)
        return {};
    // In a mailto link "?" and "&" introduce header fields and "," separates recipients, so these
    // would make more than one plain address.
    for (QChar c : t)
        if (c.isSpace() || c.category() == QChar::Other_Control || c == u'?' || c == u'&' ||
            c == u'#' || c == u'<' || c == u'>' || c == u'"' || c == u',' || c == u';' || c == u':')
            return {};
    const QString domain = t.mid(at + 1);
    if (!domain.contains(u'.') || domain.startsWith(u'.') || domain.endsWith(u'.'))
        return {};
    return QStringLiteral("mailto:") + t;
}

} // namespace kv::crm
