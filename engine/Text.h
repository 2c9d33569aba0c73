// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Chars.h"

#include <string>
#include <string_view>

namespace sw {

// Upper case for a to z only; every other code unit is kept as it is, so positions and
// lengths never change.
inline std::u16string UpperCase(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) c = AsciiUpper(c);
    return out;
}

} // namespace sw
