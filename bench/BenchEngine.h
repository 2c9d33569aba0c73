// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command/Calculator.h"

// A calculator as the main window holds it: degrees, the system clock, "." as the separator.
struct BenchEngine {
    sw::Calculator calculator;
    sw::Evaluator& evaluator = calculator.Engine();
};
