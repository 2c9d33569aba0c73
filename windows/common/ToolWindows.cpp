// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/ToolWindows.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace sw {

QPoint ToolWindowPlace(const QRect& ownerFrame, const QSize& toolFrame, const QRect& available) {
    // Each edge on its own: the nearest point of the box of places that keep the window on
    // the area. max after min puts a window larger than the area at its top-left.
    const int left = std::max(available.left(), std::min(ownerFrame.left(), available.right() + 1 - toolFrame.width()));
    const int top = std::max(available.top(), std::min(ownerFrame.top() + ownerFrame.height(),
                                                        available.bottom() + 1 - toolFrame.height()));
    return {left, top};
}

void ShowToolWindowBelow(const QWidget& owner, QWidget& tool) {
    // frameGeometry is the outer rectangle, title bar and borders included; move()
    // places the tool window's outer frame as well.
    const QRect outer = owner.frameGeometry();
    QSize toolFrame = tool.frameGeometry().size();
    // Before its first showing a window has no frame yet: take the main window's borders,
    // whose title bar is at least as tall as a tool window's.
    if (!tool.isVisible()) toolFrame = tool.size() + (outer.size() - owner.size());
    tool.move(ToolWindowPlace(outer, toolFrame, owner.screen()->availableGeometry()));
    tool.show();
    tool.raise();
    // Shown like any non-modal window, so its list has the keyboard; staying on top
    // takes no activation of its own.
    tool.activateWindow();
}

} // namespace sw
