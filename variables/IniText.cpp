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

// Past a backslash that ends at i: the character it takes with it, a line break of two
// characters ("\n\r" or "\r\n") whole. A final backslash takes nothing.
std::size_t AfterEscaped(std::string_view data, std::size_t i) {
    if (i >= data.size()) return i;
    const char next = data[i++];
    if (i < data.size() && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n'))) ++i;
    return i;
}

// Whether the backslashes that end data[0, end) leave one unpaired, which takes the next
// character with it.
bool EndsInBackslash(std::string_view data, std::size_t end) {
    std::size_t run = 0;
    while (run < end && data[end - 1 - run] == '\\') ++run;
    return run % 2 == 1;
}

// The line breaks to put after text so that what follows starts a line of its own: none
// after a line break, one after the last line's text, and one more where the text ends in
// an escape (a backslash at the very end, or one before a last "\r" or "\n" that a further
// line break would join or that it already took): the escape takes the first line break
// with it, as a line continuation, and the value it ends reads the same.
std::string_view LineBreaksAfter(std::string_view text) {
    if (text.empty()) return "";
    const std::size_t n = text.size();
    const char last = text[n - 1];
    if (last != '\n' && last != '\r') return EndsInBackslash(text, n) ? "\n\n" : "\n";
    // A backslash before a last "\r" would take a "\n" put after it as the second half of its
    // line break.
    if (EndsInBackslash(text, n - 1)) return last == '\r' ? "\n\n" : "\n";
    const bool pair = n >= 2 && (text[n - 2] == '\r' || text[n - 2] == '\n') && text[n - 2] != last;
    return pair && EndsInBackslash(text, n - 2) ? "\n" : "";
}

// Past a ";" comment line that ends at i: the rest of its line and the white space after it.
std::size_t AfterComment(std::string_view data, std::size_t i) {
    while (i < data.size() && data[i] != '\n' && data[i] != '\r') ++i;
    while (i < data.size() && IsSpace(data[i])) ++i;
    return i;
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
        // A line break first on the line is skipped, and a ";" there with the rest of its
        // line: the line begins after them.
        const bool first = i == begin + 1;
        if (c == '=') {
            if (!inQuotes && equals == std::string_view::npos) equals = i - 1;
        } else if (c == '\\') {
            i = AfterEscaped(data, i);
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == '\n' || c == '\r' || c == ';') {
            if (first && c == ';') {
                begin = i = AfterComment(data, i);
            } else if (first) {
                ++begin;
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

// The character a one-letter C escape (\n, \t, \" ...) stands for; 0 for any other letter.
char16_t SimpleEscape(char letter) {
    static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                           {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    for (const auto& escape : kEscapes) {
        if (letter == escape[0]) return static_cast<char16_t>(escape[1]);
    }
    return 0;
}

// The value of c as a digit of a numeric escape in base 16 or 8; -1 when it is none.
int EscapeDigit(int base, char c) { return base == 16 ? HexDigit(static_cast<unsigned char>(c)) : OctalDigit(c); }

// A value: blanks around dropped unless quoted, C escapes (\n, \x41, \101 ...), quotes,
// and "," outside quotes separating list items, which come back joined by ",".
class ValueReader {
public:
    explicit ValueReader(std::string_view raw) : raw_(raw) {}

    std::u16string Read() && {
        SkipBlanks();
        while (i_ < raw_.size()) {
            const char c = raw_[i_];
            if (c == '\\') {
                Escape();
            } else if (c == '"') {
                Quote();
            } else if (c == ',' && !inQuotes_) {
                EndItem();
            } else {
                PlainRun();
            }
        }
        if (chopAtEnd_ && !quoted_) ChopBlanks(text_, chopLimit_);
        if (items_.empty()) return std::move(text_);
        std::u16string joined;
        for (const std::u16string& item : items_) joined += item + u',';
        return joined + text_;
    }

private:
    // Blanks are dropped from here, and those before them are no longer chopped.
    void SkipBlanks() {
        while (i_ < raw_.size() && IsBlank(raw_[i_])) ++i_;
        chopLimit_ = text_.size();
    }
    // Appends a character that blanks at the end of the item do not chop.
    void Keep(char16_t c) {
        text_ += c;
        chopLimit_ = text_.size();
    }
    // The value ends inside an escape: its blanks at the end stay.
    void EndInEscape() { chopAtEnd_ = false; }

    // The escape whose backslash is at i.
    void Escape() {
        if (++i_ >= raw_.size()) return EndInEscape();
        const char e = raw_[i_++];
        if (const char16_t simple = SimpleEscape(e)) return Keep(simple);
        if (e == 'x') return HexEscape();
        if (OctalDigit(e) >= 0) return TakeCode(8, static_cast<char16_t>(OctalDigit(e)));
        // A line continuation, or a character that has no escape: both are dropped.
        if ((e == '\n' || e == '\r') && i_ < raw_.size() && (raw_[i_] == '\n' || raw_[i_] == '\r') && raw_[i_] != e) ++i_;
        chopLimit_ = text_.size();
    }
    // \x with hexadecimal digits; without any it stands for nothing.
    void HexEscape() {
        if (i_ >= raw_.size()) return EndInEscape();
        if (HexDigit(static_cast<unsigned char>(raw_[i_])) >= 0) return TakeCode(16, 0);
        chopLimit_ = text_.size();
    }
    // A numeric escape's value, accumulated as a 16-bit code unit from its first digits.
    void TakeCode(int base, char16_t code) {
        for (int d; i_ < raw_.size() && (d = EscapeDigit(base, raw_[i_])) >= 0; ++i_)
            code = static_cast<char16_t>(code * base + d);
        Keep(code);
        if (i_ >= raw_.size()) EndInEscape();
    }
    void Quote() {
        ++i_;
        quoted_ = true;
        inQuotes_ = !inQuotes_;
        if (!inQuotes_) SkipBlanks();
    }
    void EndItem() {
        if (!quoted_) ChopBlanks(text_, chopLimit_);
        items_.push_back(std::exchange(text_, {}));
        quoted_ = false;
        ++i_;
        SkipBlanks();
    }
    // Characters up to the next backslash, quote or comma, as UTF-8.
    void PlainRun() {
        std::size_t j = i_ + 1;
        while (j < raw_.size() && raw_[j] != '\\' && raw_[j] != '"' && raw_[j] != ',') ++j;
        // QSettings decodes a value's plain runs with one decoder, which drops a
        // byte-order mark at the start of the first.
        std::string_view run = raw_.substr(i_, j - i_);
        if (!decoding_ && run.substr(0, 3) == "\xef\xbb\xbf") run.remove_prefix(3);
        decoding_ = true;
        AppendFromUtf8(run, text_);
        i_ = j;
    }

    std::string_view raw_;
    std::size_t i_ = 0;
    std::vector<std::u16string> items_; // the items before the last ","
    std::u16string text_;               // the item being read
    std::size_t chopLimit_ = 0;         // blanks at the end of text_ are chopped down to here
    bool inQuotes_ = false;
    bool quoted_ = false;               // the item has a quote
    bool decoding_ = false;             // a plain run has been read
    bool chopAtEnd_ = true;
};

// Whether raw is ASCII without any of the characters in special, so that it reads as its
// bytes widened.
template <char... Special>
bool IsPlainAscii(std::string_view raw) {
    for (const char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80 || ((c == Special) || ...)) return false;
    return true;
}

void Widen(std::string_view ascii, std::u16string& out) {
    out.resize(ascii.size());
    for (std::size_t i = 0; i < ascii.size(); ++i) out[i] = static_cast<char16_t>(ascii[i]);
}

// A key, as UnescapeKey reads it; a plain one (most often a single letter) without the
// escapes' steps.
void ReadKey(std::string_view raw, std::u16string& key) {
    if (IsPlainAscii<'\\', '%'>(raw)) return Widen(raw, key);
    key = UnescapeKey(raw);
}

// A value, as ValueReader reads it; a plain one (no escape, quote or list) is its bytes
// without the blanks around.
void ReadValue(std::string_view raw, std::u16string& value) {
    if (!IsPlainAscii<'\\', '"', ','>(raw)) {
        value = ValueReader(raw).Read();
        return;
    }
    while (!raw.empty() && IsBlank(raw.front())) raw.remove_prefix(1);
    while (!raw.empty() && IsBlank(raw.back())) raw.remove_suffix(1);
    Widen(raw, value);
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

// a < b as std::u16string_view orders them, in line: the keys are most often a letter.
bool KeyBefore(std::u16string_view a, std::u16string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i];
    return a.size() < b.size();
}

} // namespace

IniText::IniText(std::string bytes) : bytes_(std::move(bytes)) {
    const std::string_view data = bytes_;
    const std::size_t start = data.substr(0, 3) == "\xef\xbb\xbf" ? 3 : 0;
    std::u16string_view section;
    std::size_t pos = start, begin = 0, end = 0, equals = 0;
    bool swallows = false;
    // Room for a line at each line end, so that the lines are not moved as they come, up to
    // the size of any settings file written by the programs (blank lines take no room).
    const auto lineEnds = static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n'));
    lines_.reserve(std::min<std::size_t>(lineEnds + 1, 256));
    while (NextLine(data, pos, begin, end, equals, swallows)) {
        const std::string_view line = data.substr(begin, end - begin);
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            const bool broken = close == std::string_view::npos;
            section = sections_.emplace_front(SectionName(line.substr(1, (broken ? line.size() : close) - 1)));
            lines_.push_back({broken ? Kind::BrokenHeader : Kind::Header, begin, end, section, {}, {}});
            damaged_ = damaged_ || broken;
        } else if (equals == std::string_view::npos || swallows) {
            // A quote left open would swallow whatever follows.
            lines_.push_back({Kind::Junk, begin, end, section, {}, {}});
            damaged_ = true;
        } else {
            const std::size_t at = equals - begin;
            Line& entry = lines_.emplace_back();
            entry.kind = Kind::Entry;
            entry.begin = begin;
            entry.end = end;
            entry.section = section;
            ReadKey(Trimmed(line.substr(0, at)), entry.key);
            ReadValue(line.substr(at + 1), entry.value);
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

IniSection IniText::Section(std::u16string_view section) const {
    // A line belongs to the section when its full key, "section/key" or a [General] key as
    // it stands, begins with the section's name and "/" ([General]: every line); its key in
    // the section is the rest. Of the lines of one key the winner is Value's: the greatest
    // section name, and of those the last line.
    struct Candidate {
        std::u16string_view key;
        const Line* line;
        std::size_t order;
    };
    const std::size_t prefix = section.empty() ? 0 : section.size() + 1;
    const auto underSection = [&](std::u16string_view name) {
        return name.size() >= prefix && name.starts_with(section) && name[section.size()] == u'/';
    };
    IniSection table;
    const auto made = [&](std::u16string_view first, std::u16string_view second) {
        std::u16string& key = table.madeKeys_.emplace_front(first);
        key += u'/';
        key += second;
        return std::u16string_view(key);
    };
    std::vector<Candidate> candidates;
    candidates.reserve(lines_.size());
    for (const Line& line : lines_) {
        if (line.kind != Kind::Entry) continue;
        std::u16string_view key;
        if (section.empty()) {
            key = line.section.empty() ? std::u16string_view(line.key) : made(line.section, line.key);
        } else if (line.section == section) {
            key = line.key;
        } else if (line.section.empty() && underSection(line.key)) {
            key = std::u16string_view(line.key).substr(prefix);
        } else if (!line.section.empty() && underSection(line.section)) {
            key = made(line.section.substr(prefix), line.key);
        } else {
            continue;
        }
        candidates.push_back({key, &line, candidates.size()});
    }
    const auto before = [](const Candidate& a, const Candidate& b) {
        if (a.key != b.key) return KeyBefore(a.key, b.key);
        if (a.line->section != b.line->section) return a.line->section < b.line->section;
        return a.order < b.order;
    };
    // A file the programs wrote has its keys in order already.
    if (!std::is_sorted(candidates.begin(), candidates.end(), before))
        std::sort(candidates.begin(), candidates.end(), before);
    table.rows_.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i + 1 < candidates.size() && candidates[i + 1].key == candidates[i].key) continue;
        table.rows_.emplace_back(candidates[i].key, &candidates[i].line->value);
    }
    return table;
}

const std::u16string* IniSection::Find(std::u16string_view key) const {
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), key,
                                     [](const auto& row, std::u16string_view k) { return KeyBefore(row.first, k); });
    return at != rows_.end() && at->first == key ? at->second : nullptr;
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

// Edited's steps: the file's lines copied into out as they come, the section's lines of
// written keys replaced, and the keys the section lacks put in before the first key that
// sorts after them, as QSettings keeps a section's keys sorted; the rest after the
// section's last line, or in a section of its own.
class IniText::Edit {
public:
    Edit(std::string_view bytes, std::u16string_view section, const SettingsEntries& writes, SettingsEntries missing)
        : bytes_(bytes), section_(section), writes_(writes), missing_(std::move(missing)) {}

    void Take(const Line& line) {
        switch (line.kind) {
        case Kind::Junk: Drop(line); break;
        case Kind::Header:
        case Kind::BrokenHeader: TakeHeader(line); break;
        case Kind::Entry: TakeEntry(line); break;
        }
        if (line.section == section_ && line.kind != Kind::Junk) MarkSectionEnd(line);
    }

    std::string Finish() && {
        CopyUpTo(bytes_.size());
        std::string added;
        for (; nextMissing_ < missing_.size(); ++nextMissing_)
            added += EntryLine(missing_[nextMissing_].first, missing_[nextMissing_].second) + '\n';
        if (added.empty()) return std::move(out_);
        if (insertAt_ == std::string::npos) return std::move(*this).WithNewSection(added);
        const std::string_view breaks = LineBreaksAfter(std::string_view(out_).substr(0, insertAt_));
        out_.insert(insertAt_, std::string(breaks) + added);
        return std::move(out_);
    }

private:
    void CopyUpTo(std::size_t to) {
        out_ += bytes_.substr(copied_, to - copied_);
        copied_ = to;
    }
    void Drop(const Line& line) {
        CopyUpTo(line.begin);
        copied_ = line.end;
    }
    // A new section goes before the first header that sorts after it; a broken header is
    // closed.
    void TakeHeader(const Line& line) {
        if (sectionAt_ == std::string::npos && insertAt_ == std::string::npos && line.section != section_ &&
            section_ < std::u16string_view(line.section)) {
            CopyUpTo(line.begin);
            sectionAt_ = out_.size();
        }
        if (line.kind == Kind::BrokenHeader) {
            CopyUpTo(line.begin);
            out_ += Trimmed(bytes_.substr(line.begin, line.end - line.begin));
            out_ += ']';
            copied_ = line.end;
        }
    }
    // In the section: the missing keys that sort before this one, then the line itself,
    // replaced when its key is written (its later lines dropped).
    void TakeEntry(const Line& line) {
        if (line.section != section_) return;
        CopyUpTo(line.begin);
        for (; nextMissing_ < missing_.size() && missing_[nextMissing_].first < line.key; ++nextMissing_)
            out_ += EntryLine(missing_[nextMissing_].first, missing_[nextMissing_].second) + '\n';
        if (const std::u16string* text = WrittenText(line.key)) {
            if (!written_.contains(line.key)) out_ += EntryLine(line.key, *text);
            written_.insert(line.key);
            copied_ = line.end;
        }
    }
    // The rest of the physical line is white space or a comment: the section ends after it.
    void MarkSectionEnd(const Line& line) {
        std::size_t after = line.end;
        while (after < bytes_.size() && bytes_[after] != '\n' && bytes_[after] != '\r') ++after;
        if (after < bytes_.size()) after += bytes_.substr(after, 2) == "\r\n" ? 2 : 1;
        CopyUpTo(after);
        insertAt_ = out_.size();
    }
    const std::u16string* WrittenText(const std::u16string& key) const {
        for (const auto& [k, text] : writes_)
            if (k == key) return &text;
        return nullptr;
    }
    // The file has no line of the section: it comes before the first section that sorts
    // after it, or at the end after a blank line.
    std::string WithNewSection(const std::string& added) && {
        const std::string header = SectionHeader(section_) + "\n";
        if (sectionAt_ != std::string::npos) {
            out_.insert(sectionAt_, header + added + '\n');
            return std::move(out_);
        }
        out_ += LineBreaksAfter(out_);
        if (!out_.empty()) out_ += '\n';
        return out_ + header + added;
    }

    std::string_view bytes_;
    std::u16string_view section_;
    const SettingsEntries& writes_;
    SettingsEntries missing_; // the written keys the section lacks, sorted
    std::string out_;
    std::size_t copied_ = 0;                   // the bytes before this are in out_
    std::size_t insertAt_ = std::string::npos;  // after the last line of the section's last appearance
    std::size_t sectionAt_ = std::string::npos; // where a new section goes: before the first that sorts after it
    std::size_t nextMissing_ = 0;
    std::set<std::u16string> written_;
};

SettingsEntries IniText::MissingKeys(std::u16string_view section, const SettingsEntries& writes) const {
    std::set<std::u16string> present;
    for (const Line& line : lines_)
        if (line.kind == Kind::Entry && line.section == section) present.insert(line.key);
    SettingsEntries missing;
    for (const auto& entry : writes)
        if (!present.contains(entry.first) &&
            std::none_of(missing.cbegin(), missing.cend(), [&](const auto& m) { return m.first == entry.first; }))
            missing.push_back(entry);
    std::sort(missing.begin(), missing.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    return missing;
}

std::string IniText::Edited(std::u16string_view section, const SettingsEntries& writes) const {
    Edit edit(bytes_, section, writes, MissingKeys(section, writes));
    for (const Line& line : lines_) edit.Take(line);
    return std::move(edit).Finish();
}

} // namespace sw
