// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/FakeStore.h"
#include "windows/about/frmAbout.h"
#include "windows/frmEval.h"
#include "windows/catalogue/frmFunctions.h"
#include "windows/frmVariables.h"
#include "tests/support/GuiTestMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {

// Opens the program's windows inside the test and asks Qt's accessibility interfaces what a screen
// reader would be told, while simulated keys and clicks bring the windows into the state to be
// checked. InteractiveControls supplies the controls that CheckNames and CheckKeyboardReachesAll
// go through, so a window must be visible before either is called. This function ends the program
// when an object has no interface, which lets its callers use the result without a check. The
// interfaces belong to Qt and are not deleted here.
QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return accessible;
}

// Collects what Tab can stop at. The comparison of window() leaves out the contents of other
// windows that are children of this one. The policy is tested as a bit, so controls that also take
// the focus by click or wheel count too. In a window not yet shown nothing is visible and the list
// is empty.
QList<QWidget*> InteractiveControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->window() == window && child->isVisible() && (child->focusPolicy() & Qt::TabFocus))
            controls << child;
    return controls;
}

// Every control a user can operate must tell a screen reader what it is.
void CheckNames(QWidget* window) {
    const QList<QWidget*> controls = InteractiveControls(window);
    // An empty list would let the loop below pass without having checked anything.
    QVERIFY(!controls.isEmpty());
    for (QWidget* control : controls) {
        // Asked directly and not through Accessible, so that a control without an interface fails
        // this test by name instead of ending the program.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible, qPrintable(control->objectName()));
        // A name made of blanks only counts as missing.
        QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(control->objectName()));
    }
}

// Tab from the first focus visits every control but the unselected ones of an exclusive
// pair, which the arrow keys reach, and comes back round.
void CheckKeyboardReachesAll(QWidget* window) {
    // The window has to be active for its focus widget to hold the real keyboard focus.
    QApplication::setActiveWindow(window);
    QWidget* first = window->focusWidget();
    QVERIFY(first);
    const QList<QWidget*> controls = InteractiveControls(window);
    QSet<QWidget*> reached{first};
    // The focus starts on first, so the first round is let through by i == 0; after that the loop
    // ends as soon as Tab is back there. With five controls, two of them an exclusive pair, that
    // takes four Tabs. The limit of one Tab per control ends the loop when the focus gets stuck or
    // circles elsewhere.
    for (int i = 0; i < controls.size() && (i == 0 || window->focusWidget() != first); ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QWidget* now = window->focusWidget();
        reached.insert(now);
        auto* option = qobject_cast<QAbstractButton*>(now);
        if (option && option->group() && option->group()->exclusive()) {
            // One member of the group already has the focus, so a group of n needs n - 1 presses:
            // a single one for a pair. The next Tab then leaves from the member reached last.
            for (int j = 1; j < option->group()->buttons().size(); ++j) {
                QTest::keyClick(window->focusWidget(), Qt::Key_Right);
                reached.insert(window->focusWidget());
            }
        }
    }
    // Fails when the limit ended the loop before the focus came round.
    QCOMPARE(window->focusWidget(), first);
    for (QWidget* control : controls) QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
}

} // namespace

// Each slot builds the windows it looks at, so none relies on another having run before. Windows
// that need a store get a FakeStore in place of the user's settings.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowControlsAreNamedAndReachableByKeyboard() {
        sw::frmEval window(std::make_unique<FakeStore>(std::make_shared<FakeStoreState>()));
        window.Start();
        CheckNames(&window);
        CheckKeyboardReachesAll(&window);
        // This button shows no text of its own, so the name that CheckNames found must come from
        // elsewhere; it must have a description as well.
        auto* about = window.findChild<QPushButton*>("btnAbout");
        QVERIFY(about->text().isEmpty());
        QVERIFY(!QAccessible::queryAccessibleInterface(about)->text(QAccessible::Description).isEmpty());
    }

    void variablesWindowControlsAreNamedAndReachableByKeyboard() {
        auto state = std::make_shared<FakeStoreState>();
        FakeStore store(state);
        // The variables and the store are declared before the window, so they are destroyed after
        // it.
        sw::UserVariables vars;
        sw::frmVariables window(vars, store);
        window.show();
        CheckNames(&window);
        CheckKeyboardReachesAll(&window);
    }

    void degAndRadAreAnnouncedAsOneChoiceOfTwo() {
        sw::frmEval window(std::make_unique<FakeStore>(std::make_shared<FakeStoreState>()));
        window.Start();
        auto* deg = window.findChild<QPushButton*>("optDegrees");
        auto* rad = window.findChild<QPushButton*>("optRadians");
        // Both are push buttons by class, so only the announced role tells a listener that
        // choosing one gives up the other.
        for (QPushButton* option : {deg, rad}) {
            QCOMPARE(Accessible(option)->role(), QAccessible::RadioButton);
            QVERIFY(Accessible(option)->state().checkable);
        }
        QVERIFY(Accessible(deg)->state().checked);
        QVERIFY(!Accessible(rad)->state().checked);
        // One click has to change both states: rad becomes checked and deg loses its mark without
        // being touched.
        QTest::mouseClick(rad, Qt::LeftButton);
        QVERIFY(!Accessible(deg)->state().checked);
        QVERIFY(Accessible(rad)->state().checked);
    }

    // Text that can be read, selected and copied but not changed: read-only, not editable,
    // with the text interface and without the editing one. The expression field stays editable.
    void readOnlyFieldsAreAnnouncedAsReadOnlyOnly() {
        sw::frmEval window(std::make_unique<FakeStore>(std::make_shared<FakeStoreState>()));
        window.Start();
        // Evaluating an expression fills Text2, as choosing a row below fills txtConstants.
        // Without text in them the checks of content and selection would have nothing to work on.
        QTest::keyClicks(window.findChild<QLineEdit*>("Text1"), "2+3");
        QTest::keyClick(window.findChild<QLineEdit*>("Text1"), Qt::Key_Return);
        sw::frmFunctions catalogue;
        catalogue.show();
        auto* constants = catalogue.findChild<QListWidget*>("lstConstants");
        constants->setCurrentRow(4);
        for (QLineEdit* field : {window.findChild<QLineEdit*>("Text2"), catalogue.findChild<QLineEdit*>("txtConstants")}) {
            QAccessibleInterface* accessible = Accessible(field);
            QVERIFY2(accessible->state().readOnly, qPrintable(field->objectName()));
            // Read-only and editable are separate flags, so one being right says nothing about the
            // other.
            QVERIFY2(!accessible->state().editable, qPrintable(field->objectName()));
            QVERIFY(!accessible->editableTextInterface());
            QAccessibleTextInterface* text = accessible->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), field->text());
            // Two empty texts would also pass the comparison above, so the field must really hold
            // something.
            QVERIFY(!field->text().isEmpty());
            // Selects from offset 0 up to but not including 1, that is the first character. The
            // widget is asked afterwards, to show that the interface acts on the field itself.
            text->setSelection(0, 0, 1);
            QCOMPARE(field->selectedText(), field->text().left(1));
        }
        QAccessibleInterface* expression = Accessible(window.findChild<QLineEdit*>("Text1"));
        QVERIFY(expression->state().editable);
        QVERIFY(!expression->state().readOnly);
        QVERIFY(expression->editableTextInterface());
    }

    void topLevelWindowsAreAnnouncedAsWindows() {
        auto state = std::make_shared<FakeStoreState>();
        sw::frmEval main(std::make_unique<FakeStore>(state));
        main.Start();
        // Both windows are opened through their buttons before the list below takes their
        // pointers.
        QTest::mouseClick(main.findChild<QPushButton*>("btnVariables"), Qt::LeftButton);
        QTest::mouseClick(main.findChild<QPushButton*>("btnFunctions"), Qt::LeftButton);
        for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(main.VariablesWindow()),
                                static_cast<QWidget*>(main.FunctionsWindow())}) {
            QCOMPARE(Accessible(window)->role(), QAccessible::Window);
            QCOMPARE(Accessible(window)->text(QAccessible::Name), window->windowTitle());
        }
        // Inside a window a plain widget stays a client area.
        QCOMPARE(Accessible(main.findChild<QWidget*>("qt_scrollarea_viewport"))->role(), QAccessible::Client);
        // The role doesn't depend on visibility, so this box is asked without being shown. It is a
        // dialog, unlike the three windows above.
        sw::frmAbout about;
        QCOMPARE(Accessible(&about)->role(), QAccessible::Dialog);
    }

    // The line above each catalogue list labels it, and each entry carries the description
    // of its function or the value of its constant, as the catalogue shows them on selection.
    void catalogueListsAreLabelledAndTheirEntriesDescribed() {
        sw::frmFunctions catalogue;
        catalogue.show();
        const QList<QPair<const char*, const char*>> labelled = {{"lblFunction", "lstFunctions"},
                                                                  {"lblConstant", "lstConstants"}};
        for (const auto& [label, list] : labelled) {
            // Asked from the label's side: the relation must lead to exactly one partner, and its
            // object must be the very list widget, not just one of the same name.
            const auto relations = Accessible(catalogue.findChild<QLabel*>(label))->relations(QAccessible::Labelled);
            QCOMPARE(relations.size(), 1);
            QCOMPARE(relations.first().first->object(), catalogue.findChild<QListWidget*>(list));
        }
        // Finds the entry by its exact text and reads its description through the table interface,
        // where a list has the single column 0. The entry must exist, since first() is taken
        // without a check.
        const auto described = [&](const char* list, const QString& entry) {
            auto* view = catalogue.findChild<QListWidget*>(list);
            const int row = view->row(view->findItems(entry, Qt::MatchExactly).first());
            return Accessible(view)->tableInterface()->cellAt(row, 0)->text(QAccessible::Description);
        };
        QCOMPARE(described("lstFunctions", "Base2()"), QStringLiteral("Convert Decimal to Base 2 (Binary)"));
        QCOMPARE(described("lstConstants", "Const(5) - Proton mass"), QStringLiteral("1.6726231*10^-27 kg"));
        auto* functions = catalogue.findChild<QListWidget*>("lstFunctions");
        // Choosing a function puts its description on the label above the list, so the label's
        // text and the entry's description must be the same.
        functions->setCurrentItem(functions->findItems("Base2()", Qt::MatchExactly).first());
        QCOMPARE(catalogue.findChild<QLabel*>("lblFunction")->text(), described("lstFunctions", "Base2()"));
    }
};

SW_GUI_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
