#pragma once
// The shell: a file or an address opened with the desktop's program for it.

#include <QString>
#include <QUrl>

namespace kv::Shell {

// The address of a text as the shell takes it: a local path that exists becomes a file
// address, a text without a scheme a web address ("www.example.be" → http://www.example.be).
// Blank or unusable text gives an invalid address.
QUrl addressOf(const QString& text);
// Opens the address of the text with the desktop (QDesktopServices). False when the text
// gives no address or the desktop could not open it.
bool openLink(const QString& text);

} // namespace kv::Shell
