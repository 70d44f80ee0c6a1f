#pragma once
// The shell: web addresses opened with the desktop's browser.

#include <QString>
#include <QUrl>

namespace kv::Shell {

// The web address of a text: "http://" or "https://" addresses as they are, a bare host and
// path ("www.example.be/fiche") with "https://" before it. Blank text, another scheme
// ("file:", "mailto:", a program's own scheme) or an address that is not well formed gives an
// invalid address: data never make the desktop open anything but a web page.
QUrl webAddress(const QString& text);
// Opens the web address of the text with the desktop (QDesktopServices). False when the text
// gives no web address or the desktop could not open it.
bool openWebLink(const QString& text);

} // namespace kv::Shell
