// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace sw {

// The number-to-text rule: at most 15 significant digits; positional form for decimal
// exponents -4 to 14, otherwise mantissa, "E", sign and at least two exponent digits;
// trailing fraction zeros dropped; zero (also negative zero) is "0".
std::u16string NumberToText(double value, std::u16string_view decimalSeparator = u".");
// The same text written into out, whose storage is reused.
void NumberToText(double value, std::u16string_view decimalSeparator, std::u16string& out);

} // namespace sw
