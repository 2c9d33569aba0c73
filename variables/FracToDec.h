// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "variables/LocaleTextToNumber.h"

#include <string>
#include <string_view>

namespace sw {

// FracToDec and the value steps of Assign in the Variables window, free of widgets.
// DivisionByZero is a failure to be preceded by the "Division by Zero" message.
struct FracResult {
    enum class Kind { Zero, Text, Quotient, Fail, DivisionByZero } kind = Kind::Fail;
    double quotient = 0; // for Quotient
};
FracResult FracToDec(std::u16string_view FractionArg, const NumberFormat& format = UserNumberFormat());

struct AssignOutcome {
    bool ok = false;
    bool divisionByZero = false; // show "Division by Zero" before the input error
    std::u16string fieldText;    // the value field's new text when ok
    double value = 0;            // the number the variable takes when ok
};
AssignOutcome AssignValue(std::u16string_view fieldText, const NumberFormat& format = UserNumberFormat());

} // namespace sw
