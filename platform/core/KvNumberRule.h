#pragma once
// What a typed number field accepts: a range, a number of decimals (none: a whole number) and
// whether it may stay empty. The text is read with the program's number format; a full stop is
// read as the decimal comma ("1.15" is 1,15), as the forms turn a typed point into a comma.

#include <QString>

namespace kv {

struct NumberRule {
    double min = 0;
    double max = 0;
    int decimals = 0;          // 0: a whole number; otherwise at most this many decimals
    bool emptyAllowed = false; // an empty field is accepted (and means "not given")
};

enum class NumberCheck {
    Accepted,
    Empty,      // empty (or blanks only) while the rule wants a value
    NotANumber, // letters, two separators, ...
    NotWhole,   // decimals in a whole-number field
    TooManyDecimals,
    OutOfRange,
};

// The text as the number format reads it: blanks around removed, a single full stop (without a
// comma) read as the decimal comma.
QString numberTextOf(const QString& text);

// Checks `text` against the rule; `value` receives the number when it is accepted (0 for an
// accepted empty text).
NumberCheck checkNumber(const NumberRule& rule, const QString& text, double* value = nullptr);

// The rule's bounds as the messages show them ("0,5", "9999").
QString ruleMinText(const NumberRule& rule);
QString ruleMaxText(const NumberRule& rule);

} // namespace kv
