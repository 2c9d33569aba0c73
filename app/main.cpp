// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayChoice.h"
#include "frmEval.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    switch (sw::ChooseDisplay(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"))) {
    case sw::DisplayChoice::NoDisplay:
        std::fputs("sumwright: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "To run it without a display, start it under Xvfb:\n"
                   "    xvfb-run -a sumwright\n",
                   stderr);
        return 1;
    case sw::DisplayChoice::XWayland:
        // The tool windows are placed below the main window and kept on top; only X11 allows it.
        qputenv("QT_QPA_PLATFORM", "xcb");
        break;
    case sw::DisplayChoice::AsIs:
        break;
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sumwright.Sumwright"));
    sw::frmEval window;
    window.Start();
    return QApplication::exec();
}
