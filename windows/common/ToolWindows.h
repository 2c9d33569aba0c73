// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace sw {

// Gives a window the tool-window frame: small title bar with a close box only, no
// taskbar entry, kept above other windows.
void MakeToolWindow(QWidget& tool);

// The top-left corner of a tool window's outer frame of size toolFrame: right under
// ownerFrame with the same left edge when all of it fits on available, otherwise the
// nearest place where it does. One too large for available keeps its top-left corner
// on it, so that its title bar can be reached.
QPoint ToolWindowPlace(const QRect& ownerFrame, const QSize& toolFrame, const QRect& available);

// Puts tool at the ToolWindowPlace below owner on the available area of owner's screen,
// shows it (or brings it back there when it is already open), raises it and gives it the
// keyboard.
void ShowToolWindowBelow(const QWidget& owner, QWidget& tool);

} // namespace sw
