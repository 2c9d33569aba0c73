// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace sw {

enum class WindowKind {
    // A fixed single border with a minimize box and no maximize box.
    Main,
    // A tool window: small title bar with a close box only, no taskbar entry, kept above
    // other windows; deleted when it closes, so that each opening starts afresh.
    Tool,
    // A modal box with a close box only, kept above the tool windows.
    Dialog,
};

// A window's size in twips: its client area.
struct TwipsSize {
    int width, height;
};

// The frame of a window of that kind, as the window manager is told it.
Qt::WindowFlags WindowFlagsOf(WindowKind kind);

// Sets a window up as every window of the program is: announced to screen readers as a
// window, named, captioned, framed as its kind and fixed at its client size.
void SetUpWindow(QWidget& window, WindowKind kind, const char* name, const QString& caption, TwipsSize clientArea);

} // namespace sw
