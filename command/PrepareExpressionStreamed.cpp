// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command/PrepareExpressionStreamed.h"

#include "command/RewriteRules.h"
#include "engine/Chars.h"
#include "engine/RandomGenerator.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

namespace sw {
namespace {

// The units the main scan starts from, read from a field text in pieces: set up as
// BasicScanText (PrepareExpression.cpp) sets up its text, without blanks, a to z
// upper-cased, "0" before a leading point.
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
    void Replace(std::size_t before, std::size_t count, std::u16string_view s) {
        before_.erase(before_.size() - before);
        advanced_ -= before;
        after_.erase(after_.size() - count, count);
        after_.append(s.rbegin(), s.rend());
    }
    void Advance() {
        const char16_t c = after_.back();
        before_ += c;
        after_.pop_back();
        ++advanced_;
        FollowMantissa(c);
        // A number's mantissa is looked back at whole, however long.
        const std::size_t keep = std::max(behind_, mantissa_);
        if (before_.size() >= FieldUnits::kPiece + keep) {
            out_.Write(std::u16string_view(before_).substr(0, before_.size() - keep));
            before_.erase(0, before_.size() - keep);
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
    // Keeps mantissa_ the length of what MantissaBefore would find before the next position:
    // the digits at the end of before_ with at most one separator among them.
    void FollowMantissa(char16_t c) {
        if (IsDigit(c)) {
            ++mantissa_;
            ++sinceSeparator_;
        } else if (IsSeparator(c)) {
            mantissa_ = (hasSeparator_ ? sinceSeparator_ : mantissa_) + 1;
            hasSeparator_ = true;
            sinceSeparator_ = 0;
        } else {
            mantissa_ = sinceSeparator_ = 0;
            hasSeparator_ = false;
        }
    }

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
    std::size_t mantissa_ = 0;       // see FollowMantissa
    std::size_t sinceSeparator_ = 0; // digits after its separator
    bool hasSeparator_ = false;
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

} // namespace sw
