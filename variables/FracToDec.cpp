// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/FracToDec.h"

#include "engine/Chars.h"
#include "engine/NumberToText.h"

#include <cmath>

namespace sw {

namespace {

// Turns the text of a value field into the number a variable takes. FracToDec sorts the text into
// a kind and does any division; AssignValue then makes the field's new text and the value from
// that kind. Apart from an answer, the value is read back from the new text, so field and variable
// agree.
bool IsAnswerName(std::u16string_view text) {
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return SameIgnoringAsciiCase(text, std::u16string_view(u"ans"));
}

} // namespace

FracResult FracToDec(std::u16string_view valueText, const NumberFormat& format, std::optional<double> answer) {
    const auto read = [&](std::u16string_view part) {
        return answer && IsAnswerName(part) ? answer : ReadNumberText(part, format);
    };
    const std::size_t slash = valueText.find(u'/');
    if (slash == std::u16string_view::npos) {
        // Only text without a single character counts as zero here; an empty side of a fraction,
        // as in "/2", goes through read instead.
        if (valueText.empty()) return {FracResult::Kind::Zero};
        if (answer && IsAnswerName(valueText)) return {FracResult::Kind::Answer, *answer};
        return {ReadNumberText(valueText, format) ? FracResult::Kind::Text : FracResult::Kind::Fail};
    }
    // Everything after the first "/" is the denominator, so "1/2/3" fails as no number.
    const auto numerator = read(valueText.substr(0, slash));
    const auto denominator = read(valueText.substr(slash + 1));
    if (!numerator || !denominator) return {FracResult::Kind::Fail};
    // Tested once both sides have been read, so an unreadable numerator over 0 gives Fail, not
    // DivisionByZero. Negative zero compares equal to 0 and is caught too.
    if (*denominator == 0) return {FracResult::Kind::DivisionByZero};
    const double quotient = *numerator / *denominator;
    // Finite sides can still overflow: 1e300 over 1e-300 gives infinity.
    if (!std::isfinite(quotient)) return {FracResult::Kind::Fail};
    return {FracResult::Kind::Quotient, quotient};
}

AssignOutcome AssignValue(std::u16string_view fieldText, const NumberFormat& format, std::optional<double> answer) {
    const FracResult r = FracToDec(fieldText, format, answer);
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
    case FracResult::Kind::Answer:
        // Returns before the read-back below, which would cut the answer to the digits shown.
        outcome.ok = true;
        outcome.fieldText = NumberToText(r.quotient, format.decimal);
        outcome.value = r.quotient;
        return outcome;
    }
    // The variable takes the number of the text shown, so 1/3 holds 0.333333333333333.
    const auto value = ReadNumberText(outcome.fieldText, format);
    // A fresh outcome drops the fieldText set above, so a failure carries no text.
    if (!value) return AssignOutcome{};
    outcome.ok = true;
    outcome.value = *value;
    return outcome;
}

} // namespace sw
