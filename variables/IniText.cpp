// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/IniText.h"

#include "engine/Chars.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <array>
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

// A table of bytes: those of bytes, and with beyondAscii every byte from 0x80 on.
using ByteSet = std::array<bool, 256>;
constexpr ByteSet Bytes(std::string_view bytes, bool beyondAscii) {
    ByteSet set{};
    for (const char c : bytes) set[static_cast<unsigned char>(c)] = true;
    for (std::size_t c = 0x80; beyondAscii && c < set.size(); ++c) set[c] = true;
    return set;
}
bool Has(const ByteSet& set, char c) { return set[static_cast<unsigned char>(c)]; }

// The bytes the reading of a line looks at; every other byte is part of the line as it is.
constexpr ByteSet kLineStops = Bytes("=\\\"\n\r;", false);
// The bytes that a key or a value does not read as they stand, as a widened ASCII byte.
constexpr ByteSet kKeyEscapes = Bytes("\\%", true);
constexpr ByteSet kValueEscapes = Bytes("\\\",", true);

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
        while (i < data.size() && !Has(kLineStops, data[i])) ++i;
        if (i == data.size()) break;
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

std::size_t AfterByteOrderMark(std::string_view data) { return data.substr(0, 3) == "\xef\xbb\xbf" ? 3 : 0; }

// One line of the file as NextLine finds it, with what it is.
struct RawLine {
    IniLineKind kind = IniLineKind::Junk;
    std::size_t begin = 0, end = 0; // its bytes in the file
    std::string_view text;          // those bytes
    std::size_t equals = 0;         // an entry's "=", from begin

    // A header's name as it stands between "[" and "]" (or the line's end when it is broken).
    std::string_view HeaderName() const {
        const std::size_t close = kind == IniLineKind::BrokenHeader ? text.size() : text.find(']');
        return text.substr(1, close - 1);
    }
    // An entry's key as it stands, white space around dropped, and its value as it stands.
    std::string_view Key() const { return Trimmed(text.substr(0, equals)); }
    std::string_view Value() const { return text.substr(equals + 1); }
};

// The next line from pos on; false at the end of the text. A quote left open makes the line
// unreadable: it would swallow whatever follows.
bool NextRawLine(std::string_view data, std::size_t& pos, RawLine& line) {
    std::size_t equals = 0;
    bool swallows = false;
    if (!NextLine(data, pos, line.begin, line.end, equals, swallows)) return false;
    line.text = data.substr(line.begin, line.end - line.begin);
    if (line.text.front() == '[') {
        line.kind = line.text.find(']') == std::string_view::npos ? IniLineKind::BrokenHeader : IniLineKind::Header;
    } else if (equals == std::string_view::npos || swallows) {
        line.kind = IniLineKind::Junk;
    } else {
        line.kind = IniLineKind::Entry;
        line.equals = equals - line.begin;
    }
    return true;
}

// The line NextRawLine finds from pos on when it is the most common kind, a letter "a" to
// "z", "=" and a value that reads as its bytes stand (nothing to decode, no blank at either
// end) up to the line's end, found at once: letter (0 for "a") and the value. False for any
// other line (pos unchanged).
bool NextPlainLetterLine(std::string_view data, std::size_t& pos, int& letter, std::string_view& value) {
    static constexpr ByteSet kStops = Bytes("\\\";,\n\r", true);
    std::size_t begin = pos;
    while (begin < data.size() && IsSpace(data[begin])) ++begin;
    if (data.size() - begin < 2 || data[begin] < 'a' || data[begin] > 'z' || data[begin + 1] != '=') return false;
    std::size_t end = begin + 2;
    while (end < data.size() && !Has(kStops, data[end])) ++end;
    if (end < data.size() && data[end] != '\n' && data[end] != '\r') return false;
    value = data.substr(begin + 2, end - begin - 2);
    if (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back()))) return false;
    letter = data[begin] - 'a';
    // The line break is white space that the next line's reading would skip.
    pos = end < data.size() && data[end] == '\n' ? end + 1 : end;
    return true;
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

// Whether raw is ASCII without any of the bytes in escapes, so that it reads as its bytes
// widened.
bool IsPlain(std::string_view raw, const ByteSet& escapes) {
    return std::none_of(raw.begin(), raw.end(), [&](char c) { return Has(escapes, c); });
}

void Widen(std::string_view ascii, std::u16string& out) {
    out.resize(ascii.size());
    for (std::size_t i = 0; i < ascii.size(); ++i) out[i] = static_cast<char16_t>(ascii[i]);
}

// A key, as UnescapeKey reads it; a plain one (most often a single letter) without the
// escapes' steps.
void ReadKey(std::string_view raw, std::u16string& key) {
    if (IsPlain(raw, kKeyEscapes)) return Widen(raw, key);
    key = UnescapeKey(raw);
}

std::string_view WithoutBlanksAround(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A value, as ValueReader reads it; a plain one (no escape, quote or list) is its bytes
// without the blanks around.
void ReadValue(std::string_view raw, std::u16string& value) {
    const std::string_view plain = WithoutBlanksAround(raw);
    value.resize(plain.size());
    char16_t* out = value.data();
    for (const char c : plain) {
        if (Has(kValueEscapes, c)) {
            value = ValueReader(raw).Read();
            return;
        }
        *out++ = static_cast<char16_t>(c);
    }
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

// The letter "a" to "z" (0 to 25) that key names when it reads as prefix, "/" and the
// letter (with an empty prefix: the letter alone); -1 for any other key.
template <class Char>
int LetterAfter(std::basic_string_view<Char> key, std::u16string_view prefix) {
    const std::size_t at = prefix.empty() ? 0 : prefix.size() + 1;
    if (key.size() != at + 1 || key[at] < 'a' || key[at] > 'z') return -1;
    if (at != 0 && key[at - 1] != '/') return -1;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (static_cast<char16_t>(key[i]) != prefix[i]) return -1;
    return key[at] - 'a';
}

// LetterAfter for a key as it stands in the file, decoded as ReadKey decodes it.
int LetterOfKey(std::string_view raw, std::u16string_view prefix) {
    if (IsPlain(raw, kKeyEscapes)) return LetterAfter(raw, prefix);
    std::u16string key;
    ReadKey(raw, key);
    return LetterAfter(std::u16string_view(key), prefix);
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
    std::u16string_view section;
    // Room for a line at each line end, so that the lines are not moved as they come, up to
    // the size of any settings file written by the programs (blank lines take no room).
    const auto lineEnds = static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n'));
    lines_.reserve(std::min<std::size_t>(lineEnds + 1, 256));
    RawLine line;
    for (std::size_t pos = AfterByteOrderMark(data); NextRawLine(data, pos, line);) {
        if (line.kind == Kind::Entry) {
            Line& entry = lines_.emplace_back();
            entry.kind = Kind::Entry;
            entry.begin = line.begin;
            entry.end = line.end;
            entry.section = section;
            ReadKey(line.Key(), entry.key);
            ReadValue(line.Value(), entry.value);
            continue;
        }
        if (line.kind != Kind::Junk) section = sections_.emplace_front(SectionName(line.HeaderName()));
        lines_.push_back({line.kind, line.begin, line.end, section, {}, {}});
        damaged_ = damaged_ || line.kind != Kind::Header;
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

// Used only here: inline, so that the common line costs no call.
inline void IniLetterKeys::Keep(int letter, std::string_view value, Place in, bool plain) {
    const std::uint32_t bit = std::uint32_t{1} << letter;
    // The section's own lines win over the [General] keys that name it, wherever they stand,
    // as the greater section name wins in Value; within each the last line wins.
    if (in == Place::General && (fromSection_ & bit) != 0) return;
    values_[static_cast<std::size_t>(letter)] = value;
    found_ |= bit;
    if (in == Place::Section) fromSection_ |= bit;
    plain_ = plain ? plain_ | bit : plain_ & ~bit;
}

IniLetterKeys::IniLetterKeys(std::string_view data, std::u16string_view section) : section_(section) {
    Place in = section.empty() ? Place::Section : Place::General;
    RawLine line;
    int letter = 0;
    std::string_view value;
    for (std::size_t pos = AfterByteOrderMark(data);;) {
        if (in == Place::Section && NextPlainLetterLine(data, pos, letter, value)) {
            Keep(letter, value, in, true);
            continue;
        }
        if (!NextRawLine(data, pos, line)) break;
        if (line.kind == IniLineKind::Entry) {
            if (in != Place::Other) Take(in, line.Key(), line.Value());
            continue;
        }
        if (line.kind != IniLineKind::Junk) in = Where(line.HeaderName());
        damaged_ = damaged_ || line.kind != IniLineKind::Header;
    }
}

IniLetterKeys::Place IniLetterKeys::Where(std::string_view headerName) const {
    // A plain name other than "General" is its bytes as they stand ("[]" is [General] too).
    const std::string_view trimmed = Trimmed(headerName);
    if (IsPlain(trimmed, kKeyEscapes) && !SameIgnoringAsciiCase(trimmed, "general")) {
        if (trimmed.size() == section_.size() && std::equal(trimmed.begin(), trimmed.end(), section_.begin()))
            return Place::Section;
        return trimmed.empty() ? Place::General : Place::Other;
    }
    const std::u16string name = SectionName(headerName);
    if (name == section_) return Place::Section;
    return name.empty() ? Place::General : Place::Other;
}

void IniLetterKeys::Take(Place in, std::string_view key, std::string_view value) {
    const int letter = LetterOfKey(key, in == Place::Section ? std::u16string_view() : section_);
    if (letter >= 0) Keep(letter, value, in, false);
}

bool IniLetterKeys::Find(char16_t letter, std::u16string& text) const {
    if (letter < u'a' || letter > u'z' || (found_ >> (letter - u'a') & 1) == 0) return false;
    const std::string_view value = values_[static_cast<std::size_t>(letter - u'a')];
    if ((plain_ >> (letter - u'a') & 1) != 0)
        Widen(value, text);
    else
        ReadValue(value, text);
    return true;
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
