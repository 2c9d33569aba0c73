// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command/PrepareExpression.h"

#include "engine/Chars.h"
#include "engine/EngineTypes.h"
#include "engine/FunctionRegistry.h"
#include "engine/RandomGenerator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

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

// Where each character of a scan's text came from: its index in the field text.
using Origins = std::vector<std::uint32_t>;
struct Untracked {};

// One scan's text, held in one buffer with a gap at the scan position p: positions 1 .. p-1
// stand before the gap, p .. end after it. Advancing moves one character across the gap
// and an insertion a few characters after p shifts only those few into the gap, so the
// whole scan stays linear. Past either end reads as 0, which no test compares equal to and
// which is no digit, like the empty text past the end.
//
// Tracked, it also keeps where each character came from (PreparedOrigins), in a second
// buffer of the same layout; an inserted character comes from the one before it, or from
// the one at p when it is put before p.
template <bool kTracked> class BasicScanText {
public:
    // The scan's text is `text` without its blanks, with "0" put before a leading point,
    // and with a to z made A to Z if upperCase.
    BasicScanText(std::u16string_view text, bool upperCase) {
        const std::size_t first = text.find_first_not_of(u' ');
        const bool leadingPoint = first != std::u16string_view::npos && text[first] == u'.';
        const std::size_t blanks = static_cast<std::size_t>(std::count(text.begin(), text.end(), u' '));
        const std::size_t kept = text.size() - blanks + (leadingPoint ? 1 : 0);
        // A gap of half the text; a short text then fits in the string's own storage.
        buffer_.resize(kept + kept / 2);
        ahead_ = end_ = buffer_.size();
        if constexpr (kTracked) origins_.resize(buffer_.size());
        for (auto c = text.rbegin(); c != text.rend(); ++c) {
            if (*c == u' ') continue;
            buffer_[--ahead_] = upperCase ? AsciiUpper(*c) : *c;
            if constexpr (kTracked) origins_[ahead_] = static_cast<std::uint32_t>(text.rend() - c - 1);
        }
        if (leadingPoint) {
            buffer_[--ahead_] = u'0';
            if constexpr (kTracked) origins_[ahead_] = static_cast<std::uint32_t>(first);
        }
    }

    bool AtEnd() const { return ahead_ == end_; }
    bool AtFirst() const { return done_ == 0; }
    std::size_t Length() const { return done_ + (end_ - ahead_); }
    // The character k places after p (k = 0 is p itself).
    char16_t At(std::size_t k) const { return k < end_ - ahead_ ? buffer_[ahead_ + k] : u'\0'; }
    // The character k places before p (k >= 1).
    char16_t Before(std::size_t k) const { return k <= done_ ? buffer_[done_ - k] : u'\0'; }

    void Set(char16_t c) { buffer_[ahead_] = c; }
    // Inserts s before the character k places after p.
    void Insert(std::size_t k, std::u16string_view s) {
        if (ahead_ - done_ < s.size()) Widen(s.size());
        char16_t* from = buffer_.data() + ahead_;
        std::copy(from, from + k, from - s.size());
        std::copy(s.begin(), s.end(), from - s.size() + k);
        if constexpr (kTracked) {
            std::uint32_t* origin = origins_.data() + ahead_;
            const std::uint32_t inserted = origin[k == 0 ? 0 : k - 1];
            std::copy(origin, origin + k, origin - s.size());
            std::fill_n(origin - s.size() + k, s.size(), inserted);
        }
        ahead_ -= s.size();
    }
    // Removes count characters starting k places after p.
    void Erase(std::size_t k, std::size_t count) {
        char16_t* from = buffer_.data() + ahead_;
        std::copy_backward(from, from + k, from + k + count);
        if constexpr (kTracked) {
            std::uint32_t* origin = origins_.data() + ahead_;
            std::copy_backward(origin, origin + k, origin + k + count);
        }
        ahead_ += count;
    }
    void Advance() {
        if constexpr (kTracked) origins_[done_] = origins_[ahead_];
        buffer_[done_++] = buffer_[ahead_++];
    }
    // The text; tracked, also where its characters came from.
    std::u16string Finish(Origins* origins = nullptr) && {
        buffer_.erase(end_).erase(done_, ahead_ - done_);
        if constexpr (kTracked) {
            origins_.erase(origins_.begin() + static_cast<std::ptrdiff_t>(end_), origins_.end());
            origins_.erase(origins_.begin() + static_cast<std::ptrdiff_t>(done_), origins_.begin() + static_cast<std::ptrdiff_t>(ahead_));
            *origins = std::move(origins_);
        }
        return std::move(buffer_);
    }

private:
    static constexpr std::size_t kMinGap = 16;

    // Makes the gap hold at least `more` characters, and as many again as the text has.
    void Widen(std::size_t more) {
        const std::size_t grow = more + Length() + kMinGap;
        buffer_.insert(ahead_, grow, u'\0');
        if constexpr (kTracked) origins_.insert(origins_.begin() + static_cast<std::ptrdiff_t>(ahead_), grow, 0);
        ahead_ += grow;
        end_ += grow;
    }

    std::u16string buffer_;
    [[no_unique_address]] std::conditional_t<kTracked, Origins, Untracked> origins_;
    std::size_t done_ = 0;  // the end of positions 1 .. p-1
    std::size_t ahead_ = 0; // where position p is kept
    std::size_t end_ = 0;   // the end of the text after the gap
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

template <bool kTracked> std::u16string MainScan(std::u16string_view text, bool upperCase, long& bars, Origins* origins) {
    BasicScanText<kTracked> t(text, upperCase);
    RunMainScan(t, t.Length(), bars);
    return std::move(t).Finish(origins);
}

// Output of a single-pass scan, sized once for its most possible characters and written
// through a pointer. Tracked, what is appended comes from the input character `Unit` named
// last, and the output's origins replace the input's.
template <bool kTracked> class ScanOutput {
public:
    ScanOutput(std::size_t capacity, Origins* origins) : text_(capacity, u'\0') {
        if constexpr (kTracked) {
            in_ = std::move(*origins);
            out_ = origins;
            out_->resize(capacity);
        }
    }
    std::size_t Size() const { return static_cast<std::size_t>(end_ - text_.data()); }
    char16_t Last() const { return end_ == text_.data() ? u'\0' : end_[-1]; }
    void Unit(std::size_t i) {
        if constexpr (kTracked) from_ = in_[i];
    }
    void Append(std::u16string_view s) {
        if constexpr (kTracked) std::fill_n(out_->data() + Size(), s.size(), from_);
        end_ = std::copy(s.begin(), s.end(), end_);
    }
    void Append(char16_t c) {
        if constexpr (kTracked) (*out_)[Size()] = from_;
        *end_++ = c;
    }
    // Appends text from its character i on, as it is.
    void AppendRest(std::u16string_view text, std::size_t i) {
        if constexpr (kTracked) std::copy(in_.begin() + static_cast<std::ptrdiff_t>(i), in_.end(), out_->begin() + static_cast<std::ptrdiff_t>(Size()));
        end_ = std::copy(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), end_);
    }
    std::u16string Finish() && {
        text_.resize(Size());
        if constexpr (kTracked) out_->resize(Size());
        return std::move(text_);
    }

private:
    std::u16string text_;
    char16_t* end_ = text_.data();
    [[no_unique_address]] std::conditional_t<kTracked, Origins, Untracked> in_;
    std::conditional_t<kTracked, Origins*, Untracked> out_;
    std::conditional_t<kTracked, std::uint32_t, Untracked> from_;
};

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

// Pairs the bars from the left: the first of each pair opens "ABS(", the second closes.
template <bool kTracked> std::u16string RewriteBars(std::u16string_view text, long bars, Origins* origins) {
    const std::size_t last = ScanEnd(text.size());
    ScanOutput<kTracked> out(text.size() + 3 * static_cast<std::size_t>(std::count(text.begin(), text.end(), u'|')), origins);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (out.Size() + 1 > last) {
            out.AppendRest(text, i);
            break;
        }
        out.Unit(i);
        PairBar(out, text[i], bars);
    }
    return std::move(out).Finish();
}

template <bool kTracked> std::u16string MarkVariables(std::u16string_view text, Origins* origins) {
    const std::size_t last = ScanEnd(text.size());
    const auto letters = std::count_if(text.begin(), text.end(), IsAsciiUpper<char16_t>);
    ScanOutput<kTracked> out(text.size() + 3 * static_cast<std::size_t>(letters), origins);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (out.Size() + 1 > last) {
            out.AppendRest(text, i);
            break;
        }
        out.Unit(i);
        // The text from here on is still unchanged.
        const bool isLast = i + 1 == text.size();
        MarkVariable(out, text[i], isLast ? u'\0' : text[i + 1], isLast);
    }
    return std::move(out).Finish();
}

// Tracked, `origins` receives where each character of the rewriting came from, and the
// generator (then none) is not reseeded.
template <bool kTracked>
std::u16string Rewrite(std::u16string_view text, bool upperCase, RandomGenerator* random, Origins* origins = nullptr) {
    // Blanks go and a leading point gets its "0" as the main scan's text is set up.
    long bars = 0;
    std::u16string t = MainScan<kTracked>(text, upperCase, bars, origins);
    // The scan reseeds at every position, but nothing draws in between, so only the last
    // reseed can be observed: one reseed at the scan's end gives the same generator.
    if constexpr (!kTracked) random->ReseedFromClock();

    if (bars != 0 && bars % 2 == 0) t = RewriteBars<kTracked>(t, bars, origins);
    return MarkVariables<kTracked>(t, origins);
}

// The units the main scan starts from, read from a field text in pieces: set up as
// BasicScanText sets up its text, without blanks, a to z upper-cased, "0" before a leading point.
class FieldUnits {
public:
    explicit FieldUnits(TextSource& source) : source_(source) {}

    void Rewind() {
        source_.Rewind();
        started_ = false;
    }
    // As TextSource::Read, for room >= 2.
    std::size_t Read(char16_t* to, std::size_t room) {
        for (;;) {
            // Read one place on, so that a "0" put before the point still fits.
            const std::size_t n = source_.Read(to + 1, room - 1);
            if (n == 0) return 0;
            std::size_t kept = 0;
            for (std::size_t i = 1; i <= n; ++i) {
                const char16_t c = to[i];
                if (c == u' ') continue;
                if (!started_ && c == u'.') to[kept++] = u'0';
                started_ = true;
                to[kept++] = AsciiUpper(c);
            }
            if (kept > 0) return kept;
        }
    }
    std::size_t Count() {
        Rewind();
        std::size_t count = 0;
        std::u16string piece(kPiece, u'\0');
        while (const std::size_t n = Read(piece.data(), kPiece)) count += n;
        return count;
    }

    static constexpr std::size_t kPiece = 4096;

private:
    TextSource& source_;
    bool started_ = false; // a unit other than a blank was read
};

// Output handed on to a sink in pieces of a few thousand units, with what ScanOutput
// tells of the text written so far.
class PieceOutput {
public:
    explicit PieceOutput(TextSink& out) : out_(out) {}
    std::size_t Size() const { return size_; }
    char16_t Last() const { return last_; }
    void Append(char16_t c) {
        piece_ += c;
        last_ = c;
        ++size_;
        if (piece_.size() >= FieldUnits::kPiece) Flush();
    }
    void Append(std::u16string_view s) {
        if (s.empty()) return;
        piece_ += s;
        last_ = s.back();
        size_ += s.size();
        if (piece_.size() >= FieldUnits::kPiece) Flush();
    }
    void Flush() {
        if (piece_.empty()) return;
        out_.Write(piece_);
        piece_.clear();
    }

private:
    TextSink& out_;
    std::u16string piece_;
    std::size_t size_ = 0;
    char16_t last_ = u'\0';
};

// The main scan's text for a streamed rewriting: the positions of BasicScanText, of which only a
// window is held: the few characters before p that the steps look back at, and those after
// p that they look ahead at, refilled from the source as p advances. What falls behind
// the window goes to `out`.
class StreamScanText {
public:
    StreamScanText(FieldUnits& in, TextSink& out, std::size_t behind, std::size_t ahead)
        : in_(in), out_(out), behind_(behind), ahead_(ahead), piece_(FieldUnits::kPiece, u'\0') {
        Fill();
    }

    bool AtEnd() const { return after_.empty(); }
    bool AtFirst() const { return advanced_ == 0; }
    // The units after p are kept last first, so that p's neighbourhood is the string's end.
    char16_t At(std::size_t k) const { return k < after_.size() ? after_[after_.size() - 1 - k] : u'\0'; }
    char16_t Before(std::size_t k) const { return k <= before_.size() ? before_[before_.size() - k] : u'\0'; }

    void Set(char16_t c) { after_.back() = c; }
    void Insert(std::size_t k, std::u16string_view s) {
        after_.insert(after_.end() - static_cast<std::ptrdiff_t>(k), s.rbegin(), s.rend());
    }
    void Erase(std::size_t k, std::size_t count) { after_.erase(after_.size() - k - count, count); }
    void Advance() {
        before_ += after_.back();
        after_.pop_back();
        ++advanced_;
        if (before_.size() >= FieldUnits::kPiece + behind_) {
            out_.Write(std::u16string_view(before_).substr(0, before_.size() - behind_));
            before_.erase(0, before_.size() - behind_);
        }
        if (after_.size() < ahead_) Fill();
    }
    // Hands on the rest of the text: the window, then the source's units not yet read.
    void Finish() {
        out_.Write(before_);
        std::reverse(after_.begin(), after_.end());
        out_.Write(after_);
        while (const std::size_t n = in_.Read(piece_.data(), piece_.size())) out_.Write({piece_.data(), n});
    }

private:
    // Reads until more than the look ahead is held, or the source has ended.
    void Fill() {
        while (after_.size() < ahead_) {
            const std::size_t n = in_.Read(piece_.data(), piece_.size());
            if (n == 0) return;
            refill_.assign(std::make_reverse_iterator(piece_.data() + n), std::make_reverse_iterator(piece_.data()));
            refill_ += after_;
            after_.swap(refill_);
        }
    }

    FieldUnits& in_;
    TextSink& out_;
    std::size_t behind_;
    std::size_t ahead_;
    std::u16string before_; // the last units before p
    std::u16string after_;  // p and the units after it, last first
    std::u16string refill_;
    std::u16string piece_;  // what is read from the source
    std::size_t advanced_ = 0;
};

// RewriteBars over a text of `length` units handed in as pieces.
class BarsFilter final : public TextSink {
public:
    BarsFilter(TextSink& out, std::size_t length, long bars) : out_(out), last_(ScanEnd(length)), bars_(bars) {}
    void Write(std::u16string_view piece) override {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            if (out_.Size() + 1 > last_) {
                out_.Append(piece.substr(i));
                return;
            }
            PairBar(out_, piece[i], bars_);
        }
    }
    void Finish() { out_.Flush(); }

private:
    PieceOutput out_;
    std::size_t last_;
    long bars_;
};

// MarkVariables over a text of `length` units handed in as pieces: each unit is marked
// when the next one has come, or the end.
class VariablesFilter final : public TextSink {
public:
    VariablesFilter(TextSink& out, std::size_t length) : out_(out), last_(ScanEnd(length)) {}
    void Write(std::u16string_view piece) override {
        for (char16_t c : piece) {
            if (held_) Mark(c, false);
            held_ = true;
            unit_ = c;
        }
    }
    void Finish() {
        if (held_) Mark(u'\0', true);
        held_ = false;
        out_.Flush();
    }

private:
    void Mark(char16_t next, bool isLast) {
        if (out_.Size() + 1 > last_) {
            out_.Append(unit_);
            return;
        }
        MarkVariable(out_, unit_, next, isLast);
    }

    PieceOutput out_;
    std::size_t last_;
    bool held_ = false;
    char16_t unit_ = 0;
};

class Counter final : public TextSink {
public:
    void Write(std::u16string_view piece) override { size += piece.size(); }
    std::size_t size = 0;
};

// One run of the main scan over the units, from their start, into `out`.
void StreamMainScan(FieldUnits& units, std::size_t length, TextSink& out, long& bars) {
    units.Rewind();
    const BareNames& names = BareNamesOfTheRegistry();
    StreamScanText t(units, out, names.Behind(), std::max<std::size_t>(names.Ahead(), kExponentPatterns.front().pattern.size()));
    RunMainScan(t, length, bars);
    t.Finish();
}

} // namespace

void PrepareFieldTextStreamed(TextSource& fieldText, TextSink& out, RandomGenerator& random) {
    // Each scan's reach depends on the length of the text it begins with, and the bar scan
    // on the number of bars the main scan saw: runs of the scans before it count them.
    FieldUnits units(fieldText);
    const std::size_t length = units.Count();
    Counter scanned;
    long bars = 0;
    StreamMainScan(units, length, scanned, bars);
    random.ReseedFromClock();
    const bool pairBars = bars != 0 && bars % 2 == 0;
    long ignored = 0;
    std::size_t paired = scanned.size;
    if (pairBars) {
        Counter counter;
        BarsFilter counted(counter, scanned.size, bars);
        StreamMainScan(units, length, counted, ignored);
        counted.Finish();
        paired = counter.size;
    }
    VariablesFilter marked(out, paired);
    if (pairBars) {
        BarsFilter barsFilter(marked, scanned.size, bars);
        StreamMainScan(units, length, barsFilter, ignored);
        barsFilter.Finish();
    } else {
        StreamMainScan(units, length, marked, ignored);
    }
    marked.Finish();
}

std::u16string PrepareExpression(std::u16string_view text, RandomGenerator& random) {
    return Rewrite<false>(text, false, &random);
}

std::u16string PrepareFieldText(std::u16string_view fieldText, RandomGenerator& random) {
    return Rewrite<false>(fieldText, true, &random);
}

std::vector<std::uint32_t> PreparedOrigins(std::u16string_view fieldText) {
    Origins origins;
    Rewrite<true>(fieldText, true, nullptr, &origins);
    return origins;
}

bool CheckIfVariable(std::u16string_view EvalTemp, int MidSpot) {
    if (MidSpot < 1 || static_cast<std::size_t>(MidSpot) > EvalTemp.size()) return false;
    const auto i = static_cast<std::size_t>(MidSpot - 1);
    const bool isLast = i + 1 == EvalTemp.size();
    return StandsAlone(i == 0 ? u'\0' : EvalTemp[i - 1], EvalTemp[i], isLast ? u'\0' : EvalTemp[i + 1], i == 0, isLast);
}

} // namespace sw
