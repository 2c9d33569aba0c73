// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolWindows.h"

#include <QWidget>

namespace sw {

void MakeToolWindow(QWidget& tool) {
    tool.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
}

void ShowToolWindowBelow(const QWidget& owner, QWidget& tool) {
    // frameGeometry is the outer rectangle, title bar and borders included; move()
    // places the tool window's outer frame as well.
    const QRect outer = owner.frameGeometry();
    tool.move(outer.left(), outer.top() + outer.height());
    tool.show();
    tool.raise();
    // Shown like any non-modal window, so its list has the keyboard; staying on top
    // takes no activation of its own.
    tool.activateWindow();
}

} // namespace sw
