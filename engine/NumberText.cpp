#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <algorithm>
#include <array>
#include <string>

namespace sw {

namespace {

// The significant digits and the decimal exponent of a value rounded to 15 digits.
struct Rounded {
    bool negative = false;
    std::array<char, 20> digits{};
    std::size_t count = 0;
    int exponent = 0;

    void Append(char c) { digits[count++] = c; }
};

// Splits a to_chars scientific text ("-d.ddde+XX") into its parts.
Rounded Split(std::string_view sci) {
    Rounded r;
    r.negative = sci.front() == '-';
    const std::size_t first = r.negative ? 1 : 0;
    const std::size_t ePos = sci.find('e');
    r.Append(sci[first]);
    for (std::size_t i = first + 2; i < ePos; ++i) r.Append(sci[i]);
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), r.exponent);
    return r;
}

Rounded RoundTo15(double value) {
    char buf[64];
    // Denormals carry fewer bits than 15 digits need, so their shortest text says too little.
    if (std::fabs(value) < std::numeric_limits<double>::min()) {
        const auto exact = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
        return Split(std::string_view(buf, static_cast<std::size_t>(exact.ptr - buf)));
    }
    // The shortest text that reads back as value is cheap to get. With 15 digits or fewer
    // it is the 15-digit rounding itself; with 16 or 17 it differs from the value by less
    // than 12 units of its 17th digit, so unless those two digits lie within 12 of 50
    // rounding the text rounds the value the same way.
    const auto shortest = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    Rounded r = Split(std::string_view(buf, static_cast<std::size_t>(shortest.ptr - buf)));
    if (r.count <= 15) return r;
    const int tail = (r.digits[15] - '0') * 10 + (r.count > 16 ? r.digits[16] - '0' : 0);
    if (tail < 38 || tail > 62) {
        r.count = 15;
        if (tail > 50) {
            std::size_t i = 15;
            while (i > 0 && r.digits[i - 1] == '9') r.digits[--i] = '0';
            if (i == 0) {
                r.digits[0] = '1'; // 999...9 rounds up to 1000...0 with one more in the exponent
                ++r.exponent;
            } else {
                ++r.digits[i - 1];
            }
        }
        return r;
    }
    // Too close to halfway: scientific with 14 digits after the point rounds the exact
    // binary value to 15 significant digits, with the exponent of the rounded value.
    const auto exact = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    return Split(std::string_view(buf, static_cast<std::size_t>(exact.ptr - buf)));
}

} // namespace

std::u16string NumberToText(double value, std::u16string_view decimalSeparator) {
    if (value == 0.0 || !std::isfinite(value)) return u"0";

    const Rounded rounded = RoundTo15(value);
    const int exponent = rounded.exponent;
    std::string_view digits(rounded.digits.data(), rounded.count);
    while (digits.size() > 1 && digits.back() == '0') digits.remove_suffix(1);

    // The text is laid out in ASCII with "." standing for the separator, then widened once.
    std::array<char, 48> text;
    std::size_t n = 0;
    auto put = [&text, &n](std::string_view s) {
        for (char c : s) text[n++] = c;
    };
    if (rounded.negative) put("-");
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            put("0.");
            for (int i = exponent + 1; i < 0; ++i) put("0");
            put(digits);
        } else {
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                put(digits);
                for (std::size_t i = digits.size(); i < whole; ++i) put("0");
            } else {
                put(digits.substr(0, whole));
                put(".");
                put(digits.substr(whole));
            }
        }
    } else {
        put(digits.substr(0, 1));
        if (digits.size() > 1) {
            put(".");
            put(digits.substr(1));
        }
        put(exponent < 0 ? "E-" : "E+");
        const int mag = std::abs(exponent);
        if (mag < 10) put("0");
        const auto er = std::to_chars(text.data() + n, text.data() + text.size(), mag);
        n = static_cast<std::size_t>(er.ptr - text.data());
    }

    const std::string_view laid(text.data(), n);
    const std::size_t point = laid.find('.');
    std::u16string out(point == std::string_view::npos ? n : n - 1 + decimalSeparator.size(), u'0');
    char16_t* to = out.data();
    for (char c : laid) {
        if (c == '.') to = std::copy(decimalSeparator.begin(), decimalSeparator.end(), to);
        else *to++ = static_cast<char16_t>(c);
    }
    return out;
}

} // namespace sw
