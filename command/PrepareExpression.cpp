// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrepareExpression.h"

#include "RandomGenerator.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace sw {
namespace {

// Each scan of phases 3 to 5 ends this many positions after the length the text had when
// the scan began, so a text that grows by more than this keeps an unexamined end.
constexpr std::size_t kScanReach = 400;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// One scan's text split at the scan position p: `done_` holds positions 1 .. p-1 and
// `ahead_` holds p .. end in reverse, so a change a few characters after p costs only
// those few characters and the whole scan stays linear. Past either end reads as 0,
// which no test compares equal to and which is no digit, like the empty text past the end.
class ScanText {
public:
    explicit ScanText(std::u16string_view text) : ahead_(text.rbegin(), text.rend()) {
        done_.reserve(text.size() + text.size() / 2 + kScanReach);
    }

    bool AtEnd() const { return ahead_.empty(); }
    bool AtFirst() const { return done_.empty(); }
    // The character k places after p (k = 0 is p itself).
    char16_t At(std::size_t k) const { return k < ahead_.size() ? ahead_[ahead_.size() - 1 - k] : u'\0'; }
    // The character k places before p (k >= 1).
    char16_t Before(std::size_t k) const { return k <= done_.size() ? done_[done_.size() - k] : u'\0'; }
    bool RunIs(std::u16string_view word) const {
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (At(i) != word[i]) return false;
        }
        return true;
    }

    void Set(char16_t c) { ahead_.back() = c; }
    // Inserts s before the character k places after p.
    void Insert(std::size_t k, std::u16string_view s) { ahead_.insert(ahead_.end() - k, s.rbegin(), s.rend()); }
    // Removes count characters starting k places after p.
    void Erase(std::size_t k, std::size_t count) {
        ahead_.erase(ahead_.end() - static_cast<std::ptrdiff_t>(k + count), ahead_.end() - k);
    }
    void Advance() {
        done_.push_back(ahead_.back());
        ahead_.pop_back();
    }
    std::u16string Finish() && {
        done_.append(ahead_.rbegin(), ahead_.rend());
        return std::move(done_);
    }

private:
    std::u16string done_;
    std::u16string ahead_;
};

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

bool MatchesPattern(const ScanText& t, std::u16string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = t.At(i);
        if (pattern[i] == u'#' ? !IsDigit(c) : c != pattern[i]) return false;
    }
    return true;
}

void RewriteExponent(ScanText& t, const ExponentPattern& p) {
    std::u16string replacement(p.opening);
    for (std::size_t i = 1; i < p.pattern.size(); ++i) {
        if (p.pattern[i] == u'#') replacement += t.At(i);
    }
    replacement += u')';
    t.Erase(1, p.pattern.size() - 1);
    t.Insert(1, replacement);
}

bool FollowsWeek(const ScanText& t) {
    return t.Before(4) == u'W' && t.Before(3) == u'E' && t.Before(2) == u'E' && t.Before(1) == u'K';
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
    if (c < u'A' || c > u'Z' || c == u'E') return false;
    if (isFirst) return isLast || IsOperatorOrOpening(next);
    if (!IsDelimiter(previous)) return false;
    return isLast || IsDelimiter(next);
}

void InsertAfterWord(ScanText& t, std::u16string_view word, std::u16string_view argument) {
    if (t.RunIs(word)) t.Insert(word.size(), argument);
}

// The steps run at one position, in their order, each on the text the previous left.
// Only the bracket and point steps change the character at p, so the later steps are
// picked by that character; steps that cannot match it are skipped.
void MainScanStep(ScanText& t, long& bars) {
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
    switch (c) {
    case u'T': InsertAfterWord(t, u"TIMER", u"(0)"); break;
    case u'Y': InsertAfterWord(t, u"YEAR", u"(0)"); break;
    case u'M':
        InsertAfterWord(t, u"MONTH", u"(0)");
        InsertAfterWord(t, u"MINUTE", u"(0)");
        break;
    // "DAY" inside "WEEKDAY" is left alone: the weekday already received its "(0)".
    case u'D':
        if (!FollowsWeek(t)) InsertAfterWord(t, u"DAY", u"(0)");
        break;
    case u'W': InsertAfterWord(t, u"WEEKDAY", u"(0)"); break;
    case u'H': InsertAfterWord(t, u"HOUR", u"(0)"); break;
    case u'S': InsertAfterWord(t, u"SECOND", u"(0)"); break;
    case u'P':
        InsertAfterWord(t, u"PI", u"(0)");
        InsertAfterWord(t, u"PHI", u"(0)");
        break;
    case u'R':
        if (t.At(3) != u'N') InsertAfterWord(t, u"RND", u"(1)");
        break;
    case u'E':
        if (t.At(1) != u'X' && (t.AtFirst() || IsDelimiter(t.Before(1)))) t.Insert(1, u"(0)");
        break;
    default: break;
    }
}

std::u16string MainScan(std::u16string text, long& bars) {
    const std::size_t last = text.size() + kScanReach;
    ScanText t(text);
    for (std::size_t p = 1; p <= last && !t.AtEnd(); ++p) {
        MainScanStep(t, bars);
        t.Advance();
    }
    return std::move(t).Finish();
}

// Output of a single-pass scan, sized once for its most possible characters and written
// through a pointer.
class ScanOutput {
public:
    explicit ScanOutput(std::size_t capacity) : text_(capacity, u'\0') {}
    std::size_t Size() const { return static_cast<std::size_t>(end_ - text_.data()); }
    char16_t Last() const { return end_ == text_.data() ? u'\0' : end_[-1]; }
    void Append(std::u16string_view s) { end_ = std::copy(s.begin(), s.end(), end_); }
    void Append(char16_t c) { *end_++ = c; }
    std::u16string Finish() && {
        text_.resize(Size());
        return std::move(text_);
    }

private:
    std::u16string text_;
    char16_t* end_ = text_.data();
};

// Pairs the bars from the left: the first of each pair opens "ABS(", the second closes.
std::u16string RewriteBars(std::u16string_view text, long bars) {
    const std::size_t last = text.size() + kScanReach;
    ScanOutput out(text.size() + 3 * static_cast<std::size_t>(std::count(text.begin(), text.end(), u'|')));
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (out.Size() + 1 > last) {
            out.Append(text.substr(i));
            break;
        }
        if (text[i] != u'|') {
            out.Append(text[i]);
            continue;
        }
        out.Append(bars % 2 == 0 ? u"ABS(" : u")");
        --bars;
    }
    return std::move(out).Finish();
}

std::u16string MarkVariables(std::u16string_view text) {
    const std::size_t last = text.size() + kScanReach;
    const auto letters = std::count_if(text.begin(), text.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
    ScanOutput out(text.size() + 3 * static_cast<std::size_t>(letters));
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (out.Size() + 1 > last) {
            out.Append(text.substr(i));
            break;
        }
        // `out` is the text before this position as the scan has changed it; the text
        // from here on is still unchanged.
        const bool isFirst = out.Size() == 0;
        const bool isLast = i + 1 == text.size();
        const char16_t previous = out.Last();
        out.Append(text[i]);
        if (StandsAlone(previous, text[i], isLast ? u'\0' : text[i + 1], isFirst, isLast)) out.Append(u"(0)");
    }
    return std::move(out).Finish();
}

} // namespace

std::u16string PrepareExpression(std::u16string_view text, RandomGenerator& random) {
    std::u16string t(text);
    std::erase(t, u' ');
    if (!t.empty() && t.front() == u'.') t.insert(t.begin(), u'0');

    long bars = 0;
    t = MainScan(std::move(t), bars);
    // The scan reseeds at every position, but nothing draws in between, so only the last
    // reseed can be observed: one reseed at the scan's end gives the same generator.
    random.ReseedFromClock();

    if (bars != 0 && bars % 2 == 0) t = RewriteBars(t, bars);
    return MarkVariables(t);
}

bool CheckIfVariable(std::u16string_view EvalTemp, int MidSpot) {
    if (MidSpot < 1 || static_cast<std::size_t>(MidSpot) > EvalTemp.size()) return false;
    const auto i = static_cast<std::size_t>(MidSpot - 1);
    const bool isLast = i + 1 == EvalTemp.size();
    return StandsAlone(i == 0 ? u'\0' : EvalTemp[i - 1], EvalTemp[i], isLast ? u'\0' : EvalTemp[i + 1], i == 0, isLast);
}

} // namespace sw
