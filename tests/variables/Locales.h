// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

#include <string>

// The locales the tests read and write under: "." with "," grouping, and "," with ".".
inline QLocale CLocale() { return QLocale::c(); }
inline QLocale EnglishLocale() { return QLocale(QLocale::English, QLocale::UnitedStates); }
inline QLocale GermanLocale() { return QLocale(QLocale::German, QLocale::Germany); }

enum class Loc { C, English, German };
inline QLocale LocaleOf(Loc loc) {
    switch (loc) {
    case Loc::C: return CLocale();
    case Loc::English: return EnglishLocale();
    case Loc::German: return GermanLocale();
    }
    return CLocale();
}
inline const char* NameOf(Loc loc) { return loc == Loc::C ? "C" : loc == Loc::English ? "en_US" : "de_DE"; }
