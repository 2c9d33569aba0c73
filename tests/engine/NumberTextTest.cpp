/*
 * Checks how doubles are written as text, comparing a table of values with the expected strings
 * and then repeating a few with a comma as separator. The rows pin down a limit of 15 significant
 * digits without trailing zeros, positional form for exponents from -4 to 14, and E notation
 * outside that range.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Narrows each UTF-16 unit to one char, which keeps the text intact only while it is plain ASCII,
// as digits, signs, separators and E are.
std::string Ascii(const std::u16string& s) { return std::string(s.begin(), s.end()); }

struct Row {
    double value;
    const char* text;
};

TEST(NumberToText, FollowsTheDigitAndExponentRule) {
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
        EXPECT_EQ(Ascii(sw::NumberToText(r.value)), r.text) << "value " << r.value;
    }
}

TEST(NumberToText, UsesTheGivenSeparator) {
    EXPECT_EQ(Ascii(sw::NumberToText(-2.5, u",")), "-2,5");
    EXPECT_EQ(Ascii(sw::NumberToText(1.5e-7, u",")), "1,5E-07");
}

} // namespace
