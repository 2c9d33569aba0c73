// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/ToolWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Frames as the windows have them: the main window 401x106, the Variables window 179x316
// and the catalogue 470x282 with their title bars.
const QSize kMain(401, 106);
const QSize kVariables(179, 316);
const QSize kCatalogue(470, 282);

qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64{both.width()} * both.height();
}

// Where the main window stays put: the tool window's place.
TEST(ToolWindowPlace, BelowElseAboveElseRightElseLeftOfAMainWindowThatStays) {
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
        {"too low: above", {100, 700, 401, 106}, kCatalogue, screen, {100, 418}},
        {"too far right: moved left, below", {1000, 100, 401, 110}, {470, 285}, screen, {810, 210}},
        {"partly off the left edge", {-50, 100, 401, 110}, {470, 285}, screen, {0, 210}},
        {"low and right at once: above, moved left", {1100, 900, 401, 110}, {470, 285}, screen, {810, 615}},
        {"below a panel at the top", {100, -20, 401, 110}, {470, 285}, {0, 27, 1280, 997}, {100, 90}},
        {"second screen to the right: above", {1500, 600, 401, 110}, {470, 285}, {1280, 0, 1024, 768}, {1500, 315}},
        {"800x600 centred: Variables to the right", {199, 247, 401, 106}, kVariables, {0, 0, 800, 600}, {600, 247}},
        {"640x480 at the left edge: right of it", {0, 150, 401, 106}, kVariables, {0, 0, 640, 480}, {401, 150}},
        {"640x480 at the right edge: left of it", {239, 150, 401, 106}, kVariables, {0, 0, 640, 480}, {60, 150}},
    };
    for (const Row& row : rows) {
        const sw::ToolWindowPlacement placement = sw::ToolWindowPlace(row.owner, row.tool, row.available);
        EXPECT_EQ(placement.tool, row.expected) << row.what;
        EXPECT_EQ(placement.owner, row.owner.topLeft()) << row.what << ": the main window moved";
    }
}

// Where the tool window fits beside the main window only when that moves: the main window
// moves as little as it takes, and neither covers the other.
TEST(ToolWindowPlace, TheMainWindowMovesAsLittleAsItTakesToShareTheScreen) {
    struct Row {
        const char* what;
        QRect owner;
        QSize tool;
        QRect available;
        QPoint tool_expected, owner_expected;
    };
    const Row rows[] = {
        // 59 pixels to the left beats 166 up.
        {"640x480 centred: Variables to the right", {119, 187, 401, 106}, kVariables, {0, 0, 640, 480}, {461, 164},
         {60, 187}},
        {"640x480 centred: catalogue below", {119, 187, 401, 106}, kCatalogue, {0, 0, 640, 480}, {119, 198},
         {119, 92}},
        {"800x600 centred: catalogue below", {199, 247, 401, 106}, kCatalogue, {0, 0, 800, 600}, {199, 318},
         {199, 212}},
        {"below a panel: within the work area", {119, 187, 401, 106}, kCatalogue, {0, 30, 640, 450}, {119, 198},
         {119, 92}},
    };
    for (const Row& row : rows) {
        const sw::ToolWindowPlacement placement = sw::ToolWindowPlace(row.owner, row.tool, row.available);
        EXPECT_EQ(placement.tool, row.tool_expected) << row.what;
        EXPECT_EQ(placement.owner, row.owner_expected) << row.what;
    }
}

// Every small screen with the main window centred and in each corner, for both tool windows:
// both whole on the screen; apart wherever the two fit side by side or one above the other;
// and the main window moved only where the tool window cannot go beside it where it is.
TEST(ToolWindowPlace, SmallScreensWithTheMainWindowCentredAndInEachCorner) {
    struct Screen {
        const char* what;
        QRect area; // in the windows' pixels
    };
    const Screen screens[] = {
        {"640x480", {0, 0, 640, 480}},
        {"800x600", {0, 0, 800, 600}},
        {"1024x768", {0, 0, 1024, 768}},
        {"1024x768 with a 32-pixel panel at the top", {0, 32, 1024, 736}},
        // 1280x1024 and 1280x800 at a scale factor of 2.
        {"1280x1024 at scale 2", {0, 0, 640, 512}},
        {"1280x800 at scale 2", {0, 0, 640, 400}},
    };
    const QSize tools[] = {kVariables, kCatalogue};
    for (const Screen& screen : screens) {
        const QRect& area = screen.area;
        const QPoint corners[] = {
            {area.left() + (area.width() - kMain.width()) / 2, area.top() + (area.height() - kMain.height()) / 2},
            area.topLeft(),
            {area.right() + 1 - kMain.width(), area.top()},
            {area.left(), area.bottom() + 1 - kMain.height()},
            {area.right() + 1 - kMain.width(), area.bottom() + 1 - kMain.height()},
        };
        const char* cornerNames[] = {"centred", "top-left", "top-right", "bottom-left", "bottom-right"};
        for (std::size_t c = 0; c < std::size(corners); ++c) {
            for (const QSize& tool : tools) {
                const std::string what = std::string(screen.what) + ", main " + cornerNames[c] + ", tool " +
                                         std::to_string(tool.width()) + "x" + std::to_string(tool.height());
                const QRect owner(corners[c], kMain);
                const sw::ToolWindowPlacement placement = sw::ToolWindowPlace(owner, tool, area);
                const QRect main(placement.owner, kMain);
                const QRect shown(placement.tool, tool);
                EXPECT_TRUE(area.contains(main)) << what << ": main off the screen";
                EXPECT_TRUE(area.contains(shown)) << what << ": tool window off the screen";
                const bool canShare =
                    (kMain.width() + tool.width() <= area.width() && std::max(kMain.height(), tool.height()) <= area.height()) ||
                    (kMain.height() + tool.height() <= area.height() && std::max(kMain.width(), tool.width()) <= area.width());
                if (canShare) {
                    EXPECT_EQ(Overlap(main, shown), 0) << what << ": they overlap";
                }
                // Beside the unmoved main window: below, above, right or left of it, on the area.
                const bool fitsAcross = tool.width() <= area.width();
                const bool fitsDown = tool.height() <= area.height();
                const bool besideFits =
                    (fitsAcross && owner.bottom() + 1 + tool.height() <= area.bottom() + 1) ||
                    (fitsAcross && owner.top() - tool.height() >= area.top()) ||
                    (fitsDown && owner.right() + 1 + tool.width() <= area.right() + 1) ||
                    (fitsDown && owner.left() - tool.width() >= area.left());
                if (besideFits) {
                    EXPECT_EQ(placement.owner, owner.topLeft()) << what << ": moved without need";
                }
            }
        }
    }
}

// Where the two cannot share the area, the main window stays and the tool window covers the
// least of it.
TEST(ToolWindowPlace, TooSmallForBothCoversTheLeastOfTheMainWindow) {
    // 1280x800 at scale 2, with a catalogue 300 pixels high: neither 110 + 300 nor 401 + 470 fits.
    const QRect owner(0, 240, 401, 110);
    const sw::ToolWindowPlacement low = sw::ToolWindowPlace(owner, {470, 300}, {0, 0, 640, 400});
    EXPECT_EQ(low.owner, owner.topLeft());
    EXPECT_EQ(low.tool, QPoint(0, 0));
    const sw::ToolWindowPlacement large = sw::ToolWindowPlace({0, 0, 401, 110}, {700, 450}, {0, 0, 640, 400});
    EXPECT_EQ(large.tool, QPoint(0, 0)) << "a tool window larger than the area keeps its top-left on it";
}

} // namespace
