// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/DisplayChoice.h"

#include "windows/common/Translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QString>

#include <cstdio>

namespace sw {

// The order of the tests matters. A platform the user named wins even when both displays are
// empty, so one that needs no display can still start. With DISPLAY ":0" and WAYLAND_DISPLAY
// "wayland-0" the answer is XWayland; with just one of them set it is AsIs.
DisplayChoice ChooseDisplay(const QByteArray& qpaPlatform, const QByteArray& display,
                            const QByteArray& waylandDisplay) {
    if (!qpaPlatform.isEmpty()) return DisplayChoice::AsIs;
    if (display.isEmpty() && waylandDisplay.isEmpty()) return DisplayChoice::NoDisplay;
    if (!waylandDisplay.isEmpty() && !display.isEmpty()) return DisplayChoice::XWayland;
    return DisplayChoice::AsIs;
}

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv) {
    static constexpr char Platform[] = "QT_QPA_PLATFORM";
    std::unique_ptr<QApplication> app;
    // qgetenv gives an empty array for a variable that is unset as well as for one set to nothing,
    // so ChooseDisplay treats the two alike.
    switch (ChooseDisplay(qgetenv(Platform), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"))) {
    case DisplayChoice::NoDisplay: {
        // No window can open, but a core application needs no display and says so in the
        // user's language.
        QCoreApplication core(argc, argv);
        // Must come before the translate calls below, which look the texts up in the installed
        // translators.
        InstallTranslators(core, UiLanguages());
        const QString text =
            QStringLiteral("sumwright: %1\n%2\n    xvfb-run -a sumwright\n")
                .arg(QCoreApplication::translate("sumwright", "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)."),
                     QCoreApplication::translate("sumwright", "To run it without a display, start it under Xvfb:"));
        std::fputs(text.toLocal8Bit().constData(), stderr);
        // core ends here, so no application object is left and the caller has to stop on null.
        return nullptr;
    }
    case DisplayChoice::XWayland: {
        // Qt reads the platform only while the application is created.
        const bool wasSet = qEnvironmentVariableIsSet(Platform);
        qputenv(Platform, "xcb");
        app = std::make_unique<QApplication>(argc, argv);
        // This case is reached only when the variable was empty or unset, so these two branches
        // cover every state to restore.
        if (wasSet)
            qputenv(Platform, QByteArray()); // it was set, and empty
        else
            qunsetenv(Platform);
        break;
    }
    case DisplayChoice::AsIs:
        app = std::make_unique<QApplication>(argc, argv);
        break;
    }
    // Reached by both cases that create an application, before the caller can show a window.
    // Desktops use this name to match windows to their desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sumwright.Sumwright"));
    return app;
}

} // namespace sw
