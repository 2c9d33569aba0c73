// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/windows/AccessKey.h"
#include "tests/support/BoxPresser.h"
#include "tests/support/FakeStore.h"
#include "windows/about/frmAbout.h"
#include "windows/frmEval.h"
#include "windows/catalogue/frmFunctions.h"
#include "windows/frmVariables.h"
#include "tests/support/GuiTestMain.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using sw::frmEval;

namespace {

// The main window on an in-memory store holding `stored`, started as the program does.
struct Fixture {
    // The test and the store share this state, so the saved values and the write count can still
    // be read after the window has closed or been destroyed, as closingMainSavesOnce does after
    // window.reset().
    std::shared_ptr<FakeStoreState> state = std::make_shared<FakeStoreState>();
    std::unique_ptr<frmEval> window;

    // The stored values and the read problem go into the state before the window exists, so they
    // are in place whenever it first reads. The window is not started here: a test can first set
    // up a BoxPresser for the boxes that starting may show, or examine the window unstarted.
    explicit Fixture(QMap<QString, QString> stored = {}, sw::StoreProblem readProblem = {}) {
        state->values = std::move(stored);
        state->readProblem = std::move(readProblem);
        window = std::make_unique<frmEval>(std::make_unique<FakeStore>(state));
    }
    // Keyboard focus and shortcuts in Qt depend on the active window, so the main window is made
    // active explicitly rather than leaving that to the platform. It comes after Start(), which
    // may itself have opened the Variables window.
    void start() {
        window->Start();
        QApplication::setActiveWindow(window.get());
    }

    // Looks the widget up by object name through the whole tree of children, so the names used in
    // the tests must match those set in the windows. An unknown name gives null.
    template <class W = QWidget>
    W* child(const char* name) const { return window->findChild<W*>(name); }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }

    // Selecting everything first makes the typed text replace the previous expression. An empty
    // text types nothing and would leave the old expression standing, so it suits only a field
    // that is already empty. The keys are sent straight to Text1, whichever widget has the focus.
    QString evaluate(const QString& text) {
        QLineEdit* text1 = field("Text1");
        text1->selectAll();
        QTest::keyClicks(text1, text);
        QTest::keyClick(text1, Qt::Key_Return);
        return field("Text2")->text();
    }
    // The first row under the window frame. QRect::bottom() is the last row inside a rectangle,
    // one less than top plus height: with top 100 and height 85 it is 184, while the point wanted
    // here is at 185. The frame is included because QWidget::pos() of a tool window, with which
    // this is compared, counts its frame too.
    QPoint belowMain() const {
        const QRect outer = window->frameGeometry();
        return {outer.left(), outer.top() + outer.height()};
    }
};

} // namespace

// Drives the main window and its tool windows through real key, mouse and drop events, then checks
// widget texts, focus, positions and what reached the store. Qt Test runs each private slot as a
// test of its own, and a slot ending in _data supplies the rows for the one it is named after.
// Most tests build their own Fixture, so no window state passes between them. Where a message box
// is expected, a BoxPresser has to exist before the step that shows it, because the box is modal
// and that step does not return until it is answered.
class frmEvalTest : public QObject {
    Q_OBJECT

private slots:
    void firstRunStartsWithDegEmptyFieldsAndFocusInExpression() {
        Fixture f;
        // Created before start() so that a box shown while starting would be recorded; the empty
        // list afterwards proves that a first run shows none.
        BoxPresser presser;
        f.start();
        QVERIFY(presser.seen.isEmpty());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sumwright - Expression Calculator"));
        QVERIFY(f.button("optDegrees")->isChecked());
        QVERIFY(!f.button("optRadians")->isChecked());
        QVERIFY(f.field("Text1")->text().isEmpty());
        QVERIFY(f.field("Text2")->text().isEmpty());
        QVERIFY(f.field("Text2")->isReadOnly());
        QCOMPARE(f.window->focusWidget(), f.field("Text1"));
        QVERIFY(f.window->VariablesWindow() == nullptr);
        for (double value : f.window->Variables().values) QCOMPARE(value, 0.0);
    }

    void textDroppedOnExpressionFieldGoesInAtTheDropPoint() {
        Fixture f;
        f.start();
        QLineEdit* text1 = f.field("Text1");
        QVERIFY(text1->acceptDrops()); // drags are delivered only to widgets that accept drops
        QTest::keyClicks(text1, "1+3");
        text1->setCursorPosition(2);
        // The caret is put between "+" and "3" only to learn the pixel position of that gap, then
        // moved to the end. The two places give different results: a drop at the point makes
        // "1+2*3", an insertion at the caret would make "1+32*".
        const QPointF at = text1->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center();
        text1->setCursorPosition(3);
        QMimeData dragged;
        dragged.setText("2*");
        // Enter, move and drop are sent in the order of a real drag, all at the same point and
        // with the same data.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(text1, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(text1, &move);
        QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(text1, &drop);
        QCOMPARE(text1->text(), QStringLiteral("1+2*3"));
    }

    void resultFieldIsReadOnlyOnButtonFaceAndCopyable() {
        Fixture f;
        f.start();
        f.evaluate("2+3");
        QLineEdit* text2 = f.field("Text2");
        QCOMPARE(text2->palette().color(QPalette::Base), text2->palette().color(QPalette::Button));
        QTest::keyClick(f.window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.window->focusWidget(), text2);
        // Typing and deleting must both leave the 5 alone, while selecting and copying still work.
        // That is the difference between a read-only field and a disabled one, which could not
        // take the focus by Tab either.
        QTest::keyClicks(text2, "9");
        QTest::keyClick(text2, Qt::Key_Backspace);
        QCOMPARE(text2->text(), QStringLiteral("5"));
        QTest::keyClick(text2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text2, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
    }

    void mainWindowIsFixedWithMinimizeButNoMaximizeBox() {
        Fixture f;
        // The window is not started: size, flags and layout have to be right once it is
        // constructed. Equal minimum and maximum sizes are what stops the user from resizing it.
        QCOMPARE(f.window->size(), QSize(399, 85));
        QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
        const Qt::WindowFlags flags = f.window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.field("Text1")->geometry(), QRect(3, 9, 393, 22));
        QCOMPARE(f.button("btnAbout")->geometry(), QRect(373, 9, 23, 23));
        QCOMPARE(f.child("Frame3")->geometry(), QRect(0, 50, 399, 35));
    }

    void enterInExpressionFieldShowsResult_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sum") << "2 + 3" << "5";
        // Bars take the absolute value and square brackets group like parentheses: |-2| is 2,
        // times 3 gives 6.
        QTest::newRow("bars and brackets") << "|-2|*[3]" << "6";
        QTest::newRow("error text") << "2+" << "Error: wrong syntax";
        QTest::newRow("empty") << "" << "Error: wrong syntax";
    }

    void enterInExpressionFieldShowsResult() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Fixture f;
        f.start();
        QCOMPARE(f.evaluate(typed), shown);
        QCOMPARE(f.field("Text1")->text(), typed); // the field keeps what was typed
        QCOMPARE(f.window->focusWidget(), f.field("Text1"));
    }

    void keypadEnterInExpressionFieldEvaluates() {
        Fixture f;
        f.start();
        QTest::keyClicks(f.field("Text1"), "6*7");
        QSignalSpy evaluated(f.button("cmdEval"), &QPushButton::clicked);
        // The keypad key is Qt::Key_Enter, a different code from the Qt::Key_Return of the main
        // keyboard, so it needs its own test. The spy shows that the evaluation goes through the
        // Evaluate button, and only once.
        QTest::keyClick(f.field("Text1"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.field("Text2")->text(), QStringLiteral("42"));
        QCOMPARE(evaluated.size(), 1);
    }

    // Run with the gtk3 platform theme (CMakeLists.txt): the premise of the Enter tests there,
    // that under it Enter on a button presses it and never reaches the window.
    void theThemeInUseTakesEnterOnAButton() {
        if (qEnvironmentVariableIsEmpty("SW_THEME_PRESSES_BUTTONS_ON_ENTER"))
            QSKIP("only under a platform theme whose Enter presses the focused button");
        QWidget window;
        // The parent is a plain QWidget, not a dialog, so the button is not made auto-default and
        // Enter presses it only if the platform theme says so.
        auto* button = new QPushButton(QStringLiteral("plain"), &window);
        window.show();
        QApplication::setActiveWindow(&window);
        button->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicked.size(), 1);
    }

    void enterOnFieldsToggleOrEvaluateButtonEvaluates_data() {
        // Tab goes to the selected one of Deg/Rad only; the arrow keys move within the pair.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("focus");
        // The Tab order from Text1 is Text2, the checked one of Deg/Rad, then Evaluate. Deg is
        // checked at the start, so two Tabs reach it, Right moves on to Rad, and a third Tab
        // instead of Right reaches Evaluate.
        QTest::newRow("Text2") << QList<int>{Qt::Key_Tab} << "Text2";
        QTest::newRow("Deg") << QList<int>{Qt::Key_Tab, Qt::Key_Tab} << "optDegrees";
        QTest::newRow("Rad") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right} << "optRadians";
        QTest::newRow("Evaluate") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab} << "cmdEval";
    }

    void enterOnFieldsToggleOrEvaluateButtonEvaluates() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, focus);
        Fixture f;
        f.start();
        QTest::keyClicks(f.field("Text1"), "6*7");
        // The focus is asked for again before each key, since the previous key has moved it; the
        // comparison below confirms that the walk ended on the intended widget.
        for (int key : keys) QTest::keyClick(f.window->focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(f.window->focusWidget()->objectName(), focus);
        QSignalSpy evaluated(f.button("cmdEval"), &QPushButton::clicked);
        QTest::keyClick(f.window->focusWidget(), Qt::Key_Return);
        QCOMPARE(f.field("Text2")->text(), QStringLiteral("42"));
        // Exactly one click matters most with the focus on Evaluate itself, where the button's own
        // handling of Enter and the window's could each trigger an evaluation.
        QCOMPARE(evaluated.size(), 1);
        // The caret of Text1 is still behind the 7, so the expression becomes 6*7+1. The focus is
        // elsewhere, and Alt+E must work from there and give 43.
        QTest::keyClicks(f.field("Text1"), "+1");
        PressAccessKey(f.window->focusWidget(), Qt::Key_E, f.button("cmdEval"));
        QCOMPARE(f.field("Text2")->text(), QStringLiteral("43"));
    }

    void enterOnToolWindowButtonPressesThatButton() {
        Fixture f;
        f.start();
        QTest::keyClicks(f.field("Text1"), "6*7");
        for (int i = 0; i < 5; ++i) QTest::keyClick(f.window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.window->focusWidget(), f.button("btnVariables"));
        QTest::keyClick(f.window->focusWidget(), Qt::Key_Return);
        QVERIFY(f.window->VariablesWindow());
        // The typed 6*7 has not been evaluated, so Enter pressed only the button that had the
        // focus.
        QVERIFY(f.field("Text2")->text().isEmpty());
    }

    // Also run under locales with a decimal comma and with the Arabic decimal separator
    // (see CMakeLists.txt), which the settings file never holds.
    void numbersAreShownWithTheLocaleDecimalSeparator() {
        const QString point = sw::ToQString(sw::UserNumberFormat().decimal);
        // The separator expected in the store: a comma where the locale uses one, otherwise a
        // point. Under the Arabic separator the fields therefore show that sign while the store
        // receives "0.25".
        const QString stored = point == "," ? "," : ".";
        Fixture f({{"d", "2" + point + "5"}});
        f.start();
        // In the expression field both point and comma are taken as decimal separators whatever
        // the locale: 1.5 plus the stored 2.5 is 4, and 1,25*2 is 2.5. Only the shown result
        // follows the locale.
        QCOMPARE(f.evaluate("1.5+d"), "4");
        QCOMPARE(f.evaluate("1,25*2"), "2" + point + "5");
        QTest::mouseClick(f.button("btnVariables"), Qt::LeftButton);
        sw::frmVariables* variables = f.window->VariablesWindow();
        QApplication::setActiveWindow(variables);
        auto* list = variables->findChild<QListWidget*>("lstVariables");
        // The click goes to the viewport because visualItemRect() gives viewport coordinates. The
        // row is found by its text, so the test does not depend on the order of the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->findItems("d", Qt::MatchExactly).first()).center());
        auto* value = variables->findChild<QLineEdit*>("txtVariable");
        QCOMPARE(value->text(), "2" + point + "5");
        // The typed text has to replace the 2.5 on show; added behind it, it would read 2.51/4.
        QTest::keyClicks(value, "1/4");
        QTest::keyClick(value, Qt::Key_Return);
        QCOMPARE(value->text(), "0" + point + "25");
        QCOMPARE(f.window->Variables().Get(u'd'), 0.25);
        variables->close();
        QCOMPARE(f.state->values.value("d"), "0" + stored + "25");
    }

    void angleToggleChangesNextResultOfSin() {
        Fixture f;
        f.start();
        QCOMPARE(f.evaluate("sin(90)"), QStringLiteral("1"));
        QTest::mouseClick(f.button("optRadians"), Qt::LeftButton);
        QVERIFY(!f.button("optDegrees")->isChecked());
        QCOMPARE(f.field("Text2")->text(), QStringLiteral("1")); // the toggle evaluates nothing
        // Enter goes to whichever widget has the focus after the click on Rad and evaluates the
        // unchanged sin(90) again, now in radians: 0.894 instead of 1.
        QTest::keyClick(f.window->focusWidget(), Qt::Key_Return);
        QCOMPARE(f.field("Text2")->text(), QStringLiteral("0.893996663600558"));
        QTest::mouseClick(f.button("optDegrees"), Qt::LeftButton);
        QVERIFY(!f.button("optRadians")->isChecked());
        QCOMPARE(f.evaluate("sin(90)"), QStringLiteral("1"));
    }

    void nonNumericStoredValueShowsErrorThenVariablesWindowBelow() {
        Fixture f({{"a", "2.5"}, {"c", "abc"}});
        // Both flags start with the value that fails the test, so it also fails if the box never
        // appears and the callback never runs.
        bool mainShownFirst = false;
        bool variablesOpenDuringBox = true;
        // The callback looks at the windows when the box is up, the only moment at which the order
        // can be seen: main window first, then the box, and the Variables window only after it.
        BoxPresser presser([&] {
            mainShownFirst = f.window->isVisible();
            variablesOpenDuringBox = f.window->VariablesWindow() != nullptr;
        });
        f.start();
        QCOMPARE(presser.Titles(), QStringList{"Input Error"});
        QCOMPARE(presser.seen.first().text,
                 QStringLiteral("Non-numeric input has been detected in one of the user-defined variables!"));
        QCOMPARE(presser.seen.first().icon, QMessageBox::Critical);
        QVERIFY(mainShownFirst);
        QVERIFY(!variablesOpenDuringBox);
        sw::frmVariables* variables = f.window->VariablesWindow();
        QVERIFY(variables && variables->isVisible());
        QCOMPARE(variables->pos(), f.belowMain());
        QCOMPARE(f.window->Variables().Get(u'a'), 2.5);
        // The value that cannot be read becomes 0, while the good one beside it keeps its 2.5: one
        // bad entry does not discard the rest.
        QCOMPARE(f.window->Variables().Get(u'c'), 0.0);
    }

    void unreadableStoreIsReportedAndProgramGoesOn() {
        Fixture f({}, FakeProblem(sw::StoreProblemCode::Unreadable, "/nowhere/QM_Sumwright.conf", false));
        BoxPresser presser;
        f.start();
        QCOMPARE(presser.Titles(), QStringList{"Variables Not Read"});
        QVERIFY(presser.seen.first().text.contains("/nowhere/QM_Sumwright.conf"));
        QVERIFY(f.window->isVisible());
        // After the report the calculator still has to work, so a store that cannot be read costs
        // only the saved variables.
        QCOMPARE(f.evaluate("1+1"), QStringLiteral("2"));
    }

    void variablesButtonAgainBringsTheOneWindowBackBelow() {
        Fixture f;
        f.start();
        PressAccessKey(f.field("Text1"), Qt::Key_V, f.button("btnVariables"));
        // A QPointer turns null when the window is destroyed, which is how the test sees further
        // down that closing really deletes it.
        QPointer<sw::frmVariables> variables = f.window->VariablesWindow();
        QVERIFY(variables && variables->isVisible());
        QCOMPARE(variables->pos(), f.belowMain());
        QVERIFY(variables->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Both windows are moved, so the second click can pass only if the position is worked out
        // anew from where the main window is now.
        variables->move(variables->pos() + QPoint(120, 90));
        f.window->move(f.window->pos() + QPoint(30, 20));
        QTest::mouseClick(f.button("btnVariables"), Qt::LeftButton);
        QCOMPARE(f.window->VariablesWindow(), variables.data());
        QCOMPARE(f.window->findChildren<sw::frmVariables*>().size(), 1);
        QCOMPARE(variables->pos(), f.belowMain());

        // Closed, it is gone; the next opening starts afresh.
        auto* list = variables->findChild<QListWidget*>("lstVariables");
        // A row is selected before closing, so that the empty selection after reopening shows a
        // new window rather than one that never had a selection.
        list->setCurrentRow(3);
        QTest::keyClick(variables->focusWidget(), Qt::Key_Escape);
        // Closing only posts the deletion. No event loop runs here to carry it out, so the
        // deferred deletes are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(variables.isNull());
        // Closing the Variables window saves as well. Nothing was stored beforehand, so all 25
        // variables are written; with one already stored and unchanged it would be 24, as in
        // closingMainSavesOnce.
        QCOMPARE(f.state->writes, 25);
        QTest::mouseClick(f.button("btnVariables"), Qt::LeftButton);
        QVERIFY(f.window->VariablesWindow());
        list = f.window->VariablesWindow()->findChild<QListWidget*>("lstVariables");
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(f.window->VariablesWindow()->findChild<QLineEdit*>("txtVariable")->text().isEmpty());
    }

    void assignedValueIsUsedByTheVeryNextEvaluation() {
        Fixture f;
        f.start();
        QTest::mouseClick(f.button("btnVariables"), Qt::LeftButton);
        sw::frmVariables* variables = f.window->VariablesWindow();
        QApplication::setActiveWindow(variables);
        auto* list = variables->findChild<QListWidget*>("lstVariables");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->findItems("x", Qt::MatchExactly).first()).center());
        // The keys go to the focused widget without naming the value field: clicking a variable
        // has to move the focus there, so that the user can type at once.
        QTest::keyClicks(variables->focusWidget(), "1/4");
        QTest::keyClick(variables->focusWidget(), Qt::Key_Return);
        QApplication::setActiveWindow(f.window.get());
        QCOMPARE(f.evaluate("x*4"), QStringLiteral("1"));
        QCOMPARE(f.state->values.value("x"), QStringLiteral("0.25")); // saved at Assign
    }

    // ans is the last result in the expression field and in the Variables window's value
    // field, where it is taken exactly: x = 1/3 then gives x*3 = 1, not 0.999999999999999.
    void ansIsTheLastResultInBothWindows() {
        Fixture f;
        f.start();
        BoxPresser presser;
        QCOMPARE(f.evaluate("ans"), QStringLiteral("Error: wrong syntax")); // no result yet
        QTest::mouseClick(f.button("btnVariables"), Qt::LeftButton);
        sw::frmVariables* variables = f.window->VariablesWindow();
        auto* list = variables->findChild<QListWidget*>("lstVariables");
        auto* value = variables->findChild<QLineEdit*>("txtVariable");
        // One round in the Variables window: pick x, type over its value, press Enter, and return
        // to the main window so that evaluate() works in the active one. The window stays open
        // throughout, so list and value remain valid.
        const auto assignToX = [&](const QString& text) {
            QApplication::setActiveWindow(variables);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->findItems("x", Qt::MatchExactly).first()).center());
            QTest::keyClicks(value, text);
            QTest::keyClick(value, Qt::Key_Return);
            QApplication::setActiveWindow(f.window.get());
        };
        assignToX("ans");
        // With no result yet, ans is an input error here too, and x keeps its 0.
        QCOMPARE(presser.Titles(), QStringList{"Input Error"});
        QCOMPARE(f.window->Variables().Get(u'x'), 0.0);

        QCOMPARE(f.evaluate("2+3"), QStringLiteral("5"));
        QCOMPARE(f.evaluate("ans*2"), QStringLiteral("10"));
        QCOMPARE(f.evaluate("1/0"), QStringLiteral("Error"));
        // A failed evaluation leaves ans as it was: 10 + 1 is 11. The name is accepted in capitals
        // as well.
        QCOMPARE(f.evaluate("ANS + 1"), QStringLiteral("11")); // the error kept 10
        QCOMPARE(f.evaluate("1/3"), QStringLiteral("0.333333333333333"));
        assignToX("ans");
        QCOMPARE(value->text(), QStringLiteral("0.333333333333333"));
        QCOMPARE(f.window->Variables().Get(u'x'), 1.0 / 3);
        // This tells the exact value from the rounded one on show. QCOMPARE allows a small
        // difference between doubles, so the check above would also accept 0.333333333333333, but
        // three times that would show 0.999999999999999.
        QCOMPARE(f.evaluate("x*3"), QStringLiteral("1"));
        // The last result is now the 1 of x*3, so ans/4 is 0.25.
        assignToX("ans/4");
        QCOMPARE(value->text(), QStringLiteral("0.25"));
        QCOMPARE(presser.seen.size(), 1);
    }

    void closingMainSavesOnce_data() {
        QTest::addColumn<bool>("variablesOpen");
        QTest::newRow("alone") << false;
        QTest::newRow("with the Variables window open") << true;
    }

    void closingMainSavesOnce() {
        QFETCH(bool, variablesOpen);
        Fixture f({{"b", "1.5"}});
        f.start();
        if (variablesOpen) QTest::mouseClick(f.button("btnVariables"), Qt::LeftButton);
        QPointer<sw::frmVariables> variables = f.window->VariablesWindow();
        // The value is set directly, past the Variables window, so nothing has saved it before the
        // main window closes.
        f.window->Variables().Set(u'y', 1e20);
        f.window->close();
        // Every key but b, which was only read: what is stored there stays.
        QCOMPARE(f.state->writes, 24);
        QCOMPARE(f.state->values.value("b"), QStringLiteral("1.5"));
        QCOMPARE(f.state->values.value("y"), QStringLiteral("1E+20"));
        QCOMPARE(f.state->values.value("z"), QStringLiteral("0"));
        // No deferred deletes are delivered here, so an open Variables window must be gone by the
        // time close() returns. In the "alone" row the pointer was null from the start.
        QVERIFY(variables.isNull());
        QVERIFY(!f.window->isVisible());
        // Destroying the window after it was closed must not save a second time; the count is read
        // from the shared state, which outlives it.
        f.window.reset();
        QCOMPARE(f.state->writes, 24);
    }

    void variablesComeBackFromTheUserStoreAtTheNextStart() {
        // XDG_CONFIG_HOME is the run's own temporary folder (RunGuiTest), never the user's.
        QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
        const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/QM_Sumwright.conf";
        // A file left by an earlier test in the same folder would otherwise supply values of its
        // own.
        QFile::remove(file);
        {
            // The inner block destroys the first window before the second one starts, so the value
            // can only come back through the file. These windows are built without a FakeStore and
            // use the real user store.
            frmEval first;
            first.Start();
            first.Variables().Set(u'q', -2.5);
            first.close();
        }
        QVERIFY(QFile::exists(file));
        BoxPresser presser;
        frmEval second;
        second.Start();
        QVERIFY(presser.seen.isEmpty());
        QCOMPARE(second.Variables().Get(u'q'), -2.5);
        second.close();
    }

    void saveProblemOnCloseIsReportedAndCloseGoesOn() {
        Fixture f;
        f.start();
        // Set only after start(), so that reading succeeds and the failure hits the save on
        // closing.
        f.state->writeProblem = FakeProblem(sw::StoreProblemCode::NotWritten, "/nowhere/QM_Sumwright.conf", true);
        BoxPresser presser;
        // close() returns true only if the window accepted it, so a failed save must not keep the
        // program open.
        QVERIFY(f.window->close());
        QCOMPARE(presser.Titles(), QStringList{"Variables Not Saved"});
        QVERIFY(presser.seen.first().text.contains("could not be saved"));
        QVERIFY(presser.seen.first().text.contains("/nowhere/QM_Sumwright.conf"));
    }

    void catalogueOpensBelowAndInsertsAtLastSelection() {
        Fixture f;
        f.start();
        QLineEdit* text1 = f.field("Text1");
        QTest::keyClicks(text1, "1+2*3");
        QTest::keyClick(text1, Qt::Key_Left);
        QTest::keyClick(text1, Qt::Key_Left, Qt::ShiftModifier); // selects "*"
        PressAccessKey(text1, Qt::Key_F, f.button("btnFunctions"));
        QPointer<sw::frmFunctions> functions = f.window->FunctionsWindow();
        QVERIFY(functions && functions->isVisible());
        QCOMPARE(functions->pos(), f.belowMain());
        QVERIFY(functions->windowFlags().testFlag(Qt::Tool));
        // The catalogue inserts while the focus is elsewhere, so Text1 has to keep its selection
        // and caret without the focus.
        QTest::keyClick(f.window->focusWidget(), Qt::Key_Tab); // Text1 loses the focus
        // The signal is emitted directly to test the main window's side alone. "/SIN(" replaces
        // the selected "*" at position 3 and leaves the caret at 8; "PI" goes in there and moves
        // it to 10, before the 3.
        emit functions->insertRequested("/SIN(");
        QCOMPARE(text1->text(), QStringLiteral("1+2/SIN(3"));
        emit functions->insertRequested("PI");
        QCOMPARE(text1->text(), QStringLiteral("1+2/SIN(PI3"));
        QCOMPARE(text1->cursorPosition(), 10);
        functions->move(0, 0);
        QTest::mouseClick(f.button("btnFunctions"), Qt::LeftButton);
        QCOMPARE(f.window->FunctionsWindow(), functions.data());
        QCOMPARE(functions->pos(), f.belowMain());
    }

    // Alt+F is the main window's Functions... and the catalogue's Use Function: in the
    // catalogue it runs Use Function every time and the main window keeps its focus.
    void accessKeysOfAnActiveToolWindowAreItsOwn() {
        Fixture f;
        f.start();
        QLineEdit* text1 = f.field("Text1");
        QTest::keyClicks(text1, "1+");
        PressAccessKey(text1, Qt::Key_F, f.button("btnFunctions"));
        sw::frmFunctions* functions = f.window->FunctionsWindow();
        QApplication::setActiveWindow(functions);
        auto* list = functions->findChild<QListWidget*>("lstFunctions");
        QListWidgetItem* sin = list->findItems("Sin()", Qt::MatchExactly).first();
        // A row outside the visible part has a rectangle outside the viewport, and a click at its
        // centre would miss it.
        list->scrollToItem(sin);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(sin).center());
        auto* useFunction = functions->findChild<QPushButton*>("btnCopy1");
        // Pressed twice because a key shared by two windows could work once and then go to the
        // other one. Each press adds one Sin() behind "1+".
        for (int press = 0; press < 2; ++press) PressAccessKey(functions->focusWidget(), Qt::Key_F, useFunction);
        QCOMPARE(text1->text(), QStringLiteral("1+Sin()Sin()"));
        // focusWidget() of a window that is not active is the widget that would get the focus on
        // its return, so this shows that the insertion left it alone.
        QCOMPARE(f.window->focusWidget(), text1);
        QCOMPARE(QApplication::activeWindow(), functions);

        // Back in the main window its own access keys act again.
        QApplication::setActiveWindow(f.window.get());
        text1->setText("6*7");
        PressAccessKey(f.window->focusWidget(), Qt::Key_E, f.button("cmdEval"));
        QCOMPARE(f.field("Text2")->text(), QStringLiteral("42"));
    }

    // From a tool window, the main window's access keys work wherever the tool window has no
    // control of its own with that key: Alt+E and Alt+V from the catalogue, all three from
    // the Variables window.
    void mainAccessKeysWorkFromToolWindowsWithoutThatKey() {
        Fixture f;
        f.start();
        QLineEdit* text1 = f.field("Text1");
        text1->setText("6*7");
        PressAccessKey(text1, Qt::Key_V, f.button("btnVariables"));
        sw::frmVariables* variables = f.window->VariablesWindow();
        QApplication::setActiveWindow(variables);
        PressAccessKey(variables->focusWidget(), Qt::Key_E, f.button("cmdEval"));
        QCOMPARE(f.field("Text2")->text(), QStringLiteral("42"));
        // The key acts on the main window without bringing it to the front; the user stays in the
        // tool window.
        QCOMPARE(QApplication::activeWindow(), variables);
        PressAccessKey(variables->focusWidget(), Qt::Key_F, f.button("btnFunctions"));
        sw::frmFunctions* functions = f.window->FunctionsWindow();
        QVERIFY(functions && functions->isVisible());

        QApplication::setActiveWindow(functions);
        text1->setText("1+1");
        PressAccessKey(functions->focusWidget(), Qt::Key_E, f.button("cmdEval"));
        QCOMPARE(f.field("Text2")->text(), QStringLiteral("2"));
        // Moved away first, so that its return below the main window shows that Alt+V from the
        // catalogue took effect.
        variables->move(variables->pos() + QPoint(50, 50));
        PressAccessKey(functions->focusWidget(), Qt::Key_V, f.button("btnVariables"));
        QCOMPARE(variables->pos(), f.belowMain());
    }

    // A main window near the bottom of the screen: the tool windows go right above it, with
    // its left edge, where they do not fit below; always whole on the screen's available area
    // (on a small screen they may have to go beside it or over it).
    void toolWindowsOfALowMainWindowGoAboveIt() {
        Fixture f;
        f.start();
        const QRect available = f.window->screen()->availableGeometry();
        // Leaves only about 20 pixels under the main window, too few for either tool window.
        f.window->move(available.left() + 40, available.bottom() - f.window->frameGeometry().height() - 20);
        QTest::mouseClick(f.button("btnFunctions"), Qt::LeftButton);
        QTest::mouseClick(f.button("btnVariables"), Qt::LeftButton);
        for (QWidget* tool : {static_cast<QWidget*>(f.window->FunctionsWindow()),
                              static_cast<QWidget*>(f.window->VariablesWindow())}) {
            const QRect frame = tool->frameGeometry();
            QVERIFY2(available.contains(frame), qPrintable(tool->objectName()));
            // The place above is demanded only where the tool window fits there; otherwise it only
            // has to lie wholly on the screen. The 1 is added because bottom() is the last row
            // inside the frame: a main window at 974 needs a tool window ending at 973.
            if (frame.height() <= f.window->frameGeometry().top() - available.top()) {
                QCOMPARE(frame.bottom() + 1, f.window->frameGeometry().top());
                QCOMPARE(frame.left(), f.window->frameGeometry().left());
            }
        }
    }

    // Also run on a 640x480 screen (CMakeLists.txt): from the middle of the screen, each tool
    // window comes beside the main window, the main window moving as far as it takes, and
    // neither covers the other.
    void toolWindowsOfACentredMainWindowShareTheScreenWithIt() {
        for (const char* button : {"btnFunctions", "btnVariables"}) {
            // A new main window for each button, because opening a tool window may move the main
            // window and the second case has to start from the centre again.
            Fixture f;
            f.start();
            const QRect available = f.window->screen()->availableGeometry();
            const QSize size = f.window->frameGeometry().size();
            f.window->move(available.center() - QPoint(size.width() / 2, size.height() / 2));
            QTest::mouseClick(f.button(button), Qt::LeftButton);
            // Wrapping the name in a QByteArray compares the characters; comparing two char
            // pointers would compare addresses. The casts give both branches the common type
            // QWidget*.
            QWidget* tool = button == QByteArray("btnFunctions") ? static_cast<QWidget*>(f.window->FunctionsWindow())
                                                                 : static_cast<QWidget*>(f.window->VariablesWindow());
            QVERIFY(tool);
            // Read after the click, since the main window may have moved to make room.
            const QRect main = f.window->frameGeometry();
            const QRect frame = tool->frameGeometry();
            QVERIFY2(available.contains(main) && available.contains(frame), button);
            QVERIFY2(!main.intersects(frame), qPrintable(QStringLiteral("%1: main %2,%3 %4x%5, tool %6,%7 %8x%9")
                .arg(button).arg(main.x()).arg(main.y()).arg(main.width()).arg(main.height())
                .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        }
    }

    void aboutButtonShowsAboutBoxModally() {
        Fixture f;
        f.start();
        QString seen;
        QTimer closer;
        // The click on the About button does not return while the box is open, so the timer closes
        // it from inside the box's own event loop. It fires repeatedly and does nothing until the
        // active modal widget is the About box.
        connect(&closer, &QTimer::timeout, &closer, [&] {
            if (auto* about = qobject_cast<sw::frmAbout*>(QApplication::activeModalWidget())) {
                seen = about->metaObject()->className();
                about->reject();
            }
        });
        closer.start(0);
        QTest::mouseClick(f.button("btnAbout"), Qt::LeftButton);
        // Were the box not modal, the click would return before the timer could find it, and the
        // name would still be empty.
        QCOMPARE(seen, QStringLiteral("sw::frmAbout"));
    }
};

SW_GUI_TEST_MAIN(frmEvalTest)
#include "frmEvalTest.moc"
