// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Evaluator.h"
#include "RandomGenerator.h"

#include <cstddef>
#include <string_view>

// An evaluator as the main window holds it: fixed unit, variables, a result sink that
// keeps only the length of what it was shown.
struct BenchEngine {
    sw::UserVariables variables;
    sw::RandomGenerator random;
    std::size_t shownLength = 0;
    sw::Evaluator evaluator{sw::EvaluatorContext{
        [] { return sw::AngleUnit::Degrees; }, &variables, [] { return sw::SystemLocalTime(); }, &random,
        [this](std::u16string_view text) { shownLength += text.size(); }, u"."}};
};
