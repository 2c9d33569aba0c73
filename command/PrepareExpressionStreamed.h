// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace sw {

class RandomGenerator;

// A text read in pieces from its start, as many times as the reader needs.
class TextSource {
public:
    virtual ~TextSource() = default;
    // Starts again at the first unit.
    virtual void Rewind() = 0;
    // Copies the next units, at most room of them, to `to`: how many, 0 only at the end.
    virtual std::size_t Read(char16_t* to, std::size_t room) = 0;
};

// Where a text handed out in pieces goes, the pieces in order.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Write(std::u16string_view piece) = 0;
};

// PrepareFieldText of the source's text, handed to `out` in pieces: the same units, but
// neither the text nor its rewriting is ever held whole, so a text of any length takes a
// few kilobytes. The source is read four times at most, since where each scan stops
// depends on the length the text has when that scan begins.
void PrepareFieldTextStreamed(TextSource& fieldText, TextSink& out, RandomGenerator& random);

} // namespace sw
