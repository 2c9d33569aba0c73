// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>

namespace sw {

struct StoreProblem;

// A modal box with one OK button; returns when the user has dismissed it. A fixed dialog
// as the About box is: no minimize or maximize box and no taskbar or pager entry of its
// own, so that it cannot take the waiting windows with it; kept above the tool windows.
// Once the program is ending (ReportOnStandardErrorFromNowOn) it shows nothing and writes
// its title and text to standard error instead.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

// From now on the program is ending and no one may be asked to click: every message goes to
// standard error instead of a box.
void ReportOnStandardErrorFromNowOn();

// What went wrong with the settings file, in the user's language.
QString StoreProblemMessage(const StoreProblem& problem);

// Plain reports for a settings store that cannot be read or written at all.
void ShowStoreReadProblem(QWidget* parent, const QString& problem);
void ShowStoreWriteProblem(QWidget* parent, const QString& problem);

} // namespace sw
