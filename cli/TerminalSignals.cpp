// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/TerminalSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace sw::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t suspended = 0;
volatile std::sig_atomic_t bracketedPaste = 0;

// What the ending handler needs, set up before it is installed: the terminal's modes when
// the session began, and a descriptor of the terminal that never waits, so that a write
// that Ctrl+S holds back fails at once instead.
termios startModes{};
bool haveStartModes = false;
int terminalFd = -1;

volatile std::sig_atomic_t interruptSent = 0; // the last SIGINT came from kill, not from the terminal

void OnInterrupt(int, siginfo_t* info, void*) {
    interrupted = 1;
    interruptSent = info && info->si_code <= 0 ? 1 : 0; // SI_USER, SI_QUEUE, SI_TKILL
}
void OnSuspend(int) { suspended = 1; }

void WriteNow(const char* text, std::size_t size) {
    if (terminalFd < 0) return;
    while (size > 0) {
        const ssize_t n = ::write(terminalFd, text, size);
        if (n <= 0) return; // held back, or gone: the program ends without it
        text += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Only async-signal-safe calls: the program may be anywhere, in stdio or in Readline.
void OnEnding(int signal) {
    if (haveStartModes) ::tcsetattr(STDIN_FILENO, TCSANOW, &startModes);
    static constexpr char kPasteEnd[] = "\x1b[?2004l\r";
    if (bracketedPaste) WriteNow(kPasteEnd, sizeof kPasteEnd - 1);
    WriteNow("\n", 1);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::raise(signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr); // the default action happens here
    ::_exit(128 + signal);
}

constexpr std::array<int, 2> kNoted = {SIGINT, SIGTSTP};
constexpr std::array<int, 3> kEnding = {SIGTERM, SIGHUP, SIGQUIT};
std::array<struct sigaction, kNoted.size()> previousNoted{};
std::array<struct sigaction, kEnding.size()> previousEnding{};
std::array<bool, kEnding.size()> installed{};
sigset_t held, endingSet, waitMask;

} // namespace

TerminalSignals::TerminalSignals() {
    haveStartModes = ::tcgetattr(STDIN_FILENO, &startModes) == 0;
    char name[256];
    if (::ttyname_r(STDOUT_FILENO, name, sizeof name) == 0)
        terminalFd = ::open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);

    sigemptyset(&held);
    for (std::size_t i = 0; i < kNoted.size(); ++i) {
        struct sigaction action {};
        if (kNoted[i] == SIGINT) {
            action.sa_sigaction = OnInterrupt;
            action.sa_flags = SA_SIGINFO;
        } else {
            action.sa_handler = OnSuspend;
        }
        sigemptyset(&action.sa_mask);
        sigaction(kNoted[i], &action, &previousNoted[i]);
        sigaddset(&held, kNoted[i]);
    }
    sigprocmask(SIG_BLOCK, &held, &waitMask);
    for (int signal : kNoted) sigdelset(&waitMask, signal);

    sigemptyset(&endingSet);
    for (std::size_t i = 0; i < kEnding.size(); ++i) {
        sigaction(kEnding[i], nullptr, &previousEnding[i]);
        installed[i] = previousEnding[i].sa_handler != SIG_IGN;
        if (!installed[i]) continue;
        struct sigaction action {};
        action.sa_handler = OnEnding;
        // One ending signal at a time: a second waits while the first gives the terminal back.
        sigemptyset(&action.sa_mask);
        for (int other : kEnding) sigaddset(&action.sa_mask, other);
        sigaction(kEnding[i], &action, nullptr);
        sigaddset(&endingSet, kEnding[i]);
    }
    // An ending signal that was held back by whoever started the program acts from here on.
    sigprocmask(SIG_UNBLOCK, &endingSet, nullptr);
    sigdelset(&waitMask, SIGTERM);
    sigdelset(&waitMask, SIGHUP);
    sigdelset(&waitMask, SIGQUIT);
}

TerminalSignals::~TerminalSignals() {
    for (std::size_t i = 0; i < kEnding.size(); ++i)
        if (installed[i]) sigaction(kEnding[i], &previousEnding[i], nullptr);
    sigprocmask(SIG_UNBLOCK, &held, nullptr);
    for (std::size_t i = 0; i < kNoted.size(); ++i) sigaction(kNoted[i], &previousNoted[i], nullptr);
    if (terminalFd >= 0) ::close(terminalFd);
    terminalFd = -1;
    haveStartModes = false;
}

void TerminalSignals::TakePending() const {
    sigset_t pending;
    if (sigpending(&pending) != 0) return;
    bool any = false;
    for (int signal : kNoted) any = any || sigismember(&pending, signal) == 1;
    if (!any) return;
    // The handlers run as the signals are let through, and the hold is back at once.
    sigset_t before;
    sigprocmask(SIG_SETMASK, &waitMask, &before);
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

TerminalSignals::Wait TerminalSignals::WaitForInput(int fd) const {
    // Input that is always there (lines typed ahead) would make every wait return at once,
    // and a held-back signal is let through only by a wait that waits.
    TakePending();
    if (AnyPending()) return Wait::Signal;
    pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
    const int ready = ::ppoll(&p, 1, nullptr, &waitMask);
    if (ready > 0) return Wait::Ready;
    return ready < 0 && errno == EINTR ? Wait::Signal : Wait::Failed;
}

bool TerminalSignals::TakeInterrupt() {
    const bool was = interrupted != 0;
    interrupted = 0;
    return was;
}

void TerminalSignals::DropLinesTypedAhead() const {
    if (interruptSent == 0) return;
    interruptSent = 0;
    ::tcflush(STDIN_FILENO, TCIFLUSH);
}

bool TerminalSignals::TakeSuspend() {
    const bool was = suspended != 0;
    suspended = 0;
    return was;
}

bool TerminalSignals::AnyPending() const { return interrupted != 0 || suspended != 0; }

void TerminalSignals::SetBracketedPaste(bool on) { bracketedPaste = on ? 1 : 0; }

void TerminalSignals::Stop(const std::function<void()>& restore, const std::function<void()>& resume) {
    restore();
    std::fflush(stdout);
    struct sigaction stop {}, ours {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    // With OnSuspend in place the raise would just set the flag and nothing would stop.
    sigaction(SIGTSTP, &stop, &ours);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    ::raise(SIGTSTP);                         // pending while held
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr); // stops here until continued
    sigprocmask(SIG_BLOCK, &tstp, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    resume();
}

TerminalSignals::Hold::Hold() { sigprocmask(SIG_BLOCK, &endingSet, nullptr); }
TerminalSignals::Hold::~Hold() { sigprocmask(SIG_UNBLOCK, &endingSet, nullptr); }

} // namespace sw::cli
