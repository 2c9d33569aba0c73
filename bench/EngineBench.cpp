#include "Evaluator.h"
#include "RandomGenerator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// An evaluator as the main window holds it: fixed unit, variables, a result sink.
struct Engine {
    sw::UserVariables variables;
    sw::RandomGenerator random;
    std::size_t shownLength = 0;
    sw::Evaluator evaluator{sw::EvaluatorContext{
        [] { return sw::AngleUnit::Degrees; }, &variables, [] { return sw::SystemLocalTime(); }, &random,
        [this](std::u16string_view text) { shownLength = text.size(); }, u"."}};
};

void Run(benchmark::State& state, const std::u16string& text) {
    Engine engine;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.evaluator.Evaluate(text, false));
    }
    state.counters["chars"] = static_cast<double>(text.size());
    state.counters["error"] = engine.evaluator.Error();
}

std::u16string Repeat(std::u16string_view open, std::u16string_view core, std::u16string_view close, std::size_t limit) {
    std::size_t levels = (limit - core.size()) / (open.size() + close.size());
    std::u16string s;
    for (std::size_t i = 0; i < levels; ++i) s += open;
    s += core;
    for (std::size_t i = 0; i < levels; ++i) s += close;
    return s;
}

void BM_Typical(benchmark::State& state) { Run(state, u"3+4*2"); }
void BM_Sine(benchmark::State& state) { Run(state, u"2*SIN(30)+1"); }
void BM_Root(benchmark::State& state) { Run(state, u"SQR(5^2+7^2+11^2+(8-2)^2)"); }

void BM_LongestSum(benchmark::State& state) {
    std::u16string sum = u"1";
    while (sum.size() + 2 <= sw::kMaxExpressionLength) sum += u"+1";
    Run(state, sum);
}
void BM_DeepestBrackets(benchmark::State& state) { Run(state, Repeat(u"(", u"1", u")", sw::kMaxExpressionLength)); }
void BM_DeepestSine(benchmark::State& state) { Run(state, Repeat(u"SIN(", u"30", u")", sw::kMaxExpressionLength)); }
void BM_LongestProductOfPi(benchmark::State& state) {
    std::u16string product = u"PI(0)";
    while (product.size() + 6 <= sw::kMaxExpressionLength) product += u"*PI(0)";
    Run(state, product);
}

// Deep texts run on a thread of their own, so wall time is the time that counts.
BENCHMARK(BM_Typical);
BENCHMARK(BM_Sine);
BENCHMARK(BM_Root);
BENCHMARK(BM_LongestSum)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DeepestBrackets)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DeepestSine)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LongestProductOfPi)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
