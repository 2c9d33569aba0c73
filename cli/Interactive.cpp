// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Interactive.h"

#include "cli/LineEditor.h"
#include "cli/LineText.h"
#include "cli/Lists.h"
#include "cli/Messages.h"
#include "cli/TerminalSignals.h"
#include "engine/Chars.h"
#include "engine/FunctionRegistry.h"
#include "engine/NumberToText.h"
#include "engine/VisibleText.h"
#include "variables/HistoryFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace sw::cli {
namespace {

// Takes a length, since a view need not end in a zero byte. A failed write is not noticed here: it
// stays in the error flag of stdout, where OutputFailed finds it.
void Write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// The result views the caller's bytes and must not outlive them; a text of blanks alone gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// What the : commands work with.
struct Context {
    Session& session;
    LineEditor& editor;
    HistoryFile& history;
    // Starts as the last line loaded, so repeating the final line of the previous session does not
    // add it to the file again.
    std::string lastLine; // the newest line of the history
};

// "a = 2.5" for each variable, in columns down then across, as wide as the terminal allows.
void ListVariables(Context& c) {
    const UserVariables* variables = c.session.Variables();
    if (!variables) {
        Write(Translated("sumwright-eval", "The variables are not read with --rewrite.\n"));
        return;
    }
    std::vector<std::string> entries;
    std::size_t width = 0;
    for (std::size_t i = 0; i < VariableLetters.size(); ++i) {
        entries.push_back(std::string{VariableLetters[i]} + " = " + Utf8(NumberToText(variables->values[i], c.session.DecimalSeparator())));
        // The widest entry sets the width of every column, with three spaces as the gap.
        width = std::max(width, entries.back().size() + 3);
    }
    const auto screen = static_cast<std::size_t>(std::max(c.editor.Columns(), 1));
    // One to five columns: a screen of 80 with a width of 20 gives 4, while a width of 100 gives
    // 0, raised to 1 so that the division below stays valid.
    const std::size_t columns = std::max<std::size_t>(1, std::min<std::size_t>(5, screen / width));
    // Rounded up so that the last entries get a row: 25 entries in 4 columns need 28 / 4 = 7 rows.
    const std::size_t rows = (entries.size() + columns - 1) / columns;
    for (std::size_t row = 0; row < rows; ++row) {
        std::string line;
        // Neighbours on a line are one column's height apart: with 25 entries in 7 rows, row 0
        // shows entries 0, 7, 14 and 21, and row 4 ends after 18.
        for (std::size_t i = row; i < entries.size(); i += rows) {
            line += entries[i];
            if (i + rows < entries.size()) line.append(width - entries[i].size(), ' ');
        }
        Write(line + "\n");
    }
}

// Declared ahead because the table's :help entry calls it, while its body walks the table.
void WriteHelp(Context&);

// The : commands: what :help says of each, what Tab completes, what a line runs. A
// handler answers false to end the session.
struct Command {
    std::string_view name;
    const char* help; // in English; :help shows it translated
    // A plain function pointer, so handlers capture nothing and reach the session's state only
    // through Context.
    bool (*run)(Context&, std::string_view argument);
};
// The order here is the order in :help and in the completions. The size must match the rows: a
// larger one would leave an entry whose run is null.
constexpr std::array<Command, 7> kCommands = {{
    {":deg", ForTranslation("sumwright-eval", "angles in degrees"), [](Context& c, std::string_view) { c.session.SetUnit(AngleUnit::Degrees); return true; }},
    {":rad", ForTranslation("sumwright-eval", "angles in radians"), [](Context& c, std::string_view) { c.session.SetUnit(AngleUnit::Radians); return true; }},
    {":vars", ForTranslation("sumwright-eval", "list the variables a to z (without e) with their values"), [](Context& c, std::string_view) { ListVariables(c); return true; }},
    {":functions", ForTranslation("sumwright-eval", "list the functions, or those whose name begins with what follows"),
     [](Context&, std::string_view prefix) { Write(FunctionList(prefix)); return true; }},
    {":constants", ForTranslation("sumwright-eval", "list the constants with their number, value and unit"),
     [](Context&, std::string_view) { Write(ConstantList()); return true; }},
    {":help", ForTranslation("sumwright-eval", "show this help"), [](Context& c, std::string_view) { WriteHelp(c); return true; }},
    {":quit", ForTranslation("sumwright-eval", "end the session, as Ctrl+D does"), [](Context&, std::string_view) { return false; }},
}};

void WriteHelp(Context&) {
    std::string help = Translated("sumwright-eval", "Type an expression and press Enter to see its value or error text.\n");
    help += Translated("sumwright-eval",
                       "An error is explained below it. Several expressions go on one line with ';'\n"
                       "between them; x=3 sets a variable for this session (never saved); ans is the last\n"
                       "value; help, quit and exit do what :help and :quit do.\n");
    for (const Command& command : kCommands) {
        help += "  ";
        help += command.name;
        // Pads names to 12 characters: ":deg" gets 8 spaces, ":functions" gets 2. A name longer
        // than 12 would make the unsigned difference wrap to a huge count.
        help.append(12 - command.name.size(), ' ');
        help += Translated("sumwright-eval", command.help);
        help += '\n';
    }
    help += Translated("sumwright-eval",
                       "Up and Down walk through the lines typed before, Ctrl+R searches them; Tab\n"
                       "completes the names of functions and constants; Ctrl+C clears the line.\n");
    help += Translated("sumwright-eval", "Tab twice lists the names that fit, all of them at an empty prompt.\n");
    Write(help);
}

// Runs a line that begins with ":"; false for :quit.
bool RunCommand(std::string_view line, Context& context) {
    const std::size_t blank = std::min(line.find_first_of(" \t"), line.size());
    const std::string_view name = line.substr(0, blank);
    for (const Command& command : kCommands)
        if (SameIgnoringAsciiCase(name, command.name)) return command.run(context, Trimmed(line.substr(blank)));
    //: %1 is the command as typed.
    Write(Filled(Translated("sumwright-eval", "Unknown command '%1'; :help lists the commands.\n"), {VisibleUtf8(line)}));
    return true;
}

// Tab completes the function and constant names, in the letter case the word began with
// (lower case when nothing is typed yet), and the commands.
std::vector<std::string> Completions(std::string_view word) {
    std::vector<std::string> found;
    if (word.starts_with(':')) {
        for (const Command& command : kCommands)
            if (command.name.starts_with(word)) found.emplace_back(command.name);
        return found;
    }
    const bool lower = word.empty() || IsAsciiLower(word[0]);
    for (const FunctionName& f : FunctionNames()) {
        const std::u16string_view fname = f.Name();
        if (fname.size() < 2 || fname.size() < word.size()) continue;
        std::string name;
        for (char16_t c : fname) name += static_cast<char>(lower ? AsciiLower(c) : c);
        if (StartsIgnoringAsciiCase(name, word)) found.push_back(std::move(name));
    }
    return found;
}

void WriteAnswer(const LineAnswer& answer) {
    Write(Utf8(answer.text));
    Write("\n");
    for (const Explanation& explanation : answer.explanations) Write(ExplanationLines(explanation));
}

// One line as typed: a command, an expression, or nothing at all; false to end.
bool RunTyped(std::string_view line, Context& context) {
    const std::string_view text = Trimmed(line);
    if (text.empty()) return true;
    // A line typed again at once is kept once; one too long to be evaluated not at all.
    if (line != context.lastLine && !HistoryFile::TooLong(line)) {
        context.lastLine = line;
        {
            const TerminalSignals::Hold whole; // the history file is never left half rewritten
            context.history.Append(line);
        }
        context.editor.Remember(context.lastLine);
    }
    if (text.front() == ':') return RunCommand(text, context);
    if (SameIgnoringAsciiCase(text, "quit") || SameIgnoringAsciiCase(text, "exit")) return false;
    if (SameIgnoringAsciiCase(text, "help")) {
        WriteHelp(context);
        return true;
    }
    LineText decoded(kMaxExpressionLength);
    const std::u16string_view typed = decoded.Finish(line);
    const LineAnswer& answer = context.session.RunLine(typed, decoded.Truncated());
    if (!answer.text.empty() || !answer.explanations.empty()) WriteAnswer(answer);
    return true;
}

// The flush brings out errors still hidden by buffering; the flag also tells of a write that
// failed earlier.
bool OutputFailed() { return std::fflush(stdout) != 0 || std::ferror(stdout) != 0; }

} // namespace

int RunInteractive(Session& session) {
    TerminalSignals sigs;
    HistoryFile history(HistoryPath(), {"sumwright-eval", [](const char* pattern) {
                                            return std::string(Translated("History", pattern));
                                        }});
    std::vector<std::string> kept = history.Load();
    const std::string newest = kept.empty() ? std::string() : kept.back();
    const std::unique_ptr<LineEditor> editor = OpenLineEditor({Completions, std::move(kept)}, sigs);
    Context context{session, *editor, history, newest};
    int status = 0;
    for (;;) {
        const char* prompt = session.Unit() == AngleUnit::Radians ? "rad> " : "deg> ";
        const std::optional<std::string> line = editor->ReadLine(prompt);
        if (!line) {
            editor->ShowEnd();
            break;
        }
        // A paste can bring several lines at once (Readline takes a bracketed paste whole):
        // each gets its answer, as on standard input.
        bool goOn = true;
        for (std::string_view rest = *line; goOn && !rest.empty();) {
            const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
            goOn = RunTyped(rest.substr(0, end), context);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            // Ctrl+C stops the answering of the pasted lines, as it drops a line typed.
            sigs.TakePending();
            if (!rest.empty() && sigs.TakeInterrupt()) {
                Write("^C\n");
                sigs.DropLinesTypedAhead();
                break;
            }
        }
        if (OutputFailed()) {
            status = 1;
            break;
        }
        if (!goOn) break;
    }
    if (OutputFailed()) status = 1;
    return status;
}

} // namespace sw::cli
