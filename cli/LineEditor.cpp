// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LineEditor.h"

#include "cli/Readline.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/ioctl.h>
#include <unistd.h>

namespace sw::cli {
namespace {

// Lines as the terminal's own line discipline gives them, with its echo and its editing
// (erase, kill): for terminals on which no cursor can be moved. No completion, no recall.
class PlainEditor : public LineEditor {
public:
    explicit PlainEditor(TerminalSignals& sigs) : sigs_(sigs) {}

    std::optional<std::string> ReadLine(const std::string& prompt) override {
        Prompt(prompt);
        for (;;) {
            const std::size_t end = pending_.find('\n');
            if (end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                if (line.ends_with('\r')) line.pop_back();
                return line;
            }
            if (sigs_.TakeInterrupt()) {
                // The terminal has dropped what was typed and shown "^C" itself; what the
                // program read and has not answered yet goes too.
                pending_.clear();
                sigs_.DropLinesTypedAhead();
                std::fputc('\n', stdout);
                Prompt(prompt);
                continue;
            }
            if (sigs_.TakeSuspend()) {
                sigs_.Stop([] {}, [&] { Prompt(prompt); });
                continue;
            }
            const TerminalSignals::Wait wait = sigs_.WaitForInput(STDIN_FILENO);
            if (wait == TerminalSignals::Wait::Signal) continue;
            char buffer[4096];
            const ssize_t n = wait == TerminalSignals::Wait::Ready ? ::read(STDIN_FILENO, buffer, sizeof buffer) : -1;
            if (n > 0) {
                pending_.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            // Ctrl+D on a line with text ends that line; on an empty one, the input.
            if (pending_.empty()) return std::nullopt;
            std::string line;
            line.swap(pending_);
            return line;
        }
    }

    void Remember(const std::string&) override {}

    int Columns() const override {
        winsize size{};
        if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
        return 80;
    }

    void ShowEnd() override { std::fputc('\n', stdout); }

private:
    static void Prompt(const std::string& prompt) {
        std::fputs(prompt.c_str(), stdout);
        std::fflush(stdout);
    }

    TerminalSignals& sigs_;
    std::string pending_;
};

} // namespace

bool TerminalCanEdit() {
    const char* term = std::getenv("TERM");
    if (!term || term[0] == '\0' || std::strcmp(term, "dumb") == 0) return false;
    // Readline is needed from here on; without it a session still has plain lines.
    if (std::string problem; !LoadReadline(&problem)) {
        std::fprintf(stderr, "sumwright-eval: %s\n", problem.c_str());
        return false;
    }
    // Readline would treat a terminal it finds no description of as a dumb one, and its
    // redisplay is not safe there.
    char entry[4096];
    return tgetent(entry, term) == 1;
}

std::unique_ptr<LineEditor> OpenPlainEditor(TerminalSignals& sigs) { return std::make_unique<PlainEditor>(sigs); }

std::unique_ptr<LineEditor> OpenLineEditor(EditorSetup setup, TerminalSignals& sigs) {
    if (TerminalCanEdit()) return OpenReadlineEditor(std::move(setup), sigs);
    return OpenPlainEditor(sigs);
}

} // namespace sw::cli
