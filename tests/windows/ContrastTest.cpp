// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/FakeStore.h"
#include "tests/support/GuiTestMain.h"
#include "windows/about/frmAbout.h"
#include "windows/frmEval.h"
#include "windows/catalogue/frmFunctions.h"
#include "windows/frmVariables.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <cmath>

// Renders the four windows under a light and a dark palette and measures, on the rendered
// pixels, the contrast of every text against the background it stands on.
namespace {

double Luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the area have: the background of a text.
QRgb Background(const QImage& image, const QRect& area) {
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    return std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The contrast of the text in the area: that of the pixel farthest from the background,
// the core of a glyph stroke.
double TextContrast(const QImage& image, const QRect& area, QRgb background) {
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) best = std::max(best, Contrast(image.pixel(x, y), background));
    return best;
}

QString Hex(QRgb rgb) { return QColor(rgb).name(); }

// Where each visible text of the window is drawn, in the window's coordinates.
QList<QPair<QString, QRect>> TextAreas(QWidget* window) {
    QList<QPair<QString, QRect>> areas;
    const auto add = [&](QWidget* widget, const QString& what, const QRect& local) {
        areas.append({what, QRect(widget->mapTo(window, local.topLeft()), local.size()) & window->rect()});
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window) continue;
        const QString name = window->objectName() + "." + widget->objectName();
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            // A label that a control above it covers (the constant's value over its prompt)
            // shows nothing of its own.
            const QWidget* above = label->parentWidget()->childAt(label->geometry().center());
            if (above == label) add(label, name, label->contentsRect());
        } else if (auto* button = qobject_cast<QPushButton*>(widget); button && !button->text().isEmpty()) {
            add(button, name, button->rect().adjusted(4, 4, -4, -4));
        } else if (auto* field = qobject_cast<QLineEdit*>(widget); field && !field->text().isEmpty()) {
            add(field, name, field->rect().adjusted(3, 3, -3, -3));
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget); frame && !frame->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = frame->alignment();
            add(frame, name, frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame));
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            // Entries as they show when not selected; a selection has the theme's own colours.
            for (int row = 0; row < 3; ++row)
                if (!list->item(row)->isSelected())
                    add(list->viewport(), name + QStringLiteral("[%1]").arg(row),
                        list->visualItemRect(list->item(row)) & list->viewport()->rect());
        }
    }
    return areas;
}

// A dark scheme as dark desktop themes give it: light text on dark grey faces.
QPalette DarkPalette() {
    QPalette dark(QColor(0x48, 0x48, 0x4b), QColor(0x35, 0x35, 0x35));
    const QList<QPair<QPalette::ColorRole, QColor>> roles = {
        {QPalette::WindowText, Qt::white}, {QPalette::Text, Qt::white},
        {QPalette::ButtonText, Qt::white}, {QPalette::Base, QColor(0x2a, 0x2a, 0x2a)},
        {QPalette::AlternateBase, QColor(0x42, 0x42, 0x42)}, {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
        {QPalette::HighlightedText, Qt::white},  {QPalette::Link, QColor(0x2a, 0x82, 0xda)},
        {QPalette::ToolTipBase, QColor(0x2a, 0x2a, 0x2a)}, {QPalette::ToolTipText, Qt::white},
    };
    for (const auto& [role, colour] : roles) dark.setColor(role, colour);
    return dark;
}

void ClickEntry(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// The four windows open with texts in every field, as a user has them in front of him.
struct AllWindows {
    std::unique_ptr<sw::frmEval> main = std::make_unique<sw::frmEval>(
        std::make_unique<FakeStore>(std::make_shared<FakeStoreState>()));
    sw::frmAbout about;
    sw::frmVariables* variables = nullptr;
    sw::frmFunctions* functions = nullptr;

    AllWindows() {
        main->Start();
        auto* text1 = main->findChild<QLineEdit*>("Text1");
        QTest::keyClicks(text1, "2*sin(30)");
        QTest::keyClick(text1, Qt::Key_Return);
        QTest::mouseClick(main->findChild<QPushButton*>("btnVariables"), Qt::LeftButton);
        variables = main->VariablesWindow();
        ClickEntry(variables->findChild<QListWidget*>("lstVariables"), 5);
        // A selected text has the theme's selection colours; the field's own are measured.
        variables->findChild<QLineEdit*>("txtVariable")->deselect();
        QTest::mouseClick(main->findChild<QPushButton*>("btnFunctions"), Qt::LeftButton);
        functions = main->FunctionsWindow();
        ClickEntry(functions->findChild<QListWidget*>("lstFunctions"), 5);
        ClickEntry(functions->findChild<QListWidget*>("lstConstants"), 5);
        about.show();
    }
    QList<QWidget*> Windows() { return {main.get(), variables, functions, &about}; }
};

// What is wrong with the focus ring that tells `with` (the control with the keyboard's
// focus) from `without`, or nothing: across the middle from each edge inwards, the first
// pixels that change form a ring at least 2 pixels wide, each at 3:1 or more against what
// was there before.
QString RingProblem(const QImage& without, const QImage& with) {
    const int midY = with.height() / 2;
    const int midX = with.width() / 2;
    struct Scan {
        QPoint from, step;
        const char* edge;
    };
    const Scan scans[] = {{{0, midY}, {1, 0}, "left"}, {{with.width() - 1, midY}, {-1, 0}, "right"},
                          {{midX, 0}, {0, 1}, "top"}, {{midX, with.height() - 1}, {0, -1}, "bottom"}};
    for (const Scan& scan : scans) {
        QPoint at = scan.from;
        while (with.rect().contains(at) && with.pixel(at) == without.pixel(at)) at += scan.step;
        if (!with.rect().contains(at)) return QStringLiteral("no focus ring");
        int ring = 0;
        double weakest = 21;
        for (; with.rect().contains(at) && with.pixel(at) != without.pixel(at); at += scan.step, ++ring)
            weakest = std::min(weakest, Contrast(with.pixel(at), without.pixel(at)));
        if (ring < 2) return QStringLiteral("%1 edge: ring %2 px wide").arg(scan.edge).arg(ring);
        if (weakest < 3) return QStringLiteral("%1 edge: ring at %2:1").arg(scan.edge).arg(weakest, 0, 'f', 2);
    }
    return {};
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

    // Measures every text of the four windows, opened under the application's palette, after
    // change has had its way with them.
    static void CheckEveryText(const std::function<void(AllWindows&)>& change = {}) {
        AllWindows all;
        if (change) change(all);
        const QPalette now = all.main->palette();

        QStringList measured;
        for (QWidget* window : all.Windows()) {
            const QImage image = window->grab().toImage();
            for (const auto& [what, area] : TextAreas(window)) {
                QVERIFY2(!area.isEmpty(), qPrintable(what));
                const QRgb background = Background(image, area);
                const double contrast = TextContrast(image, area, background);
                QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3").arg(what).arg(contrast, 0, 'f', 2).arg(Hex(background))));
                measured << what;
            }
        }
        // Among them the forced faces and their texts, and the link.
        for (const char* control : {"frmEval.cmdEval", "frmEval.Text2", "frmEval.optDegrees", "frmVariables.btnAssign",
                                    "frmFunctions.btnCopy1", "frmFunctions.btnCopy2", "frmFunctions.txtConstants",
                                    "frmFunctions.lblFunction", "frmAbout.lblEmail"})
            QVERIFY2(measured.contains(QLatin1String(control)), control);
        // The fields that look like part of the window have the scheme's button face, and
        // the Evaluate button its white one (tinted as the default button by the style).
        const auto face = [](QWidget* widget) {
            return Background(widget->grab().toImage(), widget->rect().adjusted(3, 3, -3, -3));
        };
        QCOMPARE(Hex(face(all.main->findChild<QLineEdit*>("Text2"))), now.color(QPalette::Button).name());
        QCOMPARE(Hex(face(all.functions->findChild<QLineEdit*>("txtConstants"))), now.color(QPalette::Button).name());
        const QRgb evaluateFace = face(all.main->findChild<QPushButton*>("cmdEval"));
        QVERIFY2(qGray(evaluateFace) > 230, qPrintable(Hex(evaluateFace)));
        // The About box's separator: shades of the scheme, none white on a dark one.
        const QImage about = all.about.grab().toImage();
        const int y = 2090 / 15;
        for (int dy = -1; dy <= 2; ++dy) {
            const QRgb pixel = about.pixel(about.width() / 2, y + dy) | 0xff000000u;
            if (now.color(QPalette::Window).lightness() < 128)
                QVERIFY2(qGray(pixel) < 200, qPrintable(QStringLiteral("separator row %1: %2").arg(y + dy).arg(Hex(pixel))));
        }
    }

private slots:
    void init() {
        QFETCH_GLOBAL(bool, dark);
        QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
    }
    void initTestCase_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void everyTextReadsAtFourAndAHalfToOne() { CheckEveryText(); }

    // A scheme that changes while the program runs (set on each open window: the test runs
    // no event loop, without which Qt hands no change of the application's palette on): the
    // windows take the other scheme, forced faces and field backgrounds included.
    void everyTextReadsAfterTheSchemeChangesWhileRunning() {
        QFETCH_GLOBAL(bool, dark);
        CheckEveryText([dark](AllWindows& all) {
            for (QWidget* window : all.Windows())
                window->setPalette(dark ? QApplication::style()->standardPalette() : DarkPalette());
        });
    }

    // Tab reaches the chosen toggle of the pair: the pixels that change when the focus comes
    // form a ring at least 2 pixels wide, at 3:1 or more against the face, for either choice.
    void focusOnTheChosenOfDegAndRadShowsAsAWideRingThatReads() {
        AllWindows all;
        QApplication::setActiveWindow(all.main.get());
        auto* text2 = all.main->findChild<QLineEdit*>("Text2");
        for (const char* name : {"optDegrees", "optRadians"}) {
            auto* focused = all.main->findChild<QPushButton*>(name);
            QTest::mouseClick(focused, Qt::LeftButton);
            text2->setFocus(Qt::TabFocusReason);
            const QImage without = focused->grab().toImage();
            QTest::keyClick(text2, Qt::Key_Tab);
            QVERIFY(focused->hasFocus());
            const QImage with = focused->grab().toImage();
            const QString what = focused->text();
            // Across the middle from each edge inwards: the first changed pixels are the ring.
            const int midY = with.height() / 2;
            const int midX = with.width() / 2;
            struct Scan {
                QPoint from, step;
            };
            const Scan scans[] = {{{0, midY}, {1, 0}}, {{with.width() - 1, midY}, {-1, 0}},
                                  {{midX, 0}, {0, 1}}, {{midX, with.height() - 1}, {0, -1}}};
            for (const Scan& scan : scans) {
                QPoint at = scan.from;
                while (with.rect().contains(at) && with.pixel(at) == without.pixel(at)) at += scan.step;
                QVERIFY2(with.rect().contains(at), qPrintable(what + ": no focus ring"));
                int ring = 0;
                double weakest = 21;
                for (; with.rect().contains(at) && with.pixel(at) != without.pixel(at); at += scan.step, ++ring)
                    weakest = std::min(weakest, Contrast(with.pixel(at), without.pixel(at)));
                QVERIFY2(ring >= 2, qPrintable(QStringLiteral("%1: ring %2 px wide").arg(what).arg(ring)));
                QVERIFY2(weakest >= 3, qPrintable(QStringLiteral("%1: ring at %2:1").arg(what).arg(weakest, 0, 'f', 2)));
            }
        }
    }

    // The ring is for the keyboard's focus: in a window used with the mouse only, a toggle
    // clicked has the focus but shows no ring, as the style's other buttons show none.
    void aClickedToggleShowsNoFocusRing() {
        for (const char* name : {"optRadians", "optDegrees"}) {
            AllWindows all; // a window without a Tab pressed in it yet
            QApplication::setActiveWindow(all.main.get());
            auto* text2 = all.main->findChild<QLineEdit*>("Text2");
            auto* toggle = all.main->findChild<QPushButton*>(name);
            QTest::mouseClick(toggle, Qt::LeftButton);
            QVERIFY(toggle->hasFocus());
            const QImage clicked = toggle->grab().toImage();
            QTest::mouseClick(text2, Qt::LeftButton);
            QVERIFY(!toggle->hasFocus());
            const QImage unfocused = toggle->grab().toImage();
            QVERIFY2(clicked == unfocused, qPrintable(toggle->text() + ": a ring after a mouse click"));
            QTest::keyClick(text2, Qt::Key_Tab);
            QVERIFY(toggle->hasFocus());
            QVERIFY2(toggle->grab().toImage() != unfocused, qPrintable(toggle->text() + ": no ring after Tab"));
        }
    }

    // Every control that takes the focus by Tab, in each of the four windows: the focus, as
    // Tab gives it, shows as a ring that reads, in light and dark palettes alike.
    void everyControlShowsTheKeyboardFocusAsAWideRingThatReads() {
        AllWindows all;
        int checked = 0;
        for (QWidget* window : all.Windows()) {
            QApplication::setActiveWindow(window);
            QList<QWidget*> controls;
            for (QWidget* control : window->findChildren<QWidget*>())
                if ((control->focusPolicy() & Qt::TabFocus) && control->window() == window && control->isVisible() &&
                    control->isEnabled() &&
                    !qobject_cast<QAbstractScrollArea*>(control->parentWidget()) &&
                    !qobject_cast<QAbstractScrollArea*>(control->parentWidget() ? control->parentWidget()->parentWidget() : nullptr))
                    controls << control;
            QVERIFY2(controls.size() >= 3, qPrintable(window->objectName()));
            for (QWidget* control : controls) {
                // Elsewhere first, as Tab leaves it; then Tab's focus on the control.
                QWidget* other = controls.first() == control ? controls.last() : controls.first();
                other->setFocus(Qt::TabFocusReason);
                window->setAttribute(Qt::WA_KeyboardFocusChange);
                const QImage without = control->grab().toImage();
                control->setFocus(Qt::TabFocusReason);
                QVERIFY2(control->hasFocus(), qPrintable(window->objectName() + "." + control->objectName()));
                const QImage with = control->grab().toImage();
                const QString problem = RingProblem(without, with);
                QVERIFY2(problem.isEmpty(), qPrintable(window->objectName() + "." + control->objectName() + ": " + problem));
                ++checked;
            }
        }
        // Fields, lists and buttons of all four windows, the link of the About box among them.
        QVERIFY2(checked >= 20, qPrintable(QString::number(checked)));
    }

    void theChosenOfDegAndRadStandsOutFromTheOther() {
        AllWindows all;
        auto* deg = all.main->findChild<QPushButton*>("optDegrees");
        auto* rad = all.main->findChild<QPushButton*>("optRadians");
        const auto face = [](QPushButton* button) {
            return Background(button->grab().toImage(), button->rect().adjusted(3, 3, -3, -3));
        };
        for (QPushButton* chosen : {deg, rad}) {
            QTest::mouseClick(chosen, Qt::LeftButton);
            QVERIFY(chosen->isChecked());
            QPushButton* other = chosen == deg ? rad : deg;
            const double contrast = Contrast(face(chosen), face(other));
            QVERIFY2(contrast >= 3, qPrintable(QStringLiteral("%1 %2 against %3: %4").arg(chosen->text(),
                Hex(face(chosen)), Hex(face(other))).arg(contrast, 0, 'f', 2)));
        }
    }
};

SW_GUI_TEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
