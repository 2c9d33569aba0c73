// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/engine/EngineFixture.h"
#include "tests/engine/ReferenceEvaluator.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <random>

namespace {

using sw::EvalErrorCode;
using swtest::EngineFixture;


std::string Nested(const std::string& open, const std::string& core, const std::string& close, std::size_t levels) {
    std::string s;
    for (std::size_t i = 0; i < levels; ++i) s += open;
    s += core;
    for (std::size_t i = 0; i < levels; ++i) s += close;
    return s;
}

TEST(DeepText, DeepestBracketsEvaluateExactly) {
    EngineFixture f;
    const std::string deepest = Nested("(", "7", ")", sw::kMaxNestingDepth);
    ASSERT_EQ(deepest.size(), sw::kMaxExpressionLength);
    EXPECT_EQ(f.Show(deepest), "7");
    // An arithmetic failure at the bottom is caught by the innermost product.
    EXPECT_EQ(f.Show(Nested("(", "1/0", ")", 16000)), "Error");
    EXPECT_EQ(f.Value(Nested("(2+", "1/0", ")", 8000)), 16000.0);
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::ErrArithmetic);
    // Every level but the innermost adds 2.
    EXPECT_EQ(f.Value(Nested("(2+", "1", ")", 8000)), 16001.0);
}

// The engine keeps its own stack from one text to the next and replaces it by a larger one
// for a deeper text: one calculator, texts deeper and shallower in turn, failures inside
// included, each with its own value.
TEST(DeepText, DeeperAndShallowerTextsInTurn) {
    EngineFixture f;
    for (std::size_t depth : {65, 3000, 65, 16000, 200, 16382, 64, 5000}) {
        EXPECT_EQ(f.Value(Nested("(2+", "1", ")", depth / 2)), static_cast<double>(depth / 2 * 2 + 1)) << depth;
        EXPECT_EQ(f.Show(Nested("(", "1/0", ")", depth)), "Error") << depth;
        EXPECT_EQ(f.Show(Nested("(", "7", ")", depth)), "7") << depth;
    }
}

// Runs fn to its end on a thread with a stack of the given size.
template <class Fn>
void RunOnStackOf(std::size_t bytes, Fn fn) {
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
    pthread_t thread;
    auto run = [](void* arg) -> void* {
        (*static_cast<Fn*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, &fn), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

// The evaluation sizes its stack by the nesting depth it has found in the text, not by
// the caller's: a caller with only 1 MiB of stack, as some desktops and threads have,
// evaluates 8,000 nested brackets, whose frames need more than that.
TEST(DeepText, DeepTextsNeedNoLargeStackOfTheCaller) {
    EngineFixture f;
    const std::string text = Nested("(", "1", ")", 8000);
    double value = 0;
    RunOnStackOf(std::size_t{1} << 20, [&] { value = f.Value(text); });
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::None);
}

// Whether a text stays on the caller's stack depends on what is left of it: on a thread of
// 2 MiB the depths around the point where the evaluation changes stacks, and the deepest,
// each evaluate (a wrong measure of the stack left overruns the thread's stack and crashes).
TEST(DeepText, DepthsAroundTheChangeOfStacksOnASmallThread) {
    EngineFixture f;
    RunOnStackOf(std::size_t{2} << 20, [&] {
        for (std::size_t depth : {64, 65, 200, 240, 256, 300, 1000, 16383}) {
            EXPECT_EQ(f.Show(Nested("(", "7", ")", depth)), "7") << depth;
            EXPECT_EQ(f.Value(Nested("(2+", "1/0", ")", depth / 2)), static_cast<double>(depth / 2 * 2)) << depth;
        }
    });
}

TEST(DeepText, DeepestFunctionNestingEvaluatesExactly) {
    EngineFixture f;
    const std::size_t levels = (sw::kMaxExpressionLength - 2) / 5;
    const std::string text = Nested("SIN(", "30", ")", levels);
    ASSERT_LE(text.size(), sw::kMaxExpressionLength);
    const double p15 = std::bit_cast<double>(0x400921FB54442D11ULL);
    double expected = 30;
    for (std::size_t i = 0; i < levels; ++i) expected = std::sin((expected * p15) / 180);
    EXPECT_EQ(f.Value(text), expected);
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::None);
    // The innermost failure is recorded; every level above computes on with its 0.
    double cosines = 0;
    for (int i = 0; i < 6000; ++i) cosines = std::cos((cosines * p15) / 180);
    EXPECT_EQ(f.Value(Nested("COS(", "SQR(0-1)", ")", 6000)), cosines);
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::ErrArithmetic);
}

TEST(DeepText, LongestSumAndProduct) {
    EngineFixture f;
    std::string sum = "1";
    while (sum.size() + 2 <= sw::kMaxExpressionLength) sum += "+1";
    EXPECT_EQ(f.Value(sum), 16384.0);
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::None);
    std::string product = "PI(0)";
    while (product.size() + 6 <= sw::kMaxExpressionLength) product += "*PI(0)";
    EXPECT_EQ(f.Show(product), "Error"); // far beyond the Double range
}

TEST(DeepText, TextsLongerThanTheLimitSayTheyAreTooLong) {
    EngineFixture f;
    const struct {
        std::size_t length;
        const char* shown;
        EvalErrorCode code;
    } rows[] = {
        {sw::kMaxExpressionLength, "0.111111111111111", EvalErrorCode::None},
        {sw::kMaxExpressionLength + 1, "Error: expression over 32,767 characters",
         EvalErrorCode::ErrTooLong},
    };
    for (const auto& row : rows) {
        std::string text(row.length, '1');
        text[0] = '0';
        text[1] = ',';
        EXPECT_EQ(f.Show(text), row.shown) << row.length;
        EXPECT_EQ(f.evaluator.ErrorCode(), row.code) << row.length;
        EXPECT_EQ(f.evaluator.Assigned(), row.code == EvalErrorCode::None) << row.length;
    }
    // Spaces do not count: they are gone before the text is measured.
    EXPECT_EQ(f.Show(Nested("1 +", std::string(sw::kMaxExpressionLength, ' '), "1", 1)), "2");
}

TEST(DeepText, UnbalancedDeepTextsMatchTheReferenceEvaluator) {
    EngineFixture f;
    swtest::ReferenceEvaluator reference;
    const std::string texts[] = {
        std::string(sw::kMaxExpressionLength, '('),
        std::string(sw::kMaxExpressionLength, ')'),
        Nested("(", "1", "", 3000),
        Nested("", "1", ")", 3000),
        Nested("", Nested("(", "1", ")", 3000), ")", 1),
        Nested("(", Nested("(", "1", ")", 3000), "", 1),
        Nested("(1+", "2)", ")", 2000),
        Nested("", Nested("SQR(", "4", ")", 2000), "(", 1),
    };
    for (const std::string& text : texts) {
        const double expected = reference.Result(text);
        const double value = f.Value(text);
        EXPECT_EQ(f.evaluator.Error(), reference.error) << text.substr(0, 40);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << text.substr(0, 40);
    }
}

// The normalisation in three plain steps: spaces removed, then upper case, then "." made ",".
std::string Normalised(std::string text) {
    std::erase(text, ' ');
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Random texts over the grammar's characters, with spaces, points, lower case and sums of
// many pieces: the engine must give exactly the code and the value of the reference
// evaluator.
TEST(DeepText, RandomTextsMatchTheReferenceEvaluator) {
    const char* const tokens[] = {"0", "1", "2", "9", ",", "+", "-", "*", "/", "^", "(", ")", "(", ")",
                                  "SQR(", "PI(0)", "FOO(", "1E5", "BAR", "E-", "E+3", "-5",
                                  " ", ".", "sqr(", "pi(0)", "1.5", "+3"};
    std::mt19937 gen(20240317);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(tokens) - 1);
    std::uniform_int_distribution<int> length(0, 24);
    EngineFixture f;
    swtest::ReferenceEvaluator reference;
    for (int n = 0; n < 100000; ++n) {
        std::string text;
        for (int i = length(gen); i > 0; --i) text += tokens[pick(gen)];
        const double expected = reference.Result(Normalised(text));
        const double value = f.Value(text);
        ASSERT_EQ(f.evaluator.Error(), reference.error) << "'" << text << "'";
        ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << "'" << text << "'";
    }
}

} // namespace
