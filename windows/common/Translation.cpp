// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sw {
namespace {

// Built into the program, so that it runs from any folder.
constexpr char TranslationFolder[] = ":/i18n";
// InstallTranslators passes the same stem and underscore as two separate arguments; change them
// together, or the listed and the loadable languages drift apart.
constexpr char TranslationPrefix[] = "sumwright_";

// The first variable that is not empty wins, as POSIX ranks them: LC_ALL=C with LANG=de_DE.UTF-8
// gives "C".
QString MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) return value;
    }
    return {};
}

// The codeset and the modifier are cut off first, so "C.UTF-8" counts as C too, and so does an
// empty locale.
bool IsPlainCLocale(const QString& locale) {
    const QString base = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    return locale.isEmpty() || base == u"C" || base == u"POSIX";
}

} // namespace

QStringList UiLanguages() {
    if (IsPlainCLocale(MessagesLocale())) return {};
    return QLocale::system().uiLanguages();
}

QString InstallTranslators(QCoreApplication& app, const QStringList& languages) {
    for (const QString& language : languages) {
        const QLocale locale(language);
        // The texts are written in English: an English wish ends the search untranslated.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) return {};
        auto* own = new QTranslator(&app);
        // The lookup falls back from the full locale to the bare language, so de_AT can be served
        // by sumwright_de.qm. A language without a file is passed over for the next one.
        if (!own->load(locale, QStringLiteral("sumwright"), QStringLiteral("_"), QString::fromLatin1(TranslationFolder))) {
            delete own;
            continue;
        }
        auto* qt = new QTranslator(&app);
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        // Installed after Qt's own texts because the translator installed last is searched first:
        // where both have a text, the program's wins.
        QCoreApplication::installTranslator(own);
        return own->language().section(u'_', 0, 0);
    }
    return {};
}

QStringList ShippedTranslations() {
    QStringList languages;
    const QStringList files = QDir(QString::fromLatin1(TranslationFolder))
                                  .entryList({QString::fromLatin1(TranslationPrefix) + QStringLiteral("*.qm")},
                                             QDir::Files, QDir::Name);
    // What stands between the prefix and the first dot is the language: "sumwright_de.qm" gives
    // "de".
    for (const QString& file : files)
        languages << file.mid(int(qstrlen(TranslationPrefix))).section(u'.', 0, 0);
    return languages;
}

} // namespace sw
