// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/VariableStore.h"

#include "engine/NumberToText.h"

namespace sw {

LoadReport LoadVariables(UserVariables& vars, SettingsStore& store, const NumberFormat& format) {
    LoadReport report;
    report.storeProblem = store.ReadProblem();
    report.location = store.Location();
    const bool storeUnusable = static_cast<bool>(report.storeProblem);
    for (std::size_t i = 0; i < VariableLetters.size(); ++i) {
        const char16_t key[] = {static_cast<char16_t>(VariableLetters[i]), 0};
        // A damaged store gives no reason to think a missing key means 0: keep what is held.
        if (storeUnusable && !store.Contains(key)) continue;
        const std::u16string text = store.Read(key, u"0");
        // A missing key reads as "0", which is 0 in every format: no need to parse it.
        if (text == u"0") {
            vars.values[i] = 0.0;
        } else if (const auto value = ReadStoredNumberText(text, format)) {
            vars.values[i] = *value;
        } else {
            report.nonNumeric = true;
            report.unreadable |= std::uint32_t{1} << i;
        }
    }
    return report;
}

SaveReport SaveVariables(UserVariables& vars, SettingsStore& store, const NumberFormat& format) {
    std::u16string text;
    for (std::size_t i = 0; i < VariableLetters.size(); ++i) {
        const char16_t key[] = {static_cast<char16_t>(VariableLetters[i]), 0};
        NumberToText(vars.values[i], StoredDecimalSeparator(format), text);
        if (vars.Assigned(key[0]))
            store.Write(key, text);
        else
            store.Add(key, text);
    }
    SaveReport report{store.Sync()};
    if (!report.storeProblem) vars.assigned = 0;
    return report;
}

} // namespace sw
