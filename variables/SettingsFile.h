// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "variables/IniText.h"
#include "variables/Settings.h"

#include <chrono>
#include <cstddef>
#include <string>

#include <sys/types.h>

namespace sw {

// Reading and replacing the settings file. Only a regular file is read (a link is followed
// to one), never more than kMaxSettingsFileSize bytes, and nothing here can block on a FIFO
// or a device. What a save writes is never larger, so it always loads again.
inline constexpr std::size_t kMaxSettingsFileSize = 1 << 20;

// How long a save waits for the lock that another program holds.
inline constexpr std::chrono::milliseconds kLockWait{2000};

struct SettingsFileContents {
    // Changed: another program swapped the file or a link on the way while it was read.
    enum class State { Read, Missing, NotRegular, TooLarge, Unreadable, ForeignOwner, UnsafeFolder, Changed } state =
        State::Missing;
    std::string bytes; // when Read
    std::string path;  // the file itself: the path with its links followed
    int error = 0;     // why, for Unreadable
    // The file read, for a save to check that it replaces that very file.
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};
SettingsFileContents ReadSettingsFile(const std::string& path);

// The problem a load reports for contents read from path (damaged: some lines could not be
// read), or none.
StoreProblem DescribeReadProblem(const SettingsFileContents& contents, const std::string& path, bool damaged);

// Where a damaged file is kept before a save replaces it.
std::string BackupPath(const std::string& file);

// Writes each (key, text) of writes into section "Variables" of the file at path, and each
// of adds whose key the file lacks at that moment, all under the lock <file>.lock (flock,
// released by the kernel when its holder ends; waited for at most lockWait). The
// new file is written beside the old one, synced, read back and renamed over it only when
// it holds every byte and the file there is still the one read; through a link the file it
// points to is replaced and the link stays; its mode (and, for root, its owner) is the old
// file's, or that of a new file under the umask. A damaged file is first kept as
// BackupPath. A read-only file, another user's, one reached through a link in a folder
// others may write, or a result beyond the size limit is left alone. Returns the problem,
// or none.
StoreProblem SaveSettingsFile(const std::string& path, const SettingsEntries& writes, const SettingsEntries& adds,
                              std::chrono::milliseconds lockWait = kLockWait);

} // namespace sw
