// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any field text through the rewriting in its two other forms: handed out in pieces, which
// must give the rewriting held whole, and with the origin of each character, one for each
// rewritten character, in the typed order and inside the typed text. The input bytes are
// taken as UTF-16 code units, as by the evaluate_command target.
#include "command/PrepareExpression.h"
#include "command/PrepareExpressionStreamed.h"
#include "engine/RandomGenerator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The field text in pieces of 1 to 8 units, the sizes taken from the text itself.
class PieceSource final : public sw::TextSource {
public:
    explicit PieceSource(std::u16string_view text) : text_(text) {}
    void Rewind() override { at_ = 0; }
    std::size_t Read(char16_t* to, std::size_t room) override {
        const std::size_t n = std::min({room, text_.size() - at_, std::size_t{1} + (at_ < text_.size() ? text_[at_] % 8u : 0u)});
        std::copy_n(text_.data() + at_, n, to);
        at_ += n;
        return n;
    }

private:
    std::u16string_view text_;
    std::size_t at_ = 0;
};

class StringSink final : public sw::TextSink {
public:
    void Write(std::u16string_view piece) override { text += piece; }
    std::u16string text;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string field(size / 2, u'\0');
    if (!field.empty()) std::memcpy(field.data(), data, field.size() * 2);

    sw::RandomGenerator random([] { return std::uint64_t{42}; });
    const std::u16string whole = sw::PrepareFieldText(field, random);
    PieceSource source(field);
    StringSink pieces;
    sw::PrepareFieldTextStreamed(source, pieces, random);
    if (pieces.text != whole) __builtin_trap();

    const std::vector<std::uint32_t> origins = sw::PreparedOrigins(field);
    if (origins.size() != whole.size() || !std::is_sorted(origins.begin(), origins.end())) __builtin_trap();
    if (!origins.empty() && origins.back() >= field.size()) __builtin_trap();
    return 0;
}
