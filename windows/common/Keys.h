// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;
class QKeySequence;
class QListWidget;
class QWidget;

namespace sw {

// Return or the keypad's Enter, with any modifiers.
bool IsEnter(const QKeyEvent& event);
// Return or the keypad's Enter with no modifier key held: the key that presses a window's
// default button.
bool IsPlainEnter(const QKeyEvent& event);

// With nothing selected, the first Up, Down, Home or Page Up in the list selects its first
// entry, as a list box does; Qt's view would otherwise step past its unselected current row
// or stay on it without selecting it.
void SelectFirstEntryOnFirstKey(QListWidget& list);

// Whether a control of window answers to the access key (Alt and a letter): a button with
// that letter after "&", or a label that gives the focus to its buddy.
bool HasAccessKey(const QWidget& window, const QKeySequence& key);

} // namespace sw
