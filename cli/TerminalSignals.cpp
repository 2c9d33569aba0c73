// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/TerminalSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <poll.h>
#include <unistd.h>

namespace sw::cli {
namespace {

// Turns signals into flags that the session reads between waits. The five signals stay blocked
// outside WaitForInput, so one that arrives during other work is pending until the next wait,
// where its handler runs and ends the wait. Flags, masks and saved actions are file-wide, so two
// objects alive at once would overwrite each other's state.
volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t suspended = 0;
volatile std::sig_atomic_t ending = 0;

void OnInterrupt(int) { interrupted = 1; }
void OnSuspend(int) { suspended = 1; }
// Keeps the signal's number, which EndBy needs; a later ending signal replaces it.
void OnEnding(int signal) { ending = signal; }

constexpr std::array<int, 5> kSignals = {SIGINT, SIGTSTP, SIGTERM, SIGHUP, SIGQUIT};
std::array<struct sigaction, kSignals.size()> previous{};
sigset_t held, waitMask;

} // namespace

TerminalSignals::TerminalSignals() {
    sigemptyset(&held);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction action {};
        const int signal = kSignals[i];
        action.sa_handler = signal == SIGINT ? OnInterrupt : signal == SIGTSTP ? OnSuspend : OnEnding;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &previous[i]);
        sigaddset(&held, signal);
    }
    // waitMask receives the mask from before the block; the loop then takes the five out, so they
    // get through during a wait even if they were blocked at the start.
    sigprocmask(SIG_BLOCK, &held, &waitMask);
    for (int signal : kSignals) sigdelset(&waitMask, signal);
}

TerminalSignals::~TerminalSignals() {
    // Unblocking comes first, so a signal still pending meets the handlers here and just sets a
    // flag, instead of the restored action.
    sigprocmask(SIG_UNBLOCK, &held, nullptr);
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

TerminalSignals::Wait TerminalSignals::WaitForInput(int fd) const {
    pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
    // ppoll swaps the mask and starts waiting in one step, so a signal already pending interrupts
    // it at once with EINTR.
    const int ready = ::ppoll(&p, 1, nullptr, &waitMask);
    if (ready > 0) return Wait::Ready;
    return ready < 0 && errno == EINTR ? Wait::Signal : Wait::Failed;
}

bool TerminalSignals::TakeInterrupt() {
    const bool was = interrupted != 0;
    interrupted = 0;
    return was;
}

bool TerminalSignals::TakeSuspend() {
    const bool was = suspended != 0;
    suspended = 0;
    return was;
}

// Unlike the Take functions this clears nothing, so AnyPending stays true once an ending signal is
// noted.
int TerminalSignals::EndingSignal() const { return ending; }

bool TerminalSignals::AnyPending() const { return interrupted != 0 || suspended != 0 || ending != 0; }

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

void TerminalSignals::EndBy(int signal) {
    // Death by a signal skips stdio's flush at exit, so buffered answers would be lost.
    std::fflush(stdout);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::raise(signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr); // the default action happens here
    ::_exit(128 + signal);                    // for a signal whose default is to go on
}

} // namespace sw::cli
