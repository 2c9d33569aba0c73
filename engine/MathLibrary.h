// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The C maths library, loaded at the first function that needs it. Most one-shot runs
// (3+4*2) use none of its functions, and mapping and binding it at every start took about
// a tenth of such a run. The functions are the library's own, so every result is the
// same as a direct call gives.
namespace sw::math {

// The library's functions that the engine and the program use.
struct MathLibrary {
    double (*sin)(double);
    double (*cos)(double);
    double (*tan)(double);
    double (*atan)(double);
    double (*exp)(double);
    double (*log)(double);
    double (*pow)(double, double);
    double (*sqrt)(double);
    double (*fmod)(double, double);
    double (*nearbyint)(double);
    double (*sinh)(double);
    double (*tanh)(double);
    double (*asinh)(double);
    double (*acosh)(double);
    double (*atanh)(double);
    int (*fegetround)();
    int (*fesetround)(int);
};

// The loaded library, loaded at the first call. A system without it cannot run any
// program of its C library, so failing to load it ends the program with a message.
const MathLibrary& Maths();

inline double Sin(double x) { return Maths().sin(x); }
inline double Cos(double x) { return Maths().cos(x); }
inline double Tan(double x) { return Maths().tan(x); }
inline double Atan(double x) { return Maths().atan(x); }
inline double Exp(double x) { return Maths().exp(x); }
inline double Log(double x) { return Maths().log(x); }
inline double Pow(double base, double exponent) { return Maths().pow(base, exponent); }
inline double Sqrt(double x) { return Maths().sqrt(x); }
inline double Fmod(double x, double y) { return Maths().fmod(x, y); }
inline double NearbyInt(double x) { return Maths().nearbyint(x); }
inline double Sinh(double x) { return Maths().sinh(x); }
inline double Tanh(double x) { return Maths().tanh(x); }
inline double Asinh(double x) { return Maths().asinh(x); }
inline double Acosh(double x) { return Maths().acosh(x); }
inline double Atanh(double x) { return Maths().atanh(x); }

} // namespace sw::math
