// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Constants.h"

#include <cstdint>
#include <string>

namespace sw {

// The numeric routines behind some of the functions: the base conversion, the factorial,
// the physical constants by number and the random whole number. Failures (overflow,
// conversion out of range) are thrown as ArithmeticFailure (ArithmeticFailure.h) and
// handled by the caller.

// The bases DecToBase writes in: digits 0 to 9, then the letters A to Z.
inline constexpr std::int16_t kMinBase = 2;
inline constexpr std::int16_t kMaxBase = 36;

// Digits of the whole part of value's magnitude in base (kMinBase..kMaxBase), most
// significant first, after a "-" for a value of -1 or below; a value that is not finite or
// another base raises ArithmeticFailure.
std::u16string DecToBase(double value, std::int16_t base);
// Product 1 * 2 * ... * floor(value); 1 for values below 1; overflow from 171 on.
double Factorial(double value);
// The value of physical constant 1..kPhysConstCount of kConstants (Constants.h); 0 for any
// other index.
double PhysConst(std::int16_t index);

class RandomGenerator;
// A whole number from lower to upper inclusive, each with equal chance; draws once.
std::int32_t RandomInt(RandomGenerator& random, std::int32_t lower, std::int32_t upper);

} // namespace sw
