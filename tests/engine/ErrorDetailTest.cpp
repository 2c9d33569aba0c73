// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cause and place the engine gives beside its error code.
#include "tests/engine/EngineFixture.h"

#include "engine/Evaluator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sw::ErrorCause;
using sw::EvalErrorCode;
using swtest::EngineFixture;

struct DetailRow {
    std::string expression; // in the engine's form: the position counts in this text
    EvalErrorCode code;
    ErrorCause cause;
    std::size_t position;
};

TEST(ErrorDetail, NamesTheCauseAndPlaceOfEachKindOfError) {
    using enum ErrorCause;
    const DetailRow rows[] = {
        {"1+2", EvalErrorCode::None, None, 0},
        {"2*(1/0)", EvalErrorCode::ErrArithmetic, DivisionByZero, 4},
        {"1+LOG(0)", EvalErrorCode::ErrArithmetic, Domain, 2},
        {"SQR(0-1)", EvalErrorCode::ErrArithmetic, Domain, 0},
        {"1+10^308*10", EvalErrorCode::ErrArithmetic, Overflow, 8},
        {"1+10^308+10^308", EvalErrorCode::ErrArithmetic, Overflow, 8},
        {"(0-8)^(1/3)", EvalErrorCode::ErrArithmetic, NoRealPower, 5},
        {"1+FOO(2)", EvalErrorCode::ErrSyntax, UnknownName, 2},
        {"CONST(99)", EvalErrorCode::ErrSyntax, NoSuchConstant, 0},
        {"3^", EvalErrorCode::ErrSyntax, MissingOperand, 2},
        // What the checks after a failed operand find follows from it: the code is theirs,
        // the cause stays the first.
        {"2+PI", EvalErrorCode::ErrSyntax, NotAnOperand, 2},
        {"2(3)", EvalErrorCode::ErrSyntax, OperatorExpected, 1},
        {"2(3)^2", EvalErrorCode::ErrSyntax, OperatorExpected, 1},
        {"2^3^2", EvalErrorCode::ErrSyntax, TrailingText, 3},
        {"1+2)*3", EvalErrorCode::ErrBracket, UnopenedBracket, 3},
        // The check after an unclosed "(" replaces its code; the bracket stays the cause.
        {"1+2*(3+4", EvalErrorCode::ErrSyntax, UnclosedBracket, 4},
        {"1/0*(2", EvalErrorCode::ErrArithmetic, DivisionByZero, 1},
        // Once the separator error stands, later errors change neither code nor cause.
        {"1,2,3+FOO(1)", EvalErrorCode::ErrDecimalSeparator, SecondSeparator, 3},
        {std::string(40000, '1'), EvalErrorCode::ErrTooLong, TooLong, 32767},
    };
    EngineFixture f;
    for (const DetailRow& row : rows) {
        SCOPED_TRACE(row.expression.substr(0, 40));
        EXPECT_EQ(f.ErrorOf(row.expression), row.code);
        EXPECT_EQ(f.evaluator.Detail().cause, row.cause);
        EXPECT_EQ(f.evaluator.Detail().position, row.position);
        EXPECT_EQ(std::string_view(sw::ErrorCauseText(row.cause)).empty(), row.cause == None);
    }
}

TEST(ErrorDetail, IsClearedByTheNextEvaluation) {
    EngineFixture f;
    f.ErrorOf("1/0");
    EXPECT_EQ(f.evaluator.Detail().cause, ErrorCause::DivisionByZero);
    f.ErrorOf("1/2");
    EXPECT_EQ(f.evaluator.Detail().cause, ErrorCause::None);
}

} // namespace
