// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/IniText.h"

#include <QByteArrayView>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace sw {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
int OctalDigit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// One logical line from pos on: leading white space and ";" comment lines skipped; it ends
// at a line break or a ";" outside quotes; a backslash takes the next character with it.
// Returns false at the end of the text; equals is the first "=" outside quotes, or -1.
bool NextLine(QByteArrayView data, qsizetype& pos, qsizetype& begin, qsizetype& end, qsizetype& equals,
              bool& swallows) {
    equals = -1;
    swallows = false;
    begin = pos;
    while (begin < data.size() && IsSpace(data[begin])) ++begin;
    bool inQuotes = false;
    qsizetype i = begin;
    while (i < data.size()) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && equals < 0) equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == begin + 1) {
                ++begin;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < data.size()) {
                const char next = data[i++];
                if (i < data.size() && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n'))) ++i;
            } else {
                swallows = true;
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
    swallows = swallows || inQuotes;
    return end > begin;
}

// A key or section name: "\" stands for "/", %XX and %UXXXX for the character of that code.
QString UnescapeKey(QByteArrayView raw) {
    const QString text = QString::fromUtf8(raw);
    QString key;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < text.size()) {
            const qsizetype first = text[i + 1] == u'U' ? i + 2 : i + 1;
            const qsizetype digits = text[i + 1] == u'U' ? 4 : 2;
            bool ok = false;
            const ushort code = first + digits <= text.size() ? QStringView(text).sliced(first, digits).toUShort(&ok, 16) : 0;
            if (ok) {
                key += QChar(code);
                i = first + digits;
                continue;
            }
        }
        key += c;
        ++i;
    }
    return key;
}

void ChopBlanks(QString& text, qsizetype limit) {
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
}

// A value: blanks around dropped unless quoted, C escapes (\n, \x41, \101 ...), quotes,
// and "," outside quotes separating list items, which come back joined by ",".
QString UnescapeValue(QByteArrayView raw) {
    static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                           {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringList items;
    QString text;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    const auto skipBlanks = [&] {
        while (i < raw.size() && IsBlank(raw[i])) ++i;
        chopLimit = text.size();
    };
    // A numeric escape's value, accumulated as a 16-bit code unit.
    const auto takeCode = [&](int base, char16_t code) {
        for (int d; i < raw.size() && (d = base == 16 ? HexDigit(raw[i]) : OctalDigit(raw[i])) >= 0; ++i)
            code = static_cast<char16_t>(code * base + d);
        text += QChar(code);
        chopLimit = text.size();
        return i < raw.size();
    };

    skipBlanks();
    bool chopAtEnd = true;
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
                    text += QLatin1Char(escape[1]);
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
                if (HexDigit(raw[i]) >= 0) {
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
            items.append(std::exchange(text, {}));
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') ++j;
            text += QString::fromUtf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (chopAtEnd && !quoted) ChopBlanks(text, chopLimit);
    if (items.isEmpty()) return text;
    items.append(text);
    return items.join(u',');
}

QString SectionName(QByteArrayView inner) {
    inner = inner.trimmed();
    if (inner.compare("general", Qt::CaseInsensitive) == 0) return {};
    if (inner.compare("%general", Qt::CaseInsensitive) == 0) return QString::fromLatin1(inner.sliced(1));
    return UnescapeKey(inner);
}

void AppendEscapedText(const QString& text, QByteArray& out) {
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
        if (escapeNextIfHex && c < 0x80 && HexDigit(static_cast<char>(c)) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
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
                out += "\\x" + QByteArray::number(c, 16);
                escapeNextIfHex = true;
            } else {
                out += QString(qc).toUtf8();
            }
        }
    }
    if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// "/" as "\\", letters, digits and "_-." as they are, any other character as %XX or %UXXXX.
// A "/" that ends the key is written %2F: a backslash there would take the "=" or the "]"
// that follows with it.
void AppendEscapedKey(const QString& key, QByteArray& out) {
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        if (c == u'/' && i + 1 < key.size()) {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
                   c == u'-' || c == u'.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
        }
    }
}

} // namespace

IniText::IniText(QByteArray bytes) : bytes_(std::move(bytes)) {
    const qsizetype start = bytes_.startsWith("\xef\xbb\xbf") ? 3 : 0;
    const QByteArrayView data = QByteArrayView(bytes_);
    QString section;
    qsizetype pos = start, begin = 0, end = 0, equals = -1;
    bool swallows = false;
    while (NextLine(data, pos, begin, end, equals, swallows)) {
        const QByteArrayView line = data.sliced(begin, end - begin);
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            section = SectionName(line.sliced(1, (close < 0 ? line.size() : close) - 1));
            lines_.append({close < 0 ? Kind::BrokenHeader : Kind::Header, begin, end, section, {}, {}});
            damaged_ = damaged_ || close < 0;
        } else if (equals < 0 || swallows) {
            // A quote left open or a final backslash would swallow whatever follows.
            lines_.append({Kind::Junk, begin, end, section, {}, {}});
            damaged_ = true;
        } else {
            const qsizetype at = equals - begin;
            lines_.append({Kind::Entry, begin, end, section, UnescapeKey(line.first(at).trimmed()),
                           UnescapeValue(line.sliced(at + 1))});
        }
    }
}

std::optional<QString> IniText::Value(const QString& section, const QString& key) const {
    for (auto line = lines_.crbegin(); line != lines_.crend(); ++line)
        if (line->kind == Kind::Entry && line->section == section && line->key == key) return line->value;
    return std::nullopt;
}

QByteArray IniText::EntryLine(const QString& key, const QString& text) {
    QByteArray line;
    AppendEscapedKey(key, line);
    line += '=';
    AppendEscapedText(text, line);
    return line;
}

QByteArray IniText::Rewritten(const QString& section, const Entries& writes) const {
    QList<QString> sections;
    QList<QList<std::pair<QString, QString>>> entries;
    const auto put = [&](const QString& in, const QString& key, const QString& text) {
        qsizetype at = sections.indexOf(in);
        if (at < 0) {
            sections.append(in);
            entries.append(QList<std::pair<QString, QString>>());
            at = sections.size() - 1;
        }
        for (auto& entry : entries[at])
            if (entry.first == key) {
                entry.second = text;
                return;
            }
        entries[at].append({key, text});
    };
    for (const Line& line : lines_)
        if (line.kind == Kind::Entry) put(line.section, line.key, line.value);
    for (const auto& [key, text] : writes) put(section, key, text);

    QByteArray out;
    for (qsizetype s = 0; s < sections.size(); ++s) {
        if (!out.isEmpty()) out += '\n';
        out += '[';
        if (sections[s].isEmpty()) out += "General";
        else AppendEscapedKey(sections[s], out);
        out += "]\n";
        for (const auto& [key, text] : entries[s]) out += EntryLine(key, text) + '\n';
    }
    return out;
}

QByteArray IniText::Edited(const QString& section, const Entries& writes) const {
    // Keys the section lacks go in before the first key that sorts after them, as QSettings
    // keeps a section's keys sorted; the rest after the section's last line.
    QSet<QString> present;
    for (const Line& line : lines_)
        if (line.kind == Kind::Entry && line.section == section) present.insert(line.key);
    Entries missing;
    for (const auto& entry : writes)
        if (!present.contains(entry.first) && std::none_of(missing.cbegin(), missing.cend(), [&](const auto& m) {
                return m.first == entry.first;
            }))
            missing.append(entry);
    std::sort(missing.begin(), missing.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    const auto textOf = [&](const QString& key) -> const QString* {
        for (const auto& [k, text] : writes)
            if (k == key) return &text;
        return nullptr;
    };

    QByteArray out;
    qsizetype copied = 0;
    qsizetype insertAt = -1; // after the last line of the section's last appearance
    qsizetype sectionAt = -1; // where a new section goes: before the first that sorts after it
    qsizetype nextMissing = 0;
    QSet<QString> written;
    const auto copyUpTo = [&](qsizetype to) {
        out += QByteArrayView(bytes_).sliced(copied, to - copied);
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
            if (sectionAt < 0 && insertAt < 0 && line.section != section && section < line.section) {
                copyUpTo(line.begin);
                sectionAt = out.size();
            }
            if (line.kind == Kind::BrokenHeader) {
                copyUpTo(line.begin);
                out += QByteArrayView(bytes_).sliced(line.begin, line.end - line.begin).trimmed();
                out += ']';
                copied = line.end;
            }
            break;
        case Kind::Entry:
            if (line.section != section) break;
            copyUpTo(line.begin);
            for (; nextMissing < missing.size() && missing[nextMissing].first < line.key; ++nextMissing)
                out += EntryLine(missing[nextMissing].first, missing[nextMissing].second) + '\n';
            if (const QString* text = textOf(line.key)) {
                if (!written.contains(line.key)) out += EntryLine(line.key, *text);
                written.insert(line.key);
                copied = line.end;
            }
            break;
        }
        if (line.section == section && line.kind != Kind::Junk) {
            // The rest of the physical line is white space or a comment: insert after it.
            qsizetype after = line.end;
            while (after < bytes_.size() && bytes_[after] != '\n' && bytes_[after] != '\r') ++after;
            if (after < bytes_.size()) after += bytes_.mid(after, 2) == "\r\n" ? 2 : 1;
            copyUpTo(after);
            insertAt = out.size();
        }
    }
    copyUpTo(bytes_.size());

    QByteArray added;
    for (; nextMissing < missing.size(); ++nextMissing)
        added += EntryLine(missing[nextMissing].first, missing[nextMissing].second) + '\n';
    if (added.isEmpty()) return out;
    if (insertAt < 0) {
        QByteArray header = "[";
        AppendEscapedKey(section, header);
        header += "]\n";
        if (sectionAt >= 0) {
            out.insert(sectionAt, header + added + '\n');
            return out;
        }
        if (!out.isEmpty() && !out.endsWith('\n')) out += '\n';
        if (!out.isEmpty()) out += '\n';
        return out + header + added;
    }
    if (insertAt > 0 && out[insertAt - 1] != '\n' && out[insertAt - 1] != '\r') {
        out.insert(insertAt, '\n');
        ++insertAt;
    }
    out.insert(insertAt, added);
    return out;
}

} // namespace sw
