// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace sw::cli {

// One translated text of sumwright-eval.
struct MessagePair {
    const char* source;
    const char* translation;
};

// The translations of one language, sorted by source text (strcmp order).
struct MessageTable {
    const char* language; // "de", "fr"
    const MessagePair* pairs;
    std::size_t count;
};

// Made at build time from translations/sumwright_*.ts by TsTable.
extern const MessageTable kMessageTables[];
extern const std::size_t kMessageTableCount;

} // namespace sw::cli
