// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandLine.h"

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
            if (result.usageError.empty()) result.usageError = "unknown option '" + std::string(arg) + "'";
        } else {
            result.expressions.push_back(arg);
        }
    }
    return result;
}

std::string_view UsageLine() { return "Usage: sumwright-eval [--rad] [--rewrite] [EXPRESSION ...]\n"; }

std::string HelpText() {
    return std::string(UsageLine()) +
           "Runs the Sumwright calculator's Evaluate command on each EXPRESSION, or on each line\n"
           "of standard input when no EXPRESSION is given, and prints what the result field\n"
           "would show: one line for each expression. At a terminal, with no EXPRESSION, it is\n"
           "an interactive calculator with line editing and a history; :help there lists its\n"
           "commands.\n"
           "\n"
           "  --rad       angles in radians (the default is degrees)\n"
           "  --rewrite   print the text handed to the engine instead of evaluating it\n"
           "  --help      print this help and exit\n"
           "  --version   print the version and exit\n"
           "  --          take every further argument as an expression\n"
           "\n"
           "The user variables a to z (without e) are read from QM_Sumwright.conf in\n"
           "$XDG_CONFIG_HOME (default ~/.config) and never written.\n"
           "Exit status: 0 when every expression showed a value, 1 when any showed an\n"
           "error text or the input or output failed, 2 when the command line was not\n"
           "understood.\n";
}

} // namespace sw::cli
