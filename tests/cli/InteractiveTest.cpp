// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// sumwright-eval at a terminal: a pseudo-terminal stands in for it, and the test types.
#include "tests/cli/Child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <pty.h>

namespace {

namespace fs = std::filesystem;
using sw::test::Ended;

std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class Terminal : public ::testing::Test {
protected:
    // Bracketed paste off unless a test turns it on: its mode switches would stand between
    // the texts the tests wait for.
    void SetUp() override { std::ofstream(folder_.Path() / "inputrc") << "set enable-bracketed-paste off\n"; }
    void TearDown() override {
        if (master_ >= 0) ::close(master_);
    }

    void Start(std::vector<std::string> extraEnvironment = {"XDG_STATE_HOME="}, std::vector<std::string> arguments = {}) {
        if (!extraEnvironment.empty() && extraEnvironment[0] == "XDG_STATE_HOME=")
            extraEnvironment[0] += (folder_.Path() / "state").string();
        std::vector<std::string> env = sw::test::ChildEnvironment(folder_.Path(), extraEnvironment);
        if (std::none_of(env.begin(), env.end(), [](const std::string& e) { return e.starts_with("TERM="); }))
            env.push_back("TERM=vt100"); // line editing, and no escape sequences around the prompt
        arguments.insert(arguments.begin(), SUMWRIGHT_EVAL);
        winsize size{.ws_row = 24, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
        pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            ::execve(SUMWRIGHT_EVAL, sw::test::Pointers(arguments).data(), sw::test::Pointers(env).data());
            ::_exit(127);
        }
        Expect("> ");
    }

    // Keys typed while an answer is being written may reach the terminal between two
    // prompts, where Readline does not read them: the tests type after a prompt.
    void Type(std::string_view keys) { ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size())); }
    // Waits for text on the terminal, after everything expected before.
    void Expect(std::string_view text) {
        ASSERT_TRUE(sw::test::ReadUntil(master_, text, seen_)) << "waiting for \"" << text << "\"; the terminal shows:\n"
                                                               << seen_;
        seen_.erase(0, seen_.find(text) + text.size());
    }
    // Types a line and waits for its answer and the next prompt.
    void Ask(std::string_view line, std::string_view answer, std::string_view prompt = "deg> ") {
        Type(std::string(line) + "\r");
        Expect(std::string(line) + "\r\n" + (answer.empty() ? "" : std::string(answer) + "\r\n") + std::string(prompt));
    }
    Ended End() {
        const Ended ended = sw::test::WaitForChild(pid_);
        EXPECT_TRUE(ended.exited);
        return ended;
    }

    sw::test::ScratchFolder folder_;
    int master_ = -1;
    pid_t pid_ = -1;
    std::string seen_;
};

// A session as a user has it: answers at a prompt, errors that are only answers, the angle
// unit and the variables through the : commands, and Ctrl+D to end with status 0.
TEST_F(Terminal, AnswersAtAPromptAndEndsWithStatusZero) {
    {
        std::ofstream store(folder_.Path() / "QM_Sumwright.conf");
        store << "[Variables]\na=2.5\nz=-1E-300\n";
    }
    Start();
    Ask("2*sin(30)+a", "3.5");
    Ask("1/0", "Error\r\n  1/0\r\n   ^ division by zero");
    Ask("3^", "Error: wrong syntax\r\n  3^\r\n    ^ a number, a bracket or a name is missing here");
    Ask(":rad", "", "rad> ");
    Ask("cos(pi)", "-1", "rad> ");
    Ask(" :DEG ", "", "deg> ");
    Ask("cos(180)", "-1");
    Ask(":nope", "Unknown command ':nope'; :help lists the commands.");
    Ask(":", "Unknown command ':'; :help lists the commands.");
    Type(":vars\r");
    Expect("a = 2.5");
    Expect("z = -1E-300");
    Expect("deg> ");
    Type(":help\r");
    Expect(":quit");
    Expect("deg> ");
    Type("\r"); // an empty line is no expression and gets no answer
    Expect("\r\ndeg> ");
    Type("\x04"); // Ctrl+D
    EXPECT_EQ(End().status, 0);
}

// In German the session's own lines and :help are German; the answers are not.
TEST_F(Terminal, SpeaksTheUsersLanguageButAnswersAsInAnyOther) {
    Start({"XDG_STATE_HOME=", "LC_ALL=de_DE.UTF-8"});
    Ask("3^", "Error: wrong syntax\r\n  3^\r\n    ^ a number, a bracket or a name is missing here");
    Ask("1/0", "Error\r\n  1/0\r\n   ^ division by zero");
    Ask(":nope", "Unbekannter Befehl ':nope'; :help listet die Befehle auf.");
    Type(":help\r");
    Expect("  :quit       die Sitzung beenden, wie Strg+D");
    Expect("deg> ");
    Type("\x04");
    EXPECT_EQ(End().status, 0);
}

TEST_F(Terminal, CtrlCClearsTheLine) {
    Start();
    Type("123");
    Expect("123");
    Type("\x03");
    Expect("^C\r\ndeg> ");
    Ask("4*5", "20"); // 1234*5 if the line had stayed
    Type(":quit\r");
    EXPECT_EQ(End().status, 0);
}

TEST_F(Terminal, TabCompletesNamesAndCommands) {
    Start();
    Type("sq\t(16)\r");
    Expect("\r\n4\r\ndeg> "); // the shown line has a bell in it: SQR or SQRT?
    Type("2*SQ\t(16)\r");
    Expect("\r\n8\r\ndeg> ");
    Type(":ra\t\r");
    Expect("\r\nrad> ");
    Type(":quit\r");
    EXPECT_EQ(End().status, 0);
}

// A terminal sends a paste of several lines as one bracketed paste, which Readline takes
// as one line: each of its lines still gets an answer of its own.
TEST_F(Terminal, AnswersEachLineOfAPaste) {
    std::ofstream(folder_.Path() / "inputrc") << "set enable-bracketed-paste on\n";
    Start({"XDG_STATE_HOME=", "TERM=xterm"});
    Type("\x1b[200~1+1\r2*3\r\r:rad\rcos(pi)\x1b[201~");
    Expect("cos(pi)");
    Type("\r");
    Expect("2\r\n6\r\n-1\r\n");
    Expect("rad> ");
    Type("\x04");
    EXPECT_EQ(End().status, 0);
    EXPECT_EQ(Lines(folder_.Path() / "state" / "sumwright" / "history"),
              (std::vector<std::string>{"1+1", "2*3", ":rad", "cos(pi)"}));
}

TEST_F(Terminal, KeepsTheHistoryBetweenSessionsAndBoundsIt) {
    const fs::path history = folder_.Path() / "state" / "sumwright" / "history";
    Start();
    Ask("6*7", "42");
    Ask("1/0", "Error\r\n  1/0\r\n   ^ division by zero");
    Type(":quit\r");
    EXPECT_EQ(End().status, 0);
    EXPECT_EQ(Lines(history), (std::vector<std::string>{"6*7", "1/0", ":quit"}));
    EXPECT_EQ(fs::status(history).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    {
        std::ofstream old(history);
        for (int i = 1; i <= 1200; ++i) old << i << "+0\n";
    }
    Start();
    Type("\x1b[A\r"); // Up and Enter: the last line again
    Expect("\r\n1200\r\ndeg> ");
    Type("\x1b[A\x1b[A\r"); // the line before it
    Expect("\r\n1199\r\ndeg> ");
    Type("\x04");
    EXPECT_EQ(End().status, 0);
    const std::vector<std::string> kept = Lines(history);
    ASSERT_EQ(kept.size(), 1000u);
    EXPECT_EQ(kept.front(), "202+0");
    EXPECT_EQ(kept.back(), "1199+0");
}

TEST_F(Terminal, KeepsTheHistoryUnderHomeWithoutXdgStateHome) {
    Start({});
    Ask("1+1", "2");
    Type("\x04");
    EXPECT_EQ(End().status, 0);
    EXPECT_EQ(Lines(folder_.Path() / ".local" / "state" / "sumwright" / "history"), std::vector<std::string>{"1+1"});
}

} // namespace
