// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandLine.h"
#include "cli/Interactive.h"
#include "cli/LineReader.h"
#include "cli/LineText.h"
#include "cli/Lists.h"
#include "cli/Messages.h"
#include "cli/Session.h"
#include "cli/UnitFile.h"
#include "engine/Chars.h"
#include "engine/EngineTypes.h"
#include "Version.h"

#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

constexpr std::string_view kProgram = "sumwright-eval";

void Write(std::FILE* to, std::string_view text) { std::fwrite(text.data(), 1, text.size(), to); }

using sw::cli::Complain;

// Asked once a line: the unlocked form spares the stream's lock, which only one thread uses.
bool OutputFailed() { return ferror_unlocked(stdout) != 0; }

// Prints the line for one answer, and with --explain the reasons for its errors on
// standard error; false when it showed an error text.
bool Print(const sw::cli::LineAnswer& answer, bool explain) {
    sw::cli::WriteUtf8(stdout, answer.text);
    putc_unlocked('\n', stdout);
    if (explain)
        for (const sw::cli::Explanation& e : answer.explanations) Write(stderr, sw::cli::ExplanationLines(e));
    return answer.allValues;
}

// "quit" and "exit" end the input, as in bc and as at the session's prompt; neither is an
// expression.
bool EndsInput(std::u16string_view line) {
    return sw::SameIgnoringAsciiCase(line, std::u16string_view(u"quit")) ||
           sw::SameIgnoringAsciiCase(line, std::u16string_view(u"exit"));
}

// Each line gives one output line, the empty one included, up to a line "quit" or "exit";
// CR LF is accepted and the last line needs no line end. Answers go out whenever the program would wait for more input,
// so a program at the other end of a pipe gets each answer before it writes the next line.
// Only the first limit + 1 units of a line are kept: a longer text is not evaluated, the
// rewriting only lengthens a text, and so those units give the same answer as the whole.
// --rewrite shows the whole of a longer line: it goes to a temporary file and its
// rewriting to the output in pieces, so that no line costs more memory than the limit.
bool RunStandardInput(sw::cli::Session& session, const sw::cli::CommandLine& options, bool& readFailed) {
    bool allShowedValues = true;
    sw::cli::LineReader reader(STDIN_FILENO, [] { return std::fflush(stdout) == 0; });
    sw::cli::UnitFile longLine;
    sw::cli::LineText line(sw::kMaxExpressionLength, options.rewrite ? &longLine : nullptr);
    sw::cli::LineReader::Part part;
    sw::cli::LineReader::Status status = sw::cli::LineReader::Status::End;
    while (!OutputFailed() && (status = reader.Next(part)) == sw::cli::LineReader::Status::Part) {
        if (!part.endsLine) {
            line.Append(part.bytes);
            continue;
        }
        const std::u16string_view text = line.Finish(part.bytes);
        if (!line.Overflowed() && EndsInput(text)) break;
        if (line.Overflowed()) {
            sw::cli::Utf8Writer out(stdout);
            const bool readBack = session.RewriteLongLine(longLine, out);
            std::fputc('\n', stdout);
            if (longLine.Failed() || !readBack) {
                Complain(sw::cli::Translated("sumwright-eval", "cannot read back a long line from its temporary file"));
                allShowedValues = false;
            }
            continue;
        }
        allShowedValues = Print(session.RunLine(text, line.Truncated()), options.explain) && allShowedValues;
    }
    readFailed = !OutputFailed() && status == sw::cli::LineReader::Status::Failed;
    return allShowedValues;
}

// Output that could not be written is said, never reported as success.
int Finish(int status) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        Complain(sw::cli::Translated("sumwright-eval", "cannot write standard output"));
        return 1;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const sw::cli::CommandLine options = sw::cli::ParseCommandLine(argc, argv);
    if (!options.usageError.empty()) {
        Complain(options.usageError);
        Write(stderr, sw::cli::UsageLine());
        Write(stderr, sw::Filled(sw::cli::Translated("sumwright-eval", "Try '%1 --help' for more information.\n"), {kProgram}));
        return 2;
    }
    if (options.help) {
        Write(stdout, sw::cli::HelpText());
        return Finish(0);
    }
    if (!options.list.empty()) {
        Write(stdout, options.list == "functions" ? sw::cli::FunctionList() : sw::cli::ConstantList());
        return Finish(0);
    }
    if (options.version) {
        std::printf("%s %s\n", kProgram.data(), SW_VERSION);
        return Finish(0);
    }

    // A terminal sees each line at once; a pipe or file gets large blocks.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, ::isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, sizeof buffer);

    sw::cli::Session session(options);
    bool allShowedValues = true;
    bool readFailed = false;
    if (options.expressions.empty() && ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
        // An error text at the prompt is an answer: the session as a whole succeeds.
        allShowedValues = sw::cli::RunInteractive(session) == 0;
    } else if (options.expressions.empty()) {
        allShowedValues = RunStandardInput(session, options, readFailed);
    } else {
        sw::cli::LineText text;
        for (std::string_view expression : options.expressions) {
            if (OutputFailed()) break;
            allShowedValues = Print(session.RunExpression(text.Finish(expression)), options.explain) && allShowedValues;
        }
    }

    // A lost input or output is never reported as success.
    if (readFailed) Complain(sw::cli::Translated("sumwright-eval", "cannot read standard input"));
    return Finish(allShowedValues && !readFailed ? 0 : 1);
}
