// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/IniText.h"

#include "engine/Chars.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <set>

namespace sw {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}
int OctalDigit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// Section names and keys lose the white space QSettings trims from them, form feed and
// vertical tab included.
bool IsTrimmedSpace(char c) { return IsSpace(c) || c == '\v' || c == '\f'; }
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsTrimmedSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsTrimmedSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string Hex(unsigned value, std::size_t width, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    if (out.size() < width) out.insert(0, width - out.size(), '0');
    return out;
}

// One logical line from pos on: leading white space and ";" comment lines skipped; it ends
// at a line break or a ";" outside quotes; a backslash takes the next character with it.
// Returns false at the end of the text; equals is the first "=" outside quotes, or npos.
bool NextLine(std::string_view data, std::size_t& pos, std::size_t& begin, std::size_t& end, std::size_t& equals,
              bool& swallows) {
    equals = std::string_view::npos;
    begin = pos;
    while (begin < data.size() && IsSpace(data[begin])) ++begin;
    bool inQuotes = false;
    std::size_t i = begin;
    while (i < data.size()) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && equals == std::string_view::npos) equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == begin + 1) {
                ++begin;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            // A final backslash takes nothing: the line simply ends there.
            if (i < data.size()) {
                const char next = data[i++];
                if (i < data.size() && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n'))) ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == begin + 1) {
                while (i < data.size() && data[i] != '\n' && data[i] != '\r') ++i;
                while (i < data.size() && IsSpace(data[i])) ++i;
                begin = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    end = i;
    swallows = inQuotes;
    return end > begin;
}

// The digits of a %XX or %UXXXX escape read as QSettings reads them (QString::toUShort
// with base 16): blanks around, a "+" and a "0x" before the digits are allowed.
std::optional<char16_t> HexNumber(std::u16string_view text) {
    const auto isSpace = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == u'+') text.remove_prefix(1);
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) text.remove_prefix(2);
    if (text.empty()) return std::nullopt;
    unsigned code = 0;
    for (char16_t c : text) {
        const int v = HexDigit(c);
        if (v < 0) return std::nullopt;
        code = code * 16 + static_cast<unsigned>(v);
    }
    return static_cast<char16_t>(code);
}

// A key or section name: "\" stands for "/", %XX and %UXXXX for the character of that code.
std::u16string UnescapeKey(std::string_view raw) {
    const std::u16string text = FromUtf8(raw);
    std::u16string key;
    for (std::size_t i = 0; i < text.size();) {
        const char16_t c = text[i];
        if (c == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < text.size()) {
            const bool wide = text[i + 1] == u'U';
            const std::size_t first = wide ? i + 2 : i + 1;
            const std::size_t digits = wide ? 4 : 2;
            if (first + digits <= text.size()) {
                if (const auto code = HexNumber(std::u16string_view(text).substr(first, digits))) {
                    key += *code;
                    i = first + digits;
                    continue;
                }
            }
        }
        key += c;
        ++i;
    }
    return key;
}

void ChopBlanks(std::u16string& text, std::size_t limit) {
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) text.pop_back();
}

// A value: blanks around dropped unless quoted, C escapes (\n, \x41, \101 ...), quotes,
// and "," outside quotes separating list items, which come back joined by ",".
std::u16string UnescapeValue(std::string_view raw) {
    static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                           {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    std::vector<std::u16string> items;
    std::u16string text;
    bool inQuotes = false;
    bool quoted = false;
    std::size_t i = 0;
    std::size_t chopLimit = 0;
    const auto skipBlanks = [&] {
        while (i < raw.size() && IsBlank(raw[i])) ++i;
        chopLimit = text.size();
    };
    // A numeric escape's value, accumulated as a 16-bit code unit.
    const auto takeCode = [&](int base, char16_t code) {
        for (int d; i < raw.size() && (d = base == 16 ? HexDigit(static_cast<unsigned char>(raw[i]))
                                                      : OctalDigit(raw[i])) >= 0;
             ++i)
            code = static_cast<char16_t>(code * base + d);
        text += code;
        chopLimit = text.size();
        return i < raw.size();
    };

    skipBlanks();
    bool chopAtEnd = true;
    bool decoding = false;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= raw.size()) {
                chopAtEnd = false;
                break;
            }
            const char e = raw[i++];
            bool simple = false;
            for (const auto& escape : kEscapes) {
                if (e == escape[0]) {
                    text += static_cast<char16_t>(escape[1]);
                    simple = true;
                    break;
                }
            }
            if (simple) {
                chopLimit = text.size();
            } else if (e == 'x') {
                if (i >= raw.size()) {
                    chopAtEnd = false;
                    break;
                }
                if (HexDigit(static_cast<unsigned char>(raw[i])) >= 0) {
                    if (!takeCode(16, 0)) {
                        chopAtEnd = false;
                        break;
                    }
                } else {
                    chopLimit = text.size();
                }
            } else if (OctalDigit(e) >= 0) {
                if (!takeCode(8, static_cast<char16_t>(OctalDigit(e)))) {
                    chopAtEnd = false;
                    break;
                }
            } else {
                // A line continuation, or a character that has no escape: both are dropped.
                if ((e == '\n' || e == '\r') && i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) ++i;
                chopLimit = text.size();
            }
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!quoted) ChopBlanks(text, chopLimit);
            items.push_back(std::exchange(text, {}));
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            std::size_t j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') ++j;
            // QSettings decodes a value's plain runs with one decoder, which drops a
            // byte-order mark at the start of the first.
            std::string_view run = raw.substr(i, j - i);
            if (!decoding && run.substr(0, 3) == "\xef\xbb\xbf") run.remove_prefix(3);
            decoding = true;
            AppendFromUtf8(run, text);
            i = j;
        }
    }
    if (chopAtEnd && !quoted) ChopBlanks(text, chopLimit);
    if (items.empty()) return text;
    std::u16string joined;
    for (const std::u16string& item : items) joined += item + u',';
    return joined + text;
}

// [General] holds the keys outside any section; a section that is itself called "general"
// in any letter case is written [%General].
std::u16string SectionName(std::string_view inner) {
    inner = Trimmed(inner);
    if (SameIgnoringAsciiCase(inner, "general")) return {};
    if (SameIgnoringAsciiCase(inner, "%general")) return FromUtf8(inner.substr(1));
    return UnescapeKey(inner);
}

// Whether a line of section and key is the one QSettings addresses as full: section, "/",
// key; [General] adds nothing. Compared in place, as every lookup asks it of every line.
bool IsFullKey(std::u16string_view section, std::u16string_view key, std::u16string_view full) {
    if (section.empty()) return key == full;
    return full.size() == section.size() + 1 + key.size() && full.starts_with(section) &&
           full[section.size()] == u'/' && full.ends_with(key);
}

void AppendEscapedText(std::u16string_view text, std::string& out) {
    const std::size_t start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
        if (escapeNextIfHex && HexDigit(c) >= 0) {
            out += "\\x" + Hex(c, 0, false);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case u'\0': out += "\\0"; escapeNextIfHex = true; break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"':
        case u'\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + Hex(c, 0, false);
                escapeNextIfHex = true;
            } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                       text[i + 1] <= 0xDFFF) {
                // A character beyond the 16-bit range stays whole.
                AppendUtf8(text.substr(i, 2), out);
                ++i;
            } else {
                AppendUtf8(text.substr(i, 1), out);
            }
        }
    }
    if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, 1, '"');
        out += '"';
    }
}

// "/" as "\\", letters, digits and "_-." as they are, any other character as %XX or %UXXXX.
// A "/" that ends the key is written %2F: a backslash there would take the "=" or the "]"
// that follows with it.
void AppendEscapedKey(std::u16string_view key, std::string& out) {
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char16_t c = key[i];
        if (c == u'/' && i + 1 < key.size()) {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
                   c == u'-' || c == u'.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%' + Hex(c, 2, true);
        } else {
            out += "%U" + Hex(c, 4, true);
        }
    }
}

std::string SectionHeader(std::u16string_view section) {
    if (section.empty()) return "[General]";
    if (SameIgnoringAsciiCase<char16_t>(section, u"general")) return "[%" + ToUtf8(section) + "]";
    std::string header = "[";
    AppendEscapedKey(section, header);
    return header + "]";
}

} // namespace

IniText::IniText(std::string bytes) : bytes_(std::move(bytes)) {
    const std::string_view data = bytes_;
    const std::size_t start = data.substr(0, 3) == "\xef\xbb\xbf" ? 3 : 0;
    std::u16string section;
    std::size_t pos = start, begin = 0, end = 0, equals = 0;
    bool swallows = false;
    while (NextLine(data, pos, begin, end, equals, swallows)) {
        const std::string_view line = data.substr(begin, end - begin);
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            const bool broken = close == std::string_view::npos;
            section = SectionName(line.substr(1, (broken ? line.size() : close) - 1));
            lines_.push_back({broken ? Kind::BrokenHeader : Kind::Header, begin, end, section, {}, {}});
            damaged_ = damaged_ || broken;
        } else if (equals == std::string_view::npos || swallows) {
            // A quote left open would swallow whatever follows.
            lines_.push_back({Kind::Junk, begin, end, section, {}, {}});
            damaged_ = true;
        } else {
            const std::size_t at = equals - begin;
            lines_.push_back({Kind::Entry, begin, end, section, UnescapeKey(Trimmed(line.substr(0, at))),
                              UnescapeValue(line.substr(at + 1))});
        }
    }
}

std::optional<std::u16string> IniText::Value(std::u16string_view section, std::u16string_view key) const {
    // QSettings reads the sections in the order of their names, each in file order, so the
    // last line wins within a section and [General] loses to a section of its own.
    std::u16string wanted(section);
    if (!section.empty()) wanted += u'/';
    wanted += key;
    const Line* winner = nullptr;
    for (const Line& line : lines_) {
        if (line.kind != Kind::Entry || !IsFullKey(line.section, line.key, wanted)) continue;
        if (!winner || winner->section <= line.section) winner = &line;
    }
    if (!winner) return std::nullopt;
    return winner->value;
}

std::string IniText::EntryLine(std::u16string_view key, std::u16string_view text) {
    std::string line;
    AppendEscapedKey(key, line);
    line += '=';
    AppendEscapedText(text, line);
    return line;
}

std::string IniText::Rewritten(std::u16string_view section, const SettingsEntries& writes) const {
    std::vector<std::u16string> sections;
    std::vector<SettingsEntries> entries;
    const auto put = [&](std::u16string_view in, std::u16string_view key, std::u16string_view text) {
        auto found = std::find(sections.begin(), sections.end(), in);
        const std::size_t at = static_cast<std::size_t>(found - sections.begin());
        if (found == sections.end()) {
            sections.emplace_back(in);
            entries.emplace_back();
        }
        for (auto& entry : entries[at])
            if (entry.first == key) {
                entry.second = text;
                return;
            }
        entries[at].emplace_back(key, text);
    };
    for (const Line& line : lines_)
        if (line.kind == Kind::Entry) put(line.section, line.key, line.value);
    for (const auto& [key, text] : writes) put(section, key, text);

    std::string out;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        if (!out.empty()) out += '\n';
        out += SectionHeader(sections[s]) + "\n";
        for (const auto& [key, text] : entries[s]) out += EntryLine(key, text) + '\n';
    }
    return out;
}

std::string IniText::Edited(std::u16string_view section, const SettingsEntries& writes) const {
    // Keys the section lacks go in before the first key that sorts after them, as QSettings
    // keeps a section's keys sorted; the rest after the section's last line.
    std::set<std::u16string> present;
    for (const Line& line : lines_)
        if (line.kind == Kind::Entry && line.section == section) present.insert(line.key);
    SettingsEntries missing;
    for (const auto& entry : writes)
        if (!present.contains(entry.first) &&
            std::none_of(missing.cbegin(), missing.cend(), [&](const auto& m) { return m.first == entry.first; }))
            missing.push_back(entry);
    std::sort(missing.begin(), missing.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    const auto textOf = [&](const std::u16string& key) -> const std::u16string* {
        for (const auto& [k, text] : writes)
            if (k == key) return &text;
        return nullptr;
    };

    const std::string_view bytes = bytes_;
    std::string out;
    std::size_t copied = 0;
    std::size_t insertAt = std::string::npos;  // after the last line of the section's last appearance
    std::size_t sectionAt = std::string::npos; // where a new section goes: before the first that sorts after it
    std::size_t nextMissing = 0;
    std::set<std::u16string> written;
    const auto copyUpTo = [&](std::size_t to) {
        out += bytes.substr(copied, to - copied);
        copied = to;
    };

    for (const Line& line : lines_) {
        switch (line.kind) {
        case Kind::Junk:
            copyUpTo(line.begin);
            copied = line.end;
            break;
        case Kind::Header:
        case Kind::BrokenHeader:
            if (sectionAt == std::string::npos && insertAt == std::string::npos && line.section != section &&
                section < std::u16string_view(line.section)) {
                copyUpTo(line.begin);
                sectionAt = out.size();
            }
            if (line.kind == Kind::BrokenHeader) {
                copyUpTo(line.begin);
                out += Trimmed(bytes.substr(line.begin, line.end - line.begin));
                out += ']';
                copied = line.end;
            }
            break;
        case Kind::Entry:
            if (line.section != section) break;
            copyUpTo(line.begin);
            for (; nextMissing < missing.size() && missing[nextMissing].first < line.key; ++nextMissing)
                out += EntryLine(missing[nextMissing].first, missing[nextMissing].second) + '\n';
            if (const std::u16string* text = textOf(line.key)) {
                if (!written.contains(line.key)) out += EntryLine(line.key, *text);
                written.insert(line.key);
                copied = line.end;
            }
            break;
        }
        if (line.section == section && line.kind != Kind::Junk) {
            // The rest of the physical line is white space or a comment: insert after it.
            std::size_t after = line.end;
            while (after < bytes.size() && bytes[after] != '\n' && bytes[after] != '\r') ++after;
            if (after < bytes.size()) after += bytes.substr(after, 2) == "\r\n" ? 2 : 1;
            copyUpTo(after);
            insertAt = out.size();
        }
    }
    copyUpTo(bytes.size());

    std::string added;
    for (; nextMissing < missing.size(); ++nextMissing)
        added += EntryLine(missing[nextMissing].first, missing[nextMissing].second) + '\n';
    if (added.empty()) return out;
    if (insertAt == std::string::npos) {
        const std::string header = SectionHeader(section) + "\n";
        if (sectionAt != std::string::npos) {
            out.insert(sectionAt, header + added + '\n');
            return out;
        }
        if (!out.empty() && out.back() != '\n') out += '\n';
        if (!out.empty()) out += '\n';
        return out + header + added;
    }
    if (insertAt > 0 && out[insertAt - 1] != '\n' && out[insertAt - 1] != '\r') {
        out.insert(insertAt, 1, '\n');
        ++insertAt;
    }
    out.insert(insertAt, added);
    return out;
}

} // namespace sw
