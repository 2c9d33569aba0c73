// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// sumwright-eval between pipes, as a coprocess or a filter uses it.
#include "tests/cli/Child.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>

namespace {

using sw::test::Ended;

// A child with standard input and output on the given descriptors and standard error on
// a pipe of its own.
class Stream : public ::testing::Test {
protected:
    pid_t Start(int in, int out, std::vector<std::string> arguments = {}) {
        int err[2];
        EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
        errRead_ = err[0];
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, in, 0);
        posix_spawn_file_actions_adddup2(&files, out, 1);
        posix_spawn_file_actions_adddup2(&files, err[1], 2);
        arguments.insert(arguments.begin(), SUMWRIGHT_EVAL);
        std::vector<std::string> env = sw::test::ChildEnvironment(folder_.Path());
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, SUMWRIGHT_EVAL, &files, nullptr, sw::test::Pointers(arguments).data(),
                              sw::test::Pointers(env).data()),
                  0);
        posix_spawn_file_actions_destroy(&files);
        ::close(err[1]);
        return pid;
    }

    std::string Errors() {
        std::string text = sw::test::ReadAll(errRead_);
        ::close(errRead_);
        return text;
    }

    sw::test::ScratchFolder folder_;
    int errRead_ = -1;
};

struct Pipe {
    Pipe() { EXPECT_EQ(::pipe2(fd, O_CLOEXEC), 0); }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    void CloseRead() {
        if (fd[0] >= 0) ::close(fd[0]);
        fd[0] = -1;
    }
    void CloseWrite() {
        if (fd[1] >= 0) ::close(fd[1]);
        fd[1] = -1;
    }
    void Write(std::string_view text) const {
        ASSERT_EQ(::write(fd[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    int fd[2] = {-1, -1};
};

// Each answer arrives while the input is still open, as a program that writes one line and
// waits for its answer needs; a last line without a line end is answered at the end.
TEST_F(Stream, AnswersEachLineBeforeTheInputEnds) {
    Pipe in, out;
    const pid_t pid = Start(in.fd[0], out.fd[1]);
    in.CloseRead();
    out.CloseWrite();
    std::string seen;
    in.Write("1+1\n");
    ASSERT_TRUE(sw::test::ReadUntil(out.fd[0], "2\n", seen)) << seen;
    in.Write("2*3\r\n\n3^\n");
    ASSERT_TRUE(sw::test::ReadUntil(out.fd[0], "6\n\nError: wrong syntax\n", seen)) << seen;
    in.Write("7/2");
    in.CloseWrite();
    seen += sw::test::ReadAll(out.fd[0]);
    EXPECT_EQ(seen, "2\n6\n\nError: wrong syntax\n3.5\n");
    const Ended ended = sw::test::WaitForChild(pid);
    EXPECT_TRUE(ended.exited);
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(Errors(), "");
}

// With the input still open the program can only end by noticing the failed write; if it
// went on it would wait for input until the deadline.
TEST_F(Stream, StopsAtTheFirstFailedWrite) {
    for (const bool closedPipe : {false, true}) {
        SCOPED_TRACE(closedPipe ? "a pipe closed at its reading end, SIGPIPE ignored" : "/dev/full");
        Pipe in, out;
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(full, 0);
        if (closedPipe) out.CloseRead();
        // An ignored signal stays ignored in the child.
        struct sigaction ignore {}, previous {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &previous);
        const pid_t pid = Start(in.fd[0], closedPipe ? out.fd[1] : full);
        ::sigaction(SIGPIPE, &previous, nullptr);
        ::close(full);
        out.CloseWrite();
        in.Write("1+1\n2+2\n");
        const Ended ended = sw::test::WaitForChild(pid);
        EXPECT_TRUE(ended.exited);
        EXPECT_EQ(ended.status, 1);
        EXPECT_EQ(Errors(), "sumwright-eval: cannot write standard output\n");
    }
}

// One line of many megabytes: its answer as for any line, at a cost in memory below
// twice its size (the peak resident size of the process, against that for a short line).
TEST_F(Stream, KeepsTheMemoryForAHugeLineBelowItsSize) {
    constexpr std::size_t kSize = std::size_t{64} << 20;
    struct HugeLine {
        std::string piece; // repeated to kSize bytes
        std::string end;
        std::string answer;
        std::vector<std::string> arguments;
    };
    const std::string tooLong = "Error: expression over 32,767 characters\n";
    const std::vector<HugeLine> lines = {
        {" ", "1+1\r\n", "2\n", {}},                                  // blanks go before the length counts
        {"1+", "1\n", tooLong, {}},                                    // too long to evaluate
        {" \xc3\xa9\xff\xe2\x82", "\n", tooLong, {}},                 // two-byte letters, invalid bytes
        {" ", "pi\n", "PI(0)\n", {"--rewrite"}},                      // the rewriting keeps no blank either
    };
    const auto run = [&](const HugeLine& line, std::size_t size) {
        Pipe in, out;
        const pid_t pid = Start(in.fd[0], out.fd[1], line.arguments);
        in.CloseRead();
        out.CloseWrite();
        std::thread writer([&] {
            std::string block;
            while (block.size() < (1 << 16)) block += line.piece;
            for (std::size_t written = 0; written < size; written += block.size()) in.Write(block);
            in.Write(line.end);
            in.CloseWrite();
        });
        const std::string answer = sw::test::ReadAll(out.fd[0]);
        writer.join();
        const Ended ended = sw::test::WaitForChild(pid);
        EXPECT_TRUE(ended.exited);
        if (size > 0) {
            EXPECT_EQ(answer, line.answer) << "for a line of '" << line.piece << "'";
        }
        return static_cast<std::size_t>(ended.usage.ru_maxrss) * 1024;
    };
    for (const HugeLine& line : lines) {
        const std::size_t shortLine = run(line, 0);
        const std::size_t hugeLine = run(line, kSize);
        std::printf("'%s' line of %zu MiB: peak resident size %zu MiB, %zu MiB for a short line\n", line.piece.c_str(),
                    kSize >> 20, hugeLine >> 20, shortLine >> 20);
        EXPECT_LT(hugeLine, shortLine + 2 * kSize) << "for a line of '" << line.piece << "'";
    }
}

} // namespace
