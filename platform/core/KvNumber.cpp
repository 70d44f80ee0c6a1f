#include "KvNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace kv {

ConvertError::ConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimmedBlanks(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    return text.mid(b, e - b);
}

// Decimal digits of a finite non-negative value: `digits` holds 18 significant digits
// (no leading zeros unless the value is 0), `exp10` the power of ten of the first digit.
struct Decimal {
    std::string digits; // e.g. "125000000000000000"
    int exp10 = 0;      // 0.125 -> exp10 = -1 (first digit at 10^-1)
    bool negative = false;
};

Decimal toDecimal(double v)
{
    Decimal d;
    d.negative = std::signbit(v) && v != 0.0;
    double a = std::fabs(v);
    if (a == 0.0) {
        d.digits = std::string(18, '0');
        d.exp10 = 0;
        return d;
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 17);
    std::string s(buf, res.ptr); // d.ddddddddddddddddde±XX, locale-free
    auto epos = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, epos - 2);
    d.exp10 = std::atoi(s.c_str() + epos + 1);
    return d;
}

// Rounds the digit string to keep `keep` digits (keep may be <= 0), halves away from
// zero. Returns the kept digits, adjusting exp10 on a carry.
std::string roundDigits(const Decimal& d, int keep, int& exp10)
{
    exp10 = d.exp10;
    if (keep <= 0) {
        // Everything is below the kept position: the result is 0 or one unit at it.
        bool up = keep == 0 && d.digits[0] >= '5';
        if (up) {
            exp10 = d.exp10 + 1;
            return "1";
        }
        return "";
    }
    if (keep >= static_cast<int>(d.digits.size())) return d.digits;
    std::string kept = d.digits.substr(0, keep);
    if (d.digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exp10;
        } else {
            ++kept[i];
        }
    }
    return kept;
}

QString exponentForm(const Decimal& d, int precision)
{
    int e = 0;
    std::string kept = roundDigits(d, precision, e);
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    QString out;
    if (d.negative) out += u'-';
    out += QChar(kept[0]);
    if (kept.size() > 1) {
        out += u',';
        out += QString::fromLatin1(kept.c_str() + 1);
    }
    out += u'E';
    out += QString::number(e);
    return out;
}

QString specialText(double v)
{
    if (std::isnan(v)) return QStringLiteral("NAN");
    return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

QString fixedText(double value, int precision, int digits, bool thousands)
{
    if (!std::isfinite(value)) return specialText(value);
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    Decimal d = toDecimal(value);
    int intDigits = value == 0.0 ? 1 : d.exp10 + 1;
    if (intDigits > precision) return exponentForm(d, precision);

    // One rounding at the tighter of the two positions.
    int keepByDecimals = d.exp10 + 1 + digits;
    int keep = std::min(precision, keepByDecimals);
    int e = 0;
    std::string kept = value == 0.0 ? std::string() : roundDigits(d, keep, e);
    // Place the kept digits: kept[0] is at 10^e.
    std::string intPart, fracPart(digits, '0');
    if (kept.empty()) {
        intPart = "0";
    } else {
        for (int i = 0; i < static_cast<int>(kept.size()); ++i) {
            int pos = e - i; // power of ten of this digit
            if (pos >= 0) {
                intPart += kept[i];
            } else if (-pos - 1 < digits) {
                fracPart[-pos - 1] = kept[i];
            }
        }
        if (e < 0) intPart = "0";
        else if (static_cast<int>(intPart.size()) < e + 1) intPart.append(e + 1 - intPart.size(), '0');
    }
    if (thousands && intPart.size() > 3) {
        std::string grouped;
        int n = static_cast<int>(intPart.size());
        for (int i = 0; i < n; ++i) {
            grouped += intPart[i];
            int rest = n - 1 - i;
            if (rest > 0 && rest % 3 == 0) grouped += '.';
        }
        intPart = grouped;
    }
    bool allZero = kept.empty() || kept.find_first_not_of('0') == std::string::npos;
    QString out;
    if (d.negative && !allZero) out += u'-';
    out += QString::fromLatin1(intPart.c_str());
    if (digits > 0) {
        out += u',';
        out += QString::fromLatin1(fracPart.c_str());
    }
    return out;
}

bool parseFloat(const QString& text, double& value)
{
    QString t = trimmedBlanks(text);
    if (t.isEmpty()) return false;
    std::string s;
    s.reserve(t.size());
    qsizetype i = 0;
    if (t[i] == u'+' || t[i] == u'-') s += char(t[i++].unicode());
    int mantDigits = 0;
    bool comma = false;
    for (; i < t.size(); ++i) {
        QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            s += char(c.unicode());
            ++mantDigits;
        } else if (c == u',' && !comma) {
            comma = true;
            s += '.';
        } else {
            break;
        }
    }
    if (mantDigits == 0) return false;
    if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
        s += 'e';
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) s += char(t[i++].unicode());
        int expDigits = 0;
        for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i) {
            s += char(t[i].unicode());
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    if (i != t.size()) return false;
    if (!s.empty() && s[0] == '+') s.erase(0, 1); // from_chars takes no plus sign
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v); // locale-free
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return false;
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

} // namespace

bool tryStrToFloat(const QString& text, double& value)
{
    double tmp = 0;
    if (!parseFloat(text, tmp)) return false;
    value = tmp;
    return true;
}

double strToFloat(const QString& text)
{
    double v = 0;
    if (!tryStrToFloat(text, v))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

double strToFloatDef(const QString& text, double fallback)
{
    double v = 0;
    return tryStrToFloat(text, v) ? v : fallback;
}

bool tryStrToInt(const QString& text, int& value)
{
    QString t = trimmedBlanks(text);
    if (t.isEmpty()) return false;
    qsizetype i = 0;
    bool neg = false;
    if (t[0] == u'+' || t[0] == u'-') {
        neg = t[0] == u'-';
        ++i;
    }
    if (i == t.size()) return false;
    long long acc = 0;
    for (; i < t.size(); ++i) {
        QChar c = t[i];
        if (c < u'0' || c > u'9') return false;
        acc = acc * 10 + (c.unicode() - u'0');
        if (acc > 2147483648LL) return false;
    }
    if (neg) acc = -acc;
    if (acc > std::numeric_limits<int>::max() || acc < std::numeric_limits<int>::min()) return false;
    value = static_cast<int>(acc);
    return true;
}

int strToInt(const QString& text)
{
    int v = 0;
    if (!tryStrToInt(text, v)) throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

int strToIntDef(const QString& text, int fallback)
{
    int v = 0;
    return tryStrToInt(text, v) ? v : fallback;
}

QString floatToStrFixed(double value, int precision, int digits)
{
    return fixedText(value, precision, digits, false);
}

QString floatToStrPrice(double value, int precision, int digits)
{
    if (!std::isfinite(value)) return fixedText(value, precision, digits, false);
    // The whole integer part and every decimal of the currency (one digit more for a carry:
    // 99999999,5 rounds to 100000000): a price of 1 234 567,89 keeps its cents, and no price
    // is written in the exponent form.
    const double a = std::fabs(value);
    int intDigits = 1;
    for (double t = 10; t <= a && intDigits < 18; t *= 10) ++intDigits;
    const int needed = intDigits + std::clamp(digits, 0, 18) + 1;
    return fixedText(value, std::min(std::max(precision, needed), 18), digits, false);
}

QString floatToStrNumber(double value, int precision, int digits)
{
    return fixedText(value, precision, digits, true);
}

QString floatToStr(double value)
{
    if (!std::isfinite(value)) return specialText(value);
    if (value == 0.0) return QStringLiteral("0");
    Decimal d = toDecimal(value);
    int e = 0;
    std::string kept = roundDigits(d, 15, e);
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    double a = std::fabs(value);
    if (a < 1e-5 || e + 1 > 15) {
        QString out;
        if (d.negative) out += u'-';
        out += QChar(kept[0]);
        if (kept.size() > 1) {
            out += u',';
            out += QString::fromLatin1(kept.c_str() + 1);
        }
        out += u'E';
        out += QString::number(e);
        return out;
    }
    std::string intPart, frac;
    for (int i = 0; i < static_cast<int>(kept.size()); ++i) {
        int pos = e - i;
        if (pos >= 0) intPart += kept[i];
        else frac += kept[i];
    }
    if (e < 0) {
        intPart = "0";
        frac = std::string(-e - 1, '0') + frac;
    } else if (static_cast<int>(intPart.size()) < e + 1) {
        intPart.append(e + 1 - intPart.size(), '0');
    }
    QString out;
    if (d.negative) out += u'-';
    out += QString::fromLatin1(intPart.c_str());
    if (!frac.empty()) {
        out += u',';
        out += QString::fromLatin1(frac.c_str());
    }
    return out;
}

QString intToStr(long long value) { return QString::number(value); }

long long roundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

long long roundHalfUp(double value) { return static_cast<long long>(std::round(value)); }

double roundHalfEven(double value, int decimals)
{
    long double f = std::pow(10.0L, decimals);
    long double x = static_cast<long double>(value) * f;
    long double r = std::nearbyintl(x);
    return static_cast<double>(r / f);
}

double roundHalfUp(double value, int decimals)
{
    long double f = std::pow(10.0L, decimals);
    long double x = static_cast<long double>(value) * f;
    return static_cast<double>(std::roundl(x) / f);
}

long long lsFromM3h(double m3h)
{
    long double x = static_cast<long double>(m3h) / static_cast<long double>(M3hParLs);
    return static_cast<long long>(std::nearbyintl(x));
}

long long m3hFromLs(double ls)
{
    long double x = static_cast<long double>(ls) * static_cast<long double>(M3hParLs);
    return static_cast<long long>(std::nearbyintl(x));
}

} // namespace kv
