// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/EngineTypes.h"

#include <QWidget>

#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sw {

class EntryList;
class SettingsStore;

// The Variables tool window: lists the user variables, shows the selected one's value and
// assigns a typed number, fraction or exponential value to it. Closing it saves all
// values. The main window places it and keeps it above other windows.
class frmVariables : public QWidget {
    Q_OBJECT

public:
    // The main window's last result, for ans in the value field; none before the first.
    using AnswerSource = std::function<std::optional<double>()>;

    // lastAnswer: where ans comes from; without it ans is no number.
    frmVariables(UserVariables& variables, SettingsStore& store, QWidget* parent = nullptr,
                 AnswerSource lastAnswer = {});

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lstVariables_Click();
    void btnAssign_Click();
    void btnClose_Click();
    void Form_Unload();
    void Save();
    QChar SelectedLetter() const;
    void FocusValueField();

    UserVariables& variables_;
    SettingsStore& store_;
    AnswerSource lastAnswer_;

    QGroupBox* Frame1 = nullptr; // "Variables", around everything
    EntryList* lstVariables = nullptr;
    QLabel* Label1 = nullptr;        // the prompt above the value field
    QLineEdit* txtVariable = nullptr; // the value field: the selected variable's value, or one to assign
    QPushButton* btnAssign = nullptr;
    QPushButton* btnClose = nullptr;
    // The value field got the focus from a mouse press; its release selects the text.
    bool selectOnRelease_ = false;
    bool saveProblemShown_ = false; // the last failed save was reported; cleared by a good one
};

} // namespace sw
