// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Session.h"

#include "cli/Messages.h"
#include "cli/UnitFile.h"
#include "command/PrepareExpression.h"
#include "engine/Chars.h"
#include "engine/Evaluator.h"
#include "engine/Utf8.h"
#include "engine/VisibleText.h"
#include "variables/VariableStore.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace sw::cli {
namespace {

sw::CalculatorSetup Setup(const sw::NumberFormat& format) {
    sw::CalculatorSetup setup;
    setup.decimalSeparator = format.decimal;
    return setup;
}

// The variables an engine text applies: a letter that stands alone before "(", as the
// rewriting marks each variable it finds ("A(0)"), never part of a longer name.
std::uint32_t UsedVariables(std::u16string_view text) {
    std::uint32_t used = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const bool alone = IsAsciiLetter(text[i]) && (i == 0 || !IsAsciiLetter(text[i - 1]));
        const int index = VariableIndex(text[i]);
        if (alone && index >= 0 && text[i + 1] == u'(') used |= std::uint32_t{1} << index;
    }
    return used;
}

// A stretch of a line kept in a UnitFile, as a field text to be rewritten.
class UnitFileRange final : public sw::TextSource {
public:
    UnitFileRange(const UnitFile& file, std::size_t begin, std::size_t end, std::size_t units)
        : file_(file), begin_(begin), end_(end), units_(units) {}
    std::size_t Length() const override { return units_; }
    std::size_t Read(std::size_t from, char* to, std::size_t room) override {
        if (from >= end_ - begin_) return 0;
        return file_.Read(begin_ + from, to, std::min(room, end_ - begin_ - from));
    }
    bool MayHoldBars() const override { return file_.HasBar(); }

private:
    const UnitFile& file_;
    std::size_t begin_;
    std::size_t end_;
    std::size_t units_;
};

// The position of the first ";" in the file at `from` or after it, the file's size when
// there is none; `units` receives the UTF-16 units before it.
std::size_t NextSemicolon(const UnitFile& file, std::size_t from, std::size_t& units) {
    char piece[4096];
    units = 0;
    while (const std::size_t n = file.Read(from, piece, std::size(piece))) {
        const char* found = std::find(piece, piece + n, ';');
        for (const char* c = piece; c != found; ++c) units += sw::Utf8UnitsBegun(static_cast<unsigned char>(*c));
        if (found != piece + n) return from + static_cast<std::size_t>(found - piece);
        from += n;
    }
    return file.Size();
}

// Whether the engine holds exactly the typed text: then positions in one are positions in
// the other.
bool EngineHoldsTyped(std::u16string_view typed, std::u16string_view engine) {
    if (typed.size() != engine.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char16_t c = typed[i] == u'.' ? u',' : AsciiUpper(typed[i]);
        if (c != engine[i]) return false;
    }
    return true;
}

} // namespace

Session::Session(const CommandLine& options)
    : rewriteOnly_(options.rewrite),
      // Only a shown value needs the locale, so the rewriting alone never reads it.
      format_(rewriteOnly_ ? sw::NumberFormat{} : sw::UserNumberFormat()),
      calculator_(Setup(format_)) {
    if (rewriteOnly_) return; // the rewriting reads no variable values
    calculator_.SetAngleUnit(options.radians ? sw::AngleUnit::Radians : sw::AngleUnit::Degrees);
    LoadStoredVariables();
}

void Session::LoadStoredVariables() {
    const std::unique_ptr<sw::SettingsStore> store = sw::OpenUserSettingsStore();
    const sw::LoadReport report = sw::LoadVariables(calculator_.Variables(), *store, format_);
    unreadable_ = report.unreadable;
    // A file that could not be loaded at all gave no variable its value: every one counts as
    // unread, as a stored text that is no number does. A damaged file gave those it could.
    if (report.storeProblem && report.storeProblem.code != sw::StoreProblemCode::Damaged)
        unreadable_ = (std::uint32_t{1} << VariableLetters.size()) - 1;
    if (report.storeProblem)
        Complain(sw::ToUtf8(sw::StoreProblemText(report.storeProblem, [](const char* pattern) {
            return std::string(Translated("Store", pattern));
        })));
    if (report.nonNumeric)
        Complain(report.location + ": " +
                 Translated("sumwright-eval", "Non-numeric input has been detected in one of the user-defined variables!"));
}

void Session::Start() {
    line_.text = {};
    line_.allValues = true;
    if (!line_.explanations.empty()) line_.explanations.clear();
}

const LineAnswer& Session::RunExpression(std::u16string_view text) {
    Start();
    if (rewriteOnly_) {
        joined_ = calculator_.Rewrite(text);
        line_.text = joined_;
    } else {
        Show(text, text, 0);
    }
    return line_;
}

const LineAnswer& Session::RunLine(std::u16string_view line, bool truncated) {
    if (truncated) return RunExpression(line);
    Start();
    if (line.empty() || line.front() == u'#') return line_; // as bc skips them
    // One look at each character finds whether the line needs more than one Evaluate
    // command and whether ANS may stand in it.
    bool several = false;
    mayHoldAnswer_ = false;
    for (char16_t c : line) {
        several |= c == u';';
        mayHoldAnswer_ |= (c | 0x20) == u'a';
    }
    if (!several) {
        RunPart(line);
        return line_;
    }
    joined_.clear();
    bool first = true;
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find(u';', start), line.size());
        const std::u16string_view part = line.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        if (!first) joined_ += u"; ";
        first = false;
        RunPart(part);
        joined_ += line_.text;
    }
    line_.text = joined_;
    return line_;
}

bool Session::RewriteLongLine(const UnitFile& line, sw::TextSink& out) {
    char first = 0;
    if (line.Read(0, &first, 1) == 0 || first == '#') return true; // as RunLine
    if (!line.HasSemicolon()) return RewritePart(line, 0, line.Size(), line.Units(), out);
    bool readBack = true;
    bool firstPart = true;
    for (std::size_t start = 0; start <= line.Size();) {
        std::size_t units = 0;
        const std::size_t end = NextSemicolon(line, start, units);
        if (end > start) {
            if (!firstPart) out.Write("; ");
            firstPart = false;
            readBack = RewritePart(line, start, end, units, out) && readBack;
        }
        start = end + 1;
    }
    return readBack;
}

// One part of a long line, of `units` units, read whole when it is short enough to be an
// expression.
bool Session::RewritePart(const UnitFile& line, std::size_t begin, std::size_t end, std::size_t units, sw::TextSink& out) {
    if (units <= sw::kMaxExpressionLength) {
        std::string bytes(end - begin, '\0');
        bytes.resize(line.Read(begin, bytes.data(), bytes.size()));
        joined_.clear();
        sw::AppendFromUtf8(bytes, joined_);
        out.Write(sw::ToUtf8(calculator_.Rewrite(joined_)));
        return true;
    }
    UnitFileRange part(line, begin, end, units);
    UnitFile scratch;
    calculator_.Rewrite(part, scratch, out);
    return !scratch.Failed();
}

void Session::RunPart(std::u16string_view part) {
    if (rewriteOnly_) {
        rewritten_ = calculator_.Rewrite(part);
        line_.text = rewritten_;
        return;
    }
    char16_t target = 0;
    if (part.size() >= 2 && part[1] == u'=' && VariableIndex(part[0]) >= 0) {
        target = part[0];
        part.remove_prefix(2);
    }
    Show(part, mayHoldAnswer_ ? calculator_.WithAnswer(part) : part, target);
}

void Session::Show(std::u16string_view typed, std::u16string_view expression, char16_t assignTo) {
    const sw::EvaluateResult result = calculator_.Evaluate(expression);
    line_.text = result.text;
    if (result.error != sw::EvalErrorCode::None) {
        line_.allValues = false;
        Explanation explanation{{}, result.detail.position, ErrorCauseText(result.detail.cause)};
        if (result.detail.cause != ErrorCause::TooLong) Place(explanation, typed, expression, result.engineText);
        line_.explanations.push_back(std::move(explanation));
        return;
    }
    // A value computed from a variable whose stored text could not be read is no success,
    // though it is shown; an assignment makes the variable readable again.
    if (unreadable_ != 0 && (UsedVariables(result.engineText) & unreadable_) != 0) line_.allValues = false;
    if (assignTo != 0) {
        calculator_.Variables().Set(assignTo, result.value);
        unreadable_ &= ~(std::uint32_t{1} << VariableIndex(assignTo));
    }
}

// Shows the error under the typed text, at the typed character the engine's position came
// from; where ANS was put in for a value, the value as the answer line showed it.
void Session::Place(Explanation& explanation, std::u16string_view typed, std::u16string_view expression,
                    std::u16string_view engineText) {
    if (EngineHoldsTyped(typed, engineText)) {
        explanation.text = typed;
        return;
    }
    explanation.text = engineText;
    // Only an error pays for finding where the characters came from.
    const std::vector<std::uint32_t> origins = sw::PreparedOrigins(expression);
    if (origins.size() != engineText.size()) return;
    const std::size_t at = explanation.position < origins.size() ? origins[explanation.position] : expression.size();
    if (expression == typed) {
        explanation.text = typed;
        explanation.position = at;
        return;
    }
    std::vector<std::uint32_t> shownAt;
    explanation.text = calculator_.ShownWithAnswer(typed, shownAt);
    explanation.position = at < shownAt.size() ? shownAt[at] : explanation.text.size();
}

std::string ExplanationLines(const Explanation& explanation) {
    std::string lines;
    // The text as typed, with its control characters made visible (the caret counts their
    // columns), so that a line from a file cannot make the terminal act.
    if (!explanation.text.empty()) lines = "  " + VisibleUtf8(explanation.text) + "\n";
    lines += "  ";
    if (!explanation.text.empty()) {
        // A character outside the BMP is two units and one column.
        for (std::size_t i = 0; i < explanation.position && i < explanation.text.size(); ++i)
            lines.append(VisibleColumns(explanation.text[i]), ' ');
        lines += "^ ";
    }
    lines.append(Translated("sumwright-eval", explanation.cause)).push_back('\n');
    return lines;
}

std::string Utf8(std::u16string_view text) { return sw::ToUtf8(text); }

void WriteUtf8(std::FILE* to, std::u16string_view text) {
    // The ASCII units at the front, most often all of them, go straight into the stream's
    // buffer; the rest converts on its own as it would with them.
    std::size_t ascii = 0;
    for (; ascii < text.size() && text[ascii] < 0x80; ++ascii) putc_unlocked(static_cast<char>(text[ascii]), to);
    if (ascii == text.size()) return;
    static std::string bytes; // kept from line to line, so that a line allocates nothing
    bytes.clear();
    sw::AppendUtf8(text.substr(ascii), bytes);
    std::fwrite(bytes.data(), 1, bytes.size(), to);
}

void Utf8Writer::Write(std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), to_); }

} // namespace sw::cli
