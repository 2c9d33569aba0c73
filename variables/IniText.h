// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <forward_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sw {

// Keys and their texts, in the order they are to be written.
using SettingsEntries = std::vector<std::pair<std::u16string, std::u16string>>;

// The texts of one section's keys, gathered from an IniText in one pass over its lines, so
// that looking up many keys does not scan the file for each. Valid while its IniText lives.
class IniSection {
public:
    IniSection() = default;
    // The rows view the keys it keeps: it moves, and is never copied.
    IniSection(IniSection&&) = default;
    IniSection& operator=(IniSection&&) = default;

    // The text IniText::Value gives for key in this section; null when it gives none.
    const std::u16string* Find(std::u16string_view key) const;

private:
    friend class IniText;
    // One row a key, sorted by key: the text of the line that wins for it. The keys view the
    // lines' own keys, or the names made of a line's section and key, which are kept here.
    std::vector<std::pair<std::u16string_view, const std::u16string*>> rows_;
    std::forward_list<std::u16string> madeKeys_;
};

// The text of a settings file in the INI form QSettings writes, read line by line as
// QSettings reads it (sections, quotes, escapes, ";" comments, lists joined again with ","),
// but every value stays a text: QSettings' own forms such as @Variant(...) or @ByteArray(...)
// are never decoded, so a value from the file can never make anything allocate or build objects.
class IniText {
public:
    explicit IniText(std::string bytes);
    // The lines point into the text's own list of section names.
    IniText(const IniText&) = delete;
    IniText& operator=(const IniText&) = delete;

    // Lines QSettings skips as unreadable (no "=" outside quotes, "[" without "]"), or a
    // last line that would swallow what follows it (a quote left open).
    bool Damaged() const { return damaged_; }

    // The text under key in section; the last line with that key wins, as in QSettings. The
    // section "" is [General]; a key "Section/key" of [General] is found as key of Section.
    std::optional<std::u16string> Value(std::u16string_view section, std::u16string_view key) const;
    // Every key of section with the text Value gives for it, for many lookups.
    IniSection Section(std::u16string_view section) const;

    // The file with the damaged lines dropped, every line of each written key in section
    // replaced by one line holding its text (later duplicates dropped), and the written keys
    // that have no line added at the end of the section (the section is added at the end of
    // the file when there is none). Everything else keeps its bytes.
    std::string Edited(std::u16string_view section, const SettingsEntries& writes) const;

    // The same content written afresh, one line per key in the order of the file, for a file
    // whose own lines cannot take the edit (Edited gives a text that does not read back).
    std::string Rewritten(std::u16string_view section, const SettingsEntries& writes) const;

    // The key=value line QSettings writes for a text value, without the line end.
    static std::string EntryLine(std::u16string_view key, std::u16string_view text);

private:
    enum class Kind { Header, BrokenHeader, Entry, Junk };
    struct Line {
        Kind kind;
        std::size_t begin, end;      // the line's bytes, from its first character to its last
        std::u16string_view section; // the section the line is in (for a header: the one it opens)
        std::u16string key;          // for an entry
        std::u16string value;        // for an entry
    };

    class Edit; // the steps of Edited
    // The written keys that section has no line of, each once, sorted.
    SettingsEntries MissingKeys(std::u16string_view section, const SettingsEntries& writes) const;

    std::string bytes_;
    std::forward_list<std::u16string> sections_; // the names the lines' sections view, each header's once
    std::vector<Line> lines_;
    bool damaged_ = false;
};

} // namespace sw
