// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/GuiTestMain.h"
#include "windows/frmEval.h"
#include "windows/catalogue/frmFunctions.h"

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace {

// The main window with Text1 holding text and the part [start, start + length) selected
// while it has the focus, and the catalogue opened from its button and clicked into.
struct Session {
    // Members are initialised in declaration order, so main has to stay before Text1, whose
    // initialiser searches its children.
    sw::frmEval main;
    QLineEdit* Text1 = main.findChild<QLineEdit*>(QStringLiteral("Text1"));
    // Becomes null by itself once the window is deleted, which is how the tests notice that the
    // catalogue has closed.
    QPointer<sw::frmFunctions> catalogue;

    // The order matters: the main window must be active before Text1 can take the focus, and the
    // text must be set before the selection or caret, since setText resets both. The catalogue
    // opens last, so that it finds the field in the state the test asked for.
    Session(const QString& text, int start, int length) {
        main.show();
        main.activateWindow();
        // qFatal ends the whole run, because without a ready window the remaining steps would
        // prove nothing.
        if (!QTest::qWaitForWindowActive(&main) || !Text1) qFatal("main window not ready");
        Text1->setFocus();
        Text1->setText(text);
        if (length > 0)
            Text1->setSelection(start, length);
        else
            Text1->setCursorPosition(start);
        Open();
    }
    // Also called by a test after the catalogue has closed, to fetch the new window into the
    // pointer that became null.
    void Open() {
        QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("btnFunctions")), Qt::LeftButton);
        catalogue = main.FunctionsWindow();
        if (!catalogue) qFatal("no catalogue window");
        catalogue->activateWindow();
        if (!QTest::qWaitForWindowActive(catalogue)) qFatal("catalogue not active");
    }
    QListWidget* List(const char* name) const { return catalogue->findChild<QListWidget*>(QString::fromLatin1(name)); }
    void Select(const char* list, const QString& entry) const {
        QListWidget* view = List(list);
        // value(0) gives null for an empty result, so a misspelt entry stops at the check below
        // instead of crashing.
        QListWidgetItem* item = view->findItems(entry, Qt::MatchExactly).value(0);
        if (!item) qFatal("no entry %s", qPrintable(entry));
        // An entry outside the visible part has its rectangle outside the viewport, where the
        // click would miss it.
        view->scrollToItem(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
    }
    void Press(const char* button) const {
        QTest::mouseClick(catalogue->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
};

// Drops data on the field at the point where the caret would go to position `at`.
void DropAt(QLineEdit* field, const QMimeData& data, int at) {
    QPoint point(-1, field->height() / 2);
    // Tries pixel columns from the left until one maps to the wanted caret position. If none does,
    // x stays -1 and the check after the loop fails.
    for (int x = 0; x < field->width(); ++x)
        if (field->cursorPositionAt(QPoint(x, point.y())) == at) {
            point.setX(x);
            break;
        }
    QVERIFY(point.x() >= 0);
    // The events follow the sequence of a real drag: enter, move, drop. They share one point, so
    // the move already shows the field where the text will go.
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    // A failed QVERIFY records the failure but returns just from this helper, so the calling test
    // goes on to its own checks.
    QVERIFY(drop.isAccepted());
}

} // namespace

// Qt Test runs each private slot as a test. Each builds its own Session, so text, selection and
// windows do not carry over from one to the next.
class CatalogueWithMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void useFunctionReplacesTheSelectionOfTheExpressionWithTheCaretAfter() {
        // Selects "2*3", the three characters from position 2. Replacing them leaves "1+" followed
        // by "Sqr()", which puts the caret at 2 + 5 = 7.
        Session s(QStringLiteral("1+2*3"), 2, 3);
        s.Select("lstFunctions", QStringLiteral("Sqr()"));
        QWidget* const active = QApplication::activeWindow();
        s.Press("btnCopy1");
        QCOMPARE(s.Text1->text(), QStringLiteral("1+Sqr()"));
        QCOMPARE(s.Text1->cursorPosition(), 7);
        QVERIFY(!s.Text1->hasSelectedText());
        // Inserting neither activates the main window nor takes the catalogue's focus.
        QCOMPARE(QApplication::activeWindow(), active);
        QCOMPARE(s.catalogue->focusWidget()->objectName(), QStringLiteral("btnCopy1"));
        QVERIFY(!s.Text1->hasFocus());
        // The first press left a caret and no selection, so the second one adds its text at 7 and
        // moves the caret to 12.
        s.Press("btnCopy1");
        QCOMPARE(s.Text1->text(), QStringLiteral("1+Sqr()Sqr()"));
        QCOMPARE(s.Text1->cursorPosition(), 12);
    }

    void useConstantGoesInAtTheCaretWhenNothingWasSelected() {
        // The caret stands between "2" and "*". "Const(12)" has nine characters and moves it to
        // 10, then "pi" moves it to 12, so successive uses line up in the order they were pressed.
        Session s(QStringLiteral("2*"), 1, 0);
        s.Select("lstConstants", QStringLiteral("Const(12) - Magnetic permeability"));
        s.Press("btnCopy2");
        s.Select("lstConstants", QStringLiteral("pi - Archimedes' constant"));
        s.Press("btnCopy2");
        QCOMPARE(s.Text1->text(), QStringLiteral("2Const(12)pi*"));
        QCOMPARE(s.Text1->cursorPosition(), 12);
    }

    void useWithoutASelectionLeavesTheExpressionAlone() {
        // The "1" is selected on purpose: inserting even an empty text would delete it and show up
        // in the comparison.
        Session s(QStringLiteral("1+2"), 0, 1);
        s.Press("btnCopy1");
        s.Press("btnCopy2");
        QCOMPARE(s.Text1->text(), QStringLiteral("1+2"));
    }

    void escapeClosesTheCatalogueTheExpressionKeepsItsTextAndReopeningStartsAfresh() {
        Session s(QString(), 0, 0);
        s.Select("lstFunctions", QStringLiteral("Rnd"));
        s.Press("btnCopy1");
        s.Select("lstConstants", QStringLiteral("Const(1) - Speed of light in vacuum"));
        QTest::keyClick(s.List("lstConstants"), Qt::Key_Escape);
        // Waits with the event loop running, since the window is not necessarily gone when the key
        // press returns.
        QTRY_VERIFY(s.catalogue.isNull());
        QCOMPARE(s.Text1->text(), QStringLiteral("Rnd"));
        s.Open();
        QVERIFY(s.List("lstFunctions")->selectedItems().isEmpty());
        QVERIFY(s.List("lstConstants")->selectedItems().isEmpty());
        QCOMPARE(s.catalogue->findChild<QLabel*>(QStringLiteral("lblFunction"))->text(),
                 QStringLiteral("Select a function:"));
        QVERIFY(!s.catalogue->findChild<QLineEdit*>(QStringLiteral("txtConstants"))->isVisible());
    }

    void aListEntryDroppedOnTheExpressionGoesInAtTheDropPoint() {
        Session s(QStringLiteral("12"), 0, 0);
        for (const char* name : {"lstFunctions", "lstConstants"}) {
            QListWidget* list = s.List(name);
            // The list with 53 rows is the function list and uses row 47; the constant list uses
            // row 4, which is "Const(5) - Proton mass".
            const QModelIndex index = list->model()->index(list->count() == 53 ? 47 : 4, 0);
            std::unique_ptr<QMimeData> data(list->model()->mimeData({index}));
            // Restores the text changed by the previous pass, so that position 1 is again between
            // the two digits.
            s.Text1->setText(QStringLiteral("12"));
            DropAt(s.Text1, *data, 1);
            QCOMPARE(s.Text1->text(), QStringLiteral("1") + index.data().toString() + QStringLiteral("2"));
        }
        // A drop brings in the whole entry with its description, unlike the use button, which
        // would insert just "Const(5)".
        QCOMPARE(s.Text1->text(), QStringLiteral("1Const(5) - Proton mass2"));
    }

    void aUseAfterADropGoesInRightAfterTheDroppedText() {
        // The caret starts at the end, so the test can tell whether the drop moved it. After the
        // drop at 0 it stands behind "Sin()" at 5, and "Year" then takes it to 9 instead of going
        // in after "abc".
        Session s(QStringLiteral("abc"), 3, 0);
        auto data = std::make_unique<QMimeData>();
        data->setText(QStringLiteral("Sin()"));
        DropAt(s.Text1, *data, 0);
        QCOMPARE(s.Text1->text(), QStringLiteral("Sin()abc"));
        s.Select("lstFunctions", QStringLiteral("Year"));
        s.Press("btnCopy1");
        QCOMPARE(s.Text1->text(), QStringLiteral("Sin()Yearabc"));
        QCOMPARE(s.Text1->cursorPosition(), 9);
    }
};

SW_GUI_TEST_MAIN(CatalogueWithMainWindowTest)

#include "CatalogueWithMainWindowTest.moc"
