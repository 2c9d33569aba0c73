// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command/Calculator.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace sw {
namespace {

using swtest::Utf8;

// A calculator whose clock reseeds take the values 1, 2, 3 ... and count them.
class CalculatorTest : public ::testing::Test {
protected:
    Calculator calculator_{{
        .clock = [] { return LocalDateTime{}; },
        .seedSource = [this] { return ++clockSeeds_; },
    }};
    std::uint64_t clockSeeds_ = 0;
};

TEST_F(CalculatorTest, ShowsWhatTheEngineMakesOfTheRewrittenFieldText) {
    calculator_.Variables().Set(u'a', 0.5);
    calculator_.Variables().Set(u'x', 3);
    struct Case {
        std::u16string_view field;
        EvalErrorCode error;
        std::string text;
    };
    const std::vector<Case> cases = {
        {u"2 * sin(30) + a", EvalErrorCode::None, "1.5"},
        {u"[1+2](3)", EvalErrorCode::None, "9"},
        {u"|-2|*|3|", EvalErrorCode::None, "6"},
        {u"1.5e+3", EvalErrorCode::None, "1500"},
        {u"x^2", EvalErrorCode::None, "9"},
        {u".5*2", EvalErrorCode::None, "1"},
        {u"2+", EvalErrorCode::ErrSyntax, "Error: wrong syntax"},
        {u"", EvalErrorCode::ErrSyntax, "Error: wrong syntax"},
        {u"1/0", EvalErrorCode::ErrArithmetic, "Error"},
    };
    for (const Case& c : cases) {
        const EvaluateResult result = calculator_.Evaluate(c.field);
        EXPECT_EQ(result.error, c.error) << "field text: " << Utf8(c.field);
        EXPECT_EQ(Utf8(result.text), c.text) << "field text: " << Utf8(c.field);
    }
}

// A number in exponential notation is one operand, rounded once to the nearest Double.
TEST_F(CalculatorTest, ExponentialNotationIsOneNumberNextToEveryOperator) {
    struct Case {
        std::u16string_view field;
        std::string text;
    };
    const std::vector<Case> cases = {
        {u"1e3/1e3", "1"},
        {u"6.02e23/6.02e23", "1"},
        {u"1/2e3", "0.0005"},
        {u"10/2.5E1", "0.4"},
        {u"2^1e1", "1024"},
        {u"1E2^2", "10000"},
        {u"int(1.15e2)", "115"},
        {u"floor(4.35e2)", "435"},
        {u"1.15e2-115", "0"},
        {u"1,5E-3*2", "0.003"},
        {u"0.01e310", "1E+308"},
        {u"5E-324", "4.94065645841247E-324"},
        {u"1E-999", "0"},
        {u"1E2(3)", "300"},
        {u"|-1e3|", "1000"},
        {u"(2e-3)", "0.002"},
        {u"1E999", "Error"},
        {u"1E+1234", "Error: sign or bracket placement"},
        {u"2^-1E1", "Error: wrong syntax"},
        {u"2^-1", "Error: wrong syntax"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8(calculator_.Evaluate(c.field).text), c.text) << Utf8(c.field);
}

TEST_F(CalculatorTest, ARandomNumberInExponentialNotationIsTheDoubleNearestToIt) {
    std::mt19937 gen(3000);
    std::uniform_int_distribution<int> digit(0, 9), digits(1, 17), exponent(-330, 310), kind(0, 2);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int count = digits(gen), point = kind(gen) == 0 ? count / 2 : -1;
        for (int i = 0; i < count; ++i) {
            if (i == point) text += '.';
            text += static_cast<char>('0' + digit(gen));
        }
        const int e = exponent(gen);
        text += e < 0 ? "E-" : (kind(gen) == 1 ? "E+" : "E");
        text += std::to_string(std::abs(e));
        const double nearest = std::strtod(text.c_str(), nullptr);
        if (!std::isfinite(nearest)) continue;
        const EvaluateResult result = calculator_.Evaluate(swtest::Utf16(text));
        ASSERT_EQ(result.error, EvalErrorCode::None) << text;
        ASSERT_EQ(result.value, nearest) << text;
    }
}

TEST_F(CalculatorTest, ReturnsTheValueAndLeavesTheErrorStateInTheEvaluator) {
    EXPECT_EQ(calculator_.Evaluate(u"2*3").value, 6.0);
    EXPECT_TRUE(calculator_.Engine().Assigned());
    calculator_.Evaluate(u"1/0");
    EXPECT_EQ(calculator_.Engine().ErrorCode(), EvalErrorCode::ErrArithmetic);
    EXPECT_FALSE(calculator_.Engine().Assigned());
}

TEST_F(CalculatorTest, AngleUnitStartsAsDegreesAndHoldsUntilChanged) {
    EXPECT_EQ(calculator_.GetAngleUnit(), AngleUnit::Degrees);
    EXPECT_EQ(Utf8(calculator_.Evaluate(u"cos(180)").text), "-1");
    calculator_.SetAngleUnit(AngleUnit::Radians);
    EXPECT_EQ(Utf8(calculator_.Evaluate(u"cos(pi)").text), "-1");
    EXPECT_EQ(Utf8(calculator_.Evaluate(u"arcsin(1)").text), "1.5707963267949");
    calculator_.SetAngleUnit(AngleUnit::Degrees);
    EXPECT_EQ(Utf8(calculator_.Evaluate(u"arcsin(1)").text), "90");
}

TEST_F(CalculatorTest, EachCommandReseedsFromTheClockAndADrawFollowsTheLastReseed) {
    const std::uint64_t atStart = clockSeeds_;
    calculator_.Evaluate(u"2+3");
    EXPECT_EQ(clockSeeds_, atStart + 1); // the rewriting's reseed
    EXPECT_EQ(Utf8(calculator_.Rewrite(u"rnd")), "RND(1)");
    EXPECT_EQ(clockSeeds_, atStart + 2);

    // RND reseeds once more: its number is the first of the sequence of that last seed.
    const double drawn = calculator_.Evaluate(u"rnd").value;
    EXPECT_EQ(clockSeeds_, atStart + 4);
    RandomGenerator fromLastSeed([last = clockSeeds_] { return last; });
    EXPECT_EQ(drawn, fromLastSeed.Next());
    // A reseed without a draw leaves the current number: RAND(0) repeats it (a typed
    // "rnd(0)" would become RND(1)*(0)).
    EXPECT_EQ(calculator_.Evaluate(u"rand(0)").value, drawn);
}

// ANS is the value of the last command that gave one, read wherever the rewriting would
// read the name ANS: in any case, across spaces, never as part of a longer name.
TEST_F(CalculatorTest, AnsStandsForTheLastValueAndAnErrorKeepsIt) {
    struct Step {
        std::u16string_view field;
        std::string shown;
        std::string handedOn; // what WithAnswer gives for the field
    };
    const std::vector<Step> steps = {
        {u"ans", "Error: wrong syntax", "ans"}, // no value yet
        {u"2+3", "5", "2+3"},
        {u"ans*2", "10", "(5)*2"},
        {u"1/0", "Error", "1/0"},
        {u"ANS + 1", "11", "(10)+1"},            // the error kept 10
        {u"a ns-1", "10", "(11)-1"},            // the rewriting drops spaces within names too
        {u"sqr(Ans)", "3.16227766016838", "sqr((10))"},
        {u"ansi", "Error: wrong syntax", "ansi"}, // a longer name is no ANS
        {u"x ans", "Error: wrong syntax", "x ans"},
        {u"-ans/4", "-0.790569415042095", "-(3.1622776601683795)/4"},
        {u"ans*4", "-3.16227766016838", "(-0.7905694150420949)*4"},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Utf8(calculator_.WithAnswer(step.field)), step.handedOn) << Utf8(step.field);
        const EvaluateResult result = calculator_.Evaluate(calculator_.WithAnswer(step.field));
        EXPECT_EQ(Utf8(result.text), step.shown) << Utf8(step.field);
    }
    ASSERT_TRUE(calculator_.Answer());
    EXPECT_EQ(*calculator_.Answer(), -std::sqrt(10.0) / 4 * 4);
}

// A sum of one repeated unit: its rewriting grows the text by more than 400 characters
// for the larger counts, and still every unit reaches the engine rewritten.
TEST_F(CalculatorTest, LongSumsOfRewrittenUnitsHaveTheirValueOnBothSidesOfFourHundredCharactersOfGrowth) {
    calculator_.Variables().Set(u'a', 2);
    calculator_.Variables().Set(u'x', 3);
    struct Case {
        std::u16string_view unit;
        double value; // of one unit
    };
    const std::vector<Case> units = {
        {u"pi", 3.14159265358979}, {u"e", 2.71828182845905}, {u"a", 2},   {u"a*x", 6},
        {u"|-1|", 1},              {u"[1]", 1},              {u"1E5", 1e5}, {u"DAY*0", 0},
    };
    for (const Case& u : units) {
        for (int count : {10, 60, 140, 400, 2000}) {
            std::u16string field(u.unit);
            for (int i = 1; i < count; ++i) field.append(u"+").append(u.unit);
            const EvaluateResult result = calculator_.Evaluate(field);
            EXPECT_EQ(result.error, EvalErrorCode::None) << Utf8(u.unit) << " x " << count << ": " << Utf8(result.text);
            EXPECT_NEAR(result.value, u.value * count, 1e-9 * std::max(1.0, u.value * count))
                << Utf8(u.unit) << " x " << count;
        }
    }
}

} // namespace
} // namespace sw
