// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/catalogue/CatalogueTables.h"
#include "tests/support/GuiTestMain.h"
#include "windows/catalogue/frmFunctions.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using sw::frmFunctions;

namespace {

// Finds a control by its type and object name. A missing one ends the whole test program, so
// callers use the result without a null check.
template <typename T>
T* Control(const QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
}

QListWidget* Functions(const QWidget& w) { return Control<QListWidget>(w, "lstFunctions"); }
QListWidget* Constants(const QWidget& w) { return Control<QListWidget>(w, "lstConstants"); }

// Scrolls first, because visualItemRect is in the viewport's coordinates: the centre of a row out
// of view would lie outside the viewport and the click would miss it.
void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The text must match whole, parentheses included, and belong to exactly one entry; otherwise the
// click could land on a row the test did not mean.
void ClickEntry(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.size() != 1) qFatal("no single entry %s", qPrintable(text));
    ClickRow(list, list->row(found.first()));
}

QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// A desktop that activates an entry of a list on a single click, as KDE's can.
class SingleClickStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Changes this one answer and leaves all other hints to the base style, so the list otherwise
    // behaves as usual.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ItemView_ActivateItemOnSingleClick) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// A shown, active catalogue window, deleted with the fixture unless it closed itself.
struct Shown {
    // The pointer turns null when the window is deleted. Tests of closing wait for that, and the
    // destructor's delete then does nothing.
    QPointer<frmFunctions> window = new frmFunctions;
    // Declared after window because it is built from it, and members are initialised in the order
    // of their declaration.
    std::unique_ptr<QSignalSpy> inserted = std::make_unique<QSignalSpy>(window.data(), &frmFunctions::insertRequested);

    // Focus and access keys work only in an active window, so no test starts before the window
    // system has made this one active.
    Shown() {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) qFatal("window not active");
    }
    ~Shown() { delete window.data(); }
    // The first argument of each insertRequested signal so far, in the order of emission. The list
    // grows over the whole test, so later comparisons include the earlier texts.
    QStringList Inserted() const {
        QStringList texts;
        for (const QList<QVariant>& call : *inserted) texts << call.at(0).toString();
        return texts;
    }
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the test
// of the same name, which then runs once per row. Each test opens a window of its own, so no
// selection carries over.
class CatalogueWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithBothListsFilledNothingSelectedAndThePrompts() {
        Shown s;
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Available Functions and Constants"));
        QCOMPARE(s.window->size(), QSize(468, 261));
        QCOMPARE(Texts(Functions(*s.window)), sw::FunctionEntries());
        QCOMPARE(Texts(Constants(*s.window)), sw::ConstantEntries());
        QVERIFY(Functions(*s.window)->selectedItems().isEmpty());
        QVERIFY(Constants(*s.window)->selectedItems().isEmpty());
        QCOMPARE(Control<QLabel>(*s.window, "lblFunction")->text(), QStringLiteral("Select a function:"));
        QCOMPARE(Control<QLabel>(*s.window, "lblConstant")->text(), QStringLiteral("Select a constant:"));
        QVERIFY(Control<QLabel>(*s.window, "lblConstant")->isVisible());
        // The value field stays hidden until a constant is selected; until then the prompt stands
        // in its place.
        QVERIFY(!Control<QLineEdit>(*s.window, "txtConstants")->isVisible());
        QCOMPARE(QApplication::focusWidget(), Functions(*s.window));
    }

    void selectingAFunctionShowsItsDescriptionByMouseAndByKeyboard() {
        Shown s;
        QListWidget* list = Functions(*s.window);
        auto* label = Control<QLabel>(*s.window, "lblFunction");
        ClickEntry(list, QStringLiteral("Base2()"));
        QCOMPARE(label->text(), QStringLiteral("Convert Decimal to Base 2 (Binary)"));
        // The description of "Day" is the same as its entry, unlike that of "Base2()".
        ClickEntry(list, QStringLiteral("Day"));
        QCOMPARE(label->text(), QStringLiteral("Day"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->selectedItems().value(0)->text(), QStringLiteral("Exp()"));
        QCOMPARE(label->text(), QStringLiteral("e^x"));
        // Losing the selection does not bring the prompt back: the last description stays.
        list->clearSelection();
        QCOMPARE(label->text(), QStringLiteral("e^x"));
    }

    void everyDescriptionFitsInsideTheFunctionsFrame() {
        Shown s;
        QListWidget* list = Functions(*s.window);
        auto* label = Control<QLabel>(*s.window, "lblFunction");
        // The contents rectangle of the label's parent and the label's geometry are both in the
        // parent's coordinates, so they can be compared directly.
        const QRect room = label->parentWidget()->contentsRect();
        for (int row = 0; row < list->count(); ++row) {
            // Making a row current selects it, which puts its description into the label before
            // the checks below.
            list->setCurrentRow(row);
            QVERIFY2(room.contains(label->geometry()), qPrintable(label->text()));
            // A label can lie inside the frame and still cut its text off, so it must also be as
            // wide as the text asks for. The font limit keeps a text from fitting only by becoming
            // too small to read.
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            QVERIFY2(QFontInfo(label->font()).pointSizeF() >= 7.0, qPrintable(label->text()));
        }
    }

    void selectingAConstantShowsItsValueOverThePromptAndTheFieldStays() {
        Shown s;
        QListWidget* list = Constants(*s.window);
        auto* value = Control<QLineEdit>(*s.window, "txtConstants");
        // Rows count from 0, so this is the fifth constant; Down then goes to the sixth. Row 43
        // below is the 44th, the one inserted as "phi".
        ClickRow(list, 4);
        QVERIFY(value->isVisible());
        QCOMPARE(value->text(), QStringLiteral("1.6726231*10^-27 kg"));
        // The field takes the prompt's exact position, so it covers it instead of moving the
        // layout.
        QCOMPARE(value->pos(), Control<QLabel>(*s.window, "lblConstant")->pos());
        QVERIFY(value->isReadOnly());
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(value->text(), QStringLiteral("1.6749286*10^-27 kg"));
        ClickRow(list, 43);
        QCOMPARE(value->text(), QStringLiteral("1.61803398874989"));
        list->clearSelection();
        QVERIFY(value->isVisible());
        QCOMPARE(value->text(), QStringLiteral("1.61803398874989"));
    }

    void useFunctionInsertsTheEntryAsListedEachTimeItIsPressed() {
        Shown s;
        auto* use = Control<QPushButton>(*s.window, "btnCopy1");
        for (const char* entry : {"Sqr()", "Rnd", "Weekday"}) {
            ClickEntry(Functions(*s.window), QString::fromLatin1(entry));
            QTest::mouseClick(use, Qt::LeftButton);
        }
        // A second press with no new selection: the entry stays selected after use, so "Weekday"
        // is inserted twice.
        QTest::mouseClick(use, Qt::LeftButton);
        QCOMPARE(s.Inserted(), QStringList({"Sqr()", "Rnd", "Weekday", "Weekday"}));
        // Using an entry must leave the catalogue active, so that several can be inserted in a
        // row.
        QCOMPARE(QApplication::activeWindow(), s.window.data());
    }

    // The rows lie on both sides of the change in form: position 41 is still inserted as
    // "Const(41)", while 42 to 44 are inserted by name.
    void useConstant_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("1") << 1 << "Const(1)";
        QTest::newRow("7") << 7 << "Const(7)";
        QTest::newRow("12") << 12 << "Const(12)";
        QTest::newRow("41") << 41 << "Const(41)";
        QTest::newRow("42") << 42 << "e";
        QTest::newRow("43") << 43 << "pi";
        QTest::newRow("44") << 44 << "phi";
    }
    void useConstant() {
        QFETCH(int, position);
        QFETCH(QString, inserted);
        Shown s;
        // The position counts from 1 and the list's rows from 0: position 7 is row 6 and inserts
        // "Const(7)".
        ClickRow(Constants(*s.window), position - 1);
        QTest::mouseClick(Control<QPushButton>(*s.window, "btnCopy2"), Qt::LeftButton);
        QCOMPARE(s.Inserted(), QStringList{inserted});
    }

    // Six ways of using an entry give six texts: a double-click and Enter in each list, then the
    // two access keys. The clicks that only select add none, so the final comparison also catches
    // an entry inserted once too often.
    void doubleClickEnterAndAccessKeysDoWhatTheUseButtonsDo() {
        Shown s;
        QListWidget* functions = Functions(*s.window);
        QListWidget* constants = Constants(*s.window);
        QListWidgetItem* sin = functions->findItems(QStringLiteral("Sin()"), Qt::MatchExactly).value(0);
        ClickEntry(functions, sin->text());
        QTest::mouseDClick(functions->viewport(), Qt::LeftButton, {}, functions->visualItemRect(sin).center());
        QTest::keyClick(functions, Qt::Key_Return);
        ClickRow(constants, 2);
        QTest::mouseDClick(constants->viewport(), Qt::LeftButton, {}, constants->visualItemRect(constants->item(2)).center());
        // The keypad's Enter is a key of its own, apart from the Return key pressed in the other
        // list, so both are covered.
        QTest::keyClick(constants, Qt::Key_Enter, Qt::KeypadModifier);
        // An access key presses its button the way a click does, after a short animation.
        QTest::keyClick(s.window, Qt::Key_F, Qt::AltModifier);
        // Waits for the fifth text before the next access key is pressed, so the two delayed
        // presses cannot overlap or change their order.
        QTRY_COMPARE(s.Inserted().size(), 5);
        QTest::keyClick(s.window, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(s.Inserted().size(), 6);
        QCOMPARE(s.Inserted(),
                 QStringList({"Sin()", "Sin()", "Const(3)", "Const(3)", "Sin()", "Const(3)"}));
    }

    // Enter is the list's activation; an activation by the mouse is not: where the desktop
    // activates on a single click, a click still only selects, and a double-click uses the
    // entry once.
    void whereOneClickActivatesAClickStillOnlySelects() {
        Shown s;
        // setStyle does not take ownership, so this object must outlive its use by the widgets.
        SingleClickStyle style;
        QListWidget* functions = Functions(*s.window);
        functions->setStyle(&style);
        // A widget's style does not pass to its children, so the viewport, which receives the
        // clicks, is given it separately.
        functions->viewport()->setStyle(&style);
        ClickEntry(functions, QStringLiteral("Sin()"));
        // An empty list shows that the click was not taken as an activation, though the style asks
        // for that.
        QCOMPARE(s.Inserted(), QStringList());
        QListWidgetItem* sin = functions->findItems(QStringLiteral("Sin()"), Qt::MatchExactly).value(0);
        QTest::mouseDClick(functions->viewport(), Qt::LeftButton, {}, functions->visualItemRect(sin).center());
        // One text, not two: the double-click's own clicks and the activation they cause must not
        // add to it.
        QCOMPARE(s.Inserted(), QStringList{"Sin()"});
        QTest::keyClick(functions, Qt::Key_Return);
        QCOMPARE(s.Inserted(), QStringList({"Sin()", "Sin()"}));
        // The style is destroyed before s, as locals go in reverse order, so the list and its
        // viewport must let go of it while the window still exists.
        functions->setStyle(nullptr);
        functions->viewport()->setStyle(nullptr);
    }

    void useWithoutASelectionInsertsNothing() {
        Shown s;
        QTest::mouseClick(Control<QPushButton>(*s.window, "btnCopy1"), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(*s.window, "btnCopy2"), Qt::LeftButton);
        QTest::keyClick(Functions(*s.window), Qt::Key_Return);
        QTest::keyClick(Constants(*s.window), Qt::Key_Return);
        // These spies prove that the access keys did press their buttons. Without them an empty
        // list of texts could only mean that the delayed presses had not come yet.
        QSignalSpy useFunction(Control<QPushButton>(*s.window, "btnCopy1"), &QPushButton::clicked);
        QSignalSpy useConstant(Control<QPushButton>(*s.window, "btnCopy2"), &QPushButton::clicked);
        QTest::keyClick(s.window, Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(s.window, Qt::Key_C, Qt::AltModifier);
        // One click from each button makes 2; only after both is it meaningful that nothing was
        // inserted.
        QTRY_COMPARE(useFunction.size() + useConstant.size(), 2);
        QVERIFY(s.Inserted().isEmpty());
    }

    // Each row names a control that gets the focus before Escape is pressed, so one that swallows
    // the key fails under its own name.
    void escapeClosesTheWindowFromEveryControl_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"lstFunctions", "btnCopy1", "lstConstants", "btnCopy2", "txtConstants", "btnClose"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void escapeClosesTheWindowFromEveryControl() {
        QFETCH(QString, control);
        Shown s;
        // Selecting a constant makes txtConstants visible; while hidden it could not take the
        // focus.
        ClickRow(Constants(*s.window), 0);
        auto* widget = s.window->findChild<QWidget*>(control);
        QVERIFY(widget);
        widget->setFocus();
        // Makes sure the control really took the focus; otherwise its row would prove nothing
        // about it.
        QCOMPARE(QApplication::focusWidget(), widget);
        QTest::keyClick(widget, Qt::Key_Escape);
        // Deletion may wait until events are processed again, so this polls until the pointer
        // turns null instead of checking once.
        QTRY_VERIFY(s.window.isNull());
    }

    // Up, Home and Page Up are here as well as Down: with nothing selected, each must lead to the
    // first entry.
    void theFirstMoveKeyInAListSelectsItsFirstEntry_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Up") << int(Qt::Key_Up);
        QTest::newRow("Home") << int(Qt::Key_Home);
        QTest::newRow("Page Up") << int(Qt::Key_PageUp);
    }
    void theFirstMoveKeyInAListSelectsItsFirstEntry() {
        QFETCH(int, key);
        Shown s;
        for (QListWidget* list : {Functions(*s.window), Constants(*s.window)}) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key(key));
            QCOMPARE(list->currentRow(), 0);
            QCOMPARE(list->selectedItems().size(), 1);
            // Selecting by key must have the same effect as a click: a description for a function,
            // the value field for a constant.
            if (list == Functions(*s.window))
                QCOMPARE(Control<QLabel>(*s.window, "lblFunction")->text(), QStringLiteral("Absolute Value"));
            else
                QVERIFY(Control<QLineEdit>(*s.window, "txtConstants")->isVisible());
            // After that first key the arrow moves normally: Down goes from row 0 to row 1 and
            // must not select row 0 again.
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentRow(), 1);
        }
    }

    void enterOnAButtonWithTheFocusPressesIt() {
        Shown s;
        ClickEntry(Functions(*s.window), QStringLiteral("Ln()"));
        // Row 11 is position 12, hence "Const(12)" below.
        ClickRow(Constants(*s.window), 11);
        for (const char* name : {"btnCopy1", "btnCopy2"}) {
            auto* button = Control<QPushButton>(*s.window, name);
            // Selections in the lists must survive the move of the focus to a button, since the
            // button inserts what is selected.
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
        }
        QCOMPARE(s.Inserted(), QStringList({"Ln()", "Const(12)"}));
        auto* close = Control<QPushButton>(*s.window, "btnClose");
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Return);
        QTRY_VERIFY(s.window.isNull());
    }

    void closeButtonClosesAndDeletesTheWindow() {
        Shown s;
        QTest::mouseClick(Control<QPushButton>(*s.window, "btnClose"), Qt::LeftButton);
        QTRY_VERIFY(s.window.isNull());
    }

    void tabVisitsTheControlsInTheirOrderWithTheValueFieldOnceShown() {
        Shown s;
        // Notes the name of the focused control, then presses Tab, so the first name is where the
        // walk starts. With five stops the sixth name shows the return to the start; once the
        // value field is shown there are six stops, and the walk ends at btnClose.
        const auto tabChain = [&] {
            QStringList names;
            for (int i = 0; i < 6; ++i) {
                names << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return names;
        };
        QCOMPARE(tabChain(), QStringList({"lstFunctions", "btnCopy1", "lstConstants", "btnCopy2", "btnClose",
                                           "lstFunctions"}));
        ClickRow(Constants(*s.window), 0);
        // The click left the focus in the constants list, so it is put back for the second walk to
        // start at the same place as the first.
        Functions(*s.window)->setFocus();
        QCOMPARE(tabChain(), QStringList({"lstFunctions", "btnCopy1", "lstConstants", "btnCopy2", "txtConstants",
                                           "btnClose"}));
    }

    void aDraggedEntryIsItsWholeTextAsPlainText() {
        Shown s;
        for (QListWidget* list : {Functions(*s.window), Constants(*s.window)}) {
            // Takes row 4 of the constants, whose entry has a value and a unit, and row 0 of the
            // functions.
            const QModelIndex index = list->model()->index(list == Constants(*s.window) ? 4 : 0, 0);
            // mimeData returns a new object that belongs to the caller, so the unique_ptr deletes
            // it.
            std::unique_ptr<QMimeData> data(list->model()->mimeData({index}));
            QVERIFY(data);
            QVERIFY(data->hasText());
            QCOMPARE(data->text(), index.data().toString());
            // Copied only: a move would let the list delete the entry after the drop.
            QCOMPARE(list->defaultDropAction(), Qt::CopyAction);
        }
        // The value itself can be dragged out of its field too, though the field is read-only.
        QVERIFY(Control<QLineEdit>(*s.window, "txtConstants")->dragEnabled());
    }

    void everyControlHasAnAccessibleName() {
        Shown s;
        ClickRow(Constants(*s.window), 0);
        // The search goes through all levels of children, so labels and frames with an object name
        // are checked as well as the controls one can focus.
        for (QWidget* widget : s.window->findChildren<QWidget*>()) {
            // Unnamed children and those named "qt_..." are the lists' own viewports and scroll bars.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_")) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
    }
};

SW_GUI_TEST_MAIN(CatalogueWindowTest)

#include "frmFunctionsTest.moc"
