// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/HistoryWalk.h"

#include <cstddef>
#include <utility>

namespace sw {

void HistoryWalk::SetEntries(std::vector<std::u16string> entries) {
    if (entries.size() > kEntries) entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(kEntries));
    entries_ = std::move(entries);
    at_ = entries_.size();
}

bool HistoryWalk::Add(std::u16string_view expression) {
    at_ = entries_.size();
    typed_.clear();
    if (expression.empty() || (!entries_.empty() && entries_.back() == expression)) return false;
    if (entries_.size() == kEntries) entries_.erase(entries_.begin());
    entries_.emplace_back(expression);
    at_ = entries_.size();
    return true;
}

std::optional<std::u16string_view> HistoryWalk::Up(std::u16string_view fieldText) {
    if (at_ == 0) return std::nullopt;
    if (!AtEntry()) {
        typed_ = fieldText;
        // The field still shows the expression just evaluated: Up goes to the one before, so
        // that the first press already changes what the field shows.
        if (at_ >= 2 && entries_[at_ - 1] == fieldText) --at_;
    }
    return entries_[--at_];
}

std::optional<std::u16string_view> HistoryWalk::Down() {
    if (!AtEntry()) return std::nullopt;
    ++at_;
    return AtEntry() ? std::u16string_view(entries_[at_]) : std::u16string_view(typed_);
}

} // namespace sw
