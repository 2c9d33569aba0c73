// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace sw {

class RandomGenerator;

// How many UTF-16 units a byte of valid UTF-8 begins: none for a continuation byte, two for
// the first byte of a four-byte sequence (a surrogate pair), else one.
constexpr std::size_t Utf8UnitsBegun(unsigned char byte) {
    return ((byte & 0xC0) != 0x80 ? 1u : 0u) + (byte >= 0xF0 ? 1u : 0u);
}

// A text in UTF-8, read in pieces from any place.
class TextSource {
public:
    virtual ~TextSource() = default;
    // How many UTF-16 units the text has, its blanks not counted.
    virtual std::size_t Length() const = 0;
    // Copies the bytes from byte `from` on, at most room of them, to `to`: how many, 0 only
    // at the end.
    virtual std::size_t Read(std::size_t from, char* to, std::size_t room) = 0;
    // False only when the text holds no "|": the rewriting then keeps less of it.
    virtual bool MayHoldBars() const { return true; }
};

// Where a text handed out in pieces of UTF-8 goes, the pieces in order (a piece may end
// inside a character).
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Write(std::string_view piece) = 0;
};

// A sink that keeps what is written to it, to be read back from any place.
class TextStore : public TextSink {
public:
    // As TextSource::Read, over the bytes written so far.
    virtual std::size_t Read(std::size_t from, char* to, std::size_t room) const = 0;
};

// PrepareFieldText of the source's text (valid UTF-8), handed to `out` in pieces as UTF-8:
// the same characters, but neither the text nor its rewriting is ever held whole, so a text
// of any length takes a few hundred kilobytes. The main scan runs once; what it makes is
// kept in `scratch` (empty at the start) until the bar and variable scans, which need its
// length, go over it together, except what the variable scan can take at once (of a text
// without bars, up to its 134th marked variable). Where bars are paired, their count decides
// where the variable scan stops, so that text is read twice.
void PrepareFieldTextStreamed(TextSource& fieldText, TextStore& scratch, TextSink& out, RandomGenerator& random);

} // namespace sw
