// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sw {

// Marks a text that the programs show in the user's language, such as the catalogue's
// descriptions: lupdate collects it (as Qt's QT_TRANSLATE_NOOP) with its context into
// translations/*.ts, and the window or the terminal that shows it translates it there.
// The text itself is unchanged.
constexpr const char* ForTranslation(const char* /*context*/, const char* text) { return text; }

} // namespace sw
