// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ArithmeticFailure.h"
#include "engine/MathLibrary.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Double operations that fail instead of returning an infinity or a NaN. Every value inside
// the engine is finite, so a non-finite result means an overflow or a domain error of this
// very operation. Underflow is no failure. Each operation comes twice: Try... gives the
// failure as a value, for the evaluation's own hot path, where a thrown exception would
// cost far more than the arithmetic; the plain form raises ArithmeticFailure.
namespace sw::checked {

[[noreturn]] inline void Fail(ErrorCause cause = ErrorCause::Overflow) { throw ArithmeticFailure{cause}; }

// A result, or why there is none (cause not None; value is then 0).
struct Outcome {
    double value = 0.0;
    ErrorCause failure = ErrorCause::None;
    bool Failed() const { return failure != ErrorCause::None; }
};

// The value of an outcome; raises ArithmeticFailure for a failed one.
inline double Value(Outcome outcome) {
    if (outcome.Failed()) Fail(outcome.failure);
    return outcome.value;
}

// An infinity is an overflow; a NaN, a value outside the operation's domain.
inline Outcome TryFinite(double v) {
    if (!std::isfinite(v)) return {0.0, std::isnan(v) ? ErrorCause::Domain : ErrorCause::Overflow};
    return {v};
}
inline Outcome TryAdd(double a, double b) { return TryFinite(a + b); }
inline Outcome TryMul(double a, double b) { return TryFinite(a * b); }
inline Outcome TryDiv(double a, double b) {
    if (b == 0.0) return {0.0, ErrorCause::DivisionByZero}; // 0/0 included
    return TryFinite(a / b);
}
// The real power: no result for a negative base with a non-whole exponent or for a zero
// base with a negative exponent; 0^0 is 1.
inline Outcome TryPow(double base, double exponent) {
    // The most common power; one rounded product is the correctly rounded square, the
    // same as the library's pow gives, at a fraction of its cost.
    if (exponent == 2.0) return TryFinite(base * base);
    if (base < 0.0 && std::trunc(exponent) != exponent) return {0.0, ErrorCause::NoRealPower};
    if (base == 0.0 && exponent < 0.0) return {0.0, ErrorCause::NoRealPower};
    return TryFinite(math::Pow(base, exponent));
}

inline double Finite(double v) { return Value(TryFinite(v)); }
inline double Add(double a, double b) { return Value(TryAdd(a, b)); }
inline double Sub(double a, double b) { return Finite(a - b); }
inline double Mul(double a, double b) { return Value(TryMul(a, b)); }
inline double Div(double a, double b) { return Value(TryDiv(a, b)); }
inline double Sqrt(double x) {
    if (x < 0.0) Fail(ErrorCause::Domain);
    return math::Sqrt(x);
}
inline double Ln(double x) {
    if (x <= 0.0) Fail(ErrorCause::Domain);
    return math::Log(x);
}
inline double Exp(double x) { return Finite(math::Exp(x)); }
inline double Pow(double base, double exponent) { return Value(TryPow(base, exponent)); }

// Whole-number conversions with rounding to nearest, ties to even; out of range fails.
template <class Int>
Int ToInt(double v) {
    const double r = math::NearbyInt(v);
    if (!(r >= std::numeric_limits<Int>::min() && r <= std::numeric_limits<Int>::max())) Fail(ErrorCause::OutOfRange);
    return static_cast<Int>(r);
}
inline std::int16_t ToInt16(double v) { return ToInt<std::int16_t>(v); }
inline std::int32_t ToInt32(double v) { return ToInt<std::int32_t>(v); }

} // namespace sw::checked
