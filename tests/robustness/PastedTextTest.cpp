// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/BoxPresser.h"
#include "tests/support/FakeStore.h"
#include "windows/frmEval.h"
#include "windows/frmVariables.h"
#include "tests/support/GuiTestMain.h"

#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QtTest>

using sw::frmEval;
using sw::frmVariables;

namespace {

constexpr qsizetype kMegabyte = 1 << 20;

QString Units(std::initializer_list<char16_t> units) {
    QString text;
    for (char16_t unit : units) text += QChar(unit);
    return text;
}

// A paste as the user makes it: the text on the clipboard, then Ctrl+V in the field.
void Paste(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// A drop as a drag from another program delivers it, at the field's caret.
void Drop(QLineEdit* field, const QString& text) {
    const QPoint at = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QMimeData dragged;
    dragged.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &move);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &drop);
}

// Texts full of what a keyboard does not type, each with the text the result field shows
// for it. The field keeps a paste up to its first line break, with tabs as blanks; then only
// a blank (U+0020) is removed before the evaluation, and every other character reaches the
// engine, where anything that is not a digit, "(" or a sign starts a name.
// A name without "(" is kept as the rest of its factor: a one-unit name (a lone surrogate,
// a mark, a control) is then taken for a misplaced operator, a longer one for bad syntax.
void AddAwkwardTexts() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    const QString syntax = QStringLiteral("Error: wrong syntax");
    const QString signOrBracket = QStringLiteral("Error: sign or bracket placement");
    const QChar nul(u'\0');

    // Beyond 32,767 characters the engine says the text is too long; the field must hand on
    // the whole text.
    const QString tooLong = QStringLiteral("Error: expression over 32,767 characters");
    QTest::newRow("1 MB of 1+") << QStringLiteral("1+").repeated(kMegabyte / 2) << tooLong;
    QTest::newRow("1 MB digit run") << QStringLiteral("7").repeated(kMegabyte) << tooLong;
    QTest::newRow("zeros whose first 32,767 read 0") << QStringLiteral("0").repeated(40000) + u'5' << tooLong;
    QTest::newRow("longest sum") << QStringLiteral("1+").repeated(16383) + u'1' << QStringLiteral("16384");
    QTest::newRow("one character longer") << QStringLiteral("1+").repeated(16384) + u'1' << tooLong;
    // The limit counts the text after its blanks are gone: 39,997 pasted, 19,999 evaluated.
    QTest::newRow("long text of mostly blanks") << QStringLiteral("1 + ").repeated(9999) + u'1'
                                                << QStringLiteral("10000");

    // A NUL is an ordinary character, never the end of the text.
    QTest::newRow("NUL after a number") << QStringLiteral("2") + nul + QStringLiteral("+3") << signOrBracket;
    QTest::newRow("NUL first") << nul + QStringLiteral("2+3") << signOrBracket;
    QTest::newRow("NUL as argument") << QStringLiteral("2+ABS(") + nul + u')' << signOrBracket;

    QTest::newRow("lone high surrogate") << QStringLiteral("1+") + QChar(0xD800) << signOrBracket;
    QTest::newRow("lone low surrogate") << QChar(0xDC00) + QStringLiteral("*2") << signOrBracket;
    QTest::newRow("swapped surrogates") << QStringLiteral("2^") + Units({0xDE00, 0xD83D}) << syntax;

    // Controls other than tabs and line breaks are no blanks.
    QTest::newRow("escape") << QStringLiteral("\x1b" "5") << signOrBracket;
    QTest::newRow("DEL") << QStringLiteral("5\x7f") << signOrBracket;

    QTest::newRow("right-to-left mark first") << QChar(0x200F) + QStringLiteral("2+3") << signOrBracket;
    QTest::newRow("left-to-right mark last") << QStringLiteral("2+3") + QChar(0x200E) << signOrBracket;
    QTest::newRow("right-to-left override") << Units({0x202E}) + QStringLiteral("1-2") + Units({0x202C}) << signOrBracket;
    QTest::newRow("Hebrew name") << Units({0x05D0, 0x05D1}) + QStringLiteral("(2)") << syntax;
    QTest::newRow("Arabic-Indic digits") << Units({0x0661, u'+', 0x0662}) << signOrBracket;

    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80") << syntax;
    QTest::newRow("emoji after a value") << QStringLiteral("3*4") + QString::fromUtf8("\xF0\x9F\x98\x80") << syntax;

    const QString mix = QStringLiteral("(1+2)*3") + nul + QChar(0xD800) + QStringLiteral("\x1b\x7f") +
                        QChar(0x200F) + QString::fromUtf8("\xD7\x90\xF0\x9F\x98\x80") + QChar(0xDC00);
    QTest::newRow("mix") << mix << syntax;
    QTest::newRow("1 MB of the mix") << mix.repeated(kMegabyte / mix.size()) << tooLong;
}

// The main window on an in-memory store, started and active as the program runs it.
struct MainWindow {
    std::shared_ptr<FakeStoreState> state = std::make_shared<FakeStoreState>();
    frmEval window{std::make_unique<FakeStore>(state)};

    MainWindow() {
        window.Start();
        QApplication::setActiveWindow(&window);
    }
    QLineEdit* field(const char* name) const { return window.findChild<QLineEdit*>(name); }
};

// A Variables window whose letter d holds 2.5 and is selected, so its value is in the field.
struct VariablesWindow {
    std::shared_ptr<FakeStoreState> state = std::make_shared<FakeStoreState>();
    FakeStore store{state};
    sw::UserVariables vars;
    frmVariables* window = nullptr;

    VariablesWindow() {
        vars.Set(u'd', 2.5);
        window = new frmVariables(vars, store);
        window->show();
        QApplication::setActiveWindow(window);
        auto* list = window->findChild<QListWidget*>("lstVariables");
        list->setCurrentItem(list->findItems(QStringLiteral("d"), Qt::MatchExactly).first());
    }
    ~VariablesWindow() { delete window; }
    QLineEdit* field() const { return window->findChild<QLineEdit*>("txtVariable"); }
};

} // namespace

class PastedTextTest : public QObject {
    Q_OBJECT

private slots:
    void expressionFieldHandsTheWholePasteToEvaluate_data() { AddAwkwardTexts(); }
    void expressionFieldHandsTheWholePasteToEvaluate() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        MainWindow m;
        QLineEdit* text1 = m.field("Text1");
        Paste(text1, pasted);
        QCOMPARE(text1->text().size(), pasted.size());
        QVERIFY(text1->text() == pasted); // QCOMPARE would print a megabyte on failure

        QTest::keyClick(text1, Qt::Key_Return);
        QCOMPARE(m.field("Text2")->text(), shown);
        QVERIFY(text1->text() == pasted);
        QVERIFY(!m.window.grab().isNull()); // both fields drawn with what they hold
    }

    void valueFieldRejectsAwkwardPastesAndKeepsTheVariable_data() {
        QTest::addColumn<QString>("pasted");
        const QChar nul(u'\0');
        QTest::newRow("1 MB of 1+") << QStringLiteral("1+").repeated(kMegabyte / 2);
        QTest::newRow("1 MB digit run, too large for a double") << QStringLiteral("9").repeated(kMegabyte);
        QTest::newRow("NUL inside") << QStringLiteral("1") + nul + QStringLiteral("5");
        QTest::newRow("NUL after a number") << QStringLiteral("5") + nul;
        QTest::newRow("NUL alone") << QString(nul);
        QTest::newRow("NUL in a denominator") << QStringLiteral("1/") + nul + QStringLiteral("4");
        QTest::newRow("lone high surrogate") << QChar(0xD800) + QStringLiteral("5");
        QTest::newRow("lone low surrogate") << QStringLiteral("5") + QChar(0xDC00);
        QTest::newRow("blank from a tab inside") << QStringLiteral("1 5");
        QTest::newRow("escape") << QStringLiteral("\x1b" "5");
        QTest::newRow("DEL") << QStringLiteral("5\x7f");
        QTest::newRow("right-to-left mark") << QChar(0x200F) + QStringLiteral("5");
        QTest::newRow("Hebrew letters") << Units({0x05D0, 0x05D1});
        QTest::newRow("Arabic-Indic digit") << Units({0x0665});
        QTest::newRow("emoji") << QStringLiteral("5") + QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("mix") << QStringLiteral("1") + nul + QChar(0xD800) + QStringLiteral("\x1b\x7f") +
                                    QChar(0x200F) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("/2");
    }
    void valueFieldRejectsAwkwardPastesAndKeepsTheVariable() {
        QFETCH(QString, pasted);
        VariablesWindow v;
        Paste(v.field(), pasted);
        QVERIFY(v.field()->text() == pasted);

        BoxPresser presser;
        QTest::keyClick(v.field(), Qt::Key_Return);
        QCOMPARE(presser.Titles(), QStringList{QStringLiteral("Input Error")});
        QCOMPARE(presser.seen.first().icon, QMessageBox::Warning);
        QVERIFY(presser.seen.first().text.startsWith(
            QStringLiteral("There is an input error in the given value of the variable 'd'.\n")));
        QCOMPARE(v.vars.Get(u'd'), 2.5);
        QVERIFY(v.field()->text() == pasted);
        QVERIFY(!v.window->grab().isNull());
    }

    // A line copied with its line break, or from a table with a tab: the field keeps it as
    // one line, whether pasted or dropped, in either window.
    void lineBreaksAndTabsComeInAsOneLine_data() {
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("kept");
        QTest::newRow("LF at the end") << QStringLiteral("2*3\n") << QStringLiteral("2*3");
        QTest::newRow("CR LF at the end") << QStringLiteral("2*3\r\n") << QStringLiteral("2*3");
        QTest::newRow("tab first") << QStringLiteral("\t2*3") << QStringLiteral(" 2*3");
        QTest::newRow("a second line") << QStringLiteral("2*3\n4*5\n") << QStringLiteral("2*3");
        QTest::newRow("tab between") << QStringLiteral("2*\t3") << QStringLiteral("2* 3");
    }
    void lineBreaksAndTabsComeInAsOneLine() {
        QFETCH(QString, incoming);
        QFETCH(QString, kept);
        MainWindow m;
        QLineEdit* text1 = m.field("Text1");
        Paste(text1, incoming);
        QCOMPARE(text1->text(), kept);
        QTest::keyClick(text1, Qt::Key_Return);
        QCOMPARE(m.field("Text2")->text(), QStringLiteral("6"));

        // Dropped after "1+": the text after the drop point stays.
        text1->setText(QStringLiteral("1+)"));
        text1->setCursorPosition(2);
        Drop(text1, incoming);
        QCOMPARE(text1->text(), QStringLiteral("1+") + kept + u')');
    }

    void valueFieldAssignsAPastedLineWithItsLineBreak_data() {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("LF") << QStringLiteral("0.5\n");
        QTest::newRow("CR LF") << QStringLiteral("0.5\r\n");
        QTest::newRow("dropped LF") << QStringLiteral("0.5\n");
    }
    void valueFieldAssignsAPastedLineWithItsLineBreak() {
        QFETCH(QString, pasted);
        VariablesWindow v;
        if (QString(QTest::currentDataTag()).startsWith(u"dropped")) {
            v.field()->clear();
            Drop(v.field(), pasted);
        } else {
            Paste(v.field(), pasted);
        }
        QCOMPARE(v.field()->text(), QStringLiteral("0.5"));
        BoxPresser presser;
        QTest::keyClick(v.field(), Qt::Key_Return);
        QVERIFY(presser.seen.isEmpty());
        QCOMPARE(v.vars.Get(u'd'), 0.5);
    }

    // Numbers whose meaning lies past the field's usual 32,767 characters: a cut text
    // would assign 0, or divide by zero.
    void valueFieldAssignsLongNumbersFromTheirWholeText_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        const QString zeros = QStringLiteral("0").repeated(kMegabyte);
        QTest::newRow("1 MB of leading zeros") << zeros + u'5' << zeros + u'5' << 5.0;
        QTest::newRow("fraction with a 1 MB denominator") << QStringLiteral("1/") + zeros + u'4'
                                                          << QStringLiteral("0.25") << 0.25;
    }
    void valueFieldAssignsLongNumbersFromTheirWholeText() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(double, value);
        VariablesWindow v;
        Paste(v.field(), pasted);
        BoxPresser presser;
        QTest::keyClick(v.field(), Qt::Key_Return);
        QVERIFY(presser.seen.isEmpty());
        QCOMPARE(v.vars.Get(u'd'), value);
        QVERIFY(v.field()->text() == shown);
    }
};

SW_GUI_TEST_MAIN(PastedTextTest)
#include "PastedTextTest.moc"
