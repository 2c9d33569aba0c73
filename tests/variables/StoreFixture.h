// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/variables/Locales.h"
#include "variables/SettingsStore.h"
#include "variables/VariableStore.h"
#include "windows/common/QtText.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// A real settings file in a directory of its own. Fixture files are written with QFile, and
// every Load and Save opens a fresh store, so each one works on the bytes on disk.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }

    QString Dir() const { return root_.path(); }
    QString FilePath() const { return root_.filePath(QStringLiteral("QM_Sumwright.conf")); }

    static void WriteFileAt(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray ReadFileAt(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& bytes) const { WriteFileAt(FilePath(), bytes); }
    QByteArray ReadFile() const { return ReadFileAt(FilePath()); }

    sw::LoadReport Load(sw::UserVariables& vars, const sw::NumberFormat& locale = CLocale()) const {
        return LoadFrom(FilePath(), vars, locale);
    }
    // A save of a copy of vars, so that their marks of assignment stay for the next.
    sw::SaveReport Save(sw::UserVariables vars, const sw::NumberFormat& locale = CLocale()) const {
        return SaveTo(FilePath(), vars, locale);
    }
    static sw::LoadReport LoadFrom(const QString& path, sw::UserVariables& vars,
                                   const sw::NumberFormat& locale = CLocale()) {
        auto store = sw::OpenSettingsFileStore(path.toStdString());
        return sw::LoadVariables(vars, *store, locale);
    }
    static sw::SaveReport SaveTo(const QString& path, sw::UserVariables vars, const sw::NumberFormat& locale = CLocale()) {
        auto store = sw::OpenSettingsFileStore(path.toStdString());
        return sw::SaveVariables(vars, *store, locale);
    }

    // Loads a byte-for-byte copy of the current file from a fresh directory: a true re-read.
    sw::LoadReport Reload(sw::UserVariables& vars, const sw::NumberFormat& locale = CLocale()) const {
        QTemporaryDir copy;
        EXPECT_TRUE(copy.isValid());
        const QString path = copy.filePath(QStringLiteral("QM_Sumwright.conf"));
        WriteFileAt(path, ReadFile());
        return LoadFrom(path, vars, locale);
    }

    QTemporaryDir root_;
};

// The permission bits of the file at path, or 0 when there is none.
inline mode_t ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Whether a load or save found no problem, and the user's sentence for one.
inline bool Fine(const sw::StoreProblem& problem) { return !problem; }
inline QString Text(const sw::StoreProblem& problem) { return sw::ToQString(sw::StoreProblemText(problem)); }

// All 25 variables assigned value, as the Variables window's Assign would.
inline sw::UserVariables Filled(double value) {
    sw::UserVariables vars;
    for (char letter : sw::VariableLetters) vars.Set(static_cast<char16_t>(letter), value);
    return vars;
}

// Permission bits do not stop root, so as root the guarded code runs with the effective
// ids of "nobody"; the real ids stay root, which lets the destructor switch back.
class Unprivileged {
public:
    Unprivileged() : wasRoot_(geteuid() == 0) {
        if (wasRoot_) ok_ = setegid(65534) == 0 && seteuid(65534) == 0;
    }
    ~Unprivileged() {
        if (wasRoot_) {
            [[maybe_unused]] const int u = seteuid(0);
            [[maybe_unused]] const int g = setegid(0);
        }
    }
    bool ok() const { return ok_; }

private:
    bool wasRoot_;
    bool ok_ = true;
};


// The store helper program with XDG_CONFIG_HOME set to configHome, under the C locale.
inline QProcess* StartHelper(const QString& configHome, const QStringList& args) {
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(SW_STORE_HELPER), args);
    return p;
}
