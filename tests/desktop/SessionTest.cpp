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
#include <QPointer>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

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
        (void)QTest::qWaitFor([] { return qobject_cast<sw::frmAbout*>(QApplication::activeModalWidget()) != nullptr; });
        auto* about = qobject_cast<sw::frmAbout*>(QApplication::activeModalWidget());
        if (!about) return;
        ran = true;
        inside(*about);
        about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnAbout")), Qt::LeftButton);
    QVERIFY2(ran, "the About box did not open");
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
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnVariables")), Qt::LeftButton);
        QPointer<QWidget> variables = window->VariablesWindow();
        QVERIFY(variables);
        QVERIFY(QTest::qWaitForWindowExposed(variables));
        variables->close();
        QTRY_VERIFY(!variables || !variables->isVisible());

        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnFunctions")), Qt::LeftButton);
        QPointer<QWidget> functions = window->FunctionsWindow();
        QVERIFY(functions);
        QVERIFY(QTest::qWaitForWindowExposed(functions));
        functions->close();
        QTRY_VERIFY(!functions || !functions->isVisible());

        bool aboutShown = false;
        WithAboutBox(*window, [&](sw::frmAbout& about) { aboutShown = QTest::qWaitForWindowExposed(&about); });
        QVERIFY(aboutShown);

        window->close();
        QTRY_VERIFY(!window->isVisible());
        delete window;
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
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WithAboutBox(window, [&](sw::frmAbout& about) {
            about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
            QTest::mouseClick(about.findChild<QWidget*>(QStringLiteral("lblEmail")), Qt::LeftButton);
            // Checked below, file by file.
            (void)QTest::qWaitFor([&] { return QFile::exists(toolEnv) && QFile::exists(mailEnv); }, 10000);
        });
        qputenv("PATH", path);

        for (const QString& file : {toolEnv, mailEnv}) {
            QVERIFY2(QFile::exists(file), qPrintable(file + QStringLiteral(" was not written: the program did not start")));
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
