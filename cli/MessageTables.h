// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

namespace sw::cli {

// The translations are offsets into one block of NUL-ended UTF-8 texts, not pointers, so
// that the program's loader has nothing to relocate in them at start-up.

// One translated text of sumwright-eval.
struct MessagePair {
    std::uint32_t source;      // offset in kMessageTexts
    std::uint32_t translation; // likewise
};

// The translations of one language, sorted by source text (strcmp order).
struct MessageTable {
    char language[8];   // "de", "fr"
    std::uint32_t first; // index of its first pair in kMessagePairs
    std::uint32_t count;
};

// Made at build time from translations/sumwright_*.ts by TsTable.
extern const char kMessageTexts[];
extern const MessagePair kMessagePairs[];
extern const MessageTable kMessageTables[];
extern const std::size_t kMessageTableCount;

} // namespace sw::cli
