// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sw {

// Every name under which Sumwright keeps settings, and the one way to read them.
//
// The variables: $XDG_CONFIG_HOME/QM_Sumwright.conf, section "Variables", keys "a".."z"
// without "e". The About box: $XDG_CONFIG_HOME/QM_Sumwright/About.conf, section "About".
// Both files are in the INI form QSettings writes, so either side can read the other's.
namespace settings {
inline constexpr std::string_view kApplication = "QM_Sumwright";
inline constexpr std::string_view kVariablesFile = "QM_Sumwright.conf";
inline constexpr std::u16string_view kVariablesSection = u"Variables";
inline constexpr std::string_view kAboutApplication = "About"; // the file About.conf in the folder kApplication
inline constexpr std::u16string_view kAboutSection = u"About";
inline constexpr std::u16string_view kContactAddressKey = u"ContactAddress";
inline constexpr std::u16string_view kSystemInfoFolderKey = u"SystemInfoFolder";
} // namespace settings

// The per-user settings folder: $XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config (the home folder from $HOME, else from the user database).
std::string UserConfigFolder();
std::string VariablesFilePath();
std::string AboutSettingsPath();

// The text under key in section of the settings file at path, read as the variables are
// (never more than the size limit, never from a FIFO or a device); empty when the file or
// the key is missing or the file cannot be read.
std::optional<std::u16string> ReadSetting(const std::string& path, std::u16string_view section,
                                          std::u16string_view key);

// What went wrong with a settings file, named by its cause. Single codes.
enum class StoreProblemCode {
    None,
    NotRegular,      // the path is a folder, a FIFO, a device or a socket
    TooLarge,        // larger than the size limit; never replaced
    Unreadable,      // it exists but cannot be opened or read (error says why)
    Damaged,         // read, but some lines cannot be read; other: the backup's path
    FolderMissing,   // its folder cannot be created (error says why)
    FolderNotWritable, // other: its folder, in which no file may be made (error says why)
    LockUnusable,    // other: the lock file, which is no regular file of this user (root's after sudo)
    LockFailed,      // other: the lock file, which cannot be created or locked (error says why)
    Locked,          // other: the lock file, held by another program for too long
    ReadOnly,        // the file has no write permission: left alone
    ForeignOwner,    // the file, or a link on the way to it, belongs to another user
    UnsafeFolder,    // a link in a folder that other users may write
    Changed,         // the file was replaced by another between reading and replacing
    WouldBeTooLarge, // the saved file would pass the size limit: not written
    NotWritten,      // the new copy cannot be created or written (error says why)
    NotSynced,       // the new copy did not reach the disk (error says why)
    ReadBackFailed,  // the new copy does not read back as written
    NotReplaced,     // the new copy cannot take the file's place (error says why)
    BackupFailed,    // damaged, and other, the backup, cannot be written (error says why)
};

struct StoreProblem {
    StoreProblemCode code = StoreProblemCode::None;
    std::string path;  // the settings file as the user named it
    std::string other; // the second path where the code names one
    int error = 0;     // the system's error number, where there is one
    bool saving = false; // found by a save rather than a load

    explicit operator bool() const { return code != StoreProblemCode::None; }
    bool operator==(const StoreProblem&) const = default;
};

// Gives a sentence's pattern (marked ForTranslation "Store") in the user's language, UTF-8.
using TextTranslator = std::string (*)(const char* pattern);

// The sentence for the user, naming the file and the cause; empty for None. In English, or
// in the user's language when translate is given.
std::u16string StoreProblemText(const StoreProblem& problem, TextTranslator translate = nullptr);

} // namespace sw
