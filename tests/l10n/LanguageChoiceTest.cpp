// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by CTest under one environment of LANGUAGE, LC_ALL, LC_MESSAGES and LANG each time:
// the program's translator is chosen as the desktop program chooses it, and must be the
// language given as the only argument ("" for the English texts). Where Qt's own
// translations are installed, a translated language brings Qt's texts with it.

#include "windows/common/Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString expected = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString chosen = sw::InstallTranslators(app, sw::UiLanguages());
    if (chosen != expected) {
        std::fprintf(stderr, "chose \"%s\" (UI languages %s), expected \"%s\"\n", qPrintable(chosen),
                     qPrintable(sw::UiLanguages().join(u',')), qPrintable(expected));
        return 1;
    }
    const QString qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const bool qtTranslationInstalled =
        QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + expected + QStringLiteral(".qm"));
    if (expected.isEmpty() ? qtCancel != u"Cancel" : qtTranslationInstalled && qtCancel == u"Cancel") {
        std::fprintf(stderr, "Qt's own \"Cancel\" shows as \"%s\"\n", qPrintable(qtCancel));
        return 1;
    }
    std::printf("chose \"%s\"; Qt's \"Cancel\" is \"%s\"\n", qPrintable(chosen), qPrintable(qtCancel));
    return 0;
}
