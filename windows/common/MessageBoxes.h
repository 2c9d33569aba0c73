// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>

namespace sw {

struct StoreProblem;

// A modal box with one OK button; returns when the user has dismissed it.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

// What went wrong with the settings file, in the user's language.
QString StoreProblemMessage(const StoreProblem& problem);

// Plain reports for a settings store that cannot be read or written at all.
void ShowStoreReadProblem(QWidget* parent, const QString& problem);
void ShowStoreWriteProblem(QWidget* parent, const QString& problem);

} // namespace sw
