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
    std::u16string_view opening; // replaces everything after the first digit, before the digits
};

// Tried in this order; the longest of each sign group comes first.
constexpr std::array<ExponentPattern, 9> kExponentPatterns = {{
    {u"#E+###", u"*10^("},
    {u"#E-###", u"*10^(-"},
    {u"#E+##", u"*10^("},
    {u"#E-##", u"*10^(-"},
    {u"#E+#", u"*10^("},
    {u"#E-#", u"*10^(-"},
    {u"#E###", u"*10^("},
    {u"#E##", u"*10^("},
    {u"#E#", u"*10^("},
}};

// The steps below run on a BasicScanText or, for a streamed rewriting, on a StreamScanText:
// the same positions, the one held whole, the other through a window.
template <typename Text> bool MatchesPattern(const Text& t, std::u16string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = t.At(i);
        if (pattern[i] == u'#' ? !IsDigit(c) : c != pattern[i]) return false;
    }
    return true;
}

template <typename Text> void RewriteExponent(Text& t, const ExponentPattern& p) {
    std::u16string replacement(p.opening);
    for (std::size_t i = 1; i < p.pattern.size(); ++i) {
        if (p.pattern[i] == u'#') replacement += t.At(i);
    }
    replacement += u')';
    t.Erase(1, p.pattern.size() - 1);
    t.Insert(1, replacement);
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
        for (const FunctionRow& row : FunctionRows()) {
            if (row.bare.argument.empty()) continue;
            byLetter_[static_cast<std::size_t>(MainName(row).front() - u'A')].push_back(&row);
            ahead_ = std::max(ahead_, MainName(row).size() + 1);
            behind_ = std::max(behind_, row.bare.notAfter.size());
        }
    }
    std::span<const FunctionRow* const> StartingWith(char16_t c) const {
        if (!IsAsciiUpper(c)) return {};
        return byLetter_[static_cast<std::size_t>(c - u'A')];
    }
    // How far a test of these names looks past p (the character after the name) and
    // before it.
    std::size_t Ahead() const { return ahead_; }
    std::size_t Behind() const { return behind_; }

private:
    std::array<std::vector<const FunctionRow*>, 26> byLetter_;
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

// Appends the row's bare argument when its name stands at p and the row's tests allow it.
template <typename Text> void CompleteBareName(Text& t, const FunctionRow& row) {
    const std::u16string_view name = MainName(row);
    const BareName& bare = row.bare;
    if (!RunIs(t, name)) return;
    if (bare.notBefore != 0 && t.At(name.size()) == bare.notBefore) return;
    if (bare.delimited && !t.AtFirst() && !IsDelimiter(t.Before(1))) return;
    if (!bare.notAfter.empty() && Precedes(t, bare.notAfter)) return;
    t.Insert(name.size(), bare.argument);
}

// The steps run at one position, in their order, each on the text the previous left.
// Only the bracket and point steps change the character at p, so the later steps are
// picked by that character; steps that cannot match it are skipped.
template <typename Text> void MainScanStep(Text& t, long& bars, const BareNames& bareNames) {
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
            if (MatchesPattern(t, p.pattern)) RewriteExponent(t, p);
        }
    }
    for (const FunctionRow* row : bareNames.StartingWith(c)) CompleteBareName(t, *row);
}

// Runs the main scan's steps over a text that had `length` characters when it began.
template <typename Text> void RunMainScan(Text& t, std::size_t length, long& bars) {
    const BareNames& bareNames = BareNamesOfTheRegistry();
    const std::size_t last = ScanEnd(length);
    for (std::size_t p = 1; p <= last && !t.AtEnd(); ++p) {
        MainScanStep(t, bars, bareNames);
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
