#pragma once
// Qt's own texts (the buttons, labels and titles of the dialogs Qt draws itself: file, print,
// page set-up, colour, the standard buttons of message boxes) in the program's language.

#include <QLocale>
#include <QString>

namespace kv {

// Installs Qt's translations for `locale`'s language in the application, replacing those
// installed before; English needs none. Looks in the program's own "translations" folder
// beside it first (a run tree may carry them), then in Qt's translations folder. Returns
// whether Qt speaks that language now (false: no translation found, Qt stays in English).
bool useQtTranslations(const QLocale& locale);

// The language Qt's texts are in now ("fr"; "en" when none is installed).
QString qtTranslationsLanguage();

} // namespace kv
