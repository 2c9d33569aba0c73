// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sw {

// Keys and their texts, in the order they are to be written.
using SettingsEntries = std::vector<std::pair<std::u16string, std::u16string>>;

// What a line of a settings file is: a section's header (one without its "]" is broken), a
// key=value entry, or one that cannot be read.
enum class IniLineKind { Header, BrokenHeader, Entry, Junk };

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
    using Kind = IniLineKind;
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

// The keys of one section that are a single letter "a" to "z", as the loading of the
// variables asks for them: gathered in one pass over a settings file's bytes, each letter's
// text decoded only when asked for, nothing built for the file's other lines. Views bytes
// and section, which must outlive it.
class IniLetterKeys {
public:
    IniLetterKeys(std::string_view bytes, std::u16string_view section);

    // As IniText::Damaged for the same bytes.
    bool Damaged() const { return damaged_; }
    // The text IniText::Value(section, letter) gives for the same bytes, put into text;
    // false when it gives none (text unchanged).
    bool Find(char16_t letter, std::u16string& text) const;

private:
    // Where a line is: in the section, in [General] (where a key "section/x" is the
    // section's key x), or elsewhere.
    enum class Place { Section, General, Other };
    Place Where(std::string_view headerName) const;
    // An entry of the section or of [General], with its key as it stands.
    void Take(Place in, std::string_view key, std::string_view value);
    // The value of letter (0 for "a") from a line of the section or of [General]; plain:
    // it reads as its bytes stand.
    void Keep(int letter, std::string_view value, Place in, bool plain);

    std::u16string_view section_;
    std::array<std::string_view, 26> values_{}; // each letter's value as the file has it
    std::uint32_t found_ = 0;                   // bit i: letter i has a value
    std::uint32_t fromSection_ = 0;             // bit i: it comes from a line of the section itself
    std::uint32_t plain_ = 0;                   // bit i: it reads as its bytes stand
    bool damaged_ = false;
};

} // namespace sw
