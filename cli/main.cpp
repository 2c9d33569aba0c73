// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Calculator.h"
#include "CommandLine.h"
#include "QtText.h"
#include "VariableStore.h"
#include "Version.h"

#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace {

constexpr std::string_view kProgram = "sumwright-eval";

void Write(std::FILE* to, std::string_view text) { std::fwrite(text.data(), 1, text.size(), to); }

void WriteLine(std::u16string_view text) {
    const QByteArray bytes = sw::QtView(text).toUtf8();
    Write(stdout, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
    std::fputc('\n', stdout);
}

void Complain(const QString& sentence) {
    std::fprintf(stderr, "%s: %s\n", kProgram.data(), sentence.toUtf8().constData());
}

// The Evaluate command run as the main window runs it, with standard output in place of
// the result field: a face of one Calculator for the whole run.
class Session {
public:
    explicit Session(const sw::cli::CommandLine& options)
        : rewriteOnly_(options.rewrite), calculator_(Setup(options)) {
        if (rewriteOnly_) return; // the rewriting reads no variable values
        calculator_.SetAngleUnit(options.radians ? sw::AngleUnit::Radians : sw::AngleUnit::Degrees);
        LoadStoredVariables();
    }

    // Prints the line for one field text; false when that line is an error text.
    bool Run(std::string_view fieldText) {
        const QString text = QString::fromUtf8(fieldText.data(), static_cast<qsizetype>(fieldText.size()));
        if (rewriteOnly_) {
            WriteLine(calculator_.Rewrite(sw::Utf16View(text)));
            return true;
        }
        const sw::EvaluateResult result = calculator_.Evaluate(sw::Utf16View(text));
        WriteLine(result.text);
        return result.error == sw::EvalErrorCode::None;
    }

private:
    static sw::CalculatorSetup Setup(const sw::cli::CommandLine& options) {
        sw::CalculatorSetup setup;
        // Only a shown value needs the locale, so the rewriting alone never reads it.
        if (!options.rewrite) setup.decimalSeparator = QLocale::system().decimalPoint().toStdU16String();
        return setup;
    }

    void LoadStoredVariables() {
        const std::unique_ptr<sw::SettingsStore> store = sw::OpenUserSettingsStore();
        const sw::LoadReport report = sw::LoadVariables(calculator_.Variables(), *store);
        if (!report.storeProblem.isEmpty()) Complain(report.storeProblem);
        if (report.nonNumeric)
            Complain(report.location + QStringLiteral(": Non-numeric input has been detected in one of the user-defined variables!"));
    }

    bool rewriteOnly_;
    sw::Calculator calculator_;
};

// Each line gives one output line, the empty one included; CR LF is accepted and the last
// line needs no line end.
bool RunStandardInput(Session& session, bool& readFailed) {
    bool allShowedValues = true;
    char* line = nullptr;
    std::size_t capacity = 0;
    ssize_t length = 0;
    while ((length = ::getline(&line, &capacity, stdin)) >= 0) {
        std::string_view text(line, static_cast<std::size_t>(length));
        if (text.ends_with('\n')) text.remove_suffix(1);
        if (text.ends_with('\r')) text.remove_suffix(1);
        allShowedValues = session.Run(text) && allShowedValues;
    }
    std::free(line);
    readFailed = std::ferror(stdin) != 0;
    return allShowedValues;
}

} // namespace

int main(int argc, char** argv) {
    const sw::cli::CommandLine options = sw::cli::ParseCommandLine(argc, argv);
    if (!options.usageError.empty()) {
        std::fprintf(stderr, "%s: %s\n", kProgram.data(), options.usageError.c_str());
        Write(stderr, sw::cli::UsageLine());
        std::fprintf(stderr, "Try '%s --help' for more information.\n", kProgram.data());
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
    if (options.expressions.empty()) {
        allShowedValues = RunStandardInput(session, readFailed);
    } else {
        for (std::string_view expression : options.expressions) allShowedValues = session.Run(expression) && allShowedValues;
    }

    // A lost input or output is never reported as success.
    if (readFailed) Complain(QStringLiteral("cannot read standard input"));
    const bool writeFailed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (writeFailed) Complain(QStringLiteral("cannot write standard output"));
    return allShowedValues && !readFailed && !writeFailed ? 0 : 1;
}
