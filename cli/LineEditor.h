// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/TerminalSignals.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw::cli {

// How the session reads its lines at a terminal: with GNU Readline's line editing where the
// terminal can show it, plain lines on a dumb or unknown terminal. Everything the program
// asks of Readline goes through here.
class LineEditor {
public:
    virtual ~LineEditor() = default;
    // The next line typed, without its line end; none at end of input. Ctrl+C drops the
    // line being typed and prompts again; Ctrl+Z stops the program with the terminal as it
    // was; SIGTERM, SIGHUP and SIGQUIT give the terminal back and end the program.
    virtual std::optional<std::string> ReadLine(const std::string& prompt) = 0;
    // Makes a line reachable with Up and Ctrl+R (where there is line editing).
    virtual void Remember(const std::string& line) = 0;
    // The terminal's width in columns.
    virtual int Columns() const = 0;
    // At the end of input: ends the line shown, so the shell's prompt starts on its own.
    virtual void ShowEnd() = 0;
};

struct EditorSetup {
    // The completions of a word typed so far: "" lists every name.
    std::function<std::vector<std::string>(std::string_view word)> complete;
    std::vector<std::string> history; // oldest first
};

// Readline for a terminal it knows, plain lines for TERM unset, empty, dumb or unknown.
std::unique_ptr<LineEditor> OpenLineEditor(EditorSetup setup, TerminalSignals& sigs);

// Whether TERM names a terminal that can show line editing, and Readline could be loaded
// for it.
bool TerminalCanEdit();

// The two kinds, for OpenLineEditor.
std::unique_ptr<LineEditor> OpenReadlineEditor(EditorSetup setup, TerminalSignals& sigs);
std::unique_ptr<LineEditor> OpenPlainEditor(TerminalSignals& sigs);

} // namespace sw::cli
