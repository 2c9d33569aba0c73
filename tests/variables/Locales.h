// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Utf8.h"
#include "variables/LocaleTextToNumber.h"

#include <string>

// The locales the tests read and write under: "." with "," grouping, and "," with ".".
inline sw::NumberFormat CLocale() { return {u".", u","}; }
inline sw::NumberFormat EnglishLocale() { return {u".", u","}; }
inline sw::NumberFormat GermanLocale() { return {u",", u"."}; }

enum class Loc { C, English, German };
inline sw::NumberFormat LocaleOf(Loc loc) {
    switch (loc) {
    case Loc::C: return CLocale();
    case Loc::English: return EnglishLocale();
    case Loc::German: return GermanLocale();
    }
    return CLocale();
}
inline const char* NameOf(Loc loc) { return loc == Loc::C ? "C" : loc == Loc::English ? "en_US" : "de_DE"; }

// For messages: the engine's text as UTF-8.
inline std::string Narrow(std::u16string_view text) { return sw::ToUtf8(text); }
