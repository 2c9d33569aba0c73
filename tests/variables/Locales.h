// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Utf8.h"
#include "variables/LocaleTextToNumber.h"

#include <string>

// The locales the tests read and write under: "." with "," grouping, "," with ".", and the
// Arabic decimal separator with the Arabic group separator (Pashto).
inline sw::NumberFormat CLocale() { return {u".", u","}; }
inline sw::NumberFormat EnglishLocale() { return {u".", u","}; }
inline sw::NumberFormat GermanLocale() { return {u",", u"."}; }
inline sw::NumberFormat PashtoLocale() { return {u"\u066b", u"\u066c"}; }

enum class Loc { C, English, German, Pashto };
inline sw::NumberFormat LocaleOf(Loc loc) {
    switch (loc) {
    case Loc::C: return CLocale();
    case Loc::English: return EnglishLocale();
    case Loc::German: return GermanLocale();
    case Loc::Pashto: return PashtoLocale();
    }
    return CLocale();
}
inline const char* NameOf(Loc loc) {
    switch (loc) {
    case Loc::C: return "C";
    case Loc::English: return "en_US";
    case Loc::German: return "de_DE";
    case Loc::Pashto: return "ps_AF";
    }
    return "C";
}

// For messages: the engine's text as UTF-8.
inline std::string Narrow(std::u16string_view text) { return sw::ToUtf8(text); }
