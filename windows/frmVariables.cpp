// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmVariables.h"

#include "windows/common/Controls.h"
#include "windows/common/FocusRing.h"
#include "variables/FracToDec.h"
#include "windows/common/Keys.h"
#include "windows/common/MessageBoxes.h"
#include "windows/common/QtText.h"
#include "engine/NumberToText.h"
#include "variables/VariableStore.h"
#include "windows/common/WindowFonts.h"
#include "windows/common/WindowSetup.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <limits>
#include <utility>

namespace sw {

namespace {

QString InputErrorText(QChar letter) {
    const QString name = letter.isNull() ? QString() : QString(letter);
    //: %1 is the selected variable's letter, or nothing when none is selected. The lines
    //: after the tabs show the three ways to type a value; keep the examples as they are.
    return frmVariables::tr("There is an input error in the given value of the variable '%1'.\n"
                            "Please verify that all of the data entered is numerical.\n\n"
                            "There are three valid numerical input formats:\n"
                            "\t- Decimal (123.45678)\n"
                            "\t- Fractional (123/456.78)\n"
                            "\t- Exponential (12.345678E-5)")
        .arg(name);
}

} // namespace

frmVariables::frmVariables(UserVariables& variables, SettingsStore& store, QWidget* parent, AnswerSource lastAnswer)
    : QWidget(parent), variables_(variables), store_(store), lastAnswer_(std::move(lastAnswer)) {
    SetUpWindow(*this, WindowKind::Tool, "frmVariables", tr("User-Defined Variables"), {2655, 4395});

    Frame1 = Frame(this, "Frame1", {0, 0, 2655, 4395}, tr("Variables"));
    lstVariables = Place(new EntryList(Frame1), "lstVariables", {240, 420, 2175, 2580}, tr("Variables"));
    Label1 = Place(new QLabel(tr("Value assigned to the variable:"), Frame1), "Label1",
                   {240, 3120, 2235, 210});
    txtVariable = Place(new QLineEdit(Frame1), "txtVariable", {240, 3360, 2175, 315},
                        tr("Value assigned to the variable"));
    btnAssign = Place(new QPushButton(tr("&Assign"), Frame1), "btnAssign", {240, 3840, 1035, 345},
                      tr("Assign"));
    btnClose = Place(new QPushButton(tr("Close"), Frame1), "btnClose", {1380, 3840, 1035, 345},
                     tr("Close"));

    lstVariables->setAccessibleDescription(tr("Choose a variable to see and change its value"));
    for (char letter : VariableLetters) lstVariables->addItem(QString(QLatin1Char(letter)));
    lstVariables->setSortingEnabled(true);
    SelectFirstEntryOnFirstKey(*lstVariables);

    txtVariable->setAccessibleDescription(
        tr("A decimal number, a fraction such as 1/3, or exponential notation; Enter assigns it"));
    // A value is read from the whole text: cut at QLineEdit's default 32,767 characters,
    // a long run of leading zeros would assign 0.
    txtVariable->setMaxLength(std::numeric_limits<int>::max());
    KeepToOneLine(*txtVariable);
    txtVariable->installEventFilter(this);
    Label1->setBuddy(txtVariable);

    btnAssign->setAccessibleDescription(tr("Gives the selected variable the typed value"));
    UseWhiteFace(*btnAssign);
    btnAssign->setDefault(true);
    btnClose->setAccessibleDescription(tr("Saves the variables and closes this window"));

    for (QWidget* control : std::initializer_list<QWidget*>{lstVariables, Label1, txtVariable, btnAssign, btnClose})
        control->setFont(LabelFont());
    Label1->adjustSize();
    // Outside a dialog Enter on a button presses that button only when it asks for it.
    btnAssign->setAutoDefault(true);
    btnClose->setAutoDefault(true);

    setTabOrder(lstVariables, txtVariable);
    setTabOrder(txtVariable, btnAssign);
    setTabOrder(btnAssign, btnClose);
    lstVariables->setFocus();
    ShowFocusRings(*this);

    connect(lstVariables, &QListWidget::itemSelectionChanged, this, &frmVariables::lstVariables_Click);
    connect(btnAssign, &QPushButton::clicked, this, &frmVariables::btnAssign_Click);
    // Through the field's own signal: a platform theme (gtk3 on GNOME) may keep the key from
    // ever reaching the window.
    connect(txtVariable, &QLineEdit::returnPressed, btnAssign, &QPushButton::click);
    connect(lstVariables, &EntryList::entryActivated, btnAssign, &QPushButton::click);
    connect(btnClose, &QPushButton::clicked, this, &frmVariables::btnClose_Click);
}

QChar frmVariables::SelectedLetter() const {
    const QList<QListWidgetItem*> selected = lstVariables->selectedItems();
    return selected.isEmpty() ? QChar() : selected.first()->text().at(0);
}

void frmVariables::FocusValueField() {
    txtVariable->setFocus(Qt::OtherFocusReason);
    txtVariable->selectAll();
}

void frmVariables::lstVariables_Click() {
    const QChar letter = SelectedLetter();
    if (letter.isNull()) return;
    const std::u16string separator = UserNumberFormat().decimal;
    const std::u16string text = NumberToText(variables_.Get(letter.unicode()), separator);
    txtVariable->setText(QString::fromStdU16String(text));
    FocusValueField();
}

void frmVariables::btnAssign_Click() {
    const AssignOutcome outcome = AssignValue(Utf16View(txtVariable->text()), UserNumberFormat(),
                                              lastAnswer_ ? lastAnswer_() : std::nullopt);
    if (!outcome.ok) {
        if (outcome.divisionByZero)
            ShowMessage(this, QMessageBox::Critical, tr("Division by Zero"),
                        tr("There has been a division by zero."));
        FocusValueField();
        ShowMessage(this, QMessageBox::Warning, tr("Input Error"), InputErrorText(SelectedLetter()));
        return;
    }
    txtVariable->setText(ToQString(outcome.fieldText));
    const QChar letter = SelectedLetter();
    if (letter.isNull()) return;
    variables_.Set(letter.unicode(), outcome.value);
    // Kept at once, so that no way of ending the program can lose it.
    Save();
}

// A failure is shown once, until a save succeeds again; each Assign and the close try again.
void frmVariables::Save() {
    const SaveReport report = SaveVariables(variables_, store_, UserNumberFormat());
    if (!report.storeProblem) {
        saveProblemShown_ = false;
        return;
    }
    if (saveProblemShown_) return;
    saveProblemShown_ = true;
    ShowStoreWriteProblem(this, StoreProblemMessage(report.storeProblem) +
                                    tr("\nThe values stay in use while Sumwright runs."));
}

void frmVariables::btnClose_Click() {
    close();
}

void frmVariables::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmVariables::Form_Unload() { Save(); }

void frmVariables::keyPressEvent(QKeyEvent* event) {
    // Enter assigns through the list's and the value field's own signals.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Typing replaces the value however the field got the focus. A click sets the caret where
// it lands when the button goes down, so after a click the selection is made on release.
bool frmVariables::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtVariable) {
        switch (event->type()) {
        case QEvent::FocusIn:
            selectOnRelease_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            if (!selectOnRelease_) txtVariable->selectAll();
            break;
        case QEvent::FocusOut:
            selectOnRelease_ = false;
            break;
        case QEvent::MouseButtonRelease:
            if (selectOnRelease_) txtVariable->selectAll();
            selectOnRelease_ = false;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace sw
