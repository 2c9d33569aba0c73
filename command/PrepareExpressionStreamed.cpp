// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command/PrepareExpressionStreamed.h"

#include "command/RewriteRules.h"
#include "engine/Chars.h"
#include "engine/RandomGenerator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>

// The text is kept as UTF-8 throughout. Every step tests and writes ASCII characters only,
// and a byte of a longer sequence is none of them, as a unit outside ASCII is none: so the
// steps act on the bytes as on the units, and only the positions, where each scan stops, are
// counted in UTF-16 units.
namespace sw {
namespace {

constexpr std::size_t kPiece = std::size_t{1} << 16;

std::size_t UnitsOf(std::string_view bytes) {
    std::size_t units = 0;
    for (const char byte : bytes) units += Utf8UnitsBegun(static_cast<unsigned char>(byte));
    return units;
}

char Narrow(char16_t c) { return static_cast<char>(c); }

// The source's bytes as the main scan starts from them, as BasicScanText (PrepareExpression.cpp)
// sets up its text: blanks dropped, a to z upper-cased, "0" put before a leading point.
class FieldReader {
public:
    explicit FieldReader(TextSource& source) : source_(&source) {}

    // Reads the next bytes into `to` (room >= 2): how many, 0 only at the end.
    std::size_t Read(char* to, std::size_t room) {
        for (;;) {
            // Read one place on, so that a "0" put before the point still fits.
            const std::size_t n = source_->Read(at_, to + 1, room - 1);
            if (n == 0) return 0;
            at_ += n;
            std::size_t kept = 0;
            std::size_t i = 1;
            for (; i <= n && !started_; ++i) {
                const char c = to[i];
                if (c == ' ') continue;
                if (c == '.') {
                    to[kept++] = '0';
                    addedZero_ = true;
                }
                started_ = true;
                to[kept++] = AsciiUpper(c);
            }
            for (; i <= n; ++i) {
                const char c = to[i];
                to[kept] = AsciiUpper(c);
                kept += c != ' ' ? 1 : 0;
            }
            units_ += UnitsOf({to, kept});
            if (kept > 0) return kept;
        }
    }
    // The length of the scan's text, in units.
    std::size_t Length() const { return source_->Length() + (addedZero_ ? 1 : 0); }
    std::size_t UnitsRead() const { return units_; }

private:
    TextSource* source_;
    std::size_t at_ = 0;
    std::size_t units_ = 0;
    bool started_ = false; // a byte other than a blank was read
    bool addedZero_ = false;
};

// The main scan's text: p and what follows it in in_[at_, end_), refilled from the source,
// with room before at_ for what the steps insert; what precedes p in out_[0, done_), of which
// all but what the steps look back at (the longest name's prefix, a number's mantissa) goes
// to the scratch store as it grows. The steps of RewriteRules.h run on it where they can act;
// the characters no step acts on are handed across in runs.
class MainScanText {
public:
    MainScanText(FieldReader& in, TextStore& out) : in_(in), out_(out), names_(BareNamesOfTheRegistry()) {
        look_ = std::max(names_.Ahead(), kExponentPatterns.front().pattern.size()) + 1;
        buffer_.resize(kHead + kPiece + look_);
        after_ = end_ = kHead;
        before_.resize(kPiece + 1);
        for (int c = 0; c < 128; ++c) {
            const auto u = static_cast<char16_t>(c);
            // A digit acts only before "E", and is stepped on when the E is reached.
            plain_[static_cast<std::size_t>(c)] = names_.StartingWith(u).empty() && u != u'[' && u != u']' &&
                                                  u != u')' && u != u'|' && u != u'.' && u != u'E';
        }
    }

    // The steps' view of the text.
    bool AtFirst() const { return written_ == 0; }
    char16_t At(std::size_t k) const { return k < end_ - after_ ? static_cast<unsigned char>(buffer_[after_ + k]) : u'\0'; }
    char16_t Before(std::size_t k) const { return k <= done_ ? static_cast<unsigned char>(before_[done_ - k]) : u'\0'; }
    void Set(char16_t c) { buffer_[after_] = Narrow(c); }
    void Insert(std::size_t k, std::u16string_view s) {
        Room(s.size());
        char* const p = buffer_.data() + after_;
        std::memmove(p - s.size(), p, k);
        std::transform(s.begin(), s.end(), p - s.size() + k, Narrow);
        after_ -= s.size();
    }
    void Replace(std::size_t before, std::size_t count, std::u16string_view s) {
        done_ -= before;
        units_ -= before; // digits and separators
        written_ -= before;
        after_ += count;
        Room(s.size());
        after_ -= s.size();
        std::transform(s.begin(), s.end(), buffer_.data() + after_, Narrow);
    }

    // Runs the scan to its last position or the end of the text; the bars it passed are
    // counted in `bars`. The text before where it stopped is then in the store.
    void Run(long& bars) {
        Fill();
        const std::size_t last = ScanEnd(in_.Length());
        bool digitStepped = false; // the digit before the E at p has had its step
        for (;;) {
            if (end_ - after_ < look_) Fill();
            if (after_ == end_) break;
            Reserve(end_ - after_);
            const char* from = buffer_.data() + after_;
            char* to = before_.data() + done_;
            const std::size_t held = end_ - after_;
            std::size_t n = 0;
            while (n < held && plain_[static_cast<unsigned char>(from[n])]) {
                to[n] = from[n];
                ++n;
            }
            Passed(n, n);
            if (n == held) continue;
            const auto c = static_cast<unsigned char>(from[n]);
            if (c >= 0x80) {
                before_[done_] = from[n];
                Passed(1, Utf8UnitsBegun(c));
                continue;
            }
            if (end_ - after_ < look_) Fill();
            // A number in exponential notation is rewritten from the step at its last digit,
            // which the run has passed: that step runs now, before the one at the E.
            const bool stepBack = c == 'E' && !digitStepped && done_ > 0 && IsDigit(before_[done_ - 1]);
            if (units_ - (stepBack ? 1 : 0) >= last) break;
            if (stepBack) {
                Room(1);
                buffer_[after_ - 1] = before_[done_ - 1];
                Passed(static_cast<std::size_t>(-1), static_cast<std::size_t>(-1));
            }
            digitStepped = stepBack;
            MainScanStep(*this, bars, names_);
            before_[done_] = buffer_[after_];
            Passed(1, 1);
        }
        out_.Write({before_.data(), done_});
        done_ = 0;
    }

    // The units of the scan's text: those handed to the store, what the scan left unexamined
    // in its window, and the source's bytes not yet read.
    std::size_t Length() const { return units_ + UnitsOf(Unexamined()) + (in_.Length() - in_.UnitsRead()); }
    // What the scan left in its window, as it stands.
    std::string_view Unexamined() const { return {buffer_.data() + after_, end_ - after_}; }

private:
    static constexpr std::size_t kHead = 64; // room before p for insertions

    // Moves `bytes` (or back, when it is -1) from after p to before it, of `units` units.
    void Passed(std::size_t bytes, std::size_t units) {
        after_ += bytes;
        done_ += bytes;
        written_ += bytes;
        units_ += units;
    }

    // Refills the window from the source when fewer characters than the steps look at are
    // held after p.
    void Fill() {
        const std::size_t held = end_ - after_;
        if (held >= look_ || ended_) return;
        std::memmove(buffer_.data() + kHead, buffer_.data() + after_, held);
        after_ = kHead;
        end_ = kHead + held;
        if (buffer_.size() < end_ + kPiece) buffer_.resize(end_ + kPiece);
        while (end_ - after_ < look_ && !ended_) {
            const std::size_t n = in_.Read(buffer_.data() + end_, buffer_.size() - end_);
            ended_ = n == 0;
            end_ += n;
        }
    }

    // Makes room for `size` characters before p.
    void Room(std::size_t size) {
        if (after_ >= size) return;
        const std::size_t held = end_ - after_;
        const std::size_t at = size + kHead;
        if (buffer_.size() < at + held + kPiece) buffer_.resize(at + held + kPiece);
        std::memmove(buffer_.data() + at, buffer_.data() + after_, held);
        after_ = at;
        end_ = at + held;
    }

    // Makes room for `size` more characters before p, handing the older ones to the store.
    void Reserve(std::size_t size) {
        if (done_ >= flushAt_) {
            // A number's mantissa is looked back at whole, however long, and the character
            // before it shows where it begins.
            const std::size_t keep = std::max(names_.Behind(), MantissaBefore(*this)) + 1;
            if (keep < done_) {
                out_.Write({before_.data(), done_ - keep});
                std::memmove(before_.data(), before_.data() + done_ - keep, keep);
                done_ = keep;
                flushAt_ = kPiece;
            } else {
                flushAt_ = 2 * done_;
            }
        }
        if (before_.size() < done_ + size + 1) before_.resize(done_ + size + 1);
    }

    FieldReader& in_;
    TextStore& out_;
    const BareNames& names_;
    std::array<bool, 256> plain_{}; // no step acts at such a character
    std::size_t look_ = 0;          // how far the steps look past p
    std::string buffer_;            // p and after: [after_, end_)
    std::size_t after_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;            // the source is read to its end
    std::string before_;            // before p: [0, done_)
    std::size_t done_ = 0;
    std::size_t flushAt_ = kPiece;
    std::size_t written_ = 0; // bytes before p, those in the store included
    std::size_t units_ = 0;   // units before p: p - 1
};

// Hands the main scan's text to `take` in pieces, until it answers false: the store, what
// the scan left unexamined, then the source's bytes after what the scan read.
template <typename Take> void ForEachPiece(TextStore& scratch, std::string_view unexamined, FieldReader rest, Take take) {
    std::string piece(kPiece, '\0');
    for (std::size_t at = 0;;) {
        const std::size_t n = scratch.Read(at, piece.data(), piece.size());
        if (n == 0) break;
        at += n;
        if (!take(std::string_view(piece.data(), n))) return;
    }
    if (!unexamined.empty() && !take(unexamined)) return;
    while (const std::size_t n = rest.Read(piece.data(), piece.size())) {
        if (!take(std::string_view(piece.data(), n))) return;
    }
}

// Output of the bar and variable scans: a piece of a few thousand bytes, handed on when
// full, with what PairBar and MarkVariable ask of the text written so far (in units).
class PieceOutput {
public:
    // Kept, the pieces are made (and handed to out, when there is one); else only counted.
    PieceOutput(TextSink* out, bool kept) : out_(out), kept_(kept) { piece_.reserve(kPiece + 8); }
    std::size_t Size() const { return units_; }
    char16_t Last() const { return last_; }
    void Append(char16_t c) {
        if (kept_) piece_ += Narrow(c);
        last_ = c;
        ++units_;
    }
    void Append(std::u16string_view s) {
        if (kept_) std::transform(s.begin(), s.end(), std::back_inserter(piece_), Narrow);
        last_ = s.back();
        units_ += s.size();
    }
    // Appends bytes that no step acts on.
    void AppendPlain(std::string_view bytes) {
        if (bytes.empty()) return;
        if (kept_) piece_ += bytes;
        last_ = static_cast<unsigned char>(bytes.back());
        units_ += UnitsOf(bytes);
    }
    void AppendByte(char byte) {
        if (kept_) piece_ += byte;
        last_ = static_cast<unsigned char>(byte);
        units_ += Utf8UnitsBegun(static_cast<unsigned char>(byte));
    }
    // Hands on the piece when it is full, or at the end.
    void Flush(bool full = false) {
        if (full && piece_.size() < kPiece) return;
        if (out_ != nullptr && !piece_.empty()) out_->Write(piece_);
        piece_.clear();
    }
    std::string_view Piece() const { return piece_; }

private:
    TextSink* out_;
    bool kept_;
    std::string piece_;
    std::size_t units_ = 0;
    char16_t last_ = u'\0';
};

// The bar scan, as RewriteBars over a text of `length` units: pairs bars up to its reach.
class BarScan {
public:
    // Counting, it only finds what it adds.
    BarScan(std::size_t length, long bars, bool counting) : out_(nullptr, !counting), last_(ScanEnd(length)), bars_(bars) {}
    // Answers false once the scan has stopped (the rest is handed on as it is).
    bool Take(std::string_view piece) {
        while (!piece.empty()) {
            if (stopped_) {
                out_.AppendPlain(piece);
                break;
            }
            const std::size_t bar = std::min(piece.find('|'), piece.size());
            out_.AppendPlain(piece.substr(0, bar));
            if (bar == piece.size()) break;
            piece.remove_prefix(bar);
            if (out_.Size() + 1 > last_) {
                stopped_ = true;
                continue;
            }
            if (bars_ % 2 == 0) ++opened_;
            PairBar(out_, u'|', bars_);
            piece.remove_prefix(1);
        }
        return !stopped_;
    }
    // What Take made of the pieces since the last Clear.
    std::string_view Made() const { return out_.Piece(); }
    void Clear() { out_.Flush(); }
    // How many units the scan adds: three for each "ABS(".
    std::size_t Added() const { return 3 * opened_; }

private:
    PieceOutput out_;
    std::size_t last_;
    long bars_;
    std::size_t opened_ = 0;
    bool stopped_ = false;
};

// The variable scan, as MarkVariables over a text of `length` units: each byte is marked
// when the next one has come, or the end.
class VariableScan {
public:
    VariableScan(std::size_t length, TextSink& out) : out_(&out, true), last_(ScanEnd(length)) {}
    void Take(std::string_view piece) {
        if (piece.empty()) return;
        if (held_) Mark(unit_, piece[0], false);
        const std::size_t n = piece.size() - 1;
        for (std::size_t i = 0; i < n; ++i) Mark(piece[i], piece[i + 1], false);
        unit_ = piece[n];
        held_ = true;
        out_.Flush(true);
    }
    void Finish() {
        if (held_) Mark(unit_, '\0', true);
        held_ = false;
        out_.Flush();
    }

private:
    void Mark(char c, char next, bool isLast) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || !IsAsciiUpper(u) || out_.Size() + 1 > last_) {
            out_.AppendByte(c);
            return;
        }
        MarkVariable(out_, u, static_cast<unsigned char>(next), isLast);
    }

    PieceOutput out_;
    std::size_t last_;
    bool held_ = false;
    char unit_ = 0;
};

} // namespace

void PrepareFieldTextStreamed(TextSource& fieldText, TextStore& scratch, TextSink& out, RandomGenerator& random) {
    // Each scan's reach depends on the length of the text it begins with, and the bar scan
    // on the number of bars the main scan saw, so the bar and variable scans begin when
    // the main scan has ended; and where the bar scan stops decides the length the variable
    // scan begins with.
    FieldReader reader(fieldText);
    MainScanText main(reader, scratch);
    long bars = 0;
    main.Run(bars);
    random.ReseedFromClock();
    const std::size_t scanned = main.Length();
    if (bars == 0 || bars % 2 != 0) {
        VariableScan marked(scanned, out);
        ForEachPiece(scratch, main.Unexamined(), reader, [&](std::string_view piece) {
            marked.Take(piece);
            return true;
        });
        marked.Finish();
        return;
    }
    BarScan counted(scanned, bars, true);
    ForEachPiece(scratch, main.Unexamined(), reader, [&](std::string_view piece) {
        return counted.Take(piece);
    });
    VariableScan marked(scanned + counted.Added(), out);
    BarScan paired(scanned, bars, false);
    ForEachPiece(scratch, main.Unexamined(), reader, [&](std::string_view piece) {
        paired.Take(piece);
        marked.Take(paired.Made());
        paired.Clear();
        return true;
    });
    marked.Finish();
}

} // namespace sw
