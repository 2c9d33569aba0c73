// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QCoreApplication;

namespace sw {

// The user's interface languages, most wanted first, as Qt reads them from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG. Empty when the messages locale is C or POSIX: as in
// gettext, LANGUAGE then counts for nothing, so such a locale shows the English texts.
QStringList UiLanguages();

// Installs the program's translator for the first of languages that has one, with Qt's
// own texts for that language from the system's Qt translations where installed. English,
// or a language before any translated one, installs nothing. Returns the language chosen
// ("de", "fr"), or an empty text for English.
QString InstallTranslators(QCoreApplication& app, const QStringList& languages);

// The languages the program carries a translation for ("de", "fr", ...).
QStringList ShippedTranslations();

} // namespace sw
