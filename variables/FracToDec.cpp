// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/FracToDec.h"

#include "engine/NumberToText.h"

#include <cmath>

namespace sw {

FracResult FracToDec(std::u16string_view FractionArg, const NumberFormat& format) {
    const std::size_t slash = FractionArg.find(u'/');
    if (slash == std::u16string_view::npos) {
        if (FractionArg.empty()) return {FracResult::Kind::Zero};
        return {ReadNumberText(FractionArg, format) ? FracResult::Kind::Text : FracResult::Kind::Fail};
    }
    // Everything after the first "/" is the denominator, so "1/2/3" fails as no number.
    const auto numerator = ReadNumberText(FractionArg.substr(0, slash), format);
    const auto denominator = ReadNumberText(FractionArg.substr(slash + 1), format);
    if (!numerator || !denominator) return {FracResult::Kind::Fail};
    if (*denominator == 0) return {FracResult::Kind::DivisionByZero};
    const double quotient = *numerator / *denominator;
    if (!std::isfinite(quotient)) return {FracResult::Kind::Fail};
    return {FracResult::Kind::Quotient, quotient};
}

AssignOutcome AssignValue(std::u16string_view fieldText, const NumberFormat& format) {
    const FracResult r = FracToDec(fieldText, format);
    AssignOutcome outcome;
    switch (r.kind) {
    case FracResult::Kind::Fail:
        return outcome;
    case FracResult::Kind::DivisionByZero:
        outcome.divisionByZero = true;
        return outcome;
    case FracResult::Kind::Zero:
        outcome.fieldText = u"0";
        break;
    case FracResult::Kind::Quotient:
        // Zero and negative zero both come out as "0".
        outcome.fieldText = NumberToText(r.quotient, format.decimal);
        break;
    case FracResult::Kind::Text:
        outcome.fieldText = fieldText;
        break;
    }
    // The variable takes the number of the text shown, so 1/3 holds 0.333333333333333.
    const auto value = ReadNumberText(outcome.fieldText, format);
    if (!value) return AssignOutcome{};
    outcome.ok = true;
    outcome.value = *value;
    return outcome;
}

} // namespace sw
