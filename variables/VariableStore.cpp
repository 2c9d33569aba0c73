// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/VariableStore.h"

#include "variables/LocaleTextToNumber.h"
#include "engine/NumberToText.h"

namespace sw {

namespace {
QString LetterKey(char letter) { return QString(QChar::fromLatin1(letter)); }
} // namespace

LoadReport LoadVariables(UserVariables& vars, SettingsStore& store, const QLocale& locale) {
    LoadReport report;
    report.storeProblem = store.ReadProblem();
    report.location = store.Location();
    const bool storeUnusable = !report.storeProblem.isEmpty();
    for (std::size_t i = 0; i < VariableLetters.size(); ++i) {
        const QString key = LetterKey(VariableLetters[i]);
        // A damaged store gives no reason to think a missing key means 0: keep what is held.
        if (storeUnusable && !store.Contains(key)) continue;
        if (const auto value = ReadStoredNumberText(store.Read(key, QStringLiteral("0")), locale))
            vars.values[i] = *value;
        else
            report.nonNumeric = true;
    }
    return report;
}

SaveReport SaveVariables(const UserVariables& vars, SettingsStore& store, const QLocale& locale) {
    const std::u16string separator = locale.decimalPoint().toStdU16String();
    for (std::size_t i = 0; i < VariableLetters.size(); ++i) {
        const char letter = VariableLetters[i];
        const QString text = QString::fromStdU16String(NumberToText(vars.values[i], separator));
        if (vars.Assigned(static_cast<char16_t>(letter)))
            store.Write(LetterKey(letter), text);
        else
            store.Add(LetterKey(letter), text);
    }
    return SaveReport{store.Sync()};
}

} // namespace sw
