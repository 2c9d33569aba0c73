// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ArithmeticFailure.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Double operations that raise ArithmeticFailure instead of returning an infinity or a NaN.
// Every value inside the engine is finite, so a non-finite result means an overflow or a
// domain error of this very operation. Underflow is no failure.
namespace sw::checked {

[[noreturn]] inline void Fail(ErrorCause cause = ErrorCause::Overflow) { throw ArithmeticFailure{cause}; }

// An infinity is an overflow; a NaN, a value outside the operation's domain.
inline double Finite(double v) {
    if (!std::isfinite(v)) Fail(std::isnan(v) ? ErrorCause::Domain : ErrorCause::Overflow);
    return v;
}

inline double Add(double a, double b) { return Finite(a + b); }
inline double Sub(double a, double b) { return Finite(a - b); }
inline double Mul(double a, double b) { return Finite(a * b); }
inline double Div(double a, double b) {
    if (b == 0.0) Fail(ErrorCause::DivisionByZero); // 0/0 included
    return Finite(a / b);
}
inline double Sqrt(double x) {
    if (x < 0.0) Fail(ErrorCause::Domain);
    return std::sqrt(x);
}
inline double Ln(double x) {
    if (x <= 0.0) Fail(ErrorCause::Domain);
    return std::log(x);
}
inline double Exp(double x) { return Finite(std::exp(x)); }

// The real power: no result for a negative base with a non-whole exponent or for a zero
// base with a negative exponent; 0^0 is 1.
inline double Pow(double base, double exponent) {
    // The most common power; one rounded product is the correctly rounded square, the
    // same as the library's pow gives, at a fraction of its cost.
    if (exponent == 2.0) return Finite(base * base);
    if (base < 0.0 && std::trunc(exponent) != exponent) Fail(ErrorCause::NoRealPower);
    if (base == 0.0 && exponent < 0.0) Fail(ErrorCause::NoRealPower);
    return Finite(std::pow(base, exponent));
}

// Whole-number conversions with rounding to nearest, ties to even; out of range fails.
template <class Int>
Int ToInt(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= std::numeric_limits<Int>::min() && r <= std::numeric_limits<Int>::max())) Fail(ErrorCause::OutOfRange);
    return static_cast<Int>(r);
}
inline std::int16_t ToInt16(double v) { return ToInt<std::int16_t>(v); }
inline std::int32_t ToInt32(double v) { return ToInt<std::int32_t>(v); }

} // namespace sw::checked
