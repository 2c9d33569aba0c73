// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// The walk of Up and Down through the expressions evaluated before, newest first, for the
// main window's expression field. The walk stands at one of the entries or past the newest,
// where the text being typed waits until Down comes back to it.
class HistoryWalk {
public:
    static constexpr std::size_t kEntries = 1000;

    // The entries, oldest first, e.g. as the history file holds them now; the walk goes past
    // the newest.
    void SetEntries(std::vector<std::u16string> entries);
    // An evaluated expression as the newest entry, unless it is the newest already (or
    // empty); the walk goes past the newest, with nothing typed yet. True when added.
    bool Add(std::u16string_view expression);
    // The user changed the field's text (typed, pasted, dropped): the walk goes past the
    // newest, and that text is the one being typed.
    void Edited() { at_ = entries_.size(); }

    // What the field shows after Up: the entry before the one shown; from the text being
    // typed (fieldText, kept for Down), the newest entry, or the one before it when the field
    // already shows the newest. None at the oldest or without entries.
    std::optional<std::u16string_view> Up(std::u16string_view fieldText);
    // What the field shows after Down: the next newer entry, or past the newest the text that
    // was being typed. None when the walk is not at an entry.
    std::optional<std::u16string_view> Down();

    bool AtEntry() const { return at_ < entries_.size(); }
    const std::vector<std::u16string>& Entries() const { return entries_; }

private:
    std::vector<std::u16string> entries_;
    std::size_t at_ = 0; // entries_.size(): past the newest
    std::u16string typed_;
};

} // namespace sw
