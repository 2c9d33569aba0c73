// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/NumericRoutines.h"

#include "engine/CheckedMath.h"
#include "engine/RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace sw {
namespace {

// The digit characters: 0 to 9, then A to Z for 10 to 35.
char16_t DigitChar(int d) { return static_cast<char16_t>(d < 10 ? u'0' + d : u'A' + (d - 10)); }

} // namespace

std::u16string DecToBase(double value, std::int16_t base) {
    // Bases below 2 would never end; a value that is not finite has no digits.
    if (base < kMinBase || base > kMaxBase || !std::isfinite(value)) checked::Fail(ErrorCause::OutOfRange);
    // Negative and fractional values give the digits of the whole part of the absolute
    // value, with the sign kept. fmod is exact, so every digit stays below the base even
    // where the quotient of a value above 2^53 is rounded.
    double rest = std::trunc(std::fabs(value));
    const double b = base;
    std::u16string digits;
    do {
        const int d = static_cast<int>(math::Fmod(rest, b));
        rest = std::floor(rest / b);
        digits += DigitChar(d);
    } while (rest != 0.0);
    if (value <= -1.0) digits += u'-';
    std::reverse(digits.begin(), digits.end());
    return digits;
}

double Factorial(double value) {
    const double end = std::floor(value);
    double product = 1.0;
    // 171! is beyond the Double range, so the loop ends by overflow after 171 steps at most.
    for (double i = 1.0; i <= end; i += 1.0) product = checked::Mul(product, i);
    return product;
}

double PhysConst(std::int16_t index) {
    if (index < 1 || index > kPhysConstCount) return 0.0;
    return kConstants[static_cast<std::size_t>(index - 1)].value;
}

std::int32_t RandomInt(RandomGenerator& random, std::int32_t lower, std::int32_t upper) {
    const float r = random.NextSingle(); // strictly below 1, so (0, 0) can only give 0
    const std::int64_t count = static_cast<std::int64_t>(upper) - lower + 1;
    if (count < INT32_MIN || count > INT32_MAX) checked::Fail(ErrorCause::OutOfRange);
    return checked::ToInt32(std::floor(static_cast<double>(r) * static_cast<double>(count) + lower));
}

} // namespace sw
