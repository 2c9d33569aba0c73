// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/ToolWindows.h"

#include "windows/common/WindowManagerStates.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace sw {

QPoint ToolWindowPlace(const QRect& ownerFrame, const QSize& toolFrame, const QRect& available) {
    // The nearest point of the box of places that keep the window on the area, each edge on
    // its own; max after min puts a window larger than the area at its top-left.
    const auto onAreaX = [&](int left) {
        return std::max(available.left(), std::min(left, available.right() + 1 - toolFrame.width()));
    };
    const auto onAreaY = [&](int top) {
        return std::max(available.top(), std::min(top, available.bottom() + 1 - toolFrame.height()));
    };
    const QPoint beside[] = {
        {onAreaX(ownerFrame.left()), ownerFrame.bottom() + 1},                 // below
        {onAreaX(ownerFrame.left()), ownerFrame.top() - toolFrame.height()},  // above
        {ownerFrame.right() + 1, onAreaY(ownerFrame.top())},                   // right
        {ownerFrame.left() - toolFrame.width(), onAreaY(ownerFrame.top())},   // left
    };
    for (const QPoint& place : beside)
        if (available.contains(QRect(place, toolFrame))) return place;

    QPoint best;
    qint64 leastCovered = -1;
    for (const QPoint& place : beside) {
        const QPoint moved(onAreaX(place.x()), onAreaY(place.y()));
        const QRect covered = QRect(moved, toolFrame).intersected(ownerFrame);
        const qint64 area = covered.isEmpty() ? 0 : qint64{covered.width()} * covered.height();
        if (leastCovered < 0 || area < leastCovered) {
            leastCovered = area;
            best = moved;
        }
    }
    return best;
}

void ShowToolWindowBeside(const QWidget& owner, QWidget& tool) {
    // frameGeometry is the outer rectangle, title bar and borders included; move()
    // places the tool window's outer frame as well.
    const QRect outer = owner.frameGeometry();
    const bool first = !tool.isVisible();
    // Before its first showing a window has no frame yet: take the main window's borders,
    // whose title bar is at least as tall as a tool window's.
    const QSize toolFrame = first ? tool.size() + (outer.size() - owner.size()) : tool.frameGeometry().size();
    tool.move(ToolWindowPlace(outer, toolFrame, owner.screen()->availableGeometry()));
    // After the move: a window made before it would take the place for its client area.
    if (first) SetOwnedWindowHints(tool, OwnedWindowKind::Tool);
    tool.show();
    tool.raise();
    // Shown like any non-modal window, so its list has the keyboard; staying on top
    // takes no activation of its own.
    tool.activateWindow();
}

} // namespace sw
