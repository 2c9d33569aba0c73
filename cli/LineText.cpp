// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LineText.h"

#include "cli/UnitFile.h"
#include "engine/Utf8.h"

#include <algorithm>

namespace sw::cli {
namespace {

// Spaces and tabs are both blanks to the user.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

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

} // namespace

void LineText::StartIfFinished() {
    if (!finished_) return;
    text_.clear();
    if (overflowed_) overflow_->Clear();
    first_ = true;
    truncated_ = finished_ = overflowed_ = false;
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
    if (overflowed_) {
        overflow_->Append(text_);
        text_.clear();
    }
    return text_;
}

void LineText::Decode(std::string_view bytes) {
    if (bytes.empty() || truncated_) return;
    // A byte-order mark is dropped where the line starts; anywhere else it is a character.
    if (first_ && bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    first_ = false;
    // Once a line is in its overflow file, ASCII goes there as it is, without its blanks.
    if (overflowed_ && text_.empty() && overflow_->AppendAscii(bytes)) return;
    // The ASCII bytes at the front, most often all of them, are widened as the blanks go;
    // the rest decodes on its own as it would with them. No byte gives more than one unit.
    std::size_t start = text_.size();
    text_.resize(start + bytes.size());
    char16_t* to = text_.data() + start;
    std::size_t ascii = 0;
    for (; ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80; ++ascii) {
        *to = static_cast<char16_t>(bytes[ascii]);
        to += !IsBlank(*to);
    }
    text_.resize(static_cast<std::size_t>(to - text_.data()));
    if (ascii < bytes.size()) {
        start = text_.size();
        AppendFromUtf8(bytes.substr(ascii), text_);
        text_.erase(std::remove_if(text_.begin() + static_cast<std::ptrdiff_t>(start), text_.end(), IsBlank), text_.end());
    }
    if (limit_ == kNoLimit || text_.size() <= limit_) return;
    if (overflow_ != nullptr) {
        // Held until the limit is passed again, then added to what the file holds.
        overflow_->Append(text_);
        text_.clear();
        // From now on most pieces go to the file as they are.
        if (!overflowed_) text_.shrink_to_fit();
        overflowed_ = true;
        return;
    }
    text_.resize(limit_ + 1);
    truncated_ = true;
}

} // namespace sw::cli
