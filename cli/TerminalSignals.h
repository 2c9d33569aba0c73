// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace sw::cli {

// The signals a session at a terminal answers: Ctrl+C (SIGINT), Ctrl+Z (SIGTSTP), and
// SIGTERM, SIGHUP and SIGQUIT, after which the terminal is given back before the program
// ends. They are held back except while the session waits for input, so that none is
// missed between a check and the wait, and each is only noted then; the line editor acts
// on it. One object for the session; it puts the previous handling back when it goes.
class TerminalSignals {
public:
    TerminalSignals();
    ~TerminalSignals();
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;

    enum class Wait { Ready, Signal, Failed };
    // Waits until fd has input (Ready), a signal came (Signal: see the Take functions, or
    // another signal such as a changed window size), or the wait failed.
    Wait WaitForInput(int fd) const;

    // Whether a Ctrl+C, Ctrl+Z or ending signal came since the last Take; each Take clears it.
    bool TakeInterrupt();
    bool TakeSuspend();
    int EndingSignal() const; // 0 when none came
    bool AnyPending() const;

    // Stops the program as Ctrl+Z does, with restore run before and resume after.
    void Stop(const std::function<void()>& restore, const std::function<void()>& resume);
    // Ends the program by the signal's own default action, once standard output is written.
    [[noreturn]] static void EndBy(int signal);
};

} // namespace sw::cli
