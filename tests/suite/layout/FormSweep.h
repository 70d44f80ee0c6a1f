#pragma once
// The layout check of one program: the program started on a copy of the run tree in each
// language it offers, every form opened as the user reaches it and looked at by the layout
// rules. From each form the sweep presses every visible, enabled button and tick box (a tick
// box twice, so that it ends as it was), every menu entry, and the program's own places to
// click (a chart's rows, a drawing's zones); every radio item is chosen once; every grid, list
// and picture is double-clicked; a form that comes up is looked at and swept in its turn, then
// closed (a message is looked at and answered, a file dialog cancelled). A form met again is
// looked at again (its state differs) but not swept again. Every window the run shows is
// recorded: one that no rule looked at is a finding.

#include "LayoutRules.h"

#include <ProgramProfile.h>

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

class QAbstractButton;
class QComboBox;
class QWidget;

namespace kvlayout {

// Something the sweep does on a form besides its buttons. `target` (when given) is the
// control the action clicks at `at` (its centre when -1): an action whose control lies under a
// page in front waits until the sweep has brought the control's page forward.
struct Action {
    QString name;
    std::function<void()> run;
    QPointer<QWidget> target{};
    QPoint at{-1, -1};
    // Done after the form's buttons even when the target's actions come first (a mode that
    // would take the buttons' forms away).
    bool last = false;
    // An action that mostly does nothing (a double click on a grid or a picture): the form is
    // looked at again afterwards only when it shows something else.
    bool quiet = false;
};

// A value the installation's machine settings hold before the program starts (a dealer's
// preset that shows more sizes, say).
struct MachineValue {
    QString section, name, value;
};

// A page of a form that the user never brings forward in a program (the control that raises
// it is hidden or disabled in every state the user reaches): what lies on it is not asked of
// the sweep, and is reported with the reason.
struct ClosedPage {
    QString form;   // regular expression on the form's name as the report gives it (without its state)
    QString page;   // the page's object name
    QString reason; // why the user never sees it, in words
};

struct Target {
    QString key; // the program's key in the run tree ("KEV")
    std::function<kv::ProgramProfile()> profile;
    std::vector<Overlay> overlays;
    // The program's own actions on a shown form (none by default), done after the form's
    // buttons, or before them (actionsFirst: what the user does first on the form, before a
    // button that closes it).
    std::function<std::vector<Action>(QWidget* form)> actions;
    bool actionsFirst = false;
    // Buttons the sweep leaves alone (what starts another program, for example).
    std::function<bool(QWidget* form, QAbstractButton* button)> skip;
    // What the user enters on a form each time it comes up, before the sweep presses anything
    // (the duty on a start form, a coil's temperatures on each coil form).
    std::function<void(QWidget* form)> enter;
    // The main form's controls move for a while after it comes up (a chart that unrolls): it
    // is looked at once its controls have kept their places this long, in milliseconds.
    int settleMs = 0;
    // The forms the user reaches in this program (regular expressions on the form's name as
    // the report gives it, "kv::TFrm_Options Frm_Options"): a form the sweep does not reach
    // fails the check, named.
    QStringList expect;
    // Machine settings written before the program starts, for every pass.
    std::vector<MachineValue> machine;
    // The user's settings written before the program starts (a mode the user switched on).
    std::vector<MachineValue> user;
    // The state of a form that makes it another form to sweep (a detail form with a duty and
    // one without): added to the form's name in brackets ("... Frm_Detail_ECM [duty]"); empty:
    // none. A form met again in another state is swept again.
    std::function<QString(QWidget* form)> state;
    // What a look at a form notes beside its name among the states looked at, without making
    // it another form to sweep (the size a configuration form shows: "... Frm_Main (300T)");
    // empty: nothing. Target::expect may name such a look.
    std::function<QString(QWidget* form)> mark;
    // Another check's look at the forms the sweep reaches (typing into their fields, say):
    // called once per form (class and object name), after the sweep's first look at it and
    // before it presses anything there; never for a message or Qt's standard dialogs. A modal
    // form it opens is its own to answer; when the form closes in it, the sweep goes on with
    // the form that opened it.
    std::function<void(QWidget* form)> visit;
    // The same look after each of the sweep's actions on a form that leaves it up (a choice, a
    // page brought forward: other fields may show now); the same rules as `visit`.
    std::function<void(QWidget* form)> afterAction;
    // Another check's last look at a form, once the sweep has done all it could there and the
    // form is still up (storing what the form's own closing button stores, say): called once
    // per form; the form may close in it.
    std::function<void(QWidget* form)> leave;
    // Pages no state of this program brings forward (ClosedPage).
    std::vector<ClosedPage> closedPages;
};

struct SweepResult {
    QList<Violation> violations; // without repeats
    QStringList forms;           // the forms swept, in order (with their state, Target::state)
    QStringList states;          // every form and state looked at, once each (with its mark, Target::mark)
    QStringList messages;        // messages the program showed on the way (answered)
    QStringList problems;        // where the sweep itself could not go on
    QStringList notes;           // controls the sweep could not reach (covered, outside)
    QStringList unpressed;       // "form | action": what the sweep could not get to on a form it swept
    QStringList closed;          // "form | action | reason": left on a page the program never brings forward
    QStringList hinted;          // grid cells cut in the cell and shown whole in the grid's hint (checkForm)
    QStringList dumps;           // the widgets of each form (KV_LAYOUT_DUMP set)
    // "window | how it came up": windows the run showed that no rule looked at (shown and
    // gone before a look, or opened where the sweep does not look).
    QStringList unlooked;
    QStringList qtDialogs;       // Qt's own dialogs (file, print, colour) that came up, cancelled unlooked
};

struct Language {
    int id;
    QString name;
};
// The languages of the run tree whose texts exist.
std::vector<Language> languagesWithTexts();
void PrintTo(const Language& l, std::ostream* os);

// Sweeps `target` in language `languageId` on a fresh copy of the run tree; each look at a
// form also holds its texts to the language (languageFindings, the printed-language rule).
SweepResult sweep(const Target& target, int languageId);
// Sweeps the shown window `main` and what it opens (a form of a test's own), from inside the
// application's loop as the programs run; each look holds the texts to `foreign` when given.
SweepResult sweepWindow(QWidget* main, const Target& target, ForeignRule foreign = {});
// The forms of `expected` (Target::expect) that the sweep did not look at, each as a
// failure naming it.
QStringList unreached(const SweepResult& r, const QStringList& expected);

// The actions the sweep could not press (SweepResult::unpressed), each as a failure naming the
// form and the control.
QStringList unpressedFailures(const SweepResult& r);

// The windows the run showed that no rule looked at (SweepResult::unlooked), each as a failure.
QStringList unlookedFailures(const SweepResult& r);

// The texts that stand as they are in every language (fixed_texts.txt): the language rule
// passes them over (LayoutRules.h, FixedText).
const std::vector<FixedText>& fixedTexts();

// The violations of `program` that known_violations.txt lists ("form | control | kind"):
// reported by the check without failing it until they are mended.
QStringList knownViolations(const QString& program);
bool isKnown(const Violation& v, const QStringList& known);

// The report lines of a result, "language | form | control | kind | detail".
QStringList reportLines(const SweepResult& r, const QString& language);

// The test program of one target: one test per language, each failing on any violation.
int layoutMain(int argc, char** argv, Target target);

// Stacks of the framework's forms that several programs show.
// The coil form: its result panel and its special-coil panel lie over the logo picture, in
// the same place (the logo shows until a coil is calculated or the special coil is chosen).
Overlay coilFormLayers();
// Types into the coil form the air and fluid temperatures of a duty (0 heating, 1 cooling,
// 2 condensing, 3 evaporating): air inlet, humidity, fluid inlet (or condensing/evaporating
// temperature), fluid outlet.
void typeCoilDuty(QWidget* coilForm, int duty);

// Helpers for targets.
QWidget* child(QWidget* form, const QString& objectName);
// Types `text` into the line edit of that name on `form` as the user does (select, type, Tab).
void type(QWidget* form, const QString& objectName, const QString& text);
// The size rows of a catalogue's model chart on `form` ("PanelM04" ...), as actions that
// point at a row and click it (the configuration form of that size).
std::vector<Action> chartRowActions(QWidget* form);
// A module composer's print button with a module in the unit (a print refuses an empty unit):
// the first module of the group `groupButton` added, then the print button pressed. Done before
// the form's buttons (Target::actionsFirst): they clear the unit and close the form.
Action composerPrintAction(QWidget* form, const QString& groupButton);
// The zones of a drawing `imageName` on `form`: the pointer passes over it every `step` pixels,
// and each place that shows another picture (a zone's highlight) or hint is clicked once.
std::vector<Action> zoneActions(QWidget* form, const QString& imageName, int step = 10);
// A click at a point of a widget, through the window, when it can be reached.
void clickAt(QWidget* w, QPoint at);
// Chooses the first item of a combo box whose text holds `part` (any case), as the user does
// with the keyboard from its first item; whether it shows that item.
bool chooseItem(QComboBox* combo, const QString& part);

} // namespace kvlayout
