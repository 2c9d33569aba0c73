// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayChoice.h"

namespace sw {

DisplayChoice ChooseDisplay(const QByteArray& qpaPlatform, const QByteArray& display,
                            const QByteArray& waylandDisplay) {
    if (!qpaPlatform.isEmpty()) return DisplayChoice::AsIs;
    if (display.isEmpty() && waylandDisplay.isEmpty()) return DisplayChoice::NoDisplay;
    if (!waylandDisplay.isEmpty() && !display.isEmpty()) return DisplayChoice::XWayland;
    return DisplayChoice::AsIs;
}

} // namespace sw
