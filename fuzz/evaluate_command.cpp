// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any field text through the whole Evaluate command: rewriting, then the engine.
// The input bytes are taken as UTF-16 code units, so NULs, lone surrogates and
// control characters all reach the command.
#include "command/Calculator.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

sw::LocalDateTime FixedClock() {
    sw::LocalDateTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 20;
    t.weekday = 1;
    t.hour = 13;
    t.minute = 14;
    t.second = 15;
    t.secondsSinceMidnight = 47655.25;
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sw::Calculator calculator({.clock = FixedClock, .seedSource = [] { return std::uint64_t{42}; }});
    sw::UserVariables& variables = calculator.Variables();
    for (std::size_t i = 0; i < variables.values.size(); ++i) variables.values[i] = static_cast<double>(i) - 12.5;
    calculator.SetAngleUnit((size % 2) != 0 ? sw::AngleUnit::Radians : sw::AngleUnit::Degrees);

    std::u16string field(size / 2, u'\0');
    if (!field.empty()) std::memcpy(field.data(), data, field.size() * 2);

    // The result field always shows something after a command.
    if (calculator.Evaluate(field).text.empty()) __builtin_trap();
    return 0;
}
