#pragma once
// Forms that the programs create without a parent widget (owned by the application and
// released by their caller) still belong on screen to the form that opened them.
//
// Once installed, every modal window shown with neither a parent widget nor a transient
// parent takes as its transient parent the window that opened it: the modal form on top,
// else the active window, else the modal form shown last that is still open (a form that
// hideWhile() keeps off screen while this child runs), else a window that hideWhile() keeps
// off screen (the main form hidden while its child runs), else the form on screen. It then
// stays over its opener, and Qt counts it as a secondary window:
// closing it never closes the program's last primary window, so it never ends the program.
// The program's main form, shown without a modal loop and with nothing open before it,
// stays the primary window whose closing ends the program.
//
// A window whose transient parent was given this way keeps it while it lives; one whose
// opener has been deleted takes a new opener when it is shown again.

class QApplication;
class QWidget;

namespace kv::ui {

// Installs the rule on the application (once; later calls do nothing).
void installOpenerRule(QApplication& app);

// The window that a modal window shown now, other than `shown`, would sit over (null when
// no window of the program is open).
QWidget* openerFor(const QWidget* shown);

} // namespace kv::ui
