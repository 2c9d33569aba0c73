// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/MessageBoxes.h"

#include "variables/Settings.h"
#include "windows/common/FocusRing.h"
#include "windows/common/QtText.h"
#include "windows/common/WindowManagerStates.h"
#include "windows/common/WindowSetup.h"

#include <QCoreApplication>
#include <QWidget>

#include <cstdio>

namespace sw {
namespace {

bool toStandardError = false;

} // namespace

void ReportOnStandardErrorFromNowOn() { toStandardError = true; }

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    if (toStandardError) {
        const QString line = QStringLiteral("sumwright: %1: %2\n").arg(title, text);
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setWindowFlags(WindowFlagsOf(WindowKind::Dialog));
    SetOwnedWindowHints(box, OwnedWindowKind::Dialog);
    ShowFocusRings(box);
    box.exec();
    // Some window managers hand the focus to the main window when a box over a tool
    // window closes; the user goes on where the box came from.
    if (parent && parent->isVisible()) parent->window()->activateWindow();
}

QString StoreProblemMessage(const StoreProblem& problem) {
    return ToQString(StoreProblemText(
        problem, [](const char* pattern) { return QCoreApplication::translate("Store", pattern).toStdString(); }));
}

void ShowStoreReadProblem(QWidget* parent, const QString& problem) {
    // The store's sentence says what failed and names the file.
    ShowMessage(parent, QMessageBox::Warning, QCoreApplication::translate("sw::MessageBoxes", "Variables Not Read"), problem);
}

void ShowStoreWriteProblem(QWidget* parent, const QString& problem) {
    ShowMessage(parent, QMessageBox::Warning, QCoreApplication::translate("sw::MessageBoxes", "Variables Not Saved"), problem);
}

} // namespace sw
