// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LineReader.h"
#include "cli/LineText.h"
#include "cli/UnitFile.h"
#include "engine/Utf8.h"

#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

std::u16string WithoutBlanks(const QString& text) {
    std::u16string out;
    for (QChar c : text)
        if (c != u' ') out += c.unicode();
    return out;
}

std::u16string Decoded(const std::string& bytes) {
    return WithoutBlanks(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string Hex(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) out += "0123456789abcdef"[c >> 4], out += "0123456789abcdef"[c & 15], out += ' ';
    return out;
}

// Bytes that start, continue, end or break UTF-8 sequences, with a blank, a letter, a
// NUL and the bytes of a byte-order mark.
constexpr std::array<char, 20> kBytes = {'A',    ' ',    '\0',   '\x80', '\x8f', '\x90', '\x9f', '\xa0', '\xbb', '\xbf',
                                         '\xc0', '\xc2', '\xdf', '\xe0', '\xed', '\xef', '\xf0', '\xf4', '\xf5', '\xff'};

// A line handed in byte by byte, or cut once anywhere, reads as the whole line decoded at
// once: for every string of up to four of those bytes, and for long random ones.
TEST(LineText, DecodesALineInPartsAsTheWholeLine) {
    sw::cli::LineText text;
    std::vector<std::string> lines;
    for (std::size_t length = 1; length <= 4; ++length) {
        std::vector<std::size_t> digit(length, 0);
        for (;;) {
            std::string line;
            for (std::size_t d : digit) line += kBytes[d];
            lines.push_back(line);
            std::size_t i = length;
            while (i > 0 && ++digit[i - 1] == kBytes.size()) digit[--i] = 0;
            if (i == 0) break;
        }
    }
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        std::string line(1 + random() % 64, ' ');
        for (char& c : line) c = random() % 4 == 0 ? "\xef\xbb\xbf"[random() % 3] : kBytes[random() % kBytes.size()];
        lines.push_back(line);
    }
    for (const std::string& line : lines) {
        const std::u16string expected = Decoded(line);
        for (std::size_t i = 0; i + 1 < line.size(); ++i) text.Append(line.substr(i, 1));
        ASSERT_EQ(text.Finish(line.substr(line.size() - 1)), expected) << "byte by byte: " << Hex(line);
        for (std::size_t cut = 0; cut <= line.size(); ++cut) {
            text.Append(line.substr(0, cut));
            ASSERT_EQ(text.Finish(line.substr(cut)), expected) << "cut at " << cut << ": " << Hex(line);
        }
    }
}

TEST(LineText, KeepsOneUnitMoreThanItsLimit) {
    sw::cli::LineText text(10);
    text.Append("1 2 3 4 5 ");
    text.Append("6 7 8 9 \xc3\xa9 \xf0\x9f\x98\x80 x y");
    EXPECT_EQ(text.Finish("z"), u"123456789\u00e9\xd83d");
    EXPECT_TRUE(text.Truncated());
    EXPECT_EQ(text.Finish(" 1 2 3 4 5 6 7 8 9 0 "), u"1234567890");
    EXPECT_FALSE(text.Truncated());
}

// The text of the overflow file, read back in small pieces.
std::u16string Contents(const sw::cli::UnitFile& file) {
    std::string bytes;
    char piece[7];
    while (const std::size_t n = file.Read(bytes.size(), piece, std::size(piece))) bytes.append(piece, n);
    std::u16string out;
    sw::AppendFromUtf8(bytes, out);
    EXPECT_EQ(out.size(), file.Units());
    return out;
}

// A line past the limit is kept whole in the overflow file, in order and without blanks,
// whether the file is a temporary file or, with no folder to make one in, memory.
TEST(LineText, KeepsALineLongerThanItsLimitWholeInItsOverflowFile) {
    for (const char* folder : {"", "/nonexistent-folder-of-this-test"}) {
        SCOPED_TRACE(folder);
        const char* saved = std::getenv("TMPDIR");
        const std::string kept = saved != nullptr ? saved : "";
        if (*folder != '\0') ::setenv("TMPDIR", folder, 1);
        sw::cli::UnitFile file;
        sw::cli::LineText text(10, &file);
        text.Append("1 2 3 4 5 ");
        text.Append("6 7 8 9 \xc3\xa9 \xf0\x9f");
        text.Append("\x98\x80 x\ty");
        for (int i = 0; i < 5; ++i) text.Append("0123456789abc");
        EXPECT_EQ(text.Finish("z"), u"");
        EXPECT_TRUE(text.Overflowed());
        std::u16string expected = u"123456789\u00e9\U0001F600xy";
        for (int i = 0; i < 5; ++i) expected += u"0123456789abc";
        EXPECT_EQ(Contents(file), expected + u"z");
        EXPECT_FALSE(file.Failed());
        // The next line starts afresh, and a short one is no overflow.
        EXPECT_EQ(text.Finish(" 1 2 3 "), u"123");
        EXPECT_FALSE(text.Overflowed());
        EXPECT_EQ(file.Size(), 0u);
        text.Append("abcdefghijkl");
        EXPECT_EQ(text.Finish("m"), u"");
        EXPECT_EQ(Contents(file), u"abcdefghijklm");
        if (saved != nullptr) ::setenv("TMPDIR", kept.c_str(), 1); else ::unsetenv("TMPDIR");
    }
}

struct ReaderCase {
    std::string input;
    std::vector<std::string> lines;
};

// Lines as they come out of a descriptor in blocks of every small size, so that a block
// ends inside a line, at its "\r", and at its "\n".
TEST(LineReader, GivesEveryLineWhateverTheBlockSize) {
    const std::vector<ReaderCase> cases = {
        {"", {}},
        {"\n", {""}},
        {"5", {"5"}},
        {"1+1\r\n\r\n2*3\n\n7/2", {"1+1", "", "2*3", "", "7/2"}},
        {"ab\r\r\ncd\r", {"ab\r", "cd"}},
        {"1\r+1\n\r", {"1\r+1", ""}},
        {"a\0b\nlong line of many bytes\n"s, {"a\0b"s, "long line of many bytes"}},
    };
    for (const ReaderCase& c : cases) {
        for (std::size_t block = 2; block <= 9; ++block) {
            int fds[2];
            ASSERT_EQ(::pipe(fds), 0);
            ASSERT_EQ(::write(fds[1], c.input.data(), c.input.size()), static_cast<ssize_t>(c.input.size()));
            ::close(fds[1]);
            sw::cli::LineReader reader(fds[0], nullptr, block);
            std::vector<std::string> lines;
            std::string line;
            sw::cli::LineReader::Part part;
            while (reader.Next(part) == sw::cli::LineReader::Status::Part) {
                line += part.bytes;
                if (part.endsLine) lines.push_back(std::exchange(line, {}));
            }
            ::close(fds[0]);
            EXPECT_EQ(lines, c.lines) << "input " << Hex(c.input) << "in blocks of " << block;
        }
    }
}

// Before waiting for more input the reader lets its owner write out what it has: not while
// input is still there to read, and once when there is none.
TEST(LineReader, CallsBeforeWaitOnlyWhenNoInputIsReady) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], "1\n2\n3", 5), 5);
    std::vector<std::string> events;
    sw::cli::LineReader reader(fds[0], [&] {
        events.push_back("wait");
        ::close(fds[1]); // the writer ends: the read finds the end of input
        return true;
    });
    sw::cli::LineReader::Part part;
    while (reader.Next(part) == sw::cli::LineReader::Status::Part) events.emplace_back(part.bytes);
    ::close(fds[0]);
    EXPECT_EQ(events, (std::vector<std::string>{"1", "2", "wait", "3"}));

    // Answering false stops the reading.
    ASSERT_EQ(::pipe(fds), 0);
    sw::cli::LineReader stopped(fds[0], [] { return false; });
    EXPECT_EQ(stopped.Next(part), sw::cli::LineReader::Status::Stopped);
    ::close(fds[0]);
    ::close(fds[1]);
}

TEST(LineReader, ReportsAnInputThatCannotBeRead) {
    char pattern[] = "/tmp/sw-line-reader-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const int fd = ::open(pattern, O_RDONLY);
    ASSERT_GE(fd, 0);
    sw::cli::LineReader reader(fd, nullptr);
    sw::cli::LineReader::Part part;
    EXPECT_EQ(reader.Next(part), sw::cli::LineReader::Status::Failed);
    EXPECT_EQ(reader.Error(), EISDIR);
    ::close(fd);
    ::rmdir(pattern);
}

} // namespace
