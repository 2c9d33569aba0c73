// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/DisplayChoice.h"

#include <gtest/gtest.h>

namespace {

using sw::DisplayChoice;

// Checks by table how sw::ChooseDisplay weighs the platform, DISPLAY and WAYLAND_DISPLAY, all
// passed in as plain strings. XWayland is expected only with both displays present and no platform
// named. A named platform gives AsIs even without a display, and NoDisplay is left for the row
// where all three are empty.
TEST(ChooseDisplay, PrefersXWaylandOnlyWhenNoPlatformWasChosen) {
    struct Row {
        const char* qpa;
        const char* display;
        const char* wayland;
        DisplayChoice expected;
    };
    const Row rows[] = {
        {"", ":0", "", DisplayChoice::AsIs},
        {"", ":0", "wayland-0", DisplayChoice::XWayland},
        {"", "", "wayland-0", DisplayChoice::AsIs}, // no XWayland: native Wayland is all there is
        {"wayland", ":0", "wayland-0", DisplayChoice::AsIs},
        {"offscreen", "", "", DisplayChoice::AsIs},
        {"", "", "", DisplayChoice::NoDisplay},
    };
    for (const Row& row : rows)
        EXPECT_EQ(sw::ChooseDisplay(row.qpa, row.display, row.wayland), row.expected)
            << "QT_QPA_PLATFORM='" << row.qpa << "' DISPLAY='" << row.display << "' WAYLAND_DISPLAY='"
            << row.wayland << "'";
}

} // namespace
