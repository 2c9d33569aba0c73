// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/CommandLine.h"
#include "command/Calculator.h"
#include "variables/LocaleTextToNumber.h"

#include <cstdint>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace sw::cli {

// Why an expression showed an error, and where: `position` counts from 0 in `text`, which
// is the expression as typed (without blanks), the position that of the typed character the
// engine's position came from; when ANS was put in for a value, the text the engine held.
// No text for a text too long to be evaluated.
struct Explanation {
    std::u16string text;
    std::size_t position = 0;
    const char* cause = ""; // ErrorCauseText, untranslated
};

// What one line gives: its output line, whether every expression on it showed a value,
// and an explanation for each one that showed an error text.
struct LineAnswer {
    std::u16string_view text;
    bool allValues = true;
    std::vector<Explanation> explanations;
};

// The Evaluate command for terminals and scripts: one Calculator for the whole run, as the
// main window holds one, with the lines of a session or of standard input on top of it:
//   - a blank line and one that begins with "#" give an empty output line;
//   - "2;3" runs both expressions and gives "2; 3", one output line for the input line;
//   - "x=3" (a variable letter, "=", any expression) sets x for the rest of the run, never
//     in the settings file, and shows the value;
//   - "ans" is the value of the last expression that showed one (an error keeps it).
class UnitFile;

class Session {
public:
    explicit Session(const CommandLine& options);

    // One line, as LineText gave it (without blanks); truncated when LineText kept only
    // its first units, which are then one expression, too long to be evaluated.
    // The answer stays valid until the next call.
    const LineAnswer& RunLine(std::u16string_view line, bool truncated = false);
    // One command-line argument: the text of the expression field, evaluated as it stands.
    const LineAnswer& RunExpression(std::u16string_view text);
    // For --rewrite, a line that LineText kept in its overflow file: the output line
    // RunLine would give, handed to `out` in pieces, its end not included. No piece of the
    // line longer than a few kilobytes is ever held whole. False when what the rewriting
    // kept in a temporary file of its own could not be read back.
    bool RewriteLongLine(const UnitFile& line, sw::TextSink& out);

    AngleUnit Unit() const { return calculator_.GetAngleUnit(); }
    void SetUnit(AngleUnit unit) { calculator_.SetAngleUnit(unit); }
    // The user variables, or none when they were not read (--rewrite).
    const UserVariables* Variables() { return rewriteOnly_ ? nullptr : &calculator_.Variables(); }
    // The locale's decimal separator, for listing the variables.
    std::u16string_view DecimalSeparator() const { return format_.decimal; }

private:
    void Start();
    void RunPart(std::u16string_view part);
    bool RewritePart(const UnitFile& line, std::size_t begin, std::size_t end, std::size_t units, sw::TextSink& out);
    void Show(std::u16string_view typed, std::u16string_view expression, char16_t assignTo);
    void Place(Explanation& explanation, std::u16string_view typed, std::u16string_view expression,
               std::u16string_view engineText);
    void LoadStoredVariables();

    bool rewriteOnly_;
    sw::NumberFormat format_;
    sw::Calculator calculator_;
    std::uint32_t unreadable_ = 0; // bit i: VariableLetters[i] has no stored value: no number, or no file read
    bool mayHoldAnswer_ = true; // the line being run has an "A" or "a"
    LineAnswer line_;           // the answer being made
    std::u16string joined_;     // the text of a line of several answers, its storage kept
    std::u16string rewritten_;  // a part's rewriting, for --rewrite
};

// "  text" and "  ^ cause" below it, with the caret under the place; UTF-8, each line ended.
std::string ExplanationLines(const Explanation& explanation);

// UTF-16 as UTF-8, for the terminal.
std::string Utf8(std::u16string_view text);
void WriteUtf8(std::FILE* to, std::u16string_view text);

// UTF-8 handed out in pieces, written to a stream as it comes.
class Utf8Writer final : public sw::TextSink {
public:
    explicit Utf8Writer(std::FILE* to) : to_(to) {}
    void Write(std::string_view piece) override;

private:
    std::FILE* to_;
};

} // namespace sw::cli
