// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The C maths library, loaded at the first function that needs it. Most one-shot runs
// (3+4*2) use none of its functions, and mapping and binding it at every start took about
// a tenth of such a run. The functions are the library's own, so every result is the
// same as a direct call gives.
namespace sw::math {

// The library's functions of one double that the engine uses: the library's name, then
// the engine's.
#define SW_MATH_UNARY(X)                                                                                                \
    X(sin, Sin) X(cos, Cos) X(tan, Tan) X(atan, Atan) X(exp, Exp) X(log, Log) X(sqrt, Sqrt) X(nearbyint, NearbyInt)     \
    X(sinh, Sinh) X(tanh, Tanh) X(asinh, Asinh) X(acosh, Acosh) X(atanh, Atanh)

// The addresses of the library's functions that the engine and the program use.
struct MathLibrary {
#define SW_MATH_ADDRESS(name, Name) double (*name)(double);
    SW_MATH_UNARY(SW_MATH_ADDRESS)
#undef SW_MATH_ADDRESS
    double (*pow)(double, double);
    double (*fmod)(double, double);
    int (*fegetround)();
    int (*fesetround)(int);
};

// The loaded library, loaded at the first call. A system without it cannot run any
// program of its C library, so failing to load it ends the program with a message.
const MathLibrary& Maths();

#define SW_MATH_CALL(name, Name)                                                                                        \
    inline double Name(double x) { return Maths().name(x); }
SW_MATH_UNARY(SW_MATH_CALL)
#undef SW_MATH_CALL
inline double Pow(double base, double exponent) { return Maths().pow(base, exponent); }
inline double Fmod(double x, double y) { return Maths().fmod(x, y); }

} // namespace sw::math
