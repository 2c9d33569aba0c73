// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EvaluateCommand.h"

#include "Evaluator.h"
#include "Text.h"

namespace sw {

double RunEvaluateCommand(Evaluator& evaluator, std::u16string_view fieldText, RandomGenerator& random) {
    const std::u16string prepared = PrepareExpression(UpperCase(fieldText), random);
    return evaluator.Evaluate(prepared, false);
}

} // namespace sw
