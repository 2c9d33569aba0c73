// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The built-in functions: one row each, with every name it is called by, what computes it,
// how the angle unit and the input rewriting meet it, and where the catalogue window lists
// it. The engine, the rewriting of bare names, the catalogue and the terminal's completion
// all read this one table, so a new function is one row (FunctionRegistry.cpp).

#include "engine/Clock.h"
#include "engine/EngineTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sw {

class RandomGenerator;

// What a function reads besides its argument.
struct FunctionInputs {
    AngleUnit angleUnit = AngleUnit::Degrees; // for the circular functions and their inverses
    const UserVariables* variables = nullptr; // for the letters; none reads as 0
    const Clock* clock = nullptr;             // for the date and time; none reads the system's
    RandomGenerator* random = nullptr;        // for RND and RNDN; never null when they are applied
};

// How a function meets the angle unit.
enum class AngleUse : std::uint8_t {
    None,     // not at all
    Argument, // its argument is an angle: in Degrees it is made radians first
    Result,   // its result is an angle: in Degrees the function gives it in degrees
};

// Where the catalogue window shows a function.
enum class Listed : std::uint8_t {
    Functions, // in the function list, as the row's catalogue texts
    Constants, // in the constant list, through kConstants (Constants.h): PI, PHI, E, CONST
    LeftOut,   // nowhere, on purpose
};

// What the input rewriting does with a row's first name written without a bracket after
// it: it appends `argument`, where the tests below allow it.
struct BareName {
    std::u16string_view argument{}; // "(0)" or "(1)"; empty: the name is never completed
    std::u16string_view notAfter{}; // not where this text stands right before the name
    char16_t notBefore = 0;       // not where this character follows the name
    bool delimited = false;       // only at the start or after an operator or a bracket
};

// One application as a row's compute sees it.
struct FunctionCall {
    double x;                  // the argument's value; in radians for AngleUse::Argument
    bool degrees;              // for AngleUse::Result: Degrees is in force
    std::u16string_view name;  // the name it was called by
    const FunctionInputs& in;
    bool noValue = false;      // set by a compute that has no value for x: a syntax error
};

// The value at the call's argument. An arithmetic failure (a domain error, an overflow, a
// conversion out of range) raises ArithmeticFailure.
using FunctionCompute = double (*)(FunctionCall&);

struct FunctionRow {
    std::u16string_view names{}; // upper case, as the engine compares them, one blank between
    FunctionCompute compute = nullptr;
    AngleUse angle = AngleUse::None;
    BareName bare{};
    Listed listed = Listed::Functions;
    // For Listed::Functions: the entries of the function list, as shown and inserted, and
    // the description shown for them.
    std::array<const char*, 2> catalogue{};
    const char* description = nullptr;
};

// The rows in the order of the engine's tables: elementary functions, inverse circular,
// hyperbolic, then the values that ignore their argument and the variable letters. A list
// of the functions for the user takes the rows with a description, each under its
// catalogue texts (or MainName) with its other names as aliases; the constants are listed
// from kConstants (Constants.h).
std::span<const FunctionRow> FunctionRows();

// The name a row's bare form and the catalogue go by: the first of its names.
constexpr std::u16string_view MainName(const FunctionRow& row) { return row.names.substr(0, row.names.find(u' ')); }

// One name of a row, held as its row's number and its place in the row's names rather than
// as addresses, so that the table of them needs no relocation at each start.
struct FunctionName {
    std::uint16_t rowIndex; // in FunctionRows()
    std::uint8_t start;     // in the row's names
    std::uint8_t length;

    std::u16string_view Name() const;
    const FunctionRow& Row() const;
};
// Every name of every row, in row order and, within a row, in the order written.
std::span<const FunctionName> FunctionNames();
// The name that equals name exactly (upper case), or nullptr.
const FunctionName* FindFunction(std::u16string_view name);

// The value of fn at x. An arithmetic failure raises ArithmeticFailure; no value (nullopt)
// means a syntax error, which only CONST of an index other than 1 to kPhysConstCount gives.
std::optional<double> ApplyFunction(const FunctionName& fn, double x, const FunctionInputs& in);

} // namespace sw
