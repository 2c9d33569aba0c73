// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/EngineTypes.h"

#include <string>
#include <string_view>

namespace sw::cli {

// What the interactive session asks of the calculator behind it.
class SessionBackend {
public:
    virtual ~SessionBackend() = default;
    // Writes the answer for one field text to standard output.
    virtual void Answer(std::u16string_view fieldText) = 0;
    virtual AngleUnit Unit() const = 0;
    virtual void SetUnit(AngleUnit unit) = 0;
    // The user variables, or none when they were not read (--rewrite).
    virtual const UserVariables* Variables() = 0;
    // The locale's decimal separator, for listing the variables.
    virtual std::u16string_view DecimalSeparator() const = 0;
};

// Where the history is kept: $XDG_STATE_HOME/sumwright/history, by default under
// ~/.local/state. Empty when neither is known.
std::string HistoryPath();

// The session at a terminal: a prompt, line editing and a history with GNU Readline, and
// the : commands. Ends at end of input (Ctrl+D) or :quit with 0, or with 1 as soon as
// standard output cannot be written.
int RunInteractive(SessionBackend& calculator);

} // namespace sw::cli
