// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// sumwright-eval at a terminal: a pseudo-terminal stands in for it, and the test types.
#include "tests/cli/Child.h"
#include "tests/support/MadeUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <grp.h>
#include <pty.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>

namespace {

namespace fs = std::filesystem;
using sw::test::Ended;

std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Lines typed ahead without end: one thread types "1+1" lines as fast as the terminal
// takes them, and another reads what the program writes, so that the program is never idle
// and never waits for its output. Neither thread waits longer than a few milliseconds at a
// time, so both end soon after the program or the test stops.
class Flood {
public:
    explicit Flood(int master) : master_(master) {
        typer_ = std::thread([this] {
            std::string lines;
            for (int i = 0; i < 64; ++i) lines += "1+1\r";
            while (typing_) {
                pollfd p{.fd = master_, .events = POLLOUT, .revents = 0};
                if (::poll(&p, 1, 5) > 0 && (p.revents & POLLOUT) && ::write(master_, lines.data(), lines.size()) < 0) break;
            }
        });
        reader_ = std::thread([this] {
            while (reading_) {
                pollfd p{.fd = master_, .events = POLLIN, .revents = 0};
                if (::poll(&p, 1, 5) <= 0) continue;
                char buffer[4096];
                const ssize_t n = ::read(master_, buffer, sizeof buffer);
                if (n <= 0) break;
                const std::lock_guard<std::mutex> lock(mutex_);
                seen_.append(buffer, static_cast<std::size_t>(n));
            }
        });
    }
    ~Flood() { Stop(); }
    void StopTyping() {
        typing_ = false;
        if (typer_.joinable()) typer_.join();
    }
    void Stop() {
        StopTyping();
        reading_ = false;
        if (reader_.joinable()) reader_.join();
    }
    std::string Seen() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

private:
    int master_;
    std::atomic<bool> typing_{true}, reading_{true};
    std::mutex mutex_;
    std::string seen_;
    std::thread typer_, reader_;
};

class Terminal : public ::testing::Test {
protected:
    // Bracketed paste off unless a test turns it on: its mode switches would stand between
    // the texts the tests wait for.
    void SetUp() override { std::ofstream(folder_.Path() / "inputrc") << "set enable-bracketed-paste off\n"; }
    void TearDown() override {
        if (master_ >= 0) ::close(master_);
        // A session that a failed step left running goes with the test.
        if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    void Start(std::vector<std::string> extraEnvironment = {"XDG_STATE_HOME="}, std::vector<std::string> arguments = {}) {
        if (!extraEnvironment.empty() && extraEnvironment[0] == "XDG_STATE_HOME=")
            extraEnvironment[0] += (folder_.Path() / "state").string();
        std::vector<std::string> env = sw::test::ChildEnvironment(folder_.Path(), extraEnvironment);
        if (std::none_of(env.begin(), env.end(), [](const std::string& e) { return e.starts_with("TERM="); }))
            env.push_back("TERM=vt100"); // line editing, and no escape sequences around the prompt
        arguments.insert(arguments.begin(), SUMWRIGHT_EVAL);
        winsize size{.ws_row = 24, .ws_col = columns_, .ws_xpixel = 0, .ws_ypixel = 0};
        pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            const rlimit noCore{0, 0}; // SIGQUIT leaves no core file behind
            ::setrlimit(RLIMIT_CORE, &noCore);
            if (stdoutFd_ >= 0) ::dup2(stdoutFd_, STDOUT_FILENO);
            // In the scratch folder, so that a relative name would land there.
            if (::chdir(folder_.Path().c_str()) != 0) ::_exit(126);
            if (runAs_ && (::setgroups(1, &runAs_->second) != 0 || ::setgid(runAs_->second) != 0 ||
                           ::setuid(runAs_->first) != 0))
                ::_exit(126);
            if (runAs_) ::umask(002);
            ::execve(SUMWRIGHT_EVAL, sw::test::Pointers(arguments).data(), sw::test::Pointers(env).data());
            ::_exit(127);
        }
        if (stdoutFd_ >= 0) return; // no prompt to wait for
        // What the program says before its first prompt (a warning on standard error).
        if (!sw::test::ReadUntil(master_, "> ", seen_)) Stop("no prompt");
        beforePrompt_ = seen_.substr(0, seen_.find("> "));
        seen_.erase(0, seen_.find("> ") + 2);
    }
    // Ends the session and makes the fixture ready for another Start.
    void Restart() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
        seen_.clear();
        beforePrompt_.clear();
    }
    // The status of a child that should end by a signal.
    int WaitForSignal() {
        for (int i = 0; i < 3000; ++i) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) return status;
            ::usleep(10000);
        }
        ADD_FAILURE() << "sumwright-eval did not end";
        ::kill(pid_, SIGKILL);
        return -1;
    }

    // Keys typed while an answer is being written may reach the terminal between two
    // prompts, where Readline does not read them: the tests type after a prompt.
    void Type(std::string_view keys) {
        if (::write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) Stop("typing failed");
    }
    // Waits until the program has read every key typed so far (nothing is left in the
    // terminal's input queue); keys only wait there when it is busy, so this is quick.
    void WaitUntilRead() {
        const int slave = ::open(::ptsname(master_), O_RDONLY | O_NOCTTY | O_CLOEXEC);
        if (slave < 0) Stop("the terminal's other side cannot be opened");
        int queued = 1;
        for (int i = 0; i < 3000 && ::ioctl(slave, FIONREAD, &queued) == 0 && queued > 0; ++i) ::usleep(1000);
        ::close(slave);
        if (queued != 0) Stop("the program did not read what was typed");
    }
    // Waits for text on the terminal, after everything expected before.
    void Expect(std::string_view text) {
        if (!sw::test::ReadUntil(master_, text, seen_)) Stop("waiting for \"" + std::string(text) + "\"");
        seen_.erase(0, seen_.find(text) + text.size());
    }
    // Fails the test and ends it at once, from within a helper: after a wait that failed,
    // each later wait would only run into its own deadline. GoogleTest reports the
    // exception as the end of the test body and still runs TearDown.
    [[noreturn]] void Stop(const std::string& what) {
        ADD_FAILURE() << what << "; the terminal shows:\n" << seen_;
        throw std::runtime_error("the test ends at its first failed step");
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
    std::string beforePrompt_;
    unsigned short columns_ = 80;
    int stdoutFd_ = -1; // standard output elsewhere than the terminal
    std::optional<std::pair<uid_t, gid_t>> runAs_; // the user and group of the session, with umask 002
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
    Ask("3^", "Error: wrong syntax\r\n  3^\r\n    ^ hier fehlt eine Zahl, eine Klammer oder ein Name");
    Ask("1/0", "Error\r\n  1/0\r\n   ^ Division durch null");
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

// Control characters typed (Ctrl+V, then the key) come back visible in the explanation and
// in the message that repeats the command, never as the bytes themselves.
TEST_F(Terminal, ShowsTypedControlCharactersVisibly) {
    Start();
    Type("|\x16\x1b|)\r");
    Expect("\r\nError: bracket placement\r\n  |^[|)\r\n      ^ this bracket closes none\r\ndeg> ");
    Type(":no\x16\x07\r");
    Expect("\r\nUnknown command ':no^G'; :help lists the commands.\r\ndeg> ");
    Type("\x04");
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
    // The folders made for it are the user's alone.
    EXPECT_EQ(fs::status(history.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(history.parent_path().parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

    // A history that another program left without a final line break: the next line is
    // one of its own.
    std::ofstream(history, std::ios::trunc) << "1+1\n2+2";
    Start();
    Ask("3*3", "9");
    Type("\x04");
    EXPECT_EQ(End().status, 0);
    EXPECT_EQ(Lines(history), (std::vector<std::string>{"1+1", "2+2", "3*3"}));
    Restart();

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

// The terminal's modes while Readline edits, and after each ending signal: given back, with
// bracketed paste ended, and the program ended by that very signal.
TEST_F(Terminal, GivesTheTerminalBackWhenEndedBySignal) {
    for (const int signal : {SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(::strsignal(signal));
        std::ofstream(folder_.Path() / "inputrc") << "set enable-bracketed-paste on\n";
        termios before{};
        Start({"XDG_STATE_HOME=", "TERM=xterm"});
        Type("1+");
        Expect("1+");
        termios editing{};
        ASSERT_EQ(::tcgetattr(master_, &editing), 0);
        EXPECT_EQ(editing.c_lflag & (ICANON | ECHO), 0u);
        ASSERT_EQ(::kill(pid_, signal), 0);
        const int status = WaitForSignal();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        Expect("\x1b[?2004l");
        ASSERT_EQ(::tcgetattr(master_, &before), 0);
        EXPECT_NE(before.c_lflag & ICANON, 0u);
        EXPECT_NE(before.c_lflag & ECHO, 0u);
        EXPECT_NE(before.c_iflag & ICRNL, 0u);
        Restart();
    }
}

// The terminal's modes as they were before the session: the line discipline's own editing,
// echo and line ends.
void ExpectModesGivenBack(int master) {
    termios modes{};
    ASSERT_EQ(::tcgetattr(master, &modes), 0);
    EXPECT_NE(modes.c_lflag & ICANON, 0u);
    EXPECT_NE(modes.c_lflag & ECHO, 0u);
    EXPECT_NE(modes.c_iflag & ICRNL, 0u);
}

// Lines typed ahead keep the program busy without end: an ending signal ends it all the
// same, at once, with the terminal given back.
TEST_F(Terminal, AnEndingSignalEndsASessionBusyWithLinesTypedAhead) {
    for (const int signal : {SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(::strsignal(signal));
        Start();
        Flood flood(master_);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_NE(flood.Seen().find("\r\n2\r\n"), std::string::npos) << "no line was answered";
        const auto sent = std::chrono::steady_clock::now();
        ASSERT_EQ(::kill(pid_, signal), 0);
        const Ended ended = sw::test::WaitForChild(pid_, std::chrono::milliseconds(1000));
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(1000));
        EXPECT_FALSE(ended.exited);
        flood.Stop();
        ExpectModesGivenBack(master_);
        Restart();
    }
}

// Ctrl+S holds back the output, and the program waits in its write: an ending signal ends
// it at once all the same, and gives the terminal its modes back without waiting for the
// output held back.
TEST_F(Terminal, AnEndingSignalEndsASessionWhoseOutputCtrlSHoldsBack) {
    for (const int signal : {SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(::strsignal(signal));
        std::ofstream(folder_.Path() / "inputrc") << "set enable-bracketed-paste on\n";
        Start({"XDG_STATE_HOME=", "TERM=xterm"});
        Type("\x13"); // Ctrl+S
        for (int i = 0; i < 40; ++i) Type(":functions\r"); // far more than the terminal holds
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto sent = std::chrono::steady_clock::now();
        ASSERT_EQ(::kill(pid_, signal), 0);
        const Ended ended = sw::test::WaitForChild(pid_, std::chrono::milliseconds(1000));
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(1000));
        EXPECT_FALSE(ended.exited);
        ExpectModesGivenBack(master_);
        Restart();
    }
}

// Ctrl+C (here from kill, so that the terminal drops nothing itself) stops the answering of
// the lines typed ahead: a fresh prompt comes, the last line typed before it (7+7, behind
// hundreds of others) is never answered, and the next line typed is the next answered.
TEST_F(Terminal, CtrlCStopsTheAnsweringOfLinesTypedAhead) {
    Start();
    std::string shown;
    {
        Flood flood(master_);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        flood.StopTyping(); // what is typed so far waits in the terminal, unanswered
        Type("7+7\r");
        ASSERT_EQ(::kill(pid_, SIGINT), 0);
        const auto sent = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - sent < std::chrono::milliseconds(1000) &&
               flood.Seen().find("^C\r\ndeg> ") == std::string::npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Nothing more comes once the prompt is there.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        flood.Stop();
        shown = flood.Seen();
    }
    const std::size_t interrupted = shown.find("^C\r\ndeg> ");
    ASSERT_NE(interrupted, std::string::npos) << "no fresh prompt within 1 s; the terminal shows, at its end:\n"
                                              << shown.substr(shown.size() - std::min<std::size_t>(shown.size(), 300));
    EXPECT_EQ(shown.substr(interrupted), "^C\r\ndeg> ");
    EXPECT_EQ(shown.find("\r\n14\r\n"), std::string::npos) << "the line typed last before Ctrl+C was answered";
    Type("6*7\r");
    Expect("6*7\r\n42\r\ndeg> ");
    Type("\x04");
    EXPECT_EQ(End().status, 0);
}

// Ctrl+Z stops the session with the terminal back in the mode the shell had it in, and fg
// gives the session its own mode again: line editing goes on with the line typed so far.
// A shell with job control starts the session, as a user's does: a stop is only for a
// process group that a shell of its session can continue.
TEST_F(Terminal, CtrlZGivesTheShellItsTerminalUntilFg) {
    std::vector<std::string> env = sw::test::ChildEnvironment(
        folder_.Path(), {"XDG_STATE_HOME=" + (folder_.Path() / "state").string(), "TERM=vt100", "PS1=$ ", "PATH=/usr/bin:/bin"});
    std::vector<std::string> shell = {"/bin/bash", "--noprofile", "--norc", "--noediting", "-i"};
    winsize size{.ws_row = 24, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
        ::execve(shell[0].c_str(), sw::test::Pointers(shell).data(), sw::test::Pointers(env).data());
        ::_exit(127);
    }
    Expect("$ ");
    Type(std::string(SUMWRIGHT_EVAL) + "\r");
    Expect("deg> ");
    Type("1+");
    Expect("1+");
    termios modes{};
    ASSERT_EQ(::tcgetattr(master_, &modes), 0);
    EXPECT_EQ(modes.c_lflag & (ICANON | ECHO), 0u);
    Type("\x1a");
    Expect("Stopped");
    Expect("$ ");
    ASSERT_EQ(::tcgetattr(master_, &modes), 0);
    EXPECT_NE(modes.c_lflag & ICANON, 0u) << "the stopped session left the terminal in its own mode";
    EXPECT_NE(modes.c_lflag & ECHO, 0u);
    Type("fg\r");
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(::tcgetattr(master_, &modes), 0);
        if ((modes.c_lflag & ICANON) == 0) break;
        ::usleep(10000);
    }
    EXPECT_EQ(modes.c_lflag & (ICANON | ECHO), 0u) << "the session did not take its mode back";
    Type("2\r");
    Expect("3\r\ndeg> ");
    Type("\x04");
    Expect("$ ");
    Type("exit\r");
    EXPECT_EQ(End().status, 0);
}

TEST_F(Terminal, CtrlCBreaksOffAPasteThatNeverEnds) {
    std::ofstream(folder_.Path() / "inputrc") << "set enable-bracketed-paste on\n";
    Start({"XDG_STATE_HOME=", "TERM=xterm"});
    Type("\x1b[200~1+1\r"); // a paste start with no end
    WaitUntilRead();         // before Ctrl+C, which would make the terminal drop it
    Type("\x03");
    Expect("^C");
    Expect("deg> ");
    Type("2+2\r");
    Expect("4\r\n");
    Expect("deg> ");
    Type("\x04");
    EXPECT_EQ(End().status, 0);
}

// Readline's redisplay is not safe on a dumb terminal with a wide screen and a long line
// (the address sanitizer sees it): such terminals, and unknown ones, get plain lines.
TEST_F(Terminal, ReadsPlainLinesOnADumbOrUnknownTerminal) {
    std::string line = "1";
    for (int i = 1; i < 1000; ++i) line += "+1";
    for (const char* term : {"TERM=dumb", "TERM=no-such-terminal", "TERM="}) {
        SCOPED_TRACE(term);
        columns_ = 250;
        Start({"XDG_STATE_HOME=", term});
        Type(line + "\r");
        Expect("1000\r\n");
        Expect("deg> ");
        Type("3\t*2\r"); // a tab is a blank
        Expect("6\r\n");
        Type("\x03"); // Ctrl+C: a new prompt
        Expect("deg> ");
        Type("\x04");
        EXPECT_EQ(End().status, 0);
        Restart();
    }
}

TEST_F(Terminal, ATerminalForInputAndAPipeForOutputStartNoSession) {
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    stdoutFd_ = out[1];
    Start();
    ::close(out[1]);
    Type("2+3\r1/0\r");
    Type("\x04");
    const std::string answers = sw::test::ReadAll(out[0]);
    ::close(out[0]);
    EXPECT_EQ(answers, "5\nError\n");
    EXPECT_EQ(End().status, 1);
}

TEST_F(Terminal, RunsTheLinesOfASessionAndItsWords) {
    Start();
    Ask("2+3", "5");
    Ask("ans*2", "10");
    Ask("x=4; x^2", "4; 16");
    Ask("# a note", "");
    Type(":vars\r");
    Expect("x = 4");
    Expect("deg> ");
    Type(":functions sq\r");
    Expect("Sqr()");
    Expect("Square Root");
    Expect("deg> ");
    Type(":constants\r");
    Expect("Const(41)");
    Expect("deg> ");
    Type("help\r");
    Expect(":quit");
    Expect("deg> ");
    Type("2*(\t\t"); // Tab twice after "(": every name
    Expect("(y or n)");
    Type("y");
    Expect("weekday");
    Expect("deg> 2*(");
    Type("\x15" "exit\r"); // Ctrl+U clears the line
    EXPECT_EQ(End().status, 0);
    // The assignment lasted for the session only.
    EXPECT_FALSE(fs::exists(folder_.Path() / "QM_Sumwright.conf"));
}

TEST_F(Terminal, CompletesInTheCaseTypedWithNothingAfterTheName) {
    Start();
    Type("hcose\t(90)\r");
    Expect("hcosec(90)\r\n");
    Expect("deg> ");
    Type("HCOSE\t(0)\r");
    Expect("HCOSEC(0)\r\n");
    Expect("deg> ");
    Type("\x04");
    EXPECT_EQ(End().status, 0);
    EXPECT_EQ(Lines(folder_.Path() / "state" / "sumwright" / "history"),
              (std::vector<std::string>{"hcosec(90)", "HCOSEC(0)"}));
}

TEST_F(Terminal, ListsTheVariablesWithinEightyColumns) {
    std::ofstream(folder_.Path() / "QM_Sumwright.conf") << "[Variables]\na=-1.23456789012345E-300\nz=2\n";
    Start();
    Type(":vars\r");
    Expect(":vars\r\n");
    ASSERT_TRUE(sw::test::ReadUntil(master_, "deg> ", seen_));
    const std::string listing = seen_.substr(0, seen_.find("deg> "));
    std::string letters;
    std::vector<std::size_t> columnStarts;
    for (std::size_t start = 0, end; (end = listing.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string row = listing.substr(start, end - start);
        EXPECT_LE(row.size(), 80u) << row;
        // Entries two blanks apart at least, each column starting where it starts in the first row.
        EXPECT_TRUE(std::regex_match(row, std::regex("[a-z] = [^ ]+( {2,}[a-z] = [^ ]+)*"))) << row;
        std::vector<std::size_t> starts;
        for (std::size_t at = row.find(" = "); at != std::string::npos; at = row.find(" = ", at + 1)) {
            letters += row[at - 1];
            starts.push_back(at - 1);
        }
        if (columnStarts.empty()) columnStarts = starts;
        EXPECT_TRUE(starts.size() <= columnStarts.size() && std::equal(starts.begin(), starts.end(), columnStarts.begin()))
            << row;
    }
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "abcdfghijklmnopqrstuvwxyz");
    EXPECT_NE(listing.find("a = -1.23456789012345E-300"), std::string::npos) << listing;
    Type("\x04");
    EXPECT_EQ(End().status, 0);
}

// Where the history goes for each XDG_STATE_HOME: only an absolute folder counts.
TEST_F(Terminal, KeepsTheHistoryWhereXdgStateHomeSays) {
    struct Case {
        std::string setting;
        fs::path history; // under the scratch folder
    };
    const Case cases[] = {
        {"XDG_STATE_HOME=" + (folder_.Path() / "xdg").string(), "xdg/sumwright/history"},
        {"XDG_STATE_HOME=relative/state", ".local/state/sumwright/history"},
        {"XDG_STATE_HOME=", ".local/state/sumwright/history"},
        {"SUMWRIGHT_HISTORY=" + (folder_.Path() / "mine").string(), "mine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        fs::remove_all(folder_.Path() / "xdg");
        fs::remove_all(folder_.Path() / ".local");
        fs::remove(folder_.Path() / "mine");
        Start({"TERM=vt100", c.setting}); // the setting as it stands, not the fixture's folder
        Ask("1+1", "2");
        Type("\x04");
        EXPECT_EQ(End().status, 0);
        EXPECT_EQ(Lines(folder_.Path() / c.history), std::vector<std::string>{"1+1"});
        EXPECT_FALSE(fs::exists(folder_.Path() / "relative"));
        Restart();
    }
}

// A link, a FIFO or a folder others may write (or its group, with another user in it) at the
// history's place: the session says so once and goes on without history, and the other file
// stays as it was.
TEST_F(Terminal, NeverUsesAHistoryThatIsNotAPlainFileOfTheUsersOwn) {
    const fs::path folder = folder_.Path() / "state" / "sumwright";
    const fs::path history = folder / "history";
    const fs::path other = folder_.Path() / "records";
    std::string records;
    for (int i = 1; i <= 2000; ++i) records += "record " + std::to_string(i) + "\n";
    enum class Kind { Link, Fifo, OpenFolder, SharedGroupFolder, Relative, TurnedOff, TurnedOffEmpty };
    const std::optional<gid_t> shared = sw::test::SharedGroup();
    for (const Kind kind : {Kind::Link, Kind::Fifo, Kind::OpenFolder, Kind::SharedGroupFolder, Kind::Relative,
                            Kind::TurnedOff, Kind::TurnedOffEmpty}) {
        SCOPED_TRACE(static_cast<int>(kind));
        if (kind == Kind::SharedGroupFolder && !shared) continue; // no group of this user's has another member
        fs::remove_all(folder_.Path() / "state");
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all);
        std::ofstream(other) << records;
        fs::permissions(other, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
        std::vector<std::string> env = {"XDG_STATE_HOME="};
        if (kind == Kind::Link) fs::create_symlink(other, history);
        if (kind == Kind::Fifo) {
            ASSERT_EQ(::mkfifo(history.c_str(), 0600), 0);
        }
        if (kind == Kind::OpenFolder) fs::permissions(folder, fs::perms::all);
        if (kind == Kind::SharedGroupFolder) {
            ASSERT_EQ(::chown(folder.c_str(), static_cast<uid_t>(-1), *shared), 0);
            ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);
        }
        // Relative to the session's folder this names the default place: neither is used.
        if (kind == Kind::Relative) env.push_back("SUMWRIGHT_HISTORY=state/sumwright/history");
        if (kind == Kind::TurnedOff) env.push_back("SUMWRIGHT_HISTORY=/dev/null");
        if (kind == Kind::TurnedOffEmpty) env.push_back("SUMWRIGHT_HISTORY=");
        Start(env);
        const bool turnedOff = kind == Kind::TurnedOff || kind == Kind::TurnedOffEmpty;
        EXPECT_EQ(beforePrompt_.find("is not used") != std::string::npos, !turnedOff) << beforePrompt_;
        Ask("6*7", "42");
        Ask("1+1", "2");
        Type("\x04");
        EXPECT_EQ(End().status, 0);
        std::ifstream in(other);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), records);
        EXPECT_EQ(fs::status(other).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
        if (kind == Kind::Relative) {
            EXPECT_NE(beforePrompt_.find("not an absolute path"), std::string::npos) << beforePrompt_;
        }
        if (kind == Kind::OpenFolder || kind == Kind::SharedGroupFolder || kind == Kind::Relative || turnedOff) {
            EXPECT_FALSE(fs::exists(history));
        }
        Restart();
    }
}

// A history of 100 MB with a line too long to be an expression near its end: only the end
// is read, in little memory; the long line is never brought back, and the next line typed
// cuts the file to the newest lines.
TEST_F(Terminal, ReadsOnlyTheEndOfAHugeHistory) {
    const fs::path history = folder_.Path() / "state" / "sumwright" / "history";
    fs::create_directories(history.parent_path());
    fs::permissions(history.parent_path(), fs::perms::owner_all);
    int last = 0;
    {
        std::ofstream old(history, std::ios::binary);
        std::string block;
        for (std::size_t written = 0; written < 100u << 20; written += block.size()) {
            block.clear();
            while (block.size() < 1u << 20) block += std::to_string(++last) + "+0\n";
            old << block;
        }
        std::string tooLong = "1";
        while (tooLong.size() <= 40000) tooLong += "+1";
        old << tooLong << "\n7*6\n";
    }
    Start();
    Type("\x1b[A\r"); // the newest line
    Expect("7*6\r\n42\r\ndeg> ");
    Type("\x1b[A\x1b[A\r"); // 7*6 again is not kept twice: the line before the long one
    Expect(std::to_string(last) + "+0\r\n" + std::to_string(last) + "\r\ndeg> ");
    Type("\x04");
    const Ended ended = End();
    EXPECT_EQ(ended.status, 0);
    EXPECT_LT(ended.usage.ru_maxrss, 80 * 1024) << "kilobytes at most"; // the whole file would take 600 MB
    const std::vector<std::string> kept = Lines(history);
    ASSERT_EQ(kept.size(), 1000u);
    EXPECT_EQ(kept[kept.size() - 3], std::to_string(last) + "+0");
    EXPECT_EQ(kept[kept.size() - 2], "7*6");
    EXPECT_EQ(kept.back(), std::to_string(last) + "+0");
}

// A line of more than 32,767 characters can never be evaluated: it is answered but kept
// neither in the file nor for Up.
TEST_F(Terminal, NeverKeepsALineTooLongToBeEvaluated) {
    std::ofstream(folder_.Path() / "inputrc") << "set enable-bracketed-paste on\n";
    Start({"XDG_STATE_HOME=", "TERM=xterm"});
    std::string tooLong = "1";
    while (tooLong.size() <= 40000) tooLong += "+1";
    Type("\x1b[200~" + tooLong + "\x1b[201~\r");
    Expect("Error");
    Expect("deg> ");
    Type("2+2\r");
    Expect("4\r\n");
    Expect("deg> ");
    Type("\x1b[A\x1b[A\r"); // Up twice finds nothing older than 2+2
    Expect("2+2");
    Expect("4\r\n");
    Expect("deg> ");
    Type("\x04");
    EXPECT_EQ(End().status, 0);
    EXPECT_EQ(Lines(folder_.Path() / "state" / "sumwright" / "history"), std::vector<std::string>{"2+2"});
}

// With a group of its own for each user and umask 002, the history's folder may be written
// by the user's group, of which the user is the only member: the history is kept there.
// Once the group has a second member, it is not.
TEST_F(Terminal, KeepsTheHistoryInAFolderOfTheUsersPrivateGroup) {
    const sw::test::MadeUser user;
    if (!user.SkipReason().empty()) GTEST_SKIP() << user.SkipReason();
    const fs::path folder = folder_.Path() / "state" / "sumwright";
    fs::create_directories(folder);
    for (const fs::path& path : {folder_.Path(), folder_.Path() / "state", folder}) {
        ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
    }
    for (const fs::path& path : {folder_.Path() / "state", folder}) {
        ASSERT_EQ(::chown(path.c_str(), user.Uid(), user.Gid()), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0775), 0);
    }
    runAs_ = std::make_pair(user.Uid(), user.Gid());
    Start();
    EXPECT_EQ(beforePrompt_.find("is not used"), std::string::npos) << beforePrompt_;
    Ask("6*7", "42");
    Type("\x04");
    EXPECT_EQ(End().status, 0);
    EXPECT_EQ(Lines(folder / "history"), std::vector<std::string>{"6*7"});
    struct stat st {};
    ASSERT_EQ(::stat((folder / "history").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, user.Uid());

    ASSERT_TRUE(user.AddToGroup("nobody"));
    Restart();
    Start();
    EXPECT_NE(beforePrompt_.find("is not used"), std::string::npos) << beforePrompt_;
    Ask("1+1", "2");
    Type("\x04");
    EXPECT_EQ(End().status, 0);
    EXPECT_EQ(Lines(folder / "history"), std::vector<std::string>{"6*7"});
}

// Two sessions writing at once, over an old history that must be cut: every new line
// stays, in each session's order, and exactly the newest of the old ones.
TEST_F(Terminal, TwoSessionsAtOnceLoseNoHistoryLine) {
    const fs::path history = folder_.Path() / "state" / "sumwright" / "history";
    fs::create_directories(history.parent_path());
    fs::permissions(history.parent_path(), fs::perms::owner_all);
    {
        std::ofstream old(history);
        for (int i = 1; i <= 900; ++i) old << i << "+0\n";
    }
    std::ofstream(folder_.Path() / "inputrc") << "set enable-bracketed-paste on\n";
    constexpr int kLines = 300;
    const auto paste = [](int base) {
        std::string keys = "\x1b[200~";
        for (int i = 1; i <= kLines; ++i) keys += std::to_string(base + i) + "\r";
        return keys + "\x1b[201~\r";
    };
    Start({"XDG_STATE_HOME=", "TERM=xterm"});
    const int firstMaster = master_;
    const pid_t firstPid = pid_;
    std::string firstSeen;
    master_ = -1;
    Start({"XDG_STATE_HOME=", "TERM=xterm"});
    ASSERT_EQ(::write(firstMaster, paste(10000).data(), paste(10000).size()), static_cast<ssize_t>(paste(10000).size()));
    Type(paste(20000));
    // The pasted lines are echoed before they are answered: the last answer is the one the
    // prompt follows. Only at the prompt does Readline read Ctrl+D as the end; typed while
    // the answers are still being written, it reaches the terminal in its line mode.
    const std::string lastAnswer = "\r\n\x1b[?2004hdeg> ";
    ASSERT_TRUE(sw::test::ReadUntil(firstMaster, std::to_string(10000 + kLines) + lastAnswer, firstSeen)) << firstSeen;
    Expect(std::to_string(20000 + kLines) + lastAnswer);
    ASSERT_EQ(::write(firstMaster, "\x04", 1), 1);
    Type("\x04");
    EXPECT_TRUE(sw::test::WaitForChild(firstPid).exited);
    EXPECT_EQ(End().status, 0);
    ::close(firstMaster);

    const std::vector<std::string> kept = Lines(history);
    ASSERT_EQ(kept.size(), 1000u);
    std::vector<std::string> old, first, second;
    for (const std::string& line : kept) {
        const int n = std::stoi(line);
        (n > 20000 ? second : n > 10000 ? first : old).push_back(line);
    }
    ASSERT_EQ(old.size(), 400u);
    EXPECT_EQ(old.front(), "501+0");
    EXPECT_EQ(old.back(), "900+0");
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kLines));
    ASSERT_EQ(second.size(), static_cast<std::size_t>(kLines));
    for (int i = 0; i < kLines; ++i) {
        EXPECT_EQ(first[static_cast<std::size_t>(i)], std::to_string(10001 + i));
        EXPECT_EQ(second[static_cast<std::size_t>(i)], std::to_string(20001 + i));
    }
}

} // namespace
