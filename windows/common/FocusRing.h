// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace sw {

// Shows the keyboard focus on every control of window that takes it by Tab as a ring 2
// pixels wide at the control's edge (inside a button's frame, over a field's), in the text
// colour of the face it is drawn on, so that it reads at 3:1 or better in any palette. The
// style's own focus marks, a thin line in a colour meant for a raised face that some styles
// draw and others do not, are left out. As the style's marks do, the ring shows while the
// focus came by keyboard (Tab, an access key), not after a click. Deg/Rad toggles draw
// their own ring (OptionButton).
void ShowFocusRings(QWidget& window);

} // namespace sw
