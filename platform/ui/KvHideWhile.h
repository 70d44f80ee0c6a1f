#pragma once
// Hiding a form while a child form runs, then showing it again.
//
// In Qt, hiding a dialog that runs exec() ends its modal loop: QDialog::setVisible(false)
// exits the loop, so a form hidden with hide() while a child form is open is gone for good
// when the child closes. hideWhile() hides the form's window the way QWidget does it, which
// unmaps the window on every platform but leaves a running exec() of the form alone.
//
// Contract of hideWhile(form, child):
// - form null or not visible: child runs, nothing else happens.
// - Otherwise the window of form (form->window()) is hidden, then child runs. The window is
//   off screen and out of the modal stack while child runs; a loop that runs on it (its
//   QDialog::exec()) keeps running and returns only when the form is done, as before.
// - When child returns, or throws (the exception goes on to the caller after the window is
//   back), the window is shown again: same geometry and window state as before, raised and
//   active, and the widget that had the focus gets it back. A dialog shown again takes back
//   its modality.
// - The window is not shown again when it was deleted, when child already showed it, or when
//   it was finished meanwhile (QDialog::done, accept or reject): its exec() then returns that
//   result once child has returned.
// - Showing again sends the form a show event again; code that must run once per opening
//   keys on the first show only.
// - While the window is hidden, end the form with done(), accept() or reject(), not close():
//   closing a hidden dialog is refused by Qt's dialog and would leave its loop running.

#include <functional>

class QWidget;

namespace kv::ui {

void hideWhile(QWidget* form, const std::function<void()>& child);

// True while hideWhile() keeps this window off screen for a child form (the form is still open).
bool hiddenWhileChild(const QWidget* window);

} // namespace kv::ui
