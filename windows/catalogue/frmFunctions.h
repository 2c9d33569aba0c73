// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sw {

class EntryList;

// The catalogue window: lists the functions and constants, explains the selected one and
// asks for a chosen item to be inserted into the expression. It neither places itself nor
// touches the expression field; the main window does both on insertRequested.
class frmFunctions : public QWidget {
    Q_OBJECT
public:
    explicit frmFunctions(QWidget* parent = nullptr);

signals:
    // The text to put into the expression field in place of its last selection.
    void insertRequested(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Form_KeyDown(QKeyEvent* event);
    void lstFunctions_Click();
    void lstConstants_Click();
    void btnCopy1_Click();
    void btnCopy2_Click();
    void btnClose_Click();

    QGroupBox* Frame1 = nullptr; // "Functions"
    QLabel* lblFunction = nullptr;
    EntryList* lstFunctions = nullptr;
    QPushButton* btnCopy1 = nullptr; // Use Function
    QGroupBox* Frame2 = nullptr;     // "Constants"
    QLabel* lblConstant = nullptr;
    QLineEdit* txtConstants = nullptr; // the selected constant's value, read only
    EntryList* lstConstants = nullptr;
    QPushButton* btnCopy2 = nullptr; // Use Constant
    QPushButton* btnClose = nullptr;
};

} // namespace sw
