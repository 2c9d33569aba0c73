// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/TextToNumber.h"

#include "engine/CheckedMath.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace sw {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A whole number of digits stays exact while it is at most this before the next digit
// (below 2^53 after it), and so do the powers of ten up to 10^kMaxExactPower.
constexpr std::uint64_t kExactDigitsLimit = (std::uint64_t{1} << 53) / 10 - 1;
constexpr int kMaxExactPower = 22;
constexpr double kPow10[kMaxExactPower + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Digits gathered into a whole number while it stays exact, and the count of those after
// the separator. Both the number and the power of ten are exact Doubles when exact holds,
// so one division gives the correctly rounded value, the same that from_chars gives.
struct Mantissa {
    std::uint64_t digits = 0;
    int fraction = 0;
    bool exact = true;

    void Add(int d, bool afterSeparator) {
        if (digits > kExactDigitsLimit) exact = false;
        digits = digits * 10 + static_cast<std::uint64_t>(d);
        fraction += afterSeparator;
    }
    bool Value(bool negative, double& value) const {
        if (!exact || fraction > kMaxExactPower) return false;
        value = static_cast<double>(digits) / kPow10[fraction];
        if (negative) value = -value;
        return true;
    }
};

} // namespace

bool IsDecimalOverflow(std::string_view text) {
    // The decimal exponent of the first significant digit decides: 0 or more is beyond the
    // Double range, below 0 is too small for it.
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    long long decimalExponent = 0;
    while (i < text.size() && text[i] == '0') ++i;
    std::size_t whole = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++whole;
    if (whole > 0) {
        decimalExponent = static_cast<long long>(whole) - 1;
    } else {
        if (i < text.size() && text[i] == '.') ++i;
        long long zeros = 0;
        while (i < text.size() && text[i] == '0') ++i, ++zeros;
        decimalExponent = -zeros - 1;
    }
    while (i < text.size() && text[i] != 'E' && text[i] != 'e') ++i;
    long long exponent = 0;
    if (i < text.size()) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        // Saturated: no text is long enough for its digit count to outweigh this.
        constexpr long long kSaturated = 1'000'000'000'000LL;
        for (; i < text.size(); ++i) {
            if (exponent < kSaturated) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    return decimalExponent + exponent >= 0;
}

double ParseDecimal(std::string_view text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (IsDecimalOverflow(text)) checked::Fail();
        return !text.empty() && text[0] == '-' ? -0.0 : 0.0;
    }
    return value;
}

LiteralScan ScanLiteral(std::u16string_view text) {
    // The digits are gathered as Mantissa::Add gathers them, in two runs around the
    // separator, so the common short literal costs a few instructions a digit.
    LiteralScan scan;
    const char16_t* const begin = text.data();
    const char16_t* const end = begin + text.size();
    const char16_t* p = begin;
    std::uint64_t digits = 0;
    bool exact = true;
    unsigned d = 0;
    while (p != end && (d = static_cast<unsigned>(*p - u'0')) <= 9) {
        exact &= digits <= kExactDigitsLimit;
        digits = digits * 10 + d;
        ++p;
    }
    std::size_t fraction = 0;
    if (p != end && *p == u',') {
        const char16_t* const first = ++p;
        while (p != end && (d = static_cast<unsigned>(*p - u'0')) <= 9) {
            exact &= digits <= kExactDigitsLimit;
            digits = digits * 10 + d;
            ++p;
        }
        fraction = static_cast<std::size_t>(p - first);
        scan.secondSeparator = p != end && *p == u',';
    }
    scan.length = static_cast<std::size_t>(p - begin);
    if (exact && fraction <= static_cast<std::size_t>(kMaxExactPower)) {
        scan.exact = true;
        // Below 2^53 when exact: the signed conversion is the cheaper one.
        scan.value = static_cast<double>(static_cast<std::int64_t>(digits)) / kPow10[fraction];
    }
    return scan;
}

double LiteralValue(std::u16string_view literal, std::string& scratch) {
    Mantissa m;
    bool separator = false;
    for (char16_t c : literal) {
        if (c == u',') separator = true;
        else m.Add(c - u'0', separator);
    }
    double value = 0.0;
    if (m.Value(false, value)) return value;
    scratch.clear();
    for (char16_t c : literal) scratch += c == u',' ? '.' : static_cast<char>(c);
    return ParseDecimal(scratch);
}

bool ReadSingleNumber(std::u16string_view text, double& value, std::string& scratch) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    if (i == n || !IsDigit(text[i])) return false; // ".5" is no number here: digits come first
    const std::size_t numberStart = i;
    Mantissa m;
    while (i < n && IsDigit(text[i])) m.Add(text[i++] - u'0', false);
    if (i < n && (text[i] == u',' || text[i] == u'.')) {
        ++i;
        while (i < n && IsDigit(text[i])) m.Add(text[i++] - u'0', true);
    }
    bool exponent = false;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        exponent = true;
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
        const std::size_t expStart = i;
        while (i < n && IsDigit(text[i])) ++i;
        if (i == expStart) return false;
    }
    if (i != n) return false;
    if (!exponent && m.Value(negative, value)) return true;
    scratch.clear();
    if (negative) scratch += '-';
    for (char16_t c : text.substr(numberStart)) {
        scratch += c == u',' ? '.' : (c == u'e' ? 'E' : static_cast<char>(c));
    }
    value = ParseDecimal(scratch);
    return true;
}

} // namespace sw
