// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

namespace sw {

// Where the variables are kept: application "QM_Sumwright", section "Variables",
// keys "a".."z" without "e", each a text value.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The text under key in section "Variables", exactly as stored, or defaultText when the
    // key is missing.
    virtual QString Read(const QString& key, const QString& defaultText) = 0;
    // Writes text under key at the next Sync.
    virtual void Write(const QString& key, const QString& text) = 0;
    // Writes text under key at the next Sync unless the store holds the key by then.
    virtual void Add(const QString& key, const QString& text) {
        if (!Contains(key)) Write(key, text);
    }
    // Flushes and reports whether the store could be written; empty when fine, else a plain
    // sentence for the user.
    virtual QString Sync() = 0;
    // Whether reading found the store unusable (unreadable file, broken format); the
    // sentence for the user, else empty.
    virtual QString ReadProblem() = 0;
    // Whether key holds a text at all. A missing key answers the default, so two different
    // defaults tell it apart; stores that can say it directly override this.
    virtual bool Contains(const QString& key) { return Read(key, QStringLiteral("0")) == Read(key, QStringLiteral("1")); }
    // The file (or other place) the store keeps its data in, for messages; empty if none.
    virtual QString Location() { return {}; }
};

// The per-user store: the file QM_Sumwright.conf under $XDG_CONFIG_HOME (default ~/.config),
// in the INI form QSettings writes. The folder is looked up when the store is opened.
std::unique_ptr<SettingsStore> OpenUserSettingsStore();
// The same store kept in the file at path.
std::unique_ptr<SettingsStore> OpenSettingsFileStore(const QString& path);

} // namespace sw
