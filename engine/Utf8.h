// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace sw {

// UTF-8 bytes and the engine's UTF-16 text, converted as Qt converts them, so that a
// file or a line reads the same here as through QString::fromUtf8: each byte that does
// not start a valid sequence (overlong forms, surrogates and values above U+10FFFF
// included) becomes U+FFFD, and so does each byte of a sequence cut off by the end.
// FromUtf8 drops a byte-order mark that starts bytes, as QString::fromUtf8 does;
// AppendFromUtf8 keeps it.
std::u16string FromUtf8(std::string_view bytes);
void AppendFromUtf8(std::string_view bytes, std::u16string& out);

// An unpaired surrogate becomes "?", as in QString::toUtf8.
std::string ToUtf8(std::u16string_view text);
void AppendUtf8(std::u16string_view text, std::string& out);

} // namespace sw
