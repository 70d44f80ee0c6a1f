// Checked arithmetic for the exchanger calculation.
//
// The calculation treats an arithmetic fault (a division by zero, an overflow, an invalid
// operation, the logarithm of a value that is not positive) as an error that ends the
// computation at that point. IEEE arithmetic does not stop on such a fault, so every
// result that can fault is passed through these helpers, which throw MathError when the
// result is not a finite number. The error never leaves the library: the functions that
// have a fallback of their own catch it, the model and the exports catch the rest.
#pragma once

#include <cmath>

namespace kvg {

struct MathError {};

[[noreturn]] inline void raiseMathError() { throw MathError{}; }

// The value itself, or MathError when it is not finite.
inline double chk(double v)
{
    if (!std::isfinite(v)) raiseMathError();
    return v;
}

// a / b with the fault of a zero divisor or an overflowing quotient.
inline double fdiv(double a, double b)
{
    if (b == 0.0) raiseMathError();
    return chk(a / b);
}

// Natural logarithm; the argument must be a positive finite number.
inline double fln(double v)
{
    if (!(v > 0.0) || !std::isfinite(v)) raiseMathError();
    return std::log(v);
}

inline double fexp(double v) { return chk(std::exp(chk(v))); }

// b^e for a non-negative base; 0 to a negative power is a division by zero.
inline double fpow(double b, double e)
{
    if (!(b >= 0.0)) raiseMathError();
    if (b == 0.0) {
        if (e < 0.0) raiseMathError();
        return e == 0.0 ? 1.0 : 0.0;
    }
    return chk(std::pow(b, e));
}

// Whole number toward zero / nearest whole number with halves to even.
inline double roundHalfEven(double v)
{
    double r = std::round(v);                // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5) // exact half: take the even neighbour
        r = 2.0 * std::round(v / 2.0);
    return r;
}

} // namespace kvg
