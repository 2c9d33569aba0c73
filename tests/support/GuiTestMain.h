// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace swtest {

// Runs a Qt Test class with a settings folder of its own that goes when the run ends, so
// that no test reads or writes the user's real settings or another test's. QSettings
// fixes the folder at its first use, so this happens before the application exists.
// CTest chooses the offscreen platform (sw_add_qt_test); run by hand, the windows show.
template <typename TestClass>
int RunGuiTest(int argc, char** argv) {
    QTemporaryDir config;
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace swtest

#define SW_GUI_TEST_MAIN(TestClass) \
    int main(int argc, char** argv) { return swtest::RunGuiTest<TestClass>(argc, argv); }
