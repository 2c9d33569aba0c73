// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/EngineTypes.h"
#include "variables/LocaleTextToNumber.h"
#include "variables/SettingsStore.h"

#include <cstdint>
#include <string>

namespace sw {

struct LoadReport {
    bool nonNumeric = false;     // a stored text was no number (the "Input Error" message)
    std::uint32_t unreadable = 0; // bit i: the text under VariableLetters[i] was no number
    StoreProblem storeProblem;   // the store could not be read or is damaged
    std::string location;        // the store's file, for messages that name it

    bool Unreadable(char16_t letter) const {
        const int i = VariableIndex(letter);
        return i >= 0 && (unreadable >> i & 1) != 0;
    }
};

struct SaveReport {
    StoreProblem storeProblem; // the store could not be written
};

// Reads the 25 keys in VariableLetters order into vars; a missing key reads as "0". A
// stored text is read whichever locale wrote it (ReadStoredNumberText). A key that holds no
// number leaves its variable as it was and the rest are still read, so that one bad text
// does not cost the others. When the store itself is unusable, only keys actually present
// are taken.
LoadReport LoadVariables(UserVariables& vars, SettingsStore& store, const NumberFormat& format = UserNumberFormat());

// Writes, by the number-to-text rule, the variables this run assigned since its last
// successful save and the keys the store lacks at that moment; a value this run only read
// is not written back, so what another program stored since stays, and a stored text that
// was no number stays until the user assigns that variable. A save that succeeds clears the
// marks of assignment; one that fails (read-only folder, unreadable file, full disk) leaves
// the previous file as it was and the marks set, so the next save tries again.
SaveReport SaveVariables(UserVariables& vars, SettingsStore& store, const NumberFormat& format = UserNumberFormat());

} // namespace sw
