// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop program ended by a signal: it closes as its close box does, and the close
// saves the variables.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace {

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
