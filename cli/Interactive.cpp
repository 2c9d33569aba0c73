// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Interactive.h"
#include "cli/LineText.h"

#include "cli/Messages.h"
#include "engine/Chars.h"
#include "engine/FunctionRegistry.h"
#include "engine/NumberToText.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/Readline.h"

namespace sw::cli {
namespace {

constexpr int kHistoryLines = 1000;

void Write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t suspended = 0;
void OnInterrupt(int) { interrupted = 1; }
void OnSuspend(int) { suspended = 1; }

// Readline hands a finished line (or none at end of input) to a plain function.
struct Accepted {
    bool done = false;
    std::optional<std::string> line;
} accepted;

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

// The line typed so far is dropped, as a shell drops it, and a fresh prompt shown.
void ClearLine(const char* prompt) {
    rl_callback_sigcleanup(); // leaves a search or a half-typed key sequence
    rl_point = rl_end;
    rl_redisplay();
    Write("^C");
    std::fflush(stdout);
    rl_free_line_state();
    rl_callback_handler_remove(); // this may return to the start of the line
    Write("\n");
    std::fflush(stdout);
    using_history();
    rl_callback_handler_install(prompt, OnLine);
}

bool ReadlineSetting(const char* name) {
    const char* value = rl_variable_value(name);
    return value && std::strcmp(value, "on") == 0;
}

// Ctrl+Z: the terminal is given back as it was before the program stops, and taken again
// with the line redrawn when it goes on.
void Suspend() {
    if (rl_deprep_term_function) rl_deprep_term_function();
    std::fflush(stdout);
    struct sigaction stop {}, ours {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &ours);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    ::raise(SIGTSTP);                         // pending while blocked
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr); // stops here until continued
    sigprocmask(SIG_BLOCK, &tstp, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    if (rl_prep_term_function) rl_prep_term_function(ReadlineSetting("input-meta"));
    rl_forced_update_display();
}

// The next line from the terminal; none at end of input. SIGINT and SIGTSTP are blocked
// except while waiting for a key, so none is missed between the check and the wait.
std::optional<std::string> ReadLine(const char* prompt, const sigset_t& waitMask) {
    accepted = {};
    rl_callback_handler_install(prompt, OnLine);
    while (!accepted.done) {
        if (interrupted) {
            interrupted = 0;
            ClearLine(prompt);
            continue;
        }
        if (suspended) {
            suspended = 0;
            Suspend();
            continue;
        }
        pollfd p{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
        const int ready = ::ppoll(&p, 1, nullptr, &waitMask);
        if (ready < 0) {
            if (errno == EINTR) {
                rl_check_signals(); // a changed window size, say
                continue;
            }
            rl_callback_handler_remove();
            return std::nullopt;
        }
        rl_callback_read_char();
    }
    return accepted.line;
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// "a = 2.5" for each variable, in columns down then across, as wide as the terminal allows.
void ListVariables(SessionBackend& calculator) {
    const UserVariables* variables = calculator.Variables();
    if (!variables) {
        Write(Translated("sumwright-eval", "The variables are not read with --rewrite.\n"));
        return;
    }
    std::vector<std::string> entries;
    std::size_t width = 0;
    for (std::size_t i = 0; i < VariableLetters.size(); ++i) {
        const std::u16string value = NumberToText(variables->values[i], calculator.DecimalSeparator());
        entries.push_back(std::string{VariableLetters[i]} + " = " + ToUtf8(value));
        width = std::max(width, entries.back().size() + 3);
    }
    int screenRows = 0, screenColumns = 0;
    rl_get_screen_size(&screenRows, &screenColumns);
    const std::size_t columns = std::max<std::size_t>(1, std::min<std::size_t>(5, static_cast<std::size_t>(std::max(screenColumns, 1)) / width));
    const std::size_t rows = (entries.size() + columns - 1) / columns;
    for (std::size_t row = 0; row < rows; ++row) {
        std::string line;
        for (std::size_t i = row; i < entries.size(); i += rows) {
            line += entries[i];
            if (i + rows < entries.size()) line.append(width - entries[i].size(), ' ');
        }
        Write(line + "\n");
    }
}

void WriteHelp(SessionBackend&);

// The : commands: what :help says of each, what Tab completes, what a line runs. A
// handler answers false to end the session.
struct Command {
    std::string_view name;
    const char* help; // in English; :help shows it translated
    bool (*run)(SessionBackend&);
};
constexpr std::array<Command, 5> kCommands = {{
    {":deg", ForTranslation("sumwright-eval", "angles in degrees"), [](SessionBackend& c) { c.SetUnit(AngleUnit::Degrees); return true; }},
    {":rad", ForTranslation("sumwright-eval", "angles in radians"), [](SessionBackend& c) { c.SetUnit(AngleUnit::Radians); return true; }},
    {":vars", ForTranslation("sumwright-eval", "list the variables a to z (without e) with their values"), [](SessionBackend& c) { ListVariables(c); return true; }},
    {":help", ForTranslation("sumwright-eval", "show this help"), [](SessionBackend& c) { WriteHelp(c); return true; }},
    {":quit", ForTranslation("sumwright-eval", "end the session, as Ctrl+D does"), [](SessionBackend&) { return false; }},
}};

void WriteHelp(SessionBackend&) {
    std::string help = Translated("sumwright-eval", "Type an expression and press Enter to see its value or error text.\n");
    for (const Command& command : kCommands) {
        help += "  ";
        help += command.name;
        help.append(8 - command.name.size(), ' ');
        help += Translated("sumwright-eval", command.help);
        help += '\n';
    }
    help += Translated("sumwright-eval",
                       "Up and Down walk through the lines typed before, Ctrl+R searches them; Tab\n"
                       "completes the names of functions and constants; Ctrl+C clears the line.\n");
    Write(help);
}

// Runs a line that begins with ":"; false for :quit.
bool RunCommand(std::string_view line, SessionBackend& calculator) {
    for (const Command& command : kCommands)
        if (SameIgnoringAsciiCase(line, command.name)) return command.run(calculator);
    //: %1 is the command as typed.
    Write(Filled(Translated("sumwright-eval", "Unknown command '%1'; :help lists the commands.\n"), {line}));
    return true;
}

// Tab completes the function and constant names, in the letter case the word began with,
// and the commands.
std::vector<std::string> Completions(std::string_view word) {
    std::vector<std::string> found;
    if (word.starts_with(':')) {
        for (const Command& command : kCommands)
            if (command.name.starts_with(word)) found.emplace_back(command.name);
        return found;
    }
    if (word.empty()) return found;
    const bool lower = IsAsciiLower(word[0]);
    for (const FunctionName& f : FunctionNames()) {
        if (f.name.size() < 2 || f.name.size() < word.size()) continue;
        std::string name;
        for (char16_t c : f.name) name += static_cast<char>(lower ? AsciiLower(c) : c);
        if (StartsIgnoringAsciiCase(name, word)) found.push_back(std::move(name));
    }
    return found;
}

char* NextCompletion(const char* word, int state) {
    static std::vector<std::string> found;
    static std::size_t next = 0;
    if (state == 0) {
        found = Completions(word);
        next = 0;
    }
    return next < found.size() ? ::strdup(found[next++].c_str()) : nullptr;
}

char** Complete(const char* word, int, int) {
    rl_attempted_completion_over = 1; // never file names
    return rl_completion_matches(word, NextCompletion);
}

// Creates the folders of path that are missing, private to the user as state folders are.
void MakeParentFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
}

class History {
public:
    History() : path_(HistoryPath()) {
        using_history();
        stifle_history(kHistoryLines);
        if (path_.empty()) return;
        const int error = read_history(path_.c_str());
        //: %1 is the history file's name, %2 the system's reason.
        if (error != 0 && error != ENOENT) Complain(Translated("sumwright-eval", "cannot read the history file %1: %2"), error);
    }

    void Add(const std::string& line) {
        const HIST_ENTRY* last = history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
        if (last && line == last->line) return;
        add_history(line.c_str());
        if (path_.empty() || failed_) return;
        MakeParentFolders(path_);
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); // appending needs the file
        if (fd >= 0) ::close(fd);
        int error = append_history(1, path_.c_str());
        if (error == 0) error = history_truncate_file(path_.c_str(), kHistoryLines);
        //: %1 is the history file's name, %2 the system's reason.
        if (error != 0) Complain(Translated("sumwright-eval", "cannot write the history file %1: %2"), error);
    }

private:
    void Complain(const char* sentence, int error) {
        failed_ = true; // said once; the session goes on without it
        const std::string text = "sumwright-eval: " + Filled(sentence, {path_, std::strerror(error)}) + "\n";
        std::fputs(text.c_str(), stderr);
    }

    std::string path_;
    bool failed_ = false;
};

// One line as typed: a command, an expression, or nothing at all; false for :quit.
bool RunLine(std::string_view line, SessionBackend& calculator, History& history) {
    const std::string_view text = Trimmed(line);
    if (text.empty()) return true;
    history.Add(std::string(line));
    if (text.front() == ':') return RunCommand(text, calculator);
    LineText field;
    calculator.Answer(field.Finish(line));
    return true;
}

} // namespace

std::string HistoryPath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/sumwright/history";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/state/sumwright/history";
    return {};
}

int RunInteractive(SessionBackend& calculator) {
    if (std::string problem; !LoadReadline(&problem)) {
        std::fprintf(stderr, "sumwright-eval: %s\n", problem.c_str());
        return 1;
    }
    rl_readline_name = "sumwright-eval"; // for $if in ~/.inputrc
    rl_catch_signals = 0;                 // Ctrl+C is ours: it clears the line
    rl_change_environment = 0;
    rl_attempted_completion_function = Complete;
    rl_basic_word_break_characters = " \t+-*/^()[]|,.";
    rl_completion_append_character = '\0';
    History history;

    struct sigaction interrupt {}, suspend {}, previousInterrupt {}, previousSuspend {};
    interrupt.sa_handler = OnInterrupt;
    suspend.sa_handler = OnSuspend;
    sigemptyset(&interrupt.sa_mask);
    sigemptyset(&suspend.sa_mask);
    sigaction(SIGINT, &interrupt, &previousInterrupt);
    sigaction(SIGTSTP, &suspend, &previousSuspend);
    sigset_t blocked, waitMask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGTSTP);
    sigprocmask(SIG_BLOCK, &blocked, &waitMask);
    sigdelset(&waitMask, SIGINT);
    sigdelset(&waitMask, SIGTSTP);

    int status = 0;
    for (;;) {
        const char* prompt = calculator.Unit() == AngleUnit::Radians ? "rad> " : "deg> ";
        const std::optional<std::string> line = ReadLine(prompt, waitMask);
        if (!line) {
            // The shell's prompt starts on a line of its own. Readline has already ended
            // the line when it ended a bracketed paste.
            if (!ReadlineSetting("enable-bracketed-paste")) Write("\n");
            break;
        }
        // A paste can bring several lines at once (Readline takes a bracketed paste whole):
        // each gets its answer, as on standard input.
        bool quit = false;
        for (std::string_view rest = *line; !quit && !rest.empty();) {
            const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
            quit = !RunLine(rest.substr(0, end), calculator, history);
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            status = 1;
            break;
        }
        if (quit) break;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) status = 1;
    sigprocmask(SIG_UNBLOCK, &blocked, nullptr);
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTSTP, &previousSuspend, nullptr);
    return status;
}

} // namespace sw::cli
