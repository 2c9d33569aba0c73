// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "variables/Settings.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// The expression history that sumwright-eval's sessions and the main window share.

// Where the history is kept: $SUMWRIGHT_HISTORY when it is set (empty or
// /dev/null: no history; a relative name is returned as it stands, and HistoryFile refuses
// it), else $XDG_STATE_HOME/sumwright/history, by default under ~/.local/state. Relative
// XDG folders are ignored, as the XDG rules ask. Empty: no history.
std::string HistoryPath();

// Whether the main window recalls a line of the history: any but a blank one and the
// terminal session's own commands (a line that begins with ":", and the words quit, exit
// and help), blanks around them ignored.
bool IsExpressionLine(std::string_view line);

// How a program speaks of a history file it cannot use, in the one line it writes on
// standard error: its name first, then the sentence, its patterns (marked ForTranslation
// "History") translated by translate, English without it.
struct HistoryVoice {
    const char* program = "sumwright";
    TextTranslator translate = nullptr;
};

// The lines typed in sessions and evaluated in the main window, one a line, the last
// kLines of them. The file is used only when it is a regular file of the user's own (never
// through a link, never a FIFO or a device) named by an absolute path, in a folder no one
// else may change (FolderSafety.h); otherwise the program goes on without it, said once on
// standard error. Every read and write holds the file's lock, so programs at the same time
// lose no line and bring back none that was cut. Only the end of the file is read, so a
// huge file costs no more memory than the lines kept; a line too long to be an expression
// is never kept.
class HistoryFile {
public:
    static constexpr std::size_t kLines = 1000;

    // lockWait: how long to wait for another program's lock before giving the file up;
    // none: as long as it takes.
    HistoryFile(std::string path, HistoryVoice voice,
                std::optional<std::chrono::milliseconds> lockWait = std::nullopt);
    // The kept lines, oldest first; none when there is no file yet.
    std::vector<std::string> Load();
    // Adds a line at the end, dropping the oldest beyond kLines; a line that TooLong finds
    // too long is not added.
    void Append(std::string_view line);
    // False once the file was given up (or when there is none to use).
    bool InUse() const { return !failed_; }

    // Whether line (UTF-8) has more than kMaxExpressionLength characters: no expression
    // that long is ever evaluated, so it is not worth keeping.
    static bool TooLong(std::string_view line);

private:
    // An open, locked descriptor of the file, or -1 (said once, except for a missing file
    // when create is false).
    int Open(bool create);
    void Complain(const std::string& what);
    std::string Say(const char* pattern) const;

    std::string path_;
    HistoryVoice voice_;
    std::optional<std::chrono::milliseconds> lockWait_;
    bool failed_ = false;
};

} // namespace sw
