#pragma once
// The seeded random walk of one program on the assembled run tree: from a seed, a bounded
// sequence of steps, each chosen among what the form on top offers (its buttons, tick boxes
// and radio items, the program's places to point at and click: chart bars, drawing zones,
// size buttons; good values typed where the program takes them; quantities in the options
// grid; lists; each form's ways out: its buttons, its close box, Escape), all through input
// events at the widgets' own positions. The walk prints at random points: a print button,
// the chain it opens answered by the walk itself, the quotation written to a PDF with its CSV
// lists through Qt's save dialog.
//
// The walk takes the changes users make after configuring as any other step: the language of
// every form's language list, a new selection of another size, the unit's choices, modules
// added and deleted, the currency and mark-up changed from the configuration form, typed values
// of its forms (the exchanger form's pressure); it prints gross quotations and net ones with a
// discount typed.
//
// At every step: the program is alive, no message repeats itself within the step, the form on
// top is one the step could reach (the form it was taken on, one it opened, or the one below
// when it closed), one click opens one form, no form shows a disabled item chosen where its
// group offers another, a form shows in its kept fields what it was left with, and a change of
// the price settings reprices the unit's lines. After every print the document is compared
// with the screen (in net prices each amount less the discount), every printed line with the
// language rule, and the whole document and both CSV lists with those of the same
// configuration reached by the shortest road in a newly started program (the program started
// with the user's settings of the print, its language among them; the pointer straight to the
// size, no earlier units, no passes of the pointer, no forms only looked at, no language lists;
// the unit form's choices and the options taken in the order that reaches the walk's final
// ones; the changes that rightly undo earlier choices, such as Clear unit, in one table).
//
// A failure names the seed and lists the steps, one "form | action" a line; the steps replay
// as they were recorded:
//   KV_RANDOMWALK_SEED=17          only that seed (of every program the test runs);
//   KV_RANDOMWALK_STEPS=<file>     the steps of that file, one a line, instead of a seed's;
//   KV_RANDOMWALK_SEEDS=40         that many seeds more after the fixed ones;
//   KV_RANDOMWALK_LENGTH=120       the number of steps of a walk (default: the program's);
//   KV_RANDOMWALK_TRACE=1          every step written to stderr as it is taken (2: with what
//                                  the form offered);
//   KV_RANDOMWALK_TIME=600         the seconds a seed's test may take (default 180; ctest ends a
//                                  test after 300: run the test program itself for more).
//
// No wait of a walk is without its end: when the test's time is spent the walk fails, takes no
// step more and closes its forms (a form that refuses its ways out is closed, else hidden, which
// ends its loop); a test that still has not ended (a handler that never returns) is ended by a
// watchdog with its seed and the steps so far, before ctest's timeout.

#include <ScreenVsDocument.h>
#include <SuiteWalk.h>

#include <ProgramProfile.h>

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <optional>
#include <memory>
#include <ostream>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QTableWidget;

namespace kv {
class TDM1;
}

namespace kvrandom {

using kvsuite::Walk;

// The walk's own numbers: the same seed gives the same choices on every machine.
class Rng {
public:
    // The seed is mixed first: neighbouring seeds give unrelated sequences.
    explicit Rng(quint64 seed) : m_s(seed ^ 0x2545F4914F6CDD1Dull) { m_s = next() ^ (seed * 0xD1B54A32D192ED03ull); }
    quint64 next() {
        quint64 z = (m_s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    quint64 m_s;
};

// What a step does, for the choice of the next one and the shortest road.
enum class Kind {
    Press,    // a button pressed
    Tick,     // a tick box set (its name carries the state it is set to)
    Radio,    // a radio item chosen
    Type,     // a good value typed into an edit
    Cell,     // a quantity typed into a grid cell, a grid's tick
    Choose,   // an item chosen in a list
    Hover,    // the pointer rests on a control (a preview)
    Place,    // a place of a picture or chart pointed at and clicked (a size, a zone)
    WayOut,   // the form's close box or Escape
    Print,    // the form's print button: the chain to a PDF
    Answer,   // a message answered
};

struct Action {
    QString name; // stable on its form: the replay finds it by this name
    Kind kind = Kind::Press;
    int weight = 10;
    std::function<void(Walk&)> run;
};

// Good values the walk may type into an edit of a form (or choose in a list).
struct Entry {
    QRegularExpression form; // the form's objectName
    QString edit;            // the edit's (or list's) objectName
    QStringList values;
    // Values that depend on what the form shows (an airflow in the unit it is shown in);
    // when set, `values` is not used.
    std::function<QStringList(QWidget* form)> valuesOn;
};

// One print of a walk: where it was taken, what it wrote, and the road to its configuration.
struct Print {
    int step = 0;            // index of the step that wrote it
    QString pdf;             // the document written
    kvsuite::PrintedDocument document; // as it was read back (its folder goes with its program)
    QByteArray settings;     // the user's settings the shortest road starts with: the walk's at its
                             // start, with what the steps off the road stored in them
    QStringList road;        // the shortest road to the configuration, ending with the print
    // How the walk last left each form: a form that the shortest road meets without a step of
    // its own (one the walk's program showed of itself) is left the same way.
    QHash<QString, QString> exits;
    QStringList figures;     // the technical figures read off the document
    QStringList checks;      // where the document and its CSV lists differ from the screen
    int language = 0;        // the program's language when it wrote the document (1 to 4)
    bool net = false;        // a quotation in net prices, with the discount typed
    QString discount;
    // The options read against it at prices carried from the price settings their form showed
    // them in (a currency or mark-up changed since).
    int optionsInOtherSettings = 0;
};

// The walk of one seed (or of a recorded step list) on a started program.
struct WalkOutcome {
    QStringList steps;       // "form | action", in order
    QStringList failures;    // each with the step number it happened at
    QStringList notes;       // a replay's steps passed over (their form did not come)
    QVector<Print> prints;
    bool ended = false;      // the program ended
    std::string report(quint64 seed) const;
};

// A program started for a walk: its main form shown, a folder for the documents it writes.
struct Started {
    QWidget* main = nullptr;
    QString outDir;
    std::shared_ptr<void> keep; // what keeps the program running (its session)
    kv::TDM1* dm = nullptr;     // its data module, for the rules of its documents
};

// What the unit form a print starts from shows of the unit itself.
struct UnitShown {
    QString designation;                   // empty: not checked
    QVector<kvsuite::ShownArticle> lines;  // its own price lines
    QStringList totals;                    // the total of each of its price grids (their last row)
    // The result figures its form shows, each a caption with its value and unit (a caption left
    // empty: the second line of the row above, as "kcal/h" under "kW"). Each must be printed
    // on a line of the document: the value with its unit right after the caption (a bracketed
    // remark such as "(in/out)" between them).
    struct Figure {
        QString caption, value, unit;
    };
    QVector<Figure> figures;
};

// Where a shown figure is not printed as the form shows it: empty when some line of the
// document prints it.
QString figureNotPrinted(const QStringList& documentLines, const UnitShown::Figure& f);

// What a program's walk knows of it besides what its forms offer.
struct Program {
    QString name;                                  // the test's name
    QString key;                                   // the launcher's product key
    std::function<kv::ProgramProfile()> profile;
    // How the program starts when it is not by its program block on a copy of the run tree with
    // a new user (the launcher); `beforeStart` writes the user's settings.
    std::function<Started(const std::function<void()>& beforeStart)> start;
    int length = 60;                               // steps of a walk
    std::vector<quint64> seeds;                    // the seeds CI runs
    // Machine settings (section, name, value) the installation sets before start.
    std::vector<std::array<QString, 3>> machine;
    std::vector<Entry> entries;                    // good values for the program's edits
    // The program's own actions on a shown form (chart bars, drawing zones, size pictures).
    std::function<void(QWidget* form, std::vector<Action>& out)> actions;
    // The weight of an action on a form, where the program's roads need another than the
    // kind's (a button that calculates, taken more often than the print that needs it).
    std::function<int(QWidget* form, const Action& a)> weight;
    // Controls the walk leaves alone (a tile that starts another program, the main form's way
    // out that ends the program).
    std::function<bool(QWidget* form, QWidget* control)> skip;
    // Forms on which every list offers its first items (the launcher's filters).
    QRegularExpression listForms{QStringLiteral("^$")};
    // The print buttons (objectNames) of the forms that carry one, by form objectName.
    QHash<QString, QStringList> printButtons;
    // The forms the walk may only look at (besides the about and help forms, the plan viewer,
    // the noise-rating curves, the translation editor: kDetourForms): the shortest road leaves
    // their visits out. Every other form visited and left (a fan form, a coil form, the test
    // room, the options form, a settings form opened from a configuration) stays on it with
    // every step taken on it.
    QRegularExpression detourForms{QStringLiteral("^$")};
    // The unit forms (a configuration form, a candidate list, a detail form): a visit of one
    // that has closed is an earlier unit, off the shortest road.
    QRegularExpression unitForms{QStringLiteral("^$")};
    // Forms that one action may open more than once (the supply and extract fan forms of an
    // offer), by objectName.
    QRegularExpression chainForms{QStringLiteral("^$")};
    // The main form is the unit's own form (a coil form): the shortest road takes its steps as
    // it takes those of a configuration form, not only what opened the road's forms.
    bool mainFormIsUnit = false;
    // Whether a form stands still (a chart that has unrolled): the walk waits for it before it
    // looks at what the form offers.
    std::function<bool(QWidget* form)> ready;
    // The technical figures of a written document (default: technicalFigures).
    std::function<QStringList(const QString& pdfText)> figures;
    // What the unit form a print starts from shows of the unit itself when the quotation is
    // written: its designation, its own price lines (its price grids; a code without price
    // where the form shows no price) and each grid's total. Every print is read back against
    // them, in the document and the CSV lists. Unset, or no line: not compared.
    std::function<UnitShown(QWidget* unitForm)> unitShown;
    // The options form that the print button itself opens (the unit's options not looked at
    // yet) is compared with the document as one left before the print.
    bool optionsInPrintChain = false;
    // Forms whose Escape and close box end them as their own close button does: the shortest
    // road leaves them by that button (by form objectName, the button's step), whichever way
    // the walk took (besides kOwnClose, which holds for every program).
    QHash<QString, QString> ownClose;
    // The unit form's button that opens the options form (objectName).
    QString optionsButton = QStringLiteral("BitBtnWithColor2");
    // An option whose base tick follows the unit's choices for as long as the user set neither
    // its quantity nor its base tick (nor ticked every row): whether the unit as its form shows
    // it when the quotation is written takes the option `code` as base supply. Unset, or no
    // answer: the option as the options form showed it when it was last left.
    std::function<std::optional<bool>(const QString& code, QWidget* unitForm)> optionBaseNow;
    // Whether the program offers the option `code` for the unit as its form shows it when the
    // quotation is written; an option it does not offer is not printed, whatever was typed for
    // it. Unset: every option the options form showed is offered.
    std::function<bool(const QString& code, QWidget* unitForm)> optionOfferedNow;
    // The unit form carries what the earlier units were left with (the composer's module
    // browser): the shortest road takes the earlier units again.
    bool earlierUnits = false;
    // The unit form's buttons that leave it (a new selection), by step name: where the walk's
    // form refused them the shortest road leaves them out.
    QRegularExpression unitWaysOut{QStringLiteral("^press (.*/)?Menu1$")};
    // The buttons back of the unit form's pages (a coil page in front of the form): the
    // shortest road leaves a page its choices brought in front where the walk's form had none.
    QStringList pageBacks;
    // The tick box whose right click brings a page behind to the front again while it is
    // ticked (objectName; empty: none): the choices of a page behind are noted too, and the
    // shortest road sets them as a user does, the page brought forward by that right click.
    QString pageOpener;
};

// The forms of every program whose Escape and close box end them as their own close button
// does (the options form, the exchanger form): the shortest road leaves them by that button.
extern const QHash<QString, QString> kOwnClose;


// The forms that leave a unit as it was, in every program: the translation editor (left at
// once), the about and help forms, the plan viewer, the noise-rating curves.
extern const QRegularExpression kDetourForms;

// The languages of the sample catalogue that have their texts, as the language lists name them.
extern const QStringList kLanguages;

// The technical figures of a document's text: its lines that hold a figure followed by a
// technical unit (Pa, rpm, W, kW, A, V, %, m³/h, m³/s, m/s, °C, g/kg, kg, mm, dB), less the
// header lines of the pages (date, page, reference) and the price lines (an amount and its
// currency).
QStringList technicalFigures(const QString& pdfText);

// Where a document written by a walk and the one of its shortest road differ: the pages line
// for line, their headers' date, time, page and version left out, and both CSV lists line
// for line ("was": the shortest road's, "now": the walk's); empty when they are the same.
QStringList documentDifferences(const kvsuite::PrintedDocument& walked, const kvsuite::PrintedDocument& reference);

// Where the lines of a document (and of its CSV lists) are not in the language it was written
// in (1 to 4): the language rule of printed lines, one finding a line.
QStringList languageFindings(int language, const kvsuite::PrintedDocument& document);

// Walks one seed (or `replay`, a recorded step list) on a fresh session of the program, within
// the test's time.
WalkOutcome walk(const Program& p, quint64 seed, const QStringList& replay = {});

// The test of a seed: the walk, then each of its prints against the shortest road in a program
// started anew in the print's language (one program per language and road, shared by the prints
// that take the same road in the same language), whose document, CSV lists and technical
// figures must equal the walk's; GoogleTest failures with the seed and the steps.
void runSeed(const Program& p, quint64 seed);

// The seeds of the test programs: the program's own (or KV_RANDOMWALK_SEED's), then
// KV_RANDOMWALK_SEEDS more.
std::vector<quint64> seedsOf(const Program& p);

// The test program of a group of programs: one test "RandomWalk.<program>_seed<n>" per program
// and seed (ctest runs them side by side), each running runSeed.
int walkMain(int argc, char** argv, std::vector<Program> programs);

// The weight of the configuration form's currency menu (`currencyMenu`, a step name pattern):
// taken often enough that a walk changes the currency after configuring and prints after it;
// other actions keep theirs.
std::function<int(QWidget* form, const Action& a)> currencyOften(const QString& currencyMenu,
                                                                 std::function<int(QWidget* form, const Action& a)> other = {});

// The entries every program's shared forms take: the mark-up form's coefficient, the exchanger
// form's pressure, and the language lists of the forms named by `languageForms` (a regular
// expression on objectName).
std::vector<Entry> settingsEntries(const QString& languageForms = QStringLiteral("^(Frm_Menu|Frm_Main)$"));

// The unit's lines of a configuration form: the price lines of its price grid `grid` (code,
// text, price) and the grid's total (its last row), the first line's text as the unit's
// designation when `designated`.
std::function<UnitShown(QWidget* unitForm)> priceGridLines(const QString& grid, bool designated = true);
// The lines and the total of one more price grid of the unit (a coil section's).
void addPriceGrid(UnitShown& unit, const QTableWidget* grid);

// --- helpers for the programs' own actions ---

// The bars of a catalogue's model chart ("PanelM04tC" ...): each pointed at and clicked.
void chartBars(QWidget* form, std::vector<Action>& out, int weight = 12);
// The zones of a drawing (a picture that follows the pointer): every place where the pointer
// shows another picture or hint, as a place to click; each place also as a hover.
void drawingZones(QWidget* form, QWidget* image, std::vector<Action>& out, int weight = 4);
// The size buttons of a start form: each as a hover (the preview) and as a click that opens it.
void sizeButtons(QWidget* form, const QStringList& names, std::vector<Action>& out, int weight = 12);

// The name of a form as steps name it.
QString formKey(const QWidget* form);
// A control's place on its form as steps name it.
QString pathOf(const QWidget* form, const QWidget* control);

} // namespace kvrandom
