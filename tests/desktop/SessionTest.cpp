// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the application the way the program does, on a real display server (run by
// session.sh), and drives the real windows. SW_EXPECT_PLATFORM names the Qt platform the
// session must end up on.

#include "windows/DisplayChoice.h"
#include "windows/about/frmAbout.h"
#include "windows/frmEval.h"
#include "windows/catalogue/frmFunctions.h"
#include "windows/frmVariables.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// How long a window may take to appear or go and a started program to write its file. A
// display server on a machine busy with builds and other tests takes seconds where an idle
// one takes a fraction of one; only a window that never comes runs into this.
constexpr int kPatienceMs = 60000;

QStringList startupWarnings;
QtMessageHandler previousHandler = nullptr;

void NoteStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg) startupWarnings << message;
    if (previousHandler) previousHandler(type, context, message);
}

// What creating the application added to, changed in or removed from the environment.
QStringList environmentChanges;

QStringList Changes(const QProcessEnvironment& before, const QProcessEnvironment& after) {
    QStringList changes;
    for (const QString& name : after.keys())
        if (!before.contains(name) || before.value(name) != after.value(name))
            changes << name + QStringLiteral("=") + after.value(name);
    for (const QString& name : before.keys())
        if (!after.contains(name)) changes << QStringLiteral("unset ") + name;
    return changes;
}

// Presses the main window's About button and runs `inside` while the modal box is open.
void WithAboutBox(sw::frmEval& window, const std::function<void(sw::frmAbout&)>& inside) {
    bool ran = false;
    QTimer::singleShot(0, &window, [&] {
        (void)QTest::qWaitFor([] { return qobject_cast<sw::frmAbout*>(QApplication::activeModalWidget()) != nullptr; },
                              kPatienceMs);
        auto* about = qobject_cast<sw::frmAbout*>(QApplication::activeModalWidget());
        if (!about) return;
        ran = true;
        inside(*about);
        about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnAbout")), Qt::LeftButton);
    QVERIFY2(ran, "the About box did not open within 60 s");
}

// A program on PATH under `name` that writes its environment to `name`.env beside itself.
QString FakeProgram(const QTemporaryDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write("#!/bin/sh\nenv > \"$0.env.part\" && mv \"$0.env.part\" \"$0.env\"\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path + QStringLiteral(".env");
}

QProcessEnvironment ReadEnvironment(const QString& path) {
    QProcessEnvironment environment;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return environment;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0) environment.insert(QString::fromLocal8Bit(line.left(equals)), QString::fromLocal8Bit(line.mid(equals + 1)));
    }
    return environment;
}

// The names of the atoms an X11 window property holds, or none.
QStringList AtomNames(xcb_window_t window, const char* property) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const auto intern = xcb_intern_atom(connection, 1, static_cast<uint16_t>(qstrlen(property)), property);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, intern, nullptr);
    QStringList names;
    if (!atom) return names;
    const auto cookie = xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_ATOM, 0, 64);
    std::free(atom);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply) return names;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i) {
        xcb_get_atom_name_reply_t* name =
            xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atoms[i]), nullptr);
        if (!name) continue;
        names << QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
        std::free(name);
    }
    std::free(reply);
    return names;
}

// A window the program owns offers only to be closed or moved, stays out of the taskbar
// and the pager, above other windows, and gives the window manager its whole title.
void OffersOnlyCloseAndStaysOutOfTheTaskbar(QWidget& owned) {
    const auto id = static_cast<xcb_window_t>(owned.winId());
    QTRY_VERIFY_WITH_TIMEOUT(!AtomNames(id, "_NET_WM_ALLOWED_ACTIONS").isEmpty(), kPatienceMs);
    const QStringList actions = AtomNames(id, "_NET_WM_ALLOWED_ACTIONS");
    for (const char* allowed : {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"})
        QVERIFY2(actions.contains(QLatin1String(allowed)), qPrintable(owned.objectName() + QStringLiteral(": ") + actions.join(u' ')));
    QStringList refused = {QStringLiteral("_NET_WM_ACTION_MINIMIZE"), QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"),
                           QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT"), QStringLiteral("_NET_WM_ACTION_RESIZE")};
    // xfwm4 offers full screen to every window, whatever its type and size.
    if (qEnvironmentVariable("SW_WINDOW_MANAGER") != QLatin1String("xfwm4"))
        refused << QStringLiteral("_NET_WM_ACTION_FULLSCREEN");
    for (const QString& offered : refused)
        QVERIFY2(!actions.contains(offered), qPrintable(owned.objectName() + QStringLiteral(": ") + actions.join(u' ')));
    const QStringList states = AtomNames(id, "_NET_WM_STATE");
    for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE"})
        QVERIFY2(states.contains(QLatin1String(state)), qPrintable(owned.objectName() + QStringLiteral(": ") + states.join(u' ')));
    QCOMPARE(owned.windowHandle()->title(), owned.windowTitle());
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT

public:
    explicit SessionTest(QProcessEnvironment startedWith) : startedWith_(std::move(startedWith)) {}

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void startsOnTheChosenPlatformWithoutWarnings() {
        QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("SW_EXPECT_PLATFORM"));
        QCOMPARE(startupWarnings, QStringList());
    }

    void leavesTheEnvironmentAsItWasStarted() { QCOMPARE(environmentChanges, QStringList()); }

    void mainAndToolWindowsOpenAndClose() {
        QPointer<sw::frmEval> window = new sw::frmEval;
        window->Start();
        QVERIFY2(QTest::qWaitForWindowExposed(window, kPatienceMs), "the main window was not shown within 60 s");

        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnVariables")), Qt::LeftButton);
        QPointer<QWidget> variables = window->VariablesWindow();
        QVERIFY(variables);
        QVERIFY2(QTest::qWaitForWindowExposed(variables, kPatienceMs),
                 "the Variables window was not shown within 60 s");
        variables->close();
        QTRY_VERIFY_WITH_TIMEOUT(!variables || !variables->isVisible(), kPatienceMs);

        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnFunctions")), Qt::LeftButton);
        QPointer<QWidget> functions = window->FunctionsWindow();
        QVERIFY(functions);
        QVERIFY2(QTest::qWaitForWindowExposed(functions, kPatienceMs), "the catalogue was not shown within 60 s");
        functions->close();
        QTRY_VERIFY_WITH_TIMEOUT(!functions || !functions->isVisible(), kPatienceMs);

        bool aboutShown = false;
        WithAboutBox(*window,
                     [&](sw::frmAbout& about) { aboutShown = QTest::qWaitForWindowExposed(&about, kPatienceMs); });
        QVERIFY2(aboutShown, "the About box was not shown within 60 s");

        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), kPatienceMs);
        delete window;
    }

    // What a user does first, on every platform: type an expression, switch to radians,
    // assign a variable and use it, all through the real widgets.
    void typesTogglesRadAndAssignsAVariable() {
        sw::frmEval window;
        window.Start();
        QVERIFY2(QTest::qWaitForWindowExposed(&window, kPatienceMs), "the main window was not shown within 60 s");
        auto* text1 = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* text2 = window.findChild<QLineEdit*>(QStringLiteral("Text2"));
        const auto evaluate = [&](const char* expression) {
            text1->selectAll();
            QTest::keyClicks(text1, expression);
            QTest::keyClick(text1, Qt::Key_Return);
            return text2->text();
        };
        QCOMPARE(evaluate("6*7"), QStringLiteral("42"));
        QCOMPARE(evaluate("sin(90)"), QStringLiteral("1"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("optRadians")), Qt::LeftButton);
        QCOMPARE(evaluate("sin(90)"), QStringLiteral("0.893996663600558"));

        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnVariables")), Qt::LeftButton);
        QPointer<sw::frmVariables> variables = window.VariablesWindow();
        QVERIFY(variables);
        QVERIFY2(QTest::qWaitForWindowExposed(variables, kPatienceMs),
                 "the Variables window was not shown within 60 s");
        auto* list = variables->findChild<QListWidget*>(QStringLiteral("lstVariables"));
        QListWidgetItem* a = list->findItems(QStringLiteral("a"), Qt::MatchExactly).first();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(a).center());
        auto* value = variables->findChild<QLineEdit*>(QStringLiteral("txtVariable"));
        QCOMPARE(variables->focusWidget(), value);
        QTest::keyClicks(value, "1/4");
        QTest::keyClick(value, Qt::Key_Return);
        QCOMPARE(value->text(), QStringLiteral("0.25"));
        QTest::keyClick(value, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!variables, kPatienceMs);
        QCOMPARE(evaluate("a*8"), QStringLiteral("2"));
    }

    // The catalogue's entry goes into the expression with Enter in its list, and evaluates
    // there with Enter in the field.
    void usesACatalogueEntryWithEnter() {
        sw::frmEval window;
        window.Start();
        QVERIFY2(QTest::qWaitForWindowExposed(&window, kPatienceMs), "the main window was not shown within 60 s");
        auto* text1 = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
        QTest::keyClicks(text1, "2*");
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnFunctions")), Qt::LeftButton);
        QPointer<sw::frmFunctions> catalogue = window.FunctionsWindow();
        QVERIFY(catalogue);
        QVERIFY2(QTest::qWaitForWindowExposed(catalogue, kPatienceMs), "the catalogue was not shown within 60 s");
        auto* constants = catalogue->findChild<QListWidget*>(QStringLiteral("lstConstants"));
        QListWidgetItem* pi = constants->findItems(QStringLiteral("pi - "), Qt::MatchStartsWith).value(0);
        QVERIFY(pi);
        constants->scrollToItem(pi);
        QTest::mouseClick(constants->viewport(), Qt::LeftButton, {}, constants->visualItemRect(pi).center());
        QTest::keyClick(constants, Qt::Key_Return);
        QCOMPARE(text1->text(), QStringLiteral("2*pi"));
        QTest::keyClick(text1, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), QStringLiteral("6.28318530717958"));
    }

    // On GNOME Qt loads the gtk3 platform theme by itself where it is installed; under it
    // Enter on a button presses it and never reaches the window, the premise of the Enter
    // steps above.
    void gnomeSessionsRunUnderTheGtkThemeWhereItIsInstalled() {
        if (qEnvironmentVariable("XDG_CURRENT_DESKTOP") != QLatin1String("GNOME")) QSKIP("not a GNOME session");
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqgtk3.so");
        if (!QFile::exists(plugin)) QSKIP("the gtk3 platform theme is not installed (qt6-gtk-platformtheme)");
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("plain"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kPatienceMs));
        button->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicked.size(), 1);
    }

    // A message box (here the Variables window's Input Error) is a fixed dialog: only a close
    // box, out of the taskbar and the pager, above the tool windows, modal and with the
    // keyboard.
    void messageBoxesOfferOnlyCloseAndTakeTheKeyboard() {
        if (qEnvironmentVariableIsEmpty("SW_WINDOW_MANAGER")) QSKIP("no window manager in this session");
        sw::frmEval window;
        window.Start();
        QVERIFY2(QTest::qWaitForWindowExposed(&window, kPatienceMs), "the main window was not shown within 60 s");
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnVariables")), Qt::LeftButton);
        QPointer<sw::frmVariables> variables = window.VariablesWindow();
        QVERIFY(variables);
        QVERIFY2(QTest::qWaitForWindowExposed(variables, kPatienceMs), "the Variables window was not shown within 60 s");
        auto* value = variables->findChild<QLineEdit*>(QStringLiteral("txtVariable"));
        value->setText(QStringLiteral("abc"));
        bool checked = false;
        QTimer::singleShot(0, &window, [&] {
            (void)QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                                  kPatienceMs);
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (QTest::qWaitForWindowExposed(box, kPatienceMs)) {
                OffersOnlyCloseAndStaysOutOfTheTaskbar(*box);
                checked = !QTest::currentTestFailed() && box->isModal() &&
                          QTest::qWaitFor([box] { return box->isActiveWindow(); }, kPatienceMs);
            }
            box->button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(value, Qt::Key_Return);
        QVERIFY2(checked, "the Input Error box was not a modal fixed dialog with the keyboard within 60 s");
    }

    // Under a window manager the tool windows sit below the main window with only a close
    // box, out of the taskbar and the pager, above other windows, with their full titles;
    // the About box is a fixed dialog in the same way.
    void toolWindowsOfferOnlyCloseAndStayOutOfTheTaskbar() {
        if (qEnvironmentVariableIsEmpty("SW_WINDOW_MANAGER")) QSKIP("no window manager in this session");
        sw::frmEval window;
        window.Start();
        QVERIFY2(QTest::qWaitForWindowExposed(&window, kPatienceMs), "the main window was not shown within 60 s");
        // The tool windows go below the frame: wait until the window manager has put one on
        // and placed the window. kwin frames a window before it moves it to its place, so
        // for a moment Qt knows the frame's borders around the first position (0, 0), with the
        // title bar above the screen's top; a tool window placed then would sit below a place
        // the main window is about to leave.
        const QRect screen = window.screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(window.frameGeometry().top() < window.geometry().top() &&
                                     screen.contains(window.frameGeometry().topLeft()),
                                 kPatienceMs);
        for (const char* button : {"btnVariables", "btnFunctions"}) {
            QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
            QWidget* tool = button == QByteArray("btnVariables") ? static_cast<QWidget*>(window.VariablesWindow())
                                                                  : static_cast<QWidget*>(window.FunctionsWindow());
            QVERIFY(tool);
            QVERIFY2(QTest::qWaitForWindowExposed(tool, kPatienceMs),
                     qPrintable(QStringLiteral("the window of %1 was not shown within 60 s").arg(button)));
            OffersOnlyCloseAndStaysOutOfTheTaskbar(*tool);
            if (QTest::currentTestFailed()) return;
            // Placed by its outer frame, right below the main window's.
            QTRY_COMPARE_WITH_TIMEOUT(tool->frameGeometry().top(), window.frameGeometry().bottom() + 1, kPatienceMs);
            QCOMPARE(tool->frameGeometry().left(), window.frameGeometry().left());
        }
        // The main window keeps its minimize box.
        QVERIFY(AtomNames(static_cast<xcb_window_t>(window.winId()), "_NET_WM_ALLOWED_ACTIONS")
                    .contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")));
        bool checked = false;
        WithAboutBox(window, [&](sw::frmAbout& about) {
            if (!QTest::qWaitForWindowExposed(&about, kPatienceMs)) return;
            OffersOnlyCloseAndStaysOutOfTheTaskbar(about);
            checked = true;
        });
        QVERIFY2(checked, "the About box was not shown within 60 s");
    }

    // The About box's System Info button and its mail link start other programs; they get
    // the environment the program was started with, whatever platform it chose.
    void startedProgramsSeeTheEnvironmentItWasStartedWith() {
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString toolEnv = FakeProgram(bin, QStringLiteral("hardinfo"));
        const QString mailEnv = FakeProgram(bin, QStringLiteral("xdg-open"));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);

        sw::frmEval window;
        window.Start();
        QVERIFY2(QTest::qWaitForWindowExposed(&window, kPatienceMs), "the main window was not shown within 60 s");
        WithAboutBox(window, [&](sw::frmAbout& about) {
            about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
            QTest::mouseClick(about.findChild<QWidget*>(QStringLiteral("lblEmail")), Qt::LeftButton);
            // Checked below, file by file.
            (void)QTest::qWaitFor([&] { return QFile::exists(toolEnv) && QFile::exists(mailEnv); }, kPatienceMs);
        });
        qputenv("PATH", path);

        for (const QString& file : {toolEnv, mailEnv}) {
            QVERIFY2(QFile::exists(file),
                     qPrintable(file + QStringLiteral(" was not written within 60 s: the program did not start")));
            const QProcessEnvironment child = ReadEnvironment(file);
            for (const QString& name : {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                                        QStringLiteral("WAYLAND_DISPLAY")}) {
                QCOMPARE(child.contains(name), startedWith_.contains(name));
                QCOMPARE(child.value(name), startedWith_.value(name));
            }
        }
    }

private:
    QProcessEnvironment startedWith_;
};

int main(int argc, char** argv) {
    QTemporaryDir config;
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", (config.path() + "/state").toLocal8Bit()); // the expression history
    const QProcessEnvironment startedWith = QProcessEnvironment::systemEnvironment();
    previousHandler = qInstallMessageHandler(NoteStartupMessage);
    const std::unique_ptr<QApplication> app = sw::CreateApplication(argc, argv);
    if (!app) return 1;
    qInstallMessageHandler(previousHandler);
    environmentChanges = Changes(startedWith, QProcessEnvironment::systemEnvironment());
    SessionTest test(startedWith);
    return QTest::qExec(&test, argc, argv);
}

#include "SessionTest.moc"
