// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandLine.h"

#include "cli/Messages.h"
#include "engine/Chars.h"

#include <algorithm>
#include <array>

namespace sw::cli {
namespace {

// Turns the arguments into one CommandLine record and builds the usage and help texts.
// ParseCommandLine tests each argument against the exact option spellings first, then against the
// two helpers that catch mistyped options, and takes what is left as an expression, so the order
// of the tests decides the outcome. Errors do not stop the parse: the first is kept in usageError.
// The names here serve only to recognise options written with one dash; a new option also needs
// its own branch in ParseCommandLine and a row in HelpText.
constexpr std::array<std::string_view, 6> kOptionNames = {"rad", "rewrite", "explain", "list", "help", "version"};

// The third character must be a letter, so "--5" is not reported as an unknown option and ends up
// as an expression, while "--x" is reported and needs a "--" before it.
bool LooksLikeOption(std::string_view arg) {
    if (arg.size() < 3 || arg.substr(0, 2) != "--") return false;
    return IsAsciiLetter(arg[2]);
}

// "-h", "-V", "-rad": one dash and an option's name or its first letter, in any case.
bool IsSingleDashOption(std::string_view arg) {
    // A lone "-" stops here, which also means word is never empty below.
    if (arg.size() < 2 || arg[0] != '-') return false;
    const std::string_view word = arg.substr(1);
    // One character that is not a letter makes the argument an expression: "-5" and "-a+1" pass
    // through. Words of letters alone are then compared with the names, so "-H" and "-Rad" are
    // caught but "-a" and "-pi" remain expressions.
    if (!std::all_of(word.begin(), word.end(), IsAsciiLetter<char>)) return false;
    return std::any_of(kOptionNames.begin(), kOptionNames.end(), [&](std::string_view name) {
        return SameIgnoringAsciiCase(word, name) || (word.size() == 1 && AsciiLower(word[0]) == name[0]);
    });
}

} // namespace

// Flags may stand before, between or after expressions. After an error the other fields still hold
// whatever was recognised, so a caller has to look at usageError before using them.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    const auto fail = [&](std::string error) {
        // Later errors are dropped, so the message is about the leftmost mistake.
        if (result.usageError.empty()) result.usageError = std::move(error);
    };
    bool optionsEnded = false;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded) {
            result.expressions.push_back(arg);
        } else if (arg == "--") {
            // The marker itself is not stored; a second "--" is stored as an expression.
            optionsEnded = true;
        } else if (arg == "--rad") {
            result.radians = true;
        } else if (arg == "--rewrite") {
            result.rewrite = true;
        } else if (arg == "--explain") {
            result.explain = true;
        } else if (arg == "--list" || arg.starts_with("--list=")) {
            // For a bare "--list" the min gives substr its full length, 6, and so an empty view;
            // the 7 of "--list=" would be past the end and throw.
            std::string_view what = arg.substr(std::min(arg.size(), std::string_view("--list=").size()));
            // The next argument is consumed whatever it is: "--list --rad" fails and does not
            // switch to radians. With nothing following, the empty view fails the test below.
            if (arg == "--list") what = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
            if (what == "functions" || what == "constants") result.list = what;
            else fail(Translated("sumwright-eval", "--list wants 'functions' or 'constants'"));
        } else if (arg == "--help") {
            result.help = true;
        } else if (arg == "--version") {
            result.version = true;
        } else if (LooksLikeOption(arg)) {
            //: %1 is the option as typed.
            fail(Filled(Translated("sumwright-eval", "unknown option '%1'"), {arg}));
        } else if (IsSingleDashOption(arg)) {
            //: %1 is the word as typed, such as -h; the quoted texts stay as they are.
            fail(Filled(Translated("sumwright-eval", "options begin with '--', so '%1' is none; write '--' before an expression that begins with '-', as in: sumwright-eval -- '%1'"), {arg}));
        } else {
            result.expressions.push_back(arg);
        }
    }
    return result;
}

// The returned view does not own its text, so it relies on what Translated returns outliving this
// call.
std::string_view UsageLine() {
    //: The program's name and its options stay as they are; EXPRESSION names what the user gives.
    return Translated("sumwright-eval", "Usage: sumwright-eval [--rad] [--rewrite] [--explain] [EXPRESSION ...]\n"
                                        "       sumwright-eval --list functions|constants\n");
}

std::string HelpText() {
    // The options stay; their explanations start in the same column in every language.
    struct Option {
        std::string_view name;
        const char* help;
    };
    const Option options[] = {
        {"--rad", Translated("sumwright-eval", "angles in radians (the default is degrees)")},
        {"--rewrite", Translated("sumwright-eval", "print the text handed to the engine instead of evaluating it")},
        {"--explain", Translated("sumwright-eval", "for each error, say why and where on standard error")},
        {"--list WHAT", Translated("sumwright-eval", "list the functions or the constants (WHAT) and exit")},
        {"--help", Translated("sumwright-eval", "print this help and exit")},
        {"--version", Translated("sumwright-eval", "print the version and exit")},
        {"--", Translated("sumwright-eval", "take every further argument as an expression")},
    };
    std::string help = std::string(UsageLine());
    help += Translated("sumwright-eval",
                       "Runs the Sumwright calculator's Evaluate command on each EXPRESSION, or on each line\n"
                       "of standard input when no EXPRESSION is given, and prints what the result field\n"
                       "would show: one line for each expression. At a terminal, with no EXPRESSION, it is\n"
                       "an interactive calculator with line editing and a history; :help there lists its\n"
                       "commands.\n");
    help += '\n';
    for (const Option& option : options) {
        help += "  ";
        help += option.name;
        // Pads names to 14 characters: "--list WHAT" has 11 and gets 3 spaces. A name longer than
        // 14 would wrap the unsigned difference to a huge count and make append throw.
        help.append(14 - option.name.size(), ' ');
        help += option.help;
        help += '\n';
    }
    help += '\n';
    help += Translated("sumwright-eval",
                       "A line of standard input or of a session may hold several expressions separated by\n"
                       "';' (answered on one line: 2; 3), an assignment to a variable letter such as x=3\n"
                       "(for this run only, never saved), and ans, the last value shown. A blank line\n"
                       "and one that begins with '#' give an empty line. WHAT is functions or constants.\n");
    help += '\n';
    help += Translated("sumwright-eval",
                       "The user variables a to z (without e) are read from QM_Sumwright.conf in\n"
                       "$XDG_CONFIG_HOME (default ~/.config) and never written.\n"
                       "Exit status: 0 when every expression showed a value, 1 when any showed an\n"
                       "error text or the input or output failed, 2 when the command line was not\n"
                       "understood.\n");
    help += Translated("sumwright-eval",
                       "A session's history is kept in $XDG_STATE_HOME/sumwright/history (default\n"
                       "~/.local/state), or in the file SUMWRIGHT_HISTORY names; SUMWRIGHT_HISTORY\n"
                       "empty or /dev/null keeps none. The desktop program shares this history: Up and\n"
                       "Down in its expression field recall the expressions typed in either.\n");
    return help;
}

} // namespace sw::cli
