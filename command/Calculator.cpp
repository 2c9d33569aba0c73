// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command/Calculator.h"

#include "command/PrepareExpression.h"
#include "command/PrepareExpressionStreamed.h"
#include "engine/Chars.h"

#include <charconv>
#include <utility>

namespace sw {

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
    const double value = evaluator_.Evaluate(Rewrite(fieldText), false);
    const EvalErrorCode error = evaluator_.ErrorCode();
    if (error == EvalErrorCode::None) {
        hasAnswer_ = true;
        answer_ = value;
    }
    return {value, error, evaluator_.Shown(), evaluator_.Detail(), evaluator_.Expression()};
}

// The rewriting drops spaces before it reads a name, so "a ns" is ANS as "sq r" is SQR; the
// match skips them too, and a text with ANS goes on without its spaces.
std::u16string_view Calculator::WithAnswer(std::u16string_view fieldText) {
    if (!hasAnswer_) return fieldText;
    // The next letter at or after i, skipping spaces; 0 at the end.
    const auto letterAt = [fieldText](std::size_t& i) -> char16_t {
        while (i < fieldText.size() && fieldText[i] == u' ') ++i;
        return i < fieldText.size() ? AsciiUpper(fieldText[i]) : u'\0';
    };
    char digits[400];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, answer_, std::chars_format::fixed);
    std::u16string& out = withAnswer_;
    out.clear();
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
            out += c;
            before = c;
            ++i;
            continue;
        }
        found = true;
        out += u'(';
        for (const char* d = digits; d != written.ptr; ++d) out += static_cast<char16_t>(*d);
        out += u')';
        before = u')';
        i = end;
    }
    return found ? std::u16string_view(out) : fieldText;
}

std::u16string Calculator::Rewrite(std::u16string_view fieldText) {
    return PrepareFieldText(fieldText, random_);
}

void Calculator::Rewrite(TextSource& fieldText, TextSink& out) { PrepareFieldTextStreamed(fieldText, out, random_); }

} // namespace sw
