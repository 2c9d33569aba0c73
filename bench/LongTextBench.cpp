// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The longest texts a field can hold, through Evaluate alone and through the whole Evaluate
// command (upper case, rewriting, Evaluate). Each form is also run at 4k, 8k and 16k
// characters, so that the fitted complexity shows how the cost grows with the length.
#include "bench/BenchEngine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The longest text of each form with at most n characters.
std::u16string Joined(std::u16string_view item, std::u16string_view joint, std::size_t n) {
    std::u16string s(item);
    while (s.size() + joint.size() + item.size() <= n) s.append(joint).append(item);
    return s;
}
std::u16string Nested(std::u16string_view open, std::u16string_view core, std::u16string_view close, std::size_t n) {
    const std::size_t levels = (n - core.size()) / (open.size() + close.size());
    std::u16string s;
    for (std::size_t i = 0; i < levels; ++i) s += open;
    s += core;
    for (std::size_t i = 0; i < levels; ++i) s += close;
    return s;
}

std::u16string Sum(std::size_t n) { return Joined(u"1", u"+", n); }
std::u16string Brackets(std::size_t n) { return Nested(u"(", u"1", u")", n); }
std::u16string Sine(std::size_t n) { return Nested(u"SIN(", u"30", u")", n); }
// As the engine receives constants: with their dummy argument.
std::u16string ProductOfPi(std::size_t n) { return Joined(u"PI(0)", u"*", n); }
// As typed: every PI gets "(0)" from the rewriting, as far as its scan reaches.
std::u16string ProductOfBarePi(std::size_t n) { return Joined(u"PI", u"*", n); }
std::u16string EmptyBars(std::size_t n) { return Joined(u"||", u"", n); }
std::u16string OneInBars(std::size_t n) { return Joined(u"|1|", u"", n); }

using Engine = BenchEngine;

void Report(benchmark::State& state, const Engine& engine, std::size_t chars) {
    state.SetComplexityN(static_cast<std::int64_t>(chars));
    state.counters["chars"] = static_cast<double>(chars);
    state.counters["error"] = engine.evaluator.Error();
}

template <std::u16string (*Make)(std::size_t)>
void BM_Evaluate(benchmark::State& state) {
    const std::u16string text = Make(static_cast<std::size_t>(state.range(0)));
    Engine engine;
    for (auto _ : state) benchmark::DoNotOptimize(engine.evaluator.Evaluate(text, false));
    Report(state, engine, text.size());
}

template <std::u16string (*Make)(std::size_t)>
void BM_Command(benchmark::State& state) {
    const std::u16string text = Make(static_cast<std::size_t>(state.range(0)));
    Engine engine;
    for (auto _ : state) benchmark::DoNotOptimize(engine.calculator.Evaluate(text).value);
    Report(state, engine, text.size());
}

// Deep texts run on a thread of their own, so wall time is the time that counts; the
// median of several runs keeps one disturbed run from deciding.
void LongTexts(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(2)
        ->Range(4096, static_cast<std::int64_t>(sw::kMaxExpressionLength))
        ->Complexity(benchmark::oN)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.1)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true);
}

BENCHMARK_TEMPLATE(BM_Evaluate, Sum)->Apply(LongTexts);
BENCHMARK_TEMPLATE(BM_Evaluate, Brackets)->Apply(LongTexts);
BENCHMARK_TEMPLATE(BM_Evaluate, Sine)->Apply(LongTexts);
BENCHMARK_TEMPLATE(BM_Evaluate, ProductOfPi)->Apply(LongTexts);

BENCHMARK_TEMPLATE(BM_Command, Sum)->Apply(LongTexts);
BENCHMARK_TEMPLATE(BM_Command, Brackets)->Apply(LongTexts);
BENCHMARK_TEMPLATE(BM_Command, Sine)->Apply(LongTexts);
BENCHMARK_TEMPLATE(BM_Command, ProductOfBarePi)->Apply(LongTexts);
BENCHMARK_TEMPLATE(BM_Command, EmptyBars)->Apply(LongTexts);
BENCHMARK_TEMPLATE(BM_Command, OneInBars)->Apply(LongTexts);

} // namespace
