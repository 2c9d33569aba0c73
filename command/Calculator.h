// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command/PrepareExpression.h"
#include "command/PrepareExpressionStreamed.h"
#include "engine/Clock.h"
#include "engine/EngineTypes.h"
#include "engine/Evaluator.h"
#include "engine/RandomGenerator.h"

#include <cstdint>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

namespace sw {

// What one Evaluate command gives back. `text` is what the result field shows: the value
// by the number-to-text rule or the error text; it stays valid until the next command.
struct EvaluateResult {
    double value = 0.0; // meaningless unless error is None
    EvalErrorCode error = EvalErrorCode::None;
    std::u16string_view text;
    // Why the engine found the error and where, in engineText: the text as the engine held
    // it (rewritten and normalised). Both valid until the next command.
    ErrorDetail detail;
    std::u16string_view engineText;
};

struct CalculatorSetup {
    Clock clock = SystemLocalTime;           // for the date and time functions
    RandomGenerator::SeedSource seedSource;  // for the clock reseeds; empty: the system clock
    std::u16string decimalSeparator = u"."; // of the shown value
};

// The calculator behind the main window and sumwright-eval: the run's one Evaluator, user
// variables and random generator, and the angle unit, which starts as Degrees.
class Calculator {
public:
    explicit Calculator(CalculatorSetup setup = {});
    Calculator(const Calculator&) = delete; // the Evaluator points at the members
    Calculator& operator=(const Calculator&) = delete;

    // The Evaluate command: the field text upper-cased, rewritten by PrepareExpression and
    // evaluated. Expression errors come back as codes and texts; only a lack of memory throws.
    // A value becomes the last answer; an error keeps the one before.
    EvaluateResult Evaluate(std::u16string_view fieldText);
    // fieldText with every name ANS (in any letter case, spaces between its letters allowed,
    // no letter next to it) as the last answer, in brackets and with all its digits, so that
    // it is used exactly; fieldText itself before the first answer or when it has no ANS.
    // What it gives stays valid until the next call.
    std::u16string_view WithAnswer(std::u16string_view fieldText);
    // WithAnswer's text as the user is shown it, with the last answer as the result field
    // shows it ("(0.333333333333333)"); fromWithAnswer receives, for each character of
    // WithAnswer(fieldText), the index of the shown character it stands for (for the
    // characters of an answer, its "(").
    std::u16string ShownWithAnswer(std::u16string_view fieldText, std::vector<std::uint32_t>& fromWithAnswer);
    // The value of the last Evaluate command that gave one; none before the first.
    std::optional<double> Answer() const { return hasAnswer_ ? std::optional<double>(answer_) : std::nullopt; }
    // What the Evaluate command would hand to the engine; reseeds as the command does.
    std::u16string Rewrite(std::u16string_view fieldText);
    // The same for a text of any length, read and handed on in pieces of UTF-8, with
    // `scratch` to keep the text between the scans.
    void Rewrite(TextSource& fieldText, TextStore& scratch, TextSink& out);

    void SetAngleUnit(AngleUnit unit) { evaluator_.Context().angleUnit = unit; }
    AngleUnit GetAngleUnit() const { return evaluator_.Context().angleUnit; }
    UserVariables& Variables() { return variables_; }
    // The engine alone, for callers that hand it texts already in its form.
    Evaluator& Engine() { return evaluator_; }

private:
    UserVariables variables_;
    RandomGenerator random_;
    Evaluator evaluator_;
    bool hasAnswer_ = false;
    double answer_ = 0.0;
    std::u16string withAnswer_; // the storage of WithAnswer
    RewriteStorage rewritten_;  // the storage of Evaluate's rewriting
    static constexpr std::size_t kKeptRewriteRoom = 8 * kMaxExpressionLength;
    std::u16string ExactAnswer() const;
};

} // namespace sw
