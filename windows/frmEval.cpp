// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmEval.h"

#include "windows/common/Accessibility.h"
#include "windows/common/Controls.h"
#include "windows/common/FocusRing.h"
#include "windows/common/Keys.h"
#include "windows/common/MessageBoxes.h"
#include "windows/about/Pictures.h"
#include "windows/common/QtText.h"
#include "variables/VariableStore.h"
#include "windows/common/WindowFonts.h"
#include "windows/common/WindowSetup.h"
#include "engine/Utf8.h"
#include "windows/about/frmAbout.h"
#include "windows/catalogue/frmFunctions.h"
#include "windows/frmVariables.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>

namespace sw {

namespace {

// A lock that another program holds longer than this gives the file up rather than keep the
// window waiting.
constexpr std::chrono::milliseconds kHistoryLockWait(2000);

HistoryVoice WindowHistoryVoice() {
    return {"sumwright", [](const char* pattern) { return QCoreApplication::translate("History", pattern).toStdString(); }};
}

CalculatorSetup ShownWithLocaleSeparator() {
    CalculatorSetup setup;
    setup.decimalSeparator = UserNumberFormat().decimal;
    return setup;
}

} // namespace

// The engine's error texts (ErrorText) in the user's language; untranslated they are the
// engine's own, character for character.
QString frmEval::ShownErrorText(EvalErrorCode code) {
    switch (code) {
    case EvalErrorCode::None: return {};
    //: Shown in the result field when a decimal separator stands where no number can have one.
    case EvalErrorCode::ErrDecimalSeparator: return tr("Error: decimal separator placement");
    case EvalErrorCode::ErrSyntax: return tr("Error: wrong syntax");
    //: Shown in the result field when a sign or a bracket stands where it cannot.
    case EvalErrorCode::ErrSignOrBracket: return tr("Error: sign or bracket placement");
    case EvalErrorCode::ErrBracket: return tr("Error: bracket placement");
    case EvalErrorCode::ErrTooLong: return tr("Error: expression over 32,767 characters");
    //: Shown in the result field for an arithmetic failure such as a division by zero.
    default: return tr("Error");
    }
}

frmEval::frmEval(std::unique_ptr<SettingsStore> store, QWidget* parent)
    : QWidget(parent),
      calculator_(ShownWithLocaleSeparator()),
      store_(store ? std::move(store) : OpenUserSettingsStore()),
      variablesWindow_(*this, [this] {
          return new frmVariables(calculator_.Variables(), *store_, this, [this] { return calculator_.Answer(); });
      }),
      functionsWindow_(*this, [this] {
          auto* window = new frmFunctions(this);
          connect(window, &frmFunctions::insertRequested, this, &frmEval::InsertIntoExpression);
          return window;
      }),
      historyFile_(HistoryPath(), WindowHistoryVoice(), kHistoryLockWait) {
    SetUpWindow(*this, WindowKind::Main, "frmEval", tr("Sumwright - Expression Calculator"), {5985, 1275});
    SetProgramIcon(this);
    BuildControls();
    ShowFocusRings(*this);
    Form_Load();
}

frmEval::~frmEval() = default;

void frmEval::BuildControls() {
    {
        FixedFields fields(*this);
        Frame1 = Frame(this, "Frame1", {0, -90, 5985, 510});
        Text1 = fields.Add(Place(new QLineEdit(Frame1), "Text1", {45, 135, 5895, 330}, tr("Expression")));
        Frame2 = Frame(this, "Frame2", {0, 330, 5985, 510});
        Text2 = fields.Add(Place(new ReadOnlyField(Frame2), "Text2", {45, 135, 4875, 330}, tr("Result")));
    }
    //: Short for degrees, the angle unit; the button has room for about three letters.
    optDegrees = Place(new OptionButton(tr("Deg"), Frame2), "optDegrees", {4950, 135, 495, 330},
                       tr("Degrees"));
    //: Short for radians, the angle unit; the button has room for about three letters.
    optRadians = Place(new OptionButton(tr("Rad"), Frame2), "optRadians", {5445, 135, 495, 330},
                       tr("Radians"));
    Frame3 = Frame(this, "Frame3", {0, 750, 5985, 525});
    cmdEval = Place(new QPushButton(tr("&Evaluate"), Frame3), "cmdEval", {45, 135, 1125, 345},
                    tr("Evaluate"));
    btnFunctions = Place(new QPushButton(tr("&Functions..."), Frame3), "btnFunctions",
                         {3225, 135, 1125, 345}, tr("Functions"));
    btnVariables = Place(new QPushButton(tr("&Variables..."), Frame3), "btnVariables",
                         {4410, 135, 1125, 345}, tr("Variables"));
    btnAbout = Place(new QPushButton(Frame3), "btnAbout", {5595, 135, 345, 345}, tr("About"));

    Text1->setAccessibleDescription(tr("The expression to evaluate; Enter evaluates it; Up and Down recall earlier ones, also "
                                     "from sumwright-eval"));
    // No cut at QLineEdit's default 32,767: a longer paste must reach the command whole and
    // show "Error", not the value of its first 32,767 characters.
    Text1->setMaxLength(std::numeric_limits<int>::max());
    KeepToOneLine(*Text1);
    Text1->installEventFilter(this);
    // Text dropped on the field while another window has the focus moves its caret to the
    // end of the drop; the catalogue's next insertion goes there, not to a stale place.
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        // Whatever changes the text but a recall makes it the text being typed.
        if (!recalling_) history_.Edited();
        if (Text1->hasFocus()) return;
        lastSelectionStart_ = Text1->cursorPosition();
        lastSelectionLength_ = 0;
    });

    Text2->setAccessibleDescription(tr("The value of the expression, or an error text"));
    UseButtonFaceBackground(*Text2);

    optDegrees->setAccessibleDescription(tr("Angle functions read and give angles in degrees"));
    optRadians->setAccessibleDescription(tr("Angle functions read and give angles in radians"));
    angleGroup_ = new QButtonGroup(this);
    for (QPushButton* option : {optDegrees, optRadians}) {
        option->setFont(UnshapedCaptionFont());
        angleGroup_->addButton(option);
    }
    angleGroup_->setExclusive(true);
    optDegrees->setChecked(true);

    cmdEval->setFont(UnshapedCaptionFont(true));
    UseWhiteFace(*cmdEval);
    cmdEval->setDefault(true);
    btnFunctions->setAccessibleDescription(tr("Opens the list of functions and constants"));
    btnFunctions->setFont(UnshapedCaptionFont());
    btnVariables->setAccessibleDescription(tr("Opens the user-defined variables"));
    btnVariables->setFont(UnshapedCaptionFont());
    btnAbout->setAccessibleDescription(tr("Shows the title and version of Sumwright"));
    btnAbout->setToolTip(tr("About Sumwright"));
    btnAbout->setIcon(QIcon(AboutButtonPicture()));
    btnAbout->setIconSize(QSize(16, 16));

    // Outside a dialog Enter on a button presses that button only when it asks for it.
    for (QPushButton* button : {cmdEval, btnFunctions, btnVariables, btnAbout}) button->setAutoDefault(true);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, optDegrees);
    setTabOrder(optDegrees, optRadians);
    setTabOrder(optRadians, cmdEval);
    setTabOrder(cmdEval, btnFunctions);
    setTabOrder(btnFunctions, btnVariables);
    setTabOrder(btnVariables, btnAbout);
    Text1->setFocus();

    connect(optRadians, &QPushButton::toggled, this,
            [this](bool radians) { calculator_.SetAngleUnit(radians ? AngleUnit::Radians : AngleUnit::Degrees); });
    connect(cmdEval, &QPushButton::clicked, this, &frmEval::cmdEval_Click);
    // Enter in a field presses the default button through the field's own signal: a platform
    // theme (gtk3 on GNOME) may keep the key from ever reaching the window.
    for (QLineEdit* field : {Text1, Text2}) connect(field, &QLineEdit::returnPressed, cmdEval, &QPushButton::click);
    for (OptionButton* option : {optDegrees, optRadians})
        connect(option, &OptionButton::enterPressed, cmdEval, &QPushButton::click);
    connect(btnFunctions, &QPushButton::clicked, this, &frmEval::btnFunctions_Click);
    connect(btnVariables, &QPushButton::clicked, this, &frmEval::btnVariables_Click);
    connect(btnAbout, &QPushButton::clicked, this, &frmEval::btnAbout_Click);
}

frmVariables* frmEval::VariablesWindow() const { return variablesWindow_.Get(); }

frmFunctions* frmEval::FunctionsWindow() const { return functionsWindow_.Get(); }

void frmEval::Form_Load() {
    const LoadReport report = LoadVariables(calculator_.Variables(), *store_, UserNumberFormat());
    loadFoundNonNumeric_ = report.nonNumeric;
    loadStoreProblem_ = StoreProblemMessage(report.storeProblem);
}

void frmEval::Start() {
    // Shown first, so that the Variables window is placed under the real frame.
    show();
    if (!loadStoreProblem_.isEmpty()) ShowStoreReadProblem(this, loadStoreProblem_);
    if (loadFoundNonNumeric_) {
        ShowMessage(this, QMessageBox::Critical, tr("Input Error"),
                    tr("Non-numeric input has been detected in one of the user-defined variables!"));
        btnVariables_Click();
    }
}

void frmEval::cmdEval_Click() {
    const QString fieldText = Text1->text();
    try {
        // A text too long to be evaluated is not worth keeping, as in the file.
        if (!fieldText.trimmed().isEmpty() && static_cast<std::size_t>(fieldText.size()) <= kMaxExpressionLength) {
            if (!historyRead_) ReadHistory();
            // In the file when the command returns, so that a session started now recalls it.
            if (history_.Add(Utf16View(fieldText))) historyFile_.Append(ToUtf8(Utf16View(fieldText)));
        }
        const EvaluateResult result = calculator_.Evaluate(calculator_.WithAnswer(Utf16View(fieldText)));
        Text2->setText(result.error == EvalErrorCode::None ? ToQString(result.text) : ShownErrorText(result.error));
    } catch (const std::exception&) {
        // Only resource failures get here (expression errors end as texts in Text2): the
        // command then ends quietly and Text2 keeps what it showed; no slot may throw.
    }
}

void frmEval::btnFunctions_Click() { functionsWindow_.Show(); }

void frmEval::btnVariables_Click() { variablesWindow_.Show(); }

void frmEval::btnAbout_Click() {
    frmAbout about(this);
    about.exec();
}

void frmEval::InsertIntoExpression(const QString& text) {
    int start = lastSelectionStart_;
    int length = lastSelectionLength_;
    if (Text1->hasFocus()) {
        start = Text1->hasSelectedText() ? Text1->selectionStart() : Text1->cursorPosition();
        length = Text1->hasSelectedText() ? Text1->selectionLength() : 0;
    }
    const int size = static_cast<int>(Text1->text().size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (length > 0) {
        Text1->setSelection(start, length);
    } else {
        Text1->deselect();
        Text1->setCursorPosition(start);
    }
    Text1->insert(text);
    lastSelectionStart_ = Text1->cursorPosition();
    lastSelectionLength_ = 0;
}

// Up and Down recall only with the caret at either end of the text, so that they never take
// away a text the user is moving through.
bool frmEval::WalkHistory(const QKeyEvent& key) {
    if ((key.key() != Qt::Key_Up && key.key() != Qt::Key_Down) || (key.modifiers() & ~Qt::KeypadModifier) != 0)
        return false;
    const int caret = Text1->cursorPosition();
    if (caret != 0 && caret != Text1->text().size()) return false;
    if (key.key() == Qt::Key_Up && !history_.AtEntry()) ReadHistory();
    const std::optional<std::u16string_view> shown =
        key.key() == Qt::Key_Up ? history_.Up(Utf16View(Text1->text())) : history_.Down();
    if (shown) {
        recalling_ = true;
        Text1->setText(ToQString(*shown)); // the caret goes to the end
        recalling_ = false;
    }
    return true;
}

// The file's lines as the walk's entries; without a file in use the walk keeps what this
// window evaluated.
void frmEval::ReadHistory() {
    historyRead_ = true;
    if (!historyFile_.InUse()) return;
    std::vector<std::string> lines = historyFile_.Load();
    if (!historyFile_.InUse()) return;
    std::vector<std::u16string> entries;
    entries.reserve(lines.size());
    for (const std::string& line : lines)
        if (IsExpressionLine(line)) entries.push_back(FromUtf8(line));
    history_.SetEntries(std::move(entries));
}

bool frmEval::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress && WalkHistory(*static_cast<QKeyEvent*>(event)))
        return true;
    // QLineEdit drops its selection when it loses the focus; keep it for the catalogue.
    if (watched == Text1 && event->type() == QEvent::FocusOut) {
        lastSelectionStart_ = Text1->hasSelectedText() ? Text1->selectionStart() : Text1->cursorPosition();
        lastSelectionLength_ = Text1->hasSelectedText() ? Text1->selectionLength() : 0;
    }
    return QWidget::eventFilter(watched, event);
}

// Qt keeps a window's access keys working while one of its tool windows is active. Where
// that tool window has a control with the same key (Alt+F is also the catalogue's Use
// Function), the key would be shared and each press only move the focus between the two:
// there the tool window's own control takes it.
void frmEval::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        const QWidget* active = QApplication::activeWindow();
        const bool toolActive = active && active != this && active->parentWidget() == this;
        for (QPushButton* button : {cmdEval, btnFunctions, btnVariables}) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            button->setShortcut(toolActive && HasAccessKey(*active, key) ? QKeySequence() : key);
        }
    }
    QWidget::changeEvent(event);
}

void frmEval::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

bool frmEval::SaveForEnding() {
    ReportOnStandardErrorFromNowOn();
    // The program ends within a second, even while another program holds the lock.
    store_->SetLockWait(kEndingLockWait);
    Form_Unload();
    return !saveFailed_;
}

void frmEval::Form_Unload() {
    if (saved_) return;
    saved_ = true;
    const SaveReport report = SaveVariables(calculator_.Variables(), *store_, UserNumberFormat());
    saveFailed_ = static_cast<bool>(report.storeProblem);
    if (report.storeProblem) ShowStoreWriteProblem(this, StoreProblemMessage(report.storeProblem));
    // The tool windows end with the program without closing steps of their own, so the
    // Variables window does not save a second time.
    variablesWindow_.Discard();
    functionsWindow_.Discard();
}

} // namespace sw
