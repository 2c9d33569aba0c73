// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command/Calculator.h"
#include "tests/support/TestText.h"

#include <ostream>
#include <string>

namespace sw {
// Failing checks name the code by its number.
inline void PrintTo(EvalErrorCode code, std::ostream* os) { *os << static_cast<std::int32_t>(code); }
} // namespace sw

namespace swtest {

// The Evaluator of a calculator with a fixed clock (Sunday 2024-03-17 13:45:30.25), a
// generator with a fixed seed, user variables and a switchable angle unit.
struct EngineFixture {
    sw::LocalDateTime now{2024, 3, 17, 1, 13, 45, 30, 13 * 3600 + 45 * 60 + 30.25};
    sw::Calculator calculator{{
        .clock = [this] { return now; },
        .seedSource = [] { return std::uint64_t{12345}; },
    }};
    sw::Evaluator& evaluator = calculator.Engine();
    sw::UserVariables& variables = calculator.Variables();
    sw::AngleUnit& unit = evaluator.Context().angleUnit;

    // The text the result field shows after evaluating expr.
    std::string Show(std::string_view expr) {
        evaluator.Evaluate(Utf16(expr), false);
        return Utf8(evaluator.Shown());
    }
    double Value(std::string_view expr) { return evaluator.Evaluate(Utf16(expr), true); }
    sw::EvalErrorCode ErrorOf(std::string_view expr) {
        evaluator.Evaluate(Utf16(expr), true);
        return evaluator.ErrorCode();
    }
};

} // namespace swtest
