// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/LocaleTextToNumber.h"

#include "engine/ArithmeticFailure.h"
#include "engine/Chars.h"
#include "engine/TextToNumber.h"
#include "engine/Utf8.h"

#include <charconv>
#include <cfloat>
#include <cstdlib>
#include <cstring>

#include <langinfo.h>
#include <locale.h>

namespace sw {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

constexpr char16_t kArabicDecimalSeparator = u'\u066b';

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

// Reads a run of ASCII digits at pos into out; returns how many were read.
std::size_t TakeDigits(std::u16string_view text, std::size_t& pos, std::string& out) {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) out += static_cast<char>(text[pos++]);
    return pos - start;
}

// The largest Double as the number-to-text rule writes it, 15 digits rounded up.
constexpr long double kLargestWritten = 1.79769313486232e308L;

std::u16string_view WithoutBlanksAround(std::u16string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Integer digits, optionally grouped: then the first group has 1 to 3 digits and every
// later group exactly 3, so a separator from another locale ("2.5" under ",") is no number.
// False for a group separator out of place.
bool TakeIntegerDigits(std::u16string_view text, std::size_t& pos, std::u16string_view decimal,
                       std::u16string_view group, std::string& out) {
    const std::size_t firstRun = TakeDigits(text, pos, out);
    std::size_t groups = 0;
    while (!group.empty() && group != decimal && StartsWith(text.substr(pos), group)) {
        if (groups == 0 && (firstRun < 1 || firstRun > 3)) return false;
        pos += group.size();
        if (TakeDigits(text, pos, out) != 3) return false;
        ++groups;
    }
    return true;
}

// An exponent at pos, if any: "E" or "e", an optional sign, digits. False for one
// without digits.
bool TakeExponent(std::u16string_view text, std::size_t& pos, std::string& out) {
    if (pos >= text.size() || (text[pos] != u'E' && text[pos] != u'e')) return true;
    out += 'E';
    ++pos;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) out += static_cast<char>(text[pos++]);
    return TakeDigits(text, pos, out) != 0;
}

// A decimal text beyond the Double range: the largest Double (or the most negative) when it
// is what the number-to-text rule wrote of that, else no number.
std::optional<double> LargestWritten(const std::string& normal, bool negative) {
    long double wide = 0;
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), wide);
    if (ec != std::errc() || ptr != normal.data() + normal.size()) return std::nullopt;
    if (wide > kLargestWritten || wide < -kLargestWritten) return std::nullopt;
    return negative ? -DBL_MAX : DBL_MAX;
}

// The number in text with the given decimal separator and, if not empty, group separator.
// widen: a text that the number-to-text rule made of the largest Double reads as that.
std::optional<double> ReadNumber(std::u16string_view text, std::u16string_view decimal, std::u16string_view group,
                                 bool widen) {
    text = WithoutBlanksAround(text);
    if (text.empty()) return std::nullopt;

    std::size_t pos = 0;
    bool negative = false;
    if (text[pos] == u'+' || text[pos] == u'-') negative = text[pos++] == u'-';

    // The number again as ParseDecimal reads it: [-]digits.[digits][E[+|-]digits].
    std::string normal = negative ? "-" : "";
    const std::size_t intStart = normal.size();
    if (!TakeIntegerDigits(text, pos, decimal, group, normal)) return std::nullopt;
    const bool intDigits = normal.size() > intStart;
    if (!intDigits) normal += '0';

    normal += '.';
    bool fracDigits = false;
    if (StartsWith(text.substr(pos), decimal)) {
        pos += decimal.size();
        fracDigits = TakeDigits(text, pos, normal) > 0;
    }
    if (!intDigits && !fracDigits) return std::nullopt;
    if (!TakeExponent(text, pos, normal) || pos != text.size()) return std::nullopt;

    try {
        return ParseDecimal(normal);
    } catch (const ArithmeticFailure&) {
        // Beyond the Double range is no number, except the largest Double's own text.
        if (!widen) return std::nullopt;
        return LargestWritten(normal, negative);
    }
}

// The one separator of a plain number: ".", "," or the Arabic decimal separator U+066B
// (which earlier versions wrote under some locales), once, and no other; else 0.
char16_t OnlySeparator(std::u16string_view text) {
    char16_t found = 0;
    for (char16_t c : text) {
        if (c != u'.' && c != u',' && c != kArabicDecimalSeparator) continue;
        if (found != 0) return 0;
        found = c;
    }
    return found;
}

// A separator of the C library's locale data as text: its bytes are in the locale's codeset,
// UTF-8 or one that agrees with ASCII on its ASCII bytes; empty when it is neither.
std::u16string SeparatorText(const char* bytes, bool utf8, bool& understood) {
    const std::string_view text(bytes);
    if (utf8) return FromUtf8(text);
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            understood = false;
            return {};
        }
    }
    return FromUtf8(text);
}

const char* EnvironmentLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "C";
}

} // namespace

NumberFormat NumberFormatOf(const char* localeName) {
    const char* name = *localeName ? localeName : EnvironmentLocaleName();
    // The C and POSIX locales (C.UTF-8 among them) write numbers as C does, whatever the
    // library's tables say; asking it would also make it read its alias file first.
    const std::string_view base = std::string_view(name).substr(0, std::string_view(name).find_first_of(".@"));
    if (base == "C" || base == "POSIX") return {u".", u","};
    const locale_t locale = ::newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr));
    if (!locale) return NumberFormatFromTable(name);
    const bool utf8 = std::strcmp(::nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    bool understood = true;
    NumberFormat format;
    format.decimal = SeparatorText(::nl_langinfo_l(RADIXCHAR, locale), utf8, understood);
    format.group = SeparatorText(::nl_langinfo_l(THOUSEP, locale), utf8, understood);
    ::freelocale(locale);
    if (!understood) return NumberFormatFromTable(name);
    if (format.decimal.empty()) format.decimal = u".";
    if (format.group.empty() && format.decimal == u".") format.group = u",";
    return format;
}

NumberFormat UserNumberFormat() { return NumberFormatOf(""); }

std::optional<double> ReadNumberText(std::u16string_view text, const NumberFormat& format) {
    return ReadNumber(text, format.decimal, format.group, false);
}

std::optional<double> ReadStoredNumberText(std::u16string_view text, const NumberFormat& format) {
    // Most stored values are a plain number with "." or "," as written, which the rules below
    // read as the decimal number it is: its digits give the same Double at once.
    if (double value = 0; ReadExactSingleNumber(text, value)) return value;
    if (const char16_t separator = OnlySeparator(text); separator != 0) {
        const char16_t only[] = {separator, 0};
        if (auto value = ReadNumber(text, only, {}, true)) return value;
    }
    return ReadNumber(text, format.decimal, format.group, true);
}

} // namespace sw
