// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace sw::cli {

// Lines of a file descriptor, read in large blocks. A line longer than the block comes in
// several parts, so no line is ever held whole. The line end ("\n", or "\r\n") is not part
// of the line; the last line needs none. An empty input has no line.
class LineReader {
public:
    enum class Status { Part, End, Failed, Stopped };
    struct Part {
        std::string_view bytes; // valid until the next call of Next
        bool endsLine = false;  // the last part of its line
    };

    // beforeWait runs before every read that would have to wait for more input; when it
    // answers false, nothing more is read.
    LineReader(int fd, std::function<bool()> beforeWait, std::size_t blockSize = std::size_t{1} << 16);

    // Part: `part` holds the next piece of the current line. End: the input ended.
    // Failed: the input could not be read (errno as read(2) left it in Error()); the line
    // being read is lost. Stopped: beforeWait answered false.
    Status Next(Part& part);
    int Error() const { return error_; }

private:
    Status Fill();

    int fd_;
    std::function<bool()> beforeWait_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // the unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    std::size_t searched_ = 0; // [begin_, searched_) holds no "\n"
    bool inLine_ = false;      // parts of the current line were handed out
    bool atEnd_ = false;
    int error_ = 0;
};

} // namespace sw::cli
