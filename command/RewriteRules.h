// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rewriting's rules, for both of its forms: the text held whole (PrepareExpression.cpp)
// and the text handed through in pieces (PrepareExpressionStreamed.cpp). The scan steps
// are templates over the scan's text, so both forms run the same steps on the same
// positions.
#pragma once

#include "engine/Chars.h"
#include "engine/EngineTypes.h"
#include "engine/FunctionRegistry.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Each file that includes these gets its own copy in its unnamed namespace, as steps of
// its own: the compiler then inlines them as it did when one file held both forms.
namespace sw {
namespace {

// The main scan, the bar scan and the variable scan each reach at least this many
// positions past the length the text had when they began, and always to the end of the
// text as it grows, up to the longest text the engine takes: so no text short enough to be
// evaluated keeps an unexamined end, and a text that grows less than this is rewritten as
// a scan with the short reach alone would rewrite it.
constexpr std::size_t kScanReach = 400;

// The last position a scan examines, for a text that had `length` characters when it began.
constexpr std::size_t ScanEnd(std::size_t length) { return std::max(length + kScanReach, kMaxExpressionLength); }

struct ExponentPattern {
    std::u16string_view pattern; // "#" is a digit, any other character itself
    bool negative;               // of the exponent
};

// Tried in this order; the longest of each sign group comes first.
constexpr std::array<ExponentPattern, 9> kExponentPatterns = {{
    {u"#E+###", false},
    {u"#E-###", true},
    {u"#E+##", false},
    {u"#E-##", true},
    {u"#E+#", false},
    {u"#E-#", true},
    {u"#E###", false},
    {u"#E##", false},
    {u"#E#", false},
}};

constexpr bool IsSeparator(char16_t c) { return c == u'.' || c == u','; }

// The steps below run on a BasicScanText (PrepareExpression.cpp) or, for a streamed
// rewriting, on a StreamScanText (PrepareExpressionStreamed.cpp): the same positions, the
// one held whole, the other through a window.
template <typename Text> bool MatchesPattern(const Text& t, std::u16string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = t.At(i);
        if (pattern[i] == u'#' ? !IsDigit(c) : c != pattern[i]) return false;
    }
    return true;
}

// How many characters before p belong to the number whose last digit stands at p: digits
// with at most one separator among them, up to any other character or a second separator.
template <typename Text> std::size_t MantissaBefore(const Text& t) {
    std::size_t k = 0;
    bool separator = false;
    for (;;) {
        const char16_t c = t.Before(k + 1);
        if (IsSeparator(c) && !separator) {
            separator = true;
        } else if (!IsDigit(c)) {
            return k;
        }
        ++k;
    }
}

// The exact value of mantissa (digits with at most one separator) times ten to the power
// exponent, in positional form with a point: no leading zeros but one before the point,
// no trailing zeros after it, no point without a fraction. "1.15", 2 gives "115".
inline std::u16string PositionalValue(std::u16string_view mantissa, long exponent) {
    std::u16string digits;
    digits.reserve(mantissa.size());
    long point = -1;
    for (char16_t c : mantissa) {
        if (IsSeparator(c)) {
            point = static_cast<long>(digits.size());
        } else {
            digits += c;
        }
    }
    const long count = static_cast<long>(digits.size());
    if (point < 0) point = count;
    point += exponent;
    // The whole part and the fraction, with the zeros the shift brings in.
    std::u16string whole = point <= 0 ? std::u16string() : digits.substr(0, static_cast<std::size_t>(std::min(point, count)));
    if (point > count) whole.append(static_cast<std::size_t>(point - count), u'0');
    std::u16string fraction;
    if (point < count) {
        if (point < 0) fraction.assign(static_cast<std::size_t>(-point), u'0');
        fraction += std::u16string_view(digits).substr(static_cast<std::size_t>(std::max(point, 0L)));
    }
    const std::size_t firstWhole = std::min(whole.find_first_not_of(u'0'), whole.size());
    std::u16string text = firstWhole == whole.size() ? u"0" : whole.substr(firstWhole);
    const std::size_t lastFraction = fraction.find_last_not_of(u'0');
    if (lastFraction != std::u16string::npos) {
        text += u'.';
        text.append(fraction, 0, lastFraction + 1);
    }
    return text;
}

// The number in exponential notation whose mantissa ends at p becomes its exact value in
// brackets, which the engine reads as one literal (so it is rounded once and stays one
// operand next to "/" and "^"); the scan goes on at the "(". Answers how many positions
// the scan moved back.
template <typename Text> std::size_t RewriteExponent(Text& t, const ExponentPattern& p) {
    const std::size_t before = MantissaBefore(t);
    std::u16string mantissa;
    mantissa.reserve(before + 1);
    for (std::size_t k = before; k >= 1; --k) mantissa += t.Before(k);
    mantissa += t.At(0);
    long exponent = 0;
    for (std::size_t i = 1; i < p.pattern.size(); ++i) {
        if (p.pattern[i] == u'#') exponent = exponent * 10 + (t.At(i) - u'0');
    }
    std::u16string replacement = u"(";
    replacement += PositionalValue(mantissa, p.negative ? -exponent : exponent);
    replacement += u')';
    t.Replace(before, p.pattern.size(), replacement);
    return before;
}

// The seven characters that delimit a name: the operators and both brackets.
bool IsDelimiter(char16_t c) {
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^' || c == u')' || c == u'(';
}

bool IsOperatorOrOpening(char16_t c) {
    return c == u'(' || c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^';
}

// A variable letter between delimiters. At the first position a following ")" does not
// count, at every other it does; "E" is the constant e, never a variable.
bool StandsAlone(char16_t previous, char16_t c, char16_t next, bool isFirst, bool isLast) {
    if (!IsAsciiUpper(c) || c == u'E') return false;
    if (isFirst) return isLast || IsOperatorOrOpening(next);
    if (!IsDelimiter(previous)) return false;
    return isLast || IsDelimiter(next);
}

// The names the function registry completes when they stand bare, by their first letter
// (A to Z), each letter's in the order of the registry's rows.
class BareNames {
public:
    BareNames() {
        for (char16_t c : std::u16string_view(u"[]).|")) acts_[c] = true;
        for (const FunctionRow& row : FunctionRows()) {
            if (row.bare.argument.empty()) continue;
            byLetter_[static_cast<std::size_t>(MainName(row).front() - u'A')].push_back({MainName(row), &row.bare});
            acts_[MainName(row).front()] = true;
            ahead_ = std::max(ahead_, MainName(row).size() + 1);
            behind_ = std::max(behind_, row.bare.notAfter.size());
        }
    }
    // A bare name: the row's main name, found once, and its tests.
    struct Name {
        std::u16string_view name;
        const BareName* bare;
    };
    std::span<const Name> StartingWith(char16_t c) const {
        if (!IsAsciiUpper(c)) return {};
        return byLetter_[static_cast<std::size_t>(c - u'A')];
    }
    // Whether a main scan step can act at a character c that is no digit: a bracket, a bar,
    // a point or the first letter of one of these names.
    bool MayActAt(char16_t c) const { return c < acts_.size() && acts_[c]; }
    // How far a test of these names looks past p (the character after the name) and
    // before it.
    std::size_t Ahead() const { return ahead_; }
    std::size_t Behind() const { return behind_; }

private:
    std::array<std::vector<Name>, 26> byLetter_;
    std::array<bool, 128> acts_{};
    std::size_t ahead_ = 0;
    std::size_t behind_ = 1;
};

// Inlined into each scan: a call costs more than a short text's whole main scan.
[[gnu::always_inline]] inline const BareNames& BareNamesOfTheRegistry() {
    static const BareNames names;
    return names;
}

template <typename Text> bool RunIs(const Text& t, std::u16string_view word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (t.At(i) != word[i]) return false;
    }
    return true;
}

template <typename Text> bool Precedes(const Text& t, std::u16string_view text) {
    for (std::size_t k = 1; k <= text.size(); ++k) {
        if (t.Before(k) != text[text.size() - k]) return false;
    }
    return true;
}

// Appends the bare argument when the name stands at p and its tests allow it.
template <typename Text> void CompleteBareName(Text& t, const BareNames::Name& bareName) {
    const std::u16string_view name = bareName.name;
    const BareName& bare = *bareName.bare;
    if (!RunIs(t, name)) return;
    if (bare.notBefore != 0 && t.At(name.size()) == bare.notBefore) return;
    if (bare.delimited && !t.AtFirst() && !IsDelimiter(t.Before(1))) return;
    if (!bare.notAfter.empty() && Precedes(t, bare.notAfter)) return;
    t.Insert(name.size(), bare.argument);
}

// The steps run at one position, in their order, each on the text the previous left.
// Only the bracket and point steps change the character at p, so the later steps are
// picked by that character; steps that cannot match it are skipped. Answers how many
// positions the scan moved back (for a number in exponential notation).
template <typename Text> std::size_t MainScanStep(Text& t, long& bars, const BareNames& bareNames) {
    char16_t c = t.At(0);
    if (c == u'[') t.Set(c = u'(');
    if (c == u']') t.Set(c = u')');
    if (c == u')' && t.At(1) == u'(') t.Insert(1, u"*");
    if (c == u'|') ++bars;
    // The "0" put before a point stands at p with the point after it, so no exponent
    // pattern can match here and c may stay ".".
    if (c == u'.' && !IsDigit(t.Before(1))) t.Insert(0, u"0");
    if (IsDigit(c) && t.At(1) == u'E') {
        for (const ExponentPattern& p : kExponentPatterns) {
            // The "(" that then stands at p starts no name.
            if (MatchesPattern(t, p.pattern)) return RewriteExponent(t, p);
        }
    }
    for (const BareNames::Name& name : bareNames.StartingWith(c)) CompleteBareName(t, name);
    return 0;
}

// Runs the main scan's steps over a text that had `length` characters when it began.
template <typename Text> void RunMainScan(Text& t, std::size_t length, long& bars) {
    const BareNames& bareNames = BareNamesOfTheRegistry();
    const std::size_t last = ScanEnd(length);
    for (std::size_t p = 1; p <= last && !t.AtEnd(); ++p) {
        // Most characters start no step: a digit only one followed by an "E".
        const char16_t c = t.At(0);
        if (bareNames.MayActAt(c) || (IsDigit(c) && t.At(1) == u'E')) p -= MainScanStep(t, bars, bareNames);
        t.Advance();
    }
}

// The bar scan's and the variable scan's work on one character c, appended to `out` (a
// ScanOutput or a PieceOutput), the text before it as the scan has changed it.
template <typename Out> void PairBar(Out& out, char16_t c, long& bars) {
    if (c != u'|') {
        out.Append(c);
        return;
    }
    out.Append(bars % 2 == 0 ? u"ABS(" : u")");
    --bars;
}

template <typename Out> void MarkVariable(Out& out, char16_t c, char16_t next, bool isLast) {
    const bool isFirst = out.Size() == 0;
    const char16_t previous = out.Last();
    out.Append(c);
    if (StandsAlone(previous, c, next, isFirst, isLast)) out.Append(u"(0)");
}

} // namespace
} // namespace sw
