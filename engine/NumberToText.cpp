// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/NumberToText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace sw {

namespace {

// Values are shown with this many significant digits, in positional form when the decimal
// exponent of the first lies from kPositionalMin to kPositionalMax.
constexpr std::size_t kDigits = 15;
constexpr int kPositionalMin = -4;
constexpr int kPositionalMax = 14;
// Whole numbers below this have at most kDigits digits.
constexpr double kWholeLimit = 1e15;

// The significant digits and the decimal exponent of a value rounded to 15 digits.
struct Rounded {
    bool negative = false;
    std::array<char, 20> digits{};
    std::size_t count = 0;
    int exponent = 0;

    void Append(char c) { digits[count++] = c; }
};

// Splits a to_chars scientific text ("-d.ddde+XX", the point only with further digits).
Rounded Split(const char* sci, const char* end) {
    Rounded r;
    r.negative = *sci == '-';
    sci += r.negative;
    r.Append(*sci++);
    if (*sci == '.') {
        while (*++sci != 'e') r.Append(*sci);
    }
    const bool negativeExponent = sci[1] == '-';
    int exponent = 0;
    for (sci += 2; sci < end; ++sci) exponent = exponent * 10 + (*sci - '0');
    r.exponent = negativeExponent ? -exponent : exponent;
    return r;
}

// Scientific text with kDigits - 1 digits after the point: the exact binary value rounded.
Rounded RoundExactly(double value) {
    char buf[64];
    const auto exact = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, static_cast<int>(kDigits) - 1);
    return Split(buf, exact.ptr);
}

// 10^-4 to 10^14, the first digit's places of the values scaled below, and the exact
// powers of ten that bring each to 15 digits before the point.
constexpr double kPlaces[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5,
                              1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14};
constexpr double kScales[] = {1e18, 1e17, 1e16, 1e15, 1e14, 1e13, 1e12, 1e11, 1e10, 1e9,
                              1e8,  1e7,  1e6,  1e5,  1e4,  1e3,  1e2,  1e1,  1e0};
constexpr long long kLeast15 = 100000000000000LL;

// The rounding error of the product p = a * b, exactly: a * b = p + error. Where the target
// has a fused multiply-add (and the compiler may contract products with it), that gives it;
// elsewhere Dekker's splitting of both factors into halves of 26 bits, whose products are
// exact, does, without the maths library. Neither factor may be near the double range's
// ends.
double ProductError(double a, double b, double p) {
#ifdef __FP_FAST_FMA
    return std::fma(a, b, -p);
#else
    constexpr double kSplit = 134217729.0; // 2^27 + 1
    const auto split = [](double x, double& high, double& low) {
        const double t = kSplit * x;
        high = t - (t - x);
        low = x - high;
    };
    double aHigh = 0, aLow = 0, bHigh = 0, bLow = 0;
    split(a, aHigh, aLow);
    split(b, bHigh, bLow);
    return aLow * bLow - (((p - aHigh * bHigh) - aLow * bHigh) - aHigh * bLow);
#endif
}

// A value from 10^-4 to below 10^15, scaled by an exact power of ten so that 15 digits
// stand before the point: the product, below 2^50, is rounded to an eighth at most, so it
// lies within 1/16 of the exact one, and the whole number nearest to it is the exact
// rounding unless it lies within that of a half. There the product's rounding error, taken
// exactly, tells on which side of the half the exact product lies. False for an exact half,
// or where the place was taken one off (10^-k is not exact), for the exact way to decide.
bool RoundScaled(double value, Rounded& r) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= kPlaces[0] && magnitude < kWholeLimit)) return false;
    // The last place not above the value.
    const int place = static_cast<int>(std::upper_bound(std::begin(kPlaces), std::end(kPlaces), magnitude) - std::begin(kPlaces)) - 1;
    const double scaled = magnitude * kScales[place];
    const double below = std::floor(scaled);
    if (below >= 10.0 * kLeast15) return false;
    const double fraction = scaled - below; // exact, as is its distance from the half
    bool up = fraction > 0.5;
    constexpr double kUnsure = 0.125;
    if (std::fabs(fraction - 0.5) < kUnsure) {
        // The exact product is scaled + error; the fraction's own distance from the half is
        // exact, so the comparison is.
        const double error = ProductError(magnitude, kScales[place], scaled);
        if (fraction - 0.5 == -error) return false;
        up = fraction - 0.5 > -error;
    }
    long long digits = static_cast<long long>(below) + (up ? 1 : 0);
    if (digits < kLeast15) return false;
    r.negative = value < 0;
    r.exponent = place - 4;
    if (digits == 10 * kLeast15) {
        digits = kLeast15; // 999...9.5 and more rounds up to 1000...0, one more in the exponent
        ++r.exponent;
    }
    // Two halves of seven and eight digits convert in 32 bits; a lower half of zeros is left
    // out, as trailing zeros are dropped anyway.
    constexpr long long kLowHalf = 100000000;
    const auto high = static_cast<std::uint32_t>(digits / kLowHalf);
    const auto low = static_cast<std::uint32_t>(digits % kLowHalf);
    char* end = std::to_chars(r.digits.data(), r.digits.data() + r.digits.size(), high).ptr;
    if (low != 0) {
        char padded[12]; // low with a leading 1, so that its zeros are written
        std::to_chars(padded, padded + sizeof padded, low + static_cast<std::uint32_t>(kLowHalf));
        end = std::copy(padded + 1, padded + 9, end);
    }
    r.count = static_cast<std::size_t>(end - r.digits.data());
    return true;
}

Rounded RoundToDigits(double value) {
    if (Rounded r; RoundScaled(value, r)) return r;
    // Denormals carry fewer bits than 15 digits need, so their shortest text says too little.
    if (std::fabs(value) < std::numeric_limits<double>::min()) return RoundExactly(value);
    char buf[64];
    // The shortest text that reads back as value is cheap to get. With 15 digits or fewer
    // it is the 15-digit rounding itself; with 16 or 17 it differs from the value by less
    // than 12 units of its 17th digit, so unless those two digits lie within 12 of 50
    // rounding the text rounds the value the same way.
    const auto shortest = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    Rounded r = Split(buf, shortest.ptr);
    if (r.count <= kDigits) return r;
    const int tail = (r.digits[kDigits] - '0') * 10 + (r.count > kDigits + 1 ? r.digits[kDigits + 1] - '0' : 0);
    constexpr int kHalfway = 50;
    constexpr int kUncertainty = 12;
    if (tail < kHalfway - kUncertainty || tail > kHalfway + kUncertainty) {
        r.count = kDigits;
        if (tail > kHalfway) {
            std::size_t i = kDigits;
            while (i > 0 && r.digits[i - 1] == '9') r.digits[--i] = '0';
            if (i == 0) {
                r.digits[0] = '1'; // 999...9 rounds up to 1000...0 with one more in the exponent
                ++r.exponent;
            } else {
                ++r.digits[i - 1];
            }
        }
        return r;
    }
    // Too close to halfway: the exact binary value decides.
    return RoundExactly(value);
}

} // namespace

std::u16string NumberToText(double value, std::u16string_view decimalSeparator) {
    std::u16string text;
    NumberToText(value, decimalSeparator, text);
    return text;
}

void NumberToText(double value, std::u16string_view decimalSeparator, std::u16string& out) {
    if (value == 0.0 || !std::isfinite(value)) {
        out.assign(u"0");
        return;
    }

    // A whole number of at most 15 digits is its own 15-digit rounding, written in positional
    // form without a point: its digits alone, which the integer conversion gives at once.
    if (std::fabs(value) < kWholeLimit && value == std::trunc(value)) {
        char digits[24];
        const std::size_t n = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr - digits);
        char16_t text[24];
        std::copy(digits, digits + n, text);
        out.assign(text, n);
        return;
    }

    const Rounded rounded = RoundToDigits(value);
    const int exponent = rounded.exponent;
    std::string_view digits(rounded.digits.data(), rounded.count);
    while (digits.size() > 1 && digits.back() == '0') digits.remove_suffix(1);

    // Laid out with the separator in its place, unless it is too long for the room; then
    // `point` says where it goes.
    constexpr std::size_t kSeparatorRoom = 8;
    std::array<char16_t, 48 + kSeparatorRoom> text;
    std::size_t n = 0;
    std::size_t point = text.size();
    auto put = [&text, &n](std::string_view s) {
        for (char c : s) text[n++] = static_cast<char16_t>(c);
    };
    const auto separate = [&] {
        if (decimalSeparator.size() > kSeparatorRoom) {
            point = n;
            return;
        }
        n = static_cast<std::size_t>(std::copy(decimalSeparator.begin(), decimalSeparator.end(), text.data() + n) - text.data());
    };
    if (rounded.negative) put("-");
    if (exponent >= kPositionalMin && exponent <= kPositionalMax) {
        if (exponent < 0) {
            put("0");
            separate();
            for (int i = exponent + 1; i < 0; ++i) put("0");
            put(digits);
        } else {
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                put(digits);
                for (std::size_t i = digits.size(); i < whole; ++i) put("0");
            } else {
                put(digits.substr(0, whole));
                separate();
                put(digits.substr(whole));
            }
        }
    } else {
        put(digits.substr(0, 1));
        if (digits.size() > 1) {
            separate();
            put(digits.substr(1));
        }
        put(exponent < 0 ? "E-" : "E+");
        const int mag = std::abs(exponent);
        if (mag >= 100) text[n++] = static_cast<char16_t>(u'0' + mag / 100);
        text[n++] = static_cast<char16_t>(u'0' + mag / 10 % 10);
        text[n++] = static_cast<char16_t>(u'0' + mag % 10);
    }

    if (point == text.size()) {
        out.assign(text.data(), n);
        return;
    }
    out.assign(text.data(), point);
    out.append(decimalSeparator);
    out.append(text.data() + point, n - point);
}

} // namespace sw
