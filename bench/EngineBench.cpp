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

void BM_Typical(benchmark::State& state) { Run(state, u"3+4*2"); }
void BM_Sine(benchmark::State& state) { Run(state, u"2*SIN(30)+1"); }
void BM_Root(benchmark::State& state) { Run(state, u"SQR(5^2+7^2+11^2+(8-2)^2)"); }

BENCHMARK(BM_Typical);
BENCHMARK(BM_Sine);
BENCHMARK(BM_Root);

// The longest texts are in LongTextBench.cpp; instruction counts come from instructions.sh.

} // namespace
