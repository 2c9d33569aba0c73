// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sw {

// An arithmetic failure (division by zero, overflow, no real result, a whole-number
// conversion out of range). Thrown by the checked operations, caught only at the fixed
// catching points of the evaluation; never leaves Evaluator::Evaluate.
struct ArithmeticFailure {};

} // namespace sw
