// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/EngineTypes.h"

#include <cstddef>

namespace sw {

// An arithmetic failure (division by zero, overflow, no real result, a whole-number
// conversion out of range). Thrown by the checked operations, caught only at the fixed
// catching points of the evaluation; never leaves Evaluator::Evaluate. The cause and,
// where the thrower knows it, the position in the expression say what went wrong for an
// explanation; they decide nothing in the evaluation.
struct ArithmeticFailure {
    static constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);
    ErrorCause cause = ErrorCause::Overflow;
    std::size_t position = kNoPosition;
};

} // namespace sw
