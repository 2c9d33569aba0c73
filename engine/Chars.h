// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace sw {

// Character tests and ASCII case folding for every character type the program reads
// (char for UTF-8 and option words, char16_t for the engine's text). Only a to z and A to Z
// change case: every other code unit is kept, so positions and lengths never change.

template <typename Char> constexpr bool IsDigit(Char c) { return c >= Char('0') && c <= Char('9'); }
template <typename Char> constexpr bool IsAsciiLower(Char c) { return c >= Char('a') && c <= Char('z'); }
template <typename Char> constexpr bool IsAsciiUpper(Char c) { return c >= Char('A') && c <= Char('Z'); }
template <typename Char> constexpr bool IsAsciiLetter(Char c) { return IsAsciiLower(c) || IsAsciiUpper(c); }

template <typename Char> constexpr Char AsciiUpper(Char c) {
    return IsAsciiLower(c) ? static_cast<Char>(c - (Char('a') - Char('A'))) : c;
}
template <typename Char> constexpr Char AsciiLower(Char c) {
    return IsAsciiUpper(c) ? static_cast<Char>(c + (Char('a') - Char('A'))) : c;
}

// Whether a and b hold the same letters, ignoring the case of a to z.
template <typename Char> constexpr bool SameIgnoringAsciiCase(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    }
    return true;
}
constexpr bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) { return SameIgnoringAsciiCase<char>(a, b); }

// Whether text begins with prefix, ignoring the case of a to z.
constexpr bool StartsIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

} // namespace sw
