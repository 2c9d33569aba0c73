// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/EngineTypes.h"
#include "variables/SettingsStore.h"

#include <QLocale>
#include <QString>

namespace sw {

struct LoadReport {
    bool nonNumeric = false; // a stored text was no number (the "Input Error" message)
    QString storeProblem;    // a sentence when the store could not be read or is damaged, else empty
    QString location;        // the store's file, for messages that name it
};

struct SaveReport {
    QString storeProblem; // the store could not be written; empty when it was
};

// Reads the 25 keys in VariableLetters order into vars; a missing key reads as "0". A
// stored text is read whichever locale wrote it (ReadStoredNumberText). A key that holds no
// number leaves its variable as it was and the rest are still read, so that one bad text
// does not cost the others. When the store itself is unusable, only keys actually present
// are taken.
LoadReport LoadVariables(UserVariables& vars, SettingsStore& store, const QLocale& locale = QLocale::system());

// Writes, by the number-to-text rule, the variables this run assigned and the keys the store
// lacks at that moment; a value this run only read is not written back, so what another
// program stored since stays, and a stored text that was no number stays until the user
// assigns that variable. A save that fails (read-only folder, unreadable file, full disk)
// leaves the previous file as it was.
SaveReport SaveVariables(const UserVariables& vars, SettingsStore& store, const QLocale& locale = QLocale::system());

} // namespace sw
