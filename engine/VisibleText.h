// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sw {

// Text that came from the input, made safe to show at a terminal: a control character would
// act instead of showing (ESC starts a sequence that sets the title, the colours or the
// keys; BEL rings), so each is written in caret notation: ^@ for NUL, ^G for BEL, ^[ for
// ESC, ^? for DEL, and M- before it for a C1 control (M-^[ for U+009B). Everything else
// stays; invalid UTF-8 shows as U+FFFD, as the engine reads it.
std::string VisibleUtf8(std::u16string_view text);
std::string VisibleUtf8(std::string_view utf8);

// The columns a unit of text takes once shown so: 2 for a C0 control or DEL, 4 for a C1
// control, none for the second half of a surrogate pair, else 1.
std::size_t VisibleColumns(char16_t unit);

} // namespace sw
