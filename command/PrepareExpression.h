// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

class RandomGenerator;

// Rewrites an upper-cased field text into the engine's form: blanks removed, a leading
// point completed, brackets, bars, exponential notation, bare names and variable letters
// made explicit. Its only other effect: `random` ends up reseeded from its clock source.
// Any length is rewritten by the same rules (positions are not limited to 16 bits).
std::u16string PrepareExpression(std::u16string_view text, RandomGenerator& random);

// The Evaluate command's rewriting of a field text as typed: PrepareExpression of the text
// with a to z upper-cased, in one pass.
std::u16string PrepareFieldText(std::u16string_view fieldText, RandomGenerator& random);

// Where each character of PrepareFieldText(fieldText) came from: the index in fieldText of
// the character it is, or of the one it was put in for (the bracket that completes a name
// or marks a variable, the "0" before a point, the "ABS(" or ")" of a bar, an exponent's
// brackets, a "*" between brackets). The generator is not reseeded.
std::vector<std::uint32_t> PreparedOrigins(std::u16string_view fieldText);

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

// Whether the character at MidSpot (counted from 1) is a user-variable letter standing
// alone between operators or brackets. False for any position outside the text.
bool CheckIfVariable(std::u16string_view EvalTemp, int MidSpot);

} // namespace sw
