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
// As the engine receives constants: with their dummy argument. Multiplying and dividing
// by turns keeps the value at pi or 1, inside the Double range to the end.
std::u16string ProductOfPi(std::size_t n) {
    std::u16string s(u"PI(0)");
    for (int i = 0; s.size() + 6 <= n; ++i) s.append(i % 2 ? u"/PI(0)" : u"*PI(0)");
    return s;
}
// As typed: every PI gets "(0)" from the rewriting. The product leaves the Double range
// after a few hundred factors, so it shows "Error".
std::u16string ProductOfBarePi(std::size_t n) { return Joined(u"PI", u"*", n); }
// Bars become "ABS(" and ")": "ABS()ABS()..." and "ABS(1)ABS(1)..." are wrong syntax.
std::u16string EmptyBars(std::size_t n) { return Joined(u"||", u"", n); }
std::u16string OneInBars(std::size_t n) { return Joined(u"|1|", u"", n); }

using Engine = BenchEngine;
using sw::EvalErrorCode;

// Each form is timed with the outcome it is meant to time: set-up evaluates it once and
// refuses to time anything else. A text that the rewriting makes longer than a field holds
// is not evaluated but reported as too long; that is what the longest typed forms time.
bool Expect(benchmark::State& state, const Engine& engine, EvalErrorCode expected) {
    if (engine.evaluator.Expression().size() > sw::kMaxExpressionLength) expected = EvalErrorCode::ErrTooLong;
    state.counters["engine_chars"] = static_cast<double>(engine.evaluator.Expression().size());
    if (engine.evaluator.ErrorCode() == expected) return true;
    const std::string message = "error code " + std::to_string(engine.evaluator.Error()) + ", expected " +
                                std::to_string(static_cast<int>(expected));
    state.SkipWithError(message.c_str());
    return false;
}

void Report(benchmark::State& state, std::size_t chars) {
    state.SetComplexityN(static_cast<std::int64_t>(chars));
    state.counters["chars"] = static_cast<double>(chars);
}

template <std::u16string (*Make)(std::size_t), EvalErrorCode Expected = EvalErrorCode::None>
void BM_Evaluate(benchmark::State& state) {
    const std::u16string text = Make(static_cast<std::size_t>(state.range(0)));
    Engine engine;
    engine.evaluator.Evaluate(text, false);
    if (!Expect(state, engine, Expected)) return;
    for (auto _ : state) benchmark::DoNotOptimize(engine.evaluator.Evaluate(text, false));
    Report(state, text.size());
}

template <std::u16string (*Make)(std::size_t), EvalErrorCode Expected = EvalErrorCode::None>
void BM_Command(benchmark::State& state) {
    const std::u16string text = Make(static_cast<std::size_t>(state.range(0)));
    Engine engine;
    engine.calculator.Evaluate(text);
    if (!Expect(state, engine, Expected)) return;
    for (auto _ : state) benchmark::DoNotOptimize(engine.calculator.Evaluate(text).value);
    Report(state, text.size());
}

// Wall time, since that is what a user waits for; the median of several runs keeps one
// disturbed run from deciding.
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
BENCHMARK_TEMPLATE(BM_Command, ProductOfBarePi, EvalErrorCode::ErrArithmetic)->Apply(LongTexts);
BENCHMARK_TEMPLATE(BM_Command, EmptyBars, EvalErrorCode::ErrSyntax)->Apply(LongTexts);
BENCHMARK_TEMPLATE(BM_Command, OneInBars, EvalErrorCode::ErrSyntax)->Apply(LongTexts);

} // namespace
