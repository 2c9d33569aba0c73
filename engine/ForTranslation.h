// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace sw {

// Marks a text that the programs show in the user's language, such as the catalogue's
// descriptions: lupdate collects it (as Qt's QT_TRANSLATE_NOOP) with its context into
// translations/*.ts, and the window or the terminal that shows it translates it there.
// The text itself is unchanged.
constexpr const char* ForTranslation(const char* /*context*/, const char* text) { return text; }

// pattern with %1 replaced by the first of args, %2 by the second, and so on up to %9;
// translations put the placeholders where their language wants them.
inline std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t index = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : args.size();
        if (pattern[i] == '%' && index < args.size()) {
            filled += args.begin()[index];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace sw
