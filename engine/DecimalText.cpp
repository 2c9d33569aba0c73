/*
 * Turns text into numbers in two steps: UTF-16 text is checked against the form of a single number
 * and rewritten in ASCII, and from_chars converts such ASCII text to a Double. The rewriting
 * always writes a point and a capital E, the only exponent mark the overflow test looks for.
 */
#include "DecimalText.h"

#include "CheckedMath.h"

#include <charconv>
#include <system_error>

namespace sw {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// from_chars reports both overflow and underflow as out of range; the decimal exponent of
// the first significant digit tells them apart.
bool IsOverflow(std::string_view text) {
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    long long decimalExponent = 0;
    while (i < text.size() && text[i] == '0') ++i;
    std::size_t whole = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++whole;
    if (whole > 0) {
        decimalExponent = static_cast<long long>(whole) - 1;
    } else {
        if (i < text.size() && text[i] == '.') ++i;
        // Without whole digits the zeros after the point count: 0.001E400 has two, so its first
        // significant digit stands at -3, and -3 + 400 = 397 means overflow.
        long long zeros = 0;
        while (i < text.size() && text[i] == '0') ++i, ++zeros;
        decimalExponent = -zeros - 1;
    }
    while (i < text.size() && text[i] != 'E') ++i;
    long long exponent = 0;
    if (i < text.size()) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        for (; i < text.size(); ++i) {
            // Further digits are dropped once the exponent reaches 1,000,000,000, so a long run of
            // them cannot overflow the long long.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    return decimalExponent + exponent >= 0;
}

} // namespace

double ParseDecimal(std::string_view text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (IsOverflow(text)) checked::Fail();
        // Too small for a Double: from_chars leaves value untouched here, so the sign is taken
        // from the text.
        return !text.empty() && text[0] == '-' ? -0.0 : 0.0;
    }
    return value;
}

bool ReadsAsSingleNumber(std::u16string_view text, std::string& out) {
    out.clear();
    std::size_t i = 0;
    const std::size_t n = text.size();
    // from_chars accepts no leading "+", so that one is dropped, while one in the exponent is
    // kept: "+1,5e+3" becomes "1.5E+3".
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') out += '-';
        ++i;
    }
    const std::size_t digitsStart = i;
    while (i < n && IsDigit(text[i])) out += static_cast<char>(text[i++]);
    if (i == digitsStart) return false; // ".5" is no number here: digits come first
    if (i < n && (text[i] == u',' || text[i] == u'.')) {
        out += '.';
        ++i;
        while (i < n && IsDigit(text[i])) out += static_cast<char>(text[i++]);
    }
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        out += 'E';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) out += static_cast<char>(text[i++]);
        const std::size_t expStart = i;
        while (i < n && IsDigit(text[i])) out += static_cast<char>(text[i++]);
        if (i == expStart) return false;
    }
    // Text left over makes this false, and out then still holds the part read so far.
    return i == n;
}

} // namespace sw
