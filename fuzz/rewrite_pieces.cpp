// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any field text through the rewriting in its two other forms: handed out in pieces, which
// must give the rewriting held whole, and with the origin of each character, one for each
// rewritten character, in the typed order and inside the typed text. The input bytes are
// taken as UTF-16 code units, as by the evaluate_command target, and handed to the streamed
// form as UTF-8.
#include "command/PrepareExpression.h"
#include "command/PrepareExpressionStreamed.h"
#include "engine/RandomGenerator.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The field text as UTF-8 in pieces of 1 to 8 bytes, the sizes taken from the text itself.
class PieceSource final : public sw::TextSource {
public:
    explicit PieceSource(std::string_view text, std::size_t units) : text_(text), units_(units) {}
    std::size_t Length() const override { return units_; }
    // Told truly, unless the text's first unit is odd: then a text without bars is also
    // rewritten as one that may hold them.
    bool MayHoldBars() const override {
        return text_.find('|') != std::string_view::npos || (!text_.empty() && text_[0] % 2 != 0);
    }
    std::size_t Read(std::size_t from, char* to, std::size_t room) override {
        if (from >= text_.size()) return 0;
        const std::size_t n = std::min({room, text_.size() - from, std::size_t{1} + static_cast<unsigned char>(text_[from]) % 8u});
        std::copy_n(text_.data() + from, n, to);
        return n;
    }

private:
    std::string_view text_;
    std::size_t units_;
};

class StringSink final : public sw::TextStore {
public:
    void Write(std::string_view piece) override { text += piece; }
    std::size_t Read(std::size_t from, char* to, std::size_t room) const override {
        if (from >= text.size()) return 0;
        const std::size_t n = std::min(room, text.size() - from);
        std::copy_n(text.data() + from, n, to);
        return n;
    }
    std::string text;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string field(size / 2, u'\0');
    if (!field.empty()) std::memcpy(field.data(), data, field.size() * 2);

    sw::RandomGenerator random([] { return std::uint64_t{42}; });
    const std::u16string whole = sw::PrepareFieldText(field, random);
    // The streamed form reads UTF-8, where an unpaired surrogate is "?", and is compared with
    // the rewriting of the text it reads: the field's without its blanks (which go first, so
    // that no two halves of a pair meet only then).
    std::u16string blankless = field;
    std::erase(blankless, u' ');
    const std::string bytes = sw::ToUtf8(blankless);
    std::u16string read;
    sw::AppendFromUtf8(bytes, read);
    const std::u16string readWhole = sw::PrepareFieldText(read, random);
    if (read == blankless && readWhole != whole) __builtin_trap();
    PieceSource source(bytes, read.size());
    StringSink scratch;
    StringSink pieces;
    sw::PrepareFieldTextStreamed(source, scratch, pieces, random);
    if (pieces.text != sw::ToUtf8(readWhole)) __builtin_trap();

    const std::vector<std::uint32_t> origins = sw::PreparedOrigins(field);
    if (origins.size() != whole.size() || !std::is_sorted(origins.begin(), origins.end())) __builtin_trap();
    if (!origins.empty() && origins.back() >= field.size()) __builtin_trap();
    return 0;
}
