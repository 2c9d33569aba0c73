// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

class QWidget;

namespace sw {

// The program icon, from PNGs rendered from its SVG when the program is built, so that
// no SVG support is loaded at start-up. Each size is decoded when it is first drawn.
QIcon ProgramIcon();
// The program icon in the one size a window shows before it is mapped.
QIcon StartupProgramIcon();
// Gives a top-level window the one-size icon now and every size once it has been painted:
// the X11 platform decodes every size of a window icon when it is set, which is most of
// the cost of starting beyond a bare window.
void SetProgramIcon(QWidget* window);
// The 16 px picture on the main window's About button.
QPixmap AboutButtonPicture();
// The 32 px emblem in the About box.
QPixmap AboutEmblemPicture();

} // namespace sw
