#pragma once
// The menu forms of a catalogue program's main forms, each opened and closed as a user would
// (its button, its close box, Escape), with what must hold after each: the program runs, the
// form it came from is on top, and what that form shows is as it was.

#include "CatalogueWalk.h"

namespace catwalk {

enum class CloseBy { Button, CloseBox, Escape };

// A form a main form offers: the control that opens it, its name for the log, how to know it
// and the objectName of its own close button (empty: it has none).
struct MenuForm {
    QString opener;
    QString name;
    std::function<bool(QWidget*)> is;
    QString closeButton;
    CloseBy close = CloseBy::Button;
};

// The start form's menu forms: Company, Currency, Units, Mark-up, About.
std::vector<MenuForm> startFormMenus();
// The configuration form's: Company, Units, About and the plan viewer where the form has one
// (which keep the options entered), then Currency and Mark-up (after which the options are
// filled again, as their Part has it).
std::vector<MenuForm> configurationFormMenus(QWidget* form);

// Opens the form by a click on its opener, closes it the menu's way, and checks that `from`
// is back on top and shows what `shown` read before.
void openAndClose(Walk& w, QWidget* from, const MenuForm& m, const std::function<QString()>& shown);

// What a configuration form shows: every radio group's item, every box, both price grids and
// the title.
QString configurationShown(QWidget* form);
// What the start form shows: its title, menu captions and the chart's rows and scale.
QString startFormShown(QWidget* start);

// The whole menu-form walk of a program: the start form's menu forms, then a size's
// configuration form (choices and an option entered first) with its menu forms, its coil page
// where it has one (the close refused while it is in front, its own button back), and "New"
// back to the start form.
void walkMenuForms(Walk& w, ProgramSession& s, const CatalogueProgram& p);

} // namespace catwalk
