// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sw::cli {

// A run of UTF-16 units too long to be held in memory, kept in a temporary file of this
// process alone: unlinked (or never linked) in $TMPDIR, else /tmp, and readable by its
// owner only. Where no such file can be made or written, the units are kept in memory.
class UnitFile {
public:
    UnitFile() = default;
    ~UnitFile();
    UnitFile(const UnitFile&) = delete;
    UnitFile& operator=(const UnitFile&) = delete;

    void Append(std::u16string_view units);
    // Empties the run; the file's space is given back.
    void Clear();
    std::size_t Size() const { return size_; }
    // Copies up to room units from position `from` on to `to`: how many.
    std::size_t Read(std::size_t from, char16_t* to, std::size_t room) const;
    // Some units could not be read back: the run is not what was appended.
    bool Failed() const { return failed_; }

private:
    bool Open();
    void KeepInMemory();

    int fd_ = -1;
    bool inMemory_ = false;
    mutable bool failed_ = false;
    std::u16string memory_;
    std::size_t size_ = 0;
};

} // namespace sw::cli
