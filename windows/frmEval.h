// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command/Calculator.h"
#include "engine/EngineTypes.h"
#include "variables/HistoryFile.h"
#include "variables/HistoryWalk.h"
#include "variables/VariableStore.h"
#include "windows/common/ToolWindows.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace sw {

class OptionButton;
class frmFunctions;
class frmVariables;

// The main window: the expression field, the result field, the Deg/Rad toggle and the
// buttons for the Evaluate command and the tool windows, a face of the run's Calculator;
// it owns that and the settings store.
class frmEval : public QWidget {
    Q_OBJECT

public:
    // store: where the variables are kept; the user's settings store when empty.
    explicit frmEval(std::unique_ptr<SettingsStore> store = {}, QWidget* parent = nullptr);
    ~frmEval() override;

    // Shows the window, then reports what loading the variables found (see Form_Load).
    void Start();

    // For an ending signal or a logout: saves as closing the window does, waiting only
    // briefly for another program's lock, with any failure written to standard error
    // instead of shown in a box, and from now on shows no box at all; returns whether the
    // variables were saved.
    bool SaveForEnding();

    // Replaces the selection Text1 had when it last had the focus (or inserts at its
    // caret then); the caret ends after the text. The main window is not activated.
    void InsertIntoExpression(const QString& text);

    // What the result field shows for an error code, in the user's language.
    static QString ShownErrorText(EvalErrorCode code);

    UserVariables& Variables() { return calculator_.Variables(); }
    // The open tool windows, or nullptr.
    frmVariables* VariablesWindow() const;
    frmFunctions* FunctionsWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void cmdEval_Click();
    void btnFunctions_Click();
    void btnVariables_Click();
    void btnAbout_Click();

    void BuildControls();
    // Up or Down in Text1; false when the key is left to the field.
    bool WalkHistory(const QKeyEvent& key);
    void ReadHistory();
    void Form_Load();
    void Form_Unload();

    QGroupBox* Frame1 = nullptr; // around the expression field
    QLineEdit* Text1 = nullptr;  // the expression field
    QGroupBox* Frame2 = nullptr; // around the result field and Deg and Rad
    QLineEdit* Text2 = nullptr;  // the result field, read only
    OptionButton* optDegrees = nullptr;
    OptionButton* optRadians = nullptr;
    QButtonGroup* angleGroup_ = nullptr;
    QGroupBox* Frame3 = nullptr; // around the buttons
    QPushButton* cmdEval = nullptr;
    QPushButton* btnFunctions = nullptr;
    QPushButton* btnVariables = nullptr;
    QPushButton* btnAbout = nullptr;

    Calculator calculator_;
    std::unique_ptr<SettingsStore> store_;
    // After the calculator and the store, which the Variables window refers to: deleted first.
    ToolWindowHolder<frmVariables> variablesWindow_;
    ToolWindowHolder<frmFunctions> functionsWindow_;

    bool loadFoundNonNumeric_ = false;
    QString loadStoreProblem_;
    bool saved_ = false;
    bool saveFailed_ = false;
    // Up and Down in Text1, over the history file shared with sumwright-eval, read when a
    // walk begins (and before the first Evaluate), so that a session's lines come in too;
    // recalling_ while Text1 takes a text from it.
    HistoryWalk history_;
    HistoryFile historyFile_;
    bool historyRead_ = false;
    bool recalling_ = false;
    // Text1's selection (or caret, with length 0) when it last had the focus.
    int lastSelectionStart_ = 0;
    int lastSelectionLength_ = 0;
};

} // namespace sw
