// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sw::cli {

// Where the session's history is kept: $SUMWRIGHT_HISTORY when it is set (empty or
// /dev/null: no history; a relative name is returned as it stands, and HistoryFile refuses
// it), else $XDG_STATE_HOME/sumwright/history, by default under ~/.local/state. Relative
// XDG folders are ignored, as the XDG rules ask. Empty: no history.
std::string HistoryPath();

// The lines typed in sessions, one a line, the last kLines of them. The file is used only
// when it is a regular file of the user's own (never through a link, never a FIFO or a
// device) named by an absolute path, in a folder no one else may change (FolderSafety.h);
// otherwise the session goes on without history, said once on standard error. Every read
// and write holds the file's lock, so sessions at the same time lose no line and bring
// back none that was cut. Only the end of the file is read, so a huge file costs no more
// memory than the lines kept; a line too long to be an expression is never kept.
class HistoryFile {
public:
    static constexpr std::size_t kLines = 1000;

    explicit HistoryFile(std::string path);
    // The kept lines, oldest first; none when there is no file yet.
    std::vector<std::string> Load();
    // Adds a line at the end, dropping the oldest beyond kLines; a line that TooLong finds
    // too long is not added.
    void Append(std::string_view line);

    // Whether line (UTF-8) has more than kMaxExpressionLength characters: no expression
    // that long is ever evaluated, so it is not worth keeping.
    static bool TooLong(std::string_view line);

private:
    // An open, locked descriptor of the file, or -1 (said once, except for a missing file
    // when create is false).
    int Open(bool create);
    void Complain(const std::string& what);

    std::string path_;
    bool failed_ = false;
};

} // namespace sw::cli
