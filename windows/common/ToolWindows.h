// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

namespace sw {

// Where a tool window and its owner go: the top-left corners of their outer frames.
struct ToolWindowPlacement {
    QPoint tool;
    QPoint owner;
};

// A tool window's outer frame of size toolFrame beside ownerFrame on available: right below
// it with the same left edge where the whole tool window fits on the area, else right above
// it, else to its right, else to its left (at its top edge, or moved along that edge as far
// as the area needs); the owner stays. Where none of these fits but the two fit on the area
// side by side or one above the other, the owner moves as little as that takes (within the
// area) and the tool window goes beside it so. Only where they cannot share the area does
// the owner stay and the tool window go where, moved onto the area, it covers the least of
// the owner. One too large for the area keeps its top-left corner on it, so that its title
// bar can be reached.
ToolWindowPlacement ToolWindowPlace(const QRect& ownerFrame, const QSize& toolFrame, const QRect& available);

// Puts tool (and owner, where it must move) at the ToolWindowPlace beside owner on the
// available area of owner's screen, shows it (or brings it back there when it is already
// open), raises it and gives it the keyboard.
void ShowToolWindowBeside(QWidget& owner, QWidget& tool);

// One tool window of an owner window: created on first use, shown beside the owner as
// ShowToolWindowBeside does (again when it is already open), and deleted with its holder,
// before the state that the owner handed to it goes. A tool window deletes itself when it
// closes; the next use creates a fresh one.
template <class Window>
class ToolWindowHolder {
public:
    ToolWindowHolder(QWidget& owner, std::function<Window*()> create)
        : owner_(owner), create_(std::move(create)) {}
    ~ToolWindowHolder() { Discard(); }
    ToolWindowHolder(const ToolWindowHolder&) = delete;
    ToolWindowHolder& operator=(const ToolWindowHolder&) = delete;

    // Creates the window when none is open, then places, shows and raises it.
    Window& Show() {
        if (!window_) window_ = create_();
        ShowToolWindowBeside(owner_, *window_);
        return *window_;
    }
    // The open window, or nullptr.
    Window* Get() const { return window_; }
    // Deletes the open window without its closing steps.
    void Discard() { delete window_.data(); }

private:
    QWidget& owner_;
    std::function<Window*()> create_;
    QPointer<Window> window_;
};

} // namespace sw
