#pragma once
// The programs' number format: decimal comma, no dependence on the process locale.
// Every conversion between numbers and texts in program code goes through here.
// The calculation libraries keep their own "." texts and never use this.

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace kv {

// Raised by the throwing conversions; what() is the standard conversion message,
// e.g. "'12.5' is not a valid floating point value".
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Decimal text: blanks around, optional sign, digits with at most one decimal comma,
// optionally "E"/"e" with optional sign and digits. Empty text, a full stop, thousands
// separators or any other character are rejected.
bool tryStrToFloat(const QString& text, double& value);
double strToFloat(const QString& text);                     // throws ConvertError
double strToFloatDef(const QString& text, double fallback); // fallback on error

// Whole number: blanks around, optional sign and digits, within 32 bits.
bool tryStrToInt(const QString& text, int& value);
int strToInt(const QString& text); // throws ConvertError
int strToIntDef(const QString& text, int fallback);

// Fixed format: at most `precision` significant digits and exactly `digits` decimals,
// halves away from zero in the decimal digits. When the integer part has more than
// `precision` digits the exponent form is written ("1,23456789E9").
QString floatToStrFixed(double value, int precision, int digits);
// Money and totals: as floatToStrFixed, but never in the exponent form and never short of a
// decimal: the precision grows to hold the whole integer part and all `digits` decimals (up
// to 18 significant digits), so 1 234 567,89 keeps its cents.
QString floatToStrPrice(double value, int precision, int digits);
// General format: up to 15 significant digits, no trailing zeros; the exponent form
// when |x| < 1E-5 or the integer part has more than 15 digits.
QString floatToStr(double value);
// Fixed with thousands separators "." (number format): "1.234,50".
QString floatToStrNumber(double value, int precision, int digits);
QString intToStr(long long value);

// Rounding to a whole number: half to even (banker's) and half up (away from zero).
long long roundHalfEven(double value);
long long roundHalfUp(double value);
// The same at a number of decimals (decimals >= 0).
double roundHalfEven(double value, int decimals);
double roundHalfUp(double value, int decimals);

// Airflow unit conversions with the single-precision factor 3.6 (m³/h per l/s),
// computed in extended precision and rounded half to even.
inline constexpr float M3hParLs = 3.6f;
long long lsFromM3h(double m3h);
long long m3hFromLs(double ls);

} // namespace kv
