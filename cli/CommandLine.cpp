// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandLine.h"

#include "cli/Messages.h"

#include "engine/Chars.h"

namespace sw::cli {
namespace {

bool LooksLikeOption(std::string_view arg) {
    if (arg.size() < 3 || arg.substr(0, 2) != "--") return false;
    return IsAsciiLetter(arg[2]);
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded) {
            result.expressions.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--rad") {
            result.radians = true;
        } else if (arg == "--rewrite") {
            result.rewrite = true;
        } else if (arg == "--help") {
            result.help = true;
        } else if (arg == "--version") {
            result.version = true;
        } else if (LooksLikeOption(arg)) {
            if (result.usageError.empty())
                //: %1 is the option as typed.
                result.usageError = Filled(Translated("sumwright-eval", "unknown option '%1'"), {arg});
        } else {
            result.expressions.push_back(arg);
        }
    }
    return result;
}

std::string_view UsageLine() {
    //: The program's name and its options stay as they are; EXPRESSION names what the user gives.
    return Translated("sumwright-eval", "Usage: sumwright-eval [--rad] [--rewrite] [EXPRESSION ...]\n");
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
        help.append(12 - option.name.size(), ' ');
        help += option.help;
        help += '\n';
    }
    help += '\n';
    help += Translated("sumwright-eval",
                       "The user variables a to z (without e) are read from QM_Sumwright.conf in\n"
                       "$XDG_CONFIG_HOME (default ~/.config) and never written.\n"
                       "Exit status: 0 when every expression showed a value, 1 when any showed an\n"
                       "error text or the input or output failed, 2 when the command line was not\n"
                       "understood.\n");
    return help;
}

} // namespace sw::cli
