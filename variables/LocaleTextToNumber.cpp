// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/LocaleTextToNumber.h"

#include "engine/TextToNumber.h"

#include <QString>

#include <charconv>
#include <string>

namespace sw {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads a run of ASCII digits at pos into out; returns how many were read.
qsizetype TakeDigits(QStringView text, qsizetype& pos, std::string& out) {
    const qsizetype start = pos;
    while (pos < text.size() && IsDigit(text[pos])) out += static_cast<char>(text[pos++].unicode());
    return pos - start;
}

// The number in text with the given decimal separator and, if not empty, group separator;
// usedGrouping tells whether a group separator was taken.
std::optional<double> ReadNumber(QStringView text, QStringView decimal, QStringView group, bool& usedGrouping) {
    usedGrouping = false;

    qsizetype begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    text = text.sliced(begin, end - begin);
    if (text.isEmpty()) return std::nullopt;

    qsizetype pos = 0;
    bool negative = false;
    if (text[pos] == u'+' || text[pos] == u'-') negative = text[pos++] == u'-';

    // Integer digits, optionally grouped: then the first group has 1 to 3 digits and every
    // later group exactly 3, so a separator from another locale ("2.5" under ",") is no number.
    std::string intDigits;
    qsizetype groups = 0;
    qsizetype run = TakeDigits(text, pos, intDigits);
    const qsizetype firstRun = run;
    while (!group.isEmpty() && group != decimal && text.sliced(pos).startsWith(group)) {
        if (groups == 0 && (firstRun < 1 || firstRun > 3)) return std::nullopt;
        pos += group.size();
        run = TakeDigits(text, pos, intDigits);
        if (run != 3) return std::nullopt;
        ++groups;
    }
    usedGrouping = groups > 0;

    std::string fracDigits;
    if (!decimal.isEmpty() && text.sliced(pos).startsWith(decimal)) {
        pos += decimal.size();
        TakeDigits(text, pos, fracDigits);
    }
    if (intDigits.empty() && fracDigits.empty()) return std::nullopt;

    std::string expDigits;
    bool expNegative = false;
    if (pos < text.size() && (text[pos] == u'E' || text[pos] == u'e')) {
        ++pos;
        if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) expNegative = text[pos++] == u'-';
        if (TakeDigits(text, pos, expDigits) == 0) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;

    std::string normal;
    normal.reserve(intDigits.size() + fracDigits.size() + expDigits.size() + 5);
    if (negative) normal += '-';
    normal += intDigits.empty() ? std::string("0") : intDigits;
    normal += '.';
    normal += fracDigits;
    if (!expDigits.empty()) {
        normal += expNegative ? "e-" : "e";
        normal += expDigits;
    }

    double value = 0;
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double is no number; too small rounds to the nearest double, zero.
        if (IsDecimalOverflow(normal)) return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != normal.data() + normal.size()) return std::nullopt;
    return value;
}

// A plain number: "." or "," as the only separator, no grouping.
std::optional<double> ReadPlainNumber(QStringView text) {
    bool grouped = false;
    if (auto value = ReadNumber(text, u".", {}, grouped)) return value;
    return ReadNumber(text, u",", {}, grouped);
}

} // namespace

std::optional<double> ReadNumberText(QStringView text, const QLocale& locale) {
    bool grouped = false;
    return ReadNumber(text, locale.decimalPoint(), locale.groupSeparator(), grouped);
}

std::optional<double> ReadStoredNumberText(QStringView text, const QLocale& locale) {
    bool grouped = false;
    const auto local = ReadNumber(text, locale.decimalPoint(), locale.groupSeparator(), grouped);
    if (!local) return ReadPlainNumber(text);
    if (grouped && ReadPlainNumber(text)) return std::nullopt;
    return local;
}

} // namespace sw
