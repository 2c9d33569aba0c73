// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace sw {

// Tells an X11 window manager what a tool window or a dialog is: part of its owner, so left
// out of taskbars and pagers (the states _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER), and a window that is not minimized, as minimizing it takes its
// owner and every other window of the program with it (and leaves a modal dialog's owner
// waiting for a box no one sees). Its type says so as each window manager reads it: a
// utility window or a dialog; for openbox, which offers to minimize either, a tool bar
// first; for kwin, which offers to minimize a dialog, a dialog as a utility window first
// (mutter and kwin take a tool bar's title bar and close box away). Called before the
// window is first shown: Qt then adds its own states to these. On other platforms it does
// nothing.
enum class OwnedWindowKind { Tool, Dialog };
void SetOwnedWindowHints(QWidget& window, OwnedWindowKind kind);

} // namespace sw
