// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Chars.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace sw {

// Positions inside the engine are 16-bit, so a longer text is not evaluated (Evaluate
// records ErrTooLong).
inline constexpr std::size_t kMaxExpressionLength = 32767;
// The deepest nesting of brackets (or function applications) a text of that length can
// hold; the evaluation sets no lower limit and sizes its stack for it.
inline constexpr int kMaxNestingDepth = static_cast<int>(kMaxExpressionLength / 2);

// The value of Evaluator::Error(). Single codes, never combined: each write replaces the
// last, except that ErrDecimalSeparator stays once written. The numbers are those Error()
// reports and ErrorText() reads, which callers compare and print, so they keep these values.
enum class EvalErrorCode : std::int32_t {
    None = 0,
    ErrDecimalSeparator = 1, // a second decimal separator in one literal; sticky once written
    ErrSyntax = 2,           // text after a factor, a bad operand, an unknown function name
    ErrSignOrBracket = 4,    // a first operand followed by something other than "^"
    ErrBracket = 8,          // a ")" that closes nothing, or a "(" that is never closed
    ErrArithmetic = 16,      // division by zero, overflow, no real result, range of a conversion
    ErrTooLong = 32,         // a text longer than kMaxExpressionLength, which is not evaluated
};

// Why the engine recorded its error code: beside the code, never in its place, so that the
// code and its text stay what they are. ErrorCauseText says each in words.
enum class ErrorCause {
    None,
    SecondSeparator,  // ErrDecimalSeparator
    TrailingText,     // ErrSyntax: text after a factor
    MissingOperand,   // ErrSyntax: an empty operand
    NotAnOperand,     // ErrSyntax: neither a number, a bracket nor a name followed by "("
    UnknownName,      // ErrSyntax
    NoSuchConstant,   // ErrSyntax: CONST of a number no constant has
    OperatorExpected, // ErrSignOrBracket
    UnclosedBracket,  // ErrBracket: a "(" without its ")"
    UnopenedBracket,  // ErrBracket: a ")" that closes nothing
    DivisionByZero,   // ErrArithmetic from here on
    Domain,           // outside the function's domain: log(0), sqr(-1)
    NoRealPower,      // a negative base with a fractional exponent, 0 to a negative power
    Overflow,         // beyond the Double range
    OutOfRange,       // a whole-number conversion or a base out of range
    TooLong,          // longer than kMaxExpressionLength
    TooDeep,          // nested deeper than the evaluation can go
    OutOfMemory,
};

// The cause of the last error and where it lies: a position counted from 0 in the
// engine's normalised text, at most its length.
struct ErrorDetail {
    ErrorCause cause = ErrorCause::None;
    std::size_t position = 0;
};

enum class AngleUnit { Degrees, Radians };

// The letters of the user variables, in load/save/list order; "e" is the constant e.
inline constexpr std::array<char, 25> VariableLetters = {'a', 'b', 'c', 'd', 'f', 'g', 'h', 'i', 'j',
                                                         'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's',
                                                         't', 'u', 'v', 'w', 'x', 'y', 'z'};

// Index of a variable letter (either case) in VariableLetters, or -1 (also for "e"/"E").
constexpr int VariableIndex(char16_t letter) {
    letter = AsciiLower(letter);
    if (letter < u'a' || letter > u'z' || letter == u'e') return -1;
    return letter < u'e' ? letter - u'a' : letter - u'a' - 1;
}

// The 25 user variables, all 0 at start; one set for the whole run, owned by the program.
// Set marks a variable as assigned in this run, so that a save writes it; loading fills
// values directly and marks nothing.
struct UserVariables {
    std::array<double, 25> values{};
    std::uint32_t assigned = 0; // bit i: VariableLetters[i] was Set

    double Get(char16_t letter) const {
        const int i = VariableIndex(letter);
        return i < 0 ? 0.0 : values[static_cast<std::size_t>(i)];
    }
    void Set(char16_t letter, double value) {
        const int i = VariableIndex(letter);
        if (i < 0) return;
        values[static_cast<std::size_t>(i)] = value;
        assigned |= std::uint32_t{1} << i;
    }
    bool Assigned(char16_t letter) const {
        const int i = VariableIndex(letter);
        return i >= 0 && (assigned >> i & 1) != 0;
    }
};

} // namespace sw
