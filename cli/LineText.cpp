// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LineText.h"


namespace sw::cli {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Where bytes can be cut so that the two sides, decoded apart, give what the whole gives:
// before any byte that cannot continue a sequence, and after three continuation bytes in
// a row (no sequence has more). Any four bytes in a row hold such a place. 0: none.
std::size_t LastCut(std::string_view bytes) {
    if (bytes.size() < 2) return 0;
    for (std::size_t k = bytes.size() - 1; k >= 1; --k) {
        if (!IsContinuation(bytes[k])) return k;
        if (k >= 3 && IsContinuation(bytes[k - 1]) && IsContinuation(bytes[k - 2]) && IsContinuation(bytes[k - 3]))
            return k;
    }
    return 0;
}

constexpr char16_t kReplacement = 0xFFFD;

// The length of the valid sequence that starts at bytes[0], or 0 when it starts none; the
// code point in *code. A sequence cut off by the end of the bytes is invalid too.
std::size_t Sequence(std::string_view bytes, char32_t* code) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length;
    char32_t least;
    char32_t value;
    if (lead < 0xC2) return 0; // a continuation byte, or the start of an overlong pair
    if (lead < 0xE0) {
        length = 2, least = 0x80, value = lead & 0x1F;
    } else if (lead < 0xF0) {
        length = 3, least = 0x800, value = lead & 0x0F;
    } else if (lead < 0xF5) {
        length = 4, least = 0x10000, value = lead & 0x07;
    } else {
        return 0; // would be beyond U+10FFFF
    }
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(bytes[i])) return 0;
        value = value << 6 | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    }
    if (value < least || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return 0;
    *code = value;
    return length;
}

// Appends the UTF-16 of bytes to out without its blanks: each invalid byte gives U+FFFD
// and decoding goes on at the next byte, as Qt's UTF-8 decoder does.
void AppendUtf16(std::string_view bytes, std::u16string& out) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            if (byte != ' ') out.push_back(byte);
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = Sequence(bytes.substr(i), &code);
        if (length == 0) {
            out.push_back(kReplacement);
            ++i;
        } else if (code < 0x10000) {
            out.push_back(static_cast<char16_t>(code));
            i += length;
        } else {
            out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
            i += length;
        }
    }
}

} // namespace

void LineText::StartIfFinished() {
    if (!finished_) return;
    text_.clear();
    first_ = true;
    truncated_ = finished_ = false;
}

void LineText::Append(std::string_view bytes) {
    StartIfFinished();
    if (truncated_ || bytes.empty()) return;
    pending_.append(bytes);
    // The last byte stays behind: only the byte after a cut tells whether it is one.
    const std::size_t cut = LastCut(pending_);
    if (cut == 0) return;
    Decode(std::string_view(pending_).substr(0, cut));
    pending_.erase(0, cut);
}

std::u16string_view LineText::Finish(std::string_view lastBytes) {
    StartIfFinished();
    if (!truncated_) {
        if (pending_.empty()) {
            Decode(lastBytes);
        } else {
            pending_.append(lastBytes);
            Decode(pending_);
        }
    }
    pending_.clear();
    finished_ = true;
    return text_;
}

void LineText::Decode(std::string_view bytes) {
    if (bytes.empty() || truncated_) return;
    // A byte-order mark is dropped where the line starts; anywhere else it is a character.
    if (first_ && bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    first_ = false;
    AppendUtf16(bytes, text_);
    if (limit_ != kNoLimit && text_.size() > limit_) {
        text_.resize(limit_ + 1);
        truncated_ = true;
    }
}

} // namespace sw::cli
