#pragma once
// What the walks of this folder share: every way out of a form (its button, its close box,
// Escape), the options form filled and left one of those ways with what its grid showed noted,
// the quotation form written to a PDF with its CSV lists, and the written quotation read back
// against the screen (kvsuite::ScreenVsDocument).

#include <ScreenVsDocument.h>
#include <SuiteWalk.h>

#include <QString>
#include <QTimer>
#include <QVector>
#include <functional>
#include <vector>

class QAbstractButton;

namespace kv {
struct ProgramProfile;
class TDM1;
class TFrm_Options;
}
namespace kv::quotation {
class QuotationFormBase;
}

namespace waysout {

using kvsuite::Walk;

enum class Way { Button, CloseBox, Escape };
inline constexpr Way kEveryWay[] = {Way::Button, Way::CloseBox, Way::Escape};
QString nameOf(Way way);

// Leaves `form` the way given (`button` for Way::Button). Way::CloseBox is the close box of its
// title bar, or the window system's close (Alt+F4) where the title bar has none.
void leave(Walk& w, QWidget* form, Way way, QAbstractButton* button);

// On the options form: `qty` typed as the quantity of the first priced row without one (of the
// first priced row where all have one; nothing typed when `qty` is empty), then what the grid shows is noted in `shown` and the form is left
// the way given.
void fillAndLeaveOptions(Walk& w, kv::TFrm_Options* o, const QString& qty, Way way, QVector<kvsuite::ShownArticle>& shown);

// What the walk saw of one quotation and the document it wrote.
struct Quotation {
    kvsuite::ShownQuotation shown;
    QString pdf;
};

// On the quotation form: the gross price and currency noted into `q.shown`, the CSV lists
// asked for, the PDF written to `q.pdf` through the save dialog.
void writeQuotation(Walk& w, kv::quotation::QuotationFormBase* form, Quotation& q);

// Before a click on a program's print or quotation button (`button` names it in the steps): the
// options form, when it comes first, is left by `way` with its grid noted in `options`; then the
// quotation form writes `q`. `q` and `options` must live until the click has returned.
void expectOptionsThenQuotation(Walk& w, const QString& button, Way way, Quotation& q, QVector<kvsuite::ShownArticle>& options);

// The options button of `form` once for each way out: the options form gets one quantity more
// (2 the first time, then 3, 4) and is left that way; after each, `print(round)` (from 1) writes
// a quotation, the options as the grid showed them are added to its noted screen, and
// `check` reads it back.
void everyWayOutOfTheOptionsForm(Walk& w, QWidget* form, QAbstractButton* optionsButton,
                                 const std::function<Quotation(int round)>& print,
                                 const std::function<void(const Quotation&)>& check);

// While it lives, a message box on top fails the walk with its text and is answered.
class NoMessage {
public:
    explicit NoMessage(Walk& w);

private:
    QTimer m_poll;
};

// The currency button of a form: the row of `currency` clicked in the currency form, which is
// then closed by its button.
void chooseCurrency(Walk& w, QAbstractButton* currencyButton, const QString& currency);

// The mark-up button of a form: `markUp` typed into the mark-up form, which is then closed by
// its button.
void typeMarkUp(Walk& w, QAbstractButton* markUpButton, const QString& markUp);

// On `form`: the options button, quantity 2 typed for an option and the form left by its button;
// then `change` (another currency, another mark-up); `afterChange` (what the program asks again
// after it, if anything); the options button again. Each option chosen must show the same
// quantity and tick with another price. Returns the options as shown the second time.
QVector<kvsuite::ShownArticle> optionsThroughAPriceChange(Walk& w, QWidget* form, QAbstractButton* optionsButton,
                                                          const std::function<void()>& change,
                                                          const std::function<void()>& afterChange = {});

// A price change of the form's menu: its button's name, what the walk does on its form, the
// currency the quotation then shows (empty: as before).
struct PriceChange {
    const char* name;
    std::function<void(Walk&, QAbstractButton*)> apply;
    QString currency;
};
// Another currency (USD) and another mark-up (1,3).
const std::vector<PriceChange>& priceChanges();
// Each price change in a new session of program `key`: `walk` runs in its application loop
// (a message box fails it), and the walk must pass.
void eachPriceChange(const QString& key, const std::function<kv::ProgramProfile()>& profile,
                     const std::function<void(Walk&, kvsuite::ProgramSession&, const PriceChange&)>& walk);

// The quotation written after `change`: in its currency, if it names one, and as the screen
// showed it.
void expectChangedQuotation(Walk& w, kv::TDM1& dm, const Quotation& q, const PriceChange& change);

// A kept copy of a written document (the session's folder goes with it), in the suite's folder,
// under the running test's name and `name`.
QString keepDocument(const QString& pdf, const QString& name);

// The written quotation against what the walk noted of the screen: each difference a failure.
void expectDocumentShowsScreen(Walk& w, kv::TDM1& dm, const Quotation& q);

// The technical figures of two quotations of one configuration are the same.
void expectSameFigures(Walk& w, const QString& walked, const QString& shortest);

// A figure a form showed when it was left: its value and unit, and which form and row.
struct Figure {
    QString where;
    QString value;
    QString unit;
};

// A shown value label of the form: its text when the label is on screen, else empty.
QString shownText(QWidget* form, const QString& name);

// Where the document does not print a figure as the form showed it (empty when it does): some
// line must carry the number, the same to the fewer decimals of the two, followed by its unit.
QString notPrinted(const kvsuite::PrintedDocument& doc, const Figure& f);

} // namespace waysout
