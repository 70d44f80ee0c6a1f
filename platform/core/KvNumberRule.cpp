/*
 * Decides whether a typed text fits a number rule and turns it into a value. The text is
 * normalised, parsed with tryStrToFloat, then tested for wholeness, range and number of decimals,
 * in that order; the first test that fails gives the result. A refused text leaves 0 in the value.
 */
#include "KvNumberRule.h"

#include "KvNumber.h"

#include <cmath>

namespace kv {

QString numberTextOf(const QString& text)
{
    QString t = text.trimmed();
    if (t.count(u'.') == 1 && !t.contains(u',')) t.replace(u'.', u',');
    return t;
}

NumberCheck checkNumber(const NumberRule& rule, const QString& text, double* value)
{
    if (value) *value = 0;
    const QString t = numberTextOf(text);
    if (t.isEmpty()) return rule.emptyAllowed ? NumberCheck::Accepted : NumberCheck::Empty;
    double v = 0;
    // No exponent form: a typed "1E5" is not what a user means by a price or a quantity.
    if (t.contains(u'e', Qt::CaseInsensitive) || !tryStrToFloat(t, v) || !std::isfinite(v)) return NumberCheck::NotANumber;
    const int comma = int(t.indexOf(u','));
    const int decimals = comma < 0 ? 0 : int(t.size()) - comma - 1;
    // Tested ahead of the range: with a minimum of 1, "0,5" gives NotWhole, not OutOfRange. "2,0"
    // has a decimal but equals its floor, so it goes on.
    if (rule.decimals == 0 && decimals > 0 && v != std::floor(v)) return NumberCheck::NotWhole;
    if (v < rule.min || v > rule.max) return NumberCheck::OutOfRange;
    if (rule.decimals == 0 && v != std::floor(v)) return NumberCheck::NotWhole;
    if (rule.decimals > 0 && decimals > rule.decimals) {
        // Trailing zeros beyond the decimals change nothing.
        const QString extra = t.mid(comma + 1 + rule.decimals);
        if (extra.count(u'0') != extra.size()) return NumberCheck::TooManyDecimals;
    }
    if (value) *value = v;
    return NumberCheck::Accepted;
}

QString ruleMinText(const NumberRule& rule) { return floatToStr(rule.min); }
QString ruleMaxText(const NumberRule& rule) { return floatToStr(rule.max); }

} // namespace kv
