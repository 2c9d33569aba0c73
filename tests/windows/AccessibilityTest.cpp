// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeStore.h"
#include "frmEval.h"
#include "frmVariables.h"
#include "GuiTestMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {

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
    QVERIFY(!controls.isEmpty());
    for (QWidget* control : controls) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible, qPrintable(control->objectName()));
        QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(control->objectName()));
    }
}

// Tab from the first focus visits every control but the unselected ones of an exclusive
// pair, which the arrow keys reach, and comes back round.
void CheckKeyboardReachesAll(QWidget* window) {
    QApplication::setActiveWindow(window);
    QWidget* first = window->focusWidget();
    QVERIFY(first);
    const QList<QWidget*> controls = InteractiveControls(window);
    QSet<QWidget*> reached{first};
    for (int i = 0; i < controls.size() && (i == 0 || window->focusWidget() != first); ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QWidget* now = window->focusWidget();
        reached.insert(now);
        auto* option = qobject_cast<QAbstractButton*>(now);
        if (option && option->group() && option->group()->exclusive()) {
            for (int j = 1; j < option->group()->buttons().size(); ++j) {
                QTest::keyClick(window->focusWidget(), Qt::Key_Right);
                reached.insert(window->focusWidget());
            }
        }
    }
    QCOMPARE(window->focusWidget(), first);
    for (QWidget* control : controls) QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowControlsAreNamedAndReachableByKeyboard() {
        sw::frmEval window(std::make_unique<FakeStore>(std::make_shared<FakeStoreState>()));
        window.Start();
        CheckNames(&window);
        CheckKeyboardReachesAll(&window);
        auto* about = window.findChild<QPushButton*>("btnAbout");
        QVERIFY(about->text().isEmpty());
        QVERIFY(!QAccessible::queryAccessibleInterface(about)->text(QAccessible::Description).isEmpty());
    }

    void variablesWindowControlsAreNamedAndReachableByKeyboard() {
        auto state = std::make_shared<FakeStoreState>();
        FakeStore store(state);
        sw::UserVariables vars;
        sw::frmVariables window(vars, store);
        window.show();
        CheckNames(&window);
        CheckKeyboardReachesAll(&window);
    }
};

SW_GUI_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
