// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any typed or stored value text through the number-reading rule and the Assign steps,
// under a "." locale and a "," locale.
#include "variables/FracToDec.h"
#include "variables/LocaleTextToNumber.h"

#include "engine/Utf8.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const sw::NumberFormat locales[] = {{u".", u","}, {u",", u"."}};
    const std::u16string text = sw::FromUtf8({reinterpret_cast<const char*>(data), size});
    for (const sw::NumberFormat& locale : locales) {
        if (const auto value = sw::ReadNumberText(text, locale); value && !std::isfinite(*value)) __builtin_trap();
        if (const auto value = sw::ReadStoredNumberText(text, locale); value && !std::isfinite(*value)) __builtin_trap();
        sw::FracToDec(text, locale);
        const sw::AssignOutcome outcome = sw::AssignValue(text, locale);
        // A successful Assign shows a text that reads back as the value it assigned.
        if (outcome.ok) {
            const auto back = sw::ReadNumberText(outcome.fieldText, locale);
            if (!back || *back != outcome.value) __builtin_trap();
        }
    }
    return 0;
}
