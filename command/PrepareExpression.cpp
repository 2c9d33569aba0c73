// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command/PrepareExpression.h"

#include "command/RewriteRules.h"
#include "engine/Chars.h"
#include "engine/RandomGenerator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace sw {
namespace {

// Where each character of a scan's text came from: its index in the field text.
using Origins = std::vector<std::uint32_t>;
struct Untracked {};

// One scan's text, held in one buffer with a gap at the scan position p: positions 1 .. p-1
// stand before the gap, p .. end after it. Advancing moves one character across the gap
// and an insertion a few characters after p shifts only those few into the gap, so the
// whole scan stays linear. Past either end reads as 0, which no test compares equal to and
// which is no digit, like the empty text past the end.
//
// The buffer is a string kept from text to text, of which the scan uses the first end_
// characters; it grows, but never shrinks.
//
// Tracked, it also keeps where each character came from (PreparedOrigins), in a second
// buffer of the same layout; an inserted character comes from the one before it, or from
// the one at p when it is put before p.
template <bool kTracked> class BasicScanText {
public:
    // The scan's text is `text` without its blanks, with "0" put before a leading point,
    // and with a to z made A to Z if upperCase; held in `storage`.
    BasicScanText(std::u16string_view text, bool upperCase, std::u16string& storage) : buffer_(storage) {
        const std::size_t first = text.find_first_not_of(u' ');
        const bool leadingPoint = first != std::u16string_view::npos && text[first] == u'.';
        const std::size_t blanks = static_cast<std::size_t>(std::count(text.begin(), text.end(), u' '));
        const std::size_t kept = text.size() - blanks + (leadingPoint ? 1 : 0);
        // A gap of half the text and a few more, which most insertions fit in.
        ahead_ = end_ = kept + kept / 2 + kMinGap;
        if (buffer_.size() < end_) buffer_.resize(end_);
        if constexpr (kTracked) origins_.resize(end_);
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
    // Replaces the `before` characters before p and the `count` from p on by s, which then
    // starts at p; tracked, s comes from the first character replaced.
    void Replace(std::size_t before, std::size_t count, std::u16string_view s) {
        [[maybe_unused]] std::uint32_t origin = 0;
        if constexpr (kTracked) origin = before > 0 ? origins_[done_ - before] : origins_[ahead_];
        done_ -= before;
        ahead_ += count;
        if (ahead_ - done_ < s.size()) Widen(s.size());
        ahead_ -= s.size();
        std::copy(s.begin(), s.end(), buffer_.data() + ahead_);
        if constexpr (kTracked) std::fill_n(origins_.data() + ahead_, s.size(), origin);
    }
    void Advance() {
        if constexpr (kTracked) origins_[done_] = origins_[ahead_];
        buffer_[done_++] = buffer_[ahead_++];
    }
    // The text, at the front of the buffer; tracked, also where its characters came from.
    std::u16string_view Finish(Origins* origins = nullptr) && {
        const std::size_t length = Length();
        std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(ahead_), buffer_.begin() + static_cast<std::ptrdiff_t>(end_),
                  buffer_.begin() + static_cast<std::ptrdiff_t>(done_));
        if constexpr (kTracked) {
            std::copy(origins_.begin() + static_cast<std::ptrdiff_t>(ahead_), origins_.begin() + static_cast<std::ptrdiff_t>(end_),
                      origins_.begin() + static_cast<std::ptrdiff_t>(done_));
            origins_.resize(length);
            *origins = std::move(origins_);
        }
        return std::u16string_view(buffer_).substr(0, length);
    }

private:
    static constexpr std::size_t kMinGap = 16;

    // Makes the gap hold at least `more` characters, and as many again as the text has.
    void Widen(std::size_t more) {
        const std::size_t grow = more + Length() + kMinGap;
        if (buffer_.size() < end_ + grow) buffer_.resize(end_ + grow);
        std::copy_backward(buffer_.begin() + static_cast<std::ptrdiff_t>(ahead_), buffer_.begin() + static_cast<std::ptrdiff_t>(end_),
                           buffer_.begin() + static_cast<std::ptrdiff_t>(end_ + grow));
        if constexpr (kTracked) {
            origins_.resize(end_ + grow);
            std::copy_backward(origins_.begin() + static_cast<std::ptrdiff_t>(ahead_), origins_.begin() + static_cast<std::ptrdiff_t>(end_),
                               origins_.begin() + static_cast<std::ptrdiff_t>(end_ + grow));
        }
        ahead_ += grow;
        end_ += grow;
    }

    std::u16string& buffer_;
    [[no_unique_address]] std::conditional_t<kTracked, Origins, Untracked> origins_;
    std::size_t done_ = 0;  // the end of positions 1 .. p-1
    std::size_t ahead_ = 0; // where position p is kept
    std::size_t end_ = 0;   // the end of the text after the gap
};

template <bool kTracked>
std::u16string_view MainScan(std::u16string_view text, bool upperCase, long& bars, Origins* origins, std::u16string& storage) {
    BasicScanText<kTracked> t(text, upperCase, storage);
    RunMainScan(t, t.Length(), bars);
    return std::move(t).Finish(origins);
}

// Output of a single-pass scan into the front of a string kept from text to text, made
// long enough once for its most possible characters and written through a pointer.
// Tracked, what is appended comes from the input character `Unit` named last, and the
// output's origins replace the input's.
template <bool kTracked> class ScanOutput {
public:
    ScanOutput(std::size_t capacity, Origins* origins, std::u16string& storage) : text_(storage) {
        if (text_.size() < capacity) text_.resize(capacity);
        end_ = text_.data();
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
    std::u16string_view Finish() && {
        if constexpr (kTracked) out_->resize(Size());
        return std::u16string_view(text_).substr(0, Size());
    }

private:
    std::u16string& text_;
    char16_t* end_;
    [[no_unique_address]] std::conditional_t<kTracked, Origins, Untracked> in_;
    std::conditional_t<kTracked, Origins*, Untracked> out_;
    std::conditional_t<kTracked, std::uint32_t, Untracked> from_;
};

// Pairs the bars from the left: the first of each pair opens "ABS(", the second closes.
template <bool kTracked>
std::u16string_view RewriteBars(std::u16string_view text, long bars, Origins* origins, std::u16string& storage) {
    const std::size_t last = ScanEnd(text.size());
    ScanOutput<kTracked> out(text.size() + 3 * static_cast<std::size_t>(std::count(text.begin(), text.end(), u'|')), origins,
                             storage);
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

template <bool kTracked>
std::u16string_view MarkVariables(std::u16string_view text, Origins* origins, std::u16string& storage) {
    const std::size_t last = ScanEnd(text.size());
    const auto letters = std::count_if(text.begin(), text.end(), IsAsciiUpper<char16_t>);
    ScanOutput<kTracked> out(text.size() + 3 * static_cast<std::size_t>(letters), origins, storage);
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

// The characters that no step of the three scans acts on by themselves: digits, the
// operators, both round brackets, both separators and the blank (which the set-up drops).
constexpr std::array<bool, 128> kPlain = [] {
    std::array<bool, 128> plain{};
    for (char16_t c : std::u16string_view(u"0123456789+-*/^(),. ")) plain[c] = true;
    return plain;
}();

// Whether the scans leave the text as it is but for its blanks: only plain characters, no
// ")" just before "(" (which gets a "*") and no point without a digit just before it (which
// gets a "0"). Most lines typed as sums of numbers are such texts.
// blanks tells whether the text has any.
bool LeftAsItIs(std::u16string_view text, bool& blanks) {
    char16_t previous = 0; // the last character other than a blank
    blanks = false;
    for (char16_t c : text) {
        if (c == u' ') {
            blanks = true;
            continue;
        }
        if (c >= kPlain.size() || !kPlain[c]) return false;
        if ((c == u'(' && previous == u')') || (c == u'.' && !IsDigit(previous))) return false;
        previous = c;
    }
    return true;
}

// Whether the variable scan would mark any letter of text: until it marks one, the text
// before each character is the text's own, so each letter is tested with its own neighbours.
bool MarksAVariable(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsAsciiUpper(text[i])) continue;
        const bool isLast = i + 1 == text.size();
        if (StandsAlone(i == 0 ? u'\0' : text[i - 1], text[i], isLast ? u'\0' : text[i + 1], i == 0, isLast)) return true;
    }
    return false;
}

// The rewriting of text: a view of text itself where it is left as it is, otherwise of the
// front of storage.text or storage.spare. Tracked, `origins` receives where each character of the rewriting came
// from, and the generator (then none) is not reseeded.
template <bool kTracked>
std::u16string_view Rewrite(std::u16string_view text, bool upperCase, RandomGenerator* random, RewriteStorage& storage,
                            Origins* origins = nullptr) {
    if constexpr (!kTracked) {
        if (bool blanks = false; LeftAsItIs(text, blanks)) {
            random->ReseedFromClock(); // as after the main scan
            if (!blanks) return text;
            storage.text.assign(text);
            std::erase(storage.text, u' ');
            return storage.text;
        }
    }
    // Blanks go and a leading point gets its "0" as the main scan's text is set up.
    long bars = 0;
    std::u16string_view t = MainScan<kTracked>(text, upperCase, bars, origins, storage.text);
    // The scan reseeds at every position, but nothing draws in between, so only the last
    // reseed can be observed: one reseed at the scan's end gives the same generator.
    if constexpr (!kTracked) random->ReseedFromClock();

    // Each further scan reads the front of one string and writes the other's.
    bool inSpare = false;
    if (bars != 0 && bars % 2 == 0) {
        t = RewriteBars<kTracked>(t, bars, origins, storage.spare);
        inSpare = true;
    }
    // Names of functions only, as most lettered lines hold: the scan would copy the text.
    if constexpr (!kTracked) {
        if (!MarksAVariable(t)) return t;
    }
    return MarkVariables<kTracked>(t, origins, inSpare ? storage.text : storage.spare);
}

} // namespace

std::u16string PrepareExpression(std::u16string_view text, RandomGenerator& random) {
    RewriteStorage storage;
    return std::u16string(Rewrite<false>(text, false, &random, storage));
}

std::u16string PrepareFieldText(std::u16string_view fieldText, RandomGenerator& random) {
    RewriteStorage storage;
    return std::u16string(PrepareFieldText(fieldText, random, storage));
}

std::u16string_view PrepareFieldText(std::u16string_view fieldText, RandomGenerator& random, RewriteStorage& storage) {
    return Rewrite<false>(fieldText, true, &random, storage);
}

std::vector<std::uint32_t> PreparedOrigins(std::u16string_view fieldText) {
    Origins origins;
    RewriteStorage storage;
    Rewrite<true>(fieldText, true, nullptr, storage, &origins);
    return origins;
}

bool CheckIfVariable(std::u16string_view text, int position) {
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) return false;
    const auto i = static_cast<std::size_t>(position - 1);
    const bool isLast = i + 1 == text.size();
    return StandsAlone(i == 0 ? u'\0' : text[i - 1], text[i], isLast ? u'\0' : text[i + 1], i == 0, isLast);
}

} // namespace sw
