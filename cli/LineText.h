// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sw::cli {

class UnitFile;

// The text of one line of UTF-8 input, put together from the parts a LineReader hands out,
// without its blanks (spaces and tabs). The Evaluate command drops every space before
// anything else reads the text, and a tab is a blank to the user too; dropping them here
// saves memory, as does the limit:
// units beyond it are not kept, so a huge line costs no more than the limit. With an
// overflow file, a line longer than the limit is kept whole, but in that file.
// Decoding gives exactly what Qt's QString::fromUtf8 gives for the whole line, as the
// desktop program's field would hold it: a byte-order mark that starts the line is
// dropped, the rest decodes as sw::FromUtf8 decodes (engine/Utf8.h); NUL bytes stay.
class LineText {
public:
    static constexpr std::size_t kNoLimit = std::u16string::npos;
    explicit LineText(std::size_t limit = kNoLimit, UnitFile* overflow = nullptr) : limit_(limit), overflow_(overflow) {}

    // Adds the next part of the line.
    void Append(std::string_view bytes);
    // Adds the line's last part and answers the text: all of it, or its first limit + 1
    // units when it had more; nothing when the overflow file holds it. Valid until the next
    // call; the next Append starts a new line.
    std::u16string_view Finish(std::string_view lastBytes);

    bool Truncated() const { return truncated_; }
    // The finished line is the text of the overflow file.
    bool Overflowed() const { return overflowed_; }

private:
    void StartIfFinished();
    void Decode(std::string_view bytes);

    std::size_t limit_;
    UnitFile* overflow_;
    std::string pending_;   // bytes of the line not yet decoded, fewer than a few
    std::u16string text_;
    bool first_ = true;     // the next decoded piece starts the line
    bool truncated_ = false;
    bool overflowed_ = false; // the units of the line before text_ are in overflow_
    bool finished_ = false; // the text of a finished line is still in text_
};

} // namespace sw::cli
