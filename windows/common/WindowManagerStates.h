// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace sw {

// Tells an X11 window manager what a tool window or a dialog is: part of its owner, so left
// out of taskbars and pagers (the states _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER), and a window that is not minimized: its type is a tool bar
// first, then a utility window or a dialog, as some window managers (openbox) offer to
// minimize either, which then takes its owner and every other window of the program with
// it (and leaves a modal dialog's owner waiting for a box no one sees). Called before the
// window is first shown: Qt then adds its own states to these. On other platforms it does
// nothing.
enum class OwnedWindowKind { Tool, Dialog };
void SetOwnedWindowHints(QWidget& window, OwnedWindowKind kind);

} // namespace sw
