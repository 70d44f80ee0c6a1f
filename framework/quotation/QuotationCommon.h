#pragma once
// What both quotation forms share: the certificate option presets, the documentation-language
// list, the discount factor of the printed prices and the texts of the forms' own messages.

#include <CrmTypes.h>

#include <QString>
#include <QStringList>

namespace kv {
class TDM1;
bool parsePresetBool(const QString& text, bool& value);
}

namespace kv::quotation {

// Text keys of the quotation forms' own messages.
namespace keys {
inline constexpr const char* PresetNotBoolean = "txt9432";  // %1 value name, %2 its text, %3 the file
inline constexpr const char* DocumentFailed = "txt9201";    // followed by the reason
inline constexpr const char* CsvFailed = "txt9202";         // followed by the reason
inline constexpr const char* PlainFormInstead = "txt9203";  // after the CRM failure
inline constexpr const char* ProgramNotStarted = "txt9204"; // followed by the program
} // namespace keys

// A machine preset read as a boolean (the data module's reading).
using ::kv::parsePresetBool;

// The states of the certificate options when a form is created.
struct CertificatePresets {
    bool pebVisible = false;
    bool pebChecked = false;
    bool lot6Checked = true;
    bool graphEnabled = true;  // the with-graph radio button
    bool graphSelected = true; // with graph (true) or without graph (false)
};
// From the user's language, the brand icon and the machine presets "wwCheckBoxPEB.Checked",
// "wwCheckBoxLOT6.Checked" and "RadioButtonAvecGraphLOT6.Enabled" under the machine key
// "Kalvor Group\<title>\Customize". A missing preset keeps the design state, or with
// `missingReadsFalse` reads false; one that is not a boolean keeps the design state and adds a
// message (text of keys::PresetNotBoolean) to `messages`. `lot6Design`: the Ecodesign box's
// design state. `pebEveryLanguage`: the PEB box is shown for every language (else for
// languages 2 and 3 only).
CertificatePresets certificatePresets(TDM1& dm, QStringList* messages = nullptr, bool lot6Design = true,
                                      bool pebEveryLanguage = false, bool missingReadsFalse = false);

// The 9 items of the documentation-language list: the languages 1 to 7, 9, and "2 / 3".
QStringList documentationLanguages(TDM1& dm);

// CoeffRemise: 1 with gross prices; else 1 - d/100 where d is the stored discount text in the
// program's number format, 1 when that is not a number.
double coeffRemise(bool showPrixBrut, const QString& storedDiscount);

// The translated text of a key followed by a blank and the detail when there is one.
QString messageText(TDM1& dm, const QString& key, const QString& detail = QString());
inline QString messageText(TDM1& dm, const crm::Failure& f) { return messageText(dm, f.key, f.detail); }

// The gross-price text the opening program puts into the forms: fixed, 8 significant digits,
// the decimals of Commun\User "decimales" (default 2).
QString grossPriceText(TDM1& dm, double price);

} // namespace kv::quotation
