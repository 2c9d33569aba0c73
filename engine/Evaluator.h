// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ArithmeticFailure.h"
#include "engine/CheckedMath.h"
#include "engine/Clock.h"
#include "engine/DeepStack.h"
#include "engine/EngineTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

class RandomGenerator;

// What the owner of an Evaluator hands in; the engine reaches for nothing else.
// The angle unit is a plain value: the owner sets it when the user changes it.
struct EvaluatorContext {
    AngleUnit angleUnit = AngleUnit::Degrees;  // for the circular functions and their inverses
    const UserVariables* variables = nullptr;  // read by the single-letter names
    Clock clock;                               // date and time functions
    RandomGenerator* random = nullptr;         // RND, RNDN
    std::u16string decimalSeparator = u".";    // for the number-to-text rule
};

class Evaluator {
public:
    explicit Evaluator(EvaluatorContext context);
    ~Evaluator();
    Evaluator(Evaluator&&) noexcept;
    Evaluator& operator=(Evaluator&&) noexcept;

    // Stores the normalised form: spaces removed, upper case, every "." made ",".
    void Expression(std::u16string_view text);
    const std::u16string& Expression() const { return expression_; }
    // The error code of the last Result: 0 or one EvalErrorCode value.
    std::int32_t Error() const { return error_; }
    EvalErrorCode ErrorCode() const { return static_cast<EvalErrorCode>(error_); }
    // Why the last Result recorded its error code, and where in Expression(); no cause
    // when the code is 0.
    const ErrorDetail& Detail() const { return detail_; }
    // Evaluates the stored text; the value is meaningless when Error() is not 0.
    double Result();
    bool Assigned() const { return assigned_; }
    // Sets the expression, reads Result and, unless silent, makes the value (by the
    // number-to-text rule) or the error text the shown text. Returns the last value
    // whatever the error code.
    double Evaluate(std::u16string_view text, bool silent);
    // What the last Evaluate that was not silent showed; empty before the first.
    const std::u16string& Shown() const { return shown_; }

    // Replaces the first occurrence of toReplace in text by replacement, then the first in
    // the text that gives, searching from its start each time, until none is left: an
    // occurrence that a replacement joins from the text around it is replaced too ("aab",
    // "ab", "b" gives "b"). When replacement holds toReplace, which would never end, each
    // occurrence in text is replaced once, from left to right. An empty toReplace, or one
    // equal to replacement, leaves the text as it is.
    static std::u16string ReplaceText(std::u16string_view text, std::u16string_view toReplace,
                                      std::u16string_view replacement);

    EvaluatorContext& Context() { return context_; }
    const EvaluatorContext& Context() const { return context_; }

private:
    using Text = std::u16string_view; // always a view into expression_
    class Pieces;

    static void RemoveSpaces(std::u16string_view text, std::u16string& out);
    double EvalTop();
    // Runs step and gives its value; when an arithmetic failure ends it, records
    // ErrArithmetic and gives none. The catchers of the evaluation, listed in Evaluator.cpp.
    // `where` is the text a failure is placed at, read when it happens, unless the failure
    // itself knows its place.
    template <class Step>
    std::optional<double> Guarded(Step step, const Text& where);
    double EvalSum(Text text);
    double EvalProduct(Text text);
    // acc combined with v by op; a failure becomes the pending one.
    double Combine(double acc, char16_t op, double v);
    // Records the pending failure, unless one is pending already, and gives 0, the value the
    // failing step returns.
    double Fail(ErrorCause cause, std::size_t position = ArithmeticFailure::kNoPosition);
    bool Failing() const { return pending_.cause != ErrorCause::None; }
    // Records the pending failure as the catcher at `where` records it, and clears it.
    [[gnu::cold, gnu::noinline]] void CatchPending(Text where);
    double EvalFactor(Text text, char16_t& op);
    double EvalOperand(Text& rest);
    double ReadNumber(Text& text);
    Text ExtractBracket(Text& text);
    Text SplitFunction(Text& text, Text& args);
    double EvalFunction(Text name, Text args);

    void SetError(EvalErrorCode code, ErrorCause cause, std::size_t position);
    void SetError(EvalErrorCode code, ErrorCause cause, Text at) { SetError(code, cause, OffsetOf(at)); }
    std::size_t OffsetOf(Text text) const { return static_cast<std::size_t>(text.data() - expression_.data()); }
    // Writes the normalised form of from[0..n) without its spaces to the front of
    // expression_ (which holds at least n characters; from may be expression_ itself) and
    // matches its brackets. Returns the length written.
    std::size_t MatchBrackets(const char16_t* from, std::size_t n);
    RandomGenerator& Random();

    EvaluatorContext context_;
    bool assigned_ = false;
    std::u16string expression_;
    double lastValue_ = 0.0;
    std::int32_t error_ = 0;
    ErrorDetail detail_;
    // An arithmetic failure on its way to the nearest catcher; cause None when there is none.
    ArithmeticFailure pending_{ErrorCause::None};

    // For each "(" of expression_ the index of its matching ")", or -1; computed once per
    // evaluation so that no level rescans a bracket group it skips.
    std::vector<std::int32_t> match_;
    int depth_ = 0;                             // deepest nesting of matched brackets
    bool strayClose_ = false;                   // a ")" that closes nothing
    std::size_t strayCloseAt_ = 0;              // the first such ")"
    std::string scratch_;                       // ASCII form of a literal being read
    std::u16string shown_;                      // the shown text, its storage kept for the next
    std::unique_ptr<RandomGenerator> ownRandom_; // used when the context hands in none
    DeepStack deepStack_;                        // where the evaluation runs
};

// The text Evaluate shows for an error code other than 0 (empty for 0).
std::u16string_view ErrorText(std::int32_t code);

// The cause of an error in a few words, such as "division by zero" (empty for None); a
// text for translation in the context "sumwright-eval".
const char* ErrorCauseText(ErrorCause cause);

} // namespace sw
