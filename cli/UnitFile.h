// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command/PrepareExpressionStreamed.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace sw::cli {

// A run of text too long to be held in memory, kept as UTF-8 in a temporary file of this
// process alone: unlinked (or never linked) in $TMPDIR, else /tmp, and readable by its
// owner only. Where no such file can be made or written, the text is kept in memory.
class UnitFile final : public sw::TextStore {
public:
    UnitFile() = default;
    ~UnitFile() override;
    UnitFile(const UnitFile&) = delete;
    UnitFile& operator=(const UnitFile&) = delete;

    // Appends UTF-16 units (without unpaired surrogates).
    void Append(std::u16string_view units);
    // Appends ASCII text without its blanks (spaces and tabs), as Append would append it
    // decoded; false, appending nothing, when a byte is beyond ASCII.
    bool AppendAscii(std::string_view bytes);
    // Appends UTF-8 bytes as they are.
    void Write(std::string_view bytes) override;
    // Empties the run; the file's space is given back.
    void Clear();
    // The size in bytes.
    std::size_t Size() const { return size_; }
    // How many UTF-16 units Append appended.
    std::size_t Units() const { return units_; }
    // Whether Append or AppendAscii appended a ";", a "|".
    bool HasSemicolon() const { return semicolon_; }
    bool HasBar() const { return bar_; }
    // Copies up to room bytes from byte `from` on to `to`: how many.
    std::size_t Read(std::size_t from, char* to, std::size_t room) const override;
    // Some bytes could not be read back: the run is not what was appended.
    bool Failed() const { return failed_; }

private:
    bool Open();
    void KeepInMemory();

    int fd_ = -1;
    bool inMemory_ = false;
    mutable bool failed_ = false;
    bool semicolon_ = false;
    bool bar_ = false;
    std::string memory_;
    std::string bytes_; // Append's UTF-8, its storage kept
    std::size_t size_ = 0;
    std::size_t units_ = 0;
};

} // namespace sw::cli
