// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace sw {

// Reading decimal texts and literals into Doubles; the other way is NumberToText.h.

// For a decimal text [-]digits[.digits][(E|e)[+|-]digits] whose value std::from_chars
// reports out of range: true when it lies beyond the Double range (an overflow), false when
// it is too small for a Double (an underflow, which reads as 0 with its sign).
bool IsDecimalOverflow(std::string_view text);

// The Double nearest to a decimal text of the form [-]digits[.digits][E[+|-]digits].
// A value beyond the Double range raises ArithmeticFailure; one too small for a Double
// becomes 0 (or a denormal), with its sign.
double ParseDecimal(std::string_view text);

// The literal at the front of text: digits with at most one ",", up to any other character
// or a second ",". When its value is an exact quotient of Doubles it is computed on the
// way (exact true); otherwise LiteralValue of the literal gives it.
struct LiteralScan {
    std::size_t length = 0;
    bool secondSeparator = false;
    bool exact = false;
    double value = 0.0;
};
LiteralScan ScanLiteral(std::u16string_view text);

// The Double nearest to a literal of digits with at most one "," as its separator, read
// as ParseDecimal reads it; scratch is working space.
double LiteralValue(std::u16string_view literal, std::string& scratch);

// When the whole of text is one number (optional sign, digits, optionally "," or "." with
// optional further digits, optionally "E" with an optional sign and digits), stores the
// Double nearest to it in value and returns true. A number beyond the Double range raises
// ArithmeticFailure.
bool ReadSingleNumber(std::u16string_view text, double& value, std::string& scratch);
// The same for a number without an exponent whose digits make a whole number below 2^53 with
// at most 22 after the separator: the quotient of two exact Doubles, which one division
// rounds as ParseDecimal does. False for any other text (value unchanged); never raises.
bool ReadExactSingleNumber(std::u16string_view text, double& value);

} // namespace sw
