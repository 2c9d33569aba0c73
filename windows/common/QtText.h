// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "variables/LocaleTextToNumber.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace sw {

// Qt's text and the engine's are both UTF-16 code units, so these neither copy on the way
// in nor change a code unit either way, unpaired surrogates included.

// The characters of a QString (or QStringView) as the engine reads them; valid as long as
// the text is.
inline std::u16string_view Utf16View(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

// The engine's characters as Qt reads them; valid as long as the text is.
inline QStringView QtView(std::u16string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

inline QString ToQString(std::u16string_view text) { return QtView(text).toString(); }

// The separators of numbers in a Qt locale, as the store reads and writes them; the windows
// show numbers by QLocale::system(), so they hand the store the same separators.
inline NumberFormat NumberFormatOf(const QLocale& locale) {
    return {locale.decimalPoint().toStdU16String(), locale.groupSeparator().toStdU16String()};
}
inline NumberFormat SystemNumberFormat() { return NumberFormatOf(QLocale::system()); }

} // namespace sw
