// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Evaluator.h"

#include "ArithmeticFailure.h"
#include "CheckedMath.h"
#include "NumberToText.h"
#include "RandomGenerator.h"
#include "TextToNumber.h"

#include <functional>
#include <new>

namespace sw {
namespace {

constexpr std::int32_t Code(EvalErrorCode code) { return static_cast<std::int32_t>(code); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Upper case for a to z, and "," for every "."; a table for the ASCII codes.
constexpr std::array<char16_t, 128> kNormalised = [] {
    std::array<char16_t, 128> t{};
    for (char16_t c = 0; c < 128; ++c) t[c] = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
    t[u'.'] = u',';
    return t;
}();
char16_t Normalised(char16_t c) { return c < 128 ? kNormalised[c] : c; }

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

void Evaluator::Expression(std::u16string_view NewExpr) {
    // The same as ReplaceText(UpperCase(RemoveSpaces(NewExpr)), ".", ","), in one buffer.
    const std::less<const char16_t*> before;
    if (!before(NewExpr.data(), expression_.data()) && before(NewExpr.data(), expression_.data() + expression_.size())) {
        const std::u16string copy(NewExpr); // the text read back and set again
        return Expression(copy);
    }
    if (NewExpr.size() <= kMaxExpressionLength) {
        // Removing spaces only shortens the text, so it will be evaluated: one pass copies,
        // normalises and matches the brackets.
        expression_.resize(NewExpr.size());
        expression_.resize(MatchBrackets(NewExpr.data(), NewExpr.size()));
        return;
    }
    expression_.clear();
    RemoveSpaces(NewExpr, expression_);
    if (expression_.size() > kMaxExpressionLength) {
        for (char16_t& c : expression_) c = Normalised(c);
        return;
    }
    MatchBrackets(expression_.data(), expression_.size()); // in place: the text has no spaces left
}

double Evaluator::Result() {
    error_ = 0;
    double value = 0.0;
    if (expression_.size() > kMaxExpressionLength) {
        error_ = Code(EvalErrorCode::ErrArithmetic);
    } else {
        auto evaluate = [this, &value] { value = EvalTop(); };
        // Without a stack deep enough the text cannot be evaluated safely.
        if (!deepStack_.Run(depth_, evaluate)) SetError(EvalErrorCode::ErrArithmetic);
    }
    lastValue_ = value;
    assigned_ = error_ == 0;
    return value;
}

double Evaluator::EvalTop() {
    try {
        return EvalSum(expression_);
    } catch (const ArithmeticFailure&) {
        SetError(EvalErrorCode::ErrArithmetic);
        return 0.0;
    } catch (const std::bad_alloc&) {
        // Nothing may escape Evaluate, least of all from the thread of a deep text.
        SetError(EvalErrorCode::ErrArithmetic);
        return 0.0;
    }
}

double Evaluator::Evaluate(std::u16string_view Expressn, bool Silent) {
    Expression(Expressn);
    const double value = Result();
    if (!Silent) {
        if (error_ == 0) NumberToText(value, context_.decimalSeparator, shown_);
        else shown_.assign(ErrorText(error_));
    }
    return lastValue_;
}

std::u16string Evaluator::ReplaceText(std::u16string_view SourceText, std::u16string_view StrToReplace,
                                      std::u16string_view StrToInsert) {
    std::u16string work(SourceText);
    if (StrToReplace.empty() || StrToReplace == StrToInsert) return work;
    const std::size_t r = StrToReplace.size();
    if (StrToInsert.find(StrToReplace) != std::u16string_view::npos) {
        // Searching from the start again would find the inserted text forever; replace each
        // occurrence of the source once, from left to right, instead.
        std::u16string out;
        std::size_t from = 0;
        for (std::size_t p = work.find(StrToReplace); p != std::u16string::npos; p = work.find(StrToReplace, from)) {
            out.append(work, from, p - from).append(StrToInsert);
            from = p + r;
        }
        return out.append(work, from);
    }
    if (r == 1) {
        // A single character cannot reappear from an insert that lacks it: one pass suffices.
        std::u16string out;
        out.reserve(work.size());
        for (char16_t c : work) {
            if (c == StrToReplace[0]) out.append(StrToInsert);
            else out += c;
        }
        return out;
    }
    // Text before a replacement held no occurrence, so the next search from the start can
    // only find one that reaches into the inserted text or lies beyond it.
    std::size_t from = 0;
    for (std::size_t p = work.find(StrToReplace); p != std::u16string::npos; p = work.find(StrToReplace, from)) {
        work.replace(p, r, StrToInsert);
        from = p >= r - 1 ? p - (r - 1) : 0;
    }
    return work;
}

void Evaluator::SetError(EvalErrorCode code) {
    if (error_ != Code(EvalErrorCode::ErrDecimalSeparator)) error_ = Code(code);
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
        }
        j += c != u' ';
    }
    while (top >= 0) {
        const std::int32_t t = top;
        top = match[t];
        match[t] = -1;
    }
    depth_ = deepest;
    return static_cast<std::size_t>(j);
}

// sum = product {("+" | "-") product}; the pieces are added from the first to the last.
// A text that is one term recurses from this small frame: deep texts nest it thousands
// of times, and the stack they touch is what their time goes on.
double Evaluator::EvalSum(Text text) {
    bool oneFactor = true;
    if (!IsOneBracketGroup(text)) {
        bool single = false;
        const double sum = EvalTerms(text, single, oneFactor);
        if (!single) return sum;
    }
    return checked::Add(EvalProduct(text, oneFactor), 0.0);
}

// Splits text into terms and, unless it is a single term (then only single and oneFactor
// are set), adds them up.
double Evaluator::EvalTerms(Text text, bool& single, bool& oneFactor) {
    const Pieces pieces = SplitTopLevel(text, u'+', u'-');
    if (pieces.lastStart == 0) {
        single = true;
        oneFactor = pieces.lastOneFactor;
        return 0.0;
    }
    double sum = 0.0;
    std::size_t start = 0;
    std::size_t index = 0;
    while (start < pieces.lastStart) {
        bool pieceOneFactor = false;
        const std::size_t end = NextPieceEnd(pieces, index, start, u'+', u'-', &pieceOneFactor);
        sum = checked::Add(EvalProduct(text.substr(start, end - start), pieceOneFactor), sum);
        start = end;
    }
    return checked::Add(EvalProduct(text.substr(pieces.lastStart), pieces.lastOneFactor), sum);
}

// Runs the whole split before any piece is evaluated, so that a bracket error it records
// comes before the pieces' own checks, exactly as a list of pieces would have it.
// Each new FindOperator would start at the operator just found, at depth 0, and pass over
// it; going on with the same scan instead visits the same characters once.
Evaluator::Pieces Evaluator::SplitTopLevel(Text text, char16_t op1, char16_t op2) {
    Pieces pieces;
    pieces.text = text;
    const char16_t* const chars = text.data();
    const std::size_t n = text.size();
    std::size_t start = 0;
    // A "*" or "/" in the current piece; the pieces of a product never see one.
    bool factors = false;
    std::size_t i = 0;
    for (; i < n; ++i) {
        const char16_t c = chars[i];
        if (static_cast<char16_t>(c - u'(') > u'/' - u'(') continue; // see FindOperator
        if (c == op1 || c == op2) {
            if (i > start) {
                start = i;
                if (pieces.known < pieces.cuts.size()) {
                    pieces.oneFactor |= static_cast<std::uint8_t>(!factors << pieces.known);
                    pieces.cuts[pieces.known++] = static_cast<std::uint16_t>(i);
                }
                factors = false;
            }
        } else if (c == u'(') {
            const std::size_t base = OffsetOf(text);
            const std::int32_t m = match_[base + i];
            if (m < 0 || static_cast<std::size_t>(m) >= base + n) break;
            i = static_cast<std::size_t>(m) - base;
        } else if (c == u')') {
            SetError(EvalErrorCode::ErrBracket);
            break;
        } else {
            factors |= c == u'*' || c == u'/';
        }
    }
    pieces.lastStart = start;
    // A scan that stopped early leaves the last piece unseen.
    pieces.lastOneFactor = i == n && !factors;
    return pieces;
}

// A text that is one bracket group splits into itself without error: no need to scan it.
bool Evaluator::IsOneBracketGroup(Text text) const {
    return text.size() >= 2 && text.front() == u'(' &&
           match_[OffsetOf(text)] == static_cast<std::int32_t>(OffsetOf(text) + text.size() - 1);
}

// The end of the piece that begins at start, which lies before the last piece.
std::size_t Evaluator::NextPieceEnd(const Pieces& pieces, std::size_t& index, std::size_t start, char16_t op1,
                                    char16_t op2, bool* oneFactor) {
    if (index < pieces.known) {
        if (oneFactor) *oneFactor = (pieces.oneFactor >> index & 1) != 0;
        return pieces.cuts[index++];
    }
    return start + FindOperator(pieces.text.substr(start), op1, op2) - 1;
}

// The 1-based position of the first op1 or op2 outside brackets and after position 1, or 0.
// A ")" that closes nothing stops the scan and records ErrBracket.
std::size_t Evaluator::FindOperator(Text text, char16_t op1, char16_t op2) {
    const char16_t* const chars = text.data();
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = chars[i];
        // Brackets and the operators are the codes "(" to "/": one test passes over the rest.
        if (static_cast<char16_t>(c - u'(') > u'/' - u'(') continue;
        if (c == op1 || c == op2) {
            if (i > 0) return i + 1;
        } else if (c == u'(') {
            const std::size_t base = OffsetOf(text);
            const std::int32_t m = match_[base + i];
            // A "(" not closed within this text leaves everything after it inside brackets.
            if (m < 0 || static_cast<std::size_t>(m) >= base + n) return 0;
            i = static_cast<std::size_t>(m) - base;
        } else if (c == u')') {
            SetError(EvalErrorCode::ErrBracket);
            return 0;
        }
    }
    return 0;
}

// product = factor {("*" | "/") factor}; any arithmetic failure makes the whole product 0.
// A single factor, like a single term, recurses from a small frame.
double Evaluator::EvalProduct(Text text, bool oneFactor) {
    if (error_ != 0) return 0.0;
    if (!oneFactor && !IsOneBracketGroup(text)) return EvalFactors(text);
    try {
        char16_t op = 0;
        const double v = EvalFactor(text, op);
        return Combine(0.0, op, v);
    } catch (const ArithmeticFailure&) {
        SetError(EvalErrorCode::ErrArithmetic);
        return 0.0;
    }
}

double Evaluator::Combine(double acc, char16_t op, double v) {
    switch (op) {
    case u'+': return checked::Add(acc, v);
    case u'*': return checked::Mul(acc, v);
    case u'/': return checked::Div(acc, v);
    default: return acc; // no factor has set an operator yet
    }
}

double Evaluator::EvalFactors(Text text) {
    try {
        const Pieces pieces = SplitTopLevel(text, u'*', u'/');
        double acc = 0.0;
        char16_t op = 0;
        std::size_t start = 0;
        std::size_t index = 0;
        while (start < pieces.lastStart) {
            const std::size_t end = NextPieceEnd(pieces, index, start, u'*', u'/');
            const double v = EvalFactor(text.substr(start, end - start), op);
            acc = Combine(acc, op, v);
            start = end;
        }
        const double v = EvalFactor(text.substr(pieces.lastStart), op);
        return Combine(acc, op, v);
    } catch (const ArithmeticFailure&) {
        SetError(EvalErrorCode::ErrArithmetic);
        return 0.0;
    }
}

// factor = ["-" | "+" | "*" | "/"] operand ["^" operand]. A leading "-" negates the power
// as a whole, which is why -2^2 is -4.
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
        const char16_t nextop = rest.front();
        rest.remove_prefix(1);
        // The second operand is evaluated whatever the character before it was.
        const double exponent = EvalOperand(rest);
        if (nextop == u'^') {
            try {
                value = checked::Pow(base, exponent);
            } catch (const ArithmeticFailure&) {
                SetError(EvalErrorCode::ErrArithmetic);
                return 0.0;
            }
        } else {
            SetError(EvalErrorCode::ErrSignOrBracket);
            value = 0.0;
        }
    }
    if (!rest.empty()) SetError(EvalErrorCode::ErrSyntax);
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
    if (scan.secondSeparator) SetError(EvalErrorCode::ErrDecimalSeparator);
    const Text literal(text.data(), scan.length);
    text.remove_prefix(scan.length);
    return scan.exact ? scan.value : LiteralValue(literal, scratch_);
}

// The text inside the "(" at the front and its matching ")"; text keeps what follows.
Evaluator::Text Evaluator::ExtractBracket(Text& text) {
    const std::size_t at = OffsetOf(text);
    const std::int32_t m = match_[at];
    if (m < 0 || static_cast<std::size_t>(m) >= at + text.size()) {
        SetError(EvalErrorCode::ErrBracket);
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
        SetError(EvalErrorCode::ErrSyntax);
        return {};
    }
    const Text name = text.substr(0, p);
    text.remove_prefix(p);
    args = ExtractBracket(text);
    return name;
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
    default: return u"Error";
    }
}

} // namespace sw
