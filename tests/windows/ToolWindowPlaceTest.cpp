// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/ToolWindows.h"

#include <gtest/gtest.h>

namespace {

// Frames as the windows have them: the main window 401x106, the Variables window 179x316
// and the catalogue 470x282 with their title bars.
TEST(ToolWindowPlace, BelowElseAboveElseRightElseLeftElseCoveringTheLeastOfTheMainWindow) {
    struct Row {
        const char* what;
        QRect owner;     // the main window's outer frame
        QSize tool;      // the tool window's outer frame
        QRect available; // the screen's available area
        QPoint expected;
    };
    const QRect screen(0, 0, 1280, 1024);
    const QSize variables(179, 316);
    const QSize catalogue(470, 282);
    const Row rows[] = {
        {"fits below", {100, 100, 401, 110}, {470, 285}, screen, {100, 210}},
        {"just fits above the bottom edge", {100, 629, 401, 110}, {470, 285}, screen, {100, 739}},
        {"too low: above", {100, 700, 401, 106}, catalogue, screen, {100, 418}},
        {"too far right: moved left, below", {1000, 100, 401, 110}, {470, 285}, screen, {810, 210}},
        {"partly off the left edge", {-50, 100, 401, 110}, {470, 285}, screen, {0, 210}},
        {"low and right at once: above, moved left", {1100, 900, 401, 110}, {470, 285}, screen, {810, 615}},
        {"below a panel at the top", {100, -20, 401, 110}, {470, 285}, {0, 27, 1280, 997}, {100, 90}},
        {"second screen to the right: above", {1500, 600, 401, 110}, {470, 285}, {1280, 0, 1024, 768}, {1500, 315}},
        {"800x600 centred: Variables to the right", {199, 247, 401, 106}, variables, {0, 0, 800, 600}, {600, 247}},
        {"800x600 centred: catalogue below, up over the buttons", {199, 247, 401, 106}, catalogue,
         {0, 0, 800, 600}, {199, 318}},
        {"640x480 centred: Variables over the right edge only", {119, 187, 401, 106}, variables, {0, 0, 640, 480},
         {461, 164}},
        {"640x480 centred: catalogue to the right, moved in", {119, 187, 401, 106}, catalogue, {0, 0, 640, 480},
         {170, 187}},
        {"640x480 at the left edge: right of it", {0, 150, 401, 106}, variables, {0, 0, 640, 480}, {401, 150}},
        {"640x480 at the right edge: left of it", {239, 150, 401, 106}, variables, {0, 0, 640, 480}, {60, 150}},
        // 1280x1024 and 1280x800 at a scale factor of 2: 640x512 and 640x400 in the windows' pixels.
        {"scale 2 on 1280x1024, centred", {119, 203, 401, 106}, variables, {0, 0, 640, 512}, {461, 196}},
        {"scale 2 on 1280x800, low: at the top", {0, 240, 401, 110}, {470, 285}, {0, 0, 640, 400}, {0, 0}},
        {"larger than the area: top-left on it", {0, 0, 401, 110}, {700, 450}, {0, 0, 640, 400}, {0, 0}},
    };
    for (const Row& row : rows) {
        const QPoint place = sw::ToolWindowPlace(row.owner, row.tool, row.available);
        EXPECT_EQ(place.x(), row.expected.x()) << row.what;
        EXPECT_EQ(place.y(), row.expected.y()) << row.what;
        EXPECT_TRUE(row.available.contains(QRect(place, row.tool)) || row.tool.width() > row.available.width())
            << row.what << ": not on the screen";
    }
}

} // namespace
