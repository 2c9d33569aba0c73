// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace sw {
namespace {

// Converts text between UTF-8 and UTF-16 in both directions, without failing on malformed input.
// Decoding takes one sequence at a time from the front of the bytes, and the signed length found
// for it decides whether a code point, one replacement or a final run of replacements is appended.
// Encoding joins surrogate pairs first, then picks one to four bytes by the size of the code
// point.
constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the valid sequence at the front of bytes and its code point; 0 when the
// first byte starts none, -1 when a valid start is cut off by the end of bytes.
int Sequence(std::string_view bytes, char32_t& code) {
    // bytes must not be empty. The unsigned cast keeps bytes from 0x80 up from comparing as
    // negative where char is signed.
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    if (b0 < 0x80) {
        code = b0;
        return 1;
    }
    int length = 0;
    char32_t min = 0;
    // C0 and C1 could only begin overlong forms, and F5 upwards only values above 0x10FFFF, so
    // neither starts a sequence.
    if (b0 >= 0xC2 && b0 <= 0xDF) length = 2, min = 0x80, code = b0 & 0x1F;
    else if (b0 >= 0xE0 && b0 <= 0xEF) length = 3, min = 0x800, code = b0 & 0x0F;
    else if (b0 >= 0xF0 && b0 <= 0xF4) length = 4, min = 0x10000, code = b0 & 0x07;
    else return 0;
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= bytes.size()) {
            // Cut off: only when what is there could still become a valid sequence.
            return -1;
        }
        const auto c = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        if (!IsContinuation(c)) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (c & 0x3F);
        // The second byte already tells an overlong form, a surrogate or a value too large.
        if (i == 1) {
            // Testing here, before the next byte is looked for, makes ED A0 at the end of bytes
            // invalid (0), not cut off (-1).
            if ((b0 == 0xE0 && c < 0xA0) || (b0 == 0xED && c > 0x9F) || (b0 == 0xF0 && c < 0x90) ||
                (b0 == 0xF4 && c > 0x8F))
                return 0;
        }
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

} // namespace

void AppendFromUtf8(std::string_view bytes, std::u16string& out) {
    // The ASCII bytes at the front, most often all of them, are widened in one run.
    std::size_t ascii = 0;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    const std::size_t first = out.size();
    out.resize(first + ascii);
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(ascii), out.begin() + static_cast<std::ptrdiff_t>(first));
    bytes.remove_prefix(ascii);
    if (bytes.empty()) return;
    out.reserve(out.size() + bytes.size());
    while (!bytes.empty()) {
        char32_t code = 0;
        const int length = Sequence(bytes, code);
        if (length < 0) {
            out.append(bytes.size(), kReplacement);
            return;
        }
        if (length == 0) {
            out += kReplacement;
            bytes.remove_prefix(1);
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
        bytes.remove_prefix(static_cast<std::size_t>(length));
    }
}

std::u16string FromUtf8(std::string_view bytes) {
    // Only a leading byte order mark is dropped; AppendFromUtf8 itself would decode it as U+FEFF.
    if (bytes.substr(0, 3) == "\xef\xbb\xbf") bytes.remove_prefix(3);
    std::u16string out;
    AppendFromUtf8(bytes, out);
    return out;
}

void AppendUtf8(std::u16string_view text, std::string& out) {
    // The ASCII units at the front, most often all of them, are narrowed in one run.
    std::size_t ascii = 0;
    while (ascii < text.size() && text[ascii] < 0x80) ++ascii;
    const std::size_t first = out.size();
    out.resize(first + ascii);
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(ascii), out.begin() + static_cast<std::ptrdiff_t>(first),
                   [](char16_t c) { return static_cast<char>(c); });
    for (std::size_t i = ascii; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = u'?';
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    AppendUtf8(text, out);
    return out;
}

} // namespace sw
