// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The expression history of the main window: Up and Down in the expression field.
#include "tests/support/FakeStore.h"
#include "tests/support/GuiTestMain.h"
#include "windows/frmEval.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>

using sw::frmEval;

namespace {

struct Fixture {
    std::unique_ptr<frmEval> window = std::make_unique<frmEval>(std::make_unique<FakeStore>(std::make_shared<FakeStoreState>()));

    Fixture() {
        window->Start();
        QApplication::setActiveWindow(window.get());
    }
    QLineEdit* text1() const { return window->findChild<QLineEdit*>("Text1"); }
    QLineEdit* text2() const { return window->findChild<QLineEdit*>("Text2"); }
    void evaluate(const QString& text) {
        text1()->selectAll();
        QTest::keyClicks(text1(), text);
        QTest::keyClick(text1(), Qt::Key_Return);
    }
    // One step of a row: a key by its name, "=text" typed, or "clear" (all selected, Delete).
    void press(const QString& step) {
        QLineEdit* field = text1();
        static const QMap<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {"Up", {Qt::Key_Up, Qt::NoModifier}},
            {"Down", {Qt::Key_Down, Qt::NoModifier}},
            {"KeypadUp", {Qt::Key_Up, Qt::KeypadModifier}},
            {"KeypadDown", {Qt::Key_Down, Qt::KeypadModifier}},
            {"Ctrl+Up", {Qt::Key_Up, Qt::ControlModifier}},
            {"Shift+Up", {Qt::Key_Up, Qt::ShiftModifier}},
            {"Home", {Qt::Key_Home, Qt::NoModifier}},
            {"End", {Qt::Key_End, Qt::NoModifier}},
            {"Left", {Qt::Key_Left, Qt::NoModifier}},
            {"Backspace", {Qt::Key_Backspace, Qt::NoModifier}},
            {"Return", {Qt::Key_Return, Qt::NoModifier}},
        };
        if (step == "clear") {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
        } else if (step.startsWith('=')) {
            QTest::keyClicks(field, step.mid(1));
        } else {
            QVERIFY2(keys.contains(step), qPrintable("no key " + step));
            QTest::keyClick(field, keys[step].first, keys[step].second);
        }
    }
};

} // namespace

class ExpressionHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void upAndDownWalkThroughTheExpressionsEvaluatedBefore_data() {
        QTest::addColumn<QStringList>("evaluated");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown"); // Text1 after each step

        const QStringList three = {"1+2", "3*4", "5-6"};
        QTest::newRow("from an empty field newest first, the oldest stays, Down back to the empty text")
            << three << QStringList{"clear", "Up", "Up", "Up", "Up", "Down", "Down", "Down", "Down"}
            << QStringList{"", "5-6", "3*4", "1+2", "1+2", "3*4", "5-6", "", ""};
        QTest::newRow("Down past the newest gives back the text being typed")
            << three << QStringList{"clear", "=sqr(2", "Up", "Up", "Down", "Down", "Down"}
            << QStringList{"", "sqr(2", "5-6", "3*4", "5-6", "sqr(2", "sqr(2"};
        QTest::newRow("right after Evaluate the first Up shows the expression before")
            << three << QStringList{"Up", "Down", "Down"} << QStringList{"3*4", "5-6", "5-6"};
        QTest::newRow("only with the caret at the start or the end")
            << three << QStringList{"clear", "=12345", "Left", "Up", "Down", "Home", "Up", "Left", "Down", "End", "Down"}
            << QStringList{"", "12345", "12345", "12345", "12345", "12345", "5-6", "5-6", "5-6", "5-6", "12345"};
        QTest::newRow("an edited recall is the text being typed, and Up starts at the newest again")
            << three << QStringList{"clear", "Up", "Up", "=0", "Up", "Up", "Down", "Down"}
            << QStringList{"", "5-6", "3*4", "3*40", "5-6", "3*4", "5-6", "3*40"};
        QTest::newRow("an expression evaluated again at once is kept once")
            << QStringList{"1+2", "3*4", "3*4", "3*4"} << QStringList{"clear", "Up", "Up", "Up"}
            << QStringList{"", "3*4", "1+2", "1+2"};
        QTest::newRow("a recalled expression evaluated again is the newest")
            << three << QStringList{"clear", "Up", "Up", "Up", "Return", "Up", "clear", "Up", "Up"}
            << QStringList{"", "5-6", "3*4", "1+2", "1+2", "5-6", "", "1+2", "5-6"};
        QTest::newRow("the keypad's arrows walk too, not with Ctrl or Shift")
            << three << QStringList{"clear", "KeypadUp", "KeypadUp", "KeypadDown", "Ctrl+Up", "Shift+Up"}
            << QStringList{"", "5-6", "3*4", "5-6", "5-6", "5-6"};
        QTest::newRow("nothing evaluated: Up and Down leave the text")
            << QStringList{} << QStringList{"=7", "Up", "Down"} << QStringList{"7", "7", "7"};
        QTest::newRow("an empty or blank field is no expression")
            << QStringList{"1+2", "", "  "} << QStringList{"clear", "Up", "Up"} << QStringList{"", "1+2", "1+2"};
    }

    void upAndDownWalkThroughTheExpressionsEvaluatedBefore() {
        QFETCH(QStringList, evaluated);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QCOMPARE(steps.size(), shown.size());
        Fixture f;
        for (const QString& text : evaluated) f.evaluate(text);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            f.press(steps[i]);
            QVERIFY2(f.text1()->text() == shown[i],
                     qPrintable(QString("after step %1 (%2): \"%3\", not \"%4\"")
                                    .arg(i + 1)
                                    .arg(steps[i], f.text1()->text(), shown[i])));
        }
    }

    // A recalled expression is evaluated as typed, and the caret stands at its end.
    void aRecalledExpressionEvaluatesAndLeavesTheCaretAtItsEnd() {
        Fixture f;
        f.evaluate("2^10");
        f.evaluate("ans+1");
        QCOMPARE(f.text2()->text(), QStringLiteral("1025"));
        QTest::keyClick(f.text1(), Qt::Key_Up);
        QCOMPARE(f.text1()->text(), QStringLiteral("2^10"));
        QCOMPARE(f.text1()->cursorPosition(), 4);
        QTest::keyClick(f.text1(), Qt::Key_Down);
        QTest::keyClick(f.text1(), Qt::Key_Return);
        QCOMPARE(f.text2()->text(), QStringLiteral("1026"));
    }
};

SW_GUI_TEST_MAIN(ExpressionHistoryTest)
#include "ExpressionHistoryTest.moc"
