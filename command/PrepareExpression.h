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

// Room the rewriting reuses from one text to the next, so that most texts allocate nothing:
// two strings that grow to the longest text rewritten, whose fronts the scans write.
struct RewriteStorage {
    std::u16string text;
    std::u16string spare;
};
// The same rewriting: a view of fieldText itself where the rewriting leaves it as it is, or
// else of the storage, valid until its next use; fieldText must not lie in the storage.
std::u16string_view PrepareFieldText(std::u16string_view fieldText, RandomGenerator& random, RewriteStorage& storage);

// Where each character of PrepareFieldText(fieldText) came from: the index in fieldText of
// the character it is, or of the one it was put in for (the bracket that completes a name
// or marks a variable, the "0" before a point, the "ABS(" or ")" of a bar, an exponent's
// brackets, a "*" between brackets). The generator is not reseeded.
std::vector<std::uint32_t> PreparedOrigins(std::u16string_view fieldText);

// Whether the character at position (counted from 1) is a user-variable letter standing
// alone between operators or brackets. False for any position outside the text.
bool CheckIfVariable(std::u16string_view text, int position);

} // namespace sw
