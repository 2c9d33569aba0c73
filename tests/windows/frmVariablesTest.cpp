// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/windows/AccessKey.h"
#include "tests/support/BoxPresser.h"
#include "engine/NumberToText.h"
#include "tests/support/FakeStore.h"
#include "windows/frmVariables.h"
#include "tests/support/GuiTestMain.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using sw::frmVariables;

namespace {

// A Variables window on an in-memory store, shown and active so that keys and access
// keys reach it as they would on screen.
struct Fixture {
    // Has to stay above store, which is built from it: members are initialised in the order they
    // are declared. Tests read the counts and values here and plant write problems here.
    std::shared_ptr<FakeStoreState> state = std::make_shared<FakeStoreState>();
    FakeStore store{state};
    // The window works on these variables directly, so a test can set a value after the window has
    // opened and still see it shown.
    sw::UserVariables vars;
    // A closed window deletes itself, and the QPointer then turns null. Tests use that to see that
    // it is gone.
    QPointer<frmVariables> window;

    Fixture() {
        window = new frmVariables(vars, store);
        window->show();
        QApplication::setActiveWindow(window);
    }
    // Runs before the members are destroyed, so the window never outlives the variables and the
    // store it refers to. If a test has closed the window and let it be deleted, the pointer is
    // null and nothing happens.
    ~Fixture() { delete window; }

    QListWidget* list() const { return window->findChild<QListWidget*>("lstVariables"); }
    QLineEdit* field() const { return window->findChild<QLineEdit*>("txtVariable"); }
    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(name); }
    QWidget* focus() const { return window->focusWidget(); }

    // Sends the key to whatever has the focus in the window at that moment, so a series of calls
    // follows the focus as it moves.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focus(), key, modifiers);
    }
    // Selects with a real click, so the window's own selection steps run too. A failing QVERIFY
    // leaves only this helper: the test is marked as failed but goes on.
    void select(const QString& letter) {
        const QList<QListWidgetItem*> items = list()->findItems(letter, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(items.first()).center());
    }
    // Types into the value field wherever the focus is. An empty text needs its own branch, since
    // typing nothing would leave the selected old text in place.
    void type(const QString& text) {
        field()->selectAll();
        if (text.isEmpty()) QTest::keyClick(field(), Qt::Key_Delete);
        else QTest::keyClicks(field(), text);
    }
};

// What follows the letter in the input error message. With no letter selected the message has
// nothing between its quotes, so this begins with the closing quote.
const QString kInputErrorTail = QStringLiteral(
    "'.\nPlease verify that all of the data entered is numerical.\n\n"
    "There are three valid numerical input formats:\n\t- Decimal (123.45678)\n\t- Fractional (123/456.78)\n"
    "\t- Exponential (12.345678E-5)");

} // namespace

// Each test has its own window and store. The tests look at three places: what the window shows,
// what the variables hold, and what has reached the store, where writes counts single keys and
// syncs counts the attempts to save at Assign.
class frmVariablesTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithAllLettersNothingSelectedAndFocusInList() {
        Fixture f;
        QStringList letters;
        for (int row = 0; row < f.list()->count(); ++row) letters << f.list()->item(row)->text();
        // The alphabet without e, 25 letters, which is also the number of keys a close writes.
        QCOMPARE(letters.join(""), QStringLiteral("abcdfghijklmnopqrstuvwxyz"));
        QVERIFY(f.list()->selectedItems().isEmpty());
        QVERIFY(f.field()->text().isEmpty());
        QCOMPARE(f.focus(), f.list());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("User-Defined Variables"));
        QVERIFY(f.window->windowFlags().testFlag(Qt::Tool));
        QVERIFY(f.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    }

    // The value is set after the window has opened, so it has to be fetched when the letter is
    // selected. Shown selected and with the focus, it is replaced by the first key typed.
    void selectingShowsValueSelectedWithFocusInField() {
        Fixture f;
        f.vars.Set(u'd', 2.5);
        f.select("d");
        QCOMPARE(f.field()->text(), QStringLiteral("2.5"));
        QCOMPARE(f.field()->selectedText(), QStringLiteral("2.5"));
        QCOMPARE(f.focus(), f.field());
    }

    // Each selection sends the focus on to the value field, so the test has to go back to the list
    // with Backtab before the next Down. The value of b also shows the number format: -2.5e-7
    // appears as -2.5E-07, with two digits in the exponent.
    void arrowKeysInListMoveByOneEntry() {
        Fixture f;
        f.vars.Set(u'a', 1);
        f.vars.Set(u'b', -2.5e-7);
        f.press(Qt::Key_Down); // nothing selected yet: the first letter
        QCOMPARE(f.list()->currentItem()->text(), QStringLiteral("a"));
        QCOMPARE(f.field()->text(), QStringLiteral("1"));
        QCOMPARE(f.focus(), f.field());
        f.press(Qt::Key_Backtab);
        QCOMPARE(f.focus(), f.list());
        f.press(Qt::Key_Down);
        QCOMPARE(f.list()->selectedItems().first()->text(), QStringLiteral("b"));
        QCOMPARE(f.field()->text(), QStringLiteral("-2.5E-07"));
        QCOMPARE(f.field()->selectedText(), f.field()->text());
        QCOMPARE(f.focus(), f.field());
    }

    // Home and Page Up select the first letter of a fresh list as Down does, and run its
    // selection steps: its value in the field, the focus there.
    void homeOrPageUpInAFreshListSelectsTheFirstLetter_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Home") << int(Qt::Key_Home);
        QTest::newRow("Page Up") << int(Qt::Key_PageUp);
        QTest::newRow("End") << int(Qt::Key_End);
    }
    // a and z get different values, so the field shows by itself which letter was really selected.
    void homeOrPageUpInAFreshListSelectsTheFirstLetter() {
        QFETCH(int, key);
        Fixture f;
        f.vars.Set(u'a', 1);
        f.vars.Set(u'z', 26);
        f.press(Qt::Key(key));
        QCOMPARE(f.list()->selectedItems().size(), 1);
        const bool end = key == Qt::Key_End;
        QCOMPARE(f.list()->selectedItems().first()->text(), end ? QStringLiteral("z") : QStringLiteral("a"));
        QCOMPARE(f.field()->text(), end ? QStringLiteral("26") : QStringLiteral("1"));
        QCOMPARE(f.focus(), f.field());
    }

    // The whole text is selected only by the click that brings the focus, which is why the focus
    // is first sent back to the list. The 7 then replaces 2.5 instead of going in beside it.
    void aClickIntoTheValueFieldSelectsItsWholeText() {
        Fixture f;
        f.vars.Set(u'd', 2.5);
        f.select("d");
        f.press(Qt::Key_Backtab);
        QCOMPARE(f.focus(), f.list());
        QTest::mouseClick(f.field(), Qt::LeftButton, {}, QPoint(4, f.field()->height() / 2));
        QCOMPARE(f.focus(), f.field());
        QCOMPARE(f.field()->selectedText(), QStringLiteral("2.5"));
        QTest::keyClicks(f.field(), "7");
        QCOMPARE(f.field()->text(), QStringLiteral("7"));
        // With the focus already there, a click places the caret as in any field.
        QTest::mouseClick(f.field(), Qt::LeftButton, {}, QPoint(f.field()->width() - 4, f.field()->height() / 2));
        QVERIFY(!f.field()->hasSelectedText());
    }

    // After the box is closed the rejected text is still there, but selected whole, so the 7
    // replaces "abc" and need not be preceded by deleting it.
    void afterTheInputErrorTypingReplacesTheRejectedText() {
        Fixture f;
        f.select("d");
        f.type("abc");
        {
            BoxPresser presser;
            f.press(Qt::Key_Return);
            QCOMPARE(presser.Titles(), QStringList{"Input Error"});
        }
        QCOMPARE(f.focus(), f.field());
        QCOMPARE(f.field()->selectedText(), QStringLiteral("abc"));
        QTest::keyClicks(f.focus(), "7");
        QCOMPARE(f.field()->text(), QStringLiteral("7"));
    }

    // Typing 7 leaves the caret behind it with nothing selected. Going to another window and back
    // has to select the text again: the 9 then gives "9", where a mere caret would give "79".
    void comingBackToTheWindowTypingReplacesTheValue() {
        Fixture f;
        f.select("d");
        QTest::keyClicks(f.field(), "7");
        QVERIFY(!f.field()->hasSelectedText());
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QVERIFY(!f.window->isActiveWindow());
        QApplication::setActiveWindow(f.window);
        QCOMPARE(f.focus(), f.field());
        QTest::keyClicks(f.focus(), "9");
        QCOMPARE(f.field()->text(), QStringLiteral("9"));
    }

    // d holds 5 before each row, so 5.0 in valueAfter means that it was left alone. With no letter
    // selected, 1/4 is still worked out and shown as 0.25, but assigned to nothing.
    void assign_data() {
        QTest::addColumn<QString>("letter"); // empty: none selected
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<double>("valueAfter"); // of letter, or of d when none is selected
        QTest::addColumn<QStringList>("boxes");
        const QStringList none;
        const QStringList inputError{"Input Error"};
        // How the typed text is read is the store's business (tests/variables); here: what
        // the window does with the outcome, and the message boxes it shows.
        QTest::newRow("fraction") << "d" << "1/4" << "0.25" << 0.25 << none;
        QTest::newRow("no number") << "d" << "abc" << "abc" << 5.0 << inputError;
        // Two boxes in this order: first the reason, then the general input error.
        QTest::newRow("division by zero") << "d" << "2/0" << "2/0" << 5.0
                                          << QStringList{"Division by Zero", "Input Error"};
        QTest::newRow("no letter selected") << "" << "1/4" << "0.25" << 5.0 << none;
        QTest::newRow("no letter selected, no number") << "" << "abc" << "abc" << 5.0 << inputError;
    }

    void assign() {
        QFETCH(QString, letter);
        QFETCH(QString, typed);
        QFETCH(QString, fieldAfter);
        QFETCH(double, valueAfter);
        QFETCH(QStringList, boxes);
        Fixture f;
        f.vars.Set(u'd', 5);
        if (!letter.isEmpty()) f.select(letter);
        // Selecting a letter already puts the focus here; the rows without a letter need it done
        // by hand so that Return is pressed in the field.
        f.field()->setFocus();
        f.type(typed);
        // Checks from within the box handling that the focus is in the value field.
        BoxPresser presser([&] { QCOMPARE(f.focus(), f.field()); });
        f.press(Qt::Key_Return);

        QCOMPARE(presser.Titles(), boxes);
        if (!boxes.isEmpty()) {
            // The input error is the last box whether one or two come up, so the same checks serve
            // both cases.
            const BoxPresser::Seen& error = presser.seen.last();
            QCOMPARE(error.icon, QMessageBox::Warning);
            QCOMPARE(error.text, "There is an input error in the given value of the variable '" + letter +
                                     kInputErrorTail);
        }
        if (boxes.size() == 2) {
            QCOMPARE(presser.seen.first().text, QStringLiteral("There has been a division by zero."));
            QCOMPARE(presser.seen.first().icon, QMessageBox::Critical);
        }
        QCOMPARE(f.field()->text(), fieldAfter);
        QCOMPARE(f.vars.Get(u'd'), valueAfter);
        // A value assigned to a letter is saved at once; nothing else is saved.
        const bool assigned = boxes.isEmpty() && !letter.isEmpty();
        // A rejected input and a value without a letter must not touch the store at all.
        QCOMPARE(f.state->syncs, assigned ? 1 : 0);
        // The store gets the value with a decimal point, so 0.25 is kept as "0.25".
        if (assigned)
            QCOMPARE(f.state->values.value(letter), sw::ToQString(sw::NumberToText(valueAfter, u".")));
    }

    void eachWayOfAssigningAssignsOnce_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"Enter in field", "keypad Enter in field", "Enter in list", "Alt+A in field",
                                "Alt+A in list", "Enter on Assign", "Space on Assign"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }

    // Enters text that is no number on purpose: every attempt to assign it brings up one box, so a
    // key that assigned twice would show as two titles. The row's name is also its instruction,
    // with the key at its start and the place at its end. From the field, Backtab leads to the
    // list and Tab to the Assign button.
    void eachWayOfAssigningAssignsOnce() {
        QFETCH(QString, how);
        Fixture f;
        f.select("d");
        f.type("abc");
        if (how.endsWith("in list")) f.press(Qt::Key_Backtab);
        if (how.endsWith("on Assign")) f.press(Qt::Key_Tab);
        QWidget* expectedFocus = f.field();
        if (how.endsWith("in list")) expectedFocus = f.list();
        if (how.endsWith("on Assign")) expectedFocus = f.button("btnAssign");
        QCOMPARE(f.focus(), expectedFocus);
        BoxPresser presser;
        if (how.startsWith("Enter")) f.press(Qt::Key_Return);
        if (how.startsWith("keypad")) f.press(Qt::Key_Enter, Qt::KeypadModifier);
        if (how.startsWith("Alt+A")) PressAccessKey(f.focus(), Qt::Key_A, f.button("btnAssign"));
        if (how.startsWith("Space")) f.press(Qt::Key_Space);
        QCOMPARE(presser.Titles(), QStringList{"Input Error"});

        // After the error the window has to be fully usable again, so a valid value is assigned in
        // the same way.
        f.type("1/4");
        f.press(Qt::Key_Return);
        QCOMPARE(f.vars.Get(u'd'), 0.25);
        QCOMPARE(f.field()->text(), QStringLiteral("0.25"));
    }

    void closingSavesAllValues_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("tabs"); // from the list: 1 field, 2 Assign, 3 Close
        QTest::newRow("Escape in list") << "Escape" << 0;
        QTest::newRow("Escape in field") << "Escape" << 1;
        QTest::newRow("Escape on Assign") << "Escape" << 2;
        QTest::newRow("Escape on Close") << "Escape" << 3;
        QTest::newRow("Enter on Close") << "Enter" << 3;
        QTest::newRow("Space on Close") << "Space" << 3;
        QTest::newRow("close box") << "close box" << 0;
    }

    // z is changed without Assign, so only the closing can have saved it. All 25 keys are written,
    // those never touched included, which is why a is stored as 0.
    void closingSavesAllValues() {
        QFETCH(QString, how);
        QFETCH(int, tabs);
        Fixture f;
        f.vars.Set(u'z', -2.5);
        for (int i = 0; i < tabs; ++i) f.press(Qt::Key_Tab);
        {
            BoxPresser presser;
            if (how == "Escape") f.press(Qt::Key_Escape);
            if (how == "Enter") f.press(Qt::Key_Return);
            if (how == "Space") f.press(Qt::Key_Space);
            if (how == "close box") f.window->close();
            QVERIFY(presser.seen.isEmpty());
        }
        QCOMPARE(f.state->writes, 25);
        QCOMPARE(f.state->values.value("z"), QStringLiteral("-2.5"));
        QCOMPARE(f.state->values.value("a"), QStringLiteral("0"));
        // Carries out the deletion posted by the close, which would otherwise wait for the event
        // loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.window.isNull());
    }

    // A failed save at Assign says so once; later Assigns and the close try again quietly
    // until one succeeds, and a failure after that is reported again.
    void aFailedSaveAtAssignIsReportedOnceAndTriedAgain() {
        // Traced through: 1 fails and is reported, 2 fails quietly, 3 succeeds and ends the
        // silence, 4 fails and is reported again, which makes two boxes for four Assigns. syncs is
        // 2 after the first two, so the quiet one did try.
        Fixture f;
        f.state->writeProblem = FakeProblem(sw::StoreProblemCode::NotSynced, "/nowhere/QM_Sumwright.conf", true);
        f.select("a");
        const auto assign = [&](const char* text) {
            f.type(text);
            f.press(Qt::Key_Return);
        };
        BoxPresser presser;
        assign("1");
        assign("2");
        QCOMPARE(presser.Titles(), QStringList{"Variables Not Saved"});
        QVERIFY(presser.seen.first().text.contains("/nowhere/QM_Sumwright.conf"));
        QCOMPARE(f.state->syncs, 2);
        f.state->writeProblem = {};
        assign("3");
        QCOMPARE(f.state->syncs, 3);
        QCOMPARE(f.state->values.value("a"), QStringLiteral("3"));
        f.state->writeProblem = FakeProblem(sw::StoreProblemCode::NotSynced, "/nowhere/QM_Sumwright.conf", true);
        assign("4");
        QCOMPARE(presser.Titles(), (QStringList{"Variables Not Saved", "Variables Not Saved"}));
    }

    // Assign writes the real settings file before it returns, so a program killed right
    // after it (kill -9, a crash, a lost display) has lost nothing.
    void assignWritesTheSettingsFileAtOnce() {
        // Uses the file-backed store in a temporary folder instead of the FakeStore, since the
        // file itself is what counts here.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("QM_Sumwright.conf");
        const auto store = sw::OpenSettingsFileStore(path.toStdString());
        sw::UserVariables vars;
        QPointer<frmVariables> window = new frmVariables(vars, *store);
        window->show();
        QApplication::setActiveWindow(window);
        auto* list = window->findChild<QListWidget*>("lstVariables");
        const QListWidgetItem* item = list->findItems("k", Qt::MatchExactly).first();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        auto* field = window->findChild<QLineEdit*>("txtVariable");
        field->selectAll();
        QTest::keyClicks(field, "1/8");
        QTest::keyClick(field, Qt::Key_Return);
        // Read while the window is still open, so the value cannot have come from the save on
        // closing. 1/8 is stored as 0.125 on a line of its own.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().contains("\nk=0.125\n"), "the value was not in the file after Assign");
        // Deleted by hand before vars and the store go out of scope, as the window refers to both.
        delete window;
    }

    // A failed save is reported once, but it does not hold the window open: it is deleted as after
    // any other close.
    void saveProblemOnCloseIsReportedAndWindowCloses() {
        Fixture f;
        f.state->writeProblem = FakeProblem(sw::StoreProblemCode::NotWritten, "/nowhere/QM_Sumwright.conf", true);
        BoxPresser presser;
        f.press(Qt::Key_Escape);
        QCOMPARE(presser.Titles(), QStringList{"Variables Not Saved"});
        QVERIFY(presser.seen.first().text.contains("/nowhere/QM_Sumwright.conf"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.window.isNull());
    }
};

SW_GUI_TEST_MAIN(frmVariablesTest)
#include "frmVariablesTest.moc"
