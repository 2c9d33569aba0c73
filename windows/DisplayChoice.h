// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace sw {

enum class DisplayChoice {
    AsIs,      // a platform was chosen, or the session's default is right
    XWayland,  // run on xcb: native Wayland lets no program place or keep its windows on top
    NoDisplay, // nothing to show windows on
};

// From the values of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY (empty when unset).
DisplayChoice ChooseDisplay(const QByteArray& qpaPlatform, const QByteArray& display,
                            const QByteArray& waylandDisplay);

} // namespace sw
