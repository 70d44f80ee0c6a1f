#pragma once
// Number fields of the forms checked where they are typed (KvNumberField.h), answered with the
// program's message in the user's language.

#include <KvNumberField.h>
#include <KvNumberRule.h>

#include <QLineEdit>
#include <QString>
#include <functional>

namespace kv {
class TDM1;

// How a form shows its messages (the standard message dialog on the edit's window when empty).
using ShowText = std::function<void(const QString& text)>;

// Installs the rule on `edit`; a refused text is answered by one message (preceded by `field`
// and a colon when given).
ui::NumberField* numberField(TDM1& dm, QLineEdit* edit, const NumberRule& rule, const QString& field = QString(),
                             ShowText show = {});

// Flags a value the form has just loaded that its rule does not accept (a value stored before
// the rule existed): one message naming `field`; the value stays as it is. True when it is
// accepted.
bool flagStoredValue(TDM1& dm, ui::NumberField* field, const QString& fieldName, ShowText show = {});

// The common rules.
inline constexpr NumberRule QuantityRule{1, 9999, 0, true};        // quotation quantity, may stay empty
inline constexpr NumberRule DiscountRule{0, 100, 2, true};         // discount in %, may stay empty
inline constexpr NumberRule OptionQuantityRule{0, 9999, 0, true};  // options grid quantity
inline constexpr NumberRule MarkUpRule{0.5, 10, 4, false};         // group mark-up factor
inline constexpr NumberRule TypedPriceRule{0, 9999999, 2, false};  // a typed price (decimals: the currency's)
inline constexpr NumberRule GrossPriceRule{0, 999999999999.0, 2, false}; // a quotation's gross price (decimals: the currency's)
// The currency table's largest rate and price coefficient: with the largest mark-up a price is
// at most 100 000 times its list price in euros.
inline constexpr double CurrencyRateMax = 1000;
inline constexpr double CurrencyCoeffMax = 10;

} // namespace kv
