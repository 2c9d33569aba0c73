// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/command/LiteralRewrite.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sw::test {
namespace {

// Each scan ends 400 positions after the length it began with, or at the end of the text
// as it grows when that is later, but never past the longest text the engine takes.
constexpr int kLongest = 32767;

// The characters from start (counted from 1); the part past the end is empty.
std::u16string Mid(const std::u16string& s, int start, int length = -1) {
    // A position outside the text gives an empty string, so callers may look at the neighbour
    // before the first character or after the last without checking bounds; an empty string then
    // fails their comparisons.
    if (start < 1 || start > static_cast<int>(s.size())) return {};
    return length < 0 ? s.substr(start - 1) : s.substr(start - 1, length);
}

std::u16string Left(const std::u16string& s, int length) { return s.substr(0, length); }

bool IsDigitText(const std::u16string& c) { return c.size() == 1 && c[0] >= u'0' && c[0] <= u'9'; }

bool InSet(std::u16string_view set, const std::u16string& c) {
    return c.size() == 1 && set.find(c[0]) != std::u16string_view::npos;
}

// In a pattern, # stands for one digit and every other character for itself. A run cut short by
// the end of the text has the wrong size and fails.
bool Like(const std::u16string& run, std::u16string_view pattern) {
    if (run.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (pattern[i] == u'#' ? !(run[i] >= u'0' && run[i] <= u'9') : run[i] != pattern[i]) return false;
    }
    return true;
}

// mantissa * 10^exponent written out: the digits with the point moved, padded with zeros,
// then the zeros stripped from both ends (one kept before the point).
std::u16string WrittenOut(const std::u16string& mantissa, int exponent) {
    // For example, 12.50 with exponent -3 gives digits 1250 and point 2, which becomes -1. Two
    // zeros in front make it 001250 with point 1, so the result is 0.0125. A comma in the mantissa
    // comes out as a point.
    std::u16string digits;
    int point = -1;
    for (char16_t c : mantissa) {
        if (c == u'.' || c == u',') {
            point = static_cast<int>(digits.size());
        } else {
            digits += c;
        }
    }
    if (point < 0) point = static_cast<int>(digits.size());
    point += exponent;
    // At least one digit must stand before the point, so each zero put in front moves the point
    // one place right.
    while (point <= 0) {
        digits = u"0" + digits;
        ++point;
    }
    while (point > static_cast<int>(digits.size())) digits += u'0';
    std::u16string whole = Left(digits, point), fraction = Mid(digits, point + 1);
    while (whole.size() > 1 && whole[0] == u'0') whole.erase(0, 1);
    while (!fraction.empty() && fraction.back() == u'0') fraction.pop_back();
    return fraction.empty() ? whole : whole + u"." + fraction;
}

void InsertAfter(std::u16string& s, int position, std::u16string_view what) {
    s = Left(s, position) + std::u16string(what) + Mid(s, position + 1);
}

} // namespace

bool LiteralCheckIfVariable(const std::u16string& text, int position) {
    const std::u16string c = Mid(text, position, 1);
    if (c.empty() || c[0] < u'A' || c[0] > u'Z') return false;
    // E is left to the main scan, which has already given it its (0); accepting it here would add
    // a second one.
    if (c == u"E") return false;
    const int length = static_cast<int>(text.size());
    // A letter that opens the text has no left neighbour to check, and a closing bracket after it
    // does not count: A( and A alone pass, A) does not.
    if (position == 1) return InSet(u"(+-*/^", Mid(text, 2, 1)) || length == 1;
    if (!InSet(u"(+-*/^)", Mid(text, position - 1, 1))) return false;
    return InSet(u"(+-*/^)", Mid(text, position + 1, 1)) || position == length;
}

std::u16string LiteralPrepareExpression(std::u16string s) {
    int last = static_cast<int>(s.size());
    for (int p = 1; p <= last; ++p) {
        if (Mid(s, p, 1) == u" ") {
            s.erase(static_cast<std::size_t>(p - 1), 1);
            // The next character has slid into this position, so it is looked at again; otherwise
            // the second of two adjacent blanks would stay.
            --p;
        }
    }
    if (Mid(s, 1, 1) == u".") s = u"0" + s;

    // Longer patterns come before their own beginnings, because the first match wins: 1E+12 must
    // take both exponent digits. At most three are taken, so 1E+1234 leaves the 4 behind the
    // bracket.
    static constexpr std::array<std::u16string_view, 9> exponents = {
        u"#E+###", u"#E-###", u"#E+##", u"#E-##", u"#E+#", u"#E-#", u"#E###", u"#E##", u"#E#",
    };
    static constexpr std::array<std::u16string_view, 8> words = {u"TIMER",   u"YEAR", u"MONTH",  u"DAY",
                                                                 u"WEEKDAY", u"HOUR", u"MINUTE", u"SECOND"};
    int bars = 0;
    last = static_cast<int>(s.size()) + 400;
    for (int p = 1; p <= std::max(last, std::min(static_cast<int>(s.size()), kLongest)); ++p) {
        if (Mid(s, p, 1) == u"[") s = Left(s, p - 1) + u"(" + Mid(s, p + 1);
        if (Mid(s, p, 1) == u"]") s = Left(s, p - 1) + u")" + Mid(s, p + 1);
        // Square brackets change only when the scan reaches them, so ]( gets its star here, while
        // )[ does not: the [ is not yet a round bracket.
        if (Mid(s, p, 2) == u")(") InsertAfter(s, p, u"*");
        if (Mid(s, p, 1) == u"|") ++bars;
        if (Mid(s, p, 1) == u"." && !IsDigitText(Mid(s, p - 1, 1))) InsertAfter(s, p - 1, u"0");
        for (const std::u16string_view pattern : exponents) {
            const int n = static_cast<int>(pattern.size());
            const std::u16string run = Mid(s, p, n);
            if (!Like(run, pattern)) continue;
            int exponent = 0;
            // Starts at 1 because the pattern's first # is the mantissa's last digit, at position
            // p.
            for (int i = 1; i < n; ++i) {
                const char16_t c = run[static_cast<std::size_t>(i)];
                if (pattern[static_cast<std::size_t>(i)] == u'#') exponent = exponent * 10 + (c - u'0');
            }
            if (pattern[2] == u'-') exponent = -exponent;
            // Back over the mantissa's digits and its one separator.
            int from = p;
            bool separator = false;
            while (from > 1) {
                const std::u16string c = Mid(s, from - 1, 1);
                // A second separator ends the mantissa: in 1.2,5E1 only 2,5 is taken, giving
                // 1.(25).
                if (InSet(u".,", c) && !separator) {
                    separator = true;
                } else if (!IsDigitText(c)) {
                    break;
                }
                --from;
            }
            s = Left(s, from - 1) + u"(" + WrittenOut(Mid(s, from, p - from + 1), exponent) + u")" + Mid(s, p + n);
            // Resumes at the new opening bracket, so the scan still passes the closing one and can
            // put a star before a following bracket: 2E1(4) becomes (20)*(4).
            p = from;
            break;
        }
        for (std::u16string_view word : words) {
            const int n = static_cast<int>(word.size());
            if (Mid(s, p, n) != word) continue;
            // WEEKDAY already got its (0) when the scan stood on its W; its last three letters
            // must not earn another.
            if (word == u"DAY" && p > 4 && Mid(s, p - 4, 7) == u"WEEKDAY") continue;
            InsertAfter(s, p + n - 1, u"(0)");
        }
        if (Mid(s, p, 2) == u"PI") InsertAfter(s, p + 1, u"(0)");
        if (Mid(s, p, 3) == u"RND" && Mid(s, p + 3, 1) != u"N") InsertAfter(s, p + 2, u"(1)");
        if (Mid(s, p, 3) == u"PHI") InsertAfter(s, p + 2, u"(0)");
        if (Mid(s, p, 1) == u"E" && Mid(s, p + 1, 1) != u"X" && (p == 1 || InSet(u"+-*/^)(", Mid(s, p - 1, 1))))
            InsertAfter(s, p, u"(0)");
    }

    // An odd count leaves every bar as it is.
    if (bars % 2 == 0 && bars != 0) {
        last = static_cast<int>(s.size()) + 400;
        for (int p = 1; p <= std::max(last, std::min(static_cast<int>(s.size()), kLongest)); ++p) {
            if (Mid(s, p, 1) != u"|") continue;
            // The parity of the bars left tells opening from closing, so they simply alternate
            // without nesting: for |X| the count 2 writes ABS( and 1 writes the closing bracket.
            s = Left(s, p - 1) + (bars % 2 == 0 ? u"ABS(" : u")") + Mid(s, p + 1);
            --bars;
        }
    }

    last = static_cast<int>(s.size()) + 400;
    for (int p = 1; p <= std::max(last, std::min(static_cast<int>(s.size()), kLongest)); ++p) {
        // Runs after the bars are replaced, since a bar is no accepted neighbour: the X of |X|
        // qualifies only once it stands in ABS(X).
        if (LiteralCheckIfVariable(s, p)) InsertAfter(s, p, u"(0)");
    }
    return s;
}

} // namespace sw::test
