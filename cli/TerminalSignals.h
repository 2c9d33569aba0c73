// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace sw::cli {

// The signals a session at a terminal answers.
//
// SIGTERM, SIGHUP and SIGQUIT end the session at once, wherever the program is: even while
// it writes to a terminal whose output Ctrl+S holds back, or answers lines typed ahead.
// Their handler gives the terminal its modes back as they were when the session began
// (without waiting for held-back output, as a draining change would) and ends bracketed
// paste where it is on, then ends the program by the signal's own default action. One that
// was ignored when the session began (nohup) stays ignored.
//
// Ctrl+C (SIGINT) and Ctrl+Z (SIGTSTP) are only noted, for the line editor to act on; they
// are held back except while the session waits for input, so that none is missed between
// a check and the wait, and each wait first takes one that came while input was waiting,
// so that typed-ahead lines never keep it back.
//
// One object for the session; it puts the previous handling back when it goes.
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
    // Lets a held-back Ctrl+C or Ctrl+Z that is waiting be noted now, without waiting.
    void TakePending() const;

    // Whether a Ctrl+C or Ctrl+Z came since the last Take; each Take clears it.
    bool TakeInterrupt();
    bool TakeSuspend();
    bool AnyPending() const;
    // After a Ctrl+C: drops the lines typed ahead that the program has not read. The
    // terminal drops them itself for a Ctrl+C typed (unless its NOFLSH mode keeps them),
    // so only a SIGINT that another program sent drops them here; keys typed after a
    // Ctrl+C are never lost.
    void DropLinesTypedAhead() const;

    // Whether the terminal is in bracketed-paste mode, which an ending signal ends.
    static void SetBracketedPaste(bool on);

    // Stops the program as Ctrl+Z does, with restore run before and resume after.
    void Stop(const std::function<void()>& restore, const std::function<void()>& resume);

    // Holds the ending signals back for a short step that must not be cut in two (the
    // rewriting of the history file); one that came meanwhile acts when the hold ends.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
};

} // namespace sw::cli
