// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EvaluateCommand.h"
#include "Evaluator.h"
#include "RandomGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

std::string Utf8(std::u16string_view s) { return {s.begin(), s.end()}; } // test texts are ASCII

class RunEvaluateCommandTest : public ::testing::Test {
protected:
    RunEvaluateCommandTest()
        : random_([] { return std::uint64_t{99}; }),
          evaluator_(EvaluatorContext{
              .variables = &variables_,
              .clock = [] { return LocalDateTime{}; },
              .random = &random_,
              .decimalSeparator = u".",
          }) {}

    std::string Shown() const { return Utf8(evaluator_.Shown()); }

    UserVariables variables_;
    RandomGenerator random_;
    Evaluator evaluator_;
};

TEST_F(RunEvaluateCommandTest, ShowsWhatTheEngineMakesOfTheRewrittenFieldText) {
    variables_.Set(u'a', 0.5);
    variables_.Set(u'x', 3);
    struct Case {
        std::u16string_view field;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {u"2 * sin(30) + a", "1.5"},
        {u"[1+2](3)", "9"},
        {u"|-2|*|3|", "6"},
        {u"1.5e+3", "1500"},
        {u"x^2", "9"},
        {u".5*2", "1"},
        {u"2+", "Error: wrong syntax"},
        {u"", "Error: wrong syntax"},
    };
    for (const Case& c : cases) {
        RunEvaluateCommand(evaluator_, c.field, random_);
        EXPECT_EQ(Shown(), c.shown) << "field text: " << Utf8(c.field);
    }
}

TEST_F(RunEvaluateCommandTest, ReturnsTheValueAndLeavesTheErrorStateInTheEvaluator) {
    EXPECT_EQ(RunEvaluateCommand(evaluator_, u"2*3", random_), 6.0);
    EXPECT_EQ(evaluator_.Error(), 0);
    RunEvaluateCommand(evaluator_, u"1/0", random_);
    EXPECT_NE(evaluator_.Error(), 0);
    EXPECT_FALSE(evaluator_.Assigned());
}

TEST_F(RunEvaluateCommandTest, ReadsTheAngleUnitAtEveryRun) {
    RunEvaluateCommand(evaluator_, u"cos(180)", random_);
    EXPECT_EQ(Shown(), "-1");
    evaluator_.Context().angleUnit = AngleUnit::Radians;
    RunEvaluateCommand(evaluator_, u"cos(pi)", random_);
    EXPECT_EQ(Shown(), "-1");
}

} // namespace
} // namespace sw
