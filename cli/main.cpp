// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command/Calculator.h"
#include "cli/CommandLine.h"
#include "engine/Evaluator.h"
#include "cli/Interactive.h"
#include "cli/LineReader.h"
#include "cli/LineText.h"
#include "cli/Messages.h"
#include "engine/Chars.h"
#include "engine/Utf8.h"
#include "variables/LocaleTextToNumber.h"
#include "variables/VariableStore.h"
#include "Version.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

constexpr std::string_view kProgram = "sumwright-eval";

void Write(std::FILE* to, std::string_view text) { std::fwrite(text.data(), 1, text.size(), to); }

void WriteLine(std::u16string_view text) {
    static std::string bytes; // kept from line to line, so that a line allocates nothing
    bytes.clear();
    sw::AppendUtf8(text, bytes);
    bytes += '\n';
    Write(stdout, bytes);
}

void Complain(std::string_view sentence) {
    std::fprintf(stderr, "%s: %.*s\n", kProgram.data(), static_cast<int>(sentence.size()), sentence.data());
}

// The Evaluate command run as the main window runs it, with standard output in place of
// the result field: a face of one Calculator for the whole run.
class Session : public sw::cli::SessionBackend {
public:
    explicit Session(const sw::cli::CommandLine& options)
        : rewriteOnly_(options.rewrite),
          // Only a shown value needs the locale, so the rewriting alone never reads it.
          format_(rewriteOnly_ ? sw::NumberFormat{} : sw::UserNumberFormat()),
          calculator_(Setup(format_)) {
        if (rewriteOnly_) return; // the rewriting reads no variable values
        calculator_.SetAngleUnit(options.radians ? sw::AngleUnit::Radians : sw::AngleUnit::Degrees);
        LoadStoredVariables();
    }

    // Prints the line for one field text; false when that line is an error text.
    bool Run(std::u16string_view text) {
        if (rewriteOnly_) {
            WriteLine(calculator_.Rewrite(text));
            return true;
        }
        const sw::EvaluateResult result = calculator_.Evaluate(text);
        WriteLine(result.text);
        // A result computed from a variable whose stored text could not be read is no
        // success, though it shows a value.
        if (unreadable_ != 0 && (UsedVariables(calculator_.Rewrite(text)) & unreadable_) != 0) return false;
        return result.error == sw::EvalErrorCode::None;
    }

    void Answer(std::u16string_view fieldText) override { Run(fieldText); }
    sw::AngleUnit Unit() const override { return calculator_.GetAngleUnit(); }
    void SetUnit(sw::AngleUnit unit) override { calculator_.SetAngleUnit(unit); }
    const sw::UserVariables* Variables() override { return rewriteOnly_ ? nullptr : &calculator_.Variables(); }
    std::u16string_view DecimalSeparator() const override { return format_.decimal; }

private:
    static sw::CalculatorSetup Setup(const sw::NumberFormat& format) {
        sw::CalculatorSetup setup;
        setup.decimalSeparator = format.decimal;
        return setup;
    }

    // The variables an engine text applies: a letter that stands alone before "(", as the
    // rewriting marks each variable it finds ("A(0)"), never part of a longer name.
    static std::uint32_t UsedVariables(std::u16string_view text) {
        std::uint32_t used = 0;
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const bool alone = sw::IsAsciiLetter(text[i]) && (i == 0 || !sw::IsAsciiLetter(text[i - 1]));
            const int index = sw::VariableIndex(text[i]);
            if (alone && index >= 0 && text[i + 1] == u'(') used |= std::uint32_t{1} << index;
        }
        return used;
    }

    void LoadStoredVariables() {
        const std::unique_ptr<sw::SettingsStore> store = sw::OpenUserSettingsStore();
        const sw::LoadReport report = sw::LoadVariables(calculator_.Variables(), *store, format_);
        unreadable_ = report.unreadable;
        if (report.storeProblem)
            Complain(sw::ToUtf8(sw::StoreProblemText(report.storeProblem, [](const char* pattern) {
                return std::string(sw::cli::Translated("Store", pattern));
            })));
        if (report.nonNumeric)
            Complain(report.location + ": " +
                     sw::cli::Translated("sumwright-eval",
                                         "Non-numeric input has been detected in one of the user-defined variables!"));
    }

    bool rewriteOnly_;
    std::uint32_t unreadable_ = 0; // bit i: the stored text of VariableLetters[i] was no number
    sw::NumberFormat format_;
    sw::Calculator calculator_;
};

bool OutputFailed() { return std::ferror(stdout) != 0; }

// Each line gives one output line, the empty one included; CR LF is accepted and the last
// line needs no line end. Answers go out whenever the program would wait for more input,
// so a program at the other end of a pipe gets each answer before it writes the next line.
// Only the first limit + 1 units of a line are kept: a longer text is not evaluated, the
// rewriting only lengthens a text, and so those units give the same answer as the whole.
bool RunStandardInput(Session& session, bool rewriteOnly, bool& readFailed) {
    bool allShowedValues = true;
    sw::cli::LineReader reader(STDIN_FILENO, [] { return std::fflush(stdout) == 0; });
    sw::cli::LineText line(rewriteOnly ? sw::cli::LineText::kNoLimit : sw::kMaxExpressionLength);
    sw::cli::LineReader::Part part;
    sw::cli::LineReader::Status status = sw::cli::LineReader::Status::End;
    while (!OutputFailed() && (status = reader.Next(part)) == sw::cli::LineReader::Status::Part) {
        if (!part.endsLine) {
            line.Append(part.bytes);
            continue;
        }
        allShowedValues = session.Run(line.Finish(part.bytes)) && allShowedValues;
    }
    readFailed = !OutputFailed() && status == sw::cli::LineReader::Status::Failed;
    return allShowedValues;
}

} // namespace

int main(int argc, char** argv) {
    const sw::cli::CommandLine options = sw::cli::ParseCommandLine(argc, argv);
    if (!options.usageError.empty()) {
        std::fprintf(stderr, "%s: %s\n", kProgram.data(), options.usageError.c_str());
        Write(stderr, sw::cli::UsageLine());
        Write(stderr, sw::Filled(sw::cli::Translated("sumwright-eval", "Try '%1 --help' for more information.\n"), {kProgram}));
        return 2;
    }
    if (options.help) {
        Write(stdout, sw::cli::HelpText());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (options.version) {
        std::printf("%s %s\n", kProgram.data(), SW_VERSION);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    // A terminal sees each line at once; a pipe or file gets large blocks.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, ::isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, sizeof buffer);

    Session session(options);
    bool allShowedValues = true;
    bool readFailed = false;
    if (options.expressions.empty() && ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
        // An error text at the prompt is an answer: the session as a whole succeeds.
        allShowedValues = sw::cli::RunInteractive(session) == 0;
    } else if (options.expressions.empty()) {
        allShowedValues = RunStandardInput(session, options.rewrite, readFailed);
    } else {
        sw::cli::LineText text;
        for (std::string_view expression : options.expressions) {
            if (OutputFailed()) break;
            allShowedValues = session.Run(text.Finish(expression)) && allShowedValues;
        }
    }

    // A lost input or output is never reported as success.
    if (readFailed) Complain(sw::cli::Translated("sumwright-eval", "cannot read standard input"));
    const bool writeFailed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (writeFailed) Complain(sw::cli::Translated("sumwright-eval", "cannot write standard output"));
    return allShowedValues && !readFailed && !writeFailed ? 0 : 1;
}
