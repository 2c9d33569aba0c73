// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/HistoryFile.h"

#include "engine/Chars.h"
#include "engine/EngineTypes.h"
#include "engine/ForTranslation.h"
#include "engine/Utf8.h"
#include "engine/VisibleText.h"
#include "variables/FolderSafety.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sw {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// flock within the wait, which a lock that another program holds for longer ends with
// EWOULDBLOCK; without a wait, as long as it takes.
bool Lock(int fd, int operation, std::optional<std::chrono::milliseconds> wait) {
    if (!wait) return ::flock(fd, operation) == 0;
    const auto deadline = std::chrono::steady_clock::now() + *wait;
    for (auto pause = std::chrono::milliseconds(1);; pause = std::min(2 * pause, std::chrono::milliseconds(50))) {
        if (::flock(fd, operation | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (std::chrono::steady_clock::now() >= deadline) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
}

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates the folders of path that are missing, private to the user as state folders are.
void MakeParentFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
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

// No line longer than this can be TooLong's limit or shorter: each UTF-16 unit of a
// line takes at most three bytes of UTF-8.
constexpr std::size_t kMaxLineBytes = 3 * kMaxExpressionLength;

// The newest lines of a file, as a file is read into lines: a last line without its line
// end counts.
struct Tail {
    std::vector<std::string> lines; // oldest first
    bool more = false;              // the file holds older lines, or a line left out among these
    bool endsLine = true;           // the file is empty or ends with a line end
};

// Reads the last `wanted` lines of the file at fd from its end backwards, in blocks, leaving
// out the lines that are too long to keep: whatever the file's size, no more is held than
// those lines and one block. False when the file cannot be read.
bool ReadTail(int fd, std::size_t wanted, Tail& tail) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    std::vector<std::string> newestFirst;
    std::string line;      // the end of the line being read, which may begin in an older block
    bool tooLong = false;  // the line being read is longer than kMaxLineBytes
    const auto finishLine = [&] {
        if (tooLong || HistoryFile::TooLong(line)) tail.more = true;
        else newestFirst.push_back(std::move(line));
        line.clear();
        tooLong = false;
    };
    char block[1 << 16];
    off_t unread = st.st_size; // bytes [0, unread) are still to be read
    bool atFileEnd = true;
    bool done = false;
    while (unread > 0 && !done) {
        const auto size = static_cast<std::size_t>(std::min<off_t>(unread, static_cast<off_t>(sizeof block)));
        unread -= static_cast<off_t>(size);
        for (std::size_t got = 0; got < size;) {
            const ssize_t n = ::pread(fd, block + got, size - got, unread + static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            got += static_cast<std::size_t>(n);
        }
        std::size_t left = size; // block[0, left) is still to be split
        if (atFileEnd) {
            tail.endsLine = block[size - 1] == '\n';
            if (tail.endsLine) --left; // the last line's end starts no line after it
            atFileEnd = false;
        }
        for (;;) {
            const void* found = ::memrchr(block, '\n', left);
            const std::size_t from = found ? static_cast<std::size_t>(static_cast<const char*>(found) - block) + 1 : 0;
            if (!tooLong && line.size() + (left - from) > kMaxLineBytes) {
                tooLong = true;
                line.clear();
            }
            if (!tooLong) line.insert(0, block + from, left - from);
            if (!found) break; // the line goes on in the block before
            finishLine();
            left = from - 1;
            if (newestFirst.size() == wanted) {
                tail.more = true; // the line end found ends an older line
                done = true;
                break;
            }
        }
    }
    if (!done && st.st_size > 0) finishLine(); // the file's first line
    tail.lines.assign(std::make_move_iterator(newestFirst.rbegin()), std::make_move_iterator(newestFirst.rend()));
    return true;
}

} // namespace

std::string HistoryPath() {
    if (const char* chosen = std::getenv("SUMWRIGHT_HISTORY")) {
        if (chosen[0] == '\0' || std::strcmp(chosen, "/dev/null") == 0) return {};
        return chosen; // a relative one too, for HistoryFile to refuse
    }
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/sumwright/history";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/state/sumwright/history";
    return {};
}

bool IsExpressionLine(std::string_view line) {
    const std::string_view text = Trimmed(line);
    return !text.empty() && text.front() != ':' && !SameIgnoringAsciiCase(text, "quit") &&
           !SameIgnoringAsciiCase(text, "exit") && !SameIgnoringAsciiCase(text, "help");
}

HistoryFile::HistoryFile(std::string path, HistoryVoice voice, std::optional<std::chrono::milliseconds> lockWait)
    : path_(std::move(path)), voice_(voice), lockWait_(lockWait) {
    failed_ = path_.empty();
}

std::string HistoryFile::Say(const char* pattern) const {
    return voice_.translate ? voice_.translate(pattern) : std::string(pattern);
}

void HistoryFile::Complain(const std::string& why) {
    failed_ = true; // said once; the program goes on without it
    // The name comes from the environment: a control character in it shows instead of acting
    // on the terminal.
    //: %1 is the history file's name, %2 the reason.
    const std::string text =
        Filled(Say(ForTranslation("History", "the history file %1 is not used: %2")), {VisibleUtf8(path_), why});
    std::fprintf(stderr, "%s: %s\n", voice_.program, text.c_str());
}

int HistoryFile::Open(bool create) {
    if (failed_) return -1;
    if (path_[0] != '/') {
        // Relative to whichever folder the session was started in: a different file each time.
        Complain(Say(ForTranslation("History", "its name is not an absolute path")));
        return -1;
    }
    if (create) MakeParentFolders(path_);
    // A folder that someone else may write lets them put anything in the file's place.
    struct stat folder {};
    const std::string folderPath = Folder(path_);
    if (::stat(folderPath.c_str(), &folder) != 0) {
        if (errno != ENOENT || create) Complain(std::strerror(errno));
        return -1;
    }
    if (!S_ISDIR(folder.st_mode) || OthersMayChange(folder)) {
        Complain(Say(ForTranslation("History", "others may write its folder")));
        return -1;
    }
    // No link is followed, and opening a FIFO or a device neither waits nor takes effect.
    const int flags = (create ? O_RDWR | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int fd = ::open(path_.c_str(), flags, 0600);
    if (fd < 0) {
        if (errno == ENOENT && !create) return -1;
        Complain(errno == ELOOP ? Say(ForTranslation("History", "it is a link")) : std::strerror(errno));
        return -1;
    }
    struct stat file {};
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid()) {
        ::close(fd);
        Complain(Say(ForTranslation("History", "it is not a regular file of yours")));
        return -1;
    }
    if (!Lock(fd, create ? LOCK_EX : LOCK_SH, lockWait_)) {
        const int error = errno;
        ::close(fd);
        Complain(error == EWOULDBLOCK ? Say(ForTranslation("History", "another program holds its lock"))
                                      : std::strerror(error));
        return -1;
    }
    return fd;
}

bool HistoryFile::TooLong(std::string_view line) {
    // A line of no more bytes has no more units; only a longer one is decoded to count them.
    return line.size() > kMaxExpressionLength && FromUtf8(line).size() > kMaxExpressionLength;
}

std::vector<std::string> HistoryFile::Load() {
    const int fd = Open(false);
    if (fd < 0) return {};
    Tail tail;
    const bool read = ReadTail(fd, kLines, tail);
    const int error = errno;
    ::close(fd);
    if (!read) {
        Complain(std::strerror(error));
        return {};
    }
    return std::move(tail.lines);
}

void HistoryFile::Append(std::string_view line) {
    if (TooLong(line)) return;
    const int fd = Open(true);
    if (fd < 0) return;
    Tail tail;
    bool written = ReadTail(fd, kLines - 1, tail);
    struct stat st {};
    written = written && ::fstat(fd, &st) == 0;
    if (written && !tail.more) {
        // Only appended: what another session appended meanwhile stays.
        std::string add = tail.endsLine ? "" : "\n";
        add.append(line).push_back('\n');
        written = WriteAll(fd, add, st.st_size);
    } else if (written) {
        // Cut to the newest lines, the new one last, rewritten in place under the lock,
        // so the file never holds more than kLines, not even when the write fails.
        std::string cut;
        for (const std::string& kept : tail.lines) cut.append(kept).push_back('\n');
        cut.append(line).push_back('\n');
        written = WriteAll(fd, cut, 0) && ::ftruncate(fd, static_cast<off_t>(cut.size())) == 0;
    }
    if (!written) Complain(std::strerror(errno));
    ::close(fd);
}

} // namespace sw
