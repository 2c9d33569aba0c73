// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sw::cli {

struct CommandLine {
    bool radians = false;
    bool rewrite = false;
    bool explain = false;
    bool help = false;
    bool version = false;
    std::string list;                          // "functions" or "constants" for --list
    std::vector<std::string_view> expressions; // none: read standard input
    std::string usageError;                    // empty when the arguments were understood
};

// Options may stand anywhere before "--". An argument is an expression unless it is an
// option: expressions may start with "-" ("-2+3", "-a", even "--2"), so only "--" followed
// by a letter is taken for an option, and an unknown one is a usage error; so is a word of
// one "-" and an option's name or its first letter ("-h", "-rad"), which a user means as
// the option: "--" before it makes it an expression.
CommandLine ParseCommandLine(int argc, const char* const* argv);

std::string_view UsageLine();
std::string HelpText();

} // namespace sw::cli
