// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop program ended by a signal: it saves the variables as its close box does and
// ends, whatever box is open, with no box for a failure.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Long enough for a loaded machine; a program that waits for a click never ends.
constexpr int kPatienceMs = 60000;

// Whether the process has a handler of its own for signal (SigCgt in /proc/PID/status).
bool Catches(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:")) continue;
        bool ok = false;
        const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (mask >> (signal - 1) & 1) != 0;
    }
    return false;
}

// The program with its settings in config, on the offscreen platform unless display names
// an X server; started, with its handler of signal in place.
void Start(QProcess& program, const QTemporaryDir& config, int signal, const QString& display = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (display.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display);
    }
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(SUMWRIGHT), {});
    ASSERT_TRUE(program.waitForStarted(kPatienceMs)) << "the program did not start";
    const QDeadlineTimer deadline(kPatienceMs);
    while (!Catches(program.processId(), signal) && !deadline.hasExpired() && program.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(Catches(program.processId(), signal))
        << "signal " << signal << ": no handler within a minute; output: " << program.readAll().toStdString();
}

void WriteSettings(const QTemporaryDir& config, const QByteArray& text) {
    QFile file(config.filePath(QStringLiteral("QM_Sumwright.conf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray ReadSettings(const QTemporaryDir& config) {
    QFile file(config.filePath(QStringLiteral("QM_Sumwright.conf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An X server of the test's own, on a display it picks itself.
class PrivateXvfb {
public:
    PrivateXvfb() {
        server_.setProgram(QStringLiteral("Xvfb"));
        server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-noreset")});
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start();
        if (!server_.waitForStarted(kPatienceMs)) return;
        const QDeadlineTimer deadline(kPatienceMs);
        while (!server_.canReadLine() && server_.state() == QProcess::Running && !deadline.hasExpired())
            server_.waitForReadyRead(100);
        if (server_.canReadLine()) display_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine().trimmed());
    }
    ~PrivateXvfb() {
        server_.terminate();
        server_.waitForFinished(kPatienceMs);
    }
    // Empty when the server did not start.
    QString Display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Whether a window titled title is on the screen of connection (a top-level window: no
// window manager runs there).
bool ShowsWindowTitled(xcb_connection_t* connection, const QString& title) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t name = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
    if (!tree) return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, children[i]), nullptr),
            &std::free);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
            xcb_get_property_reply(connection, xcb_get_property(connection, 0, children[i], name, utf8, 0, 256), nullptr),
            &std::free);
        if (!property) continue;
        const QString shown = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(property.get())),
                                                xcb_get_property_value_length(property.get()));
        if (shown == title) return true;
    }
    return false;
}

TEST(EndSignals, TermHupAndIntCloseTheProgramAsItsCloseBoxDoesAndSaveTheVariables) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(SUMWRIGHT), {});
        ASSERT_TRUE(program.waitForStarted(60000)) << "signal " << signal << ": the program did not start";

        // A loaded machine may take long to start it; wait for the handler, not for a time.
        const QDeadlineTimer deadline(60000);
        while (!Catches(program.processId(), signal) && !deadline.hasExpired() && program.state() == QProcess::Running)
            QThread::msleep(20);
        ASSERT_TRUE(Catches(program.processId(), signal))
            << "signal " << signal << ": no handler within a minute; output: " << program.readAll().toStdString();

        ::kill(static_cast<pid_t>(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(60000)) << "signal " << signal << ": still running a minute later";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "signal " << signal << " killed it";
        EXPECT_EQ(program.exitCode(), 0) << "signal " << signal;

        // The first run's close writes all 25 keys.
        QFile file(config.filePath(QStringLiteral("QM_Sumwright.conf")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "signal " << signal << ": nothing was saved";
        const QByteArray saved = file.readAll();
        EXPECT_TRUE(saved.startsWith("[Variables]\na=0\nb=0\n") && saved.endsWith("\nz=0\n"))
            << "signal " << signal << ":\n" << saved.toStdString();
    }
}

} // namespace

namespace {

// A read-only settings file that lacks keys: the save at the end fails. Nothing may wait for
// a click on its box; the failure goes to standard error and the program ends.
TEST(EndSignals, AFailedSaveAtTheEndIsWrittenToStandardErrorWithoutABox) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        WriteSettings(config, "[Variables]\na=1\n");
        ASSERT_TRUE(QFile::setPermissions(config.filePath(QStringLiteral("QM_Sumwright.conf")),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QProcess program;
        Start(program, config, signal);
        if (::testing::Test::HasFatalFailure()) return;
        ::kill(static_cast<pid_t>(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(kPatienceMs)) << "signal " << signal << ": still running a minute later";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "signal " << signal << " killed it";
        EXPECT_EQ(program.exitCode(), 1) << "signal " << signal;
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_TRUE(said.contains(QStringLiteral("sumwright: Variables Not Saved: ")) && said.contains(config.path()))
            << "signal " << signal << ":\n" << said.toStdString();
        EXPECT_EQ(ReadSettings(config), QByteArray("[Variables]\na=1\n")) << "signal " << signal;
    }
}

// Another program holds the settings file's lock (the test itself): an ordinary save would
// wait two seconds for it, the save at a signal only briefly, so the program ends within
// about a second and says why.
TEST(EndSignals, TermEndsWithinASecondWhileAnotherProgramHoldsTheLock) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString lockPath = config.filePath(QStringLiteral("QM_Sumwright.conf.lock"));
    const int holder = ::open(lockPath.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(holder, 0);
    const std::unique_ptr<const int, void (*)(const int*)> closing(&holder, [](const int* fd) { ::close(*fd); });
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    QProcess program;
    Start(program, config, SIGTERM);
    if (::testing::Test::HasFatalFailure()) return;
    QElapsedTimer timer;
    timer.start();
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(kPatienceMs)) << "still running a minute later";
    // Below the ordinary save's two seconds, with room for a loaded machine.
    EXPECT_LT(timer.elapsed(), 1500) << "the save at the signal waited for the lock as long as an ordinary one";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("sumwright: Variables Not Saved: ")) &&
                said.contains(QStringLiteral("is locked by another program")) && said.contains(lockPath))
        << said.toStdString();
    EXPECT_EQ(ReadSettings(config), QByteArray());
}

// A stored value that is no number: the start-up box waits for OK. SIGTERM then saves and
// ends the program; the Variables window that OK would open never comes.
TEST(EndSignals, TermWithTheStartUpBoxOpenSavesAndEnds) {
    PrivateXvfb server;
    if (server.Display().isEmpty()) GTEST_SKIP() << "Xvfb could not start here";
    xcb_connection_t* connection = xcb_connect(server.Display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closing(connection, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(connection)) << "no connection to " << server.Display().toStdString();

    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    WriteSettings(config, "[Variables]\na=abc\n");
    QProcess program;
    Start(program, config, SIGTERM, server.Display());
    if (::testing::Test::HasFatalFailure()) return;
    const QDeadlineTimer deadline(kPatienceMs);
    while (!ShowsWindowTitled(connection, QStringLiteral("Input Error")) && !deadline.hasExpired() &&
           program.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(ShowsWindowTitled(connection, QStringLiteral("Input Error")))
        << "no start-up box within a minute; output: " << program.readAllStandardError().toStdString();

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(kPatienceMs)) << "still running a minute later";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // The keys the file lacked were written.
    EXPECT_TRUE(ReadSettings(config).endsWith("\nz=0\n")) << ReadSettings(config).toStdString();
}

} // namespace
