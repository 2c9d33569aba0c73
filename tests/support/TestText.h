// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Utf8.h"

#include <string>
#include <string_view>

namespace swtest {

// The engine's UTF-16 text as UTF-8, for comparing with a test's literal and for printing
// in a failure message.
inline std::string Utf8(std::u16string_view text) { return sw::ToUtf8(text); }

// A test's UTF-8 literal as the engine's UTF-16 text; a byte that starts no valid
// sequence becomes U+FFFD.
inline std::u16string Utf16(std::string_view text) { return sw::FromUtf8(text); }

} // namespace swtest
