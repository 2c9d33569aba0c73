// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/UnitFile.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace sw::cli {
namespace {

// TMPDIR counts only when it is an absolute path; unset, empty or relative, it gives way to /tmp,
// so the current directory never decides where the file lands.
std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && folder[0] == '/' ? folder : "/tmp";
}

// A file no other process can open: made without a name, or unlinked at once.
int OpenTemporaryFile() {
    const std::string folder = TemporaryFolder();
    // Where the folder's file system can't make a nameless file, this fails and the named one
    // below takes over.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    std::string path = folder + "/sumwright-eval-XXXXXX";
    fd = ::mkostemp(path.data(), O_CLOEXEC);
    // The open descriptor keeps the file usable without its name; its space is freed once that is
    // closed.
    if (fd >= 0) ::unlink(path.c_str());
    return fd;
}

// One pwrite may take only part: of 10 bytes at 100, if 4 go out, the next call writes 6 at 104.
// False may leave some bytes written.
bool WriteAll(int fd, const char* bytes, std::size_t size, off_t at) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, bytes, size, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
        at += n;
    }
    return true;
}

// Reads up to size bytes: how many, fewer only at the end of the file or after a failure.
std::size_t ReadAll(int fd, char* bytes, std::size_t size, off_t at, bool& failed) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes + done, size - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

} // namespace

UnitFile::~UnitFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool UnitFile::Open() {
    if (fd_ < 0 && !inMemory_) fd_ = OpenTemporaryFile();
    return fd_ >= 0;
}

void UnitFile::Append(std::u16string_view units) {
    units_ += units.size();
    bytes_.clear();
    sw::AppendUtf8(units, bytes_);
    // In UTF-8 an ASCII byte is never part of a longer character, so a byte search is enough.
    semicolon_ = semicolon_ || bytes_.find(';') != std::string::npos;
    bar_ = bar_ || bytes_.find('|') != std::string::npos;
    Write(bytes_);
    bytes_.clear();
    bytes_.shrink_to_fit(); // most of a long line comes through AppendAscii
}

bool UnitFile::AppendAscii(std::string_view bytes) {
    unsigned char any = 0;
    // The OR of all bytes reaches 0x80 as soon as one does, and this is known before any member
    // changes.
    for (const char c : bytes) any |= static_cast<unsigned char>(c);
    if (any >= 0x80) return false;
    std::string_view kept = bytes;
    if (kept.find(' ') != std::string_view::npos || kept.find('\t') != std::string_view::npos) {
        bytes_.assign(bytes);
        std::erase_if(bytes_, [](char c) { return c == ' ' || c == '\t'; });
        kept = bytes_;
    }
    // For ASCII, one byte is one UTF-16 unit.
    units_ += kept.size();
    semicolon_ = semicolon_ || kept.find(';') != std::string_view::npos;
    bar_ = bar_ || kept.find('|') != std::string_view::npos;
    Write(kept);
    return true;
}

void UnitFile::Write(std::string_view bytes) {
    if (bytes.empty()) return;
    // size_ grows only after a complete write, so after a failed one KeepInMemory fetches just the
    // earlier bytes and the whole piece is appended behind them.
    if (!inMemory_ && Open() && WriteAll(fd_, bytes.data(), bytes.size(), static_cast<off_t>(size_))) {
        size_ += bytes.size();
        return;
    }
    KeepInMemory();
    memory_ += bytes;
    size_ += bytes.size();
}

// From now on the units are kept in memory, those the file holds first.
void UnitFile::KeepInMemory() {
    if (inMemory_) return;
    inMemory_ = true;
    if (fd_ < 0) return;
    // The full size stays even if reading back fails, so later offsets still hold; failed_ records
    // the loss.
    memory_.resize(size_);
    if (ReadAll(fd_, memory_.data(), size_, 0, failed_) != size_) failed_ = true;
    ::close(fd_);
    fd_ = -1;
}

// inMemory_ stays set: a run that once fell back to memory never returns to a file.
void UnitFile::Clear() {
    size_ = units_ = 0;
    semicolon_ = bar_ = false;
    memory_.clear();
    memory_.shrink_to_fit();
    failed_ = false;
    if (fd_ >= 0 && ::ftruncate(fd_, 0) != 0) {
        ::close(fd_); // a file that keeps its old units is not used again
        fd_ = -1;
    }
}

std::size_t UnitFile::Read(std::size_t from, char* to, std::size_t room) const {
    if (from >= size_) return 0;
    const std::size_t count = std::min(room, size_ - from);
    if (inMemory_) {
        std::copy_n(memory_.data() + from, count, to);
        return count;
    }
    const std::size_t bytes = ReadAll(fd_, to, count, static_cast<off_t>(from), failed_);
    // Since size_ counts only bytes fully written, even an early end of file means a loss here.
    if (bytes != count) failed_ = true;
    return bytes;
}

} // namespace sw::cli
