// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/NumberToText.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using swtest::Utf8;

struct Row {
    double value;
    const char* text;
};

TEST(NumberToText, FollowsTheDigitAndExponentRule) {
    // The square root of 2 rounds to 1.41421356237310 at 15 digits and loses its last zero, so 14
    // digits remain. The exponent has at least two digits, as in 1E-05, and grows to three when
    // needed.
    const Row rows[] = {
        {1.0 / 3.0, "0.333333333333333"},
        {std::sqrt(2.0), "1.4142135623731"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.00000015, "1.5E-07"},
        {123456789.123456789, "123456789.123457"},
        {std::pow(2.0, -1000), "9.33263618503219E-302"},
        {-2.5, "-2.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {999999999999999.7, "1E+15"},       // rounding adds a digit and moves the exponent
        {99999999999999.9, "99999999999999.9"}, // exponent 14: still positional
        {0.00012345, "0.00012345"},        // exponent -4
        {-0.000012345, "-1.2345E-05"},     // exponent -5
        {1e100, "1E+100"},
        {-1.5e-300, "-1.5E-300"},
        {1e20, "1E+20"},
        {100.0, "100"},
        {0.1, "0.1"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Utf8(sw::NumberToText(r.value)), r.text) << "value " << r.value;
    }
}

TEST(NumberToText, UsesTheGivenSeparator) {
    // The separator replaces the point in both forms, positional and exponential.
    EXPECT_EQ(Utf8(sw::NumberToText(-2.5, u",")), "-2,5");
    EXPECT_EQ(Utf8(sw::NumberToText(1.5e-7, u",")), "1,5E-07");
}

} // namespace

namespace {

// Digits (trailing zeros dropped) and decimal exponent of a text that NumberToText wrote.
std::pair<std::string, int> DigitsOfText(std::string text) {
    // The sign is dropped here, and DigitsOfValue takes the absolute value, so comparing the two
    // says nothing about signs.
    if (!text.empty() && text[0] == '-') text.erase(0, 1);
    int exponent = 0;
    std::string mantissa = text;
    if (const auto e = text.find('E'); e != std::string::npos) {
        mantissa = text.substr(0, e);
        // stoi accepts the explicit sign and the leading zero, so E-05 gives -5 and E+15 gives 15.
        exponent = std::stoi(text.substr(e + 1));
    }
    const auto point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    std::string all = whole + (point == std::string::npos ? "" : mantissa.substr(point + 1));
    const auto first = all.find_first_not_of('0');
    // Moves the exponent to the first nonzero digit. For 0.0001 the joined digits are 00001, the
    // whole part has one digit and first is 4, so the exponent is 0 + 1 - 1 - 4 = -4. The text
    // needs a nonzero digit: for plain 0 nothing is found and substr would throw.
    exponent += static_cast<int>(whole.size()) - 1 - static_cast<int>(first);
    all = all.substr(first);
    while (all.size() > 1 && all.back() == '0') all.pop_back();
    return {all, exponent};
}

// The 15-digit rounding of the exact binary value, taken the slow and sure way.
std::pair<std::string, int> DigitsOfValue(double value) {
    char buf[64];
    // Precision 14 means one digit before the point and 14 after it, 15 in all. With an explicit
    // precision to_chars rounds the exact value, not its shortest decimal form.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string sci(buf, r.ptr);
    // Skips the point at index 1, so that both helpers return bare digits.
    std::string digits = sci.substr(0, 1) + sci.substr(2, 14);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return {digits, std::stoi(sci.substr(sci.find('e') + 1))};
}

TEST(NumberToText, RoundsEveryValueAsTheExactBinaryValue) {
    std::mt19937_64 gen(42);
    std::vector<double> values;
    for (int i = 0; i < 200000; ++i) {
        const double v = std::bit_cast<double>(gen());
        if (std::isfinite(v) && v != 0) values.push_back(v);
    }
    // Values next to the halfway points between 15-digit decimals, where a rounding of
    // the shortest text could go the other way.
    std::uniform_int_distribution<long long> mantissa(100000000000000LL, 999999999999999LL);
    std::uniform_int_distribution<int> exponent(-300, 290);
    for (int i = 0; i < 50000; ++i) {
        const std::string half = std::to_string(mantissa(gen)) + "5e" + std::to_string(exponent(gen));
        double v = 0;
        std::from_chars(half.data(), half.data() + half.size(), v);
        values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, 1e308)});
    }
    // The same where values are shown in positional form, which takes a way of its own,
    // and values spread over those places, their edges and the powers of ten around them.
    std::uniform_int_distribution<int> positional(-20, -1);
    for (int i = 0; i < 50000; ++i) {
        const std::string half = std::to_string(mantissa(gen)) + "5e" + std::to_string(positional(gen));
        double v = 0;
        std::from_chars(half.data(), half.data() + half.size(), v);
        values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, 1e308)});
    }
    std::uniform_real_distribution<double> place(-5.0, 16.0);
    for (int i = 0; i < 100000; ++i) values.push_back((i % 2 ? -1 : 1) * std::pow(10.0, place(gen)));
    for (int k = -5; k <= 16; ++k) {
        const double p = std::pow(10.0, k);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308), p * 0.99999999999999951,
                                     p * 0.9999999999999995, p * 0.99999999999999949});
    }
    for (double v : {999999999999999.5, 9999999999999995.0, 0.99999999999999951, 1e15 - 0.25}) values.push_back(v);
    // Whole numbers on both sides of 15 digits, which take a way of their own.
    std::uniform_int_distribution<long long> whole(-1999999999999999LL, 1999999999999999LL);
    for (int i = 0; i < 50000; ++i) values.push_back(static_cast<double>(whole(gen) >> (i % 50)));
    for (double v : {1.0, -1.0, 999999999999999.0, -999999999999999.0, 1e15, 1e15 + 2, 9007199254740993.0, 1e300})
        values.push_back(v);
    std::erase(values, 0.0);
    for (double v : values) {
        const std::string text = Utf8(sw::NumberToText(v));
        ASSERT_EQ(DigitsOfText(text), DigitsOfValue(v)) << text << " for " << std::bit_cast<std::uint64_t>(v);
    }
}

} // namespace
