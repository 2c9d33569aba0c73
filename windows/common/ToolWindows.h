// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace sw {

// Gives a window the tool-window frame: small title bar with a close box only, no
// taskbar entry, kept above other windows.
void MakeToolWindow(QWidget& tool);

// Puts tool with its left edge at owner's outer left and its top right under owner's
// outer frame, shows it (or brings it back there when it is already open), raises it and
// gives it the keyboard.
void ShowToolWindowBelow(const QWidget& owner, QWidget& tool);

} // namespace sw
