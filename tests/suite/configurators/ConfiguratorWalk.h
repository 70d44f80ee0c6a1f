#pragma once
// Navigation shared by the walks of the configurator programs (VENTRA HS GT, PARIO DV,
// TESSEL UNIT DV, ORN, VENTRA ORN): the start form's size preview, the price cells and
// totals on screen, the quotation form driven to a PDF through Qt's save dialog, and the
// figures read back from the PDF and its CSV lists.

#include "SuiteWalk.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace kv {
class TDM1;
class TFrm_Menu;
}
namespace kv::quotation {
class QuotationFormBase;
}
class QTableWidget;
class QAbstractButton;

namespace kvsuite::cfg {

// The program's start form, or null (and a failure).
kv::TFrm_Menu* startForm(Walk& w, ProgramSession& s);

// A child control of a form by its objectName; null (and a failure) when the form has none.
template <class T>
T* control(Walk& w, QObject* form, const QString& name) {
    T* c = form ? form->findChild<T*>(name) : nullptr;
    if (!c) w.fail(QStringLiteral("no %1 on %2").arg(name, form ? form->objectName() : QStringLiteral("no form")));
    return c;
}

// The pointer rests on a control of the start form that previews a size (a size button, the
// unit picture): true when the preview is shown.
bool previewSize(Walk& w, kv::TFrm_Menu* start, QWidget* size);

// The start form's road to a configuration form: the supply and extract airflows typed (m³/h;
// none given: left as they are), the size control `size` (a size button, the unit picture)
// previewed under the pointer and clicked, `configure` run on the form of type T that opens
// (the start form hidden meanwhile), then the start form on top again once that form has closed.
void throughSize(Walk& w, kv::TFrm_Menu* start, const QStringList& airflows, QWidget* size,
                 const std::function<bool(QWidget*)>& isForm, const std::function<void(QWidget*)>& configure);
template <class T>
void throughSize(Walk& w, kv::TFrm_Menu* start, const QStringList& airflows, QWidget* size,
                 const std::function<void(T*)>& configure) {
    throughSize(
        w, start, airflows, size, [](QWidget* x) { return dynamic_cast<T*>(x) != nullptr; },
        [configure](QWidget* x) { configure(dynamic_cast<T*>(x)); });
}

// A number as the program shows it (decimal comma, thousands full stop); NaN when it is none.
double shownNumber(const QString& text);

// The text of a grid cell as the grid shows it.
QString cellText(QTableWidget* grid, int row, int column);

// What the offer button opens, each answered as a user would: `fans` fan forms (each confirmed
// with its OK button once its operating point is shown), then the options form when asked
// (closed with its button), then `quotation` runs on the quotation form. Set up before the
// click on the offer button.
void throughOfferChain(Walk& w, int fans, bool options,
                       const std::function<void(kv::quotation::QuotationFormBase*)>& quotation);

// On the quotation form: the company typed, the quotation chosen as the document, the CSV box
// ticked or cleared as asked, then the PDF button and `file` typed into Qt's save dialog. The
// caller registers the step of the form that comes back before calling this (the click
// returns only when the quotation form has closed).
void quotationToPdf(Walk& w, kv::quotation::QuotationFormBase* q, const QString& file, bool csv);

// The quotation of the unit configured on a configuration form, as the form showed it.
struct UnitOffer {
    QString pdf;           // the file typed into the save dialog
    double unitTotal = 0;  // the total row of the unit's price grid
    QStringList codes;     // the article codes of the grid's price lines
    double gross = 0;      // the gross price on the quotation form
    bool back = false;     // the configuration form came back on top showing what it showed
    // On the quotation form before its PDF button (a certificate box ticked, say).
    std::function<void(Walk&, kv::quotation::QuotationFormBase*)> onQuotation;
};
// The unit's total and article codes read off `grid`, then the offer button: `fans` fan forms
// and the options form answered, the quotation form written to `o.pdf` with its CSV lists;
// once the configuration form is back on top showing what it showed before the offer, it is
// left by its "New" menu (Menu1).
void offerToPdf(Walk& w, QWidget* form, QTableWidget* grid, QAbstractButton* offer, int fans, UnitOffer& o);
// The written quotation read back (test assertions): `designation` printed, every article code
// in the PDF and its "_IdBase.csv", the price detail's total equal to the grid's, the grid's
// total and the base options' total together equal to the gross price, which the price block
// prints as the quotation form showed it.
void expectUnitQuotation(const UnitOffer& o, kv::TDM1& dm, const QString& designation);

// The options form opened by `optionsButton`: `qty` typed for the article `code` (empty: the
// first article offered without a quantity, whose code goes to `code`), then its close button.
void typeOptionQuantity(Walk& w, QAbstractButton* optionsButton, QString& code, const QString& qty);

// How a user closes a menu form.
enum class Closing { Button, CloseBox, Escape };
struct MenuForm {
    const char* menu;             // the menu button of the form it is opened from
    const char* form;             // the objectName of the form it opens
    Closing how;
    const char* button = nullptr; // Closing::Button: the form's button that closes it
};
// Opens each menu form from `from` with a click on its menu button and closes it as given;
// after each, `from` is on top again and shows the same choices and prices as before.
void visitMenuForms(Walk& w, QWidget* from, const QList<MenuForm>& forms);

// The amounts printed after `label` and a colon on the same line of a PDF's text, in order
// ("Total : 1234,00 EUR" gives 1234).
QList<double> amountsAfter(const QString& pdfText, const QString& label);
// The first of them; NaN when there is none.
double amountAfter(const QString& pdfText, const QString& label);

// The lines of a PDF's text that hold `needle`, trimmed.
QStringList linesWith(const QString& pdfText, const QString& needle);

// The lines of a CSV file written beside the PDF (empty when it is missing).
QStringList csvLines(const QString& file);

} // namespace kvsuite::cfg
