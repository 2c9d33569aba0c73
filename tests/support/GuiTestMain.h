// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace swtest {

// Runs a Qt Test class with a settings folder and a state folder (the expression history)
// of its own that go when the run ends, so that no test reads or writes the user's real
// settings or history or another test's. QSettings fixes the folder at its first use, so
// this happens before the application exists.
// CTest chooses the offscreen platform (sw_add_qt_test); run by hand, the windows show.
template <typename TestClass>
int RunGuiTest(int argc, char** argv) {
    QTemporaryDir config;
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", (config.path() + "/state").toLocal8Bit());
    qunsetenv("SUMWRIGHT_HISTORY");
    QApplication app(argc, argv);
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace swtest

#define SW_GUI_TEST_MAIN(TestClass) \
    int main(int argc, char** argv) { return swtest::RunGuiTest<TestClass>(argc, argv); }
