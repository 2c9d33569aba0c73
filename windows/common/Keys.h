// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;
class QListWidget;

namespace sw {

// Return or the keypad's Enter, with any modifiers.
bool IsEnter(const QKeyEvent& event);
// Return or the keypad's Enter with no modifier key held: the key that presses a window's
// default button.
bool IsPlainEnter(const QKeyEvent& event);

// With nothing selected, the first Up or Down in the list selects its first entry, as a
// list box does; Qt's view would otherwise step past its unselected current row.
void SelectFirstEntryOnFirstArrow(QListWidget& list);

} // namespace sw
