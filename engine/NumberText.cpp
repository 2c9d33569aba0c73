#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace sw {

std::u16string NumberToText(double value, std::u16string_view decimalSeparator) {
    if (value == 0.0 || !std::isfinite(value)) return u"0";

    // Scientific with 14 digits after the point rounds to 15 significant digits exactly,
    // and the exponent it reports is the one of the rounded value.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));

    const bool negative = sci.front() == '-';
    const std::size_t first = negative ? 1 : 0;
    const std::size_t ePos = sci.find('e');
    std::string digits;
    digits += sci[first];
    digits += sci.substr(first + 2, ePos - first - 2); // the 14 digits after the point
    int exponent = 0;
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::u16string out;
    if (negative) out += u'-';
    auto append = [&out](std::string_view s) {
        for (char c : s) out += static_cast<char16_t>(c);
    };

    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            out += u'0';
            out += decimalSeparator;
            out.append(static_cast<std::size_t>(-exponent - 1), u'0');
            append(digits);
        } else {
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                append(digits);
                out.append(whole - digits.size(), u'0');
            } else {
                append(std::string_view(digits).substr(0, whole));
                out += decimalSeparator;
                append(std::string_view(digits).substr(whole));
            }
        }
    } else {
        append(std::string_view(digits).substr(0, 1));
        if (digits.size() > 1) {
            out += decimalSeparator;
            append(std::string_view(digits).substr(1));
        }
        out += u'E';
        out += exponent < 0 ? u'-' : u'+';
        const int mag = std::abs(exponent);
        if (mag < 10) out += u'0';
        char eb[8];
        const auto er = std::to_chars(eb, eb + sizeof eb, mag);
        append(std::string_view(eb, static_cast<std::size_t>(er.ptr - eb)));
    }
    return out;
}

} // namespace sw
