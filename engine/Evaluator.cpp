// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluation of a normalised text (upper case, no spaces, "," the only decimal
// separator), recursively, on the text itself: no tokens, no syntax tree.
//
//   sum      = product {("+" | "-") product}
//   product  = factor {("*" | "/") factor}
//   factor   = ["-" | "+" | "*" | "/"] operand ["^" operand]
//   operand  = "(" sum ")" | literal | name "(" argument ")"
//   literal  = digit {digit} ["," {digit}]
//   name     = everything up to the first "(", when the operand begins with neither a
//              digit nor "(" (an empty operand included)
//
// A sum and a product split their text at their two operators outside brackets; each
// operator stays at the front of the piece it begins, and one in the first position is the
// piece's own sign. So "^" binds tightest and does not chain (2^3^2 is a syntax error), a
// leading "-" negates the whole factor, power included (-2^2 is -4), and no sign may follow
// "*", "/" or "^" (2*-3 is a syntax error).
//
// Brackets are matched once, when the text is set, so a scan passes over a bracket group in
// one step. A "(" never closed ends a split (all after it lies inside brackets), and
// reading its group records ErrBracket. A ")" that closes nothing would end the split of
// the whole text into terms with ErrBracket before any term is evaluated, every term then
// being 0; Result gives that outcome without the evaluation. Inside a bracket, which is
// matched, no such ")" can be.
//
// A problem is recorded as an error code and the evaluation goes on with 0 for the part that
// failed; once a code is recorded, products, factors and function applications return 0
// without work, while sums and their scans go on.
//
// An arithmetic failure (ArithmeticFailure, from the checked operations) ends the work up to
// the nearest of these catchers, which records ErrArithmetic; what becomes 0:
//   Result        the whole expression: an overflow of the outermost sum
//   EvalProduct   the whole product: its own operations, and what its factors let pass,
//                 a literal beyond the Double range or the sum inside a bracket
//   EvalFactor    the factor, when its power fails; its operator stays set and the text
//                 after the power is not checked
//   EvalFunction  the application: the evaluation of its argument and the function
// Which code remains, and which part is 0, follows from where these sit: each goes
// through Guarded, and moving one changes results.
//
// The failures of the evaluation's own arithmetic (the operators, the power, a sum beyond
// the range) are not thrown but carried as a value: the failing step records it as the
// pending failure and returns 0, and every step between it and the nearest catcher
// returns at once without further work, as an exception would pass through it. Guarded
// takes a pending failure as it takes a thrown one. The functions and the reading of
// literals throw.

#include "engine/Evaluator.h"

#include "engine/ArithmeticFailure.h"
#include "engine/CheckedMath.h"
#include "engine/Chars.h"
#include "engine/ForTranslation.h"
#include "engine/FunctionRegistry.h"
#include "engine/NumberToText.h"
#include "engine/RandomGenerator.h"
#include "engine/TextToNumber.h"

#include <array>
#include <cmath>
#include <functional>
#include <new>

namespace sw {
namespace {

constexpr std::int32_t Code(EvalErrorCode code) { return static_cast<std::int32_t>(code); }
// Upper case for a to z, and "," for every "."; a table for the ASCII codes, beyond which
// every code stays as it is.
constexpr char16_t kAsciiEnd = 128;
constexpr std::array<char16_t, kAsciiEnd> kNormalised = [] {
    std::array<char16_t, kAsciiEnd> t{};
    for (char16_t c = 0; c < kAsciiEnd; ++c) t[c] = AsciiUpper(c);
    t[u'.'] = u',';
    return t;
}();
char16_t Normalised(char16_t c) { return c < kAsciiEnd ? kNormalised[c] : c; }
// The operators and "(" lie among the codes "(" to "/": one test passes over every other.
bool IsBracketOrOperator(char16_t c) { return static_cast<char16_t>(c - u'(') <= u'/' - u'('; }
constexpr std::size_t kNoCut = static_cast<std::size_t>(-1);

} // namespace

Evaluator::Evaluator(EvaluatorContext context) : context_(std::move(context)) {}
Evaluator::~Evaluator() = default;
Evaluator::Evaluator(Evaluator&&) noexcept = default;
Evaluator& Evaluator::operator=(Evaluator&&) noexcept = default;

void Evaluator::RemoveSpaces(std::u16string_view text, std::u16string& out) {
    const std::size_t first = out.size();
    out.resize(first + text.size());
    char16_t* to = out.data() + first;
    for (char16_t c : text) {
        *to = c;
        to += c != u' ';
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

void Evaluator::Expression(std::u16string_view text) {
    // The same as ReplaceText(UpperCase(RemoveSpaces(text)), ".", ","), in one buffer.
    const std::less<const char16_t*> before;
    if (!before(text.data(), expression_.data()) && before(text.data(), expression_.data() + expression_.size())) {
        const std::u16string copy(text); // the text read back and set again
        return Expression(copy);
    }
    if (text.size() <= kMaxExpressionLength) {
        // Removing spaces only shortens the text, so it will be evaluated: one pass copies,
        // normalises and matches the brackets.
        expression_.resize(text.size());
        expression_.resize(MatchBrackets(text.data(), text.size()));
        return;
    }
    expression_.clear();
    RemoveSpaces(text, expression_);
    if (expression_.size() > kMaxExpressionLength) {
        for (char16_t& c : expression_) c = Normalised(c);
        return;
    }
    MatchBrackets(expression_.data(), expression_.size()); // in place: the text has no spaces left
}

double Evaluator::Result() {
    error_ = 0;
    detail_ = {};
    pending_.cause = ErrorCause::None;
    double value = 0.0;
    if (expression_.size() > kMaxExpressionLength) {
        SetError(EvalErrorCode::ErrTooLong, ErrorCause::TooLong, kMaxExpressionLength);
    } else if (strayClose_) {
        // The split into terms would stop at the ")" with ErrBracket and every term be 0.
        SetError(EvalErrorCode::ErrBracket, ErrorCause::UnopenedBracket, strayCloseAt_);
    } else {
        auto evaluate = [this, &value] { value = EvalTop(); };
        // Without a stack deep enough the text cannot be evaluated safely.
        if (!deepStack_.Run(depth_, evaluate)) SetError(EvalErrorCode::ErrArithmetic, ErrorCause::TooDeep, 0);
    }
    lastValue_ = value;
    assigned_ = error_ == 0;
    return value;
}

double Evaluator::EvalTop() {
    try {
        return Guarded([this] { return EvalSum(expression_); }, expression_).value_or(0.0);
    } catch (const std::bad_alloc&) {
        // Nothing may escape Evaluate, least of all from the engine's own stack, on which a
        // deep text runs: no exception can cross from it back to the caller's.
        SetError(EvalErrorCode::ErrArithmetic, ErrorCause::OutOfMemory, 0);
        return 0.0;
    }
}

double Evaluator::Evaluate(std::u16string_view text, bool silent) {
    Expression(text);
    const double value = Result();
    if (!silent) {
        if (error_ == 0) NumberToText(value, context_.decimalSeparator, shown_);
        else shown_.assign(ErrorText(error_));
    }
    return lastValue_;
}

std::u16string Evaluator::ReplaceText(std::u16string_view text, std::u16string_view toReplace,
                                      std::u16string_view replacement) {
    std::u16string work(text);
    if (toReplace.empty() || toReplace == replacement) return work;
    const std::size_t r = toReplace.size();
    if (replacement.find(toReplace) != std::u16string_view::npos) {
        // Searching from the start again would find the inserted text forever; replace each
        // occurrence of the source once, from left to right, instead.
        std::u16string out;
        std::size_t from = 0;
        for (std::size_t p = work.find(toReplace); p != std::u16string::npos; p = work.find(toReplace, from)) {
            out.append(work, from, p - from).append(replacement);
            from = p + r;
        }
        return out.append(work, from);
    }
    if (r == 1) {
        // A single character cannot reappear from an insert that lacks it: one pass suffices.
        std::u16string out;
        out.reserve(work.size());
        for (char16_t c : work) {
            if (c == toReplace[0]) out.append(replacement);
            else out += c;
        }
        return out;
    }
    // Text before a replacement held no occurrence, so the next search from the start can
    // only find one that reaches into the inserted text or lies beyond it.
    std::size_t from = 0;
    for (std::size_t p = work.find(toReplace); p != std::u16string::npos; p = work.find(toReplace, from)) {
        work.replace(p, r, replacement);
        from = p >= r - 1 ? p - (r - 1) : 0;
    }
    return work;
}

// Once a code is recorded, products, factors and applications return at once: what is
// found after the first error comes from the checks that go on in its own factor (an
// unclosed "(" or a name without its bracket leaves text that they then find), so the
// first error stays the cause, while their codes replace its code. A separator error
// replaces both, and stays.
void Evaluator::SetError(EvalErrorCode code, ErrorCause cause, std::size_t position) {
    if (error_ == Code(EvalErrorCode::ErrDecimalSeparator)) return;
    if (error_ == 0 || code == EvalErrorCode::ErrDecimalSeparator) detail_ = {cause, position};
    error_ = Code(code);
}


std::size_t Evaluator::MatchBrackets(const char16_t* from, std::size_t n) {
    // match_ doubles as the stack of open brackets: an open "(" holds the index of the one
    // opened before it until its ")" comes. Positions count the characters kept.
    match_.resize(n);
    std::int32_t* const match = match_.data();
    char16_t* const to = expression_.data();
    std::int32_t top = -1;
    int open = 0;
    int deepest = 0;
    bool strayClose = false;
    std::int32_t strayAt = 0;
    std::int32_t j = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = to[j] = Normalised(from[i]);
        // Everything above ")" is kept as it is: digits, letters and the operators.
        if (c > u')') {
            ++j;
            continue;
        }
        if (c == u'(') {
            match[j] = top;
            top = j;
            ++open;
        } else if (c == u')' && top >= 0) {
            if (open > deepest) deepest = open;
            const std::int32_t t = top;
            top = match[t];
            match[t] = j;
            --open;
        } else if (c == u')') {
            if (!strayClose) strayAt = j;
            strayClose = true;
        }
        j += c != u' ';
    }
    while (top >= 0) {
        const std::int32_t t = top;
        top = match[t];
        match[t] = -1;
    }
    depth_ = deepest;
    strayClose_ = strayClose;
    strayCloseAt_ = static_cast<std::size_t>(strayAt);
    return static_cast<std::size_t>(j);
}

template <class Step>
std::optional<double> Evaluator::Guarded(Step step, const Text& where) {
    try {
        const double value = step();
        if (!Failing()) [[likely]] return value;
    } catch (const ArithmeticFailure& thrown) {
        pending_ = thrown;
    }
    CatchPending(where);
    return std::nullopt;
}

void Evaluator::CatchPending(Text where) {
    const bool placed = pending_.position != ArithmeticFailure::kNoPosition;
    SetError(EvalErrorCode::ErrArithmetic, pending_.cause, placed ? pending_.position : OffsetOf(where));
    pending_.cause = ErrorCause::None;
}

double Evaluator::Fail(ErrorCause cause, std::size_t position) {
    if (!Failing()) pending_ = {cause, position};
    return 0.0;
}

// The pieces of a text split at two operators outside brackets, in order, each found as
// the one before it has been evaluated ("2--3" at "+" and "-": "2", "-", "-3"; an empty
// text is one empty piece). This is the one scan of the evaluation.
class Evaluator::Pieces {
public:
    Pieces(const Evaluator& evaluator, Text text, char16_t op1, char16_t op2)
        : text_(text), base_(evaluator.OffsetOf(text)), match_(evaluator.match_.data()), op1_(op1), op2_(op2) {}

    // Sets piece to the next piece; false after the last.
    bool Next(Text& piece) {
        if (start_ == kNoCut) return false;
        const std::size_t end = NextCut();
        piece = end == kNoCut ? text_.substr(start_) : text_.substr(start_, end - start_);
        start_ = end;
        return true;
    }

private:
    // From start_ on, passes over each bracket group by its matching ")" and returns the
    // position of the first op1 or op2 after start_, where the next piece begins. kNoCut
    // when there is none: at the end of the text, or at a "(" not closed within it, after
    // which everything lies inside brackets. (No ")" that closes nothing reaches a scan:
    // Result deals with it.)
    std::size_t NextCut() const {
        const std::size_t n = text_.size();
        for (std::size_t i = start_; i < n; ++i) {
            const char16_t c = text_[i];
            if (!IsBracketOrOperator(c)) continue;
            if (c == op1_ || c == op2_) {
                if (i > start_) return i;
            } else if (c == u'(') {
                const std::int32_t m = match_[base_ + i];
                if (m < 0 || static_cast<std::size_t>(m) >= base_ + n) return kNoCut;
                i = static_cast<std::size_t>(m) - base_;
            }
        }
        return kNoCut;
    }

    Text text_;
    std::size_t base_;           // the position of text_ in the expression
    const std::int32_t* match_;  // the expression's matching brackets
    char16_t op1_, op2_;
    std::size_t start_ = 0;      // where the next piece begins, kNoCut after the last
};

// sum = product {("+" | "-") product}
// The pieces are added from the first to the last. The additions have no catcher here: a
// sum beyond the Double range ends the product that holds the bracket, or Result.
double Evaluator::EvalSum(Text text) {
    Pieces pieces(*this, text, u'+', u'-');
    double sum = 0.0;
    for (Text piece; pieces.Next(piece);) {
        // checked::Add, with the place of the term that overflowed for the explanation.
        sum = EvalProduct(piece) + sum;
        if (!std::isfinite(sum)) return Fail(ErrorCause::Overflow, OffsetOf(piece));
    }
    return sum;
}

// product = factor {("*" | "/") factor}
// A catcher: any arithmetic failure in it makes the whole product 0. Each factor's value is
// combined with the product so far by the operator the factor began with, the first
// factor's "+" adding it to 0, so "*3" and "/3" are 0 without error.
double Evaluator::EvalProduct(Text text) {
    if (error_ != 0) return 0.0;
    Text piece = text; // the factor being worked on, where a failure is placed
    return Guarded([&] {
               Pieces pieces(*this, text, u'*', u'/');
               double acc = 0.0;
               char16_t op = 0;
               while (pieces.Next(piece)) {
                   // A failing factor's 0 may make Combine fail too, which keeps the
                   // factor's failure: one test after both.
                   const double v = EvalFactor(piece, op); // sets op first
                   acc = Combine(acc, op, v);
                   if (Failing()) return 0.0;
               }
               return acc;
           },
                   piece)
        .value_or(0.0);
}

double Evaluator::Combine(double acc, char16_t op, double v) {
    checked::Outcome combined{acc};
    switch (op) {
    case u'+': combined = checked::TryAdd(acc, v); break;
    case u'*': combined = checked::TryMul(acc, v); break;
    case u'/': combined = checked::TryDiv(acc, v); break;
    default: break; // no factor has set an operator yet
    }
    if (combined.Failed()) [[unlikely]] return Fail(combined.failure);
    return combined.value;
}

// factor = ["-" | "+" | "*" | "/"] operand ["^" operand]
// A leading "-" negates the power as a whole, which is why -2^2 is -4. After an error the
// factor returns 0 at once and leaves op as the previous factor set it.
double Evaluator::EvalFactor(Text text, char16_t& op) {
    if (error_ != 0) return 0.0;
    op = u'+';
    Text rest = text;
    bool negative = false;
    if (!rest.empty()) {
        const char16_t c = rest.front();
        if (c == u'-') {
            negative = true;
            rest.remove_prefix(1);
        } else if (c == u'+' || c == u'*' || c == u'/') {
            op = c;
            rest.remove_prefix(1);
        }
    }
    const double base = EvalOperand(rest);
    double value = base;
    if (!rest.empty()) {
        // A failing operand ends the factor before anything after it is read; alone, its
        // 0 is given back and the catcher above sees the failure.
        if (Failing()) return 0.0;
        const Text operatorAt = rest;
        const char16_t nextop = rest.front();
        rest.remove_prefix(1);
        // The second operand is evaluated whatever the character before it was.
        const double exponent = EvalOperand(rest);
        if (Failing()) return 0.0;
        if (nextop == u'^') {
            const checked::Outcome power = checked::TryPow(base, exponent);
            if (power.Failed()) {
                // A failing power ends the factor, unchecked and unsigned.
                SetError(EvalErrorCode::ErrArithmetic, power.failure, operatorAt);
                return 0.0;
            }
            value = power.value;
        } else {
            SetError(EvalErrorCode::ErrSignOrBracket, ErrorCause::OperatorExpected, operatorAt);
            value = 0.0;
        }
    }
    if (!rest.empty()) SetError(EvalErrorCode::ErrSyntax, ErrorCause::TrailingText, rest);
    return negative ? -value : value;
}

// operand = "(" sum ")" | literal | name "(" argument ")"; the first character decides.
double Evaluator::EvalOperand(Text& rest) {
    if (!rest.empty() && IsDigit(rest.front())) return ReadNumber(rest);
    if (!rest.empty() && rest.front() == u'(') return EvalSum(ExtractBracket(rest));
    Text args;
    const Text name = SplitFunction(rest, args);
    return EvalFunction(name, args);
}

// literal = digit {digit} ["," {digit}]; a second "," is an error and stays in the text.
double Evaluator::ReadNumber(Text& text) {
    const LiteralScan scan = ScanLiteral(text);
    // The error is written before the value is converted, which may fail.
    if (scan.secondSeparator) SetError(EvalErrorCode::ErrDecimalSeparator, ErrorCause::SecondSeparator, OffsetOf(text) + scan.length);
    const Text literal(text.data(), scan.length);
    text.remove_prefix(scan.length);
    return scan.exact ? scan.value : LiteralValue(literal, scratch_);
}

// The text inside the "(" at the front and its matching ")"; text keeps what follows.
Evaluator::Text Evaluator::ExtractBracket(Text& text) {
    const std::size_t at = OffsetOf(text);
    const std::int32_t m = match_[at];
    if (m < 0 || static_cast<std::size_t>(m) >= at + text.size()) {
        SetError(EvalErrorCode::ErrBracket, ErrorCause::UnclosedBracket, at);
        return text.substr(0, 0);
    }
    const std::size_t close = static_cast<std::size_t>(m) - at;
    const Text inside = text.substr(1, close - 1);
    text.remove_prefix(close + 1);
    return inside;
}

// The name before the first "(" of text; args gets the bracket's contents.
Evaluator::Text Evaluator::SplitFunction(Text& text, Text& args) {
    const std::size_t p = text.find(u'(');
    if (p == Text::npos) {
        SetError(EvalErrorCode::ErrSyntax, text.empty() ? ErrorCause::MissingOperand : ErrorCause::NotAnOperand, text);
        return {};
    }
    const Text name = text.substr(0, p);
    text.remove_prefix(p);
    args = ExtractBracket(text);
    return name;
}

// operand = name "(" argument ")"
// A catcher: an arithmetic failure in the argument or in the function makes the
// application 0. The argument is evaluated for every name, known or not; one that is a
// single number in any of its forms ("-2", "1,5E3") is read as such.
double Evaluator::EvalFunction(Text name, Text args) {
    if (error_ != 0) return 0.0;
    return Guarded([&] {
               double x = 0.0;
               if (!ReadSingleNumber(args, x, scratch_)) x = EvalSum(args);
               if (Failing()) return 0.0;
               const FunctionName* fn = FindFunction(name);
               const std::optional<double> value =
                   fn ? ApplyFunction(*fn, x, {context_.angleUnit, context_.variables, &context_.clock, &Random()})
                      : std::nullopt;
               if (!value) SetError(EvalErrorCode::ErrSyntax, fn ? ErrorCause::NoSuchConstant : ErrorCause::UnknownName, name);
               return value.value_or(0.0);
           },
                   name)
        .value_or(0.0);
}

RandomGenerator& Evaluator::Random() {
    if (context_.random) return *context_.random;
    if (!ownRandom_) ownRandom_ = std::make_unique<RandomGenerator>();
    return *ownRandom_;
}

std::u16string_view ErrorText(std::int32_t code) {
    switch (static_cast<EvalErrorCode>(code)) {
    case EvalErrorCode::None: return u"";
    case EvalErrorCode::ErrDecimalSeparator: return u"Error: decimal separator placement";
    case EvalErrorCode::ErrSyntax: return u"Error: wrong syntax";
    case EvalErrorCode::ErrSignOrBracket: return u"Error: sign or bracket placement";
    case EvalErrorCode::ErrBracket: return u"Error: bracket placement";
    case EvalErrorCode::ErrTooLong: return u"Error: expression over 32,767 characters";
    default: return u"Error";
    }
}

const char* ErrorCauseText(ErrorCause cause) {
    switch (cause) {
    case ErrorCause::None: return "";
    case ErrorCause::SecondSeparator: return ForTranslation("sumwright-eval", "a second decimal separator in one number");
    case ErrorCause::TrailingText: return ForTranslation("sumwright-eval", "an operator is missing before this");
    case ErrorCause::MissingOperand: return ForTranslation("sumwright-eval", "a number, a bracket or a name is missing here");
    case ErrorCause::NotAnOperand: return ForTranslation("sumwright-eval", "not a number, a bracket or a name followed by \"(\"");
    case ErrorCause::UnknownName: return ForTranslation("sumwright-eval", "a name that is not known");
    case ErrorCause::NoSuchConstant: return ForTranslation("sumwright-eval", "no constant has this number");
    case ErrorCause::OperatorExpected: return ForTranslation("sumwright-eval", "only \"^\" may follow this operand");
    case ErrorCause::UnclosedBracket: return ForTranslation("sumwright-eval", "this bracket is not closed");
    case ErrorCause::UnopenedBracket: return ForTranslation("sumwright-eval", "this bracket closes none");
    case ErrorCause::DivisionByZero: return ForTranslation("sumwright-eval", "division by zero");
    case ErrorCause::Domain: return ForTranslation("sumwright-eval", "outside the function's domain");
    case ErrorCause::NoRealPower: return ForTranslation("sumwright-eval", "a power without a real result");
    case ErrorCause::Overflow: return ForTranslation("sumwright-eval", "overflow: beyond the range of numbers");
    case ErrorCause::OutOfRange: return ForTranslation("sumwright-eval", "a whole number out of range");
    case ErrorCause::TooLong: return ForTranslation("sumwright-eval", "the text is longer than 32,767 characters");
    case ErrorCause::TooDeep: return ForTranslation("sumwright-eval", "nested too deeply");
    case ErrorCause::OutOfMemory: return ForTranslation("sumwright-eval", "not enough memory");
    }
    return "";
}

} // namespace sw
