// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/FolderSafety.h"

#include <string>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace sw {
namespace {

// Whether group has no member but the user owner, by name or as primary group. An owner or
// a group the user database does not know is not taken to be private.
bool IsPrivateGroupOf(gid_t group, uid_t owner) {
    std::vector<char> buffer(16384);
    passwd ownerEntry{};
    passwd* foundOwner = nullptr;
    if (::getpwuid_r(owner, &ownerEntry, buffer.data(), buffer.size(), &foundOwner) != 0 || !foundOwner) return false;
    const std::string ownerName = ownerEntry.pw_name;

    struct group groupEntry {};
    struct group* foundGroup = nullptr;
    std::vector<char> groupBuffer(65536);
    if (::getgrgid_r(group, &groupEntry, groupBuffer.data(), groupBuffer.size(), &foundGroup) != 0 || !foundGroup)
        return false;
    for (char** member = groupEntry.gr_mem; member && *member; ++member)
        if (ownerName != *member) return false;

    // Every user whose primary group it is; the walk through the user database is only made
    // for a folder its group may write.
    bool onlyOwner = true;
    ::setpwent();
    passwd entry{};
    passwd* found = nullptr;
    while (onlyOwner && ::getpwent_r(&entry, buffer.data(), buffer.size(), &found) == 0 && found)
        if (entry.pw_gid == group && entry.pw_uid != owner) onlyOwner = false;
    ::endpwent();
    return onlyOwner;
}

} // namespace

bool OthersMayChange(const struct stat& folder) {
    if (folder.st_uid != ::geteuid() && folder.st_uid != 0) return true;
    if ((folder.st_mode & S_IWOTH) != 0) return true;
    return (folder.st_mode & S_IWGRP) != 0 && !IsPrivateGroupOf(folder.st_gid, folder.st_uid);
}

} // namespace sw
