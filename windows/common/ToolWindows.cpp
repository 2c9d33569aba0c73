// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/ToolWindows.h"

#include "windows/common/WindowManagerStates.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace sw {

namespace {

// The nearest point to `at` of the box of places that keep a frame of `size` on the area,
// each edge on its own; max after min puts a frame larger than the area at its top-left.
int OnArea(int at, int size, int first, int last) { return std::max(first, std::min(at, last + 1 - size)); }

qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64{both.width()} * both.height();
}

} // namespace

ToolWindowPlacement ToolWindowPlace(const QRect& ownerFrame, const QSize& toolFrame, const QRect& available) {
    const auto onAreaX = [&](int left) { return OnArea(left, toolFrame.width(), available.left(), available.right()); };
    const auto onAreaY = [&](int top) { return OnArea(top, toolFrame.height(), available.top(), available.bottom()); };
    // Below, above, right and left of an owner frame at its place.
    const auto besides = [&](const QRect& owner) {
        return std::array<QPoint, 4>{{
            {onAreaX(owner.left()), owner.bottom() + 1},
            {onAreaX(owner.left()), owner.top() - toolFrame.height()},
            {owner.right() + 1, onAreaY(owner.top())},
            {owner.left() - toolFrame.width(), onAreaY(owner.top())},
        }};
    };
    for (const QPoint& place : besides(ownerFrame))
        if (available.contains(QRect(place, toolFrame))) return {place, ownerFrame.topLeft()};

    // The owner moved as little as it takes for one of the four to fit beside it, both on
    // the area: along one axis, and onto the area along the other.
    const QSize owner = ownerFrame.size();
    const int ownerX = OnArea(ownerFrame.left(), owner.width(), available.left(), available.right());
    const int ownerY = OnArea(ownerFrame.top(), owner.height(), available.top(), available.bottom());
    const QPoint moves[] = {
        {ownerX, OnArea(ownerFrame.top(), owner.height() + toolFrame.height(), available.top(), available.bottom())},
        {ownerX, OnArea(ownerFrame.top() - toolFrame.height(), owner.height() + toolFrame.height(), available.top(),
                        available.bottom()) + toolFrame.height()},
        {OnArea(ownerFrame.left(), owner.width() + toolFrame.width(), available.left(), available.right()), ownerY},
        {OnArea(ownerFrame.left() - toolFrame.width(), owner.width() + toolFrame.width(), available.left(),
                available.right()) + toolFrame.width(), ownerY},
    };
    std::optional<ToolWindowPlacement> nearest;
    int leastMoved = 0;
    for (std::size_t side = 0; side < std::size(moves); ++side) {
        const QRect moved(moves[side], owner);
        const QPoint place = besides(moved)[side];
        if (!available.contains(moved) || !available.contains(QRect(place, toolFrame))) continue;
        const int distance = (moved.topLeft() - ownerFrame.topLeft()).manhattanLength();
        if (!nearest || distance < leastMoved) {
            nearest = ToolWindowPlacement{place, moved.topLeft()};
            leastMoved = distance;
        }
    }
    if (nearest) return *nearest;

    // The two cannot share the area: the owner stays, and the tool window goes where it covers
    // the least of it.
    ToolWindowPlacement best{{}, ownerFrame.topLeft()};
    qint64 leastCovered = -1;
    for (const QPoint& place : besides(ownerFrame)) {
        const QPoint moved(onAreaX(place.x()), onAreaY(place.y()));
        const qint64 area = Overlap(QRect(moved, toolFrame), ownerFrame);
        if (leastCovered < 0 || area < leastCovered) {
            leastCovered = area;
            best.tool = moved;
        }
    }
    return best;
}

void ShowToolWindowBeside(QWidget& owner, QWidget& tool) {
    // frameGeometry is the outer rectangle, title bar and borders included; move()
    // places the tool window's outer frame as well.
    const QRect outer = owner.frameGeometry();
    const bool first = !tool.isVisible();
    // Before its first showing a window has no frame yet: take the main window's borders,
    // whose title bar is at least as tall as a tool window's.
    const QSize toolFrame = first ? tool.size() + (outer.size() - owner.size()) : tool.frameGeometry().size();
    const ToolWindowPlacement placement = ToolWindowPlace(outer, toolFrame, owner.screen()->availableGeometry());
    if (placement.owner != outer.topLeft()) owner.move(placement.owner);
    tool.move(placement.tool);
    // After the move: a window made before it would take the place for its client area.
    if (first) SetOwnedWindowHints(tool, OwnedWindowKind::Tool);
    tool.show();
    tool.raise();
    // Shown like any non-modal window, so its list has the keyboard; staying on top
    // takes no activation of its own.
    tool.activateWindow();
}

} // namespace sw
