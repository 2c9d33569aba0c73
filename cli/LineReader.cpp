// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LineReader.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <unistd.h>

namespace sw::cli {
namespace {

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool InputReady(int fd) {
    pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
    return ::poll(&p, 1, 0) > 0;
}

} // namespace

LineReader::LineReader(int fd, std::function<bool()> beforeWait, std::size_t blockSize)
    : fd_(fd), beforeWait_(std::move(beforeWait)), buffer_(blockSize < 2 ? 2 : blockSize) {}

LineReader::Status LineReader::Next(Part& part) {
    for (;;) {
        if (const void* found = std::memchr(buffer_.data() + searched_, '\n', end_ - searched_)) {
            const auto newline = static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data());
            part = {WithoutCarriageReturn({buffer_.data() + begin_, newline - begin_}), true};
            begin_ = searched_ = newline + 1;
            inLine_ = false;
            return Status::Part;
        }
        searched_ = end_;
        if (atEnd_) {
            if (begin_ == end_ && !inLine_) return Status::End;
            part = {WithoutCarriageReturn({buffer_.data() + begin_, end_ - begin_}), true};
            begin_ = searched_ = end_;
            inLine_ = false;
            return Status::Part;
        }
        if (begin_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
            end_ -= begin_;
            searched_ = end_;
            begin_ = 0;
        }
        if (end_ == buffer_.size()) {
            // A block without a line end: hand it out but its last byte, which may be the
            // "\r" of a "\r\n" still to come.
            part = {{buffer_.data(), end_ - 1}, false};
            begin_ = end_ - 1;
            searched_ = end_;
            inLine_ = true;
            return Status::Part;
        }
        if (const Status status = Fill(); status != Status::Part) {
            inLine_ = false;
            begin_ = end_ = searched_ = 0;
            return status;
        }
    }
}

// Reads what is there into the free end of the buffer: Part when it read or found the end.
LineReader::Status LineReader::Fill() {
    bool waited = false;
    const auto wait = [&] {
        if (waited) return true;
        waited = true;
        return !beforeWait_ || beforeWait_();
    };
    for (;;) {
        if (!waited && !InputReady(fd_) && !wait()) return Status::Stopped;
        const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n > 0) {
            end_ += static_cast<std::size_t>(n);
            return Status::Part;
        }
        if (n == 0) {
            atEnd_ = true;
            return Status::Part;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A descriptor left non-blocking by whoever opened it: wait as a blocking one would.
            if (!wait()) return Status::Stopped;
            pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
            ::poll(&p, 1, -1);
            continue;
        }
        error_ = errno;
        return Status::Failed;
    }
}

} // namespace sw::cli
