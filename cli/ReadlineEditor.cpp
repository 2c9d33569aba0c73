// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The only unit that uses GNU Readline's line editing (loaded by Readline.h's loader).
#include "cli/LineEditor.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "cli/Readline.h"

namespace sw::cli {
namespace {

// Readline hands a finished line (or none at end of input) to a plain function, and asks
// plain functions for completions and keys: they reach the one editor through these.
struct Accepted {
    bool done = false;
    std::optional<std::string> line;
} accepted;
EditorSetup* setup = nullptr;
TerminalSignals* sigs = nullptr;

void OnLine(char* line) {
    accepted.done = true;
    if (line) {
        accepted.line = line;
        std::free(line);
    } else {
        accepted.line.reset();
    }
    rl_callback_handler_remove();
}

char* NextCompletion(const char* word, int state) {
    static std::vector<std::string> found;
    static std::size_t next = 0;
    if (state == 0) {
        found = setup->complete(word);
        next = 0;
    }
    return next < found.size() ? ::strdup(found[next++].c_str()) : nullptr;
}

char** Complete(const char* word, int, int) {
    rl_attempted_completion_over = 1; // never file names
    // Readline sets it back to a blank before every completion: a completed name is
    // followed by its "(" or an operator, not a blank.
    rl_completion_append_character = '\0';
    return rl_completion_matches(word, NextCompletion);
}

// A key for Readline. The session calls Readline only when a key is there, so a read that
// has to wait is one Readline makes on by itself (the rest of a bracketed paste, of a key
// sequence): Ctrl+C or an ending signal breaks such a wait off, so the session never waits
// deaf for keys that are not coming. A paste is given its end sequence (Readline's paste
// reader ends soundly only there), anything else Ctrl+G, Readline's abort.
int ReadKey(FILE*) {
    static const char* injected = nullptr; // the rest of an end sequence being given
    for (;;) {
        if (injected && *injected) return static_cast<unsigned char>(*injected++);
        injected = nullptr;
        if (sigs->AnyPending()) {
            if (!RL_ISSTATE(RL_STATE_MOREINPUT)) return 0x07;
            injected = "\x1b[201~";
            continue;
        }
        const TerminalSignals::Wait wait = sigs->WaitForInput(STDIN_FILENO);
        if (wait == TerminalSignals::Wait::Signal) continue;
        unsigned char c = 0;
        const ssize_t n = wait == TerminalSignals::Wait::Ready ? ::read(STDIN_FILENO, &c, 1) : -1;
        if (n == 1) return c;
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // The end of input: a paste is ended first, as for a signal.
        if (!RL_ISSTATE(RL_STATE_MOREINPUT)) return EOF;
        injected = "\x1b[201~";
    }
}

bool Setting(const char* name) {
    const char* value = rl_variable_value(name);
    return value && std::strcmp(value, "on") == 0;
}

class ReadlineEditor : public LineEditor {
public:
    ReadlineEditor(EditorSetup editorSetup, TerminalSignals& terminalSignals) : setup_(std::move(editorSetup)) {
        setup = &setup_;
        sigs = &terminalSignals;
        rl_readline_name = "sumwright-eval"; // for $if in ~/.inputrc
        rl_catch_signals = 0;                 // the session's own: see TerminalSignals
        rl_change_environment = 0;
        rl_getc_function = ReadKey;
        rl_attempted_completion_function = Complete;
        rl_basic_word_break_characters = " \t+-*/^()[]|,.;=";
        using_history();
        stifle_history(1000);
        for (const std::string& line : setup_.history) add_history(line.c_str());
    }
    ~ReadlineEditor() override {
        clear_history();
        setup = nullptr;
    }

    std::optional<std::string> ReadLine(const std::string& prompt) override {
        accepted = {};
        rl_callback_handler_install(prompt.c_str(), OnLine);
        TerminalSignals::SetBracketedPaste(Setting("enable-bracketed-paste"));
        while (!accepted.done) {
            if (sigs->TakeInterrupt()) {
                // Lines typed ahead and not yet read go with the line being typed.
                sigs->DropLinesTypedAhead();
                ClearLine(prompt);
                continue;
            }
            if (sigs->TakeSuspend()) {
                sigs->Stop([] { if (rl_deprep_term_function) rl_deprep_term_function(); },
                              [] {
                                  if (rl_prep_term_function) rl_prep_term_function(Setting("input-meta"));
                                  rl_forced_update_display();
                              });
                continue;
            }
            switch (sigs->WaitForInput(STDIN_FILENO)) {
            case TerminalSignals::Wait::Ready: rl_callback_read_char(); break;
            case TerminalSignals::Wait::Signal: rl_check_signals(); break; // a changed window size, say
            case TerminalSignals::Wait::Failed: rl_callback_handler_remove(); return std::nullopt;
            }
        }
        return accepted.line;
    }

    void Remember(const std::string& line) override { add_history(line.c_str()); }

    int Columns() const override {
        int rows = 0, columns = 0;
        rl_get_screen_size(&rows, &columns);
        return columns;
    }

    // Readline has already ended the line when it ended a bracketed paste.
    void ShowEnd() override {
        if (!Setting("enable-bracketed-paste")) std::fputc('\n', stdout);
    }

private:
    // The line typed so far is dropped, as a shell drops it, and a fresh prompt shown.
    static void ClearLine(const std::string& prompt) {
        rl_callback_sigcleanup(); // leaves a search or a half-typed key sequence
        rl_point = rl_end;
        rl_redisplay();
        std::fputs("^C", stdout);
        std::fflush(stdout);
        rl_free_line_state();
        rl_callback_handler_remove(); // this may return to the start of the line
        std::fputc('\n', stdout);
        std::fflush(stdout);
        using_history();
        rl_callback_handler_install(prompt.c_str(), OnLine);
    }

    EditorSetup setup_;
};

} // namespace

std::unique_ptr<LineEditor> OpenReadlineEditor(EditorSetup editorSetup, TerminalSignals& terminalSignals) {
    return std::make_unique<ReadlineEditor>(std::move(editorSetup), terminalSignals);
}

} // namespace sw::cli
