// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "variables/LocaleTextToNumber.h"

#include <optional>
#include <string>
#include <string_view>

namespace sw {

// FracToDec and the value steps of Assign in the Variables window, free of widgets.
// DivisionByZero is a failure to be preceded by the "Division by Zero" message.
// With an answer (the main window's last result), the name ans (any letter case, blanks
// around it) stands for it as a whole value or as either side of a fraction; without one
// it is no number.
struct FracResult {
    enum class Kind { Zero, Text, Quotient, Answer, Fail, DivisionByZero } kind = Kind::Fail;
    double quotient = 0; // for Quotient, and the answer for Answer
};
FracResult FracToDec(std::u16string_view valueText, const NumberFormat& format = UserNumberFormat(),
                     std::optional<double> answer = std::nullopt);

struct AssignOutcome {
    bool ok = false;
    bool divisionByZero = false; // show "Division by Zero" before the input error
    std::u16string fieldText;    // the value field's new text when ok
    double value = 0;            // the number the variable takes when ok
};
// An answer is shown by the number-to-text rule and taken exactly, as ans is in an expression.
AssignOutcome AssignValue(std::u16string_view fieldText, const NumberFormat& format = UserNumberFormat(),
                          std::optional<double> answer = std::nullopt);

} // namespace sw
