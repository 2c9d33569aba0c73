// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using sw::EvalErrorCode;
using swtest::Utf8;
using swtest::EngineFixture;

struct ShownRow {
    const char* input;
    const char* shown;
};

TEST(Evaluate, ShowsTheTextOfEachGrammarCase) {
    const ShownRow rows[] = {
        {"3+4*2", "11"},
        {"2*3^2", "18"},
        {"8/2/2", "2"},
        {"1-2*3", "-5"},
        {"-2^2", "-4"},
        {"-(8)^2", "-64"},
        {"2^3^2", "Error: wrong syntax"},
        {"(2^3)^2", "64"},
        {"2^(3^2)", "512"},
        {"2*-3", "Error: wrong syntax"},
        {"2*(-3)", "-6"},
        {"2^-1", "Error: wrong syntax"},
        {"2^(-1)", "0.5"},
        {"+3", "3"},
        {"*3", "0"},
        {"--3", "Error: wrong syntax"},
        {"2+-3", "Error: wrong syntax"},
        {"3*", "Error: wrong syntax"},
        {"()", "Error: wrong syntax"},
        {"((2))", "2"},
        {"(1+2", "Error: wrong syntax"},
        {"((1+2)", "Error: sign or bracket placement"},
        {"1+2)", "Error: bracket placement"},
        {"(1+2))", "Error: bracket placement"},
        {"(1+2)(3)", "Error: wrong syntax"},
        {"2(3)", "Error: wrong syntax"},
        {"(2)3", "Error: sign or bracket placement"},
        {"1.2.3", "Error: decimal separator placement"},
        {"4/1.2.3", "Error: decimal separator placement"},
        {"12.", "12"},
        {"007", "7"},
        {".5", "Error: sign or bracket placement"},
        {"2*.5", "Error: sign or bracket placement"},
        {"1E5", "Error: sign or bracket placement"},
        {"1/0", "Error"},
        {"0/0", "Error"},
        {"(-8)^(1/3)", "Error"},
        {"(-2)^3", "-8"},
        {"0^0", "1"},
        {"0^0.5", "0"},
        {"0^3", "0"},
        {"10^309", "Error"},
        {"10^308*10", "Error"},
        {"10^308+10^308", "Error"},
        {"FOO(1)", "Error: wrong syntax"},
        {"2*FOO(1)", "Error: wrong syntax"},
        {"6/FOO(1)", "Error"},
        {"SIN(30)^2", "0.25"},
        {"-SIN(30)", "-0.5"},
        {"SIN(30", "Error: sign or bracket placement"},
        {"SIN", "Error: wrong syntax"},
        {"(", "Error: sign or bracket placement"},
        {")", "Error: bracket placement"},
        {"-", "Error: wrong syntax"},
        // Normalisation and literals
        {"1.5", "1.5"},
        {"1,5", "1.5"},
        {" 2 + 3 ", "5"},
        {"2 3", "23"},
        {"1.000", "1"},
        {"", "Error: wrong syntax"},
        {"1/3", "0.333333333333333"},
        {"2^(0-1000)", "9.33263618503219E-302"},
    };
    EngineFixture f;
    for (const ShownRow& r : rows) {
        EXPECT_EQ(f.Show(r.input), r.shown) << "input '" << r.input << "'";
    }
}

// Which code remains follows from the order in which the checks write; these pin it down
// where a running scan or a shortcut could easily change it.
struct CodeRow {
    const char* input;
    EvalErrorCode code;
};

TEST(Evaluate, KeepsTheLastWrittenErrorCode) {
    using enum EvalErrorCode;
    const CodeRow rows[] = {
        // The split of a sum writes its bracket error before any term is read.
        {"1.2.3+1)", ErrBracket},
        {"1.2.3*1)", ErrBracket},
        {"1.2.3+(1))", ErrBracket},
        // ...but once the decimal separator error stands, nothing replaces it.
        {"1.2.3+(1))+FOO(1)", ErrBracket},
        {"(1.2.3)+(1+2))", ErrBracket},
        {"(1.2.3)*(1+2))", ErrBracket},
        {"(1.2.3)^(2))", ErrBracket},
        {"1.2.3+(4", ErrDecimalSeparator},
        {"1.2.3^FOO(1)", ErrDecimalSeparator},
        {"FOO(1.2.3)", ErrDecimalSeparator},
        {"FOO(1)+1.2.3", ErrSyntax},
        // Unbalanced brackets at every level
        {"((1)+2))", ErrBracket},
        {"(1+(2)))*3", ErrBracket},
        {"2*(3+4))", ErrBracket},
        {"2^(3+4))", ErrBracket},
        {"(1+2)*(3", ErrSignOrBracket},
        {"(1+2)*(3+4", ErrSyntax},
        {"(1+2)*((3)", ErrSignOrBracket},
        {"(1+2)^(3", ErrSyntax},
        {"2^((3)", ErrSyntax},
        {"((((1)", ErrSyntax},
        {"1)+(2", ErrBracket},
        {"1+(2))+(3", ErrBracket},
        {"(()", ErrSignOrBracket},
        {"SIN((30)", ErrSignOrBracket},
        {"SIN(30))", ErrBracket},
        {"SIN(1+2))*3", ErrBracket},
        {"(2)SIN(3)", ErrSignOrBracket},
        // An operator inside an unclosed bracket is no split point, so the ")" later on
        // belongs to the bracket and no bracket error is written.
        {"(1+2*3", ErrSyntax},
        // After an error, the power and the trailing-text checks of a factor still run.
        {"FOO(1)^2X", ErrSyntax},
        {"(1/0)^2", ErrArithmetic},
        {"0^(0-1)", ErrArithmetic},
        // A failing power ends its factor: the text after it is not checked.
        {"0^(0-1)5", ErrArithmetic},
        {"2^1024", ErrArithmetic},
        {"SIN(1/0)", ErrArithmetic},
        {"SIN(SQR(0-1))", ErrArithmetic},
        {"1/0+FOO(1)", ErrArithmetic},
        {"FOO(1)+1/0", ErrSyntax},
    };
    EngineFixture f;
    for (const CodeRow& r : rows) {
        EXPECT_EQ(f.ErrorOf(r.input), r.code) << "input '" << r.input << "'";
    }
}

TEST(Evaluate, CatchersDecideWhichPartBecomesZero) {
    EngineFixture f;
    // A failing power makes only its factor 0; the product goes on with it.
    EXPECT_EQ(f.Value("1+2*(0^(0-1))"), 1.0);
    // A failing product is 0 as a whole, the rest of the sum stays.
    EXPECT_EQ(f.Value("5+2*3*(1/0)"), 5.0);
    // A failing application is 0; the enclosing sum goes on.
    EXPECT_EQ(f.Value("7+SQR(0-1)*2"), 7.0);
    // A literal beyond the Double range ends the product that reads it.
    std::string huge = "3+2*";
    huge.append(400, '9');
    EXPECT_EQ(f.Value(huge), 3.0);
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::ErrArithmetic);
    // The outermost sum's overflow is caught by Result: 0 for all.
    EXPECT_EQ(f.Value("10^308+10^308"), 0.0);
    EXPECT_FALSE(f.evaluator.Assigned());
    // A literal too small for a Double is 0, no failure.
    std::string tiny = "0.";
    tiny.append(400, '0').append("1");
    EXPECT_EQ(f.Value(tiny), 0.0);
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::None);
}

// An arithmetic failure ends every step between it and its catcher: nothing after it in
// the failing part is read or checked, so no later error replaces its code or its cause.
TEST(Evaluate, AFailureEndsEverythingUpToItsCatcher) {
    const struct {
        const char* input;
        double value;
        EvalErrorCode code;
        sw::ErrorCause cause;
    } rows[] = {
        // A bracket's sum overflows: its factor ends before the power and its operand.
        {"2+(10^308+10^308)^1,2,3", 2.0, EvalErrorCode::ErrArithmetic, sw::ErrorCause::Overflow},
        {"2+(10^308+10^308)5", 2.0, EvalErrorCode::ErrArithmetic, sw::ErrorCause::Overflow},
        // The sum ends at the term that overflowed.
        {"2+(10^308+10^308-1,2,3)", 2.0, EvalErrorCode::ErrArithmetic, sw::ErrorCause::Overflow},
        // A failing operator ends its product.
        {"2+1/0*1,2,3", 2.0, EvalErrorCode::ErrArithmetic, sw::ErrorCause::DivisionByZero},
        {"2+1/0*FOO(1)", 2.0, EvalErrorCode::ErrArithmetic, sw::ErrorCause::DivisionByZero},
        // A failing argument ends the application before its name is looked up.
        {"2+FOO(10^308+10^308)", 2.0, EvalErrorCode::ErrArithmetic, sw::ErrorCause::Overflow},
    };
    EngineFixture f;
    for (const auto& r : rows) {
        EXPECT_EQ(f.Value(r.input), r.value) << "input '" << r.input << "'";
        EXPECT_EQ(f.evaluator.ErrorCode(), r.code) << "input '" << r.input << "'";
        EXPECT_EQ(f.evaluator.Detail().cause, r.cause) << "input '" << r.input << "'";
    }
}

TEST(Evaluate, SetsErrorAssignedAndValueAfterEachEvaluation) {
    EngineFixture f;
    EXPECT_FALSE(f.evaluator.Assigned());
    f.Value("2*(3+4");
    EXPECT_FALSE(f.evaluator.Assigned());
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::ErrSyntax);
    EXPECT_EQ(f.Value("2*3"), 6.0);
    EXPECT_TRUE(f.evaluator.Assigned());
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::None);
    // Result evaluates the stored text again.
    f.evaluator.Expression(u"1 + 1");
    EXPECT_EQ(f.evaluator.Result(), 2.0);
}

TEST(Evaluate, SilentLeavesTheResultFieldButSetsTheFields) {
    EngineFixture f;
    EXPECT_EQ(f.Show("1+1"), "2");
    EXPECT_EQ(f.evaluator.Evaluate(u"2*(3+4", true), 0.0);
    EXPECT_EQ(Utf8(f.evaluator.Shown()), "2");
    EXPECT_FALSE(f.evaluator.Assigned());
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::ErrSyntax);
    EXPECT_EQ(f.evaluator.Evaluate(u"4*5", true), 20.0);
    EXPECT_EQ(Utf8(f.evaluator.Shown()), "2");
    EXPECT_TRUE(f.evaluator.Assigned());
}

TEST(Evaluate, WritesWithTheGivenDecimalSeparator) {
    EngineFixture f;
    f.evaluator.Context().decimalSeparator.assign(1, u','); // GCC 12 warns falsely on = u","
    EXPECT_EQ(f.Show("1.5"), "1,5");
    EXPECT_EQ(f.Show("1/0"), "Error");
}

TEST(Expression, IsStoredNormalised) {
    EngineFixture f;
    f.evaluator.Expression(u"sin(1.5) + 2");
    EXPECT_EQ(Utf8(f.evaluator.Expression()), "SIN(1,5)+2");
    // Every letter from a to z, the last included.
    f.evaluator.Expression(u"abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(Utf8(f.evaluator.Expression()), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Only the space character goes; tabs and other letters are kept as they are.
    f.evaluator.Expression(u"a\tb  c.d\u00e9");
    EXPECT_EQ(f.evaluator.Expression(), u"A\tBC,D\u00e9");
    // Its own text, read back and set again, stays the same.
    f.evaluator.Expression(u"2 * 3.5");
    f.evaluator.Expression(f.evaluator.Expression());
    EXPECT_EQ(Utf8(f.evaluator.Expression()), "2*3,5");
    EXPECT_EQ(f.evaluator.Evaluate(f.evaluator.Expression(), true), 7.0);
    // Setting the text touches neither the code nor the flag.
    f.Value("1/0");
    f.evaluator.Expression(u"1");
    EXPECT_EQ(f.evaluator.ErrorCode(), EvalErrorCode::ErrArithmetic);
}

TEST(ReplaceText, ReplacesUntilNoOccurrenceIsLeft) {
    struct Row {
        std::u16string_view source, replace, insert, expected;
    };
    const Row rows[] = {
        {u"a b c", u" ", u"", u"abc"},
        {u"x", u"", u"y", u"x"},
        {u"x", u"x", u"x", u"x"},
        {u"A.B.C", u".", u",", u"A,B,C"},
        {u"a", u"A", u"b", u"a"},
        {u"  ", u" ", u"", u""},
        // Each search starts again at the first character, so a removal can join a new
        // occurrence from the text around it.
        {u"aabb", u"ab", u"", u""},
        {u"aab", u"ab", u"b", u"b"},
        {u"xaab", u"ab", u"ba", u"xbaa"},
        // An insert that holds the searched text would be found forever: each occurrence of
        // the source is replaced once instead.
        {u"a.b", u".", u"..", u"a..b"},
        {u"aa", u"a", u"ba", u"baba"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(sw::Evaluator::ReplaceText(r.source, r.replace, r.insert), r.expected)
            << Utf8(r.source) << " / " << Utf8(r.replace) << " / " << Utf8(r.insert);
    }
}

TEST(ErrorText, MapsEachCode) {
    EXPECT_EQ(Utf8(sw::ErrorText(1)), "Error: decimal separator placement");
    EXPECT_EQ(Utf8(sw::ErrorText(2)), "Error: wrong syntax");
    EXPECT_EQ(Utf8(sw::ErrorText(4)), "Error: sign or bracket placement");
    EXPECT_EQ(Utf8(sw::ErrorText(8)), "Error: bracket placement");
    EXPECT_EQ(Utf8(sw::ErrorText(16)), "Error");
    EXPECT_EQ(Utf8(sw::ErrorText(3)), "Error");
}

} // namespace
