// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace sw {

// Reading and replacing the settings file. Only a regular file is read (a link is followed
// to one), never more than kMaxSettingsFileSize bytes, and nothing here can block on a FIFO
// or a device.
inline constexpr qint64 kMaxSettingsFileSize = 1 << 20;

struct SettingsFileContents {
    enum class State { Read, Missing, NotRegular, TooLarge, Unreadable } state = State::Missing;
    QByteArray bytes;   // when Read
    QString path;       // the file itself: the path with its links followed
};
SettingsFileContents ReadSettingsFile(const QString& path);

// The sentence for the user when contents could not be read, else empty; damaged adds that
// the file was read only in part and will be kept as BackupPath before the next save.
QString DescribeReadProblem(const SettingsFileContents& contents, const QString& path, bool damaged);

// Where a damaged file is kept before a save replaces it.
QString BackupPath(const QString& file);

// Writes each (key, text) of writes into section "Variables" of the file at path, and each
// of adds whose key the file lacks at that moment, all under the lock <path>.lock (waited for
// at most about two seconds; a lock of a process that no longer runs is stale). The new file
// is written beside the old one, read back and renamed over it only when it holds every byte;
// through a link the file it points to is replaced and the link stays; its mode is the old
// file's, or that of a new file under the umask. A damaged file is first kept as BackupPath.
// Returns an empty text on success, else a sentence naming the file.
QString SaveSettingsFile(const QString& path, const QList<std::pair<QString, QString>>& writes,
                         const QList<std::pair<QString, QString>>& adds);

} // namespace sw
