// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the variable store from a process of its own, under the system locale:
//   variables_store_helper save-loop FIRST COUNT   saves COUNT times, all 25 assigned FIRST+i
//   variables_store_helper load                    prints each letter's value, then the report
//   variables_store_helper assign LETTER VALUE     loads, assigns VALUE to LETTER and saves
//   variables_store_helper lock-and-die PATH       takes the lock PATH and ends without
//                                                  releasing it, as a crashed program would
//   variables_store_helper lock-and-wait PATH S    takes the lock PATH, says "locked" and
//                                                  holds it for S seconds
#include "engine/NumberToText.h"
#include "windows/common/QtText.h"
#include "variables/VariableStore.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int Report(const sw::StoreProblem& problem) {
    if (!problem) return 0;
    std::fputs((sw::ToQString(sw::StoreProblemText(problem)).toStdString() + "\n").c_str(), stderr);
    return 1;
}

int SaveLoop(int first, int count) {
    for (int i = 0; i < count; ++i) {
        sw::UserVariables vars;
        for (char letter : sw::VariableLetters) vars.Set(static_cast<char16_t>(letter), first + i);
        auto store = sw::OpenUserSettingsStore();
        if (Report(sw::SaveVariables(vars, *store).storeProblem) != 0) return 1;
    }
    return 0;
}

int Load() {
    sw::UserVariables vars;
    auto store = sw::OpenUserSettingsStore();
    const auto report = sw::LoadVariables(vars, *store);
    std::string out;
    for (std::size_t i = 0; i < sw::VariableLetters.size(); ++i) {
        out += sw::VariableLetters[i];
        out += '=';
        out += sw::ToQString(sw::NumberToText(vars.values[i])).toStdString();
        out += '\n';
    }
    if (report.nonNumeric) out += "non-numeric\n";
    if (report.storeProblem)
        out += "problem: " + sw::ToQString(sw::StoreProblemText(report.storeProblem)).toStdString() + "\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}

int Assign(char letter, double value) {
    sw::UserVariables vars;
    auto store = sw::OpenUserSettingsStore();
    sw::LoadVariables(vars, *store);
    vars.Set(static_cast<char16_t>(letter), value);
    return Report(sw::SaveVariables(vars, *store).storeProblem);
}

// Takes the lock PATH and holds it for SECONDS, then ends.
int LockAndWait(const char* path, int seconds) {
    const int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 1;
    std::puts("locked");
    std::fflush(stdout);
    ::sleep(static_cast<unsigned>(seconds));
    return 0;
}

int LockAndDie(const char* path) {
    const int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 1;
    ::_exit(0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "save-loop") == 0)
        return SaveLoop(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    if (argc == 2 && std::strcmp(argv[1], "load") == 0) return Load();
    if (argc == 4 && std::strcmp(argv[1], "assign") == 0) return Assign(argv[2][0], QByteArray(argv[3]).toDouble());
    if (argc == 3 && std::strcmp(argv[1], "lock-and-die") == 0) return LockAndDie(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "lock-and-wait") == 0) return LockAndWait(argv[2], QByteArray(argv[3]).toInt());
    std::fputs("usage: variables_store_helper save-loop FIRST COUNT | load | assign LETTER VALUE | lock-and-die PATH | lock-and-wait PATH SECONDS\n",
               stderr);
    return 2;
}
