// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/WindowSetup.h"

#include "windows/common/Accessibility.h"
#include "windows/common/Twips.h"

#include <QWidget>

namespace sw {

Qt::WindowFlags WindowFlagsOf(WindowKind kind) {
    const Qt::WindowFlags frame = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (kind) {
    case WindowKind::Main:
        return Qt::Window | frame | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    case WindowKind::Tool:
        return Qt::Tool | frame | Qt::WindowStaysOnTopHint;
    case WindowKind::Dialog:
        // On top like the tool windows, which would otherwise cover the lower part of the
        // box below the main window while it waits.
        return Qt::Dialog | frame | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint;
    }
    return Qt::Window;
}

void SetUpWindow(QWidget& window, WindowKind kind, const char* name, const QString& caption, TwipsSize clientArea) {
    InstallAccessibility();
    window.setObjectName(QString::fromLatin1(name));
    window.setWindowFlags(WindowFlagsOf(kind));
    window.setWindowTitle(caption);
    if (kind == WindowKind::Tool) window.setAttribute(Qt::WA_DeleteOnClose);
    window.setFixedSize(Px(clientArea.width), Px(clientArea.height));
}

} // namespace sw
