#pragma once
// The road every catalogue program shares, walked through real input: a size clicked on the
// model chart of the start form, radio items of the configuration form, the options form, the
// quotation button with the real quotation form and its PDF written through Qt's save dialog,
// and the PDF read back against what the screen showed.

#include <SuiteWalk.h>

#include <ProgramProfile.h>

#include <QString>
#include <QVector>
#include <functional>
#include <utility>
#include <vector>

namespace kv {
class TDM1;
}

namespace catwalk {

using kvsuite::ProgramSession;
using kvsuite::Walk;

// How a program's configuration form brings its coil page to the front (a page the user can
// reach; a group off the client area is not one).
enum class CoilPage {
    None,       // no coil page the user can reach
    CheckBox,   // the "External coil" box wwCheckBox1
    CoilGroup,  // the first external coil of the group wwRadioGroup9 that the choices allow
};

// One catalogue program of the walks.
struct CatalogueProgram {
    const char* name; // the test's name
    const char* key;  // the launcher's product key
    std::function<kv::ProgramProfile()> profile;
    QString size;     // the caption of the chart bar clicked
    // Radio items chosen on the configuration form, in order: group objectName and item. The
    // last one changes the price.
    std::vector<std::pair<QString, int>> choices;
    CoilPage coil = CoilPage::None;
};

// The lines of the configuration form's price grid StringGridDetail as shown, and its total.
struct ShownPrices {
    struct Line {
        QString code, text, price, currency;
    };
    QVector<Line> lines;
    QString total, currency; // the total row's amount and currency
    double value = 0;        // the total as a number
    bool operator==(const ShownPrices& o) const { return shownText() == o.shownText(); }
    QString shownText() const;
};
// Reads them; a failure when the grid is missing or its total row is not fully in sight.
ShownPrices shownPrices(Walk& w, QWidget* form);

// Waits for the start form's chart to unroll and clicks the size's bar; `onForm` runs on the
// configuration form that opens, from the form's own modal loop, and ends by closing it.
// Returns when the form has closed.
void openSizeFromChart(Walk& w, QWidget* startForm, const QString& size, const std::function<void(QDialog*)>& onForm);

// A click on item `item` of the form's radio group `group`, on its indicator; a failure unless
// the item becomes the chosen one.
void chooseItem(Walk& w, QWidget* form, const QString& group, int item);

// What the options form showed and what the walk entered on it.
struct OptionsSeen {
    double baseTotal = 0; // the rows ticked as base supply: quantity × price
    QString enteredCode;  // the optional accessory given a quantity
    QString enteredQty;
};
// The options button: on the options form the base rows are read, `qty` is typed as the
// quantity of the first priced row that has none, and its close button closes it.
OptionsSeen fillOptions(Walk& w, QDialog* form, const QString& qty);

// What the quotation form showed and the PDF it wrote.
struct QuotationSeen {
    QString gross; // the gross price Edit5 showed
    QString pdf;   // the file written
    QString text;  // its text
};
// The quotation button: on the plain quotation form the company is typed, the quotation chosen
// as the document, and the PDF button's save dialog given a file of `s.outDir()`; the form
// closes and the PDF is read back. An options form before the quotation form fails the walk
// when the options were filled already (`optionsFilled`), and is closed.
QuotationSeen printQuotation(Walk& w, ProgramSession& s, QDialog* form, const QString& company, bool optionsFilled);

// The PDF against the screen: the company, every price line with its price in the price
// detail and its total equal to the grid's, the gross price equal to the quotation form's and
// to the grid's total with the base accessories, the entered option among the optional
// accessories with its quantity.
void checkQuotationPdf(Walk& w, kv::TDM1& dm, const QuotationSeen& q, const ShownPrices& shown,
                       const OptionsSeen& options, const QString& company);

// The whole main road of a program: chart, choices, options, quotation, PDF, back to the
// start form.
void walkMainRoad(Walk& w, ProgramSession& s, const CatalogueProgram& p);

} // namespace catwalk
