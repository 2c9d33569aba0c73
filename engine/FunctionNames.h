// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

namespace sw {

// The operations behind the function and constant names.
enum class FunctionOp {
    Abs, Atn, Ciel, Cos, Exp, Fac, Floor, Int, Log, Ln, Rnd, Rndn, Sgn, Sin, Sqr, Tan, Base,
    Sec, Cosec, Cotan,
    ArcSin, ArcCos, ArcSec, ArcCosec, ArcCotan,
    HSin, HCos, HTan, HSec, HCosec, HCotan, HArcSin, HArcCos, HArcTan, HArcSec, HArcCosec, HArcCotan,
    Timer, Year, Month, Day, Weekday, Hour, Minute, Second, Pi, Phi, E, Const,
    Variable,
};

struct Function {
    std::u16string_view name; // upper case, as the engine compares it
    FunctionOp op;
    int base = 0;             // 2..9 for the base conversions
};

// The 136 function and constant names followed by the 25 variable letters, in the order
// elementary, inverse circular, hyperbolic, then the values that ignore their argument.
std::span<const Function> FunctionTable();

// The entry whose name equals name exactly, or nullptr.
const Function* FindFunction(std::u16string_view name);

} // namespace sw
