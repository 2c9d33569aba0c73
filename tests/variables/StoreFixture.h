// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Locales.h"
#include "VariableStore.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// A real settings file in a directory of its own. Fixture files are written with QFile, not
// QSettings, so every load parses the bytes on disk rather than a copy Qt keeps in memory.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        UseDir(root_.path());
    }

    static void UseDir(const QString& dir) { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir); }
    QString Dir() const { return root_.path(); }
    QString FilePath() const { return root_.filePath(QStringLiteral("QM_Sumwright.conf")); }

    void WriteFile(const QByteArray& bytes) const {
        QFile f(FilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray ReadFile() const {
        QFile f(FilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static sw::LoadReport Load(sw::UserVariables& vars, const QLocale& locale = CLocale()) {
        auto store = sw::OpenUserSettingsStore();
        return sw::LoadVariables(vars, *store, locale);
    }
    static sw::SaveReport Save(const sw::UserVariables& vars, const QLocale& locale = CLocale()) {
        auto store = sw::OpenUserSettingsStore();
        return sw::SaveVariables(vars, *store, locale);
    }

    // Loads a byte-for-byte copy of the current file from a fresh directory: a true re-read.
    sw::LoadReport Reload(sw::UserVariables& vars, const QLocale& locale = CLocale()) {
        QTemporaryDir copy;
        EXPECT_TRUE(copy.isValid());
        QFile f(copy.filePath(QStringLiteral("QM_Sumwright.conf")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ReadFile());
        f.close();
        UseDir(copy.path());
        const auto report = Load(vars, locale);
        UseDir(Dir());
        return report;
    }

    QTemporaryDir root_;
};

// All 25 variables set to value.
inline sw::UserVariables Filled(double value) {
    sw::UserVariables vars;
    vars.values.fill(value);
    return vars;
}
