// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command/Calculator.h"

#include "command/PrepareExpression.h"
#include "command/PrepareExpressionStreamed.h"
#include "engine/Chars.h"
#include "engine/NumberToText.h"

#include <charconv>
#include <utility>

namespace sw {

// Joins the rewriting of field text to one evaluator, which works on the variables and random
// generator held beside it. It keeps pointers to both, so they must be declared before it and
// outlive it.
Calculator::Calculator(CalculatorSetup setup)
    : random_(std::move(setup.seedSource)),
      evaluator_(EvaluatorContext{
          .angleUnit = AngleUnit::Degrees,
          .variables = &variables_,
          .clock = std::move(setup.clock),
          .random = &random_,
          .decimalSeparator = std::move(setup.decimalSeparator),
      }) {}

EvaluateResult Calculator::Evaluate(std::u16string_view fieldText) {
    const double value = evaluator_.Evaluate(PrepareFieldText(fieldText, random_, rewritten_), false);
    // Room for the longest text the engine evaluates is kept; a longer text's is given back.
    if (rewritten_.text.capacity() + rewritten_.spare.capacity() > kKeptRewriteRoom) rewritten_ = {};
    const EvalErrorCode error = evaluator_.ErrorCode();
    if (error == EvalErrorCode::None) {
        hasAnswer_ = true;
        answer_ = value;
    }
    return {value, error, evaluator_.Shown(), evaluator_.Detail(), evaluator_.Expression()};
}

// The rewriting drops spaces before it reads a name, so "a ns" is ANS as "sq r" is SQR; the
// match skips them too, and a text with ANS goes on without its spaces.
namespace {

// Walks fieldText as WithAnswer reads it: each character kept goes to keep(c), each ANS
// to answer(); answers whether an ANS was found.
template <class Keep, class Answer> bool ForEachPart(std::u16string_view fieldText, Keep keep, Answer answer) {
    // The next letter at or after i, skipping spaces; 0 at the end.
    const auto letterAt = [fieldText](std::size_t& i) -> char16_t {
        while (i < fieldText.size() && fieldText[i] == u' ') ++i;
        return i < fieldText.size() ? AsciiUpper(fieldText[i]) : u'\0';
    };
    bool found = false;
    char16_t before = 0; // the character before i that is not a space
    for (std::size_t i = 0; i < fieldText.size();) {
        const char16_t c = fieldText[i];
        if (c == u' ') {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        const bool starts = AsciiUpper(c) == u'A' && !IsAsciiLetter(before) && letterAt(end) == u'N' &&
                            (++end, letterAt(end) == u'S') && (++end, !IsAsciiLetter(letterAt(end)));
        if (!starts) {
            keep(c);
            before = c;
            ++i;
            continue;
        }
        found = true;
        answer();
        before = u')';
        i = end;
    }
    return found;
}

} // namespace

// The last answer with all its digits, in brackets.
std::u16string Calculator::ExactAnswer() const {
    char digits[400];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, answer_, std::chars_format::fixed);
    std::u16string text = u"(";
    for (const char* d = digits; d != written.ptr; ++d) text += static_cast<char16_t>(*d);
    return text += u')';
}

std::u16string_view Calculator::WithAnswer(std::u16string_view fieldText) {
    if (!hasAnswer_) return fieldText;
    const std::u16string exact = ExactAnswer();
    std::u16string& out = withAnswer_;
    out.clear();
    const bool found = ForEachPart(fieldText, [&out](char16_t c) { out += c; }, [&] { out += exact; });
    return found ? std::u16string_view(out) : fieldText;
}

std::u16string Calculator::ShownWithAnswer(std::u16string_view fieldText, std::vector<std::uint32_t>& fromWithAnswer) {
    fromWithAnswer.clear();
    std::u16string shown;
    if (!hasAnswer_ || !ForEachPart(fieldText, [](char16_t) {}, [] {})) {
        shown = fieldText;
        for (std::uint32_t i = 0; i < shown.size(); ++i) fromWithAnswer.push_back(i);
        return shown;
    }
    const std::size_t exactLength = ExactAnswer().size();
    const std::u16string value = u"(" + NumberToText(answer_, evaluator_.Context().decimalSeparator) + u")";
    ForEachPart(fieldText, [&](char16_t c) {
        fromWithAnswer.push_back(static_cast<std::uint32_t>(shown.size()));
        shown += c;
    }, [&] {
        fromWithAnswer.insert(fromWithAnswer.end(), exactLength, static_cast<std::uint32_t>(shown.size()));
        shown += value;
    });
    return shown;
}

std::u16string Calculator::Rewrite(std::u16string_view fieldText) {
    return PrepareFieldText(fieldText, random_);
}

void Calculator::Rewrite(TextSource& fieldText, TextStore& scratch, TextSink& out) {
    PrepareFieldTextStreamed(fieldText, scratch, out, random_);
}

} // namespace sw
