// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command/Calculator.h"

#include "command/PrepareExpression.h"
#include "command/PrepareExpressionStreamed.h"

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
    return {value, evaluator_.ErrorCode(), evaluator_.Shown(), evaluator_.Detail(), evaluator_.Expression()};
}

std::u16string Calculator::Rewrite(std::u16string_view fieldText) {
    return PrepareFieldText(fieldText, random_);
}

void Calculator::Rewrite(TextSource& fieldText, TextSink& out) { PrepareFieldTextStreamed(fieldText, out, random_); }

} // namespace sw
