// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/Settings.h"

#include "engine/Utf8.h"
#include "variables/IniText.h"
#include "variables/SettingsFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <pwd.h>
#include <unistd.h>

namespace sw {
namespace {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/";
}

// The system's words for an error number, in the user's language where it has them.
std::string Cause(int error) {
    if (error == ENOSPC || error == EDQUOT) return "the disk is full";
    char buffer[256] = {};
    // The GNU strerror_r returns its text, which need not be in buffer.
    return ::strerror_r(error, buffer, sizeof buffer);
}

std::string WithCause(std::string what, int error) {
    if (error != 0) what += " (" + Cause(error) + ")";
    return what;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

} // namespace

std::string UserConfigFolder() {
    // A relative XDG_CONFIG_HOME is to be ignored, as the XDG folders are defined.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') return config;
    return HomeFolder() + "/.config";
}

std::string VariablesFilePath() { return UserConfigFolder() + "/" + std::string(settings::kVariablesFile); }

std::string AboutSettingsPath() {
    return UserConfigFolder() + "/" + std::string(settings::kApplication) + "/" + std::string(settings::kAboutApplication) +
           ".conf";
}

std::optional<std::u16string> ReadSetting(const std::string& path, std::u16string_view section,
                                          std::u16string_view key) {
    const SettingsFileContents contents = ReadSettingsFile(path);
    if (contents.state != SettingsFileContents::State::Read) return std::nullopt;
    return IniText(contents.bytes).Value(section, key);
}

std::u16string StoreProblemText(const StoreProblem& problem) {
    using Code = StoreProblemCode;
    const std::string file = "the settings file " + Quoted(problem.path);
    const std::string lead = problem.saving ? "The variables could not be saved: " : "The variables could not be loaded: ";
    std::string text;
    switch (problem.code) {
    case Code::None:
        return {};
    case Code::NotRegular:
        text = lead + file + " is not a regular file.";
        break;
    case Code::TooLarge:
        text = problem.saving ? lead + file + " is larger than 1 MiB and is kept as it is."
                              : "The settings file " + Quoted(problem.path) +
                                    " is damaged: it is larger than 1 MiB. No values were loaded from it, and it is "
                                    "not replaced.";
        break;
    case Code::Unreadable:
        text = lead + WithCause(file + " cannot be read", problem.error) + ".";
        break;
    case Code::Damaged:
        text = "The settings file " + Quoted(problem.path) +
               " is damaged; only the values that could be read were loaded. Before the values are next saved, the "
               "damaged file is kept as " +
               Quoted(problem.other) + ".";
        break;
    case Code::FolderMissing:
        text = lead + WithCause(file + " cannot be written: its folder cannot be created", problem.error) + ".";
        break;
    case Code::LockUnusable:
        text = lead + file + " cannot be locked: " + Quoted(problem.other) +
               " is not a regular file of this user. Remove it, then save again.";
        break;
    case Code::LockFailed:
        text = lead + WithCause(file + " cannot be locked with " + Quoted(problem.other), problem.error) + ".";
        break;
    case Code::Locked:
        text = lead + file + " is locked by another program (" + Quoted(problem.other) + ").";
        break;
    case Code::ReadOnly:
        text = lead + file + " is read-only and is left as it is.";
        break;
    case Code::ForeignOwner:
        text = lead + file + " or a link on the way to it belongs to another user, so it is not used.";
        break;
    case Code::UnsafeFolder:
        text = lead + file + " is reached through a link in a folder that other users may change, so it is not used.";
        break;
    case Code::Changed:
        text = lead + file + " was replaced by another program meanwhile; it is left as that program wrote it.";
        break;
    case Code::WouldBeTooLarge:
        text = lead + file + " would become larger than 1 MiB and is kept as it is.";
        break;
    case Code::NotWritten:
        text = lead + WithCause(file + " cannot be written", problem.error) + ".";
        break;
    case Code::NotSynced:
        text = lead + WithCause(file + " could not be written to the disk", problem.error) + ".";
        break;
    case Code::ReadBackFailed:
        text = lead + file + " did not read back as it was written; the old file is kept.";
        break;
    case Code::NotReplaced:
        text = lead + WithCause(file + " cannot be replaced", problem.error) + ".";
        break;
    case Code::BackupFailed:
        text = lead + WithCause(file + " is damaged, and no copy of it could be kept as " + Quoted(problem.other),
                                problem.error) +
               ".";
        break;
    }
    return FromUtf8(text);
}

} // namespace sw
