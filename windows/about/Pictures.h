// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

namespace sw {

// The program icon, from PNGs rendered from its SVG when the program is built, so that
// no SVG support is loaded at start-up.
QIcon ProgramIcon();
// The 16 px picture on the main window's About button.
QPixmap AboutButtonPicture();
// The 32 px emblem in the About box.
QPixmap AboutEmblemPicture();

} // namespace sw
