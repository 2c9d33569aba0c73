// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the four windows fits its control with the layout's fonts, in the
// language the program chooses for the environment it runs in (CTest runs it once in
// English and once for each shipped translation), no two controls of one window share
// an access key, and a control drawn without text shaping looks as it would shaped. A translation that is too long fails here: it is to be shortened, the
// layout stays as it is.

#include "engine/Evaluator.h"
#include "tests/support/FakeStore.h"
#include "tests/support/GuiTestMain.h"
#include "windows/about/frmAbout.h"
#include "windows/catalogue/frmFunctions.h"
#include "windows/common/Translation.h"
#include "windows/frmEval.h"
#include "windows/frmVariables.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QtTest>

namespace {

// The text as drawn: "&&" shows one ampersand, a single "&" marks the access key.
QString Shown(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

QString Name(const QWidget& control) {
    return control.window()->objectName() + u'.' + control.objectName();
}

class TextFitTest : public QObject {
    Q_OBJECT

    QStringList problems_;

    void Problem(const QWidget& control, const QString& text, const QString& what) {
        problems_ << QStringLiteral("%1 \"%2\": %3").arg(Name(control), text, what);
    }

    // The room a button's style leaves for its label.
    void CheckButton(QPushButton& button) {
        if (button.text().isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        const int width = button.fontMetrics().horizontalAdvance(Shown(button.text()));
        if (width > room.width())
            Problem(button, button.text(), QStringLiteral("needs %1 px, has %2").arg(width).arg(room.width()));
    }

    // A label is sized to its text or wraps it in its box; either way it stays inside its
    // parent and off the visible controls beside it.
    void CheckLabel(QLabel& label) {
        if (label.text().isEmpty()) return;
        if (label.wordWrap()) {
            const int needed = label.heightForWidth(label.width());
            if (needed > label.height())
                Problem(label, label.text(), QStringLiteral("needs %1 px of height, has %2").arg(needed).arg(label.height()));
        } else if (label.sizeHint().width() > label.width()) {
            Problem(label, label.text(),
                    QStringLiteral("needs %1 px, has %2").arg(label.sizeHint().width()).arg(label.width()));
        }
        // Of a wrapping label's box only the lines its text takes count.
        const QRect used = label.wordWrap()
                               ? QRect(label.pos(), QSize(label.width(), label.heightForWidth(label.width())))
                               : label.geometry();
        const QWidget& parent = *label.parentWidget();
        if (!parent.contentsRect().contains(used))
            Problem(label, label.text(), QStringLiteral("reaches out of its frame"));
        for (const QObject* object : parent.children()) {
            const auto* sibling = qobject_cast<const QWidget*>(object);
            if (!sibling || sibling == &label || !sibling->isVisibleTo(&parent)) continue;
            if (used.intersects(sibling->geometry()) && !sibling->geometry().contains(used))
                Problem(label, label.text(), QStringLiteral("runs into ") + sibling->objectName());
        }
    }

    void CheckFrameCaption(QGroupBox& frame) {
        if (frame.title().isEmpty()) return;
        QStyleOptionGroupBox option;
        option.initFrom(&frame);
        option.text = frame.title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label =
            frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
        if (label.right() >= frame.width()) Problem(frame, frame.title(), QStringLiteral("wider than the frame"));
    }

    // The entries are read whole, without scrolling sideways.
    void CheckList(QListWidget& list) {
        for (int row = 0; row < list.count(); ++row) {
            const int needed = list.sizeHintForIndex(list.model()->index(row, 0)).width();
            if (needed > list.viewport()->width())
                Problem(list, list.item(row)->text(),
                        QStringLiteral("needs %1 px, the list shows %2").arg(needed).arg(list.viewport()->width()));
        }
        if (list.horizontalScrollBar()->maximum() > 0) Problem(list, {}, QStringLiteral("scrolls sideways"));
    }

    // Only a field's text from its start is seen: the value texts and error texts fit whole.
    void CheckField(QLineEdit& field, const QString& text) {
        QStyleOptionFrame option;
        option.initFrom(&field);
        option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
        const QRect room = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                               .marginsRemoved(field.textMargins());
        // QLineEdit keeps a small margin on either side of its text.
        const int needed = field.fontMetrics().horizontalAdvance(text) + 2 * 2;
        if (needed > room.width())
            Problem(field, text, QStringLiteral("needs %1 px, has %2").arg(needed).arg(room.width()));
    }

    // A control whose font lays text out without shaping looks as it does shaped: its text
    // loses no kerned pair and no ligature.
    void CheckUnshaped(QWidget& control, const QString& text) {
        const QFont font = control.font();
        if (!(font.styleStrategy() & QFont::PreferNoShaping)) return;
        const QImage unshaped = control.grab().toImage();
        QFont shaped = font;
        shaped.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
        control.setFont(shaped);
        const QImage drawnShaped = control.grab().toImage();
        control.setFont(font);
        if (drawnShaped != unshaped) Problem(control, text, QStringLiteral("looks different when shaped"));
    }

    void CheckWindow(QWidget& window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMap<QChar, QString> keys;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            QString text;
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                CheckButton(*button);
                text = button->text();
            } else if (auto* label = qobject_cast<QLabel*>(control)) {
                CheckLabel(*label);
                if (label->buddy()) text = label->text();
            } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
                CheckFrameCaption(*frame);
                text = frame->title();
            } else if (auto* list = qobject_cast<QListWidget*>(control)) {
                CheckList(*list);
            }
            CheckUnshaped(*control, Shown(text));
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty()) continue;
            const QChar letter = key.toString().back().toUpper();
            if (keys.contains(letter))
                problems_ << QStringLiteral("%1: Alt+%2 is both \"%3\" and \"%4\"")
                                 .arg(window.objectName(), letter, keys[letter], text);
            keys[letter] = text;
        }
    }

    void Report() {
        const QString all = problems_.join(u'\n');
        problems_.clear();
        QVERIFY2(all.isEmpty(), qPrintable(u'\n' + all));
    }

private slots:
    void initTestCase() {
        const QString chosen = sw::InstallTranslators(*QCoreApplication::instance(), sw::UiLanguages());
        qInfo("Language: %s", chosen.isEmpty() ? "English" : qPrintable(chosen));
        QCOMPARE(chosen, qEnvironmentVariable("SW_EXPECTED_LANGUAGE"));
    }

    void mainWindowTextsFit() {
        sw::frmEval window(std::make_unique<FakeStore>(std::make_shared<FakeStoreState>()));
        CheckWindow(window);
        auto* result = window.findChild<QLineEdit*>(QStringLiteral("Text2"));
        QVERIFY(result);
        for (int code : {1, 2, 4, 8, 16, 32}) CheckField(*result, sw::frmEval::ShownErrorText(sw::EvalErrorCode(code)));
        Report();
    }

    // What the user sees after Enter: the result field's error texts in the window's
    // language, as its translation says them (the engine's own are English).
    void resultFieldShowsTheErrorTextsInTheLanguage() {
        struct Texts {
            const char* syntax;
            const char* bracket;
        };
        const QMap<QString, Texts> expected = {
            {QString(), {"Error: wrong syntax", "Error: bracket placement"}},
            {"de", {"Fehler: falsche Syntax", "Fehler: Klammern falsch gesetzt"}},
            {"fr", {"Erreur : syntaxe incorrecte", "Erreur : parenthèses mal placées"}}};
        const QString language = qEnvironmentVariable("SW_EXPECTED_LANGUAGE");
        if (!expected.contains(language)) QSKIP("no texts listed for this language");
        sw::frmEval window(std::make_unique<FakeStore>(std::make_shared<FakeStoreState>()));
        window.show();
        auto* expression = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* result = window.findChild<QLineEdit*>(QStringLiteral("Text2"));
        QVERIFY(expression && result);
        const std::pair<const char*, const char*> rows[] = {{"3^", expected[language].syntax},
                                                            {"(1))", expected[language].bracket}};
        for (const auto& [typed, shown] : rows) {
            expression->clear();
            QTest::keyClicks(expression, QString::fromUtf8(typed));
            QTest::keyClick(expression, Qt::Key_Return);
            QCOMPARE(result->text(), QString::fromUtf8(shown));
        }
    }

    void variablesWindowTextsFit() {
        sw::UserVariables variables;
        FakeStore store(std::make_shared<FakeStoreState>());
        auto* window = new sw::frmVariables(variables, store, nullptr);
        CheckWindow(*window);
        delete window;
        Report();
    }

    // Every description and value text the catalogue can show, after its own fitting.
    void catalogueTextsFit() {
        auto* window = new sw::frmFunctions(nullptr);
        CheckWindow(*window);
        auto* functions = window->findChild<QListWidget*>(QStringLiteral("lstFunctions"));
        auto* description = window->findChild<QLabel*>(QStringLiteral("lblFunction"));
        auto* constants = window->findChild<QListWidget*>(QStringLiteral("lstConstants"));
        auto* value = window->findChild<QLineEdit*>(QStringLiteral("txtConstants"));
        QVERIFY(functions && description && constants && value);
        for (int row = 0; row < functions->count(); ++row) {
            functions->setCurrentRow(row);
            CheckLabel(*description);
        }
        for (int row = 0; row < constants->count(); ++row) {
            constants->setCurrentRow(row);
            CheckField(*value, value->text());
        }
        delete window;
        Report();
    }

    void aboutBoxTextsFit() {
        sw::frmAbout box;
        CheckWindow(box);
        Report();
    }
};

} // namespace

SW_GUI_TEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
