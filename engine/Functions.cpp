// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Functions.h"

#include "engine/CheckedMath.h"
#include "engine/FunctionNames.h"
#include "engine/Module1.h"
#include "engine/RandomGenerator.h"
#include "engine/TextToNumber.h"

#include <bit>
#include <cmath>
#include <string>

namespace sw {
namespace {

using namespace checked;

// PI is 3.14159265358979 exactly as written, 7 units in the last place below pi; every
// degree conversion uses it, which is why SIN(30) in degrees is not quite 0.5.
const double P15 = std::bit_cast<double>(0x400921FB54442D11ULL);
// Given as bits so the double is fixed exactly, with no decimal conversion in between.
const double PhiValue = std::bit_cast<double>(0x3FF9E3779B97F492ULL);
const double EValue = std::bit_cast<double>(0x4005BF0A8B145774ULL);
// Used for the fixed and added angles of the inverse functions, while conversion to degrees
// divides by P15, so ARCCOS(0) in degrees lands slightly above 90.
const double q1 = std::atan(1.0); // a quarter of pi at full precision
constexpr double kHalfTurnDegrees = 180.0;
constexpr double kQuarterTurnDegrees = 90.0;

double Sign(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

} // namespace

// One switch on fn.op computes the value. Arithmetic that can fail goes through the checked
// helpers and leaves as an exception, so the caller needs both a handler and a test for nullopt.
std::optional<double> ApplyFunction(const Function& fn, double x, const FunctionInputs& in) {
    const bool degrees = in.angleUnit == AngleUnit::Degrees;
    // Only the circular functions take the angle, so that ABS or INT of a huge value in
    // degrees cannot overflow in a conversion they never use.
    auto angle = [&] { return degrees ? Div(Mul(x, P15), kHalfTurnDegrees) : x; };
    auto fromRadians = [&](double r) { return degrees ? Div(Mul(r, kHalfTurnDegrees), P15) : r; };
    // 1 and -1 have fixed results, exact in both units; every other x takes the formula.
    auto inverse = [&](double oneDeg, double oneRad, double minusOneDeg, double minusOneRad, auto general) {
        // Must come before general(): at 1 or -1 the ARCSIN formula would divide by Sqrt(1 - 1),
        // which is 0.
        if (x == 1.0) return degrees ? oneDeg : oneRad;
        if (x == -1.0) return degrees ? minusOneDeg : minusOneRad;
        return fromRadians(general());
    };
    // A null pointer and an empty clock both fall back to the system time. Each call reads the
    // time afresh.
    auto now = [&in] { return in.clock && *in.clock ? (*in.clock)() : SystemLocalTime(); };

    switch (fn.op) {
    case FunctionOp::Abs: return std::fabs(x);
    case FunctionOp::Atn: return fromRadians(std::atan(x));
    // Whole values stay as they are; 2.1 gives 3 and -2.5 gives -3 + 1 = -2.
    case FunctionOp::Ciel: return std::floor(x) == x ? x : std::floor(x) + 1;
    case FunctionOp::Cos: return std::cos(angle());
    case FunctionOp::Exp: return Exp(x);
    case FunctionOp::Fac: return Factorial(x);
    case FunctionOp::Floor: return std::floor(x);
    // Cuts toward zero: INT(-2.5) is -2 where FLOOR gives -3.
    case FunctionOp::Int: return std::trunc(x);
    case FunctionOp::Log: return Div(Ln(x), Ln(10.0));
    case FunctionOp::Ln: return Ln(x);
    // The sign of x picks the mode: positive draws the next number, negative seeds from x and then
    // draws, and 0 repeats the current number without a draw.
    case FunctionOp::Rnd: {
        RandomGenerator& random = *in.random;
        random.ReseedFromClock();
        if (x > 0.0) return random.Next();
        if (x < 0.0) {
            random.ReseedFromValue(x);
            return random.Next();
        }
        return random.Current();
    }
    case FunctionOp::Rndn: {
        RandomGenerator& random = *in.random;
        random.ReseedFromClock();
        if (x == 0.0) return 0.0;
        // The bound is rounded down, so RNDN(6.7) picks from 0 to 6 and RNDN(-2.5) from -3 to 0.
        // RandomInt also rejects a span of more than INT32_MAX values.
        const std::int32_t end = ToInt32(std::floor(x));
        return x > 0.0 ? RandomInt(random, 0, end) : RandomInt(random, end, 0);
    }
    case FunctionOp::Sgn: return Sign(x);
    case FunctionOp::Sin: return std::sin(angle());
    case FunctionOp::Sqr: return Sqrt(x);
    case FunctionOp::Tan: return std::tan(angle());
    case FunctionOp::Base: {
        // The digits read back as a decimal number: BASE2(5) is 101.
        const std::u16string digits = DecToBase(x, static_cast<std::int16_t>(fn.base));
        // DecToBase yields only ASCII characters, so narrowing them loses nothing; the sign
        // survives, and BASE2(-5) is -101.
        return ParseDecimal(std::string(digits.begin(), digits.end()));
    }
    case FunctionOp::Sec: return Div(1.0, std::cos(angle()));
    case FunctionOp::Cosec: return Div(1.0, std::sin(angle()));
    case FunctionOp::Cotan: return Div(1.0, std::tan(angle()));
    case FunctionOp::ArcSin:
        // For 0.5 this is atan(0.5 / 0.866), or 30 degrees. Beyond 1 in magnitude the root's
        // argument is negative and Sqrt raises.
        return inverse(kQuarterTurnDegrees, 2 * q1, -kQuarterTurnDegrees, -2 * q1, [&] { return std::atan(Div(x, Sqrt(Sub(1.0, Mul(x, x))))); });
    case FunctionOp::ArcCos:
        // A quarter turn less the arcsine, which puts results between 0 and a half turn: 0.5 gives
        // 90 - 30 = 60 degrees.
        return inverse(0.0, 0.0, kHalfTurnDegrees, 4 * q1,
                       [&] { return Add(std::atan(Div(-x, Sqrt(Sub(1.0, Mul(x, x))))), 2 * q1); });
    case FunctionOp::ArcSec:
        return inverse(0.0, 0.0, kHalfTurnDegrees, 4 * q1, [&] {
            // ARCSEC(x) is the arccosine of 1/x, so x between -1 and 1 fails, 0 already in this
            // division.
            const double u = Div(1.0, x);
            return Add(std::atan(Div(-u, Sqrt(Sub(1.0, Mul(u, u))))), 2 * q1);
        });
    case FunctionOp::ArcCosec:
        return inverse(kQuarterTurnDegrees, 2 * q1, -kQuarterTurnDegrees, -2 * q1, [&] {
            const double u = Div(1.0, x);
            return std::atan(Div(u, Sqrt(Sub(1.0, Mul(u, u)))));
        });
    // Results lie between -90 and 90 degrees: -1 gives about -45, not 135.
    case FunctionOp::ArcCotan: return fromRadians(std::atan(Div(1.0, x)));
    // The hyperbolic functions take x as it is in both angle units.
    case FunctionOp::HSin: return Div(Sub(Exp(x), Exp(-x)), 2.0);
    case FunctionOp::HCos: return Div(Add(Exp(x), Exp(-x)), 2.0);
    // Both exponentials are always computed, so a large x of either sign overflows although the
    // quotient would be near 1 or -1.
    case FunctionOp::HTan: return Div(Sub(Exp(x), Exp(-x)), Add(Exp(-x), Exp(x)));
    case FunctionOp::HSec: return Div(2.0, Add(Exp(-x), Exp(x)));
    case FunctionOp::HCosec: return Div(2.0, Sub(Exp(x), Exp(-x)));
    case FunctionOp::HCotan: return Div(Add(Exp(x), Exp(-x)), Sub(Exp(x), Exp(-x)));
    case FunctionOp::HArcSin: return Ln(Add(Sqrt(Add(Mul(x, x), 1.0)), x));
    case FunctionOp::HArcCos: return Ln(Add(Sqrt(Sub(Mul(x, x), 1.0)), x));
    // Defined strictly between -1 and 1: 0.5 gives Ln(3) / 2, about 0.549.
    case FunctionOp::HArcTan: return Div(Ln(Div(Add(x, 1.0), Sub(1.0, x))), 2.0);
    case FunctionOp::HArcSec: return Ln(Div(Add(Sqrt(Sub(1.0, Mul(x, x))), 1.0), x));
    // Sign(x) keeps the quotient positive for negative x: -1 gives (-1.414 + 1) / -1 = 0.414,
    // whose logarithm is the negative of the result for 1.
    case FunctionOp::HArcCosec: return Ln(Div(Add(Mul(Sign(x), Sqrt(Add(Mul(x, x), 1.0))), 1.0), x));
    case FunctionOp::HArcCotan: return Div(Ln(Div(Add(x, 1.0), Sub(x, 1.0))), 2.0);
    case FunctionOp::Timer: return now().secondsSinceMidnight;
    case FunctionOp::Year: return now().year;
    case FunctionOp::Month: return now().month;
    case FunctionOp::Day: return now().day;
    case FunctionOp::Weekday: return now().weekday;
    case FunctionOp::Hour: return now().hour;
    case FunctionOp::Minute: return now().minute;
    case FunctionOp::Second: return now().second;
    case FunctionOp::Pi: return P15;
    case FunctionOp::Phi: return PhiValue;
    case FunctionOp::E: return EValue;
    // One comparison rejects two kinds: for -3 it sets 3 against -3, for 2.5 it sets 2.5 against
    // 2.
    case FunctionOp::Const:
        // A whole number from 1 to 41: negative, fractional, 0 and larger indexes are no constant.
        if (std::fabs(x) != std::floor(x) || x == 0.0 || x > kPhysConstCount) return std::nullopt;
        return PhysConst(ToInt16(x));
    case FunctionOp::Variable:
        // The letter is the first character of the name, which must not be empty.
        return in.variables ? in.variables->Get(fn.name.front()) : 0.0;
    }
    return 0.0;
}

} // namespace sw
