// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Clock.h"
#include "engine/EngineTypes.h"

#include <optional>

namespace sw {

struct Function;
class RandomGenerator;

// What a function reads besides its argument.
struct FunctionInputs {
    AngleUnit angleUnit = AngleUnit::Degrees; // for the circular functions and their inverses
    const UserVariables* variables = nullptr; // for the letters; none reads as 0
    const Clock* clock = nullptr;             // for the date and time; none reads the system's
    RandomGenerator* random = nullptr;        // for RND and RNDN; never null when they are applied
};

// The value of fn at x. An arithmetic failure (a domain error, an overflow, a conversion out
// of range) raises ArithmeticFailure; no value (nullopt) means a syntax error, which only
// CONST of an index other than 1 to 41 gives.
std::optional<double> ApplyFunction(const Function& fn, double x, const FunctionInputs& in);

} // namespace sw
