// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/HistoryFile.h"

#include "cli/Messages.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sw::cli {
namespace {

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates the folders of path that are missing, private to the user as state folders are.
void MakeParentFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
}

bool ReadAll(int fd, std::string& out) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) out.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0) return true;
        else if (errno != EINTR) return false;
    }
}

bool WriteAll(int fd, std::string_view text, off_t at) {
    while (!text.empty()) {
        const ssize_t n = ::pwrite(fd, text.data(), text.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

// The lines of a file's text; a last line without its line end counts.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

} // namespace

std::string HistoryPath() {
    if (const char* chosen = std::getenv("SUMWRIGHT_HISTORY")) {
        if (chosen[0] == '\0' || std::strcmp(chosen, "/dev/null") == 0) return {};
        if (chosen[0] == '/') return chosen;
    }
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/sumwright/history";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/state/sumwright/history";
    return {};
}

HistoryFile::HistoryFile(std::string path) : path_(std::move(path)) { failed_ = path_.empty(); }

void HistoryFile::Complain(const std::string& why) {
    failed_ = true; // said once; the session goes on without it
    //: %1 is the history file's name, %2 the reason.
    const std::string text = Filled(Translated("sumwright-eval", "the history file %1 is not used: %2"), {path_, why});
    std::fprintf(stderr, "sumwright-eval: %s\n", text.c_str());
}

int HistoryFile::Open(bool create) {
    if (failed_) return -1;
    if (create) MakeParentFolders(path_);
    // A folder that someone else may write lets them put anything in the file's place.
    struct stat folder {};
    const std::string folderPath = Folder(path_);
    if (::stat(folderPath.c_str(), &folder) != 0) {
        if (errno != ENOENT || create) Complain(std::strerror(errno));
        return -1;
    }
    if (!S_ISDIR(folder.st_mode) || (folder.st_uid != ::geteuid() && folder.st_uid != 0) ||
        (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        Complain(Translated("sumwright-eval", "others may write its folder"));
        return -1;
    }
    // No link is followed, and opening a FIFO or a device neither waits nor takes effect.
    const int flags = (create ? O_RDWR | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int fd = ::open(path_.c_str(), flags, 0600);
    if (fd < 0) {
        if (errno == ENOENT && !create) return -1;
        Complain(errno == ELOOP ? Translated("sumwright-eval", "it is a link") : std::strerror(errno));
        return -1;
    }
    struct stat file {};
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid()) {
        ::close(fd);
        Complain(Translated("sumwright-eval", "it is not a regular file of yours"));
        return -1;
    }
    if (::flock(fd, create ? LOCK_EX : LOCK_SH) != 0) {
        ::close(fd);
        Complain(std::strerror(errno));
        return -1;
    }
    return fd;
}

std::vector<std::string> HistoryFile::Load() {
    std::vector<std::string> kept;
    const int fd = Open(false);
    if (fd < 0) return kept;
    std::string text;
    const bool read = ReadAll(fd, text);
    ::close(fd);
    if (!read) {
        Complain(std::strerror(errno));
        return kept;
    }
    const std::vector<std::string_view> lines = SplitLines(text);
    const std::size_t first = lines.size() > kLines ? lines.size() - kLines : 0;
    for (std::size_t i = first; i < lines.size(); ++i) kept.emplace_back(lines[i]);
    return kept;
}

void HistoryFile::Append(std::string_view line) {
    const int fd = Open(true);
    if (fd < 0) return;
    std::string text;
    bool written = ReadAll(fd, text);
    if (written) {
        const std::vector<std::string_view> lines = SplitLines(text);
        if (lines.size() + 1 <= kLines) {
            // Only appended: what another session appended meanwhile stays.
            std::string add = !text.empty() && text.back() != '\n' ? "\n" : "";
            add.append(line).push_back('\n');
            written = WriteAll(fd, add, static_cast<off_t>(text.size()));
        } else {
            // Cut to the newest lines, the new one last, rewritten in place under the lock,
            // so the file never holds more than kLines, not even when the write fails.
            std::string cut;
            for (std::size_t i = lines.size() - (kLines - 1); i < lines.size(); ++i) cut.append(lines[i]).push_back('\n');
            cut.append(line).push_back('\n');
            written = WriteAll(fd, cut, 0) && ::ftruncate(fd, static_cast<off_t>(cut.size())) == 0;
        }
    }
    if (!written) Complain(std::strerror(errno));
    ::close(fd);
}

} // namespace sw::cli
