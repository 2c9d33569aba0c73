// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/TextToNumber.h"

#include "engine/CheckedMath.h"
#include "engine/Chars.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace sw {
namespace {

// A whole number of digits stays exact while it is at most this before the next digit
// (below 2^53 after it), and so do the powers of ten up to 10^kMaxExactPower.
constexpr std::uint64_t kExactDigitsLimit = (std::uint64_t{1} << 53) / 10 - 1;
constexpr int kMaxExactPower = 22;
constexpr double kPow10[kMaxExactPower + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Adds the run of digits from p on to digits and answers where the run ends; exact
// becomes false once a digit is added to more than kExactDigitsLimit. The one loop of every
// reader here, so a literal and a typed number are gathered alike.
inline const char16_t* GatherDigits(const char16_t* p, const char16_t* end, std::uint64_t& digits, bool& exact) {
    unsigned d = 0;
    while (p != end && (d = static_cast<unsigned>(*p - u'0')) <= 9) {
        exact &= digits <= kExactDigitsLimit;
        digits = digits * 10 + d;
        ++p;
    }
    return p;
}

// Digits gathered into a whole number while it stays exact, and the count of those after
// the separator. Both the number and the power of ten are exact Doubles when exact holds,
// so one division gives the correctly rounded value, the same that from_chars gives.
struct Mantissa {
    std::uint64_t digits = 0;
    std::size_t fraction = 0;
    bool exact = true;

    // Gathers the digits from p on, before or after the separator.
    const char16_t* Gather(const char16_t* p, const char16_t* end, bool afterSeparator) {
        const char16_t* const stop = GatherDigits(p, end, digits, exact);
        if (afterSeparator) fraction += static_cast<std::size_t>(stop - p);
        return stop;
    }
    bool Exact() const { return exact && fraction <= static_cast<std::size_t>(kMaxExactPower); }
    // Below 2^53 when exact: the signed conversion is the cheaper one.
    double Value() const { return static_cast<double>(static_cast<std::int64_t>(digits)) / kPow10[fraction]; }
};

// Past the exponent at p ("E" or "e", an optional sign, digits): where it ends; p itself
// when there is none, null for an "E" without digits.
const char16_t* SkipExponent(const char16_t* p, const char16_t* end) {
    if (p == end || (*p != u'E' && *p != u'e')) return p;
    ++p;
    if (p != end && (*p == u'+' || *p == u'-')) ++p;
    const char16_t* const digits = p;
    while (p != end && IsDigit(*p)) ++p;
    return p == digits ? nullptr : p;
}

// A number of ReadSingleNumber's form, its sign taken off, in ParseDecimal's form: "." for
// ",", "E" for "e", after a "-" when negative; written into scratch.
std::string_view AsDecimalText(std::u16string_view number, bool negative, std::string& scratch) {
    scratch.clear();
    if (negative) scratch += '-';
    for (char16_t c : number) {
        scratch += c == u',' ? '.' : (c == u'e' ? 'E' : static_cast<char>(c));
    }
    return scratch;
}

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
    // The common short literal costs a few instructions a digit: the gathering stays in
    // locals, in two runs around the separator.
    LiteralScan scan;
    const char16_t* const begin = text.data();
    const char16_t* const end = begin + text.size();
    std::uint64_t digits = 0;
    bool exact = true;
    const char16_t* p = GatherDigits(begin, end, digits, exact);
    std::size_t fraction = 0;
    if (p != end && *p == u',') {
        const char16_t* const first = ++p;
        p = GatherDigits(p, end, digits, exact);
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
    const char16_t* const end = literal.data() + literal.size();
    Mantissa m;
    const char16_t* p = m.Gather(literal.data(), end, false);
    if (p != end && *p == u',') m.Gather(p + 1, end, true);
    if (m.Exact()) return m.Value();
    scratch.clear();
    for (char16_t c : literal) scratch += c == u',' ? '.' : static_cast<char>(c);
    return ParseDecimal(scratch);
}

namespace {

// The front of a text of ReadSingleNumber's form: its sign and the digits around the
// separator, up to where they end (an exponent, the end or anything else).
struct SignedMantissa {
    bool negative = false;
    bool digitFirst = false; // ".5" is no number here: digits come first
    const char16_t* numberStart = nullptr;
    const char16_t* stop = nullptr;
    Mantissa m;

    explicit SignedMantissa(std::u16string_view text) {
        const char16_t* p = text.data();
        const char16_t* const end = p + text.size();
        if (p != end && (*p == u'+' || *p == u'-')) negative = *p++ == u'-';
        numberStart = p;
        digitFirst = p != end && IsDigit(*p);
        if (!digitFirst) return;
        p = m.Gather(p, end, false);
        if (p != end && (*p == u',' || *p == u'.')) p = m.Gather(p + 1, end, true);
        stop = p;
    }
    double Value() const { return negative ? -m.Value() : m.Value(); }
};

} // namespace

bool ReadSingleNumber(std::u16string_view text, double& value, std::string& scratch) {
    const SignedMantissa number(text);
    const char16_t* const end = text.data() + text.size();
    if (!number.digitFirst || SkipExponent(number.stop, end) != end) return false;
    // Here stop is at the end unless an exponent follows.
    if (number.stop == end && number.m.Exact()) {
        value = number.Value();
        return true;
    }
    value = ParseDecimal(AsDecimalText(text.substr(static_cast<std::size_t>(number.numberStart - text.data())),
                                       number.negative, scratch));
    return true;
}

bool ReadExactSingleNumber(std::u16string_view text, double& value) {
    const SignedMantissa number(text);
    if (!number.digitFirst || number.stop != text.data() + text.size() || !number.m.Exact()) return false;
    value = number.Value();
    return true;
}

} // namespace sw
