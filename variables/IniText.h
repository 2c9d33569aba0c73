// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace sw {

// The text of a settings file in the INI form QSettings writes, read line by line as
// QSettings reads it (sections, quotes, escapes, ";" comments, lists joined again with ","),
// but every value stays a text: QSettings' own forms such as @Variant(...) or @ByteArray(...)
// are never decoded, so a value from the file can never make Qt allocate or build objects.
class IniText {
public:
    explicit IniText(QByteArray bytes);

    // Lines QSettings skips as unreadable (no "=" outside quotes, "[" without "]"), or a
    // last line that would swallow what follows it (a quote left open, a final backslash).
    bool Damaged() const { return damaged_; }

    // The text under key in section; the last line with that key wins, as in QSettings.
    std::optional<QString> Value(const QString& section, const QString& key) const;

    // The file with the damaged lines dropped, every line of each written key in section
    // replaced by one line holding its text (later duplicates dropped), and the written keys
    // that have no line added at the end of the section (the section is added at the end of
    // the file when there is none). Everything else keeps its bytes.
    using Entries = QList<std::pair<QString, QString>>;
    QByteArray Edited(const QString& section, const Entries& writes) const;

    // The same content written afresh, one line per key in the order of the file, for a file
    // whose own lines cannot take the edit (Edited gives a text that does not read back).
    QByteArray Rewritten(const QString& section, const Entries& writes) const;

    // The key=value line QSettings writes for a text value, without the line end.
    static QByteArray EntryLine(const QString& key, const QString& text);

private:
    enum class Kind { Header, BrokenHeader, Entry, Junk };
    struct Line {
        Kind kind;
        qsizetype begin, end; // the line's bytes, from its first character to its last
        QString section;      // the section the line is in (for a header: the one it opens)
        QString key;          // for an entry
        QString value;        // for an entry
    };

    QByteArray bytes_;
    QList<Line> lines_;
    bool damaged_ = false;
};

} // namespace sw
