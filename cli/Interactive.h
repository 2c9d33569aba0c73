// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Session.h"

namespace sw::cli {

// The session at a terminal: a prompt, line editing and a history (see LineEditor and
// HistoryFile), the : commands, and quit, exit and help as words of their own. Every
// error shown is explained below it. Ends at end of input (Ctrl+D), :quit, quit or exit
// with 0, or with 1 as soon as standard output cannot be written.
int RunInteractive(Session& session);

} // namespace sw::cli
