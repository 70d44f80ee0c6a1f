#pragma once
// The texts of the catalogue as the forms and documents show them. A catalogue text (a price
// label, a component's text, a coil's label, a module's advice) is stored once for every
// language: the words it holds are text keys ("txt0944, 2 txt9311" is "Hot-water coil, 2
// rows"), shown in the user's language; its names, codes and figures are shown as they stand.

#include <QString>

#include <functional>
#include <optional>

namespace kv {

// The text with each text key it holds ("txt" and four digits, a word of its own) replaced by
// that key's text; a key without a text stays as it is.
QString CatalogueText(const QString& stored, const std::function<std::optional<QString>(const QString&)>& text);

// A price label as a price line prints it: without the heater markers that the price rules
// read in it ("IBA", "IBA_2H", "IBA_4H", "KW_IN", "KW_OUT", each a word of its own).
QString WithoutHeaterMarkers(const QString& label);

// A group's caption that a price line adds after its label as its first description (the
// coil application, the valve kit): in brackets, so that it does not read as the label's last
// words ("Chilled-water coil (Coil application)"); empty stays empty.
QString CaptionInLine(const QString& caption);

// The label and the text the line adds after it, with one space between them (also before
// an empty text); the label and its space left out when only markers made it.
QString MarkedLine(const QString& label, const QString& added);

// A coil's fluid as the coil library names it ("Water") in the user's language: the library's
// water by the text of txt9930 (when it has one), any other fluid's name as it stands.
QString FluidNameShown(const QString& libraryName, const std::function<std::optional<QString>(const QString&)>& text);

} // namespace kv
