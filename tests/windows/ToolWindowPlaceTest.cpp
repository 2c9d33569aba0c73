// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/ToolWindows.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolWindowPlace, BelowTheMainWindowWhenItFitsElseTheNearestPlaceOnTheArea) {
    struct Row {
        const char* what;
        QRect owner;     // the main window's outer frame
        QSize tool;      // the tool window's outer frame
        QRect available; // the screen's available area
        QPoint expected;
    };
    const QRect screen(0, 0, 1280, 1024);
    const Row rows[] = {
        {"fits below", {100, 100, 401, 110}, {470, 285}, screen, {100, 210}},
        {"just fits above the bottom edge", {100, 629, 401, 110}, {470, 285}, screen, {100, 739}},
        // A catalogue that would run from 806 to 1067 on a 1024-line screen.
        {"too low: moved up", {100, 700, 401, 106}, {470, 262}, screen, {100, 762}},
        {"too far right: moved left", {1000, 100, 401, 110}, {470, 285}, screen, {810, 210}},
        {"partly off the left edge", {-50, 100, 401, 110}, {470, 285}, screen, {0, 210}},
        {"low and right at once", {1100, 900, 401, 110}, {470, 285}, screen, {810, 739}},
        {"below a panel at the top", {100, -20, 401, 110}, {470, 285}, {0, 27, 1280, 997}, {100, 90}},
        {"second screen to the right", {1500, 600, 401, 110}, {470, 285}, {1280, 0, 1024, 768}, {1500, 483}},
        // 1280x800 at a scale factor of 2: 640x400 in the windows' own pixels.
        {"scaled screen", {0, 240, 401, 110}, {470, 285}, {0, 0, 640, 400}, {0, 115}},
        {"larger than the area: top-left on it", {0, 0, 401, 110}, {700, 450}, {0, 0, 640, 400}, {0, 0}},
    };
    for (const Row& row : rows) {
        const QPoint place = sw::ToolWindowPlace(row.owner, row.tool, row.available);
        EXPECT_EQ(place.x(), row.expected.x()) << row.what;
        EXPECT_EQ(place.y(), row.expected.y()) << row.what;
    }
}

} // namespace
