// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/BoxPresser.h"
#include "tests/support/GuiTestMain.h"
#include "windows/about/SystemInfo.h"
#include "windows/about/frmAbout.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <map>
#include <optional>
#include <set>

#include <algorithm>
#include <cmath>

namespace {

// Drives the About box through its real widgets, looked up by object name, and checks texts,
// layout, keys, System Info, the mail link and accessibility. Most System Info tests go through
// PressSysInfo, which hands the box a FakeSystemInfo with arranged locations and files, then
// reports which programs were started and which messages appeared. The mail tests route the mailto
// scheme to openMailLink, so a click lands in openedLinks instead of a mail program. That list and
// the scheme handler outlive a single test, so each of these tests clears the list first and
// unregisters the handler at its end.
class FakeSystemInfo final : public sw::SystemInfoPlatform {
public:
    // A location without an entry counts as absent, so a test arranges only the locations it wants
    // found.
    std::map<sw::SysInfoLocation, QString> values;
    std::set<QString> files;
    bool startSucceeds = true;
    // Belongs to the caller, because the box takes ownership of the fake and the test still has to
    // read the list afterwards. The list must therefore outlive the box.
    QStringList *started;

    explicit FakeSystemInfo(QStringList* startedPrograms) : started(startedPrograms) {}

    // Empties KeyVal when the location is absent, so the caller cannot go on with text left from
    // an earlier lookup.
    bool GetKeyValue(sw::SysInfoLocation location, QString& KeyVal) override {
        const auto found = values.find(location);
        KeyVal = found == values.end() ? QString() : found->second;
        return found != values.end();
    }
    // The leading slash lets the name be appended straight to a folder: "/opt/tools" and
    // "/systool" give "/opt/tools/systool".
    QString ToolFileName() const override { return QStringLiteral("/systool"); }
    bool FileExists(const QString& path) const override { return files.count(path) != 0; }
    // Records the attempt before reporting its outcome, so a start that fails still shows up in
    // the list.
    bool StartProgram(const QString& path) override {
        *started << path;
        return startSucceeds;
    }
};

// Ends the run with qFatal when no child has this type and name, so callers can use the result
// without a null check.
template <typename T>
T* Control(const QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
}

QColor TextColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

// The contrast ratio of the web's accessibility guidelines.
double Contrast(const QColor& a, const QColor& b) {
    // Relative luminance, from 0 for black to 1 for white: each channel is first turned from its
    // sRGB encoding into linear light, then weighted, green counting most.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger luminance on top makes the order of the arguments irrelevant. Black on
    // white gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

public slots:
    // Called by name through the meta-object, so it must stay a slot taking one QUrl, and a new
    // name must also be put into each setUrlHandler call.
    void openMailLink(const QUrl& url) { openedLinks << url; }

private:
    QList<QUrl> openedLinks;

    // Presses System Info on an About box over the fake and reports what happened.
    struct SysInfoRun {
        QStringList started;
        QStringList messages;
        // Runs parallel to messages, with one count for each message box seen.
        QList<qsizetype> buttonCounts;
    };
    // The arranging function runs before the box is built, because the fake is moved into the box
    // and cannot be reached through platform afterwards. run is declared before the box, so the
    // list the fake writes to is destroyed after it.
    SysInfoRun PressSysInfo(const std::function<void(FakeSystemInfo&)>& arrange) {
        SysInfoRun run;
        auto platform = std::make_unique<FakeSystemInfo>(&run.started);
        arrange(*platform);
        sw::frmAbout about(std::move(platform));
        about.show();
        // Has to exist before the click: a modal message box would hold up mouseClick until
        // something closes it.
        BoxPresser presser;
        QTest::mouseClick(Control<QPushButton>(about, "cmdSysInfo"), Qt::LeftButton);
        run.messages = presser.Texts();
        for (const BoxPresser::Seen& box : presser.seen) run.buttonCounts << box.buttons;
        // QVERIFY returns without a value on failure, which a function returning a SysInfoRun
        // cannot do, hence qFatal.
        if (!about.isVisible()) qFatal("the About box closed");
        return run;
    }

private slots:
    void showsItsTextsInAFixedBox() {
        sw::frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Quellmont Sumwright"));
        QCOMPARE(about.size(), QSize(393, 219));
        // Equal minimum and maximum sizes are what keep the user from resizing the box.
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QVERIFY(about.isModal());
        QCOMPARE(Control<QLabel>(about, "lblTitle")->text(), QStringLiteral("Quellmont Sumwright"));
        QCOMPARE(Control<QLabel>(about, "lblVersion")->text(), QStringLiteral("version 1.0"));
        // Only the opening of the description is compared, including its run of eight spaces; text
        // after it can change without failing here.
        QVERIFY(Control<QLabel>(about, "lblDescription")
                    ->text()
                    .startsWith(QStringLiteral("Use Sumwright to evaluate any mathematical expression.        It "
                                               "supports all common scientific, trigonometric, and date functions, "
                                               "as well as physical, chemical, and mathematical constants. ")));
        QCOMPARE(Control<QLabel>(about, "Label3")->text(), QStringLiteral("Programmed by"));
        // The rights line names the holder and year of the copyright and the licence.
        QCOMPARE(Control<QLabel>(about, "lblRights")->text(), QStringLiteral("\u00A9 2026 Sumwright team \u00B7 GPLv3+"));
        QCOMPARE(Control<QPushButton>(about, "cmdOK")->text(), QStringLiteral("OK"));
        QVERIFY(Control<QPushButton>(about, "cmdOK")->isDefault());
        // The ampersand is part of the text and makes S the button's Alt shortcut.
        QCOMPARE(Control<QPushButton>(about, "cmdSysInfo")->text(), QStringLiteral("&System Info\u2026"));
        QCOMPARE(Control<QLabel>(about, "picIcon")->toolTip(), QStringLiteral("Quellmont Sumwright"));
        QVERIFY(!Control<QLabel>(about, "picIcon")->pixmap().isNull());
        QVERIFY(!Control<QLabel>(about, "Picture1")->pixmap().isNull());
        auto* email = Control<QLabel>(about, "lblEmail");
        QCOMPARE(email->toolTip(), QStringLiteral("E-mail Author"));
        QCOMPARE(email->cursor().shape(), Qt::UpArrowCursor);
        QVERIFY(email->font().underline());
        QCOMPARE(TextColour(email), QColor(0, 0, 255));
    }

    void noTextIsCutOffOrCoveredByAnotherControl() {
        sw::frmAbout about;
        about.show();
        // Direct children only, since a widget's geometry is relative to its parent. Deeper
        // children would be measured in other coordinates, and the comparisons below would mean
        // nothing.
        const QList<QWidget*> controls = about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            if (control->objectName().isEmpty()) continue;
            auto* label = qobject_cast<QLabel*>(control);
            // The emblem's last, empty row lies below the box, as its place and size give.
            if (control->objectName() != u"Picture1")
                QVERIFY2(about.rect().contains(control->geometry()), qPrintable(control->objectName()));
            if (label && !label->text().isEmpty()) {
                // A wrapping label can grow downwards only, so the height its text needs at the
                // present width is compared with its own height. A label on one line is judged by
                // width instead.
                const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                    : label->width() >= label->sizeHint().width();
                QVERIFY2(fits, qPrintable(label->objectName()));
            }
            // The layout runs the separator through the foot of the description's box, below
            // its last line of text.
            for (QWidget* other : controls)
                if (other != control && !other->objectName().isEmpty() && control->objectName() != u"Line1" &&
                    other->objectName() != u"Line1")
                    QVERIFY2(!control->geometry().intersects(other->geometry()),
                             qPrintable(control->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
        }
    }

    // Key 0 is no key press: it selects the mouse click on cmdOK.
    void okEnterAndEscapeCloseTheBox_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void okEnterAndEscapeCloseTheBox() {
        QFETCH(int, key);
        sw::frmAbout about;
        about.show();
        about.activateWindow();
        // Without an active window there may be no focus widget, and the key click below would
        // have nowhere to go.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        if (key == 0)
            QTest::mouseClick(Control<QPushButton>(about, "cmdOK"), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // Each way of closing must hide the box before control returns here, as nothing waits for
        // it.
        QVERIFY(!about.isVisible());
    }

    // The fake's file set stays empty, so FileExists would deny "/opt/tool". The start must happen
    // all the same.
    void sysInfoStartsThePathOfLocationOneWithoutTestingIt() {
        const SysInfoRun run =
            PressSysInfo([](FakeSystemInfo& fake) { fake.values[sw::SysInfoLocation::ToolPath] = "/opt/tool"; });
        QCOMPARE(run.started, QStringList{"/opt/tool"});
        QVERIFY(run.messages.isEmpty());
    }

    // Enter has to go to the focused button and not to the default button OK, which would close
    // the box. PressSysInfo clicks with the mouse, so this test builds its own fake and box.
    void enterWithSystemInfoFocusedStartsTheToolAndKeepsTheBoxOpen() {
        QStringList started;
        auto platform = std::make_unique<FakeSystemInfo>(&started);
        platform->values[sw::SysInfoLocation::ToolPath] = "/opt/tool";
        sw::frmAbout about(std::move(platform));
        about.show();
        auto* sysInfo = Control<QPushButton>(about, "cmdSysInfo");
        sysInfo->setFocus();
        QTest::keyClick(sysInfo, Qt::Key_Return);
        QCOMPARE(started, QStringList{"/opt/tool"});
        QVERIFY(about.isVisible());
    }

    // ToolPath has no entry, which makes the box turn to the folder and join it with the tool's
    // file name.
    void sysInfoStartsTheToolInTheFolderOfLocationTwo() {
        const SysInfoRun run = PressSysInfo([](FakeSystemInfo& fake) {
            fake.values[sw::SysInfoLocation::ToolFolder] = "/opt/tools";
            fake.files.insert("/opt/tools/systool");
        });
        QCOMPARE(run.started, QStringList{"/opt/tools/systool"});
        QVERIFY(run.messages.isEmpty());
    }

    void sysInfoReportsUnavailableWhenTheFolderLacksTheTool() {
        const SysInfoRun run = PressSysInfo([](FakeSystemInfo& fake) {
            fake.values[sw::SysInfoLocation::ToolFolder] = "/opt/tools";
            // The tool exists, but in another folder, so a check that looked at the file name
            // alone would be caught.
            fake.files.insert("/opt/other/systool");
        });
        QVERIFY(run.started.isEmpty());
        QCOMPARE(run.messages, QStringList{Unavailable});
        // A single button means the message is a plain notice that offers no choice.
        QCOMPARE(run.buttonCounts, QList<qsizetype>{1});
    }

    void sysInfoReportsUnavailableWhenNeitherLocationIsThere() {
        const SysInfoRun run = PressSysInfo([](FakeSystemInfo&) {});
        QVERIFY(run.started.isEmpty());
        QCOMPARE(run.messages, QStringList{Unavailable});
    }

    void sysInfoReportsUnavailableWhenTheToolDoesNotStart() {
        const SysInfoRun run = PressSysInfo([](FakeSystemInfo& fake) {
            fake.values[sw::SysInfoLocation::ToolPath] = "/opt/broken";
            fake.startSucceeds = false;
        });
        // The attempt was made and recorded; the message comes from its failure and not from a
        // missing location.
        QCOMPARE(run.started, QStringList{"/opt/broken"});
        QCOMPARE(run.messages, QStringList{Unavailable});
    }

    void theAuthorsNameIsRedWhilePressedAndItsClickOpensAMailToTheContactAddress() {
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "openMailLink");
        openedLinks.clear();
        sw::frmAbout about;
        about.show();
        auto* email = Control<QLabel>(about, "lblEmail");
        // Press and release are sent separately, so that the colour can be read while the button
        // is down.
        QTest::mousePress(email, Qt::LeftButton);
        // Red, darkened as far as it takes to read at 4.5:1 on the box's face.
        const QColor pressed = TextColour(email);
        QVERIFY2(pressed.red() >= 0xc0 && pressed.green() == 0 && pressed.blue() == 0, qPrintable(pressed.name()));
        // Pure red has a luminance of 0.2126, which against white gives 1.05 / 0.2626, about 4.0
        // and too little. That is why the check above accepts red down to 0xc0 instead of
        // demanding 255.
        QVERIFY2(Contrast(pressed, about.palette().color(QPalette::Window)) >= 4.5, qPrintable(pressed.name()));
        // The press alone must not open the link, or moving away before the release could not
        // cancel it.
        QVERIFY(openedLinks.isEmpty());
        QTest::mouseRelease(email, Qt::LeftButton);
        QCOMPARE(TextColour(email), QColor(0, 0, 255));
        QCOMPARE(openedLinks, QList<QUrl>{QUrl(QStringLiteral("mailto:sumwright@example.org"))});

        // A press that ends outside the name colours it back but opens nothing.
        QTest::mousePress(email, Qt::LeftButton);
        // The point is relative to the label, so (-5, -5) lies just beyond its top left corner.
        QTest::mouseRelease(email, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(TextColour(email), QColor(0, 0, 255));
        QCOMPARE(openedLinks.size(), 1);

        // Reached with the keyboard too: Tab from System Info, then Space.
        about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        Control<QPushButton>(about, "cmdSysInfo")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Pins the tab order: the name comes directly after System Info.
        QCOMPARE(QApplication::focusWidget(), email);
        QTest::keyClick(email, Qt::Key_Space);
        // Two in all: the earlier mouse click and this Space, with nothing from the cancelled
        // press.
        QCOMPARE(openedLinks.size(), 2);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }

    void theContactAddressIsASettingWhoseCharactersCannotAddMailFields() {
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "openMailLink");
        openedLinks.clear();
        {
            // The inner scope destroys the settings object, which writes the entry out before the
            // box is built.
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, sw::AboutSettingsOrganization(),
                               sw::AboutSettingsApplication());
            settings.setValue(QStringLiteral("About/ContactAddress"), QStringLiteral("me@example.net?bcc=x@y.z"));
        }
        sw::frmAbout about;
        about.show();
        auto* email = Control<QLabel>(about, "lblEmail");
        QTest::mouseClick(email, Qt::LeftButton);
        QCOMPARE(openedLinks.size(), 1);
        QCOMPARE(openedLinks.first().path(), QStringLiteral("me@example.net?bcc=x@y.z"));
        QVERIFY(!openedLinks.first().hasQuery());
        // Takes the entry out again, since the other mail tests expect the default address, which
        // the next check confirms is back.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, sw::AboutSettingsOrganization(),
                  sw::AboutSettingsApplication())
            .remove(QStringLiteral("About/ContactAddress"));
        QCOMPARE(sw::frmAbout::ContactAddress(), QStringLiteral("sumwright@example.org"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }

    // A screen reader finds the author's name as a link and follows it with its press
    // action; the etched separator is one separator, not two nameless frames.
    void theLinkAndTheSeparatorAreAnnouncedAsWhatTheyAre() {
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "openMailLink");
        openedLinks.clear();
        sw::frmAbout about;
        about.show();
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(Control<QLabel>(about, "lblEmail"));
        QVERIFY(link);
        QCOMPARE(link->role(), QAccessible::Link);
        // The name read aloud must be the text on screen, so both stay the same if the text
        // changes.
        QCOMPARE(link->text(QAccessible::Name), Control<QLabel>(about, "lblEmail")->text());
        QVERIFY(link->actionInterface());
        QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Goes through the accessibility interface without any mouse or key event, so the link
        // must open from this path as well.
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(openedLinks, QList<QUrl>{QUrl(QStringLiteral("mailto:sumwright@example.org"))});
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&about);
        int separators = 0;
        for (int i = 0; i < box->childCount(); ++i) {
            QAccessibleInterface* child = box->child(i);
            if (child->role() == QAccessible::Separator) ++separators;
            QVERIFY2(child->role() != QAccessible::Border && child->role() != QAccessible::Client,
                     qPrintable(child->object()->objectName()));
        }
        QCOMPARE(separators, 1);
    }

    void everyControlHasAnAccessibleName() {
        sw::frmAbout about;
        about.show();
        // Searches at every depth, unlike the layout test, because a screen reader also reaches
        // nested widgets.
        for (QWidget* widget : about.findChildren<QWidget*>()) {
            // Names beginning with "qt_" belong to helper widgets that Qt creates inside its own
            // controls.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_")) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(accessible, qPrintable(widget->objectName()));
            // A separator says what it is by its role.
            if (accessible->role() == QAccessible::Separator) continue;
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
    }
};

SW_GUI_TEST_MAIN(AboutBoxTest)

#include "AboutBoxTest.moc"
