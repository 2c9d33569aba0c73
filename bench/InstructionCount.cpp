// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Evaluates one expression a given number of times, set up as EngineBench sets it up.
// Run under callgrind twice, with two counts, the difference of the totals divided by
// the difference of the counts is the cost of one Evaluate without the program's
// start-up, the first call's one-time set-up or the exit (bench/instructions.sh).
#include "BenchEngine.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: instruction_count COUNT EXPRESSION\n");
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    const std::string_view ascii = argv[2];
    const std::u16string text(ascii.begin(), ascii.end());

    BenchEngine engine;
    double sum = 0.0;
    std::size_t shownLength = 0;
    for (long i = 0; i < count; ++i) {
        sum += engine.evaluator.Evaluate(text, false);
        shownLength += engine.evaluator.Shown().size();
    }
    // Printing what was computed keeps the calls from being optimised away.
    std::printf("%g %zu %d\n", sum, shownLength, static_cast<int>(engine.evaluator.Error()));
    return 0;
}
