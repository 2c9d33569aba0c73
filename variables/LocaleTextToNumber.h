// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QStringView>

#include <optional>

namespace sw {

// Reading a number typed or stored as text under the user's locale; the other way is
// NumberToText.h in the engine. Empty optional when the text is no number.

// The number-reading rule for typed values: blanks around, optional sign, digits with at
// most one locale decimal separator (group separators only where they group the integer
// digits in threes), optional exponent; too large for a double is no number, too small
// reads as 0.
std::optional<double> ReadNumberText(QStringView text, const QLocale& locale = QLocale::system());

// A stored value, whichever locale wrote it: a text the locale reads is that number, and a
// plain number with "." or "," as its only separator that the locale does not read is
// read with that separator. A text the locale reads only by taking its one separator as a
// group separator while the other reading is a plain number too ("1.234" under ",", "1,234"
// under ".") is ambiguous and no number, so it is reported instead of read as 1234.
std::optional<double> ReadStoredNumberText(QStringView text, const QLocale& locale = QLocale::system());

} // namespace sw
