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
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.evaluator.Evaluate(text, false));
    }
    state.counters["chars"] = static_cast<double>(text.size());
    state.counters["error"] = engine.evaluator.Error();
}

void BM_Typical(benchmark::State& state) { Run(state, u"3+4*2"); }
void BM_Sine(benchmark::State& state) { Run(state, u"2*SIN(30)+1"); }
void BM_Root(benchmark::State& state) { Run(state, u"SQR(5^2+7^2+11^2+(8-2)^2)"); }

BENCHMARK(BM_Typical);
BENCHMARK(BM_Sine);
BENCHMARK(BM_Root);

// The longest texts are in LongTextBench.cpp; instruction counts come from instructions.sh.

} // namespace
