// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "variables/Settings.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace sw {

// How long the save made as the program ends on a signal waits for another program's lock:
// briefly, so that a logout never waits on it.
inline constexpr std::chrono::milliseconds kEndingLockWait{500};

// Where the variables are kept: application "QM_Sumwright", section "Variables",
// keys "a".."z" without "e", each a text value.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The text under key in section "Variables", exactly as stored, or defaultText when the
    // key is missing.
    virtual std::u16string Read(std::u16string_view key, std::u16string_view defaultText) = 0;
    // Writes text under key at the next Sync.
    virtual void Write(std::u16string_view key, std::u16string_view text) = 0;
    // Writes text under key at the next Sync unless the store holds the key by then.
    virtual void Add(std::u16string_view key, std::u16string_view text) {
        if (!Contains(key)) Write(key, text);
    }
    // Flushes; the problem when the store could not be written, else none.
    virtual StoreProblem Sync() = 0;
    // How long every later Sync waits for a lock that another program holds on the store; a
    // store without a lock has nothing to wait for.
    virtual void SetLockWait(std::chrono::milliseconds) {}
    // Whether reading found the store unusable (unreadable file, broken format).
    virtual StoreProblem ReadProblem() = 0;
    // Whether key holds a text at all. A missing key answers the default, so two different
    // defaults tell it apart; stores that can say it directly override this.
    virtual bool Contains(std::u16string_view key) { return Read(key, u"0") == Read(key, u"1"); }
    // The file (or other place) the store keeps its data in, for messages; empty if none.
    virtual std::string Location() { return {}; }
};

// The per-user store: the file QM_Sumwright.conf in the user's settings folder
// (UserConfigFolder), in the INI form QSettings writes. The folder is looked up when the
// store is opened.
std::unique_ptr<SettingsStore> OpenUserSettingsStore();
// The same store kept in the file at path.
std::unique_ptr<SettingsStore> OpenSettingsFileStore(const std::string& path);

} // namespace sw
