// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Evaluator.h"
#include "RandomGenerator.h"

#include <cstddef>
#include <string_view>

// An evaluator as the main window holds it: degrees, variables, the system clock.
struct BenchEngine {
    sw::UserVariables variables;
    sw::RandomGenerator random;
    sw::Evaluator evaluator{sw::EvaluatorContext{
        sw::AngleUnit::Degrees, &variables, [] { return sw::SystemLocalTime(); }, &random, u"."}};
};
