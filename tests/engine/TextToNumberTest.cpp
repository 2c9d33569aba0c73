// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ArithmeticFailure.h"
#include "engine/TextToNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Texts that std::from_chars reports out of range, on either side of the Double range.
TEST(IsDecimalOverflow, TellsAnOverflowFromAnUnderflow) {
    struct Row {
        std::string text;
        bool overflow;
    };
    const Row rows[] = {
        {"1E400", true},
        {"-1e400", true},
        {"0.001E312", true},      // the first significant digit counts, not the first digit
        {"000" + std::string(400, '9'), true},
        {"1E-400", false},
        {"-1e-400", false},
        {"0." + std::string(400, '0') + "1", false},
        {"1000E-330", false},
        {"1E-99999999999999999999", false}, // an exponent too long for any integer type
        {"1E+99999999999999999999", true},
    };
    for (const Row& r : rows) EXPECT_EQ(sw::IsDecimalOverflow(r.text), r.overflow) << r.text;
}

TEST(ParseDecimal, FailsBeyondTheRangeAndKeepsTheSignBelowIt) {
    EXPECT_THROW(sw::ParseDecimal("1E400"), sw::ArithmeticFailure);
    EXPECT_TRUE(std::signbit(sw::ParseDecimal("-1E-400")));
    EXPECT_EQ(sw::ParseDecimal("1E-400"), 0.0);
}

} // namespace
