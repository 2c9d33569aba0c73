// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/Settings.h"

#include "engine/ForTranslation.h"
#include "engine/Utf8.h"
#include "engine/VisibleText.h"
#include "variables/IniText.h"
#include "variables/SettingsFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <pwd.h>
#include <unistd.h>

namespace sw {
namespace {

// Works out where the per-user settings files lie, reads single values from them and words a
// StoreProblem for the user. The paths are built afresh from the environment at each call, and
// nothing is cached here. A value is read by loading the whole file and parsing it as INI text. A
// problem's code picks a sentence pattern, which is translated, filled with the paths and the
// system's reason, in most cases put behind a lead sentence, and converted from UTF-8 to UTF-16 at
// the end.
std::string HomeFolder() {
    // An empty HOME counts as unset; taken as it is, it would put the settings in "/.config".
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // The effective user is asked for, the same one whose ownership SettingsFile.cpp checks. The
    // entry lies in storage that a later getpwuid may overwrite, so the folder is copied into the
    // returned string at once.
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/";
}

// The system's words for an error number, in the user's language where it has them.
std::string Cause(int error, TextTranslator translate) {
    // A spent quota reads as a full disk to the user. A write that takes no bytes also ends up
    // here, since WriteAll reports it as ENOSPC.
    if (error == ENOSPC || error == EDQUOT) return translate(ForTranslation("Store", "the disk is full"));
    char buffer[256] = {};
    // The GNU strerror_r returns its text, which need not be in buffer.
    return ::strerror_r(error, buffer, sizeof buffer);
}

// Takes the place of a missing translator, so that StoreProblemText can call translate without
// testing it each time.
std::string Untranslated(const char* pattern) { return pattern; }

} // namespace

// An empty value fails the test for "/" just as a relative one does, and both lead to the home
// folder.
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

// Takes no lock: a save puts its new file in place by rename, so the file opened here is either
// the old one or the whole new one.
std::optional<std::u16string> ReadSetting(const std::string& path, std::u16string_view section,
                                          std::u16string_view key) {
    const SettingsFileContents contents = ReadSettingsFile(path);
    // Every failure looks the same to the caller. Where the cause matters, ReadSettingsFile with
    // DescribeReadProblem gives it.
    if (contents.state != SettingsFileContents::State::Read) return std::nullopt;
    return IniText(contents.bytes).Value(section, key);
}

// Each sentence is one pattern for the translators: %1 is the settings file, %2 the second
// path where the code names one, %3 the system's reason in brackets or nothing.
std::u16string StoreProblemText(const StoreProblem& problem, TextTranslator translate) {
    using Code = StoreProblemCode;
    if (!translate) translate = Untranslated;
    // Patterns that follow a lead begin in lower case, as they continue its sentence. A case that
    // clears lead needs a pattern that is a full sentence of its own.
    const char* lead = problem.saving ? ForTranslation("Store", "The variables could not be saved: %1")
                                      : ForTranslation("Store", "The variables could not be loaded: %1");
    // Every code except None has to set this in the switch, because it is passed to translate
    // afterwards and a null pointer is no pattern.
    const char* pattern = nullptr;
    switch (problem.code) {
    case Code::None:
        return {};
    case Code::NotRegular:
        pattern = ForTranslation("Store", "the settings file \"%1\" is not a regular file.");
        break;
    case Code::TooLarge:
        // On loading, the message must also say that no values were taken; on saving, it is enough
        // that the file stays as it is.
        if (!problem.saving) {
            lead = nullptr;
            pattern = ForTranslation("Store", "The settings file \"%1\" is damaged: it is larger than 1 MiB. No values "
                                              "were loaded from it, and it is not replaced.");
        } else {
            pattern = ForTranslation("Store", "the settings file \"%1\" is larger than 1 MiB and is kept as it is.");
        }
        break;
    case Code::Unreadable:
        pattern = ForTranslation("Store", "the settings file \"%1\" cannot be read%3.");
        break;
    case Code::Damaged:
        // Part of the values did load, so the lead "could not be loaded" would be wrong.
        // DescribeReadProblem supplies the backup's path for %2.
        lead = nullptr;
        pattern = ForTranslation("Store", "The settings file \"%1\" is damaged; only the values that could be read "
                                          "were loaded. Before the values are next saved, the damaged file is kept as "
                                          "\"%2\".");
        break;
    case Code::FolderMissing:
        pattern = ForTranslation("Store", "the settings file \"%1\" cannot be written: its folder cannot be created%3.");
        break;
    case Code::FolderNotWritable:
        pattern = ForTranslation("Store", "the settings file \"%1\" cannot be written: its folder \"%2\" may not be "
                                          "written%3.");
        break;
    // Has no %3, as SaveLock sets no error number with this code.
    case Code::LockUnusable:
        pattern = ForTranslation("Store", "the settings file \"%1\" cannot be locked: \"%2\" is not a regular file of "
                                          "this user. Remove it, then save again.");
        break;
    case Code::LockFailed:
        pattern = ForTranslation("Store", "the settings file \"%1\" cannot be locked with \"%2\"%3.");
        break;
    case Code::Locked:
        pattern = ForTranslation("Store", "the settings file \"%1\" is locked by another program (\"%2\").");
        break;
    case Code::ReadOnly:
        pattern = ForTranslation("Store", "the settings file \"%1\" is read-only and is left as it is.");
        break;
    case Code::ForeignOwner:
        pattern = ForTranslation("Store", "the settings file \"%1\" or a link on the way to it belongs to another "
                                          "user, so it is not used.");
        break;
    case Code::UnsafeFolder:
        pattern = ForTranslation("Store", "the settings file \"%1\" is reached through a link in a folder that other "
                                          "users may change, so it is not used.");
        break;
    // A save reports this when the device or inode at the path is no longer that of the file it
    // read; a load does after its retries are used up.
    case Code::Changed:
        pattern = ForTranslation("Store", "the settings file \"%1\" was replaced by another program meanwhile; it is "
                                          "left as that program wrote it.");
        break;
    // Concerns the text about to be written, while TooLarge concerns the file already on the disk.
    case Code::WouldBeTooLarge:
        pattern = ForTranslation("Store", "the settings file \"%1\" would become larger than 1 MiB and is kept as it is.");
        break;
    case Code::NotWritten:
        pattern = ForTranslation("Store", "the settings file \"%1\" cannot be written%3.");
        break;
    // Comes from syncing the new copy, before the rename, so the old file is still in place.
    case Code::NotSynced:
        pattern = ForTranslation("Store", "the settings file \"%1\" could not be written to the disk%3.");
        break;
    case Code::ReadBackFailed:
        pattern = ForTranslation("Store", "the settings file \"%1\" did not read back as it was written; the old file "
                                          "is kept.");
        break;
    case Code::NotReplaced:
        pattern = ForTranslation("Store", "the settings file \"%1\" cannot be replaced%3.");
        break;
    // The save ends here before the settings file itself is replaced, so its old content is not
    // lost for want of a backup.
    case Code::BackupFailed:
        pattern = ForTranslation("Store", "the settings file \"%1\" is damaged, and no copy of it could be kept as "
                                          "\"%2\"%3.");
        break;
    }
    //: %1 is the system's reason why a settings file could not be read or written.
    const std::string cause = problem.error != 0 ? Filled(translate(ForTranslation("Store", " (%1)")),
                                                          {Cause(problem.error, translate)})
                                                 : std::string();
    // The paths come from the environment; their control characters show as text.
    std::string text = Filled(translate(pattern), {VisibleUtf8(problem.path), VisibleUtf8(problem.other), cause});
    // The finished sentence becomes %1 of the lead, giving for a read-only file: The variables
    // could not be saved: the settings file "..." is read-only and is left as it is.
    if (lead) text = Filled(translate(lead), {text});
    return FromUtf8(text);
}

} // namespace sw
