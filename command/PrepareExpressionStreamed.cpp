// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command/PrepareExpressionStreamed.h"

#include "command/RewriteRules.h"
#include "engine/Chars.h"
#include "engine/RandomGenerator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

// The text is kept as UTF-8 throughout. Every step tests and writes ASCII characters only,
// and a byte of a longer sequence is none of them, as a unit outside ASCII is none: so the
// steps act on the bytes as on the units, and only the positions, where each scan stops, are
// counted in UTF-16 units.
namespace sw {
namespace {

constexpr std::size_t kPiece = std::size_t{1} << 17;

std::size_t UnitsOf(std::string_view bytes) {
    std::size_t units = 0;
    for (const char byte : bytes) units += Utf8UnitsBegun(static_cast<unsigned char>(byte));
    return units;
}

// What begins one unit less (a continuation byte) or more (a surrogate pair's first byte).
constexpr std::size_t ExtraUnits(unsigned char byte) { return Utf8UnitsBegun(byte) - 1; }

// The buffers hold char8_t, which the compiler knows to alias nothing else: a char store
// would make it read every member again.
char8_t Narrow(char16_t c) { return static_cast<char8_t>(c); }

const char* Chars(const char8_t* bytes) { return reinterpret_cast<const char*>(bytes); }
char* Chars(char8_t* bytes) { return reinterpret_cast<char*>(bytes); }

// The source's bytes as the main scan starts from them, as BasicScanText (PrepareExpression.cpp)
// sets up its text: blanks dropped, a to z upper-cased, "0" put before a leading point.
class FieldReader {
public:
    explicit FieldReader(TextSource& source) : source_(&source) {}

    // Reads the next bytes into `to` (room >= 2): how many, 0 only at the end.
    std::size_t Read(char* to, std::size_t room) {
        for (;;) {
            const std::size_t kept = started_ ? ReadOn(to, room) : ReadFirst(to, room);
            if (kept == 0 && !ended_) continue;
            return kept;
        }
    }
    // The length of the scan's text, in units.
    std::size_t Length() const { return source_->Length() + (addedZero_ ? 1 : 0); }
    std::size_t UnitsRead() const { return units_; }

private:
    // Before the first byte other than a blank: "0" may go before it, so the bytes are read
    // one place on.
    std::size_t ReadFirst(char* to, std::size_t room) {
        const std::size_t n = source_->Read(at_, to + 1, room - 1);
        if (n == 0) return End();
        at_ += n;
        std::size_t kept = 0;
        for (std::size_t i = 1; i <= n; ++i) {
            const char c = to[i];
            if (c == ' ') continue;
            if (!started_ && c == '.') {
                to[kept++] = '0';
                addedZero_ = true;
            }
            started_ = true;
            to[kept++] = AsciiUpper(c);
        }
        units_ += UnitsOf({to, kept});
        return kept;
    }
    std::size_t ReadOn(char* to, std::size_t room) {
        const std::size_t n = source_->Read(at_, to, room);
        if (n == 0) return End();
        at_ += n;
        unsigned char beyondAscii = 0;
        for (std::size_t i = 0; i < n; ++i) {
            beyondAscii |= static_cast<unsigned char>(to[i]);
            to[i] = AsciiUpper(to[i]);
        }
        std::size_t kept = n;
        if (std::memchr(to, ' ', n) != nullptr) kept = static_cast<std::size_t>(std::remove(to, to + n, ' ') - to);
        units_ += beyondAscii < 0x80 ? kept : UnitsOf({to, kept});
        return kept;
    }
    std::size_t End() {
        ended_ = true;
        return 0;
    }

    TextSource* source_;
    std::size_t at_ = 0;
    bool ended_ = false;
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
    MainScanText(FieldReader& in, TextSink& out) : in_(in), out_(out), names_(BareNamesOfTheRegistry()) {
        look_ = std::max(names_.Ahead(), kExponentPatterns.front().pattern.size()) + 1;
        buffer_.resize(kHead + kPiece + look_);
        after_ = end_ = kHead;
        before_.resize(kPiece + 1);
        // A digit acts only before an "E", and is stepped on when the E is reached.
        for (int c = 0; c < 128; ++c) plain_[static_cast<std::size_t>(c)] = !names_.MayActAt(static_cast<char16_t>(c));
    }

    // The steps' view of the text.
    // No byte before p begins no unit.
    bool AtFirst() const { return units_ == 0; }
    // The window holds as far as the steps look, or the source's end and zeros after it.
    char16_t At(std::size_t k) const { return buffer_[after_ + k]; }
    char16_t Before(std::size_t k) const { return k <= done_ ? static_cast<unsigned char>(before_[done_ - k]) : u'\0'; }
    void Set(char16_t c) { buffer_[after_] = Narrow(c); }
    void Insert(std::size_t k, std::u16string_view s) {
        Room(s.size());
        // A few characters: a call of memmove would cost more.
        char8_t* const p = buffer_.data() + after_;
        char8_t* const to = p - s.size();
        if (std::endian::native == std::endian::little && k + s.size() < 8) {
            // One word of eight bytes, made in a register: the k before s, s, those after.
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            // The same few texts are inserted again and again.
            if (s.data() != inserted_.data() || s.size() != inserted_.size()) {
                inserted_ = s;
                insertedBytes_ = 0;
                for (std::size_t i = 0; i < s.size(); ++i) insertedBytes_ |= std::uint64_t{Narrow(s[i])} << (8 * i);
            }
            const std::uint64_t inserted = insertedBytes_;
            const std::uint64_t front = k == 0 ? 0 : word & (~std::uint64_t{0} >> (64 - 8 * k));
            word = front | inserted << (8 * k) | (word >> (8 * k)) << (8 * (k + s.size()));
            std::memcpy(to, &word, 8);
        } else {
            for (std::size_t i = 0; i < k; ++i) to[i] = p[i];
            for (std::size_t i = 0; i < s.size(); ++i) to[k + i] = Narrow(s[i]);
        }
        after_ -= s.size();
    }
    void Replace(std::size_t before, std::size_t count, std::u16string_view s) {
        done_ -= before;
        units_ -= before; // digits and separators
        after_ += count;
        Room(s.size());
        after_ -= s.size();
        std::transform(s.begin(), s.end(), buffer_.data() + after_, Narrow);
    }

    // Runs the scan to its last position or the end of the text; the bars it passed are
    // counted in `bars`. The text before where it stopped is then in the store.
    void Run(long& bars) {
        bars_ = &bars;
        Fill();
        const std::size_t last = ScanEnd(in_.Length());
        bool digitStepped = false; // the last step was at the digit before the E at p
        for (;;) {
            if (end_ - after_ < look_) Fill();
            if (after_ == end_) break;
            Reserve(end_ - after_);
            const char8_t* from = buffer_.data() + after_;
            char8_t* to = before_.data() + done_;
            const std::size_t held = end_ - after_;
            std::size_t n = 0;
            std::size_t extra = 0; // units beyond one a byte, before from[n]
            for (; n < held; ++n) {
                const auto b = static_cast<unsigned char>(from[n]);
                if (!plain_[b]) {
                    // Where the step has nothing to do: past ASCII, at ")" before anything
                    // but "(", at a bar (counted while the scan reaches it), at a point
                    // after a digit.
                    if (b >= 0x80) {
                        extra += ExtraUnits(b);
                    } else if (b == ')') {
                        if (n + 1 == held || from[n + 1] == '(') break;
                    } else if (b == '|') {
                        if (units_ + n + extra >= last) break;
                        ++bars;
                    } else if (b != '.' || done_ + n == 0 || !IsDigit(before_[done_ + n - 1])) {
                        break;
                    }
                }
                to[n] = from[n];
            }
            Passed(n, n + extra);
            if (n > 0) digitStepped = false;
            if (n == held) continue;
            const auto c = static_cast<unsigned char>(from[n]);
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
        out_.Write({Chars(before_.data()), done_});
        done_ = 0;
    }

    // The units of the scan's text: those handed to the store, what the scan left unexamined
    // in its window, and the source's bytes not yet read.
    std::size_t Length() const { return units_ + UnitsOf(Unexamined()) + (in_.Length() - in_.UnitsRead()); }
    // What the scan left in its window, as it stands.
    std::string_view Unexamined() const { return {Chars(buffer_.data()) + after_, end_ - after_}; }

    // A place in what the scan handed to the store: the bytes and units before it, and how
    // many bars.
    struct Place {
        std::size_t bytes = 0;
        std::size_t units = 0;
        std::size_t bars = 0;
    };
    // The last of the places kept (one at every few pieces handed on, at most a thousand)
    // before which the bar scan's text, where every bar up to there pairs, has at most
    // `units` units.
    Place LastPlaceWithin(std::size_t units) const {
        Place found;
        for (const Place& place : places_) {
            if (place.units + 3 * ((place.bars + 1) / 2) > units) break;
            found = place;
        }
        return found;
    }

private:
    static constexpr std::size_t kHead = 64; // room before p for insertions

    // Moves `bytes` (or back, when it is -1) from after p to before it, of `units` units.
    void Passed(std::size_t bytes, std::size_t units) {
        after_ += bytes;
        done_ += bytes;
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
            // Room is left after the end for the zeros and for a word read at p.
            const std::size_t n = in_.Read(Chars(buffer_.data()) + end_, buffer_.size() - end_ - look_ - 8);
            ended_ = n == 0;
            end_ += n;
        }
        EndWithZeros();
    }

    // Past the source's end the steps see zeros, as past the end of a text.
    void EndWithZeros() {
        if (ended_) std::fill_n(buffer_.data() + end_, look_, u8'\0');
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
        EndWithZeros();
    }

    // Makes room for `size` more characters before p, handing the older ones to the store.
    void Reserve(std::size_t size) {
        if (done_ >= flushAt_) {
            // A number's mantissa is looked back at whole, however long, and the character
            // before it shows where it begins.
            const std::size_t keep = std::max(names_.Behind(), MantissaBefore(*this)) + 1;
            if (keep < done_) {
                out_.Write({Chars(before_.data()), done_ - keep});
                KeepPlace({Chars(before_.data()) + done_ - keep, keep});
                std::memmove(before_.data(), before_.data() + done_ - keep, keep);
                done_ = keep;
                flushAt_ = kPiece;
            } else {
                flushAt_ = 2 * done_;
            }
        }
        if (before_.size() < done_ + size + 1) before_.resize(done_ + size + 1);
    }

    // Notes the place after what was handed on, before `kept`.
    void KeepPlace(std::string_view kept) {
        stored_ += done_ - kept.size();
        if (handed_++ % stride_ != 0) return;
        if (places_.size() == kMostPlaces) {
            // Every second place goes, and from now on a place is noted half as often.
            for (std::size_t i = 0; 2 * i < places_.size(); ++i) places_[i] = places_[2 * i];
            places_.resize(kMostPlaces / 2);
            stride_ *= 2;
        }
        const auto keptBars = static_cast<std::size_t>(std::count(kept.begin(), kept.end(), '|'));
        places_.push_back({stored_, units_ - UnitsOf(kept), static_cast<std::size_t>(*bars_) - keptBars});
    }

    static constexpr std::size_t kMostPlaces = 1024;
    FieldReader& in_;
    TextSink& out_;
    const BareNames& names_;
    std::array<bool, 256> plain_{}; // no step acts at such a character
    std::size_t look_ = 0;          // how far the steps look past p
    std::u8string buffer_;          // p and after: [after_, end_)
    std::size_t after_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;            // the source is read to its end
    std::u8string before_;          // before p: [0, done_)
    std::size_t done_ = 0;
    std::size_t flushAt_ = kPiece;
    std::size_t units_ = 0;   // units before p: p - 1
    const long* bars_ = nullptr;     // Run's count: the bars before p
    std::size_t stored_ = 0;         // bytes handed on
    std::size_t handed_ = 0;         // times the scan handed bytes on
    std::size_t stride_ = 1;         // a place is noted every stride_ times
    std::vector<Place> places_;
    std::u16string_view inserted_; // the text Insert inserted last
    std::uint64_t insertedBytes_ = 0; // its bytes
};

// Hands the main scan's text to `take` in pieces, until it answers false: the store, what
// the scan left unexamined, then the source's bytes after what the scan read.
template <typename Take>
void ForEachPiece(TextStore& scratch, std::string_view unexamined, FieldReader rest, Take take, std::size_t from = 0) {
    std::string piece(kPiece, '\0');
    for (std::size_t at = from;;) {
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

// Output of the bar and variable scans, with what PairBar and MarkVariable ask of the text
// written so far (in units): a piece of some ten thousand bytes, handed on when full. The
// scans' loops write the bytes no step changes through a cursor of their own (Run) and hand
// it back (Ran) before a step writes.
class PieceOutput {
public:
    // Without `out` the pieces are only counted.
    explicit PieceOutput(TextSink* out) : out_(out), at_(piece_.data()) {}
    std::size_t Size() const { return units_; }
    char16_t Last() const { return at_ != piece_.data() ? at_[-1] : last_; }
    void Append(char16_t c) {
        *at_++ = Narrow(c);
        ++units_;
    }
    void Append(std::u16string_view s) {
        for (const char16_t c : s) *at_++ = Narrow(c);
        units_ += s.size();
    }

    // A loop's cursor: `at` the next byte, the units before it `Size() + (at - Run()) + extra`,
    // where extra counts what the bytes beyond ASCII begin more or less than one unit each.
    char8_t* Run() const { return at_; }
    void Ran(char8_t* at, std::size_t extra) {
        units_ += static_cast<std::size_t>(at - at_) + extra;
        at_ = at;
    }

    // Appends bytes that no step changes, ASCII unless beyondAscii.
    void PassRun(std::string_view bytes, bool beyondAscii) {
        std::memcpy(at_, bytes.data(), bytes.size());
        at_ += bytes.size();
        units_ += beyondAscii ? UnitsOf(bytes) : bytes.size();
    }

    // Makes room for `size` more bytes, handing on the piece when it is full.
    void Reserve(std::size_t size) {
        std::size_t used = static_cast<std::size_t>(at_ - piece_.data());
        if (used >= kPiece / 2) {
            Flush();
            used = 0;
        }
        if (piece_.size() < used + size) {
            piece_.resize(used + size);
            at_ = piece_.data() + used;
        }
    }
    void Flush() {
        if (at_ == piece_.data()) return;
        last_ = at_[-1];
        if (out_ != nullptr) out_->Write({Chars(piece_.data()), static_cast<std::size_t>(at_ - piece_.data())});
        at_ = piece_.data();
    }

private:
    TextSink* out_;
    std::u8string piece_;
    char8_t* at_;
    std::size_t units_ = 0;
    char16_t last_ = u'\0'; // the last byte of the pieces handed on
};

// The characters the bar and variable scans take at a time, so that what they make of them
// (at most four bytes of each) fits in a piece.
constexpr std::size_t kChunk = kPiece / 8;

// The variable scan, as MarkVariables over a text of `length` units: each byte is marked
// when the next one has come, or the end.
class VariableScan final : public TextSink {
public:
    // The length of its text may be given later (SetLength); until then the scan takes only
    // what it is sure to reach.
    explicit VariableScan(TextSink& out) : out_(&out), last_(static_cast<std::size_t>(-1)), known_(false) {
        std::size_t listed = 0;
        for (int c = 0; c < 128; ++c) {
            delimiter_[static_cast<std::size_t>(c)] = IsDelimiter(static_cast<char16_t>(c));
            if (IsDelimiter(static_cast<char16_t>(c)) && listed < delimiters_.size()) delimiters_[listed++] = Block{} + static_cast<unsigned char>(c);
        }
        // The list is filled up with its first.
        for (std::size_t i = listed; i < delimiters_.size(); ++i) delimiters_[i] = delimiters_[0];
    }
    void SetLength(std::size_t length) {
        last_ = ScanEnd(length);
        known_ = true;
    }
    void Write(std::string_view piece) override { Take(piece); }
    // Marks the bytes of piece up to the first that the scan, its length not known, cannot be
    // sure to reach: how many it took. A letter at position r after m marks is reached when
    // r + 3m is at most the length plus kScanReach, as it is while 3m is at most kScanReach.
    std::size_t Take(std::string_view piece) {
        if (piece.empty()) return 0;
        if (!Sure()) return 0;
        out_.Reserve(4);
        if (held_) Mark(unit_, piece[0], false);
        const std::size_t n = piece.size() - 1;
        for (std::size_t at = 0; at < n; at += kChunk) {
            const std::size_t end = std::min(n, at + kChunk);
            out_.Reserve(4 * (end - at));
            // Runs of bytes that stay as they are go across at once: only a letter between
            // delimiters (or first) can stand alone. Before a letter, the text the scan has
            // changed ends as the piece does, since a marked letter is followed by a
            // delimiter.
            std::size_t run = at;
            unsigned char beyondAscii = 0;
            for (std::size_t i = at; i < end; ++i) {
                // Sixteen bytes at a time while none of them can be marked.
                while (i > 0 && i + kBlock < end && !MayStandAlone(piece.data() + i, beyondAscii)) i += kBlock;
                const auto c = static_cast<unsigned char>(piece[i]);
                beyondAscii |= c;
                if (!IsAsciiUpper(c) || !delimiter_[static_cast<unsigned char>(piece[i + 1])]) continue;
                const auto previous = i > 0 ? static_cast<unsigned char>(piece[i - 1]) : out_.Last();
                if (previous != 0 && !delimiter_[previous]) continue;
                out_.PassRun(piece.substr(run, i - run), beyondAscii >= 0x80);
                if (!Sure()) {
                    held_ = false;
                    return i;
                }
                Mark(static_cast<char>(c), piece[i + 1], false);
                run = i + 1;
                beyondAscii = 0;
            }
            out_.PassRun(piece.substr(run, end - run), beyondAscii >= 0x80);
        }
        unit_ = piece[n];
        held_ = true;
        return piece.size();
    }
    void Finish() {
        out_.Reserve(4);
        if (held_) Mark(unit_, '\0', true);
        held_ = false;
        out_.Flush();
    }

private:
    static constexpr std::size_t kBlock = 16;
    using Block = unsigned char __attribute__((vector_size(kBlock)));
    static Block Load(const char* bytes) {
        Block block;
        std::memcpy(&block, bytes, kBlock);
        return block;
    }
    static bool Any(Block block) {
        std::uint64_t halves[2];
        std::memcpy(halves, &block, kBlock);
        return (halves[0] | halves[1]) != 0;
    }
    Block Delimiters(Block block) const {
        Block found{};
        for (const Block& d : delimiters_) found |= reinterpret_cast<Block>(block == d);
        return found;
    }
    // Whether a letter of the bytes from `at` on, at..at+15, stands between delimiters or
    // after a NUL; the byte before them and after them are read.
    bool MayStandAlone(const char* at, unsigned char& beyondAscii) const {
        const Block c = Load(at);
        if (Any(c & 0x80)) beyondAscii = 0x80;
        const Block letters = reinterpret_cast<Block>(c >= 'A') & reinterpret_cast<Block>(c <= 'Z');
        if (!Any(letters)) return false;
        const Block previous = Load(at - 1);
        return Any(letters & Delimiters(Load(at + 1)) & (Delimiters(previous) | reinterpret_cast<Block>(previous == 0)));
    }

    void Mark(char c, char next, bool isLast) {
        const auto u = static_cast<unsigned char>(c);
        const std::size_t units = out_.Size();
        const char16_t previous = out_.Last();
        char8_t* to = out_.Run();
        *to++ = static_cast<char8_t>(c);
        out_.Ran(to, u >= 0x80 ? ExtraUnits(u) : 0);
        // Only a letter can be marked, only while the scan reaches it, and only first or
        // after a delimiter (StandsAlone is asked only then).
        if (u >= 0x80 || !IsAsciiUpper(u) || units + 1 > last_ || (units != 0 && !IsDelimiter(previous))) return;
        if (StandsAlone(previous, u, static_cast<unsigned char>(next), units == 0, isLast)) {
            out_.Append(u"(0)");
            ++marks_;
        }
    }
    bool Sure() const { return known_ || 3 * marks_ <= kScanReach; }

    PieceOutput out_;
    std::size_t last_;
    bool known_ = true;     // last_ is known
    std::size_t marks_ = 0; // letters marked
    std::array<bool, 256> delimiter_{};
    std::array<Block, 8> delimiters_{}; // the seven, each in every byte
    bool held_ = false;
    char unit_ = 0;
};

// What PairBar writes through in the bar scan's loop.
struct Cursor {
    char8_t*& at;
    void Append(char16_t c) { *at++ = Narrow(c); }
    void Append(std::u16string_view s) {
        for (const char16_t c : s) *at++ = Narrow(c);
    }
};

// The bar scan, as RewriteBars over a text of `length` units: pairs bars up to its reach,
// handing what it makes to `out`, or, without one, only finding how much it adds.
class BarScan final : public TextSink {
public:
    BarScan(std::size_t length, long bars, TextSink* out) : out_(out), last_(ScanEnd(length)), bars_(bars) {}
    void Write(std::string_view piece) override {
        for (std::size_t at = 0; at < piece.size(); at += kChunk) {
            const std::size_t end = std::min(piece.size(), at + kChunk);
            out_.Reserve(4 * (end - at));
            char8_t* const start = out_.Run();
            char8_t* to = start;
            std::size_t extra = 0;
            // How many units the output takes before a bar the scan does not reach.
            const std::size_t room = out_.Size() < last_ ? last_ - out_.Size() : 0;
            long bars = bars_;
            std::size_t opened = opened_;
            bool stopped = stopped_;
            for (std::size_t i = at; i < end; ++i) {
                const auto c = static_cast<unsigned char>(piece[i]);
                *to++ = static_cast<char8_t>(c);
                if (c >= 0x80) {
                    extra += ExtraUnits(c);
                } else if (c == '|' && !stopped) {
                    if (static_cast<std::size_t>(to - start) + extra > room) {
                        stopped = true;
                        continue;
                    }
                    // As PairBar: the first of each pair opens.
                    --to;
                    if (bars % 2 == 0) {
                        std::memcpy(to, u8"ABS(", 4);
                        to += 4;
                        ++opened;
                    } else {
                        *to++ = u8')';
                    }
                    --bars;
                }
            }
            out_.Ran(to, extra);
            bars_ = bars;
            opened_ = opened;
            stopped_ = stopped;
        }
    }
    // Counts on from a place before which every bar pairs: `units` of its text there, `bars`
    // bars before.
    void CountFrom(std::size_t units, std::size_t bars) {
        counted_ = units;
        opened_ = (bars + 1) / 2;
        bars_ -= static_cast<long>(bars);
    }
    // As Write, but only finds where the scan stops and what it adds: false once stopped.
    bool Count(std::string_view piece) {
        unsigned char beyondAscii = 0;
        for (const char c : piece) beyondAscii |= static_cast<unsigned char>(c);
        std::size_t units = counted_; // before piece[from]
        std::size_t from = 0;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            if (piece[i] != '|') continue;
            units += beyondAscii < 0x80 ? i - from : UnitsOf(piece.substr(from, i - from));
            from = i + 1;
            if (units + 1 > last_) {
                stopped_ = true;
                return false;
            }
            units += bars_ % 2 == 0 ? 4 : 1; // "ABS(" or ")"
            if (bars_ % 2 == 0) ++opened_;
            --bars_;
        }
        counted_ = units + (beyondAscii < 0x80 ? piece.size() - from : UnitsOf(piece.substr(from)));
        return true;
    }
    void Finish() { out_.Flush(); }
    // How many units the scan adds: three for each "ABS(".
    std::size_t Added() const { return 3 * opened_; }

private:
    PieceOutput out_;
    std::size_t last_;
    long bars_;
    std::size_t opened_ = 0;
    std::size_t counted_ = 0; // units Count found
    bool stopped_ = false;
};

// Where the main scan's text goes: into the variable scan while that scan is sure to reach
// what it is given, then into the store until the scan's length is known.
class MainScanOutput final : public TextSink {
public:
    MainScanOutput(VariableScan* marked, TextSink& scratch) : marked_(marked), scratch_(scratch) {}
    void Write(std::string_view piece) override {
        if (marked_ != nullptr) {
            const std::size_t taken = marked_->Take(piece);
            if (taken == piece.size()) return;
            marked_ = nullptr;
            piece.remove_prefix(taken);
        }
        scratch_.Write(piece);
    }

private:
    VariableScan* marked_;
    TextSink& scratch_;
};

} // namespace

void PrepareFieldTextStreamed(TextSource& fieldText, TextStore& scratch, TextSink& out, RandomGenerator& random) {
    // Each scan's reach depends on the length of the text it begins with, and the bar scan
    // on the number of bars the main scan saw, so the bar and variable scans begin when
    // the main scan has ended; and where the bar scan stops decides the length the variable
    // scan begins with. Only a text without bars goes to the variable scan at once, as far
    // as that scan is sure to reach it whatever its length.
    FieldReader reader(fieldText);
    VariableScan marked(out);
    MainScanOutput mainOutput(fieldText.MayHoldBars() ? nullptr : &marked, scratch);
    MainScanText main(reader, mainOutput);
    long bars = 0;
    main.Run(bars);
    random.ReseedFromClock();
    const std::size_t scanned = main.Length();
    if (bars == 0 || bars % 2 != 0) {
        marked.SetLength(scanned);
        ForEachPiece(scratch, main.Unexamined(), reader, [&](std::string_view piece) {
            marked.Write(piece);
            return true;
        });
        marked.Finish();
        return;
    }
    // Where the bar scan stops is counted from the last place noted before it.
    BarScan counted(scanned, bars, nullptr);
    const MainScanText::Place place = main.LastPlaceWithin(ScanEnd(scanned) - 1);
    counted.CountFrom(place.units + 3 * ((place.bars + 1) / 2), place.bars);
    ForEachPiece(
        scratch, main.Unexamined(), reader, [&](std::string_view piece) { return counted.Count(piece); }, place.bytes);
    marked.SetLength(scanned + counted.Added());
    BarScan paired(scanned, bars, &marked);
    ForEachPiece(scratch, main.Unexamined(), reader, [&](std::string_view piece) {
        paired.Write(piece);
        return true;
    });
    paired.Finish();
    marked.Finish();
}

} // namespace sw
