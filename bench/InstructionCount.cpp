// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Evaluates one expression a given number of times, set up as EngineBench sets it up:
// through Evaluate alone, or with --command as a field text through the whole Evaluate
// command. Run under callgrind twice, with two counts, the difference of the totals divided
// by the difference of the counts is the cost of one call without the program's start-up,
// the first call's one-time set-up or the exit (bench/instructions.sh).
#include "bench/BenchEngine.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    const bool command = argc == 4 && std::string_view(argv[1]) == "--command";
    if (argc != 3 && !command) {
        std::fprintf(stderr, "usage: instruction_count [--command] COUNT EXPRESSION\n");
        return 2;
    }
    const long count = std::strtol(argv[argc - 2], nullptr, 10);
    const std::string_view ascii = argv[argc - 1];
    const std::u16string text(ascii.begin(), ascii.end());

    BenchEngine engine;
    double sum = 0.0;
    std::size_t shownLength = 0;
    for (long i = 0; i < count; ++i) {
        if (command) {
            sum += engine.calculator.Evaluate(text).value;
        } else {
            sum += engine.evaluator.Evaluate(text, false);
        }
        shownLength += engine.evaluator.Shown().size();
    }
    // Printing what was computed keeps the calls from being optimised away.
    std::printf("%g %zu %d\n", sum, shownLength, static_cast<int>(engine.evaluator.Error()));
    return 0;
}
