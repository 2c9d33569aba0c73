// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals; // "..."s keeps embedded NUL bytes

constexpr std::size_t kMegabyte = 1 << 20;

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

std::string Repeated(const std::string& piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs sumwright-eval with exactly these argument and input bytes (QProcess would convert
// arguments from QString and could not pass invalid UTF-8), under an empty settings folder.
class CliInput : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/sw-cli-input-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    Outcome Run(const std::vector<std::string>& arguments, const std::string& input = {}) {
        std::ofstream(dir_ / "in", std::ios::binary) << input;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, (dir_ / "in").c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, (dir_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&files, 2, (dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

        std::vector<std::string> args{SUMWRIGHT_EVAL};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<std::string> env{"XDG_CONFIG_HOME=" + dir_.string(), "HOME=" + dir_.string(), "LC_ALL=C.UTF-8"};
        for (const char* inherited : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* value = std::getenv(inherited)) env.push_back(std::string(inherited) + "=" + value);
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        for (std::string& e : env) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        Outcome outcome;
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        EXPECT_EQ(spawned, 0);
        if (spawned != 0) return outcome;
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.out = ReadFile(dir_ / "out");
        outcome.err = ReadFile(dir_ / "err");
        return outcome;
    }

    fs::path dir_;
};

struct Line {
    std::string input; // one line of standard input, without its line end
    std::string shown;
};

const std::string kSyntax = "Error: wrong syntax";
const std::string kSignOrBracket = "Error: sign or bracket placement";
const std::string kTooLong = "Error: expression over 32,767 characters";

// Invalid UTF-8 reads as U+FFFD, which starts a name like any other non-digit; a name with
// no "(" stays the rest of its factor (one code unit: a misplaced operator, more: syntax).
const std::vector<Line> kAwkwardLines = {
    {Repeated("1+", kMegabyte / 2), kTooLong},
    {Repeated("7", kMegabyte), kTooLong},
    {Repeated("1\0+"s, kMegabyte / 3), kTooLong},
    {"2\0+3"s, kSignOrBracket}, // a NUL ends neither the line nor the text
    {"\0"s, kSignOrBracket},
    {"ABS(\0)+1"s, kSignOrBracket},
    {"1\r+1", kSignOrBracket}, // only a CR at the line end belongs to the line end
    {"2\t3", "23"}, // a tab is a blank, as "2 3" is 23
    {"\x1b" "5", kSignOrBracket},
    {"5\x7f", kSignOrBracket},
    {"2\xff", kSignOrBracket},
    {"\xff\xfe", kSyntax},
    {"1+\xc3", kSignOrBracket},         // a sequence cut short
    {"\xed\xa0\x80(1)", kSyntax},       // an encoded lone surrogate
    {"\xe2\x80\x8f" "2+3", kSignOrBracket}, // right-to-left mark
    {"\xd7\x90\xd7\x91(2)", kSyntax},   // Hebrew name
    {"3*4\xf0\x9f\x98\x80", kSyntax},   // emoji, a surrogate pair
    {"1+2", "3"},
};

TEST_F(CliInput, GivesOneLineForEachAwkwardLineOfStandardInput) {
    std::string input, expected;
    for (const Line& line : kAwkwardLines) {
        input += line.input + "\n";
        expected += line.shown + "\n";
    }
    const Outcome r = Run({}, input);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
}

TEST_F(CliInput, TakesAwkwardArgumentsOneLineEach) {
    // Linux passes at most 128 KiB in one argument, so the long one stays below that.
    const std::vector<std::string> arguments = {Repeated("1+", 50000), "\xff", "2\t3", "\x1b" "5",
                                                "\xd7\x90\xd7\x91(2)", "3*4\xf0\x9f\x98\x80", "1+2"};
    const Outcome r = Run(arguments);
    EXPECT_EQ(r.out, kTooLong + "\n" + kSignOrBracket + "\n23\n" + kSignOrBracket + "\n" + kSyntax +
                         "\n" + kSyntax + "\n3\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
}

TEST_F(CliInput, RewriteKeepsNulBytesAndMarksInvalidUtf8) {
    const Outcome r = Run({"--rewrite"}, "a\0b\n\xff+pi\n"s);
    EXPECT_EQ(r.out, "A\0B\n\xef\xbf\xbd+PI(0)\n"s);
    EXPECT_EQ(r.status, 0);
}

} // namespace
