// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

} // namespace sw
