#pragma once
// A message's whole text inside its box.

#include <QFont>
#include <QMessageBox>
#include <QString>

namespace kv::ui {

// A message's text as its box can show it whole: a run of characters without a space wider
// than a line of the box in `font` (a typed number of 300 digits, a long path) may break
// where it reaches the line's end (a zero-width break); other texts stay as they are.
QString breakableText(const QString& text, const QFont& font);
// Sets the text of a message box so (after its styling, in its label's font).
void setMessageText(QMessageBox& box, const QString& text);

} // namespace kv::ui
