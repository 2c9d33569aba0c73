// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Module1.h"

#include "CheckedMath.h"
#include "RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace sw {

std::u16string DecToBase(double value, std::int16_t base) {
    // Bases below 2 would never end; a value that is not finite has no digits.
    if (base < 2 || base > 36 || !std::isfinite(value)) checked::Fail();
    // Negative and fractional values give the digits of the whole part of the absolute
    // value, with the sign kept. fmod is exact, so every digit stays below the base even
    // where the quotient of a value above 2^53 is rounded.
    double rest = std::trunc(std::fabs(value));
    const double b = base;
    std::u16string digits;
    do {
        const int d = static_cast<int>(std::fmod(rest, b));
        rest = std::floor(rest / b);
        digits += static_cast<char16_t>(d > 9 ? d + 7 + 48 : d + 48);
    } while (rest != 0.0);
    if (value <= -1.0) digits += u'-';
    std::reverse(digits.begin(), digits.end());
    return digits;
}

double Factorial(double value) {
    const double end = std::floor(value);
    double product = 1.0;
    // Overflows at 171 at the latest, so the loop never runs longer than that.
    for (double i = 1.0; i <= end; i += 1.0) product = checked::Mul(product, i);
    return product;
}

double PhysConst(std::int16_t index) {
    static constexpr double kConstants[41] = {
        299792458,      6.67259e-11,   9.80665,        9.1093897e-31, 1.6726231e-27,  1.6749286e-27,
        1.8835327e-28,  1.6605402e-27, 1.60217733e-19, 6.6260755e-34, 1.380658e-23,   1.256637061e-6,
        8.854187817e-12, 2.81794092e-15, 0.00729735308, 5.29177249e-11, 10973731.53,   2.06783461e-15,
        9.2740154e-24,  9.2847701e-24, 5.0507866e-27,  1.41060761e-26, 9.6623707e-27, 4.4904514e-26,
        2.42631058e-12, 1.32141002e-15, 5.67051e-8,    0.002897756,   6.0221367e23,   0.0224141,
        8.31451,        96485.309,     25812.8056,     1.75881962e11, 0.000363694807, 267522128,
        4.8359767e14,   1.60217733e-19, 273.15,        1.4959787e11,  3.0856776e16,
    };
    if (index < 1 || index > 41) return 0.0;
    return kConstants[index - 1];
}

std::int32_t RandomInt(RandomGenerator& random, std::int32_t lower, std::int32_t upper) {
    const float r = random.NextSingle(); // strictly below 1, so (0, 0) can only give 0
    const std::int64_t count = static_cast<std::int64_t>(upper) - lower + 1;
    if (count < INT32_MIN || count > INT32_MAX) checked::Fail();
    return checked::ToInt32(std::floor(static_cast<double>(r) * static_cast<double>(count) + lower));
}

} // namespace sw
