// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/HistoryWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string Numbered(int i) {
    std::u16string text;
    for (const char c : std::to_string(i)) text += static_cast<char16_t>(c);
    return text;
}

// However long a window runs, the walk holds the newest 1,000 expressions, as the file does.
TEST(HistoryWalk, KeepsTheNewestThousandEntries) {
    sw::HistoryWalk walk;
    std::vector<std::u16string> many;
    for (int i = 1; i <= 1500; ++i) many.push_back(Numbered(i));
    walk.SetEntries(many);
    ASSERT_EQ(walk.Entries().size(), sw::HistoryWalk::kEntries);
    EXPECT_EQ(walk.Entries().front(), u"501");
    for (int i = 1501; i <= 1700; ++i) EXPECT_TRUE(walk.Add(Numbered(i)));
    ASSERT_EQ(walk.Entries().size(), sw::HistoryWalk::kEntries);
    EXPECT_EQ(walk.Entries().front(), u"701");
    EXPECT_EQ(walk.Entries().back(), u"1700");
    EXPECT_FALSE(walk.Add(u"1700"));
    EXPECT_EQ(walk.Up(u""), std::u16string_view(u"1700"));
}

} // namespace
