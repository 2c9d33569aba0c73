// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the variable store from a process of its own, under the system locale:
//   variables_store_helper save-loop FIRST COUNT   saves COUNT times, all 25 values FIRST+i
//   variables_store_helper load                    prints each letter's value, then the report
#include "NumberToText.h"
#include "VariableStore.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int SaveLoop(int first, int count) {
    for (int i = 0; i < count; ++i) {
        sw::UserVariables vars;
        vars.values.fill(first + i);
        auto store = sw::OpenUserSettingsStore();
        const auto report = sw::SaveVariables(vars, *store);
        if (!report.storeProblem.isEmpty()) {
            std::fputs((report.storeProblem.toStdString() + "\n").c_str(), stderr);
            return 1;
        }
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
        out += QString::fromStdU16String(sw::NumberToText(vars.values[i])).toStdString();
        out += '\n';
    }
    if (report.nonNumeric) out += "non-numeric\n";
    if (!report.storeProblem.isEmpty()) out += "problem: " + report.storeProblem.toStdString() + "\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "save-loop") == 0)
        return SaveLoop(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    if (argc == 2 && std::strcmp(argv[1], "load") == 0) return Load();
    std::fputs("usage: variables_store_helper save-loop FIRST COUNT | load\n", stderr);
    return 2;
}
