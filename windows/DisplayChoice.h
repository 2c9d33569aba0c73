// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <memory>

class QApplication;

namespace sw {

enum class DisplayChoice {
    AsIs,      // a platform was chosen, or the session's default is right
    XWayland,  // run on xcb: native Wayland lets no program place or keep its windows on top
    NoDisplay, // nothing to show windows on
};

// From the values of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY (empty when unset).
DisplayChoice ChooseDisplay(const QByteArray& qpaPlatform, const QByteArray& display,
                            const QByteArray& waylandDisplay);

// Creates the program's application on the platform ChooseDisplay picks for this session.
// The process environment afterwards is the one the user started the program with, so the
// programs it starts inherit no platform it chose for itself. Null when there is no
// display, after saying so and how to use Xvfb on standard error.
std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv);

} // namespace sw
