// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/FracToDec.h"

#include "variables/LocaleTextToNumber.h"
#include "engine/NumberToText.h"

#include <cmath>

namespace sw {

FracResult FracToDec(QStringView FractionArg, const QLocale& locale) {
    const qsizetype slash = FractionArg.indexOf(u'/');
    if (slash < 0) {
        if (FractionArg.isEmpty()) return {FracResult::Kind::Zero};
        return {ReadNumberText(FractionArg, locale) ? FracResult::Kind::Text : FracResult::Kind::Fail};
    }
    // Everything after the first "/" is the denominator, so "1/2/3" fails as no number.
    const auto numerator = ReadNumberText(FractionArg.first(slash), locale);
    const auto denominator = ReadNumberText(FractionArg.sliced(slash + 1), locale);
    if (!numerator || !denominator) return {FracResult::Kind::Fail};
    if (*denominator == 0) return {FracResult::Kind::DivisionByZero};
    const double quotient = *numerator / *denominator;
    if (!std::isfinite(quotient)) return {FracResult::Kind::Fail};
    return {FracResult::Kind::Quotient, quotient};
}

AssignOutcome AssignValue(QStringView fieldText, const QLocale& locale) {
    const FracResult r = FracToDec(fieldText, locale);
    AssignOutcome outcome;
    switch (r.kind) {
    case FracResult::Kind::Fail:
        return outcome;
    case FracResult::Kind::DivisionByZero:
        outcome.divisionByZero = true;
        return outcome;
    case FracResult::Kind::Zero:
        outcome.fieldText = QStringLiteral("0");
        break;
    case FracResult::Kind::Quotient:
        // Zero and negative zero both come out as "0".
        outcome.fieldText = QString::fromStdU16String(NumberToText(r.quotient, locale.decimalPoint().toStdU16String()));
        break;
    case FracResult::Kind::Text:
        outcome.fieldText = fieldText.toString();
        break;
    }
    // The variable takes the number of the text shown, so 1/3 holds 0.333333333333333.
    const auto value = ReadNumberText(outcome.fieldText, locale);
    if (!value) return AssignOutcome{};
    outcome.ok = true;
    outcome.value = *value;
    return outcome;
}

} // namespace sw
