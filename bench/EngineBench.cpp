// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchEngine.h"
#include "engine/Evaluator.h"
#include "engine/RandomGenerator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Engine = BenchEngine;

void Run(benchmark::State& state, const std::u16string& text) {
    Engine engine;
    // What is timed is a successful evaluation.
    engine.evaluator.Evaluate(text, false);
    if (engine.evaluator.Error() != 0) {
        state.SkipWithError("the text does not evaluate without an error");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.evaluator.Evaluate(text, false));
    }
    state.counters["chars"] = static_cast<double>(text.size());
}

void BM_Typical(benchmark::State& state) { Run(state, u"3+4*2"); }
void BM_Sine(benchmark::State& state) { Run(state, u"2*SIN(30)+1"); }
void BM_Root(benchmark::State& state) { Run(state, u"SQR(5^2+7^2+11^2+(8-2)^2)"); }

BENCHMARK(BM_Typical);
BENCHMARK(BM_Sine);
BENCHMARK(BM_Root);

// "1" in depth pairs of brackets. Up to a depth of 64 the evaluation runs on the caller's
// stack, deeper on the engine's worker thread: 64 and 65 show what the hand-over costs.
// The worker's time counts, so the figure is wall time (and the CPU column the process's).
void BM_Nested(benchmark::State& state) {
    const auto depth = static_cast<std::size_t>(state.range(0));
    Run(state, std::u16string(depth, u'(') + u"1" + std::u16string(depth, u')'));
}
BENCHMARK(BM_Nested)->Arg(64)->Arg(65)->UseRealTime()->MeasureProcessCPUTime();

// The longest texts are in LongTextBench.cpp; instruction counts come from instructions.sh.

} // namespace
