// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// Reading a number typed or stored as text under the user's locale; the other way is
// NumberToText.h in the engine. Empty optional when the text is no number.

// The separators of a locale's numbers; group may be empty (no grouping).
struct NumberFormat {
    std::u16string decimal = u".";
    std::u16string group;
    bool operator==(const NumberFormat&) const = default;
};

// The user's numbers, for showing and typing in both programs: as the C library's locale
// data give them for the locale named by LC_ALL, LC_NUMERIC or LANG (read afresh at each
// call, whatever setlocale has done). A locale the system has no data for takes what the
// library's data would give (NumberFormatFromTable), so a number looks the same whether
// or not the data is installed. The C and POSIX locales, which group nothing, tolerate ","
// as a group separator.
NumberFormat UserNumberFormat();
// The same for a named locale ("de_DE.UTF-8"; "" for the environment's).
NumberFormat NumberFormatOf(const char* localeName);
// The C library's separators for a locale name (language[_territory][.codeset][@modifier])
// from a table of its data; for a territory it does not know, those of the language.
NumberFormat NumberFormatFromTable(std::string_view localeName);
// The locale names that table holds (language_territory[@modifier]).
std::vector<std::string_view> NumberFormatTableLocales();

// The decimal separator the settings file is written with: the shown one when it is "." or
// ",", else "." (the file is read under every locale, and by earlier versions).
inline std::u16string_view StoredDecimalSeparator(const NumberFormat& format) {
    return format.decimal == u"," ? u"," : u".";
}

// The number-reading rule for typed values: blanks around, optional sign, digits with at
// most one decimal separator (group separators only where they group the integer digits in
// threes), optional exponent; too large for a double is no number, too small reads as 0.
std::optional<double> ReadNumberText(std::u16string_view text, const NumberFormat& format = UserNumberFormat());

// A stored value, whichever locale wrote it. Sumwright never writes group separators, so a
// text whose only separator is one "." or one "," is a decimal number in every locale
// ("1.234" is 1.234 everywhere), and so is one with a single Arabic decimal separator
// U+066B, which earlier versions stored under some locales; any other text is read by the
// locale's rule. The largest
// Double, which the number-to-text rule rounds up to "1.79769313486232E+308", reads back as
// that Double (and its negative as the most negative).
std::optional<double> ReadStoredNumberText(std::u16string_view text, const NumberFormat& format = UserNumberFormat());

} // namespace sw
