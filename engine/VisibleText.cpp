// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/VisibleText.h"

#include "engine/Utf8.h"

namespace sw {
namespace {

bool IsC0OrDelete(char16_t unit) { return unit < 0x20 || unit == 0x7F; }
bool IsC1(char16_t unit) { return unit >= 0x80 && unit < 0xA0; }

void AppendCaret(char16_t control, std::string& out) {
    out += '^';
    // Adding 0x40 turns 0x00 to 0x1F into @ to _, so 0x1B gives [; DEL would land at 0xBF, outside
    // ASCII.
    out += static_cast<char>(control == 0x7F ? '?' : control + 0x40);
}

} // namespace

std::size_t VisibleColumns(char16_t unit) {
    if (IsC0OrDelete(unit)) return 2;
    if (IsC1(unit)) return 4;
    // The first half of a pair already counts 1 for both.
    return (unit & 0xFC00) == 0xDC00 ? 0 : 1;
}

std::string VisibleUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        std::size_t plain = 0;
        while (plain < text.size() && !IsC0OrDelete(text[plain]) && !IsC1(text[plain])) ++plain;
        // A run stops only at a control or the end, so no surrogate pair is split between calls.
        AppendUtf8(text.substr(0, plain), out);
        text.remove_prefix(plain);
        if (text.empty()) break;
        if (IsC1(text.front())) {
            out += "M-";
            // 0x85 becomes 0x05 and is written M-^E.
            AppendCaret(static_cast<char16_t>(text.front() - 0x80), out);
        } else {
            AppendCaret(text.front(), out);
        }
        text.remove_prefix(1);
    }
    return out;
}

std::string VisibleUtf8(std::string_view utf8) {
    // Most messages hold nothing to change: they are passed on as they are.
    bool printableAscii = true;
    // Bytes from 0x80 up fail whether char is signed (negative) or unsigned (above 0x7E).
    for (const char byte : utf8) printableAscii = printableAscii && byte >= 0x20 && byte < 0x7F;
    if (printableAscii) return std::string(utf8);
    std::u16string text;
    // A C1 control is two bytes in UTF-8 (0xC2 0x85 for U+0085), so it is recognized only once
    // decoded.
    AppendFromUtf8(utf8, text);
    return VisibleUtf8(text);
}

} // namespace sw
